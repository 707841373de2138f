#pragma once

#include "device/abstractdevice.h"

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
class FakeDevice : public AbstractDevice
{
    Q_OBJECT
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

    QString errorText() const override { return state.value("errorMsg").toString(); }
    // The error text announces itself, as the backend's does.
    void setError(const QString &text) override;
    bool isShowSpinner() const override { return flag("showSpinner"); }
    bool isScanning() const override { return flag("scanning"); }
    bool isConnected() const override { return flag("connected"); }
    bool isConnecting() const override { return flag("connecting"); }
    bool isLoadDone() const override { return flag("loadDone"); }
    bool hasControllerError() const override { return flag("controllerError"); }
    int searchAgainIn() const override { return number("searchAgainIn"); }
    bool isDragging() const override { return flag("dragging"); }
    // Not a write to the device: kept, not recorded.
    void setDragging(bool on) override
    {
        state.insert("dragging", on);
        emit draggingChanged();
    }
    QVariantList units() const override { return state.value("units").toList(); }
    bool isChoosing() const override { return flag("choosing"); }
    QString unitName() const override { return state.value("unitName").toString(); }
    QString unitAddress() const override { return state.value("unitAddress").toString(); }

public slots:
    void startDeviceDiscovery() override;
    void tryAgain() override;
    void chooseUnit(const QString &address) override;
    void showUnits() override;

private:
    bool flag(const char *name) const { return state.value(name).toBool(); }
    int number(const char *name) const { return state.value(name).toInt(); }
    void record(const char *name, const QVariant &value);

    // The settings are stored silently, as the backend stores a value it sends.
    int settingValue(Conf::Index index) const override
    {
        return state.value(Conf::table[index].property).toInt();
    }
    void writeSetting(Conf::Index index, int value) override;

    QVariantMap state;
    QStringList log;
    int discoveryCount = 0;
};
