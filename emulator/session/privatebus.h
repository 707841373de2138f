#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A dbus-daemon of our own, open to everything, listening on a socket in a
// temporary directory. Stopped when the object goes.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    bool start(int timeoutMs, QString *error);
    void stop();
    QString address() const { return m_address; }

private:
    bool writeConfig(const QString &path, QString *error) const;

    QTemporaryDir m_directory;
    QProcess m_daemon;
    QString m_address;
};
