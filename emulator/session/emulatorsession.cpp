/*
 * Brings up a private bus, starts the emulator on it and returns from start() once the emulator's
 * control service can be seen there. The order matters: the emulator's environment contains the
 * bus address, which has to be known first. A failure after the bus is up stops both processes
 * again and leaves the reason in m_error.
 */
#include "emulatorsession.h"

#include "childprocess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QUuid>

EmulatorSession::EmulatorSession() = default;

EmulatorSession::~EmulatorSession()
{
    stop();
}

QString EmulatorSession::emulatorProgram()
{
    const QString chosen = qEnvironmentVariable("VUNO_EMULATOR");
    return chosen.isEmpty() ? QStringLiteral(VUNO_EMULATOR_PATH) : chosen;
}

QProcessEnvironment EmulatorSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress());
    return environment;
}

bool EmulatorSession::start(const QString &scenarioFile, const QString &logFile, int timeoutMs)
{
    // One budget covers all the steps: if the bus takes 400 of 10000 ms, the emulator has 9600
    // left to start and serve.
    const QDeadlineTimer deadline(timeoutMs);
    if (!m_bus.start(timeoutMs, &m_error))
        return false;
    QStringList arguments{QStringLiteral("--scenario"), scenarioFile};
    if (!logFile.isEmpty())
        arguments << QStringLiteral("--log") << logFile;
    m_emulator.setProcessEnvironment(environment());
    m_emulator.setProcessChannelMode(QProcess::ForwardedChannels);
    dieWithParent(m_emulator);
    m_emulator.start(emulatorProgram(), arguments);
    if (!m_emulator.waitForStarted(int(deadline.remainingTime()))) {
        m_error =
            QStringLiteral("cannot run %1: %2").arg(emulatorProgram(), m_emulator.errorString());
        stop();
        return false;
    }
    if (!waitUntilServing(int(deadline.remainingTime()))) {
        stop();
        return false;
    }
    return true;
}

bool EmulatorSession::waitUntilServing(int timeoutMs)
{
    // Qt keeps D-Bus connections by name for the whole process, so a fresh name keeps sessions
    // apart.
    const QString name =
        QStringLiteral("vuno-session-") + QUuid::createUuid().toString(QUuid::Id128);
    bool serving = false;
    {
        // The inner scope drops this reference before disconnectFromBus(), which can close the
        // connection only when no copy is left.
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress(), name);
        const QDeadlineTimer deadline(timeoutMs);
        while (!serving && m_emulator.state() == QProcess::Running && !deadline.hasExpired()) {
            // The emulator takes this name last, after exporting its objects. org.bluez may still
            // be missing if the scenario delays it.
            serving = bus.interface() &&
                      bus.interface()->isServiceRegistered(QStringLiteral("org.vuno.Emulator"));
            // Serves as the pause between polls and also lets QProcess notice an exit, as no event
            // loop runs here to update state().
            if (!serving)
                m_emulator.waitForFinished(20);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    if (serving)
        return true;
    if (m_emulator.state() == QProcess::NotRunning)
        m_error = QStringLiteral("vuno-emulator stopped with exit code %1 (its messages are above)")
                      .arg(m_emulator.exitCode());
    else
        m_error = QStringLiteral("vuno-emulator did not offer its control service in %1 ms").arg(timeoutMs);
    return false;
}

void EmulatorSession::stop()
{
    // The emulator is a client of the bus, so it goes first.
    stopProcess(m_emulator);
    m_bus.stop();
}
