#pragma once

#include <optional>

// The arguments that only print something: --help and -h (usage), --version.
// They are answered before anything touches Bluetooth: asking the program
// how to use it must never reset a device. Returns the exit code when the
// single argument is one of them, nothing otherwise.
std::optional<int> answerInfoOption(int argc, char **argv);
