#include "searchschedule.h"

#include <QtGlobal>

int SearchSchedule::next()
{
    const int wait = waitsMs[step];
    if (step + 1 < waitsMs.size())
        ++step;
    return wait;
}

CountdownStep countdownStep(int remainingMs, int waitMs)
{
    constexpr int stepMs = 5000;
    const int remainingSteps = (qMax(0, remainingMs) + stepMs - 1) / stepMs;
    const int waitSeconds = (waitMs + 999) / 1000;
    const int seconds = qMax(1, qMin(remainingSteps * stepMs / 1000, waitSeconds));
    const int nextSeconds = (seconds - 1) / 5 * 5;
    return {seconds, nextSeconds > 0 ? qMax(1, remainingMs - nextSeconds * 1000) : 0};
}
