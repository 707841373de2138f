#pragma once

#include "device/settingsmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Stands in for Device in the documents' tests: the same published
// properties, with no Bluetooth behind them. Writes from the documents are
// recorded in order (as "name=value", slot calls as "name()"); the test plays
// the backend through update(), which changes values and announces them
// without recording anything.
class FakeDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString errorMsg READ errorMsg WRITE setErrorMsg NOTIFY errorMsgChanged)
    Q_PROPERTY(bool showSpinner READ showSpinner NOTIFY showSpinnerChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY connectingChanged)
    Q_PROPERTY(bool loadDone READ loadDone NOTIFY loadDoneChanged)
    Q_PROPERTY(bool controllerError READ controllerError)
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
    Q_PROPERTY(int searchAgainIn READ searchAgainIn NOTIFY searchAgainInChanged)
    Q_PROPERTY(bool dragging READ dragging WRITE setDragging NOTIFY draggingChanged)
    Q_PROPERTY(QVariantList units READ units NOTIFY unitsChanged)
    Q_PROPERTY(bool choosing READ choosing NOTIFY unitsChanged)
    Q_PROPERTY(QString unitName READ unitName NOTIFY unitChanged)
    Q_PROPERTY(QString unitAddress READ unitAddress NOTIFY unitChanged)
    // The settings list over the same values: its writes are recorded as the
    // properties' are.
    Q_PROPERTY(SettingsModel *settings READ settings CONSTANT)

    // What the documents did, for the tests to read.
    Q_PROPERTY(QStringList writes READ writes)
    Q_PROPERTY(int discoveryCalls READ discoveryCalls)

public:
    explicit FakeDevice(QObject *parent = nullptr);

    // Plays the backend: sets each named property and emits its change signal.
    Q_INVOKABLE void update(const QVariantMap &values);
    // Back to a fresh, idle backend with nothing recorded.
    Q_INVOKABLE void reset();
    // The settings table's range of a setting, as {minimum, maximum}.
    Q_INVOKABLE QVariantMap settingRange(const QString &property) const;
    // A device found, connected and loaded, its settings at ordinary values
    // with switches both on and off: the whole page shown.
    static QVariantMap loadedSample();

    QStringList writes() const { return log; }
    int discoveryCalls() const { return discoveryCount; }

    QString errorMsg() const { return state.value("errorMsg").toString(); }
    bool showSpinner() const { return flag("showSpinner"); }
    bool scanning() const { return flag("scanning"); }
    bool connected() const { return flag("connected"); }
    bool connecting() const { return flag("connecting"); }
    bool loadDone() const { return flag("loadDone"); }
    bool controllerError() const { return flag("controllerError"); }
    int confSpeedV() const { return number("confSpeedV"); }
    int confSpeedH() const { return number("confSpeedH"); }
    int confTremor() const { return number("confTremor"); }
    int confDoubleClick() const { return number("confDoubleClick"); }
    bool confBuzzer() const { return flag("confBuzzer"); }
    bool confGestures() const { return flag("confGestures"); }
    bool confDoubleClickEnabled() const { return flag("confDoubleClickEnabled"); }
    int confPowerSave() const { return number("confPowerSave"); }
    int confVerticalDirection() const { return number("confVerticalDirection"); }
    int searchAgainIn() const { return number("searchAgainIn"); }
    bool dragging() const { return flag("dragging"); }
    QVariantList units() const { return state.value("units").toList(); }
    bool choosing() const { return flag("choosing"); }
    QString unitName() const { return state.value("unitName").toString(); }
    QString unitAddress() const { return state.value("unitAddress").toString(); }
    SettingsModel *settings() { return &settingsList; }

    // The error text announces itself, as the backend's does; the settings
    // are stored silently, as the backend stores a value it sends.
    void setErrorMsg(const QString &v);
    void setConfSpeedV(int v) { record("confSpeedV", v); }
    void setConfSpeedH(int v) { record("confSpeedH", v); }
    void setConfTremor(int v) { record("confTremor", v); }
    void setConfDoubleClick(int v) { record("confDoubleClick", v); }
    void setConfBuzzer(bool v) { record("confBuzzer", v); }
    void setConfGestures(bool v) { record("confGestures", v); }
    void setConfDoubleClickEnabled(bool v) { record("confDoubleClickEnabled", v); }
    void setConfPowerSave(int v) { record("confPowerSave", v); }
    void setConfVerticalDirection(int v) { record("confVerticalDirection", v); }
    // Not a write to the device: kept, not recorded.
    void setDragging(bool v)
    {
        state.insert("dragging", v);
        emit draggingChanged();
    }

public slots:
    void startDeviceDiscovery();
    void tryAgain();
    void chooseUnit(const QString &address);
    void showUnits();

signals:
    void errorMsgChanged();
    void showSpinnerChanged();
    void scanningChanged();
    void connectedChanged();
    void connectingChanged();
    void loadDoneChanged();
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
    void draggingChanged();
    void unitsChanged();
    void unitChanged();

private:
    bool flag(const char *name) const { return state.value(name).toBool(); }
    int number(const char *name) const { return state.value(name).toInt(); }
    void record(const char *name, const QVariant &value);

    void writeSetting(Conf::Index index, int value);

    QVariantMap state;
    QStringList log;
    SettingsModel settingsList{
        [this](Conf::Index index) { return state.value(Conf::table[index].property).toInt(); },
        [this](Conf::Index index, int value) { writeSetting(index, value); }};
    int discoveryCount = 0;
};
