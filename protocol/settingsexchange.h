#pragma once

#include "protocol/confsetting.h"
#include "protocol/replymatcher.h"
#include "protocol/settingschannel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTimer;

// The exchange of settings with the device over a channel to it: reads every
// setting once the link is set up, writes the user's changes, matches the
// device's untagged answers to the commands waiting for them, and reads again
// what an out-of-step answer may have spoiled.
class SettingsExchange : public QObject
{
    Q_OBJECT

public:
    // Commands are written to `channel`, which outlives the exchange. linkUp
    // tells whether the link to the device is up; nothing is fetched or read
    // again while it is down.
    SettingsExchange(SettingsChannel &channel, std::function<bool()> linkUp);
    ~SettingsExchange() override;

    int value(Conf::Index index) const { return settings[index].value; }
    const ConfSetting &setting(Conf::Index index) const { return settings[index]; }
    bool isLoaded() const { return loadDone; }
    bool awaitsAnswers() const { return !replies.idle(); }

    // Set-up is done: the fetch begins.
    void start();
    // The link is gone: every setting back to its start value, nothing waits.
    void clear();

    // A change by the user, written unless the setting holds it already.
    // During a drag, a change of a setting whose write is still on its way
    // replaces the value waiting to go after it: the drag follows the hand,
    // not the link. Every other change (a key, a screen reader's step) is
    // written as it comes.
    void write(Conf::Index index, int value);
    void setDragging(bool on) { dragging = on; }
    // A value kept from an earlier session, written like a change and then
    // read back, so that the page shows what the device took.
    void restore(Conf::Index index, int value);
    // Writes one command line as it is.
    void transmit(const std::string &line);

    // What the link reports.
    void notified(const QByteArray &reply);
    void acknowledged();
    // Returns whether the write was a change, now reported by changeFailed.
    bool writeFailed();

    // The fetch's and the answers' timers ran out.
    void fetchTimeout();
    void updateTimeout();

signals:
    // A value the device sent was stored (also an unchanged one).
    void valueChanged(Conf::Index index);
    // The device accepted `value` for the setting at `index`.
    void confirmed(Conf::Index index, int value);
    // Text for the user: an error or the device's refusal.
    void message(const QString &text);
    // A change the device did not take or never got: the setting went back
    // to the value the device last confirmed, and `text` says so by name.
    void changeFailed(Conf::Index index, int wanted, const QString &text);
    // The settings cannot be read although the link is up.
    void fetchFailed();
    void loaded();

private:
    Q_DISABLE_COPY(SettingsExchange)
    // Lets unit tests store a device value without a link.
    friend struct ExchangeProbe;

    void initSettings();
    void applyDeviceValue(ConfSetting &setting, int value);
    ConfSetting *settingWithId(int id);
    void send(const ReplyMatcher::Command &command);
    void reportError(const char *sourceText);
    void reportRefusal(int status);
    // `stillWaiting`: the command is still among those waiting (a late one).
    void reportFailedChange(const ReplyMatcher::Command &command, const char *sourceText,
                            bool stillWaiting = false);
    void fetchNext();
    void requestPending();
    void settleGet();
    void resumeFetchIfWaiting();
    void takeGetAnswer(const ReplyMatcher::Verdict &verdict);
    void takeSetAnswer(const ReplyMatcher::Verdict &verdict);
    void reread(int id);
    void rereadSuspects(const std::vector<int> &ids);
    void sendWhenIdle();
    void armUpdateTimer();
    bool writeOnItsWay(Conf::Index index) const;
    void writeReported();

    SettingsChannel &channel;
    std::function<bool()> linkUp;
    std::array<ConfSetting, Conf::Count> settings;
    bool loadDone = false;
    // The setting the fetch is reading; null while it waits for older answers.
    ConfSetting *pendingGet = nullptr;
    int fetchRetries = 0;
    // Commands written on this link and still waiting for their answers.
    ReplyMatcher replies;
    // Settings to read again because their values may be another's.
    QList<int> rereads;
    // Quiet moments in a row that find the answers out of step, before the
    // device is reported rather than read again.
    static constexpr int maxRereadRounds = 3;
    // Writes handed to the stack whose outcome it has not reported yet,
    // oldest first: the setting of each "set", nothing for a "get".
    std::deque<std::optional<Conf::Index>> unreportedWrites;
    // A dragged value waiting for the write of its setting before it.
    std::array<std::optional<int>, Conf::Count> heldBack;
    bool dragging = false;
    QElapsedTimer clock;
    QTimer *fetchTimer = nullptr;
    QTimer *updateTimer = nullptr;
};
