/*
 * Checks the text parts that rememberedLine returns for a unit, row by row. parts_data builds each
 * row with local and unitWith, and Qt Test then runs parts once per row. Whole lists are compared,
 * so a missing, extra or misplaced part fails the row. The current time and the locale are passed
 * in, so the expected texts depend on neither the day of the run nor the computer's language.
 */
#include "device/rememberedline.h"

#include <QTest>

namespace {

// Local times, as the user's clock shows them; the file keeps them in UTC.
QDateTime local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

RememberedUnit unitWith(std::optional<int> battery, const QDateTime &used)
{
    RememberedUnit unit;
    unit.battery = battery;
    // On a computer one hour ahead of UTC, 14:05 is kept as 13:05 and must come out as 14:05
    // again. An invalid time stands for no known last use.
    unit.lastUsed = used.isValid() ? used.toUTC() : QDateTime();
    return unit;
}

} // namespace

Q_DECLARE_METATYPE(RememberedUnit)

// What the list of units says of a unit from what this computer remembers.
class RememberedLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parts_data()
    {
        // The columns' names and types must match the QFETCH lines in parts, and each row streams
        // its values in this order.
        QTest::addColumn<RememberedUnit>("unit");
        QTest::addColumn<QString>("tuning");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("parts");

        const QDateTime afternoon = local(2027, 1, 1, 16, 0);
        QTest::newRow("never seen")
            << RememberedUnit() << QString() << afternoon << "en_GB" << QStringList();
        // The space before the percent sign is a no-break one; an ordinary space would fail the
        // comparison.
        QTest::newRow("used today")
            << unitWith(62, local(2027, 1, 1, 14, 5)) << QString() << afternoon << "en_GB"
            << QStringList{"Battery 62\u00a0%", "last used today 14:05"};
        QTest::newRow("used an earlier day")
            << unitWith(62, local(2026, 12, 14, 9, 30)) << QString() << afternoon << "en_GB"
            << QStringList{"Battery 62\u00a0%", "last used 14/12/2026"};
        // Two minutes ago, but yesterday: the date, not a time that reads as today's.
        QTest::newRow("just before midnight")
            << unitWith(40, local(2026, 12, 31, 23, 59)) << QString() << local(2027, 1, 1, 0, 1)
            << "en_GB" << QStringList{"Battery 40\u00a0%", "last used 31/12/2026"};
        // An optional holding 0 still has a value, unlike std::nullopt, so the battery part stays
        // while the invalid time gives no part.
        QTest::newRow("empty battery is a reading")
            << unitWith(0, QDateTime()) << QString() << afternoon << "en_GB"
            << QStringList{"Battery 0\u00a0%"};
        QTest::newRow("no battery service")
            << unitWith(std::nullopt, local(2027, 1, 1, 8, 0)) << QString() << afternoon << "en_GB"
            << QStringList{"last used today 08:00"};
        QTest::newRow("date in the locale's form")
            << unitWith(std::nullopt, local(2026, 12, 14, 9, 30)) << QString() << afternoon
            << "de_DE" << QStringList{"last used 14.12.26"};
        QTest::newRow("tuning last applied")
            << unitWith(62, local(2027, 1, 1, 14, 5)) << "Anna, evenings" << afternoon << "en_GB"
            << QStringList{"Battery 62\u00a0%", "last used today 14:05", "tuning “Anna, evenings”"};
        // An older file keeps the tuning's name but neither reading.
        QTest::newRow("only the tuning")
            << RememberedUnit() << "Ben" << afternoon << "en_GB" << QStringList{"tuning “Ben”"};
    }

    void parts()
    {
        QFETCH(RememberedUnit, unit);
        QFETCH(QString, tuning);
        QFETCH(QDateTime, now);
        QFETCH(QString, locale);
        QFETCH(QStringList, parts);
        QCOMPARE(rememberedLine(unit, tuning, now, QLocale(locale)), parts);
    }
};

QTEST_MAIN(RememberedLineTest)
#include "tst_rememberedline.moc"
