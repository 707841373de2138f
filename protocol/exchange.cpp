#include "device/device.h"
#include "protocol/message.h"

#include <QCoreApplication>
#include <QTimer>

void Device::txWrite(const std::string &str)
{
    if (!uartService)
        return;
    qInfo("tx: %s", str.c_str());
    uartService->writeCharacteristic(txCharacteristic, QByteArray::fromStdString(str),
                                     QLowEnergyService::WriteWithResponse);
}

void Device::reportRefusal(int status)
{
    setError(QCoreApplication::translate("main", "Received error code from vuno") +
             QLatin1Char(' ') + QString::number(status));
}

void Device::settleGet()
{
    pendingGet->fetched = true;
    pendingGet = nullptr;
    fetchRetries = 0;
    fetchNext();
}

// Replies carry no tag: with at most one "set" and one "get" outstanding, a
// notification answers the pending "set" first, else the pending "get".
void Device::rxRead(const QLowEnergyCharacteristic &, const QByteArray &array)
{
    if (fromStaleService())
        return;
    qInfo("rxRead: %s", array.constData());

    if (pendingSet) {
        updateTimer->stop();
        if (array.isEmpty() && pendingSet->required) {
            reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
            return;
        }
        const int status = Message::leadingNumber(array);
        if (status != 0 && pendingSet->required) {
            reportRefusal(status);
            return;
        }
        pendingSet = nullptr;
        return;
    }
    if (!pendingGet)
        return;

    const Message::GetReply reply = Message::parseGetReply(array);
    switch (reply.kind) {
    case Message::GetReply::Invalid:
        reportError(QT_TRANSLATE_NOOP("main", "Received invalid message from device"));
        return;
    case Message::GetReply::Value:
        gotValue(reply.value);
        settleGet();
        return;
    case Message::GetReply::Refused:
        if (fetchRetries < 3)
            return; // the fetch timer repeats the request
        if (pendingGet->required) {
            reportRefusal(reply.status);
            return;
        }
        // The device does not offer this optional setting.
        if (pendingGet == &settings[VerticalDirection])
            gotValue(-1);
        settleGet();
        return;
    }
}
