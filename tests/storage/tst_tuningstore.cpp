#include "smalldisk.h"
#include "storage/tuningstore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QList<NamedTuning> tuningsOf(const QString &name, int speed)
{
    NamedTuning tuning{name, {}};
    const int values[] = {speed, 40, 2, 30, 1, 0, 1, 2, 1};
    for (int i = 0; i < Conf::Count; ++i)
        tuning.values[i] = values[i];
    return {tuning};
}

const QList<NamedTuning> first = tuningsOf(QStringLiteral("Anna, evenings"), 10);
// Longer, so that a half-written copy of it could never pass for the first.
const QList<NamedTuning> second = tuningsOf(QStringLiteral("Ben, after the repair, mornings"), 90);

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The store of named tunings on the disk: replaced whole, whatever happens
// to the writer or the disk.
class TuningStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // A writer killed at random moments leaves one of the two lists, whole,
    // never a mix or a cut file.
    void killedWriterLeavesAWholeFile()
    {
        QTemporaryDir dir;
        const QString path = TuningStore::path(dir.path());
        QCOMPARE(TuningStore::save(path, first), QString());
        for (int round = 0; round < 25; ++round) {
            const pid_t writer = ::fork();
            QVERIFY(writer >= 0);
            if (writer == 0) {
                for (unsigned long n = 0;; ++n) {
                    if (!TuningStore::save(path, n % 2 ? first : second).isEmpty())
                        ::_exit(1);
                }
            }
            QTest::qSleep(1 + QRandomGenerator::global()->bounded(20));
            QCOMPARE(::kill(writer, SIGKILL), 0);
            int status = 0;
            QCOMPARE(::waitpid(writer, &status, 0), writer);
            QVERIFY2(WIFSIGNALED(status), "the writer failed before it was killed");

            const TuningStore::Loaded loaded = TuningStore::load(path);
            QCOMPARE(loaded.problem, QString());
            QVERIFY(loaded.tunings == first || loaded.tunings == second);
        }
    }

    // A really full disk: the save fails at the data and the last good
    // file stays, read as it was.
    void fullDiskKeepsTheLastGoodFile()
    {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP("no tmpfs could be mounted (the test needs root)");
        const QString path = TuningStore::path(disk.path());
        QCOMPARE(TuningStore::save(path, first), QString());
        QVERIFY(disk.fill());
        const QString problem = TuningStore::save(path, second);
        QVERIFY2(problem.contains(QStringLiteral("No space left")), qPrintable(problem));
        const TuningStore::Loaded loaded = TuningStore::load(path);
        QCOMPARE(loaded.problem, QString());
        QVERIFY(loaded.tunings == first);
        QCOMPARE(entries(disk.path()), (QStringList{"filler", "tunings.json"}));
    }

    void missingFileIsAnEmptyStore()
    {
        QTemporaryDir dir;
        const TuningStore::Loaded loaded = TuningStore::load(TuningStore::path(dir.path()));
        QCOMPARE(loaded.problem, QString());
        QVERIFY(loaded.tunings.isEmpty());
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // Not a store of ours: said, and moved aside with its bytes, once.
    void badFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << TuningDocument::serialise(first).left(30);
        QTest::newRow("another format")
            << TuningDocument::serialise(first).replace("\"format\": 1", "\"format\": 7");
        QTest::newRow("value out of range") << TuningDocument::serialise(first).replace(
            "\"tremorFilter\": 2", "\"tremorFilter\": 12");
        QTest::newRow("empty") << QByteArray();
    }

    void badFileIsMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(TuningDocument::serialise(first) != bytes);
        QTemporaryDir dir;
        const QString path = TuningStore::path(dir.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        const TuningStore::Loaded loaded = TuningStore::load(path);
        QVERIFY(loaded.tunings.isEmpty());
        QVERIFY2(loaded.problem.contains(QStringLiteral(".unreadable")),
                 qPrintable(loaded.problem));
        QCOMPARE(entries(dir.path()), QStringList{"tunings.json.unreadable"});
        QFile aside(path + QStringLiteral(".unreadable"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
    }
};

QTEST_APPLESS_MAIN(TuningStoreTest)
#include "tst_tuningstore.moc"
