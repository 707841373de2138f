// A slider's moves against a link with connection events 30 ms apart, as a
// radio link has: a drag follows the hand, deliberate steps are each written.

#include "windowrig.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int loadMs = 10000;

// Writes `steps` values of the horizontal speed, one every `everyMs`, as
// the page does while the user moves its slider.
void move(Device &device, int steps, int everyMs)
{
    QElapsedTimer clock;
    clock.start();
    for (int value = 1; value <= steps; ++value) {
        const qint64 due = qint64(value) * everyMs;
        if (clock.elapsed() < due)
            QTest::qWait(int(due - clock.elapsed()));
        device.setProperty("confSpeedH", value);
    }
}

} // namespace

class DragTest : public QObject
{
    Q_OBJECT

private slots:
    void movesOnASlowLink_data()
    {
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("everyMs");
        // 60 moves a second for a second: the link has room for about 18 writes.
        QTest::newRow("drag") << true << 60 << 16;
        // Arrow keys held down: each step is one the user chose.
        QTest::newRow("key steps") << false << 20 << 16;
    }

    void movesOnASlowLink()
    {
        QFETCH(bool, dragging);
        QFETCH(int, steps);
        QFETCH(int, everyMs);
        WindowRig rig;
        QVERIFY(rig.start(Scenario().vuno(WindowRig::vunoAddress).setting(27, 0).linkInterval(30)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QSignalSpy confirmed(&rig.device(), &Device::settingConfirmed);

        rig.device().setProperty("dragging", dragging);
        move(rig.device(), steps, everyMs);
        rig.device().setProperty("dragging", false);

        // The last value chosen is written, and the device confirms it.
        QTRY_VERIFY_WITH_TIMEOUT(!confirmed.isEmpty() && confirmed.last().at(1).toInt() == steps,
                                 5000);
        QTest::qWait(300); // nothing more comes
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), steps);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), steps);

        QList<int> written;
        for (const QString &command : rig.stack().writes(WindowRig::vunoAddress)) {
            if (command.startsWith("set 27 "))
                written.append(command.section(' ', 2).toInt());
        }
        if (dragging) {
            QVERIFY2(written.size() <= steps / 2, qPrintable(QString::number(written.size())));
        } else {
            QList<int> every;
            for (int value = 1; value <= steps; ++value)
                every.append(value);
            QCOMPARE(written, every);
        }
        for (int i = 1; i < written.size(); ++i)
            QVERIFY2(written[i] > written[i - 1], "written in the hand's order");

        // None misplaced: each write confirmed once, with its own value, in order.
        QList<int> confirmedValues;
        for (const QList<QVariant> &signal : std::as_const(confirmed))
            confirmedValues.append(signal.at(1).toInt());
        QCOMPARE(confirmedValues, written);
        QCOMPARE(rig.log().lines().filter("answers out of step").size(), 0);
        QCOMPARE(rig.errorMsg(), QString());
    }
};

QTEST_MAIN(DragTest)
#include "tst_drag.moc"
