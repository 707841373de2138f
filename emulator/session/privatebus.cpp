/*
 * Runs a dbus-daemon with a configuration written into a temporary directory, and learns its
 * address from the first line it prints. start writes the file, launches the daemon and waits for
 * that line; a non-empty m_address is the sign of success. stop ends the daemon and clears the
 * address, and is also used to clean up when no address arrives.
 */
#include "privatebus.h"

#include "childprocess.h"

#include <QDeadlineTimer>
#include <QFile>

PrivateBus::PrivateBus() : m_directory(QDir::tempPath() + QStringLiteral("/vuno-bus-XXXXXX")) {}

PrivateBus::~PrivateBus()
{
    stop();
}

bool PrivateBus::writeConfig(const QString &path, QString *error) const
{
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, config.errorString());
        return false;
    }
    // The policy lets any client own any name, which the emulator needs to take org.bluez. The
    // socket lies in the temporary directory, so each object has its own.
    config.write(QStringLiteral(
                     "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                     "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig>\n"
                     "  <type>session</type>\n"
                     "  <listen>unix:path=%1</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow eavesdrop=\"true\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n")
                     .arg(m_directory.filePath(QStringLiteral("socket")))
                     .toUtf8());
    return true;
}

bool PrivateBus::start(int timeoutMs, QString *error)
{
    if (!m_directory.isValid()) {
        *error = QStringLiteral("no temporary directory: %1").arg(m_directory.errorString());
        return false;
    }
    const QString config = m_directory.filePath(QStringLiteral("bus.conf"));
    if (!writeConfig(config, error))
        return false;
    // dbus-daemon complains that it may not raise its file limit; that is harmless.
    m_daemon.setStandardErrorFile(m_directory.filePath(QStringLiteral("dbus-daemon.log")));
    dieWithParent(m_daemon);
    // Without forking, the daemon stays the process that QProcess started, so stopping m_daemon
    // stops the bus itself. The address is printed on descriptor 1, standard output, which is read
    // below.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    const QDeadlineTimer deadline(timeoutMs);
    // Output may arrive in pieces, so the loop waits for a whole line and gives up when the daemon
    // exits or the time is over.
    while (!m_daemon.canReadLine() && m_daemon.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
        m_daemon.waitForReadyRead(int(deadline.remainingTime()));
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty())
        return true;
    *error = QStringLiteral("dbus-daemon did not start: %1").arg(m_daemon.errorString());
    // After a timeout the daemon may still be running, so it is stopped here.
    stop();
    return false;
}

void PrivateBus::stop()
{
    stopProcess(m_daemon);
    m_address.clear();
}
