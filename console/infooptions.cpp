/*
 * Answers on the terminal the command lines that need no device, and builds the help text.
 * answerInfoOption asks commandLineAction what the line means, prints and returns an exit code for
 * help, version and usage errors, and otherwise returns nothing so that the caller can go on. The
 * help joins fixed text with lines made from Conf::table, so the listed names and ranges follow
 * the table, while the exit codes are written out by hand.
 */
#include "infooptions.h"

#include "commandline.h"
#include "exitcodes.h"
#include "protocol/settingstable.h"

#include <cstdio>
#include <string>

namespace {

// Not translated, like the rest of the console output.
constexpr char synopsis[] =
    "Usage: vuno-conf             open the settings window\n"
    "       vuno-conf reset       reset the Vuno X to its factory settings\n"
    "       vuno-conf v           the same reset, printing the steps on standard error\n"
    "       vuno-conf ADDRESS     reset only the Vuno X at that Bluetooth address\n"
    "       vuno-conf --show [--address ADDRESS]\n"
    "       vuno-conf --set NAME=VALUE... [--address ADDRESS]\n"
    "       vuno-conf --export FILE [--address ADDRESS]\n"
    "       vuno-conf --import FILE [--address ADDRESS]\n"
    "       vuno-conf --help | -h | --version\n";

// The warning comes first after the synopsis: the reset wipes the tuning the
// device's wearer depends on.
constexpr char details[] =
    "\n"
    "The reset restores the Vuno X's factory settings: the speeds, filters and\n"
    "clicks set for its wearer are lost. Any other single word resets too, as\n"
    "\"reset\" does; an argument that begins with \"-\" and is not an option above\n"
    "is refused and touches no device.\n"
    "\n"
    "With several Vuno X in range, the one this computer holds as its pointer is\n"
    "reset; if it holds none, nothing is reset (exit code 9) until one is named\n"
    "by its address, such as C0:FF:EE:00:00:02 (\"v\" lists the addresses).\n"
    "\n"
    "None of the options resets. --show prints the unit's settings as NAME=VALUE\n"
    "lines; --set writes the values given; --export writes the unit's settings\n"
    "to FILE; --import writes those of FILE that the unit does not hold yet.\n"
    "--set and --import print each change the unit confirmed, such as\n"
    "\"tremorFilter 0 -> 3\". Values and files are checked whole before anything is\n"
    "sent. The unit is chosen as for the reset; --address names it. The settings\n"
    "and the values they take:\n";

// Nothing here ties these lines to ConsoleExit, so a code added or changed there must be changed
// here too.
constexpr char exitCodes[] =
    "\n"
    "Exit codes (details under EXIT STATUS in vuno-conf(1)):\n"
    "  0  done: the reset or every value confirmed, or the settings printed or saved\n"
    "  1  usage error; nothing was done\n"
    "  2  no Vuno X found (or none at the address), or it did not answer in time\n"
    "  3  the link dropped before the command or every value was confirmed\n"
    "  4  the reset was written but not confirmed: check before sending it again\n"
    "  5  no connection object for the device\n"
    "  6  the connection failed\n"
    "  7  the UART service could not be used\n"
    "  8  the UART service cannot be written to\n"
    "  9  several Vuno X in range and none held: name one by its address\n"
    " 10  a value is not one the setting takes (nothing sent), or the unit did not\n"
    "     take a value written\n"
    " 11  the file of --import was refused (nothing written), or that of --export\n"
    "     could not be written\n";

// One line per row of the settings table: its name and its range.
std::string settingLines()
{
    std::string lines;
    for (const Conf::Row &row : Conf::table) {
        std::string line = std::string("  ") + row.documentName;
        // Pads to column 24 so the ranges line up: two spaces and a 12-letter name make 14, and 10
        // spaces follow. resize also cuts, so a name of 22 letters loses its gap and a longer one
        // its end.
        line.resize(24, ' ');
        lines += line + std::to_string(row.minimum) + " to " + std::to_string(row.maximum);
        // Tested before the 0 to 1 case, which would label such a row off and on.
        if (row.index == Conf::VerticalDirection)
            lines += " (0 left, 1 right)";
        else if (row.minimum == 0 && row.maximum == 1)
            lines += " (0 off, 1 on)";
        lines += "\n";
    }
    return lines;
}

// Runs only for a usage error, so argv[1] exists. The branches keep the order of
// commandLineAction, so the message fits the reason: --foo bar is reported as too many arguments,
// --foo alone as an unknown option.
int refuse(int argc, char **argv)
{
    // The argument is printed as data, never as a format.
    if (beginsTuningCommand(argv[1])) {
        std::fputs("vuno-conf: ", stderr);
        // Parses again for the reason, as commandLineAction returns only the action.
        std::fputs(parseTuningCommand(argc, argv).problem.c_str(), stderr);
        std::fputs("\n", stderr);
    } else if (argc > 2) {
        std::fputs("vuno-conf: too many arguments\n", stderr);
    } else {
        std::fputs("vuno-conf: unknown option ", stderr);
        std::fputs(argv[1], stderr);
        std::fputs("\n", stderr);
    }
    std::fputs(synopsis, stderr);
    return static_cast<int>(ConsoleExit::UsageError);
}

} // namespace

std::string usageText()
{
    // One of the first two operands must be a std::string, as two char arrays cannot be added.
    return synopsis + std::string(details) + settingLines() + exitCodes;
}

// A returned 0 is an answer too: callers must test whether the optional holds a value, not whether
// the code is non-zero.
std::optional<int> answerInfoOption(int argc, char **argv)
{
    switch (commandLineAction(argc, argv)) {
    case CommandLineAction::PrintUsage:
        std::fputs(usageText().c_str(), stdout);
        return 0;
    case CommandLineAction::PrintVersion:
        std::printf("vuno-conf %s\n", VUNO_VERSION);
        return 0;
    case CommandLineAction::UsageError:
        return refuse(argc, argv);
    // Named one by one instead of under default, so a compiler that checks switches can point out
    // a new action.
    case CommandLineAction::OpenWindow:
    case CommandLineAction::Reset:
    case CommandLineAction::Tuning:
        break;
    }
    return std::nullopt;
}
