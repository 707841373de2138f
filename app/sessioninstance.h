#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QQmlApplicationEngine;

// One window per user session, by the freedesktop rules for applications:
// the menu entry's id is the name on the session bus, and a second start
// asks the first to show its window (org.freedesktop.Application.Activate)
// instead of opening another one on the same link. A desktop that starts
// the entry through D-Bus calls the same method.
class SessionInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit SessionInstance(const QString &appId);

    enum class Start { OpenWindow, HandedOver };
    // HandedOver: a running instance took the start; this process ends.
    // OpenWindow also where there is no session bus, or the running instance
    // does not answer: a window is better than none.
    Start claim();

    // Brings the engine's windows to the front on each activation.
    void showOnActivation(QQmlApplicationEngine &engine);

public slots:
    // The desktop's platform data (startup id, activation token) is not used:
    // Qt 6.4 offers no way to apply it to a window that is already shown.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

signals:
    void activated();

private:
    bool activateRunningInstance() const;

    QString appId;
};
