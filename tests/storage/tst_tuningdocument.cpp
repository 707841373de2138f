/*
 * Checks how JSON text becomes named tunings and back, with TuningDocument::parse, serialise and
 * read as the calls under test. Small builders paste raw JSON fragments together, from a settings
 * object up to a whole document, so that a row can spoil one spot and leave the rest good. The
 * expected values come from Conf::table, the same table that supplies the setting names in the
 * text. Data functions pair such bytes with the tunings or the exact error message expected, and
 * the later tests work on serialised output and on real files in a temporary folder.
 */
#include "storage/tuningdocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Values = std::array<std::optional<int>, Conf::Count>;

// One tuning's settings as a file writes them, each value as given.
QByteArray settingsText(const QList<QPair<const char *, QByteArray>> &settings)
{
    // The opening brace makes the size 1, so the size test in the loop leaves the separator out
    // before the first setting only. Values go in unquoted: a caller that wants JSON text passes
    // the quotes too, as in "\"3\"".
    QByteArray text = "{";
    for (const auto &[name, value] : settings)
        text += QByteArray(text.size() > 1 ? ", " : "") + '"' + name + "\": " + value;
    return text + '}';
}

// Anna's value of a row: one step below its top for the first row, two for
// the next, and so on round its range, so that the rows differ.
int annaValue(const Conf::Row &row)
{
    // The remainder stays below stepsOf(row), so a row with few steps and a high index starts
    // again from its maximum. Where index + 1 is a multiple of stepsOf(row), the value is the
    // maximum itself.
    return row.maximum - row.step * ((row.index + 1) % Conf::stepsOf(row));
}

// Anna's settings, one row of the table each in the table's order.
QList<QPair<const char *, QByteArray>> annaSettings()
{
    QList<QPair<const char *, QByteArray>> settings;
    for (const Conf::Row &row : Conf::table)
        settings.append({row.documentName, QByteArray::number(annaValue(row))});
    return settings;
}

// The same values as annaSettings() writes, but held by row index as the parser returns them. Both
// take them from annaValue(), so text and expectation cannot drift apart.
Values annaValuesOf()
{
    Values values;
    for (const Conf::Row &row : Conf::table)
        values[row.index] = annaValue(row);
    return values;
}

const Values annaValues = annaValuesOf();

// `tunings` is pasted between the brackets as it stands: the caller joins several with ", ", and
// an empty array gives "tunings": []. `format` is raw JSON too, so "\"1\"" writes a string where
// "1" writes a number.
QByteArray document(const QByteArray &tunings, const QByteArray &format = "1")
{
    return "{\"format\": " + format + ", \"tunings\": [" + tunings + "]}";
}

// `name` must bring its own JSON quotes, which lets a test pass a bare 7 as a name that is not
// text.
QByteArray tuning(const QByteArray &name, const QByteArray &settings)
{
    return "{\"name\": " + name + ", \"settings\": " + settings + "}";
}

// Anna's settings with one of them written as `value` (nothing: left out).
QByteArray annaSettingsWith(const char *setting, const QByteArray &value)
{
    // The replaced setting keeps its place in the order. A `setting` that matches no row changes
    // nothing, so its spelling must be that of the table's documentName.
    QList<QPair<const char *, QByteArray>> settings;
    for (const auto &entry : annaSettings()) {
        if (qstrcmp(entry.first, setting) != 0)
            settings.append(entry);
        else if (!value.isEmpty())
            settings.append({setting, value});
    }
    return settingsText(settings);
}

// The name here is plain "Anna", which the expected messages quote; the good rows built by hand
// use "Anna, evenings".
QByteArray annaWith(const char *setting, const QByteArray &value)
{
    return document(tuning("\"Anna\"", annaSettingsWith(setting, value)));
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row and fetches the columns by the names given there.
class TuningDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void goodDocumentIsTaken_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<Values>>("values");

        const QByteArray anna = tuning("\"Anna, evenings\"", settingsText(annaSettings()));
        QTest::newRow("one tuning")
            << document(anna) << QStringList{"Anna, evenings"} << QList<Values>{annaValues};
        // Written before a setting existed, or by hand: the setting is
        // simply not part of the tuning.
        for (const Conf::Row &row : Conf::table) {
            Values without = annaValues;
            // An emptied optional equals only another empty one, so the row also fails if the
            // parser fills in a default for the missing setting.
            without[row.index].reset();
            QTest::newRow(qPrintable(QStringLiteral("without ") + row.documentName))
                << annaWith(row.documentName, {}) << QStringList{"Anna"} << QList<Values>{without};
        }
        // What a person's editor adds: a byte-order mark, a note of their own.
        QTest::newRow("byte-order mark and a note")
            << "\xEF\xBB\xBF" +
                   document(anna).replace("\"format\"", "\"note\": \"Ward 3\", \"format\"")
            << QStringList{"Anna, evenings"} << QList<Values>{annaValues};
        // In the table's order backwards: a file's order does not matter.
        Values lowest;
        QList<QPair<const char *, QByteArray>> lowestSettings;
        for (const Conf::Row &row : Conf::table) {
            lowest[row.index] = row.minimum;
            // Prepending reverses the order in the text only; `lowest` is filled by row index and
            // stays comparable.
            lowestSettings.prepend({row.documentName, QByteArray::number(row.minimum)});
        }
        QTest::newRow("two tunings, the second at each minimum")
            << document(anna + ", " + tuning("\"Björn\"", settingsText(lowestSettings)))
            << QStringList{"Anna, evenings", "Björn"} << QList<Values>{annaValues, lowest};
    }

    void goodDocumentIsTaken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QList<Values>, values);

        const TuningDocument::Parsed parsed = TuningDocument::parse(bytes);
        QCOMPARE(parsed.error, QString());
        // A failed QCOMPARE returns from the test, so the loop below never indexes past the end of
        // a shorter result.
        QCOMPARE(parsed.tunings.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(parsed.tunings[i].name, names[i]);
            QVERIFY(parsed.tunings[i].values == values[i]);
        }
    }

    void badDocumentIsRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        const QByteArray anna = tuning("\"Anna\"", settingsText(annaSettings()));
        // The padding is spaces inside the list, which JSON allows, so size is the only reason to
        // refuse this document.
        QTest::newRow("too large")
            << document(anna + QByteArray(TuningDocument::maxBytes, ' '))
            << "The file is too large for a tuning file: more than 1024 KiB.";
        // In UTF-8 the byte E9 opens a three-byte sequence, but a quote follows it here, so the
        // text cannot be decoded.
        QTest::newRow("not UTF-8") << document(tuning("\"Ann\xE9\"", settingsText(annaSettings())))
                                   << "The file is not a tuning file: it is not UTF-8 text.";
        // The length is given because the bytes include zeros, at which a plain C string would
        // end. The literal is split after \x7F since the E of ELF would otherwise be read as
        // another hex digit. All nine bytes are below 0x80 and would decode as UTF-8, yet the same
        // message is expected.
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\x00\x00",
                                              9)
                                << "The file is not a tuning file: it is not UTF-8 text.";
        QTest::newRow("not JSON") << QByteArray("horizontalSpeed=60\n")
                                  << "The file is not a tuning file: its JSON is broken near "
                                     "character 1.";
        // The first 40 bytes end just after the letters of Anna: 26 up to the list's bracket, 9
        // for the name key, then the opening quote and four letters. The closing quote would be
        // character 41, so the reported place is one past the end, counted from 1.
        QTest::newRow("cut short") << document(anna).left(40)
                                   << "The file is not a tuning file: its JSON is broken near "
                                      "character 41.";
        QTest::newRow("a list, not an object")
            << "[" + anna + "]"
            << "The file is not a tuning file: it names no format version.";
        QTest::newRow("no format") << "{\"tunings\": [" + anna + "]}"
                                   << "The file is not a tuning file: it names no format version.";
        QTest::newRow("format 2") << document(anna, "2")
                                  << "The file has the format version 2; this program reads "
                                     "version 1.";
        // The message repeats the value as JSON, quotes included, which tells the text "1" from
        // the number 1.
        QTest::newRow("format as text") << document(anna, "\"1\"")
                                        << "The file has the format version \"1\"; this program "
                                           "reads version 1.";
        QTest::newRow("no tunings") << document({}) << "The file holds no tunings.";
        QTest::newRow("tunings not a list")
            << QByteArray("{\"format\": 1, \"tunings\": " + anna + "}")
            << "The file holds no tunings.";
        // A name of spaces alone counts as none. With no name to quote, the message gives the
        // tuning's position, counted from 1.
        QTest::newRow("second tuning without a name")
            << document(anna + ", " + tuning("\"  \"", settingsText(annaSettings())))
            << "Tuning 2 in the file has no name.";
        QTest::newRow("name not text") << document(tuning("7", settingsText(annaSettings())))
                                       << "Tuning 1 in the file has no name.";
        QTest::newRow("same name twice")
            << document(anna + ", " + anna) << "Two tunings in the file are named \"Anna\".";
        // The real gestures setting is left out first. The replacement then gives buzzer the value
        // 0 and puts "gesture" in front of buzzer's old value, so the object stays valid JSON with
        // one unknown key.
        QTest::newRow("unknown setting")
            << annaWith("gestures", {}).replace("\"buzzer\"", "\"buzzer\": 0, \"gesture\"")
            << "The tuning \"Anna\" names an unknown setting, 'gesture'.";
        // Most likely a misspelt key, whose settings would be passed over.
        QTest::newRow("no settings at all") << document(tuning("\"Anna\"", "{}"))
                                            << "The tuning \"Anna\" sets none of the settings.";
        QTest::newRow("settings misspelt")
            << document("{\"name\": \"Anna\", \"setting\": " + settingsText(annaSettings()) + "}")
            << "The tuning \"Anna\" sets none of the settings.";
        QTest::newRow("above range") << annaWith("tremorFilter", "9")
                                     << "In the tuning \"Anna\", 'tremorFilter' is 9; it must be "
                                        "a whole number from 0 to 4.";
        QTest::newRow("below range") << annaWith("performanceMode", "0")
                                     << "In the tuning \"Anna\", 'performanceMode' is 0; it must "
                                        "be a whole number from 1 to 3.";
        // The number does not fit an int, so the range has to be judged, and the value printed,
        // before any conversion to one.
        QTest::newRow("far beyond int") << annaWith("horizontalSpeed", "1e300")
                                        << "In the tuning \"Anna\", 'horizontalSpeed' is 1e+300; "
                                           "it must be a whole number from 0 to 100.";
        QTest::newRow("text") << annaWith("tremorFilter", "\"3\"")
                              << "In the tuning \"Anna\", 'tremorFilter' is \"3\"; it must be a "
                                 "whole number from 0 to 4.";
        // 60.5 lies within 0 to 100; only its fraction makes it wrong.
        QTest::newRow("fraction") << annaWith("horizontalSpeed", "60.5")
                                  << "In the tuning \"Anna\", 'horizontalSpeed' is 60.5; it must "
                                     "be a whole number from 0 to 100.";
        // true is not taken as 1, even for a setting whose range is 0 to 1.
        QTest::newRow("bool") << annaWith("buzzer", "true")
                              << "In the tuning \"Anna\", 'buzzer' is true; it must be a whole "
                                 "number from 0 to 1.";
        // Only leaving it out makes an optional setting absent.
        QTest::newRow("optional setting null")
            << annaWith("wearingSide", "null")
            << "In the tuning \"Anna\", 'wearingSide' is null; it must be a whole number from 0 "
               "to 1.";
        // A fault in the last tuning refuses the good ones before it too.
        QTest::newRow("fault in the last tuning")
            << document(anna + ", " + tuning("\"Björn\"", annaSettingsWith("gestures", "2")))
            << "In the tuning \"Björn\", 'gestures' is 2; it must be a whole number from 0 to 1.";
    }

    void badDocumentIsRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);

        const TuningDocument::Parsed parsed = TuningDocument::parse(bytes);
        QCOMPARE(parsed.error, error);
        // No tunings may come with an error, so a caller cannot pick up part of a refused file.
        QVERIFY(parsed.tunings.isEmpty());
    }

    // Every row survives the file at both ends of its range, and a row that
    // may be absent stays absent.
    void serialisedTuningsReadBack()
    {
        // The quotes in this name and the umlaut in the next need escaping and UTF-8 to survive
        // the round trip.
        NamedTuning lowest{QStringLiteral("Lowest \"quoted\""), {}};
        NamedTuning highest{QStringLiteral("Höchste, abends"), {}};
        for (const Conf::Row &row : Conf::table) {
            lowest.values[row.index] = row.minimum;
            // At its maximum tremorFilter is 4, the value that the check on the text's layout
            // looks for at the end.
            highest.values[row.index] = row.maximum;
        }
        // This must follow the loop, which gives each row a value.
        highest.values[Conf::VerticalDirection].reset();

        const QByteArray bytes = TuningDocument::serialise({lowest, highest});
        const TuningDocument::Parsed parsed = TuningDocument::parse(bytes);
        QCOMPARE(parsed.error, QString());
        QCOMPARE(parsed.tunings.size(), 2);
        QVERIFY(parsed.tunings[0] == lowest);
        QVERIFY(parsed.tunings[1] == highest);
        // Readable by a person: one setting a line, under its own name.
        QVERIFY(bytes.contains("\n                \"tremorFilter\": 4,\n"));
    }

    void onlyARegularFileIsRead()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString good = folder.filePath(QStringLiteral("anna.json"));
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TuningDocument::serialise({{QStringLiteral("Anna"), annaValues}}));
        // Closing writes out what QFile still buffers; the reads below open the file afresh by its
        // path.
        file.close();
        const QString link = folder.filePath(QStringLiteral("link.json"));
        QVERIFY(QFile::link(good, link));
        const QString fifo = folder.filePath(QStringLiteral("fifo.json"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString large = folder.filePath(QStringLiteral("large.json"));
        QFile largeFile(large);
        QVERIFY(largeFile.open(QIODevice::WriteOnly));
        // Resizing reaches one byte over the limit without writing any content, so the size alone
        // must cause the refusal.
        QVERIFY(largeFile.resize(TuningDocument::maxBytes + 1));
        largeFile.close();

        // value(0) gives a default tuning with no settings when the list is empty, so a failed
        // read shows up as a failed comparison and not as an access out of range.
        QCOMPARE(TuningDocument::read(good).tunings.value(0).values, annaValues);
        QCOMPARE(TuningDocument::read(link).tunings.value(0).values, annaValues);
        // Opening a FIFO for reading would wait for a writer.
        QCOMPARE(TuningDocument::read(fifo).error,
                 QStringLiteral("This is a folder or a device, not a file."));
        QCOMPARE(TuningDocument::read(folder.path()).error,
                 QStringLiteral("This is a folder or a device, not a file."));
        QCOMPARE(TuningDocument::read(large).error,
                 QStringLiteral("The file is too large for a tuning file: more than 1024 KiB."));
        QCOMPARE(TuningDocument::read(folder.filePath(QStringLiteral("none.json"))).error,
                 QStringLiteral("The file does not exist."));
    }
};

QTEST_GUILESS_MAIN(TuningDocumentTest)
#include "tst_tuningdocument.moc"
