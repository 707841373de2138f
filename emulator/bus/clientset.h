#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class QDBusServiceWatcher;

// Bus clients that asked for something (a discovery, a notification session).
// A client that leaves the bus is dropped and reported by `left`.
class ClientSet : public QObject
{
    Q_OBJECT
public:
    explicit ClientSet(QObject *parent = nullptr);

    bool contains(const QString &client) const { return m_clients.contains(client); }
    bool isEmpty() const { return m_clients.isEmpty(); }
    void add(const QString &client, const QDBusConnection &connection);
    bool remove(const QString &client);
    void clear();

signals:
    void left(const QString &client);

private:
    QStringList m_clients;
    QDBusServiceWatcher *m_watcher = nullptr;
};
