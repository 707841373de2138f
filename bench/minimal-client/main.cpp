/*
 * Finds a device by name, connects to it and reads nine settings over its UART service, as a chain
 * of Qt signals run by the event loop. The end of the search leads to open(), the connection to
 * service discovery, and the discovered details to enableNotifications(), which sends the first
 * command. From then on each notification sends the next one. The agent, controller and service
 * are members because they must outlive the calls that start them.
 */
#include "device/uartprofile.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QLowEnergyController>
#include <QLowEnergyService>

#include <cstdio>
#include <memory>

// The floor for the program's time to ready: the same search, connection,
// service set-up and nine "get" exchanges, with nothing around them. A unit
// whose link the system holds is taken as the search starts, without
// waiting for it to end, as the program does. Prints "ready" once the ninth
// answer is in, then stays connected until killed.
class MinimalClient : public QObject
{
public:
    void start()
    {
        agent.setLowEnergyDiscoveryTimeout(2000);
        connect(&agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &MinimalClient::connectTo);
        agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
        const QList<QBluetoothAddress> held = QBluetoothLocalDevice().connectedDevices();
        for (const QBluetoothDeviceInfo &info : agent.discoveredDevices()) {
            if (info.name() == QLatin1String("Vuno X") && held.contains(info.address())) {
                // A stopped search emits canceled() and not finished(), so connectTo() does not
                // open the device a second time.
                agent.stop();
                return open(info);
            }
        }
    }

private:
    void connectTo()
    {
        for (const QBluetoothDeviceInfo &info : agent.discoveredDevices()) {
            if (info.name() == QLatin1String("Vuno X"))
                return open(info);
        }
        fail("no device");
    }

    void open(const QBluetoothDeviceInfo &info)
    {
        controller.reset(QLowEnergyController::createCentral(info));
        connect(controller.get(), &QLowEnergyController::connected, controller.get(),
                &QLowEnergyController::discoverServices);
        connect(controller.get(), &QLowEnergyController::discoveryFinished, this,
                &MinimalClient::openUart);
        // An already connected controller will not emit connected() for this link, so service
        // discovery has to be started here.
        if (controller->state() == QLowEnergyController::ConnectedState)
            controller->discoverServices();
        else
            controller->connectToDevice();
    }

    void openUart()
    {
        service.reset(
            controller->createServiceObject(QBluetoothUuid(QUuid(UartProfile::serviceText))));
        if (!service)
            return fail("no UART service");
        // Characteristics can be looked up only once their details are discovered. The signal also
        // reports the states on the way there, hence the check.
        connect(service.get(), &QLowEnergyService::stateChanged, this,
                [this](QLowEnergyService::ServiceState state) {
                    if (state == QLowEnergyService::RemoteServiceDiscovered)
                        enableNotifications();
                });
        connect(service.get(), &QLowEnergyService::characteristicChanged, this,
                &MinimalClient::sendNext);
        service->discoverDetails(QLowEnergyService::FullDiscovery);
    }

    void enableNotifications()
    {
        const QLowEnergyCharacteristic notify =
            service->characteristic(UartProfile::notifyCharacteristicUuid());
        service->writeDescriptor(
            notify.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration),
            UartProfile::notificationsOn());
        sendNext();
    }

    // Keeps one command in flight: the first call comes from enableNotifications(), later ones
    // from an answer. Call 1 sends "get 31" and sets next to 1, call 9 sends "get 35" and sets it
    // to 9, and call 10, made by the ninth answer, finds next equal to the array size and reports
    // ready.
    void sendNext()
    {
        static const int order[] = {31, 27, 28, 29, 30, 32, 33, 34, 35};
        if (next == std::size(order)) {
            std::puts("ready");
            // Standard output is buffered when it goes to a pipe, and the process keeps running,
            // so without the flush a reader could wait in vain.
            std::fflush(stdout);
            return;
        }
        const QByteArray command = "get " + QByteArray::number(order[next++]);
        service->writeCharacteristic(
            service->characteristic(UartProfile::writeCharacteristicUuid()), command);
    }

    void fail(const char *why)
    {
        std::fprintf(stderr, "minimal client: %s\n", why);
        QCoreApplication::exit(1);
    }

    QBluetoothDeviceDiscoveryAgent agent;
    std::unique_ptr<QLowEnergyController> controller;
    std::unique_ptr<QLowEnergyService> service;
    size_t next = 0;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Declared after app, so the client and its Bluetooth objects are destroyed while the
    // application object still exists.
    MinimalClient client;
    client.start();
    return app.exec();
}
