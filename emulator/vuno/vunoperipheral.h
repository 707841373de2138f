#pragma once

#include "bluez/peripheral.h"
#include "model/commandfault.h"
#include "model/scenario.h"
#include "model/vunofirmware.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QObject>
#include <QSet>

// An emulated Vuno X: the firmware behind the UART service. Each written
// command is answered by a notification the reply latency after the write was
// acknowledged, provided the client has notifications switched on and the
// link is still the same; the firmware acts on it either way.
class VunoPeripheral : public QObject, public Peripheral
{
    Q_OBJECT
public:
    explicit VunoPeripheral(const VunoSetup &setup);

    QList<GattServiceLayout> gattLayout() const override;
    ReadResult read(const GattAttribute &attribute) override;
    WriteResult write(const GattAttribute &attribute, const QByteArray &value) override;
    void subscriptionChanged(const GattAttribute &characteristic, bool enabled) override;
    int subscribeDelayMs() const override { return m_setup.holdStartNotifyMs; }
    void linkUp() override;
    void linkDown() override;
    int unavailableForMs() const override;

    bool hasBatteryService() const { return m_setup.batteryService; }
    std::optional<int> setting(int id) const { return m_firmware.setting(id); }
    bool changeSetting(int id, int value) { return m_firmware.changeSetting(id, value); }
    bool sendNotification(const QByteArray &value, const QString &source);
    // The battery's new level, notified to a client that has notifications on.
    bool changeBatteryLevel(const QByteArray &value);

private:
    ReadResult readAtOnce(const GattAttribute &attribute) const;
    void takeUp(const QByteArray &command, const std::optional<CommandFault> &fault);
    void answer(const QByteArray &command, const std::optional<CommandFault> &fault);
    void actWithoutLink(const QByteArray &command, const std::optional<CommandFault> &fault);
    void recordCommand(const QByteArray &command, const std::optional<CommandFault> &fault,
                       const QJsonObject &more = {});
    QByteArray replyFor(const QByteArray &command, const std::optional<CommandFault> &fault,
                        bool *reboot);
    void sendCopyLater(const QByteArray &reply, int ms);
    void reboot();
    void dropLink(const QString &reason);
    void dropLinkLater(int ms);

    VunoSetup m_setup;
    VunoFirmware m_firmware;
    CommandFaults m_faults;
    QSet<QString> m_subscriptions;
    QByteArray m_lastNotification;
    QByteArray m_batteryLevel;
    int m_linkGeneration = 0;
    int m_commandsThisLink = 0;
    QDeadlineTimer m_rebootDone;
};
