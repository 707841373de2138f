#pragma once

#include "protocol/settingstable.h"
#include "settingsmodel.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// Device as the documents see it: the state they show, the settings they
// read and write, and the slots they call. Device implements it over the
// link; the page tests' double implements it with nothing behind. The
// documents type their `device` with it, so a misspelt name fails the build.
class AbstractDevice : public QObject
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
    virtual QString errorText() const = 0;
    virtual void setError(const QString &text) = 0;
    virtual bool isShowSpinner() const = 0;
    virtual bool isScanning() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isConnecting() const = 0;
    virtual bool isLoadDone() const = 0;
    virtual bool hasControllerError() const = 0;
    virtual int searchAgainIn() const = 0;
    virtual bool isDragging() const = 0;
    virtual void setDragging(bool on) = 0;
    virtual QVariantList units() const = 0;
    virtual bool isChoosing() const = 0;
    virtual QString unitName() const = 0;
    virtual QString unitAddress() const = 0;
    SettingsModel *settingsModel() { return &settingsList; }

    // The settings by name, over settingValue() and writeSetting().
    int confSpeedV() const { return settingValue(Conf::SpeedV); }
    int confSpeedH() const { return settingValue(Conf::SpeedH); }
    int confTremor() const { return settingValue(Conf::Tremor); }
    int confDoubleClick() const { return settingValue(Conf::DoubleClick); }
    bool confBuzzer() const { return settingValue(Conf::Buzzer) != 0; }
    bool confGestures() const { return settingValue(Conf::Gestures) != 0; }
    bool confDoubleClickEnabled() const { return settingValue(Conf::DoubleClickEnabled) != 0; }
    int confPowerSave() const { return settingValue(Conf::PowerSave); }
    int confVerticalDirection() const { return settingValue(Conf::VerticalDirection); }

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
    void unitsChanged();
    void unitChanged();
    void draggingChanged();

public slots:
    virtual void startDeviceDiscovery() = 0;
    // Writes again the change the device last did not take or never got,
    // which the message names; any other message is only put away.
    virtual void tryAgain() = 0;
    // Loads the unit at `address` from the list.
    virtual void chooseUnit(const QString &address) = 0;
    // Lets go of the unit loaded and lists the units in range, even one.
    virtual void showUnits() = 0;

protected:
    AbstractDevice() = default;

    // The value of the setting at `index` in the settings table, as held.
    virtual int settingValue(Conf::Index index) const = 0;
    // The user, the page or a restore changes the setting at `index`.
    virtual void writeSetting(Conf::Index index, int value) = 0;
    // The setting at `index` has a value to show, changed or not: its
    // property's change signal and its row in the settings list say so.
    void announceSetting(Conf::Index index);

private:
    Q_DISABLE_COPY(AbstractDevice)

    SettingsModel settingsList{
        [this](Conf::Index index) { return settingValue(index); },
        [this](Conf::Index index, int value) { writeSetting(index, value); }};
};
