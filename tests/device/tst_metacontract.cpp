/*
 * Reads the meta-objects of Device and DeviceInfo and compares them with the names, types, access
 * and signals that the documents look up at run time, where a mismatch would not stop the build.
 * Inherited members are skipped by starting from QObject's counts or from the class's own offsets,
 * so adding, removing or reordering a property or a method can fail a check here. Two checks need
 * live objects: one creates a Device so that its argument types are registered, the other sets a
 * DeviceInfo twice and counts its signals.
 */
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
        // Order is part of the check: entry i is compared with property first + i, so a property
        // inserted in the middle shifts the ones after it and the comparison fails there. Two
        // properties may share a notify signal, as units and choosing do.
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
        // Device's own and what it has from the interface the documents are
        // typed with: all of them past QObject's.
        const QMetaObject &mo = Device::staticMetaObject;
        // QObject's count is used rather than Device's propertyOffset(), which would leave out
        // what a class between the two declares.
        const int first = QObject::staticMetaObject.propertyCount();
        // The settings list comes last, a constant.
        QCOMPARE(mo.propertyCount() - first, expected.size() + 1);
        // With 22 entries in the table, the settings list is the 23rd property past QObject's; a
        // new property belongs before it and in the table.
        const QMetaProperty list = mo.property(mo.propertyCount() - 1);
        QCOMPARE(list.name(), "settings");
        QCOMPARE(list.typeName(), "SettingsModel*");
        QVERIFY(list.isConstant());
        QVERIFY(!list.isWritable());
        for (int i = 0; i < expected.size(); ++i) {
            const QMetaProperty p = mo.property(first + i);
            QCOMPARE(p.name(), expected[i].name);
            QCOMPARE(p.typeName(), expected[i].type);
            QCOMPARE(p.isWritable(), expected[i].writable);
            QVERIFY(!p.isConstant());
            // A property without a notify signal gives an invalid QMetaMethod, whose name is
            // empty; comparing byte arrays handles that case without a branch.
            QCOMPARE(QByteArray(p.notifySignal().name()), QByteArray(expected[i].notify));
        }
    }

    // The slots the documents call by name.
    void documentSlots_data()
    {
        QTest::addColumn<QByteArray>("signature");
        for (const char *signature :
             {"startDeviceDiscovery()", "tryAgain()", "chooseUnit(QString)", "showUnits()"})
            QTest::newRow(signature) << QByteArray(signature);
    }

    void documentSlots()
    {
        QFETCH(QByteArray, signature);
        const QMetaObject &mo = Device::staticMetaObject;
        // The lookup is by text and wants the normalized signature, so a const QString & parameter
        // is written as QString.
        const int index = mo.indexOfSlot(signature.constData());
        // A slot that is not found gives -1, which is also below QObject's method count, so this
        // one comparison rejects both a missing slot and one inherited from QObject.
        QVERIFY2(index >= QObject::staticMetaObject.methodCount(), signature.constData());
        QCOMPARE(mo.method(index).access(), QMetaMethod::Public);
        QVERIFY(mo.method(index).returnType() == QMetaType::Void);
    }

    // Slots are invoked through the meta-object by queued connections and by
    // the documents; every argument type must be known by the name recorded.
    void slotArgumentTypesKnownByName()
    {
        Device device; // registers the types
        const QMetaObject &mo = Device::staticMetaObject;
        // The range takes in signals as well as slots, since signal arguments also travel through
        // queued connections.
        for (int i = QObject::staticMetaObject.methodCount(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            const QList<QByteArray> types = m.parameterTypes();
            for (int j = 0; j < types.size(); ++j) {
                // The first check looks the type up by its recorded text, the second takes the
                // type recorded for the parameter itself; a type can pass one and fail the other.
                QVERIFY2(QMetaType::fromName(types[j]).isValid(), types[j].constData());
                QVERIFY2(m.parameterMetaType(j).isValid(), m.methodSignature().constData());
            }
        }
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
        // Plain member functions such as setDevice() are not counted; a slot or an invokable
        // method added to DeviceInfo would make this 2.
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
        // The same device set twice still gives two signals: a shortcut for equal values in the
        // setter would break this.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(info.property("deviceName").toString(), QStringLiteral("Vuno X"));
        QCOMPARE(info.property("deviceAddress").toString(), QStringLiteral("AA:BB:CC:DD:EE:01"));
    }
};

QTEST_GUILESS_MAIN(MetaContractTest)
#include "tst_metacontract.moc"
