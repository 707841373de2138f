#include "commandline.h"

#include <cctype>
#include <cstring>

CommandLineAction commandLineAction(int argc, const char *const *argv)
{
    if (argc <= 1)
        return CommandLineAction::OpenWindow;
    // Scripts rely on a single word resetting; a second argument was never
    // part of any form, so it is refused before the first is looked at.
    if (argc > 2)
        return CommandLineAction::UsageError;
    const char *argument = argv[1];
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)
        return CommandLineAction::PrintUsage;
    if (std::strcmp(argument, "--version") == 0)
        return CommandLineAction::PrintVersion;
    if (argument[0] == '-')
        return CommandLineAction::UsageError;
    return CommandLineAction::Reset;
}

bool isBluetoothAddress(const char *argument)
{
    // Six pairs of hex digits with a colon between each two.
    if (std::strlen(argument) != 17)
        return false;
    for (int i = 0; i < 17; ++i) {
        const bool colon = i % 3 == 2;
        const auto c = static_cast<unsigned char>(argument[i]);
        if (colon ? c != ':' : !std::isxdigit(c))
            return false;
    }
    return true;
}
