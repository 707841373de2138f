#include "commandline.h"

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
