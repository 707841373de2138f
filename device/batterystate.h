#pragma once

#include <QObject>
#include <QString>

// What the page shows of the device's battery and firmware. The level is -1
// while it is not known (no battery service, a garbled value, no link).
class BatteryState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool low READ isLow NOTIFY levelChanged)
    Q_PROPERTY(QString firmware READ firmware NOTIFY firmwareChanged)

public:
    // At this charge or below the page warns: time to charge the device.
    static constexpr int lowAtMost = 15;

    explicit BatteryState(QObject *parent = nullptr);

    int level() const { return m_level; }
    bool isLow() const { return m_level >= 0 && m_level <= lowAtMost; }
    QString firmware() const { return m_firmware; }

    void setLevel(int percent);
    void setFirmware(const QString &text);
    void clear();

signals:
    void levelChanged();
    void firmwareChanged();

private:
    int m_level = -1;
    QString m_firmware;
};
