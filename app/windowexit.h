#pragma once

#include <array>

// How the window mode ends, as the process's exit status (0 to 255); the
// manual lists the same codes under EXIT STATUS (tst_exitcodes keeps the two
// in step).
enum class WindowExit : int {
    // The window was closed, or another start of this session's window was
    // asked to show itself instead.
    Closed = 0,
    // No display could be opened for the window.
    NoDisplay = 9,
    // The main document could not be created: the event loop ends with -1.
    DocumentFailed = 255,
};

// Every value above, for the check against the manual.
inline constexpr std::array<WindowExit, 3> allWindowExits{WindowExit::Closed, WindowExit::NoDisplay,
                                                          WindowExit::DocumentFailed};
