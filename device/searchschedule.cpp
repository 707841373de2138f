/*
 * Hands out the growing waits between searches and turns a running wait into the number shown and
 * the delay until it changes.
 */
#include "searchschedule.h"

#include <QtGlobal>

int SearchSchedule::next()
{
    const int wait = waitsMs[step];
    // The last wait, 30000 ms, repeats until restart.
    if (step + 1 < waitsMs.size())
        ++step;
    return wait;
}

CountdownStep countdownStep(int remainingMs, int waitMs)
{
    constexpr int stepSeconds = 5;
    const int remainingSeconds = (qMax(0, remainingMs) + 999) / 1000;
    const int waitSeconds = (waitMs + 999) / 1000;
    // With 27400 of 30000 ms left, 28 s rounds up to 30; the next number is 25, due in 2400 ms.
    const int onStep = (remainingSeconds + stepSeconds - 1) / stepSeconds * stepSeconds;
    const int seconds = qMax(1, qMin(onStep, waitSeconds));
    const int nextSeconds = (seconds - 1) / stepSeconds * stepSeconds;
    return {seconds, nextSeconds > 0 ? qMax(1, remainingMs - nextSeconds * 1000) : 0};
}
