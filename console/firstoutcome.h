#pragma once

#include "console/exitcodes.h"

// The first outcome of a console run decides its exit code; reports that Qt
// emits while the event loop winds down must not overwrite it. The loop ends
// through the event queue, as Qt may report a failure from inside a start,
// before the event loop runs.
class FirstOutcome
{
public:
    // Ends the event loop with `code`, unless an outcome was decided before.
    void decide(ConsoleExit code);
    bool decided() const { return done; }

private:
    bool done = false;
};
