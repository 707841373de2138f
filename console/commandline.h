#pragma once

// What the command line asks for, decided from the arguments alone and before
// anything touches Bluetooth. A carer who types an option expects output:
// only a plain word may reset the device, so a mistyped option can never wipe
// the wearer's tuning.
enum class CommandLineAction {
    OpenWindow,   // no argument
    PrintUsage,   // --help, -h
    PrintVersion, // --version
    Reset,        // one plain word; "v" makes it print its steps
    UsageError,   // any other argument that begins with "-", or too many arguments
};

// `argc` and `argv` as main() receives them, program name first.
CommandLineAction commandLineAction(int argc, const char *const *argv);

// Whether a reset's word is a Bluetooth address ("C0:FF:EE:00:00:02", either
// case): then only the unit at that address is reset.
bool isBluetoothAddress(const char *argument);
