#include "infooptions.h"

#include <cstdio>
#include <cstring>

namespace {

// Not translated, like the rest of the console output. The warning comes
// first after the synopsis: every other single argument wipes the tuning
// the device's wearer depends on.
constexpr char usage[] =
    "Usage: vuno-conf             open the settings window\n"
    "       vuno-conf v           reset the Vuno X, printing the steps on standard error\n"
    "       vuno-conf ARGUMENT    reset the Vuno X silently\n"
    "       vuno-conf --help | -h | --version\n"
    "\n"
    "Any single argument other than --help, -h and --version resets the Vuno X\n"
    "to its factory settings: the speeds, filters and clicks set for its wearer\n"
    "are lost. The exit code tells the outcome; the codes are listed under\n"
    "EXIT STATUS in vuno-conf(1).\n";

} // namespace

std::optional<int> answerInfoOption(int argc, char **argv)
{
    if (argc != 2)
        return std::nullopt;
    const char *argument = argv[1];
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (std::strcmp(argument, "--version") == 0) {
        std::printf("vuno-conf %s\n", VUNO_VERSION);
        return 0;
    }
    return std::nullopt;
}
