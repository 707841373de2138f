#include "device/device.h"
#include "protocol/message.h"

#include <QCoreApplication>
#include <QTimer>

void Device::txWrite(const std::string &str)
{
    if (!uartService)
        return;
    qInfo("tx: %s", str.c_str());
    uartService->writeCharacteristic(txCharacteristic, QByteArray::fromStdString(str),
                                     QLowEnergyService::WriteWithResponse);
}

// Every command is recorded, written or not: one that never reaches the
// device is reported by its timer like one the device never answered.
void Device::send(const ReplyMatcher::Command &command)
{
    replies.written(command, clock.elapsed(), uartService != nullptr);
    txWrite(command.kind == ReplyMatcher::Kind::Get
                ? Message::getCommand(command.id)
                : Message::setCommand(command.id, command.value));
    armUpdateTimer();
}

void Device::commandAcknowledged()
{
    if (fromStaleService())
        return;
    replies.acknowledged();
}

void Device::reportRefusal(int status)
{
    setError(QCoreApplication::translate("main", "Received error code from vuno") +
             QLatin1Char(' ') + QString::number(status));
}

// Replies carry no tag; the device answers in order, so each notification
// answers the oldest command still waiting for one.
void Device::rxRead(const QLowEnergyCharacteristic &, const QByteArray &array)
{
    if (fromStaleService())
        return;
    qInfo("rxRead: %s", array.constData());

    const bool wasInStep = !replies.outOfStep();
    const ReplyMatcher::Verdict verdict = replies.take(array, clock.elapsed());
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

void Device::takeSetAnswer(const ReplyMatcher::Verdict &verdict)
{
    switch (verdict.reply.kind) {
    case Message::Reply::Accepted:
        if (const ConfSetting *setting = settingWithId(verdict.command.id))
            emit settingConfirmed(setting->index, verdict.command.value);
        return;
    case Message::Reply::Refused:
        reportRefusal(verdict.reply.status);
        break;
    default:
        reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
        break;
    }
    // The control goes back to what the device holds.
    reread(verdict.command.id);
}

void Device::takeGetAnswer(const ReplyMatcher::Verdict &verdict)
{
    ConfSetting *setting = settingWithId(verdict.command.id);
    if (!setting)
        return;
    if (setting != pendingGet) {
        // A repeated request of a setting already read, or a re-read after a
        // refused change: the value is the device's, unless the user changed
        // the setting since.
        if (verdict.reply.kind == Message::Reply::Value && !verdict.superseded)
            applyDeviceValue(*setting, verdict.reply.value);
        return;
    }
    switch (verdict.reply.kind) {
    case Message::Reply::Value:
        if (!verdict.superseded)
            gotValue(verdict.reply.value);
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
            gotValue(-1);
        settleGet();
        return;
    default:
        reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
        return;
    }
}

void Device::reread(int id)
{
    send({ReplyMatcher::Kind::Get, id, 0});
}

// Settings whose values may have come from the wrong answers are read again,
// one at a time like the fetch. A device that stays out of step through
// several such rounds is reported instead of being read forever.
void Device::rereadSuspects(const std::vector<int> &ids)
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
void Device::sendWhenIdle()
{
    resumeFetchIfWaiting();
    if (connected && replies.idle() && !rereads.isEmpty())
        reread(rereads.takeFirst());
}
