#pragma once

#include <QByteArray>
#include <QMap>
#include <optional>

// The command interpreter of the Vuno X firmware: "get N", "set N V", "reset".
// Every command is answered with a status, "0" meaning success; "get" adds the value.
class VunoFirmware
{
public:
    enum Status {
        Ok = 0,
        MalformedCommand = 1,
        ValueOutOfRange = 2,
        UnknownSetting = 3,
    };

    struct SettingInfo
    {
        int id;
        int minimum;
        int maximum;
        int factoryDefault;
    };

    // How a refused "get" is answered: the status alone, or the status and
    // the id that was asked for. Units differ.
    enum class RefusedGet { Status, StatusAndId };

    struct Response
    {
        QByteArray reply;
        bool reboot = false;
    };

    static const QList<SettingInfo> &settingTable();
    static std::optional<SettingInfo> settingInfo(int id);
    static QMap<int, int> factorySettings();

    // `settings` holds the ids this unit has; `defaults` what "reset" restores.
    VunoFirmware(const QMap<int, int> &settings, const QMap<int, int> &defaults,
                 RefusedGet refusedGet = RefusedGet::Status);

    Response handle(const QByteArray &command);
    std::optional<int> setting(int id) const;
    // A change made on the device itself; fails for absent ids and out-of-range values.
    bool changeSetting(int id, int value);

private:
    Response getSetting(int id) const;
    Response setSetting(int id, int value);
    static Response status(Status status);

    QMap<int, int> m_settings;
    QMap<int, int> m_defaults;
    RefusedGet m_refusedGet;
};
