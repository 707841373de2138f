#pragma once

#include "console/commandline.h"
#include "console/exitcodes.h"
#include "console/firstoutcome.h"
#include "storage/tuningdocument.h"

#include <QString>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Device;

// Windowless --show, --set, --export and --import: loads the unit through
// the window's own Device (its search, its rules for several units, its
// writes with confirmation), does the one thing asked and ends the process
// with a ConsoleExit code. It never resets. Everything a file or the command
// line asks for is checked whole before the search starts.
class TuningTool
{
public:
    explicit TuningTool(TuningCommand command);
    ~TuningTool();

    // Non-zero: end the process with this code now. Zero: run the event loop.
    int start();

private:
    int checkRequest();
    void watchDevice();
    void unitsListed();
    void messageShown();
    void unitLoaded();
    void writeChanges();
    void changeConfirmed(int index, int value);
    void changeNotTaken(int index);
    NamedTuning unitTuning() const;
    void exportTuning();
    void print(const std::string &line);
    void complain(const QString &text);
    void finish(ConsoleExit code);

    TuningCommand command;
    // The values to write, checked: from --set, or the imported tuning.
    std::vector<std::pair<Conf::Index, int>> wanted;
    std::optional<NamedTuning> imported;
    struct Change
    {
        Conf::Index index;
        int before;
        int after;
    };
    // The writes still waiting for the device's answer.
    std::vector<Change> waiting;
    bool loadedOnce = false;
    FirstOutcome outcome;
    // Standard output as the caller gave it: the Device's progress lines go
    // to the null device instead, so that only the answer is printed.
    std::FILE *out = nullptr;
    std::unique_ptr<Device> device;
};
