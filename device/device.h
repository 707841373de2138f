#pragma once

#include "abstractdevice.h"
#include "batterymonitor.h"
#include "deviceinfo.h"
#include "protocol/settingsexchange.h"
#include "searchclock.h"
#include "searchschedule.h"
#include "uartchannel.h"
#include "unitfinder.h"
#include "unitlink.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class HostWatch;
class QTimer;

// Backend of the window: finds the one device, connects to it, reads and
// writes its settings, and publishes state and errors to the documents.
class Device : public AbstractDevice
{
    Q_OBJECT

public:
    Device();
    ~Device() override;

    QString errorText() const override { return errorMsg; }
    void setError(const QString &text) override;
    bool isShowSpinner() const override { return showSpinner; }
    bool isScanning() const override { return scanning; }
    bool isConnected() const override { return connected; }
    bool isConnecting() const override { return connecting; }
    bool isLoadDone() const override { return loadDone; }
    bool hasControllerError() const override;
    int searchAgainIn() const override { return clock.seconds(); }
    bool isDragging() const override { return dragging; }
    void setDragging(bool on) override;
    QVariantList units() const override { return shownUnits; }
    bool isChoosing() const override { return choosing; }
    QString unitName() const override;
    QString unitAddress() const override;
    // The battery and firmware, published to the page apart from Device.
    BatteryState *batteryState() { return battery.state(); }

    // The device loaded or being loaded, "F4:12:FA:6C:3B:01".
    QString deviceAddress() const { return currentDevice.getAddress(); }
    // Writes a value kept from an earlier session, then reads it back so
    // that the page shows what the device took.
    void restoreSetting(Conf::Index index, int value);
    // Commands written to the device still wait for its answers.
    bool awaitsAnswers() const { return exchange.awaitsAnswers(); }
    // What is remembered of the unit at an address, for the list; given by
    // whoever keeps it. None: the list says nothing of it.
    using UnitRecall = std::function<QStringList(const QString &address)>;
    void setUnitRecall(UnitRecall recall) { unitRecall = std::move(recall); }

signals:
    void devicesUpdated();
    void disconnected();
    // The device accepted `value` for the setting at `index` in the settings table.
    void settingConfirmed(int index, int value);
    // The user changed the setting at `index` from `before` to `after`.
    void changeWritten(int index, int before, int after);
    // The device did not take `wanted` for the setting at `index`, or never got it.
    void changeNotTaken(int index, int wanted);

public slots:
    void startDeviceDiscovery() override;
    void scanServices(const QString &address);
    void disconnectFromDevice();
    void clear();
    void timeoutTimerSlot();
    void tryAgain() override;
    void chooseUnit(const QString &address) override;
    void showUnits() override;

private slots:
    void deviceScanFinished();
    void deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error);
    void addLowEnergyService(const QBluetoothUuid &uuid);
    void deviceConnected();
    void errorReceived(QLowEnergyController::Error error);
    void serviceScanDone();
    void deviceDisconnected();
    void controllerStateChanged(QLowEnergyController::ControllerState state);
    void serviceDetailsDiscovered(QLowEnergyService::ServiceState newState);
    void rxRead(const QLowEnergyCharacteristic &info, const QByteArray &array);

private:
    Q_DISABLE_COPY(Device)
    // Lets unit tests reach the settings table without a device link.
    friend struct DeviceProbe;

    void updateSpinner();
    void reportError(const char *sourceText);
    void serviceError(QLowEnergyService::ServiceError error);
    void failSetup(const char *sourceText);
    void leaveDeadEnd();
    void releaseService();
    void releaseController();
    const char *unlessHostExplains(const char *sourceText) const;

    void search();
    void awaitNextSearch();
    void searchByItself();
    void searchNow(const char *reason);
    void stopWaiting();
    void loadUnit(const QBluetoothDeviceInfo &info);
    void loadHeldAtOnce();
    void listUnits();
    void setShownUnits(const QVariantList &list, bool choose);
    void clearStaleHostMessage();

    int settingValue(Conf::Index index) const override { return exchange.value(index); }
    void writeSetting(Conf::Index index, int value) override;
    void commandAcknowledged();
    void reportChangeFailure(Conf::Index index, int wanted, const QString &text);
    void settingsLoaded();

    // Searches and keeps the units the current search saw.
    UnitFinder finder;
    // The user asked for the list ("Other units…"): no unit loads by itself.
    bool listAsked = false;
    bool choosing = false;
    QVariantList shownUnits;
    UnitRecall unitRecall;
    QString currentAddress;
    DeviceInfo currentDevice;
    QString errorMsg;
    // The change the shown message is about, while it is one.
    std::optional<std::pair<Conf::Index, int>> changeToRetry;
    bool connected = false;
    bool connecting = false;
    bool loadDone = false;
    bool showSpinner = false;
    bool clearing = false;
    // The controller and UART service, and the rules for letting go of them.
    UnitLink link;
    bool scanning = false;
    bool retryPending = false;
    // The link is up but the UART service could not be set up; the banner's
    // click then drops the link and searches again.
    bool setupFailed = false;
    // Reads and writes the settings over the UART service.
    UartChannel uartChannel;
    SettingsExchange exchange{uartChannel, [this] { return connected; }};
    QTimer *timer = nullptr;
    QTimer *timeoutTimer = nullptr;

    // The search the window makes by itself while no device is loaded.
    SearchSchedule schedule;
    SearchClock clock;
    bool dragging = false;
    // The adapter is off: its coming on starts the search, not the clock.
    bool waitingForPower = false;
    HostWatch *hostWatch = nullptr;
    BatteryMonitor battery;
};
