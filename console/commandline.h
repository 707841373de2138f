#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for, decided from the arguments alone and before
// anything touches Bluetooth. A carer who types an option expects output:
// only a plain word may reset the device, so a mistyped option can never wipe
// the wearer's tuning.
enum class CommandLineAction {
    OpenWindow,   // no argument
    PrintUsage,   // --help, -h
    PrintVersion, // --version
    Reset,        // one plain word; "v" makes it print its steps
    Tuning,       // --show, --set, --export or --import, perhaps with --address
    UsageError,   // any other argument that begins with "-", or too many arguments
};

// `argc` and `argv` as main() receives them, program name first.
CommandLineAction commandLineAction(int argc, const char *const *argv);

// Whether a reset's word is a Bluetooth address ("C0:FF:EE:00:00:02", either
// case): then only the unit at that address is reset.
bool isBluetoothAddress(const char *argument);

// A command line that reads or writes the unit's settings; none of them
// ever resets.
struct TuningCommand
{
    enum Kind { Show, Set, Export, Import };
    Kind kind = Show;
    // The unit named by --address ("C0:FF:EE:00:00:02", upper case); empty:
    // the one the unit rules pick.
    std::string address;
    // --set: the NAME=VALUE pairs as given; --export, --import: the file.
    std::vector<std::string> operands;
};

struct ParsedTuningCommand
{
    // Empty when the command line is not one of these, or is malformed.
    std::optional<TuningCommand> command;
    // Why a command line that begins like one is refused; empty otherwise.
    std::string problem;
};

// Whether the first argument makes the command line a tuning command.
bool beginsTuningCommand(const char *argument);

// Reads `argv` as a tuning command: one of the four options, in any place
// with at most one --address; anything else is refused with a reason.
ParsedTuningCommand parseTuningCommand(int argc, const char *const *argv);
