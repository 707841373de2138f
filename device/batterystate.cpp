/*
 * Stores both values and signals only real changes, so a repeated reading, or clear() on an
 * already cleared state, emits nothing.
 */
#include "batterystate.h"

BatteryState::BatteryState(QObject *parent) : QObject(parent) {}

void BatteryState::setLevel(int percent)
{
    if (percent == m_level)
        return;
    m_level = percent;
    emit levelChanged();
}

void BatteryState::setFirmware(const QString &text)
{
    if (text == m_firmware)
        return;
    m_firmware = text;
    emit firmwareChanged();
}

void BatteryState::clear()
{
    setLevel(-1);
    setFirmware(QString());
}
