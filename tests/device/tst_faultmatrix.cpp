#include "matrixfaults.h"
#include "windowrig.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cstdio>

// Every fault of the emulated world at every step of the window-mode road.
// One cell per process (see CMakeLists.txt). Each cell prints one line
//   MATRIX window <step> <fault> <outcome>
// which scripts/fault-matrix.sh gathers into a table.

namespace {

// Begins with the approach every road shares (MatrixFaults::approachOf).
enum class Phase { Searching, Connecting, Resolving, Details, NotifyOn, Get, Loaded, Set };

using MatrixFaults::Fault;

struct Step
{
    QString name;
    Phase phase;
    int id = 0; // the setting of a "get" step
};

QList<Step> steps()
{
    QList<Step> list = {{"searching", Phase::Searching},
                        {"connecting", Phase::Connecting},
                        {"services-resolving", Phase::Resolving},
                        {"service-details", Phase::Details},
                        {"notifications-on", Phase::NotifyOn}};
    for (int id : {31, 27, 28, 29, 30, 32, 33, 34, 35})
        list.append({QStringLiteral("get-%1").arg(id), Phase::Get, id});
    list.append({"loaded", Phase::Loaded});
    list.append({"set", Phase::Set});
    return list;
}

const QList<std::pair<Fault, QString>> &faults = MatrixFaults::all();

// Empty when the fault can happen at the step; otherwise why not.
QString notApplicable(Phase phase, Fault f)
{
    switch (phase) {
    case Phase::Loaded:
        return MatrixFaults::isWorldFault(f) ? QString() : QStringLiteral("n/a");
    case Phase::Get:
    case Phase::Set:
        return f == Fault::ConnectFails ? QStringLiteral("n/a") : QString();
    default:
        return MatrixFaults::notApplicable(MatrixFaults::approachOf(phase), f);
    }
}

const QString vuno = WindowRig::vunoAddress;

// What the device holds: a distinct value per setting where the range
// allows, so that a value landing in the wrong setting shows.
const QMap<int, int> held = {{27, 61}, {28, 42}, {29, 3}, {30, 37}, {31, 0},
                             {32, 1},  {33, 1},  {34, 3}, {35, 1}};
struct Setting
{
    int id;
    const char *property;
    void (Device::*changed)();
};
const QList<Setting> settings = {
    {27, "confSpeedH", &Device::confSpeedHChanged},
    {28, "confSpeedV", &Device::confSpeedVChanged},
    {29, "confTremor", &Device::confTremorChanged},
    {30, "confDoubleClick", &Device::confDoubleClickChanged},
    {31, "confBuzzer", &Device::confBuzzerChanged},
    {32, "confDoubleClickEnabled", &Device::confDoubleClickEnabledChanged},
    {33, "confGestures", &Device::confGesturesChanged},
    {34, "confPowerSave", &Device::confPowerSaveChanged},
    {35, "confVerticalDirection", &Device::confVerticalDirectionChanged}};
constexpr int setId = 27;
constexpr int setValue = 77;

// How late the late-answer fault makes the device's answer.
constexpr int lateMs = 1500;
// Time limits, from the program's own timers. The answer window is twice the
// slowest answer seen (at least 1 s), so the late answer widens it to 3 s;
// an answer is given up after the loss limit, twice that window (at least
// 5 s). A reaction: one 2 s search, one answer given up, and five answer
// windows of a "get" before it is given up. A retry: a 2 s search, the 3 s
// connection limit, nine exchanges of one 1 s answer window each and one
// answer given up. No click makes the retry: the window's own search does,
// after the first wait of its schedule (3 s), or the second (10 s) if the
// first came while the fault was still there.
constexpr int widestWindowMs = 2 * lateMs;
constexpr int lossLimitMs = std::max(5000, 2 * widestWindowMs);
constexpr int reactionMs = 2000 + lossLimitMs + 5 * widestWindowMs;
constexpr int retryMs = 3000 + 2000 + 10000 + 2000 + 3000 + 9 * 1000 + lossLimitMs;
// After the page is loaded a fault that went unnoticed for twice the 1 s
// answer window has no later effect.
constexpr int quietMs = 2 * 1000;

const QString retrying = QStringLiteral("Connection error; connecting again in 3 seconds");
const QStringList setupFailures = {QStringLiteral("Error getting Vuno configs"),
                                   QStringLiteral("Error connecting to device."),
                                   QStringLiteral("Can't write to device")};

Scenario cleanDevice()
{
    Scenario s = Scenario().vuno(vuno).replyLatency(10);
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        s.setting(it.key(), it.value());
    return s;
}

QJsonObject deviceJson(const Scenario &s)
{
    return s.json().value("devices").toArray().first().toObject();
}

QString commandOf(const Step &step)
{
    return step.phase == Phase::Get ? QStringLiteral("get %1").arg(step.id)
                                    : QStringLiteral("set %1 %2").arg(setId).arg(setValue);
}

// The device with the step held open long enough for a world fault to land
// in it, and with the fault itself where the device commits it.
Scenario cellScenario(const Step &step, Fault fault)
{
    Scenario s = cleanDevice();
    if (step.phase == Phase::Get || step.phase == Phase::Set) {
        if (MatrixFaults::isWorldFault(fault))
            s.commandFault(commandOf(step), {{"ackDelayMs", 600}, {"times", 1}});
    } else if (step.phase != Phase::Loaded) {
        MatrixFaults::holdOpen(s, MatrixFaults::approachOf(step.phase));
    }
    MatrixFaults::addDeviceFault(s, fault, commandOf(step), lateMs);
    return s;
}

bool showSpinnerByRule(const WindowRig::Flags &f)
{
    const bool rule = f.connecting || f.scanning || (f.connected && !f.loadDone);
    // `clear` leaves the indicator on until the next recompute.
    const bool cleared = !f.connecting && !f.scanning && !f.connected && !f.loadDone;
    return f.showSpinner == rule || (cleared && f.showSpinner);
}

QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 1) + QLatin1Char('s');
}

// An answer the device did not owe the command waiting (an unsolicited
// notification, a copy of an earlier answer) is taken by it until the
// exchange shows out of step; the settings are then read again.
bool mayLandInAGet(Phase phase, Fault f)
{
    return phase == Phase::Get && (f == Fault::Unsolicited || f == Fault::LateCopy);
}

const QString outOfStepNoticed =
    QStringLiteral("answers out of step with the device: settings read since will be read again");

// Watches the Device for the whole cell: the controller behind `connected`
// at every status change, and every value the page was given, which must be
// one the device held for that setting.
class Watch
{
public:
    Watch(WindowRig &rig, bool userSetsValue) : m_rig(rig)
    {
        Device *d = &rig.device();
        for (auto signal :
             {&Device::scanningChanged, &Device::connectingChanged, &Device::connectedChanged,
              &Device::loadDoneChanged, &Device::showSpinnerChanged})
            QObject::connect(d, signal, d, [this] { checkController(); });
        for (const Setting &s : settings) {
            QList<int> allowed = {held.value(s.id)};
            if (userSetsValue && s.id == setId)
                allowed.append(setValue);
            QObject::connect(d, s.changed, d, [this, d, s, allowed] {
                const int shown = d->property(s.property).toInt();
                if (!allowed.contains(shown))
                    m_problems << QStringLiteral("setting %1 was given %2").arg(s.id).arg(shown);
            });
        }
    }
    const QStringList &problems() const { return m_problems; }

private:
    void checkController()
    {
        if (m_rig.flags().connected && !DeviceProbe::controller(m_rig.device()))
            m_problems << QStringLiteral("connected without a controller");
    }

    WindowRig &m_rig;
    QStringList m_problems;
};

} // namespace

class FaultMatrixTest : public QObject
{
    Q_OBJECT

private slots:
    void cell_data();
    void cell();
};

void FaultMatrixTest::cell_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("fault");
    const QList<Step> all = steps();
    for (int s = 0; s < all.size(); ++s) {
        for (int f = 0; f < faults.size(); ++f)
            QTest::addRow("%s.%s", qPrintable(all[s].name), qPrintable(faults[f].second)) << s << f;
    }
}

void FaultMatrixTest::cell()
{
    QFETCH(int, step);
    QFETCH(int, fault);
    const Step st = steps().at(step);
    const Fault f = faults.at(fault).first;
    QString outcome;
    const auto print = qScopeGuard([&] {
        std::fprintf(stderr, "MATRIX window %s %s %s\n", qPrintable(st.name),
                     qPrintable(faults.at(fault).second),
                     qPrintable(QTest::currentTestFailed() ? "FAIL " + outcome : outcome));
    });
    outcome = notApplicable(st.phase, f);
    if (!outcome.isEmpty())
        QSKIP("the fault cannot happen at this step");

    WindowRig rig;
    QVERIFY(rig.start(cellScenario(st, f)));
    EmulatedStack &stack = rig.stack();
    Watch watch(rig, st.phase == Phase::Set);
    Device &d = rig.device();
    const auto loaded = [&] { return rig.flags().connected && rig.flags().loadDone; };

    // Reach the step.
    outcome = QStringLiteral("step not reached");
    bool reached = false;
    switch (st.phase) {
    case Phase::Get:
        reached = stack.waitForLog("write", {{"text", commandOf(st)}}, retryMs);
        break;
    case Phase::Loaded:
    case Phase::Set:
        reached = QTest::qWaitFor(loaded, retryMs);
        if (reached && st.phase == Phase::Set) {
            d.setProperty("confSpeedH", setValue);
            reached = stack.waitForLog("write", {{"text", commandOf(st)}}, retryMs);
        }
        break;
    default:
        reached = MatrixFaults::reach(stack, MatrixFaults::approachOf(st.phase), retryMs);
        break;
    }
    QVERIFY2(reached, "the step was not reached");

    QVERIFY(MatrixFaults::inflict(stack, f, vuno, WindowRig::otherVunoAddress));

    // The user sees a message, the automatic reconnection, or the page.
    const bool pageShown = st.phase == Phase::Loaded || st.phase == Phase::Set;
    QElapsedTimer clock;
    clock.start();
    QString message;
    qint64 messageAt = -1;
    const auto settled = [&] {
        const QString now = rig.errorMsg();
        if (!now.isEmpty() && message.isEmpty()) {
            message = now;
            messageAt = clock.elapsed();
        }
        const WindowRig::Flags fl = rig.flags();
        if (now == retrying)
            return true;
        if (!now.isEmpty() && !fl.scanning && !fl.connecting && !fl.connected)
            return true;
        if (fl.connected && setupFailures.contains(now))
            return true;
        if (loaded())
            return !pageShown || !message.isEmpty() || clock.elapsed() >= quietMs;
        return false;
    };
    const bool reacted = QTest::qWaitFor(settled, reactionMs);
    const QString reaction = message.isEmpty()
                                 ? QStringLiteral("unaffected %1").arg(seconds(clock.elapsed()))
                                 : QStringLiteral("\"%1\" %2").arg(message, seconds(messageAt));
    outcome = reaction + " → dead end";
    QVERIFY2(reacted, qPrintable("no message and no page within the bound; message: " +
                                 rig.errorMsg() + "; " + QDebug::toString(rig.flags())));
    QVERIFY2(showSpinnerByRule(rig.flags()), qPrintable(QDebug::toString(rig.flags())));
    const bool reconnects = rig.errorMsg() == retrying;
    const int connects = rig.eventCount("connect");

    // Remove the fault; the retry is the window's own search (or the
    // automatic reconnection), with no click.
    switch (f) {
    case Fault::PoweredOff:
        QVERIFY(stack.setPowered(true));
        break;
    case Fault::Removed:
        QVERIFY(stack.addDevice(deviceJson(cleanDevice())));
        break;
    case Fault::SecondVuno:
        QVERIFY(stack.removeDevice(WindowRig::otherVunoAddress));
        break;
    default:
        break;
    }
    if (f != Fault::Removed)
        QVERIFY(rig.updateDevice(deviceJson(cleanDevice())));
    const bool searchesAgain = !reconnects && (!rig.errorMsg().isEmpty() || !loaded());
    const QString retry = reconnects
                              ? QStringLiteral(" → reconnect")
                              : (searchesAgain ? QStringLiteral(" → search again") : QString());
    outcome = reaction + retry + " → no page";
    QVERIFY2(QTest::qWaitFor(
                 [&] { return loaded() && (!reconnects || rig.eventCount("connect") > connects); },
                 retryMs),
             qPrintable("no page after one retry; message: " + rig.errorMsg()));
    QVERIFY2(showSpinnerByRule(rig.flags()), qPrintable(QDebug::toString(rig.flags())));

    // The page shows what the device holds, once a late answer had its time.
    QStringList differ;
    const auto compare = [&] {
        differ.clear();
        for (const Setting &s : settings) {
            const std::optional<int> device = stack.setting(vuno, s.id);
            // Whatever the fault, the page ends showing what the device holds.
            const int expected = device.value_or(-1);
            const int shown = d.property(s.property).toInt();
            if (shown != expected)
                differ << QStringLiteral("%1 shows %2, device %3")
                              .arg(s.id)
                              .arg(shown)
                              .arg(device.value_or(-1));
        }
        return differ.isEmpty();
    };
    const bool agreed = QTest::qWaitFor(compare, lossLimitMs);
    // The program itself never changes a setting on the device.
    QStringList sets = stack.writes(vuno).filter(QRegularExpression("^set "));
    if (st.phase == Phase::Set)
        sets.removeAll(commandOf(st));
    QVERIFY2(sets.isEmpty(), qPrintable("sets the user did not make: " + sets.join(", ")));
    outcome = reaction + retry + " → loaded";
    if (!agreed)
        outcome += " (page≠device)";
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join("; ")));
    const bool misledAndNoticed =
        mayLandInAGet(st.phase, f) && rig.log().count(outOfStepNoticed) > 0;
    QVERIFY2(watch.problems().isEmpty() || misledAndNoticed,
             qPrintable(watch.problems().join("; ")));
}

QTEST_GUILESS_MAIN(FaultMatrixTest)
#include "tst_faultmatrix.moc"
