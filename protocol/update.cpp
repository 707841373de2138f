#include "device/device.h"
#include "protocol/message.h"

#include <QTimer>

void Device::writeSetting(Conf::Index index, int value)
{
    if (settings[index].value == value)
        return;
    sendSet(settings[index], value);
}

void Device::sendSet(ConfSetting &setting, int value)
{
    // No change signal: the control the user moved already shows the value.
    setting.value = value;
    send({ReplyMatcher::Kind::Set, setting.id, value});
}

// One timer follows the oldest command waiting: when its answer is late a
// "set" is reported, and when it is past the loss limit it is given up, so
// that the answers after it are matched again. With nothing waiting, it
// waits for the quiet moment after which suspect settings are read again.
void Device::armUpdateTimer()
{
    const std::optional<qint64> due = replies.msUntilDue(clock.elapsed());
    if (due)
        updateTimer->start(int(*due));
    else
        updateTimer->stop();
}

void Device::updateTimerSlot()
{
    const qint64 now = clock.elapsed();
    if (const auto lost = replies.dropLost(now))
        qInfo("no answer to %s %d", lost->kind == ReplyMatcher::Kind::Get ? "get" : "set",
              lost->id);
    if (const auto late = replies.takeLate(now); late && late->kind == ReplyMatcher::Kind::Set)
        reportError(QT_TRANSLATE_NOOP("main", "Update error, is Vuno connected?"));
    if (const auto suspects = replies.takeSuspects(now))
        rereadSuspects(*suspects);
    armUpdateTimer();
    sendWhenIdle();
}
