#include "device/device.h"
#include "fakedevice.h"

#include <QMetaProperty>
#include <QTest>

// The page tests are only worth something while the double publishes what
// Device publishes: a renamed property or a lost notify signal in either
// class must show up here, not as a page that silently binds to nothing.
class FakeDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void publishesDeviceProperties()
    {
        const QMetaObject &real = Device::staticMetaObject;
        const QMetaObject &fake = FakeDevice::staticMetaObject;
        for (int i = QObject::staticMetaObject.propertyCount(); i < real.propertyCount(); ++i) {
            const QMetaProperty p = real.property(i);
            const int index = fake.indexOfProperty(p.name());
            QVERIFY2(index >= 0, p.name());
            const QMetaProperty q = fake.property(index);
            QCOMPARE(q.metaType(), p.metaType());
            QCOMPARE(q.isWritable(), p.isWritable());
            QCOMPARE(q.hasNotifySignal(), p.hasNotifySignal());
            if (p.hasNotifySignal())
                QCOMPARE(q.notifySignal().methodSignature(), p.notifySignal().methodSignature());
        }
    }

    void offersTheSlotThePageCalls()
    {
        QVERIFY(Device::staticMetaObject.indexOfSlot("startDeviceDiscovery()") >= 0);
        QVERIFY(FakeDevice::staticMetaObject.indexOfSlot("startDeviceDiscovery()") >= 0);
    }
};

QTEST_GUILESS_MAIN(FakeDeviceTest)
#include "tst_fakedevice.moc"
