#include "protocol/settingsexchange.h"
#include "protocol/message.h"
#include "protocol/printable.h"
#include "protocol/settingwords.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

QTimer *singleShotTimer(QObject *parent)
{
    auto *t = new QTimer(parent);
    t->setSingleShot(true);
    return t;
}

} // namespace

SettingsExchange::SettingsExchange(SettingsChannel &channel, std::function<bool()> linkUp)
    : channel(channel), linkUp(std::move(linkUp))
{
    fetchTimer = singleShotTimer(this);
    connect(fetchTimer, &QTimer::timeout, this, &SettingsExchange::fetchTimeout);
    updateTimer = singleShotTimer(this);
    connect(updateTimer, &QTimer::timeout, this, &SettingsExchange::updateTimeout);
    initSettings();
    clock.start();
}

SettingsExchange::~SettingsExchange() = default;

void SettingsExchange::start()
{
    fetchTimer->start(1000);
    fetchNext();
}

// The timers run on: one that fires after the link is gone finds nothing to do.
void SettingsExchange::clear()
{
    initSettings();
    replies.clear();
    unreportedWrites.clear();
    heldBack.fill(std::nullopt);
    rereads.clear();
    pendingGet = nullptr;
    fetchRetries = 0;
    loadDone = false;
}

void SettingsExchange::initSettings()
{
    for (const Conf::Row &row : Conf::table) {
        ConfSetting &s = settings[row.index];
        s.value = row.initial;
        s.confirmed = row.initial;
        s.fetched = false;
        s.id = row.id;
        s.index = row.index;
        s.required = !row.optional;
    }
}

// Stores a device value and announces it, even when it is unchanged.
void SettingsExchange::applyDeviceValue(ConfSetting &setting, int value)
{
    setting.value = value;
    setting.confirmed = value;
    emit valueChanged(setting.index);
    qInfo("got value %d", value);
}

ConfSetting *SettingsExchange::settingWithId(int id)
{
    for (ConfSetting &s : settings) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

void SettingsExchange::reportError(const char *sourceText)
{
    emit message(QCoreApplication::translate("main", sourceText));
}

void SettingsExchange::reportRefusal(int status)
{
    emit message(QCoreApplication::translate("main", "Received error code from vuno") +
                 QLatin1Char(' ') + QString::number(status));
}

// The page must never show a value the device does not hold: the setting
// goes back at once to what the device last confirmed, unless a later change
// of it is still on its way and will decide.
void SettingsExchange::reportFailedChange(const ReplyMatcher::Command &command,
                                          const char *sourceText, bool stillWaiting)
{
    ConfSetting *setting = settingWithId(command.id);
    if (!setting)
        return;
    const bool laterChangeWaits = replies.setsWaiting(command.id) > (stillWaiting ? 1 : 0);
    if (!laterChangeWaits && setting->value != setting->confirmed) {
        setting->value = setting->confirmed;
        emit valueChanged(setting->index);
    }
    const Conf::Row &row = Conf::table[setting->index];
    emit changeFailed(setting->index, command.value,
                      QCoreApplication::translate("main", sourceText)
                          .arg(Conf::nameWords(row.index),
                               Conf::valueWords(setting->index, setting->confirmed)));
}

void SettingsExchange::write(Conf::Index index, int value)
{
    ConfSetting &setting = settings[index];
    if (setting.value == value)
        return;
    // No change signal: the control the user moved already shows the value.
    setting.value = value;
    if (dragging && writeOnItsWay(index)) {
        heldBack[index] = value;
        return;
    }
    heldBack[index].reset();
    send({ReplyMatcher::Kind::Set, setting.id, value});
}

bool SettingsExchange::writeOnItsWay(Conf::Index index) const
{
    return std::find(unreportedWrites.begin(), unreportedWrites.end(), index) !=
           unreportedWrites.end();
}

// The stack reported the oldest write's outcome: a value of that setting
// held back behind it goes now, the last one the hand chose.
void SettingsExchange::writeReported()
{
    if (unreportedWrites.empty())
        return;
    const std::optional<Conf::Index> index = unreportedWrites.front();
    unreportedWrites.pop_front();
    if (!index || !heldBack[*index] || writeOnItsWay(*index))
        return;
    const int value = *std::exchange(heldBack[*index], std::nullopt);
    send({ReplyMatcher::Kind::Set, settings[*index].id, value});
}

void SettingsExchange::restore(Conf::Index index, int value)
{
    write(index, value);
    reread(settings[index].id);
}

void SettingsExchange::transmit(const std::string &line)
{
    if (!channel.isOpen())
        return;
    qInfo("tx: %s", line.c_str());
    channel.write(line);
}

// Every command is recorded, written or not: one that never reaches the
// device is reported by its timer like one the device never answered.
void SettingsExchange::send(const ReplyMatcher::Command &command)
{
    const bool handedToLink = channel.isOpen();
    replies.written(command, clock.elapsed(), handedToLink);
    if (handedToLink) {
        const ConfSetting *setting = settingWithId(command.id);
        unreportedWrites.push_back(command.kind == ReplyMatcher::Kind::Set && setting
                                       ? std::optional(setting->index)
                                       : std::nullopt);
    }
    transmit(command.kind == ReplyMatcher::Kind::Get
                 ? Message::getCommand(command.id)
                 : Message::setCommand(command.id, command.value));
    armUpdateTimer();
}

void SettingsExchange::acknowledged()
{
    replies.acknowledged();
    writeReported();
}

bool SettingsExchange::writeFailed()
{
    const std::optional<ReplyMatcher::Command> failed = replies.writeFailed(clock.elapsed());
    armUpdateTimer();
    writeReported();
    if (!failed || failed->kind != ReplyMatcher::Kind::Set)
        return false;
    reportFailedChange(*failed, QT_TRANSLATE_NOOP("main", "The new %1 setting did not reach the "
                                                          "Vuno X; it stays at %2."));
    return true;
}

// Replies carry no tag; the device answers in order, so each notification
// answers the oldest command still waiting for one.
void SettingsExchange::notified(const QByteArray &reply)
{
    qInfo("rxRead: %s", Printable::escaped(reply).constData());

    const bool wasInStep = !replies.outOfStep();
    const ReplyMatcher::Verdict verdict = replies.take(reply, clock.elapsed());
    switch (verdict.match) {
    case ReplyMatcher::Match::NothingWaits:
        qInfo("no command waits for this answer");
        break;
    case ReplyMatcher::Match::DoesNotFit:
        qInfo("this answer does not fit the command waiting");
        break;
    case ReplyMatcher::Match::Taken:
        if (verdict.command.kind == ReplyMatcher::Kind::Get)
            takeGetAnswer(verdict);
        else
            takeSetAnswer(verdict);
        break;
    }
    if (wasInStep && replies.outOfStep())
        qWarning("answers out of step with the device: settings read since will be read again");
    armUpdateTimer();
    sendWhenIdle();
}

void SettingsExchange::takeSetAnswer(const ReplyMatcher::Verdict &verdict)
{
    switch (verdict.reply.kind) {
    case Message::Reply::Accepted:
        if (ConfSetting *setting = settingWithId(verdict.command.id)) {
            setting->confirmed = verdict.command.value;
            // An answer that came after the change was given up shows now.
            if (setting->value != setting->confirmed && replies.setsWaiting(setting->id) == 0) {
                setting->value = setting->confirmed;
                emit valueChanged(setting->index);
            }
            emit confirmed(setting->index, verdict.command.value);
        }
        return;
    default:
        // A bare refusal, or an answer that makes no sense: not taken.
        reportFailedChange(verdict.command,
                           QT_TRANSLATE_NOOP("main", "The Vuno X did not take the new %1 "
                                                     "setting; it stays at %2."));
        break;
    }
    // The control goes back to what the device holds.
    reread(verdict.command.id);
}

void SettingsExchange::takeGetAnswer(const ReplyMatcher::Verdict &verdict)
{
    ConfSetting *setting = settingWithId(verdict.command.id);
    if (!setting)
        return;
    // A value outside the setting's range is no value the device holds for
    // it: never shown or kept, it is taken as another's answer, and the
    // settings read since are read again (the fetch asks this one again when
    // its timer runs out). A device that keeps sending one is reported once
    // the re-reads give up.
    const Conf::Row &row = Conf::table[setting->index];
    if (verdict.reply.kind == Message::Reply::Value &&
        (verdict.reply.value < row.minimum || verdict.reply.value > row.maximum)) {
        qInfo("value %d is outside the range of setting %d", verdict.reply.value, row.id);
        replies.markOutOfStep();
        return;
    }
    // A dragged value still waiting to go is newer than anything the device says.
    const bool superseded = verdict.superseded || heldBack[setting->index];
    if (setting != pendingGet) {
        // A repeated request of a setting already read, or a re-read after a
        // refused change: the value is the device's, unless the user changed
        // the setting since.
        if (verdict.reply.kind == Message::Reply::Value && !superseded)
            applyDeviceValue(*setting, verdict.reply.value);
        else if (verdict.reply.kind == Message::Reply::Invalid)
            reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
        return;
    }
    switch (verdict.reply.kind) {
    case Message::Reply::Value:
        if (!superseded)
            applyDeviceValue(*pendingGet, verdict.reply.value);
        settleGet();
        return;
    case Message::Reply::Refused:
        if (fetchRetries < 3)
            return; // the fetch timer repeats the request
        if (pendingGet->required) {
            reportRefusal(verdict.reply.status);
            return;
        }
        // The device does not offer this optional setting.
        if (pendingGet == &settings[Conf::VerticalDirection])
            applyDeviceValue(*pendingGet, -1);
        settleGet();
        return;
    default:
        reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
        return;
    }
}

void SettingsExchange::fetchNext()
{
    if (fetchTimer->isActive())
        fetchTimer->stop();
    if (!linkUp()) {
        qInfo("fetch not connected");
        return;
    }
    for (Conf::Index index : Conf::fetchOrder) {
        ConfSetting &s = settings[index];
        if (s.fetched)
            continue;
        if (pendingGet != &s && !replies.idle()) {
            // An answer still due could not be told from the next one's: the
            // request waits until it came or was given up.
            pendingGet = nullptr;
            qInfo("fetch waits for %d answers", int(replies.waiting()));
            return;
        }
        pendingGet = &s;
        requestPending();
        return;
    }
    loadDone = true;
    emit loaded();
}

// A slow device widens the answer window, and the repeats with it.
void SettingsExchange::requestPending()
{
    fetchTimer->start(replies.answerWindowMs());
    send({ReplyMatcher::Kind::Get, pendingGet->id, 0});
}

void SettingsExchange::settleGet()
{
    pendingGet->fetched = true;
    pendingGet = nullptr;
    fetchRetries = 0;
    fetchNext();
}

void SettingsExchange::resumeFetchIfWaiting()
{
    if (linkUp() && !loadDone && !pendingGet && replies.idle())
        fetchNext();
}

void SettingsExchange::fetchTimeout()
{
    if (fetchRetries > 3) {
        emit fetchFailed();
        return;
    }
    qInfo("fetch retry %i", fetchRetries);
    ++fetchRetries;
    fetchNext();
}

void SettingsExchange::reread(int id)
{
    send({ReplyMatcher::Kind::Get, id, 0});
}

// Settings whose values may have come from the wrong answers are read again,
// one at a time like the fetch. A device that stays out of step through
// several such rounds is reported instead of being read forever.
void SettingsExchange::rereadSuspects(const std::vector<int> &ids)
{
    if (ids.empty())
        return; // an answer nobody asked for took nothing's place
    if (replies.outOfStepInARow() > maxRereadRounds) {
        qWarning("answers stay out of step with the device");
        reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
        return;
    }
    qInfo("reading %d settings again", int(ids.size()));
    for (int id : ids) {
        if (!rereads.contains(id))
            rereads.append(id);
    }
}

// The fetch comes first; a re-read waits, like the fetch, until no answer is
// due, so that its answer cannot be told from another's.
void SettingsExchange::sendWhenIdle()
{
    resumeFetchIfWaiting();
    if (linkUp() && replies.idle() && !rereads.isEmpty())
        reread(rereads.takeFirst());
}

// One timer follows the oldest command waiting: when its answer is late a
// "set" is reported, and when it is past the loss limit it is given up, so
// that the answers after it are matched again. With nothing waiting, it
// waits for the quiet moment after which suspect settings are read again.
void SettingsExchange::armUpdateTimer()
{
    const std::optional<qint64> due = replies.msUntilDue(clock.elapsed());
    if (due)
        updateTimer->start(int(*due));
    else
        updateTimer->stop();
}

void SettingsExchange::updateTimeout()
{
    const qint64 now = clock.elapsed();
    if (const auto lost = replies.dropLost(now)) {
        qInfo("no answer to %s %d", lost->kind == ReplyMatcher::Kind::Get ? "get" : "set",
              lost->id);
        // Whether the device took a change it never answered is read from it.
        if (lost->kind == ReplyMatcher::Kind::Set && !rereads.contains(lost->id))
            rereads.append(lost->id);
    }
    if (const auto late = replies.takeLate(now); late && late->kind == ReplyMatcher::Kind::Set)
        reportFailedChange(*late,
                           QT_TRANSLATE_NOOP("main",
                                             "The Vuno X did not confirm the new %1 setting; "
                                             "the page shows %2, the value it last "
                                             "confirmed."),
                           true);
    if (const auto suspects = replies.takeSuspects(now))
        rereadSuspects(*suspects);
    armUpdateTimer();
    sendWhenIdle();
}
