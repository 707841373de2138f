#include "app/sessioninstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QQmlApplicationEngine>
#include <QWindow>

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// Long enough for a busy first instance, short enough that a hung one does
// not keep the user waiting for a window.
constexpr int activateTimeoutMs = 5000;

// The rules' object path: the bus name with '.' as '/'.
QString objectPath(const QString &appId)
{
    return QLatin1Char('/') + QString(appId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

} // namespace

SessionInstance::SessionInstance(const QString &appId) : appId(appId) {}

SessionInstance::Start SessionInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Start::OpenWindow;
    // The object first: a start through D-Bus has its Activate call waiting
    // for the name, and it is delivered as soon as the name is ours.
    bus.registerObject(objectPath(appId), this, QDBusConnection::ExportScriptableSlots);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(appId, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Start::OpenWindow;
    bus.unregisterObject(objectPath(appId));
    if (!reply.isValid()) {
        qWarning("session bus name not taken: %s", qPrintable(reply.error().message()));
        return Start::OpenWindow;
    }
    return activateRunningInstance() ? Start::HandedOver : Start::OpenWindow;
}

bool SessionInstance::activateRunningInstance() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        appId, objectPath(appId), applicationInterface, QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage answer =
        QDBusConnection::sessionBus().call(call, QDBus::Block, activateTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return true;
    qWarning("the running window did not answer (%s), opening another",
             qPrintable(answer.errorMessage()));
    return false;
}

void SessionInstance::Activate(const QVariantMap &platformData)
{
    Q_UNUSED(platformData);
    qInfo("activated: showing the window");
    emit activated();
}

void SessionInstance::showOnActivation(QQmlApplicationEngine &engine)
{
    // Before the main document is loaded there is nothing to raise, and the
    // window shows itself once it is.
    connect(this, &SessionInstance::activated, &engine, [&engine] {
        for (QObject *root : engine.rootObjects()) {
            if (auto *window = qobject_cast<QWindow *>(root)) {
                if (window->visibility() == QWindow::Minimized)
                    window->showNormal();
                else
                    window->show();
                window->raise();
                window->requestActivate();
            }
        }
    });
}
