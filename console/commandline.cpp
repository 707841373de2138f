/*
 * Sorts the program's arguments into one action, using nothing but the strings themselves. The
 * first argument picks the path: if it names a tuning option, the whole line goes through
 * parseTuningCommand, and commandLineAction keeps only whether that worked. A caller that wants
 * the command or the reason for a refusal parses the same arguments again, which gives the same
 * result because no state is kept between calls.
 */
#include "commandline.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

ParsedTuningCommand refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

} // namespace

CommandLineAction commandLineAction(int argc, const char *const *argv)
{
    // Past this test argv[1] exists, which the code below relies on.
    if (argc <= 1)
        return CommandLineAction::OpenWindow;
    // Comes before the count check, since a tuning command may have more than one argument.
    if (beginsTuningCommand(argv[1]))
        return parseTuningCommand(argc, argv).command ? CommandLineAction::Tuning
                                                      : CommandLineAction::UsageError;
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

bool beginsTuningCommand(const char *argument)
{
    for (const char *option : {"--show", "--set", "--export", "--import", "--address"}) {
        if (std::strcmp(argument, option) == 0)
            return true;
    }
    return false;
}

bool isBluetoothAddress(const char *argument)
{
    // Six pairs of hex digits with a colon between each two.
    if (std::strlen(argument) != 17)
        return false;
    for (int i = 0; i < 17; ++i) {
        // Colons sit at indexes 2, 5, 8, 11 and 14; the other twelve places take hex digits.
        const bool colon = i % 3 == 2;
        // isxdigit is undefined for negative values other than EOF, and a plain char may be
        // negative.
        const auto c = static_cast<unsigned char>(argument[i]);
        if (colon ? c != ':' : !std::isxdigit(c))
            return false;
    }
    return true;
}

ParsedTuningCommand parseTuningCommand(int argc, const char *const *argv)
{
    TuningCommand command;
    std::optional<std::string> action;
    bool addressGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasNext = i + 1 < argc;
        if (argument == "--address") {
            if (addressGiven)
                return refused("--address given twice");
            if (!hasNext || !isBluetoothAddress(argv[i + 1]))
                return refused("--address needs a Bluetooth address such as C0:FF:EE:00:00:02");
            addressGiven = true;
            // Stepping i here keeps the address from being read as the next argument.
            command.address = argv[++i];
            for (char &c : command.address)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            continue;
        }
        const bool isAction = argument == "--show" || argument == "--set" ||
                              argument == "--export" || argument == "--import";
        if (!isAction) {
            if (!argument.empty() && argument[0] == '-')
                return refused("unknown option " + argument);
            return refused("unexpected argument " + argument);
        }
        if (action)
            return refused(argument + " and " + *action + " cannot be given together");
        action = argument;
        if (argument == "--show") {
            command.kind = TuningCommand::Show;
        } else if (argument == "--set") {
            // Takes the words up to the next option: in --set a=1 b=2 --address X, both pairs
            // become operands and the loop goes on at --address.
            command.kind = TuningCommand::Set;
            // Pairs never begin with "-": what does is the next option.
            while (i + 1 < argc && argv[i + 1][0] != '-')
                command.operands.emplace_back(argv[++i]);
            if (command.operands.empty())
                return refused("--set needs at least one NAME=VALUE");
        } else {
            command.kind = argument == "--export" ? TuningCommand::Export : TuningCommand::Import;
            // hasNext is tested first, as the other tests read argv[i + 1]; an empty name is
            // refused too.
            if (!hasNext || argv[i + 1][0] == '-' || argv[i + 1][0] == '\0')
                return refused(argument + " needs a FILE");
            command.operands.emplace_back(argv[++i]);
        }
    }
    // A lone --address ends here; otherwise command.kind, Show by default, would pass for a
    // request.
    if (!action)
        return refused("--address goes with --show, --set, --export or --import");
    return {command, {}};
}
