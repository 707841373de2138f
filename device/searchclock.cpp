#include "searchclock.h"

#include "searchschedule.h"

SearchClock::SearchClock(QObject *parent) : QObject(parent)
{
    // A coarse timer may fire up to 5 % early: the wait is a lower bound.
    for (QTimer *timer : {&wait, &countdown}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&wait, &QTimer::timeout, this, &SearchClock::due);
    connect(&countdown, &QTimer::timeout, this, &SearchClock::showSeconds);
}

void SearchClock::start(int waitMs, bool shown)
{
    counted = shown;
    wait.start(waitMs);
    showSeconds();
}

void SearchClock::stop()
{
    wait.stop();
    countdown.stop();
    showSeconds();
}

// The clock wakes the program only when the shown number changes: a
// waiting window should cost next to nothing.
void SearchClock::showSeconds()
{
    int shown = -1;
    if (wait.isActive() && counted) {
        const CountdownStep step = countdownStep(wait.remainingTime(), wait.interval());
        shown = step.seconds;
        if (step.nextInMs > 0)
            countdown.start(step.nextInMs);
    }
    if (shown == secondsShown)
        return;
    secondsShown = shown;
    emit secondsChanged();
}
