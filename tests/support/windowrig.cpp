/*
 * Runs one Device inside the test process against an emulated stack and records what it shows and
 * logs. start brings up the emulator, joins this process to it, lets the test alter the world, and
 * only then creates the log capture, the Device and the recorders. The other methods rely on start
 * having succeeded.
 */
#include "windowrig.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QJsonDocument>
#include <QTest>

#include <cstdio>

WindowRig::~WindowRig()
{
    // Printed to stderr because standard output is itself being captured. m_log is still null if
    // start gave up early.
    if (m_log && QTest::currentTestFailed()) {
        for (const QString &line : m_log->lines())
            std::fprintf(stderr, "log: %s\n", qPrintable(line));
        for (const QString &line : m_log->stdoutLines())
            std::fprintf(stderr, "stdout: %s\n", qPrintable(line));
    }
    // The Device goes before the stack it talks to.
    m_disconnected.reset();
    m_device.reset();
    // Released after the Device, so that output from the Device's destructor still goes to the
    // capture.
    m_log.reset();
}

bool WindowRig::start(const Scenario &scenario,
                      const std::function<bool(EmulatedStack &)> &beforeWindow)
{
    if (!m_stack.start(scenario)) {
        qWarning("emulator did not start: %s", qPrintable(m_stack.errorString()));
        return false;
    }
    if (!m_stack.useInThisProcess())
        return false;
    if (beforeWindow && !beforeWindow(m_stack)) {
        qWarning("the world could not be prepared: %s", qPrintable(m_stack.errorString()));
        return false;
    }
    // The capture has to exist before the Device, or lines logged by its constructor would be
    // lost.
    m_log = std::make_unique<LogCapture>();
    m_device = std::make_unique<Device>();
    Device *d = m_device.get();
    m_disconnected = std::make_unique<QSignalSpy>(d, &Device::disconnected);
    m_road.append(flags());
    // Each signal adds a full snapshot, so two flags that change with a signal each give two
    // entries, and equal neighbours are possible.
    const auto record = [this] { m_road.append(flags()); };
    for (auto signal :
         {&Device::scanningChanged, &Device::connectingChanged, &Device::connectedChanged,
          &Device::loadDoneChanged, &Device::showSpinnerChanged})
        QObject::connect(d, signal, d, record);
    QObject::connect(d, &Device::errorMsgChanged, d, [this] { m_errors.append(errorMsg()); });
    return true;
}

// Properties are read by name, and an unknown name would silently read as false.
WindowRig::Flags WindowRig::flags() const
{
    const Device &d = *m_device;
    return {d.property("scanning").toBool(), d.property("connecting").toBool(),
            d.property("connected").toBool(), d.property("loadDone").toBool(),
            d.property("showSpinner").toBool()};
}

void WindowRig::clickBanner()
{
    m_device->setProperty("errorMsg", QString());
    QMetaObject::invokeMethod(m_device.get(), "startDeviceDiscovery");
}

// Afterwards flags, errorMsg and disconnectedCount must not be called, as they dereference what is
// released here; road, errors and the log remain readable.
void WindowRig::closeWindow()
{
    m_disconnected.reset();
    m_device.reset();
}

// Calls the emulator's control object directly, with the device as compact JSON text, and blocks
// until the reply.
bool WindowRig::updateDevice(const QJsonObject &device)
{
    QDBusInterface control(QStringLiteral("org.vuno.Emulator"),
                           QStringLiteral("/org/vuno/Emulator"),
                           QStringLiteral("org.vuno.Emulator1"), QDBusConnection::systemBus());
    const QDBusMessage reply =
        control.call(QStringLiteral("UpdateDevice"),
                     QString::fromUtf8(QJsonDocument(device).toJson(QJsonDocument::Compact)));
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qWarning("UpdateDevice refused: %s", qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

bool WindowRig::logInOrder(const QStringList &lines) const
{
    int at = -1;
    for (const QString &line : lines) {
        // Searching from at + 1 means a line listed twice must occur twice: in a log of A, B, A
        // the list A, A matches at 0 and 2, while B, B fails. An empty list passes.
        at = m_log->indexOf(line, at + 1);
        if (at < 0) {
            qWarning("log line missing or out of order: %s", qPrintable(line));
            return false;
        }
    }
    return true;
}

QDebug operator<<(QDebug debug, const WindowRig::Flags &f)
{
    // Restores the caller's spacing, which nospace() changes.
    QDebugStateSaver saver(debug);
    debug.nospace() << "scan " << f.scanning << " conn " << f.connecting << " connected "
                    << f.connected << " load " << f.loadDone << " spinner " << f.showSpinner;
    return debug;
}
