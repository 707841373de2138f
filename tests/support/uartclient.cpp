/*
 * Wraps Qt's signal-driven low-energy classes in calls that block with a timeout. The order is
 * connectToDevice, openUart, then send, request or nextNotification. Signal handlers write to
 * flags, lists and the trace, while the waiting calls run the event loop through qWaitFor until
 * those records change. Notifications stay in their list for good, and m_consumed marks how many
 * have been handed out.
 */
#include "uartclient.h"

#include <QMetaEnum>
#include <QTest>

namespace {
const QBluetoothUuid uartService(QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e"));
const QBluetoothUuid uartWrite(QStringLiteral("6e400002-b5a3-f393-e0a9-e50e24dcca9e"));
const QBluetoothUuid uartNotify(QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e"));
} // namespace

// The handlers are attached before connecting begins, so the trace includes the very first state
// change.
UartClient::UartClient(const QBluetoothDeviceInfo &device)
    : m_controller(QLowEnergyController::createCentral(device))
{
    QObject::connect(m_controller.get(), &QLowEnergyController::discoveryFinished,
                     [this] { m_discoveryFinished = true; });
    QObject::connect(m_controller.get(), &QLowEnergyController::disconnected, [this] {
        m_disconnected = true;
        m_trace.append(QStringLiteral("disconnected"));
    });
    QObject::connect(m_controller.get(), &QLowEnergyController::connected,
                     [this] { m_trace.append(QStringLiteral("connected")); });
    QObject::connect(m_controller.get(), &QLowEnergyController::stateChanged,
                     [this](QLowEnergyController::ControllerState state) { note("state", state); });
    QObject::connect(
        m_controller.get(), &QLowEnergyController::errorOccurred,
        [this](QLowEnergyController::Error error) { note("controller error", error); });
}

// The enum must be known to Qt's meta-object system. Its key is written without scope, as in
// "state ConnectingState"; a value without a key leaves that part empty.
template <typename Enum> void UartClient::note(const char *what, Enum value)
{
    m_trace.append(QStringLiteral("%1 %2").arg(
        QLatin1String(what), QLatin1String(QMetaEnum::fromType<Enum>().valueToKey(int(value)))));
}

// The service object goes first, so none of its signals arrive while the event loop runs below.
// The link then gets up to 2 s to go down before the controller is destroyed.
UartClient::~UartClient()
{
    m_uart.reset();
    if (m_controller->state() != QLowEnergyController::UnconnectedState) {
        m_controller->disconnectFromDevice();
        (void)QTest::qWaitFor(
            [this] { return m_controller->state() == QLowEnergyController::UnconnectedState; },
            2000);
    }
}

// The timeout covers each of the two waits separately, so the default of 5000 allows up to 10 s in
// total. Services can be discovered only once the link is up, hence the first wait.
bool UartClient::connectToDevice(int timeoutMs)
{
    m_controller->connectToDevice();
    if (!QTest::qWaitFor(
            [this] { return m_controller->state() == QLowEnergyController::ConnectedState; },
            timeoutMs))
        return false;
    m_controller->discoverServices();
    return QTest::qWaitFor([this] { return m_discoveryFinished; }, timeoutMs);
}

bool UartClient::openUart(int timeoutMs)
{
    m_uart.reset(m_controller->createServiceObject(uartService));
    // Null means that service discovery did not find this UUID on the device, for instance because
    // connectToDevice was not called first.
    if (!m_uart)
        return false;
    QObject::connect(m_uart.get(), &QLowEnergyService::characteristicChanged,
                     [this](const QLowEnergyCharacteristic &, const QByteArray &value) {
                         m_notifications.append(value);
                         m_trace.append(QStringLiteral("changed ") + QLatin1String(value));
                     });
    QObject::connect(m_uart.get(), &QLowEnergyService::characteristicWritten,
                     [this](const QLowEnergyCharacteristic &, const QByteArray &value) {
                         m_trace.append(QStringLiteral("written ") + QLatin1String(value));
                     });
    QObject::connect(m_uart.get(), &QLowEnergyService::errorOccurred,
                     [this](QLowEnergyService::ServiceError error) {
                         m_serviceErrors.append(error);
                         note("service error", error);
                     });
    // Characteristics and descriptors can be looked up only after their details are discovered.
    // This wait and the one for the descriptor write each get the full timeout.
    m_uart->discoverDetails();
    if (!QTest::qWaitFor(
            [this] { return m_uart->state() == QLowEnergyService::RemoteServiceDiscovered; },
            timeoutMs))
        return false;
    const QLowEnergyDescriptor configuration =
        m_uart->characteristic(uartNotify)
            .descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    // Covers a missing characteristic as well as a missing descriptor, since an invalid
    // characteristic returns an invalid descriptor.
    if (!configuration.isValid())
        return false;
    bool written = false;
    const QMetaObject::Connection watch = QObject::connect(
        m_uart.get(), &QLowEnergyService::descriptorWritten,
        [&written](const QLowEnergyDescriptor &, const QByteArray &) { written = true; });
    m_uart->writeDescriptor(configuration, QLowEnergyCharacteristic::CCCDEnableNotification);
    const bool ok = QTest::qWaitFor([&written] { return written; }, timeoutMs);
    // The handler refers to the local `written`, so it must be detached before this method
    // returns; a later descriptor write would otherwise set a variable that is gone.
    QObject::disconnect(watch);
    return ok;
}

// True means the write was handed to Qt, not that the device took it. A failure shows up later in
// serviceErrors, and an acknowledged write as "written" in the trace. Before openUart the result
// is false.
bool UartClient::send(const QByteArray &command, QLowEnergyService::WriteMode mode)
{
    const QLowEnergyCharacteristic characteristic =
        m_uart ? m_uart->characteristic(uartWrite) : QLowEnergyCharacteristic();
    if (!characteristic.isValid())
        return false;
    m_uart->writeCharacteristic(characteristic, command, mode);
    return true;
}

// Hands out notifications once each, in order of arrival, including those that came before the
// call. With three recorded and m_consumed at 2, the third is returned at once and m_consumed
// becomes 3. A timeout consumes nothing.
std::optional<QByteArray> UartClient::nextNotification(int timeoutMs)
{
    if (!QTest::qWaitFor([this] { return m_notifications.size() > m_consumed; }, timeoutMs))
        return std::nullopt;
    return m_notifications.at(m_consumed++);
}

// The answer is simply the next unread notification, not one matched to the command, so earlier
// ones should be read first.
std::optional<QByteArray> UartClient::request(const QByteArray &command, int timeoutMs,
                                              QLowEnergyService::WriteMode mode)
{
    if (!send(command, mode))
        return std::nullopt;
    return nextNotification(timeoutMs);
}

// The flag stays set, so a link that dropped before the call gives true immediately.
bool UartClient::waitForDisconnect(int timeoutMs)
{
    return QTest::qWaitFor([this] { return m_disconnected; }, timeoutMs);
}
