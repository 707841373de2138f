#include "searchschedule.h"

int SearchSchedule::next()
{
    const int wait = waitsMs[step];
    if (step + 1 < waitsMs.size())
        ++step;
    return wait;
}
