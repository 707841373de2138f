#pragma once

#include <QtGlobal>

// Qt aborts a GUI start that finds no display to show its windows on. Held
// while the GUI application object is built, this turns that into one line
// on standard error and the exit status WindowExit::NoDisplay. What Qt logs
// meanwhile is held back and, when the start succeeds, passed on as usual.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};
