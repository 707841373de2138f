/*
 * Checks that the exit codes in the manual and in the usage text are those in allWindowExits and
 * allConsoleExits. The manual's source is scanned into a list of codes per mode, and the program's
 * codes are turned into plain numbers, so both sides compare as lists in which order and repeats
 * count. A last test makes sure that no further mode carries codes.
 */
#include "app/windowexit.h"
#include "console/exitcodes.h"
#include "console/infooptions.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

// The manual's EXIT STATUS lists, mode by mode, exactly the codes the program
// ends with.
class ExitCodesTest : public QObject
{
    Q_OBJECT

    // Subsection title -> the codes given as ".TP" / ".B code" under it.
    static QMap<QString, QList<int>> manualCodes()
    {
        QFile file(QStringLiteral(VUNO_MANUAL_PATH));
        // An empty map makes both manual tests fail, so an unreadable manual does not pass
        // unnoticed.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QRegularExpression codeLine(QStringLiteral("^\\.B (\\d+)$"));
        QMap<QString, QList<int>> codes;
        bool inSection = false;
        QString mode;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            if (line.startsWith(QLatin1String(".SH "))) {
                inSection = line == QLatin1String(".SH EXIT STATUS");
                continue;
            }
            if (!inSection)
                continue;
            if (line.startsWith(QLatin1String(".SS "))) {
                mode = line.mid(4);
                continue;
            }
            const QRegularExpressionMatch match = codeLine.match(line);
            // The number must stand alone on its ".B" line with ".TP" directly above, so a bold
            // number elsewhere is not taken for a code. Codes before the first ".SS" go under an
            // empty mode, which manualHasNoOtherCodes() then reports.
            if (match.hasMatch() && i > 0 && lines[i - 1] == QLatin1String(".TP"))
                codes[mode].append(match.captured(1).toInt());
        }
        return codes;
    }

    template <typename Codes> static QList<int> asInts(const Codes &codes)
    {
        QList<int> values;
        for (const auto code : codes)
            values.append(static_cast<int>(code));
        return values;
    }

private slots:
    void manualListsTheProgramsCodes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("program");
        // The mode must match the manual's ".SS" title to the letter, as it is the key looked up.
        QTest::newRow("window") << QStringLiteral("Window mode") << asInts(allWindowExits);
        QTest::newRow("console") << QStringLiteral("Console mode") << asInts(allConsoleExits);
    }

    void manualListsTheProgramsCodes()
    {
        QFETCH(QString, mode);
        QFETCH(QList<int>, program);
        const QMap<QString, QList<int>> manual = manualCodes();
        QVERIFY2(manual.contains(mode),
                 qPrintable(QStringLiteral("no \".SS %1\" under EXIT STATUS").arg(mode)));
        QCOMPARE(manual.value(mode), program);
    }

    // --help lists the console's codes too, each once, in order, and no other.
    void usageListsTheConsoleCodes()
    {
        const QString usage = QString::fromStdString(usageText());
        // Digits, two spaces and then text: "  2  Some words" gives 2. The multiline option lets ^
        // match at each line and not only at the start.
        const QRegularExpression codeLine(QStringLiteral("^ *(\\d+)  \\S"),
                                          QRegularExpression::MultilineOption);
        // The search starts at this heading, so numbers earlier in the usage text are not counted.
        const qsizetype list = usage.indexOf(QLatin1String("\nExit codes"));
        QVERIFY(list >= 0);
        QList<int> listed;
        for (auto it = codeLine.globalMatch(usage.mid(list)); it.hasNext();)
            listed.append(it.next().captured(1).toInt());
        QCOMPARE(listed, asInts(allConsoleExits));
    }

    // Nothing under EXIT STATUS outside the two modes.
    void manualHasNoOtherCodes()
    {
        // QMap returns its keys sorted, so this order holds whichever mode the manual describes
        // first.
        QCOMPARE(manualCodes().keys(),
                 (QStringList{QStringLiteral("Console mode"), QStringLiteral("Window mode")}));
    }
};

QTEST_APPLESS_MAIN(ExitCodesTest)
#include "tst_exitcodes.moc"
