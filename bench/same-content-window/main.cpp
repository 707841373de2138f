#include <QBluetoothDeviceDiscoveryAgent>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

// The floor for the program's window once loaded: the content the page shows
// in its simplest form, with a Bluetooth search started before the window as
// the program does, and nothing else.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QBluetoothDeviceDiscoveryAgent agent;
    agent.setLowEnergyDiscoveryTimeout(2000);
    agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
