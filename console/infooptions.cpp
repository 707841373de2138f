#include "infooptions.h"

#include "commandline.h"
#include "exitcodes.h"

#include <cstdio>

namespace {

// Not translated, like the rest of the console output.
constexpr char synopsis[] =
    "Usage: vuno-conf             open the settings window\n"
    "       vuno-conf reset       reset the Vuno X to its factory settings\n"
    "       vuno-conf v           the same reset, printing the steps on standard error\n"
    "       vuno-conf ADDRESS     reset only the Vuno X at that Bluetooth address\n"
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
    "The exit code tells the outcome; the codes are listed under\n"
    "EXIT STATUS in vuno-conf(1).\n";

int refuse(int argc, char **argv)
{
    // The argument is printed as data, never as a format.
    if (argc > 2) {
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

std::optional<int> answerInfoOption(int argc, char **argv)
{
    switch (commandLineAction(argc, argv)) {
    case CommandLineAction::PrintUsage:
        std::fputs(synopsis, stdout);
        std::fputs(details, stdout);
        return 0;
    case CommandLineAction::PrintVersion:
        std::printf("vuno-conf %s\n", VUNO_VERSION);
        return 0;
    case CommandLineAction::UsageError:
        return refuse(argc, argv);
    case CommandLineAction::OpenWindow:
    case CommandLineAction::Reset:
        break;
    }
    return std::nullopt;
}
