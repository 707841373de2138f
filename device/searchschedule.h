#pragma once

#include <array>

// What the banner shows of a wait: the seconds left in steps of five,
// rounded up so that the search never comes later than shown, and never
// more than the whole wait. Each change wakes the program, so they are few.
struct CountdownStep
{
    int seconds;  // shown now
    int nextInMs; // until the shown number changes; 0: not before the search
};
CountdownStep countdownStep(int remainingMs, int waitMs);

// How long the window waits before it searches again by itself after an
// outcome that left no device loaded. Never less than 3 s, so a link that
// flaps cannot make a tight loop; then backing off to a steady pace for a
// device that stays away.
class SearchSchedule
{
public:
    // The wait before the next search, in ms; each call moves one step on.
    int next();
    // Back to the shortest wait: the user asked, or a device was loaded.
    void restart() { step = 0; }

private:
    static constexpr std::array<int, 3> waitsMs = {3000, 10000, 30000};
    std::size_t step = 0;
};
