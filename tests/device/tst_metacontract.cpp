#include "device/device.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

// The documents bind to Device by name; these are the names, types and order
// they rely on.
class MetaContractTest : public QObject
{
    Q_OBJECT

private slots:
    void properties()
    {
        struct Expected
        {
            const char *name;
            const char *type;
            bool writable;
            const char *notify;
        };
        const QList<Expected> expected = {
            {"errorMsg", "QString", true, "errorMsgChanged"},
            {"showSpinner", "bool", false, "showSpinnerChanged"},
            {"scanning", "bool", false, "scanningChanged"},
            {"connected", "bool", false, "connectedChanged"},
            {"connecting", "bool", false, "connectingChanged"},
            {"loadDone", "bool", false, "loadDoneChanged"},
            {"controllerError", "bool", false, ""},
            {"confSpeedV", "int", true, "confSpeedVChanged"},
            {"confSpeedH", "int", true, "confSpeedHChanged"},
            {"confTremor", "int", true, "confTremorChanged"},
            {"confDoubleClick", "int", true, "confDoubleClickChanged"},
            {"confBuzzer", "bool", true, "confBuzzerChanged"},
            {"confGestures", "bool", true, "confGesturesChanged"},
            {"confDoubleClickEnabled", "bool", true, "confDoubleClickEnabledChanged"},
            {"confPowerSave", "int", true, "confPowerSaveChanged"},
            {"confVerticalDirection", "int", true, "confVerticalDirectionChanged"},
            {"searchAgainIn", "int", false, "searchAgainInChanged"},
            {"dragging", "bool", true, "draggingChanged"},
            {"units", "QVariantList", false, "unitsChanged"},
            {"choosing", "bool", false, "unitsChanged"},
            {"unitName", "QString", false, "unitChanged"},
            {"unitAddress", "QString", false, "unitChanged"},
        };
        const QMetaObject &mo = Device::staticMetaObject;
        // The settings list comes last, a constant.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), expected.size() + 1);
        const QMetaProperty list = mo.property(mo.propertyCount() - 1);
        QCOMPARE(list.name(), "settings");
        QCOMPARE(list.typeName(), "SettingsModel*");
        QVERIFY(list.isConstant());
        QVERIFY(!list.isWritable());
        for (int i = 0; i < expected.size(); ++i) {
            const QMetaProperty p = mo.property(mo.propertyOffset() + i);
            QCOMPARE(p.name(), expected[i].name);
            QCOMPARE(p.typeName(), expected[i].type);
            QCOMPARE(p.isWritable(), expected[i].writable);
            QVERIFY(!p.isConstant());
            QCOMPARE(QByteArray(p.notifySignal().name()), QByteArray(expected[i].notify));
        }
    }

    void methods()
    {
        const QStringList expected = {
            // signals
            "signal public devicesUpdated()",
            "signal public updateChanged()",
            "signal public errorMsgChanged()",
            "signal public stateChanged()",
            "signal public showSpinnerChanged()",
            "signal public scanningChanged()",
            "signal public connectedChanged()",
            "signal public connectingChanged()",
            "signal public loadDoneChanged()",
            "signal public disconnected()",
            "signal public confSpeedVChanged()",
            "signal public confSpeedHChanged()",
            "signal public confTremorChanged()",
            "signal public confDoubleClickChanged()",
            "signal public confBuzzerChanged()",
            "signal public confDoubleClickEnabledChanged()",
            "signal public confGesturesChanged()",
            "signal public confPowerSaveChanged()",
            "signal public confVerticalDirectionChanged()",
            "signal public searchAgainInChanged()",
            "signal public unitsChanged()",
            "signal public unitChanged()",
            "signal public settingConfirmed(int,int)",
            "signal public changeWritten(int,int,int)",
            "signal public changeNotTaken(int,int)",
            "signal public draggingChanged()",
            // slots
            "slot public startDeviceDiscovery()",
            "slot public scanServices(QString)",
            "slot public disconnectFromDevice()",
            "slot public clear()",
            "slot public timerSlot()",
            "slot public timeoutTimerSlot()",
            "slot public fetchTimerSlot()",
            "slot public updateTimerSlot()",
            "slot public tryAgain()",
            "slot public chooseUnit(QString)",
            "slot public showUnits()",
            "slot private addDevice(QBluetoothDeviceInfo)",
            "slot private deviceScanFinished()",
            "slot private unitReported(QBluetoothDeviceInfo)",
            "slot private deviceScanError(QBluetoothDeviceDiscoveryAgent::Error)",
            "slot private addLowEnergyService(QBluetoothUuid)",
            "slot private deviceConnected()",
            "slot private errorReceived(QLowEnergyController::Error)",
            "slot private serviceScanDone()",
            "slot private deviceDisconnected()",
            "slot private controllerStateChanged(QLowEnergyController::ControllerState)",
            "slot private serviceDetailsDiscovered(QLowEnergyService::ServiceState)",
            "slot private rxRead(QLowEnergyCharacteristic,QByteArray)",
            "slot private txWrite(std::string)",
        };
        const QMetaObject &mo = Device::staticMetaObject;
        QStringList actual;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            const char *kind = m.methodType() == QMetaMethod::Signal ? "signal" : "slot";
            const char *access = m.access() == QMetaMethod::Public ? "public" : "private";
            QVERIFY2(m.methodType() != QMetaMethod::Method, m.methodSignature().constData());
            QVERIFY(m.returnType() == QMetaType::Void);
            actual << QStringLiteral("%1 %2 %3").arg(kind, access, m.methodSignature());
        }
        QCOMPARE(actual, expected);
    }

    // Slots are invoked through the meta-object by queued connections and by
    // the documents; every argument type must be known by the name recorded.
    void slotArgumentTypesKnownByName()
    {
        Device device; // registers the types
        const QMetaObject &mo = Device::staticMetaObject;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            const QList<QByteArray> types = m.parameterTypes();
            for (int j = 0; j < types.size(); ++j) {
                QVERIFY2(QMetaType::fromName(types[j]).isValid(), types[j].constData());
                QVERIFY2(m.parameterMetaType(j).isValid(), m.methodSignature().constData());
            }
        }
        QVERIFY(QMetaObject::invokeMethod(&device, "txWrite", Q_ARG(std::string, "get 27")));
    }

    void deviceInfoInterface()
    {
        const QMetaObject &mo = DeviceInfo::staticMetaObject;
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 2);
        QCOMPARE(mo.property(mo.propertyOffset()).name(), "deviceName");
        QCOMPARE(mo.property(mo.propertyOffset() + 1).name(), "deviceAddress");
        for (int i = 0; i < 2; ++i) {
            const QMetaProperty p = mo.property(mo.propertyOffset() + i);
            QVERIFY(!p.isWritable());
            QCOMPARE(p.typeName(), "QString");
            QCOMPARE(p.notifySignal().name(), QByteArray("deviceChanged"));
        }
        QCOMPARE(mo.methodCount() - mo.methodOffset(), 1);
    }

    void deviceInfoAnnouncesEverySet()
    {
        DeviceInfo info;
        QVERIFY(!info.getDevice().isValid());
        QSignalSpy changed(&info, &DeviceInfo::deviceChanged);
        const QBluetoothDeviceInfo vuno(QBluetoothAddress("AA:BB:CC:DD:EE:01"), "Vuno X", 0);
        info.setDevice(vuno);
        info.setDevice(vuno);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(info.property("deviceName").toString(), QStringLiteral("Vuno X"));
        QCOMPARE(info.property("deviceAddress").toString(), QStringLiteral("AA:BB:CC:DD:EE:01"));
    }
};

QTEST_GUILESS_MAIN(MetaContractTest)
#include "tst_metacontract.moc"
