#include "device/device.h"
#include "emulatedstack.h"
#include "procstat.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// The program's window and backend in one process against the emulated
// device, driven through real mouse events on the window:
//   vuno-bench-window slider [MOVE_INTERVAL_MS]   one drag of a slider across 100 steps
//   vuno-bench-window drag LINK_INTERVAL_MS        a drag at 60 moves a second over 1 s on
//                                                  a link with connection events
//   vuno-bench-window soak CYCLES                  connect, load, lose the link, reconnect
// Prints its results as JSON lines on standard output.

namespace {

const QString vunoAddress = QStringLiteral("F4:12:FA:6C:3B:01");
const int deviceDelayMs = 15;

QElapsedTimer clock_;
QList<double> answerTimesMs;  // when each device notification reached the backend
QList<double> commandTimesMs; // when the backend handed each command to Qt Bluetooth

// The backend logs every notification it gets; that log is the clock of the
// answers. Everything else it logs is dropped to keep the output clean.
void recordAnswers(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("rxRead:")))
        answerTimesMs.append(clock_.nsecsElapsed() / 1e6);
    else if (message.startsWith(QLatin1String("tx:")))
        commandTimesMs.append(clock_.nsecsElapsed() / 1e6);
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Runs the event loop, as the program does, until `done` holds or `timeoutMs`
// passes. QTest's waits would sleep between rounds of events, and delay each
// answer from the device by up to 10 ms.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void print(const QJsonObject &result)
{
    std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

class Harness
{
public:
    bool start(const Scenario &scenario)
    {
        if (!stack.start(scenario) || !stack.useInThisProcess()) {
            std::fprintf(stderr, "%s\n", qPrintable(stack.errorString()));
            return false;
        }
        device = std::make_unique<Device>();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties(
            {{QStringLiteral("device"), QVariant::fromValue(device.get())},
             {QStringLiteral("battery"), QVariant::fromValue(device->batteryState())}});
        engine->load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
        if (engine->rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        return window && QTest::qWaitForWindowExposed(window);
    }

    ~Harness()
    {
        engine.reset();
        device.reset();
    }

    QQuickItem *item(const char *name) const
    {
        auto *found = window->findChild<QQuickItem *>(name);
        if (!found)
            qFatal("no item %s", name);
        return found;
    }

    bool waitVisible(const char *name, int timeoutMs = 20000) const
    {
        QQuickItem *shown = item(name);
        return QTest::qWaitFor([shown] { return shown->isVisible(); }, timeoutMs);
    }

    EmulatedStack stack;
    std::unique_ptr<Device> device;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

// Where the pointer holds a 0-100 slider at `value`: a third into the step,
// so that pixel rounding cannot land on a neighbour.
QPoint pointOnSlider(QQuickItem *slider, qreal value)
{
    const qreal handleWidth = slider->property("handle").value<QQuickItem *>()->width();
    const qreal x = handleWidth / 2 + (value + 0.3) / 100 * (slider->width() - handleWidth);
    return slider->mapToScene(QPointF(x, slider->height() / 2)).toPoint();
}

// One press on the horizontal speed slider at 0, then one move per step up
// to 100, `intervalMs` apart, as a hand on a mouse would drag it.
int slider(int intervalMs)
{
    Harness harness;
    if (!harness.start(Scenario().vuno(vunoAddress).setting(27, 0).replyLatency(deviceDelayMs)) ||
        !harness.waitVisible("settingsColumn"))
        return 1;
    QQuickItem *control = harness.item("speedHSlider");
    const auto pointFor = [control](qreal value) { return pointOnSlider(control, value); };

    const int answersBefore = answerTimesMs.size();
    QTest::mousePress(harness.window, Qt::LeftButton, {}, pointFor(0));
    // Past the drag threshold without changing the value: the slider clamps at 0.
    QTest::mouseMove(harness.window, pointFor(0) - QPoint(20, 0));
    QList<double> moveTimesMs;
    for (int value = 1; value <= 100; ++value) {
        runFor(intervalMs);
        moveTimesMs.append(clock_.nsecsElapsed() / 1e6);
        QTest::mouseMove(harness.window, pointFor(value));
    }
    QTest::mouseRelease(harness.window, Qt::LeftButton, {}, pointFor(100));

    // Settled when the device holds the last value and every command sent
    // since has been answered.
    EmulatedStack &stack = harness.stack;
    QStringList sets;
    const bool settled = runUntil(
        [&] {
            sets.clear();
            for (const QJsonObject &line : stack.events("command"))
                sets.append(line.value("text").toString());
            sets = sets.filter(QRegularExpression("^set 27 "));
            return !sets.isEmpty() && sets.last() == "set 27 100" &&
                   answerTimesMs.size() - answersBefore >= sets.size();
        },
        30000);
    if (!settled) {
        std::fprintf(stderr, "slider: the device did not settle at 100 (%s)\n",
                     qPrintable(sets.join(", ")));
        return 1;
    }
    runFor(300); // any late extra answer

    QList<int> values;
    for (const QString &set : sets)
        values.append(set.section(' ', 2).toInt());
    bool inOrder = true;
    for (int i = 1; i < values.size(); ++i)
        inOrder = inOrder && values[i] > values[i - 1];

    // The best a device answering one command at a time, `deviceDelayMs`
    // after it arrives, could do with these moves.
    double idealEnd = 0;
    for (double moved : moveTimesMs)
        idealEnd = qMax(idealEnd, moved) + deviceDelayMs;

    // How much of the last exchange the emulated device itself took: from
    // the write of the last command to the last answer, by the emulator's clock.
    double writtenAt = -1, answeredAt = -1;
    for (const QJsonObject &line : stack.log()) {
        const QString event = line.value("event").toString();
        if (event == "write" && line.value("text").toString() == sets.last())
            writtenAt = line.value("t").toDouble();
        else if (event == "notify")
            answeredAt = line.value("t").toDouble();
    }

    print({{"commands", values.size()},
           {"inOrder", inOrder},
           {"allSteps", values.size() == 100 && inOrder},
           {"final", stack.setting(vunoAddress, 27).value_or(-1)},
           {"answers", int(answerTimesMs.size() - answersBefore)},
           {"lastMoveToAnswerMs", answerTimesMs.last() - moveTimesMs.last()},
           {"lastMoveToCommandMs", commandTimesMs.last() - moveTimesMs.last()},
           {"idealMs", idealEnd - moveTimesMs.last()},
           {"deviceDelayMs", deviceDelayMs},
           {"lastExchangeInDeviceMs", answeredAt - writtenAt}});
    return 0;
}

// The emulator's times on this process's clock.
double logStartOnOurClock(EmulatedStack &stack)
{
    const QList<QJsonObject> started = stack.events("started");
    if (started.isEmpty())
        return 0;
    return started.first().value("clockMs").toDouble() - double(clock_.msecsSinceReference());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

// A hand dragging the horizontal speed slider from 0 to 60 over one second,
// one step a move, on a link with connection events `linkMs` apart; then
// single arrow-key steps, each alone on the link: the floor of one write.
int drag(double linkMs)
{
    const int moves = 60;
    Harness harness;
    if (!harness.start(Scenario()
                           .vuno(vunoAddress)
                           .setting(27, 0)
                           .replyLatency(deviceDelayMs)
                           .linkInterval(linkMs)) ||
        !harness.waitVisible("settingsColumn"))
        return 1;
    EmulatedStack &stack = harness.stack;
    QQuickItem *control = harness.item("speedHSlider");
    const auto pointFor = [control](qreal value) { return pointOnSlider(control, value); };
    const double logStart = logStartOnOurClock(stack);
    const auto onOurClock = [&](const QJsonObject &line) {
        return logStart + line.value("t").toDouble();
    };
    // The device has a value once it acknowledged the write that carried it.
    const auto acknowledgedAfter = [&](const QString &text, double after) {
        for (const QJsonObject &line : stack.events("write-acknowledged", {{"text", text}})) {
            if (onOurClock(line) >= after - 1)
                return onOurClock(line);
        }
        return -1.0;
    };

    const int commandsBefore = commandTimesMs.size();
    QTest::mousePress(harness.window, Qt::LeftButton, {}, pointFor(0));
    QTest::mouseMove(harness.window, pointFor(0) - QPoint(20, 0));
    const double dragStart = clock_.nsecsElapsed() / 1e6;
    double lastMove = 0;
    for (int value = 1; value <= moves; ++value) {
        const double due = dragStart + value * 1000.0 / moves;
        runFor(qMax(0, int(due - clock_.nsecsElapsed() / 1e6)));
        lastMove = clock_.nsecsElapsed() / 1e6;
        QTest::mouseMove(harness.window, pointFor(value));
    }
    QTest::mouseRelease(harness.window, Qt::LeftButton, {}, pointFor(moves));
    const QString finalSet = QStringLiteral("set 27 %1").arg(moves);
    if (!runUntil([&] { return acknowledgedAfter(finalSet, lastMove) >= 0; }, 30000)) {
        std::fprintf(stderr, "drag: the device never acknowledged %s\n", qPrintable(finalSet));
        return 1;
    }
    const double held = acknowledgedAfter(finalSet, lastMove);
    runFor(1500); // the answers still due
    const QList<double> handed = commandTimesMs.mid(commandsBefore);
    QList<double> acknowledged;
    for (const QJsonObject &line : stack.events("write-acknowledged")) {
        if (!handed.isEmpty() && onOurClock(line) >= handed.first())
            acknowledged.append(onOurClock(line));
    }
    // The deepest backlog: commands handed to Qt Bluetooth and not yet
    // acknowledged by the device, counted as each is handed over.
    int deepest = 0;
    for (int i = 0; i < handed.size(); ++i) {
        const auto acked = std::count_if(acknowledged.begin(), acknowledged.end(),
                                         [&](double t) { return t < handed[i]; });
        deepest = qMax(deepest, i + 1 - int(acked));
    }
    const int writes = int(handed.size());

    // The floor: single steps, each on an idle link, from the key press to
    // the device's acknowledgement of its write.
    QList<double> roundTrips;
    control->forceActiveFocus();
    for (int step = 1; step <= 7; ++step) {
        runFor(300);
        const double pressed = clock_.nsecsElapsed() / 1e6;
        QTest::keyClick(harness.window, Qt::Key_Right);
        const QString text = QStringLiteral("set 27 %1").arg(moves + step);
        if (runUntil([&] { return acknowledgedAfter(text, pressed) >= 0; }, 5000))
            roundTrips.append(acknowledgedAfter(text, pressed) - pressed);
    }
    runFor(500);

    print({{"linkMs", linkMs},
           {"moves", moves},
           {"writes", writes},
           {"deepestQueue", deepest},
           {"lastMoveToDeviceMs", held - lastMove},
           {"writeRoundTripMs", median(roundTrips)},
           {"final", stack.setting(vunoAddress, 27).value_or(-1)},
           {"page", harness.device->property("confSpeedH").toInt()},
           {"keySteps", int(roundTrips.size())}});
    return 0;
}

QJsonObject memoryAt(int cycle)
{
    const struct mallinfo2 heap = mallinfo2();
    return {{"cycle", cycle},
            {"rssKiB", ProcStat::residentKiB(QCoreApplication::applicationPid())},
            // Bytes the program holds in live allocations: if this stays flat
            // while the resident size grows, the growth is the allocator's.
            {"heapInUseKiB", double(heap.uordblks + heap.hblkhd) / 1024},
            {"heapFreeKiB", double(heap.fordblks) / 1024}};
}

// Load, lose the link, click the banner to reconnect, `cycles` times.
int soak(int cycles)
{
    Harness harness;
    if (!harness.start(Scenario().vuno(vunoAddress)))
        return 1;
    const int step = qMax(1, cycles / 4);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!harness.waitVisible("settingsColumn")) {
            std::fprintf(stderr, "cycle %d: settings not loaded\n", cycle);
            return 1;
        }
        if (cycle == 1 || cycle % step == 0 || cycle == cycles) {
            QTest::qWait(200);
            print(memoryAt(cycle));
        }
        if (cycle == cycles)
            break;
        QQuickItem *banner = harness.item("errorBanner");
        if (!harness.stack.dropLink(vunoAddress) || !harness.waitVisible("errorBanner", 5000))
            return 1;
        const QPointF centre(banner->width() / 2, banner->height() / 2);
        QTest::mouseClick(harness.window, Qt::LeftButton, {}, banner->mapToScene(centre).toPoint());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    clock_.start();
    qInstallMessageHandler(recordAnswers);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("slider"))
        return slider(arguments.value(2, "20").toInt());
    if (mode == QLatin1String("drag"))
        return drag(arguments.value(2, "30").toDouble());
    if (mode == QLatin1String("soak"))
        return soak(arguments.value(2, "200").toInt());
    std::fprintf(
        stderr, "usage: vuno-bench-window slider [MOVE_INTERVAL_MS] | drag LINK_INTERVAL_MS | soak "
                "CYCLES\n");
    return 2;
}
