/*
 * Interprets one text command against the settings a unit has and returns the reply text, with a
 * flag when the device must reboot. The ids in m_settings decide which settings exist, while the
 * static table supplies the allowed range of a change. A "set" command and a change made on the
 * device share one range check in changeSetting. A reset copies the stored defaults without that
 * check.
 */
#include "vunofirmware.h"

#include <QRegularExpression>

const QList<VunoFirmware::SettingInfo> &VunoFirmware::settingTable()
{
    static const QList<SettingInfo> table = {
        {27, 0, 100, 50}, // horizontal speed
        {28, 0, 100, 50}, // vertical speed
        {29, 0, 4, 0},    // tremor filter
        {30, 0, 100, 50}, // double-click delay
        {31, 0, 1, 1},    // buzzer
        {32, 0, 1, 0},    // double-click assistant
        {33, 0, 1, 0},    // gestures
        {34, 1, 3, 2},    // performance mode
        {35, 0, 1, 0},    // wearing side
    };
    return table;
}

std::optional<VunoFirmware::SettingInfo> VunoFirmware::settingInfo(int id)
{
    for (const SettingInfo &info : settingTable()) {
        if (info.id == id)
            return info;
    }
    return std::nullopt;
}

QMap<int, int> VunoFirmware::factorySettings()
{
    QMap<int, int> settings;
    for (const SettingInfo &info : settingTable())
        settings.insert(info.id, info.factoryDefault);
    return settings;
}

VunoFirmware::VunoFirmware(const QMap<int, int> &settings, const QMap<int, int> &defaults,
                           RefusedGet refusedGet)
    : m_settings(settings), m_defaults(defaults), m_refusedGet(refusedGet)
{
}

VunoFirmware::Response VunoFirmware::handle(const QByteArray &command)
{
    // Anchored to the whole text: a trailing newline makes a command malformed.
    static const QRegularExpression get(
        QRegularExpression::anchoredPattern(QStringLiteral("get (\\d{1,9})")));
    static const QRegularExpression set(
        QRegularExpression::anchoredPattern(QStringLiteral("set (\\d{1,9}) (-?\\d{1,9})")));
    const QString text = QString::fromLatin1(command);
    // At most nine digits always fit an int, so toInt cannot overflow; a ten-digit number does not
    // match and ends as status 1.
    if (const auto match = get.match(text); match.hasMatch())
        return getSetting(match.captured(1).toInt());
    if (const auto match = set.match(text); match.hasMatch())
        return setSetting(match.captured(1).toInt(), match.captured(2).toInt());
    if (text == QLatin1String("reset")) {
        // Only ids this unit has are restored, so a default for an absent id does not create the
        // setting. A setting without a default keeps its value.
        for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
            if (m_settings.contains(it.key()))
                m_settings.insert(it.key(), it.value());
        }
        // The flag only asks for the reboot; the caller has to carry it out after sending the "0".
        return {"0", true};
    }
    return status(MalformedCommand);
}

std::optional<int> VunoFirmware::setting(int id) const
{
    if (!m_settings.contains(id))
        return std::nullopt;
    return m_settings.value(id);
}

bool VunoFirmware::changeSetting(int id, int value)
{
    const auto info = settingInfo(id);
    if (!info || !m_settings.contains(id) || value < info->minimum || value > info->maximum)
        return false;
    m_settings.insert(id, value);
    return true;
}

VunoFirmware::Response VunoFirmware::getSetting(int id) const
{
    if (!m_settings.contains(id)) {
        if (m_refusedGet == RefusedGet::Status)
            return status(UnknownSetting);
        // For an absent id 99 this gives "3 99", where the status-only form gives "3".
        return {QByteArray::number(UnknownSetting) + ' ' + QByteArray::number(id)};
    }
    return {"0 " + QByteArray::number(m_settings.value(id))};
}

VunoFirmware::Response VunoFirmware::setSetting(int id, int value)
{
    if (!m_settings.contains(id))
        return status(UnknownSetting);
    // Absent ids are already answered above, so a failure here means the value is out of range or
    // the table has no row for the id. For example "set 34 0" gets "2", because the minimum of 34
    // is 1.
    if (!changeSetting(id, value))
        return status(ValueOutOfRange);
    return status(Ok);
}

VunoFirmware::Response VunoFirmware::status(Status status)
{
    return {QByteArray::number(status)};
}
