/*
 * Lists clients by bus name and has one service watcher report those that leave the bus. The
 * signal is emitted only for such a departure, not when remove() is called directly.
 */
#include "clientset.h"

#include <QDBusServiceWatcher>

ClientSet::ClientSet(QObject *parent) : QObject(parent) {}

void ClientSet::add(const QString &client, const QDBusConnection &connection)
{
    // Created with the first client, as it needs a connection; connections passed later are not
    // used.
    if (!m_watcher) {
        m_watcher = new QDBusServiceWatcher({}, connection,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString &gone) {
                    // A client no longer listed makes remove() return false, and then nothing is
                    // emitted.
                    if (remove(gone))
                        emit left(gone);
                });
    }
    m_watcher->addWatchedService(client);
    m_clients.append(client);
}

bool ClientSet::remove(const QString &client)
{
    if (!m_clients.removeOne(client))
        return false;
    m_watcher->removeWatchedService(client);
    return true;
}

void ClientSet::clear()
{
    while (!m_clients.isEmpty())
        remove(m_clients.constFirst());
}
