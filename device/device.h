#pragma once

#include "batterymonitor.h"
#include "deviceinfo.h"
#include "protocol/settingsexchange.h"
#include "searchclock.h"
#include "searchschedule.h"
#include "settingsmodel.h"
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
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString errorMsg READ errorText WRITE setError NOTIFY errorMsgChanged)
    Q_PROPERTY(bool showSpinner READ isShowSpinner NOTIFY showSpinnerChanged)
    Q_PROPERTY(bool scanning READ isScanning NOTIFY scanningChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    Q_PROPERTY(bool connecting READ isConnecting NOTIFY connectingChanged)
    Q_PROPERTY(bool loadDone READ isLoadDone NOTIFY loadDoneChanged)
    Q_PROPERTY(bool controllerError READ hasControllerError)
    Q_PROPERTY(int confSpeedV READ confSpeedV WRITE setConfSpeedV NOTIFY confSpeedVChanged)
    Q_PROPERTY(int confSpeedH READ confSpeedH WRITE setConfSpeedH NOTIFY confSpeedHChanged)
    Q_PROPERTY(int confTremor READ confTremor WRITE setConfTremor NOTIFY confTremorChanged)
    Q_PROPERTY(int confDoubleClick READ confDoubleClick WRITE setConfDoubleClick NOTIFY
                   confDoubleClickChanged)
    Q_PROPERTY(bool confBuzzer READ confBuzzer WRITE setConfBuzzer NOTIFY confBuzzerChanged)
    Q_PROPERTY(bool confGestures READ confGestures WRITE setConfGestures NOTIFY confGesturesChanged)
    Q_PROPERTY(bool confDoubleClickEnabled READ confDoubleClickEnabled WRITE
                   setConfDoubleClickEnabled NOTIFY confDoubleClickEnabledChanged)
    Q_PROPERTY(
        int confPowerSave READ confPowerSave WRITE setConfPowerSave NOTIFY confPowerSaveChanged)
    Q_PROPERTY(int confVerticalDirection READ confVerticalDirection WRITE setConfVerticalDirection
                   NOTIFY confVerticalDirectionChanged)
    // Seconds until the window searches again by itself; -1 while no such
    // search is counted down.
    Q_PROPERTY(int searchAgainIn READ searchAgainIn NOTIFY searchAgainInChanged)
    // True while the user drags a slider: its moves then follow the hand, not the link.
    Q_PROPERTY(bool dragging READ isDragging WRITE setDragging NOTIFY draggingChanged)
    // The units to choose from, while the page lists them: each a map with
    // "address", "name", "nearness" (0 unknown, 1 far, 2 near), "held"
    // (the system keeps its link: this computer's pointer) and "remembered"
    // (what this computer remembers of it, a list of short texts; empty for
    // a unit never used here).
    Q_PROPERTY(QVariantList units READ units NOTIFY unitsChanged)
    Q_PROPERTY(bool choosing READ isChoosing NOTIFY unitsChanged)
    // The unit loaded or being loaded; empty while there is none.
    Q_PROPERTY(QString unitName READ unitName NOTIFY unitChanged)
    Q_PROPERTY(QString unitAddress READ unitAddress NOTIFY unitChanged)
    // The settings, one row each in the page's order, read and written
    // through the properties' own path.
    Q_PROPERTY(SettingsModel *settings READ settingsModel CONSTANT)

public:
    Device();
    ~Device() override;

    QString errorText() const { return errorMsg; }
    void setError(const QString &text);
    bool isShowSpinner() const { return showSpinner; }
    bool isScanning() const { return scanning; }
    bool isConnected() const { return connected; }
    bool isConnecting() const { return connecting; }
    bool isLoadDone() const { return loadDone; }
    bool hasControllerError() const;
    int searchAgainIn() const { return clock.seconds(); }
    bool isDragging() const { return dragging; }
    void setDragging(bool on);
    QVariantList units() const { return shownUnits; }
    bool isChoosing() const { return choosing; }
    QString unitName() const;
    QString unitAddress() const;
    SettingsModel *settingsModel() { return &settingsList; }
    // The battery and firmware, published to the page apart from Device.
    BatteryState *batteryState() { return battery.state(); }

    // The settings' accessors; the exchange keeps the records.
    int confSpeedV() const { return exchange.value(Conf::SpeedV); }
    int confSpeedH() const { return exchange.value(Conf::SpeedH); }
    int confTremor() const { return exchange.value(Conf::Tremor); }
    int confDoubleClick() const { return exchange.value(Conf::DoubleClick); }
    bool confBuzzer() const { return exchange.value(Conf::Buzzer) != 0; }
    bool confGestures() const { return exchange.value(Conf::Gestures) != 0; }
    bool confDoubleClickEnabled() const { return exchange.value(Conf::DoubleClickEnabled) != 0; }
    int confPowerSave() const { return exchange.value(Conf::PowerSave); }
    int confVerticalDirection() const { return exchange.value(Conf::VerticalDirection); }

    void setConfSpeedV(int value) { writeSetting(Conf::SpeedV, value); }
    void setConfSpeedH(int value) { writeSetting(Conf::SpeedH, value); }
    void setConfTremor(int value) { writeSetting(Conf::Tremor, value); }
    void setConfDoubleClick(int value) { writeSetting(Conf::DoubleClick, value); }
    void setConfBuzzer(bool value) { writeSetting(Conf::Buzzer, value ? 1 : 0); }
    void setConfGestures(bool value) { writeSetting(Conf::Gestures, value ? 1 : 0); }
    void setConfDoubleClickEnabled(bool value)
    {
        writeSetting(Conf::DoubleClickEnabled, value ? 1 : 0);
    }
    void setConfPowerSave(int value) { writeSetting(Conf::PowerSave, value); }
    void setConfVerticalDirection(int value) { writeSetting(Conf::VerticalDirection, value); }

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
    void errorMsgChanged();
    void showSpinnerChanged();
    void scanningChanged();
    void connectedChanged();
    void connectingChanged();
    void loadDoneChanged();
    void disconnected();
    void confSpeedVChanged();
    void confSpeedHChanged();
    void confTremorChanged();
    void confDoubleClickChanged();
    void confBuzzerChanged();
    void confDoubleClickEnabledChanged();
    void confGesturesChanged();
    void confPowerSaveChanged();
    void confVerticalDirectionChanged();
    void searchAgainInChanged();
    void unitsChanged();
    void unitChanged();
    // The device accepted `value` for the setting at `index` in the settings table.
    void settingConfirmed(int index, int value);
    // The user changed the setting at `index` from `before` to `after`.
    void changeWritten(int index, int before, int after);
    // The device did not take `wanted` for the setting at `index`, or never got it.
    void changeNotTaken(int index, int wanted);
    void draggingChanged();

public slots:
    void startDeviceDiscovery();
    void scanServices(const QString &address);
    void disconnectFromDevice();
    void clear();
    void timeoutTimerSlot();
    // Writes again the change the device last did not take or never got,
    // which the message names; any other message is only put away.
    void tryAgain();
    // Loads the unit at `address` from the list.
    void chooseUnit(const QString &address);
    // Lets go of the unit loaded and lists the units in range, even one.
    void showUnits();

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

    void writeSetting(Conf::Index index, int value);
    void commandAcknowledged();
    void reportChangeFailure(Conf::Index index, int wanted, const QString &text);
    void announceValue(Conf::Index index);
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
    SettingsModel settingsList{[this](Conf::Index index) { return exchange.value(index); },
                               [this](Conf::Index index, int value) { writeSetting(index, value); }};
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
