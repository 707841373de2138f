#include "console/tuningtool.h"

#include "console/settingpairs.h"
#include "device/device.h"
#include "storage/durablefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Longer than the Device's own limits on each step (3 s to connect, 3 s to
// set up, the fetch's repeats), so it only ends a unit that stops answering.
constexpr int guardMs = 15000;

// The Device logs every step; the answer and the reasons are the tool's own.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

// The Device prints its steps on standard output, which carries the tool's
// answer: standard output goes to the null device, and the stream returned
// writes where it went before. Null when it cannot be set aside.
std::FILE *setStandardOutputAside()
{
#ifdef Q_OS_WIN
    const int kept = ::_dup(_fileno(stdout));
    const int null = ::_open("NUL", _O_WRONLY);
#else
    const int kept = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
#endif
    std::FILE *out = nullptr;
#ifdef Q_OS_WIN
    if (kept >= 0 && null >= 0 && (out = ::_fdopen(kept, "w")) != nullptr)
        ::_dup2(null, _fileno(stdout));
    else if (kept >= 0)
        ::_close(kept);
    if (null >= 0)
        ::_close(null);
#else
    if (kept >= 0 && null >= 0 && (out = ::fdopen(kept, "w")) != nullptr)
        ::dup2(null, STDOUT_FILENO);
    else if (kept >= 0)
        ::close(kept);
    if (null >= 0)
        ::close(null);
#endif
    return out;
}

bool isMessage(const QString &text, const char *sourceText)
{
    return text == QCoreApplication::translate("main", sourceText);
}

// Messages after which the Device goes on by itself: not an outcome.
bool passes(const QString &text)
{
    return isMessage(text, "Several Vuno X are in range. Choose one.") ||
           isMessage(text, "Received invalid message from device") ||
           text.startsWith(QCoreApplication::translate("main", "Received error code from vuno"));
}

// How a message that ends the attempt before the unit loaded ends the run.
ConsoleExit exitBeforeLoad(const QString &text)
{
    if (isMessage(text, "Can't write to device"))
        return ConsoleExit::NotWritable;
    if (isMessage(text, "Connection error; connecting again in 3 seconds") ||
        isMessage(text, "Error getting Vuno configs"))
        return ConsoleExit::ServiceUnusable;
    if (isMessage(text, "Error connecting to device."))
        return ConsoleExit::ConnectionFailed;
    if (isMessage(text, "Disconnected"))
        return ConsoleExit::LinkDroppedBeforeWrite;
    return ConsoleExit::NotFound;
}

std::string documentName(Conf::Index index)
{
    return Conf::table[index].documentName;
}

} // namespace

TuningTool::TuningTool(TuningCommand command) : command(std::move(command)) {}

TuningTool::~TuningTool()
{
    // The Device lets go of a link it opened and leaves up one the system held.
    device.reset();
    if (out)
        std::fclose(out);
}

int TuningTool::start()
{
    if (const int code = checkRequest())
        return code;
    out = setStandardOutputAside();
    qInstallMessageHandler(discardMessage);

    device = std::make_unique<Device>();
    watchDevice();
    QTimer::singleShot(guardMs, device.get(), [this] {
        complain(QStringLiteral("the Vuno X did not answer in time"));
        finish(ConsoleExit::NotFound);
    });
    // A unit named by its address is chosen from the list, even a held one
    // that the search began to load.
    if (!command.address.empty() &&
        device->unitAddress() != QString::fromStdString(command.address))
        device->showUnits();
    return 0;
}

// What the command line or the file asks for, before anything is searched.
int TuningTool::checkRequest()
{
    switch (command.kind) {
    case TuningCommand::Set: {
        const SettingPairs pairs = parseSettingPairs(command.operands);
        if (!pairs.problem.empty()) {
            complain(QString::fromStdString(pairs.problem) + QStringLiteral("; nothing was sent"));
            return int(ConsoleExit::ValueNotTaken);
        }
        wanted = pairs.values;
        break;
    }
    case TuningCommand::Import: {
        const QString path = QString::fromLocal8Bit(command.operands.front().c_str());
        const TuningDocument::Parsed parsed = TuningDocument::read(path);
        QString problem = parsed.error;
        if (problem.isEmpty() && parsed.tunings.size() != 1)
            problem = QStringLiteral("It holds %1 tunings; --import takes a file of one.")
                          .arg(parsed.tunings.size());
        if (!problem.isEmpty()) {
            complain(path + QStringLiteral(": ") + problem +
                     QStringLiteral(" Nothing was written."));
            return int(ConsoleExit::FileUnusable);
        }
        imported = parsed.tunings.front();
        break;
    }
    case TuningCommand::Show:
    case TuningCommand::Export:
        break;
    }
    return 0;
}

void TuningTool::watchDevice()
{
    Device *d = device.get();
    QObject::connect(d, &Device::unitsChanged, d, [this] { unitsListed(); });
    QObject::connect(d, &Device::errorMsgChanged, d, [this] { messageShown(); });
    QObject::connect(d, &Device::loadDoneChanged, d, [this] {
        if (device->isLoadDone())
            unitLoaded();
    });
    QObject::connect(d, &Device::settingConfirmed, d,
                     [this](int index, int value) { changeConfirmed(index, value); });
    QObject::connect(d, &Device::changeNotTaken, d, [this](int index) { changeNotTaken(index); });
}

// Without an address the list shows only when several units are in range and
// the system holds none of them; with one it is asked for.
void TuningTool::unitsListed()
{
    if (outcome.decided() || !device->isChoosing())
        return;
    QStringList addresses;
    for (const QVariant &unit : device->units())
        addresses << unit.toMap().value(QStringLiteral("address")).toString();
    if (command.address.empty()) {
        complain(QStringLiteral("several Vuno X are in range (%1); name one with --address")
                     .arg(addresses.join(QStringLiteral(", "))));
        finish(ConsoleExit::SeveralUnits);
        return;
    }
    const QString address = QString::fromStdString(command.address);
    if (!addresses.contains(address)) {
        complain(QStringLiteral("no Vuno X at %1").arg(address));
        finish(ConsoleExit::NotFound);
        return;
    }
    // After the list is announced: the Device is still making it.
    QMetaObject::invokeMethod(
        device.get(), [this, address] { device->chooseUnit(address); }, Qt::QueuedConnection);
}

void TuningTool::messageShown()
{
    const QString text = device->errorText();
    if (outcome.decided() || text.isEmpty() || passes(text))
        return;
    // A change the device did not take is reported right after its message.
    QMetaObject::invokeMethod(
        device.get(),
        [this, text] {
            if (outcome.decided())
                return;
            complain(text);
            finish(loadedOnce ? ConsoleExit::LinkDroppedBeforeWrite : exitBeforeLoad(text));
        },
        Qt::QueuedConnection);
}

void TuningTool::unitLoaded()
{
    if (outcome.decided() || loadedOnce)
        return;
    if (!command.address.empty() &&
        device->unitAddress() != QString::fromStdString(command.address))
        return;
    loadedOnce = true;
    switch (command.kind) {
    case TuningCommand::Show: {
        const NamedTuning tuning = unitTuning();
        for (const Conf::Row &row : Conf::table) {
            if (const std::optional<int> value = tuning.values[row.index])
                print(documentName(row.index) + "=" + std::to_string(*value));
        }
        finish(ConsoleExit::Done);
        return;
    }
    case TuningCommand::Export:
        exportTuning();
        return;
    case TuningCommand::Set:
        writeChanges();
        return;
    case TuningCommand::Import: {
        // What the unit does not offer (an older unit's wearing side) is
        // left out, as is what the file leaves out.
        const NamedTuning held = unitTuning();
        for (const Conf::Row &row : Conf::table) {
            if (imported->values[row.index] && held.values[row.index])
                wanted.emplace_back(row.index, *imported->values[row.index]);
        }
        writeChanges();
        return;
    }
    }
}

// Only values the unit does not hold yet are written, each as the window
// writes a change.
void TuningTool::writeChanges()
{
    const NamedTuning held = unitTuning();
    for (const auto &[index, value] : wanted) {
        const int before = held.values[index].value_or(-1);
        if (before != value)
            waiting.push_back({index, before, value});
    }
    if (waiting.empty()) {
        finish(ConsoleExit::Done);
        return;
    }
    SettingsModel &settings = *device->settingsModel();
    for (const Change &change : std::vector<Change>(waiting))
        settings.setData(settings.indexOf(change.index), change.after, SettingsModel::ValueRole);
}

void TuningTool::changeConfirmed(int index, int value)
{
    if (outcome.decided())
        return;
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (it->index != index || it->after != value)
            continue;
        print(documentName(it->index) + " " + std::to_string(it->before) + " -> " +
              std::to_string(it->after));
        waiting.erase(it);
        if (waiting.empty())
            finish(ConsoleExit::Done);
        return;
    }
}

void TuningTool::changeNotTaken(int index)
{
    if (outcome.decided())
        return;
    for (const Change &change : waiting) {
        if (change.index == index) {
            complain(device->errorText());
            finish(ConsoleExit::ValueNotTaken);
            return;
        }
    }
}

// The settings the unit holds; a setting it does not offer reads as a value
// outside its row's range and is left empty.
NamedTuning TuningTool::unitTuning() const
{
    NamedTuning tuning;
    tuning.name = device->unitName() + QLatin1Char(' ') + device->unitAddress();
    SettingsModel &settings = *device->settingsModel();
    for (const Conf::Row &row : Conf::table) {
        const int value =
            settings.data(settings.indexOf(row.index), SettingsModel::ValueRole).toInt();
        if (value >= row.minimum && value <= row.maximum)
            tuning.values[row.index] = value;
    }
    return tuning;
}

void TuningTool::exportTuning()
{
    const QString path = QString::fromLocal8Bit(command.operands.front().c_str());
    // A mistyped folder is refused, not made.
    const QString folder = QFileInfo(path).absolutePath();
    const QString problem = !QFileInfo(folder).isDir()
                                ? QStringLiteral("there is no folder %1").arg(folder)
                                : DurableFile(path, TuningDocument::maxBytes)
                                      .write(TuningDocument::serialise({unitTuning()}));
    if (!problem.isEmpty()) {
        complain(path + QStringLiteral(": ") + problem);
        finish(ConsoleExit::FileUnusable);
        return;
    }
    finish(ConsoleExit::Done);
}

void TuningTool::print(const std::string &line)
{
    std::FILE *stream = out ? out : stdout;
    std::fputs(line.c_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Texts from the device or a file are printed as data, never as a format.
void TuningTool::complain(const QString &text)
{
    std::fputs("vuno-conf: ", stderr);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void TuningTool::finish(ConsoleExit code)
{
    outcome.decide(code);
}
