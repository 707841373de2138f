/*
 * Runs a series of measurements and turns them into the rows of one Markdown table, printed at the
 * end. Each measuring function gathers its runs in Sample objects, appends finished rows to the
 * shared `table` and notes measures without figures in the shared `missing`, which alone decides
 * between exit status 0 and 1 once the runs are done. Progress goes to standard error, apart from
 * the table. One order matters: timeToReady() returns what an exchange costs beyond the device's
 * own delay, and sliderFidelity() needs that figure for its ideal.
 */
#include "measurements.h"
#include "sample.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

// Measures the program against the floor of its stack and prints one table:
// each figure as the median (min-max) over several runs, the program and its
// baseline alternated within the run.

namespace {

// main() fills this by position, once from the command line and once for the quick run, so a field
// added or moved here has to be added or moved in both lists. The defaults match those of the
// command-line options.
struct Options
{
    int startRuns = 12;
    int readyRuns = 5;
    int idleMs = 10000;
    int sliderRuns = 5;
    int dragRuns = 3;
    int soakCycles = 200;
    int waitingMs = 60000;
    int waitingRuns = 3;
};

// One table line, already formatted as text and filled by position. `met` is "yes" or "no" where a
// bound was checked, a remark such as "4 of 5 runs in order" in some rows, and empty where there
// is no verdict.
struct Row
{
    QString measure, program, baseline, ratio, target, met;
};

QList<Row> table;
QStringList missing; // measures that got no figure: the run did not work

// Notes the gap without stopping: the other measurements still run and print. A missed target is
// not noted here, so a "no" in the table leaves the exit status at 0.
void require(bool present, const QString &measure)
{
    if (!present)
        missing.append(measure);
}

// The carriage return lets each run overwrite the line of the one before, and only the last run
// ends it. `run` therefore has to count from 1 up to `runs`.
void progress(const char *what, int run, int runs)
{
    std::fprintf(stderr, "\r%-40s %d/%d", what, run, runs);
    if (run == runs)
        std::fprintf(stderr, "\n");
}

// A negative value means that there is no figure and becomes a dash, so this does not suit
// quantities that may fall below zero.
QString number(double value, int decimals)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', decimals);
}

// A row comparing medians, with the target an upper bound on the ratio.
void compare(const QString &measure, const Sample &program, const Sample &baseline, int decimals,
             double maxRatio = 0)
{
    // A ratio of -1 marks one that cannot be formed because the baseline's median is not above
    // zero; the row then shows a dash and no verdict. The verdict uses the unrounded ratio: 230 ms
    // against 200 ms is 1.15x and meets a bound of 1.20, while 1.204 prints as 1.20x and still
    // gets a "no".
    require(!program.isEmpty() && !baseline.isEmpty(), measure);
    const double ratio = baseline.median() > 0 ? program.median() / baseline.median() : -1;
    // The default bound of 0 makes the row informative only, with target and verdict left empty.
    const bool hasTarget = maxRatio > 0;
    table.append({measure, program.describe(decimals), baseline.describe(decimals),
                  ratio < 0 ? QStringLiteral("-") : number(ratio, 2) + 'x',
                  hasTarget ? QStringLiteral("<= %1x").arg(maxRatio, 0, 'f', 2) : QString(),
                  !hasTarget || ratio < 0 ? QString()
                  : ratio <= maxRatio     ? "yes"
                                          : "no"});
}

// Rows come out in the order they were appended, so the order of calls in main() is the order of
// the table. Cells are written unescaped: a '|' in a label would split its cell.
void printTable()
{
    const Row header{"Measure", "vuno-conf", "Baseline", "Ratio", "Target", "Met"};
    std::printf("| %s | %s | %s | %s | %s | %s |\n|---|---|---|---|---|---|\n",
                qPrintable(header.measure), qPrintable(header.program), qPrintable(header.baseline),
                qPrintable(header.ratio), qPrintable(header.target), qPrintable(header.met));
    for (const Row &row : table)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.measure),
                    qPrintable(row.program), qPrintable(row.baseline), qPrintable(row.ratio),
                    qPrintable(row.target), qPrintable(row.met));
}

double replyLatencyOf(const QString &scenarioFile)
{
    QFile file(scenarioFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QJsonObject device = QJsonDocument::fromJson(file.readAll())["devices"][0].toObject();
    return device["firmware"]["replyLatencyMs"].toDouble(-1);
}

void windowStart(const Options &options)
{
    Sample frame, frameBase, frameSame, memory, memoryBase, memorySame, spinnerCpu;
    // All four kinds of start take a turn in each run, so a slow spell of the machine falls on the
    // program and its baselines alike instead of spoiling one sample.
    for (int run = 1; run <= options.startRuns; ++run) {
        progress("window start", run, options.startRuns);
        const StartRun program = measureStart(VUNO_DEMO_SCENARIO, VUNO_CONF);
        const StartRun window = measureStart(VUNO_DEMO_SCENARIO, BENCH_MINIMAL_WINDOW);
        const StartRun sameContent = measureStart(VUNO_DEMO_SCENARIO, BENCH_SAME_CONTENT_WINDOW);
        // This start serves the spinner's CPU figure alone; its frame time and memory stay out of
        // the baselines.
        const StartRun busyWindow =
            measureStart(VUNO_DEMO_SCENARIO, BENCH_MINIMAL_WINDOW, {"busy"});
        frame.add(program.firstFrameMs);
        frameBase.add(window.firstFrameMs);
        frameSame.add(sameContent.firstFrameMs);
        memory.add(program.peakMiB);
        memoryBase.add(window.peakMiB);
        memorySame.add(sameContent.peakMiB);
        spinnerCpu.add(busyWindow.cpuAfterFrame);
    }
    // The program's samples are used twice. Only the comparisons with the minimal window carry a
    // bound; those with the same-content window just inform.
    compare("Process start to first frame, ms (minimal window)", frame, frameBase, 0, 1.20);
    compare("Process start to first frame, ms (same-content window)", frame, frameSame, 0);
    compare("Peak resident memory, MiB (minimal window)", memory, memoryBase, 1, 1.12);
    compare("Peak resident memory, MiB (same-content window)", memory, memorySame, 1);
    require(!spinnerCpu.isEmpty(), "busy indicator CPU");
    table.append({"CPU of a running busy indicator, % core (minimal window, busy)", "",
                  spinnerCpu.describe(1), "", "", ""});
}

// Returns the minimal client's cost of one exchange beyond the device's own delay.
double timeToReady(const Options &options)
{
    Sample search, searchBase, setup, setupBase, fetch, fetchBase, ready, readyBase;
    Sample searchCpu, searchCpuBase, idle, idleBase;
    for (int run = 1; run <= options.readyRuns; ++run) {
        progress("time to ready and idle CPU", run, options.readyRuns);
        const ReadyRun program = measureReady(VUNO_DEMO_SCENARIO, VUNO_CONF, options.idleMs);
        const ReadyRun client =
            measureReady(VUNO_DEMO_SCENARIO, BENCH_MINIMAL_CLIENT, options.idleMs);
        search.add(program.searchMs);
        searchBase.add(client.searchMs);
        setup.add(program.setupMs);
        setupBase.add(client.setupMs);
        fetch.add(program.fetchMs);
        fetchBase.add(client.fetchMs);
        // A run whose fetch has no figure adds no ready time either. Each side is checked by
        // itself, so the two samples may differ in size.
        if (program.fetchMs >= 0)
            ready.add(program.afterSearchMs());
        if (client.fetchMs >= 0)
            readyBase.add(client.afterSearchMs());
        searchCpu.add(program.searchCpu);
        searchCpuBase.add(client.searchCpu);
        idle.add(program.idleCpu);
        idleBase.add(client.idleCpu);
    }
    compare("Search (fixed 2 s), ms (minimal client)", search, searchBase, 0);
    compare("Connection and service set-up, ms (minimal client)", setup, setupBase, 0);
    compare("Fetch of the nine settings, ms (minimal client)", fetch, fetchBase, 0);
    compare("Ready after the search, ms (minimal client)", ready, readyBase, 0, 1.10);
    compare("CPU while searching, % core (minimal client)", searchCpu, searchCpuBase, 2);
    require(!idle.isEmpty() && !idleBase.isEmpty(), "idle CPU");
    const double idleMedian = idle.median();
    // The bound is an absolute share of a core and not a ratio, so compare() does not fit and the
    // row is put together here. The baseline is shown but plays no part in the verdict.
    table.append({QStringLiteral("CPU idle when loaded, %1 s, % core (minimal client)")
                      .arg(options.idleMs / 1000.0),
                  idle.describe(3), idleBase.describe(3), "", "< 0.1 %",
                  idleMedian < 0     ? ""
                  : idleMedian < 0.1 ? "yes"
                                     : "no"});
    const double latency = replyLatencyOf(VUNO_DEMO_SCENARIO);
    // The fetch is shared out over the nine settings and the device's reply delay taken off: a
    // median of 180 ms gives 20 ms each, and a delay of 15 ms would leave 5 ms for the stack.
    // Without fetch samples or a known delay the result is 0, which adds nothing to the slider's
    // ideal.
    return fetchBase.isEmpty() || latency < 0 ? 0 : fetchBase.median() / 9 - latency;
}

// The unit the system holds loads without the search being waited for; the
// baseline takes the same path.
void heldUnit(const Options &options)
{
    const QString unit = QStringLiteral("F4:12:FA:6C:3B:01"); // the scenario's one unit
    Sample ready, readyBase, reconnected;
    for (int run = 1; run <= options.readyRuns; ++run) {
        progress("held unit", run, options.readyRuns);
        const HeldRun program = measureHeld(VUNO_HELD_SCENARIO, VUNO_CONF, unit);
        const HeldRun client = measureHeld(VUNO_HELD_SCENARIO, BENCH_MINIMAL_CLIENT, {});
        ready.add(program.readyMs);
        readyBase.add(client.readyMs);
        // Taken from the program's runs only, which is why its row has no baseline.
        reconnected.add(program.reconnectedToReadyMs);
    }
    compare("Ready with a held unit, process start to loaded, ms (minimal client)", ready,
            readyBase, 0, 1.20);
    require(!reconnected.isEmpty(), "held unit reconnected");
    table.append({"Held unit: the system's reconnection to loaded, ms", reconnected.describe(0), "",
                  "", "", ""});
}

// Against the minimal window, which has nothing to wait for and draws nothing
// after its first frame: what a Qt Quick window costs doing nothing.
void waitingWithoutDevice(const Options &options)
{
    Sample waiting, waitingBase;
    for (int run = 1; run <= options.waitingRuns; ++run) {
        progress("waiting with no device", run, options.waitingRuns);
        waiting.add(
            measureWaiting(VUNO_NO_DEVICE_SCENARIO, VUNO_CONF, "scan done", options.waitingMs));
        waitingBase.add(measureWaiting(VUNO_NO_DEVICE_SCENARIO, BENCH_MINIMAL_WINDOW,
                                       "Frame rendered", options.waitingMs));
    }
    require(!waiting.isEmpty() && !waitingBase.isEmpty(), "CPU while waiting");
    const double median = waiting.median();
    // The verdict asks isEmpty() before it looks at the median, so a measure without samples gets
    // a blank and not a "yes" or "no".
    table.append({QStringLiteral("CPU waiting with no device, %1 s, % core (minimal window)")
                      .arg(options.waitingMs / 1000.0),
                  waiting.describe(3), waitingBase.describe(3), "", "< 0.1 %",
                  waiting.isEmpty() ? ""
                  : median < 0.1    ? "yes"
                                    : "no"});
}

// `stackFloorMs` is the result of timeToReady(), or 0 when that was not run; the ideal is then the
// device's own delays alone.
void sliderFidelity(const Options &options, double stackFloorMs)
{
    Sample commands, final, gap, ideal, inDevice, toCommand;
    int allSteps = 0;
    for (int run = 1; run <= options.sliderRuns; ++run) {
        progress("slider drag", run, options.sliderRuns);
        const QList<QJsonObject> lines = runHarness(BENCH_WINDOW_HARNESS, {"slider"}, 120000);
        // A run without output adds to no sample but still counts in the total: with five runs,
        // one of them silent and four in order, the row reads "4 of 5 runs in order".
        if (lines.isEmpty())
            continue;
        const QJsonObject &result = lines.first();
        commands.add(result["commands"].toDouble());
        final.add(result["final"].toDouble());
        gap.add(result["lastMoveToAnswerMs"].toDouble());
        inDevice.add(result["lastExchangeInDeviceMs"].toDouble());
        toCommand.add(result["lastMoveToCommandMs"].toDouble());
        // The device's own delays, plus what one exchange costs the minimal client.
        ideal.add(result["idealMs"].toDouble() + stackFloorMs);
        allSteps += result["allSteps"].toBool() ? 1 : 0;
    }
    // One sample speaks for the others, since each run that gave output adds to all of them.
    require(!commands.isEmpty(), "slider");
    table.append({"Slider: 100 moves, commands delivered", commands.describe(0), "100", "", "all",
                  QStringLiteral("%1 of %2 runs in order").arg(allSteps).arg(options.sliderRuns)});
    // The median is held against 100, not each run: one of five runs ending elsewhere still gives
    // "yes", and shows in the range beside the median.
    table.append({"Slider: final value on the device", final.describe(0), "100", "", "100",
                  final.isEmpty()         ? ""
                  : final.median() == 100 ? "yes"
                                          : "no"});
    // The 15 ms in the label is fixed text, while the ideal is built from the harness's `idealMs`.
    // If the device's delays change, the label has to be changed by hand.
    compare(QStringLiteral("Slider: last move to last answer, ms (ideal: device 15 ms + "
                           "stack %1 ms)")
                .arg(stackFloorMs, 0, 'f', 1),
            gap, ideal, 1, 1.10);
    table.append({"Slider: of that, last move to its command handed to Qt Bluetooth, ms",
                  toCommand.describe(1), "", "", "", ""});
    table.append({"Slider: of that, the last command's write to its answer in the emulator, ms",
                  inDevice.describe(1), "", "", "", ""});
}

// A drag at 60 moves a second over one second on links of three connection
// intervals, against one write's round trip on the same link.
void dragOnRadioLinks(const Options &options)
{
    // Each interval is kept as text because it serves both as the harness's argument and as part
    // of the row labels. The samples start afresh for each link.
    for (const char *link : {"7.5", "30", "50"}) {
        Sample toDevice, roundTrip, writes, deepest, final;
        for (int run = 1; run <= options.dragRuns; ++run) {
            progress(qPrintable(QStringLiteral("drag, %1 ms link").arg(link)), run,
                     options.dragRuns);
            const QList<QJsonObject> lines =
                runHarness(BENCH_WINDOW_HARNESS, {"drag", link}, 120000);
            if (lines.isEmpty())
                continue;
            const QJsonObject &result = lines.first();
            toDevice.add(result["lastMoveToDeviceMs"].toDouble());
            roundTrip.add(result["writeRoundTripMs"].toDouble());
            writes.add(result["writes"].toDouble());
            deepest.add(result["deepestQueue"].toDouble());
            // Agreement is recorded as 1 or 0 so that a median can sum it up: runs of 1, 1 and 0
            // have the median 1 and count as agreeing.
            final.add(result["final"].toDouble() == result["page"].toDouble() ? 1 : 0);
        }
        // The bound scales with the link: where one write's round trip takes 60 ms, the final
        // value has 90 ms to reach the device.
        compare(QStringLiteral("Drag, %1 ms link: last move to the device holding the final "
                               "value, ms (one write's round trip)")
                    .arg(link),
                toDevice, roundTrip, 1, 1.50);
        require(!writes.isEmpty(), QStringLiteral("drag on a %1 ms link").arg(link));
        table.append(
            {QStringLiteral("Drag, %1 ms link: writes for 60 moves / deepest backlog").arg(link),
             QStringLiteral("%1 / %2").arg(writes.describe(0), deepest.describe(0)), "", "", "",
             final.isEmpty()       ? ""
             : final.median() == 1 ? "device and page agree"
                                   : "device and page differ"});
    }
}

void soak(const Options &options)
{
    std::fprintf(stderr, "soak, %d cycles\n", options.soakCycles);
    // One harness run does all the cycles and reports several lines, where the drags start a run
    // for each sample. The last argument grows by 30000 a cycle: 200 cycles make 6,000,000, and
    // the product fits an int up to 71,582 cycles.
    const QList<QJsonObject> lines =
        runHarness(BENCH_WINDOW_HARNESS, {"soak", QString::number(options.soakCycles)},
                   options.soakCycles * 30000);
    QJsonObject previous;
    for (const QJsonObject &line : lines) {
        const int cycle = line["cycle"].toInt();
        table.append({QStringLiteral("Soak: resident / heap in use after cycle %1, MiB").arg(cycle),
                      QStringLiteral("%1 / %2")
                          .arg(line["rssKiB"].toDouble() / 1024, 0, 'f', 1)
                          .arg(line["heapInUseKiB"].toDouble() / 1024, 0, 'f', 2),
                      "", "", "", ""});
    }
    // Two lines are enough for the soak to count as done, but the growth row needs three. With
    // only two it is left out and not noted as missing.
    require(lines.size() >= 2, "soak");
    // Growth over the last three quarters of the run, after warm-up.
    if (lines.size() >= 3) {
        // The first line is passed over as warm-up, and growth is counted from the second line to
        // the last.
        const QJsonObject from = lines[1], to = lines.last();
        const double growthKiB = to["rssKiB"].toDouble() - from["rssKiB"].toDouble();
        const double heapKiB = to["heapInUseKiB"].toDouble() - from["heapInUseKiB"].toDouble();
        const int cycles = to["cycle"].toInt() - from["cycle"].toInt();
        // Only the resident growth is judged, and in total, not per cycle: 300 KiB from cycle 50
        // to cycle 200 prints as 2.00 per cycle and is a "yes". The heap figures just inform.
        table.append({QStringLiteral("Soak: growth from cycle %1 to %2, KiB (resident / heap)")
                          .arg(from["cycle"].toInt())
                          .arg(to["cycle"].toInt()),
                      QStringLiteral("%1 / %2 (%3 / %4 per cycle)")
                          .arg(growthKiB, 0, 'f', 0)
                          .arg(heapKiB, 0, 'f', 0)
                          .arg(growthKiB / cycles, 0, 'f', 2)
                          .arg(heapKiB / cycles, 0, 'f', 2),
                      "", "", "< 1024", growthKiB < 1024 ? "yes" : "no"});
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures vuno-conf against the floor of its stack.");
    parser.addHelpOption();
    const QCommandLineOption quick("quick", "One short run of everything: checks that it works.");
    const QCommandLineOption startRuns("start-runs", "Runs of the window start.", "n", "12");
    const QCommandLineOption readyRuns("ready-runs", "Runs of time to ready and idle.", "n", "5");
    const QCommandLineOption idle("idle-seconds", "Idle CPU window.", "s", "10");
    const QCommandLineOption sliderRuns("slider-runs", "Runs of the slider drag.", "n", "5");
    const QCommandLineOption dragRuns("drag-runs", "Runs of the drag on each radio link.", "n",
                                      "3");
    const QCommandLineOption soakCycles("soak-cycles", "Cycles of the soak (0: none).", "n", "200");
    const QCommandLineOption waiting(
        "waiting-seconds", "CPU window while waiting with no device (0: none).", "s", "60");
    const QCommandLineOption waitingRuns("waiting-runs", "Runs of the waiting CPU window.", "n",
                                         "3");
    parser.addOptions({quick, startRuns, readyRuns, idle, sliderRuns, dragRuns, soakCycles, waiting,
                       waitingRuns});
    // Ends the process itself for --help and for an unknown option, before anything is measured.
    parser.process(app);

    // The order has to be that of the fields in Options. Seconds are read as fractions and kept in
    // milliseconds, so 0.5 becomes 500; text that is not a number becomes 0.
    Options options{parser.value(startRuns).toInt(),
                    parser.value(readyRuns).toInt(),
                    int(parser.value(idle).toDouble() * 1000),
                    parser.value(sliderRuns).toInt(),
                    parser.value(dragRuns).toInt(),
                    parser.value(soakCycles).toInt(),
                    int(parser.value(waiting).toDouble() * 1000),
                    parser.value(waitingRuns).toInt()};
    // Replaces every field, so counts given beside --quick have no effect.
    if (parser.isSet(quick))
        options = {1, 1, 500, 1, 1, 2, 500, 1};

    // A count of 0 leaves a measurement out entirely: it gets no row and is not noted as missing,
    // so the exit status does not suffer.
    if (options.startRuns > 0)
        windowStart(options);
    double stackFloorMs = 0;
    if (options.readyRuns > 0)
        stackFloorMs = timeToReady(options);
    // --ready-runs sets the number of held-unit runs too.
    if (options.readyRuns > 0)
        heldUnit(options);
    if (options.sliderRuns > 0)
        sliderFidelity(options, stackFloorMs);
    if (options.dragRuns > 0)
        dragOnRadioLinks(options);
    if (options.soakCycles > 0)
        soak(options);
    if (options.waitingMs > 0 && options.waitingRuns > 0)
        waitingWithoutDevice(options);
    // Printed before the check for gaps, so the figures that were obtained are shown even when the
    // run ends with status 1.
    printTable();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "bench: no figures for: %s\n", qPrintable(missing.join(", ")));
        return 1;
    }
    return 0;
}
