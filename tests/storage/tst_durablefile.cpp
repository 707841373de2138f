/*
 * Checks that a file replaced through DurableFile keeps its old content until the new one is
 * complete, whichever step fails. DurableFile takes its system calls from a table of steps: the
 * tests pass it one that fails on demand or one that writes single bytes, and elsewhere let it use
 * its default on temporary folders or a small full disk. The failing table is steered by two
 * globals, which a test sets just before the write that should fail.
 */
#include "smalldisk.h"
#include "storage/durablefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest content that read() accepts, in bytes: 4096 are read, 4097 are refused. Both
// contents below are far smaller.
constexpr qint64 limit = 4096;
// The two contents differ in text and in length (22 and 44 bytes), so a mix of both or a cut piece
// equals neither.
const QByteArray good = "the last good content\n";
const QByteArray next = "newer content that must not half replace it\n";

// The write step that fails, and with which error; the others are the
// system's own.
QString failingStep;
int failingErrno = 0;

// On a match this sets errno and returns true, so the step can return -1 just as a failed system
// call does. With failingStep empty no name matches, and each step goes to the system.
bool failsNow(const char *step)
{
    if (failingStep != QLatin1String(step))
        return false;
    errno = failingErrno;
    return true;
}

const DurableFile::Steps failingSteps = {
    [](const char *path, int flags, mode_t mode) {
        // Fails before the system call, so this step creates no file.
        return failsNow("open") ? -1 : DurableFile::systemSteps.open(path, flags, mode);
    },
    [](int fd, const void *data, size_t size) -> ssize_t {
        // A disk that fills part way: some bytes go, then the error.
        if (failingStep == QLatin1String("write after some bytes") && size > 4)
            return DurableFile::systemSteps.write(fd, data, 4);
        // After the partial writes above, this is where the error comes. If the caller offers all
        // that remains each time, 44 bytes go in fours until 4 are left; 4 is not more than 4, so
        // that call fails.
        return failsNow("write") || failsNow("write after some bytes")
                   ? -1
                   : DurableFile::systemSteps.write(fd, data, size);
    },
    [](int fd) { return failsNow("flush") ? -1 : DurableFile::systemSteps.flush(fd); },
    [](int fd) {
        // The descriptor is really closed even when a failure is to be reported, or each such case
        // would leak one. errno is set after the real close, which therefore cannot overwrite it.
        const int closed = DurableFile::systemSteps.close(fd);
        return failsNow("close") ? -1 : closed;
    },
    [](const char *from, const char *to) {
        // A failing commit leaves the finished temporary file where it is, so the check of
        // entries() shows whether the writer removed it.
        return failsNow("commit") ? -1 : DurableFile::systemSteps.commit(from, to);
    },
};

// Writes that the system splits into single bytes.
const DurableFile::Steps byteAtATime = {
    DurableFile::systemSteps.open,
    [](int fd, const void *data, size_t) { return DurableFile::systemSteps.write(fd, data, 1); },
    DurableFile::systemSteps.flush,
    DurableFile::systemSteps.close,
    DurableFile::systemSteps.commit,
};

// A file that cannot be opened gives the same empty result as an empty file, so compare only with
// text that is not empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets up files without going through DurableFile. The bytes are sure to be handed to the system
// only when `file` is closed on return.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Hidden and system entries are listed too, so that a leftover shows up whatever its name or type.
// QDir sorts by name by default, which is why the expected lists are in that order.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

// Each test works in a temporary folder or disk of its own; only the failing step and its error
// are shared between tests.
class DurableFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row. It is needed because a failed check
    // returns from the test at once, before the test's own clear(), and the next one would inherit
    // the failure.
    void cleanup() { failingStep.clear(); }

    void failedStepKeepsTheLastGoodFile_data()
    {
        // `reported` is only the start of the expected problem text: the step, and for ENOSPC also
        // the system's own words for it.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reported");

        QTest::newRow("open") << "open" << EACCES << "open failed";
        QTest::newRow("write") << "write" << ENOSPC << "write failed: No space left";
        QTest::newRow("write after some bytes")
            << "write after some bytes" << ENOSPC << "write failed: No space left";
        QTest::newRow("flush") << "flush" << EIO << "flush failed";
        // Where a file system reports a lost write only on close.
        QTest::newRow("close") << "close" << ENOSPC << "flush failed: No space left";
        QTest::newRow("commit") << "commit" << EXDEV << "commit failed";
    }

    // Whichever step fails, the file holds the last good content, the
    // failure is told by its step, and no temporary file is left.
    void failedStepKeepsTheLastGoodFile()
    {
        QFETCH(QString, step);
        QFETCH(int, error);
        QFETCH(QString, reported);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        const DurableFile file(path, limit, failingSteps);
        // No step is set to fail yet, so the same object first writes the good file normally.
        QCOMPARE(file.write(good), QString());

        failingStep = step;
        failingErrno = error;
        const QString problem = file.write(next);
        QVERIFY2(problem.startsWith(reported), qPrintable(problem));
        QCOMPARE(contentOf(path), good);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("kept.json")});

        // A failed write must not spoil the object: once the fault is gone, the same DurableFile
        // writes the new content.
        failingStep.clear();
        QCOMPARE(file.write(next), QString());
        QCOMPARE(contentOf(path), next);
    }

    // A write call may take fewer bytes than it was offered. Here each takes one, so the 44 bytes
    // need 44 calls, each starting after the last byte taken; starting over would repeat the
    // beginning.
    void shortWritesAreCompleted()
    {
        QTemporaryDir dir;
        const DurableFile file(dir.filePath(QStringLiteral("kept.json")), limit, byteAtATime);
        QCOMPARE(file.write(next), QString());
        QCOMPARE(contentOf(file.path()), next);
    }

    // A disk that is really full: the write fails at the data, the good
    // file stays whole.
    void fullDiskKeepsTheLastGoodFile()
    {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP("no tmpfs could be mounted (the test needs root)");
        const QString path = disk.path() + QStringLiteral("/kept.json");
        const DurableFile file(path, limit);
        QCOMPARE(file.write(good), QString());
        // The disk is filled only after the good file is on it; the other way round, the first
        // write would already fail.
        QVERIFY(disk.fill());
        const QString problem = file.write(next);
        QVERIFY2(problem.contains(QStringLiteral("No space left")), qPrintable(problem));
        QCOMPARE(contentOf(path), good);
        QCOMPARE(entries(disk.path()), (QStringList{"filler", "kept.json"}));
    }

    // What a killed writer left behind is removed by the next write.
    void leftoversAreRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        // The two leftovers end in different numbers, so they have to be found by the file's name
        // followed by .partial-, not by one exact name.
        QVERIFY(writeFile(path + QStringLiteral(".partial-4242-1"), "half"));
        QVERIFY(writeFile(path + QStringLiteral(".partial-4243-7"), "half"));
        // This one belongs to another file name and must stay.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("other.json.partial-1-1")), "not ours"));
        QCOMPARE(DurableFile(path, limit).write(good), QString());
        QCOMPARE(entries(dir.path()), (QStringList{"kept.json", "other.json.partial-1-1"}));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<int>("kind");

        // A null array means that no file is made, while the "" of the next row makes an empty
        // file. An empty file is read successfully and is not the same as a missing one.
        QTest::newRow("missing") << QByteArray() << int(DurableFile::Content::Missing);
        QTest::newRow("empty") << QByteArray("") << int(DurableFile::Content::Read);
        QTest::newRow("at the limit") << QByteArray(limit, 'a') << int(DurableFile::Content::Read);
        QTest::newRow("over the limit")
            << QByteArray(limit + 1, 'a') << int(DurableFile::Content::Unreadable);
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        // isNull(), not isEmpty(): the "empty" row must still create its file.
        if (!content.isNull())
            QVERIFY(writeFile(path, content));
        const DurableFile::Content read = DurableFile(path, limit).read();
        QCOMPARE(int(read.kind), kind);
        if (kind == DurableFile::Content::Read)
            QCOMPARE(read.bytes, content);
        // Only an unreadable file comes with a problem text; a missing one is an ordinary result.
        QCOMPARE(read.problem.isEmpty(), kind != DurableFile::Content::Unreadable);
    }

    // A link in the file's place is not followed to read, and a write
    // replaces the link, never what it points to.
    void symlinkIsNotFollowed()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("system-file"));
        QVERIFY(writeFile(target, "belongs to someone else"));
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        QVERIFY(QFile::link(target, path));

        const DurableFile file(path, limit);
        const DurableFile::Content read = file.read();
        QCOMPARE(read.kind, DurableFile::Content::Unreadable);
        QVERIFY2(read.problem.contains(QStringLiteral("symbolic link")), qPrintable(read.problem));
        QCOMPARE(file.write(good), QString());
        QCOMPARE(contentOf(target), QByteArray("belongs to someone else"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(contentOf(path), good);
    }

    // A folder that is a link to another is not written into.
    void linkedFolderIsRefused()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("devices"))));
        const DurableFile file(dir.filePath(QStringLiteral("devices/kept.json")), limit);
        QVERIFY(!file.write(good).isEmpty());
        QCOMPARE(entries(elsewhere.path()), QStringList());
        // A good file is put behind the link, so that the refusal below can only come from the
        // linked folder and not from a file that is missing.
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("kept.json")), good));
        QCOMPARE(file.read().kind, DurableFile::Content::Unreadable);
    }

    // A FIFO in the file's place would block a reader until someone writes
    // to it: it is refused at once, and a write replaces it.
    void fifoDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        // mkfifo() takes a path in the file system's own encoding, hence encodeName().
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const DurableFile file(path, limit);
        const DurableFile::Content read = file.read();
        QCOMPARE(read.kind, DurableFile::Content::Unreadable);
        QVERIFY2(read.problem.contains(QStringLiteral("not a regular file")),
                 qPrintable(read.problem));
        QCOMPARE(file.write(good), QString());
        QCOMPARE(contentOf(path), good);
    }

    // One copy is kept aside: a second replaces the first.
    void keepAsideKeepsOneCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        const DurableFile file(path, limit);
        QVERIFY(writeFile(path, "first unreadable"));
        const QString aside = file.keepAside();
        QCOMPARE(aside, path + QStringLiteral(".unreadable"));
        // The file is moved, not copied: its old place is free for a new one.
        QVERIFY(!QFile::exists(path));
        QVERIFY(writeFile(path, "second unreadable"));
        QCOMPARE(file.keepAside(), aside);
        QCOMPARE(contentOf(aside), QByteArray("second unreadable"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("kept.json.unreadable")});
        // With nothing left to keep aside, the returned name is empty.
        QCOMPARE(file.keepAside(), QString());
    }
};

QTEST_GUILESS_MAIN(DurableFileTest)
#include "tst_durablefile.moc"
