#pragma once

#include <array>

// How the console mode ends; the manual lists the same codes under EXIT
// STATUS (tst_exitcodes keeps the two in step).
enum class ConsoleExit : int {
    // The reset was confirmed, or what --show, --set, --export or --import
    // asked for was done.
    Done = 0,
    // An unknown option or more than one argument; nothing was done.
    UsageError = 1,
    // Discovery error, no "Vuno X", no UART service, or no answer in time.
    NotFound = 2,
    LinkDroppedBeforeWrite = 3,
    // Written, but no confirmation in time or the link dropped after the
    // write went out: the device may have reset.
    ResetUnconfirmed = 4,
    NoController = 5,
    ConnectionFailed = 6,
    // The UART service could not be used, or its write failed.
    ServiceUnusable = 7,
    NotWritable = 8,
    // Several units in range, none held by the system and no address given:
    // nothing was reset.
    SeveralUnits = 9,
    // A value given to --set is not one the setting takes (nothing was
    // sent), or the device did not take a value written to it.
    ValueNotTaken = 10,
    // The file of --import was refused (nothing was written to the device),
    // or the file of --export could not be written.
    FileUnusable = 11,
};

// Every value above, for the check against the manual.
inline constexpr std::array<ConsoleExit, 12> allConsoleExits{
    ConsoleExit::Done,
    ConsoleExit::UsageError,
    ConsoleExit::NotFound,
    ConsoleExit::LinkDroppedBeforeWrite,
    ConsoleExit::ResetUnconfirmed,
    ConsoleExit::NoController,
    ConsoleExit::ConnectionFailed,
    ConsoleExit::ServiceUnusable,
    ConsoleExit::NotWritable,
    ConsoleExit::SeveralUnits,
    ConsoleExit::ValueNotTaken,
    ConsoleExit::FileUnusable,
};
