#pragma once

#include <optional>
#include <string>

// Answers every command line that must not reach Bluetooth: --help and -h
// (usage on standard output), --version, and a usage error (an unknown
// option or too many arguments: the short usage on standard error, code 1).
// Returns the exit code then, nothing when the window or the reset runs.
std::optional<int> answerInfoOption(int argc, char **argv);

// What --help prints: the synopsis, what the modes do, the settings the
// options name with their ranges, and every exit code.
std::string usageText();
