// vuno-emulator: stands in for bluetoothd on a private bus, with emulated
// devices around its adapter. See README.md.

#include "bus/objectmanager.h"
#include "model/eventlog.h"
#include "world/controlservice.h"
#include "world/emulatedworld.h"
#include "world/scenarioparser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>
#include <cstring>

namespace {
// Returns the exit code instead of exiting, so main leaves by return and its local objects are
// destroyed.
int fail(const QString &message)
{
    std::fprintf(stderr, "vuno-emulator: %s\n", qPrintable(message));
    return 2;
}
} // namespace

int main(int argc, char *argv[])
{
    // Qt Bluetooth runs the owner of org.bluez with --version to choose its
    // backend, so this must answer at once and touch nothing else.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("5.66");
            return 0;
        }
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Emulated bluetoothd and Vuno X devices on the bus named by "
                       "DBUS_SYSTEM_BUS_ADDRESS."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("version"), QStringLiteral("Print the emulated version.")});
    parser.addOption({QStringLiteral("scenario"), QStringLiteral("Scenario JSON file."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("log"), QStringLiteral("Write the event log (JSON lines)."),
                      QStringLiteral("file")});
    parser.process(app);

    if (!parser.isSet(QStringLiteral("scenario")))
        return fail(QStringLiteral("--scenario is required"));
    // Never stand in for bluetoothd on the machine's real system bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"))
        return fail(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS must name a private bus"));

    QString error;
    const std::optional<Scenario> scenario =
        loadScenario(parser.value(QStringLiteral("scenario")), &error);
    if (!scenario)
        return fail(error);
    EventLog log;
    if (parser.isSet(QStringLiteral("log")) &&
        !log.open(parser.value(QStringLiteral("log")), &error))
        return fail(error);

    QDBusConnection bus = QDBusConnection::systemBus();
    QDBusConnection controlBus =
        QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("vuno-control"));
    if (!bus.isConnected() || !controlBus.isConnected())
        return fail(QStringLiteral("cannot connect to the bus: %1").arg(bus.lastError().message()));

    ObjectManager objects(bus);
    if (!objects.registerOnBus())
        return fail(QStringLiteral("cannot export objects"));
    EmulatedWorld world(*scenario, &objects, &log);
    // org.bluez is taken once everything is exported: whoever sees the name
    // can use the whole world. A daemon that starts late takes it later.
    if (scenario->serviceStartAfterMs > 0) {
        QTimer::singleShot(scenario->serviceStartAfterMs, Qt::PreciseTimer, &app, [&bus, &log] {
            log.record(QStringLiteral("service-started"));
            if (!bus.registerService(QStringLiteral("org.bluez")))
                qFatal("cannot own org.bluez: %s", qPrintable(bus.lastError().message()));
        });
    } else if (!bus.registerService(QStringLiteral("org.bluez"))) {
        return fail(QStringLiteral("cannot own org.bluez: %1").arg(bus.lastError().message()));
    }
    // The control service's name comes last: sessions wait for it.
    ControlService control(&world, &log);
    if (!controlBus.registerObject(ControlService::objectPath, &control,
                                   QDBusConnection::ExportAllSlots) ||
        !controlBus.registerService(ControlService::serviceName))
        return fail(QStringLiteral("cannot offer the control service"));
    log.record(QStringLiteral("started"),
               {{QStringLiteral("pid"), QCoreApplication::applicationPid()},
                {QStringLiteral("devices"), int(scenario->devices.size())},
                {QStringLiteral("clockMs"), log.clockAtStartMs()}});
    return app.exec();
}
