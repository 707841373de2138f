/*
 * Reads and replaces one file through plain system calls. Reading opens the file first and checks
 * the open descriptor, so the checks and the bytes concern the same file. Writing goes through the
 * replaceable steps, and the first one to fail decides the text returned. Error texts come from
 * errno, so they are made right after the failing call.
 */
#include "storage/durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's open takes a variable argument list, so it needs this wrapper to fit the pointer in
// Steps.
int openFile(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int renameFile(const char *from, const char *to)
{
    return ::rename(from, to);
}

// Reads errno, so nothing that may change it can come between the failed call and this one.
QString failed(const char *step)
{
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

// Temporary files are named after the file, so that a later write finds the
// ones a killed process left behind.
QString leftoverPrefix(const QString &fileName)
{
    return fileName + QStringLiteral(".partial-");
}

// Process number and counter keep names apart between processes and between writes of one process:
// x.conf may become x.conf.partial-4711-1, then x.conf.partial-4711-2.
QString temporaryName(const QString &path)
{
    static std::atomic<unsigned> written{0};
    return leftoverPrefix(path) + QString::number(::getpid()) + QLatin1Char('-') +
           QString::number(++written);
}

// Writes all of `bytes`, however the system splits it.
bool writeAll(const DurableFile::Steps &steps, int fd, const QByteArray &bytes)
{
    // A write may take fewer bytes than asked: if 60 of 100 are taken, the next call starts at
    // byte 60 with 40 left. An interrupted call is repeated from the same place.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = steps.write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is given here for the caller's text;
            // without it the loop could also spin forever.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// The rename is on the disk only once its folder is.
void flushFolder(const QString &folder)
{
    // Failures are not reported: by now the rename has happened and the new content is in place.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

const DurableFile::Steps DurableFile::systemSteps = {openFile, ::write, ::fsync, ::close,
                                                     renameFile};

// The steps are kept by reference, so a set passed in must outlive this object.
DurableFile::DurableFile(QString path, qint64 maxSize, const Steps &steps)
    : filePath(std::move(path)), maxSize(maxSize), steps(steps)
{
}

// The folder must be a folder of its own, not a link to another.
QString DurableFile::folderProblem() const
{
    const QString folder = QFileInfo(filePath).absolutePath();
    struct stat st;
    // lstat looks at the last part of the path itself, so a link to a folder does not count as
    // one.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return failed("opening the folder");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    return {};
}

DurableFile::Content DurableFile::read() const
{
    Content content;
    // O_NOFOLLOW makes a link fail with ELOOP, which is worded below. O_NONBLOCK lets the open of
    // a FIFO return at once without a writer, and the regular file check then turns it down.
    const int fd = ::open(QFile::encodeName(filePath).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No such file, or a parent that is not a folder, is the ordinary Missing case, without a
        // problem text.
        if (errno == ENOENT || errno == ENOTDIR)
            return content;
        content.kind = Content::Unreadable;
        content.problem =
            errno == ELOOP ? QStringLiteral("a symbolic link, not followed") : failed("open");
        return content;
    }
    // Unreadable holds until the whole content has been read; only the last branch turns it into
    // Read.
    content.kind = Content::Unreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        content.problem = failed("stat");
    } else if (!S_ISREG(st.st_mode)) {
        content.problem = QStringLiteral("not a regular file");
    } else if (st.st_size > maxSize) {
        content.problem = QStringLiteral("larger than %1 bytes").arg(maxSize);
    } else if (const QString folder = folderProblem(); !folder.isEmpty()) {
        content.problem = folder;
    } else {
        // One byte more than allowed tells a file that grew meanwhile.
        QByteArray bytes(maxSize + 1, Qt::Uninitialized);
        qsizetype done = 0;
        // Ends at end of file, on an error or when the buffer is full. With maxSize 100 the buffer
        // has 101 bytes, so done reaching 101 proves the file too large, while exactly 100 is
        // accepted.
        for (;;) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n < 0)
                    content.problem = failed("read");
                break;
            }
            done += n;
            if (done == bytes.size())
                break;
        }
        if (content.problem.isEmpty() && done > maxSize)
            content.problem = QStringLiteral("larger than %1 bytes").arg(maxSize);
        if (content.problem.isEmpty()) {
            bytes.truncate(done);
            content.kind = Content::Read;
            content.bytes = bytes;
        }
    }
    ::close(fd);
    return content;
}

void DurableFile::removeLeftovers() const
{
    const QFileInfo info(filePath);
    QDir folder = info.absoluteDir();
    const QString prefix = leftoverPrefix(info.fileName());
    // Hidden is needed because the file's own name, and so its temporary ones, may start with a
    // dot.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(prefix))
            ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

// Order matters: the folder is made and checked before anything in it is removed or created, and
// the bytes are flushed before the rename, so that the new name never stands for content not yet
// on the disk.
QString DurableFile::write(const QByteArray &bytes) const
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create %1").arg(folder);
    if (const QString problem = folderProblem(); !problem.isEmpty())
        return problem;
    removeLeftovers();

    const QByteArray temporary = QFile::encodeName(temporaryName(filePath));
    // O_EXCL refuses a name that already exists instead of writing into it, and 0600 leaves the
    // file to its owner alone.
    const int fd = steps.open(temporary.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return failed("open");
    QString problem;
    if (!writeAll(steps, fd, bytes))
        problem = failed("write");
    else if (steps.flush(fd) != 0)
        problem = failed("flush");
    // Some file systems report a failed write only when it is closed.
    if (steps.close(fd) != 0 && problem.isEmpty())
        problem = failed("flush");
    // The rename replaces a link in the file's place, never what it points to.
    if (problem.isEmpty() &&
        steps.commit(temporary.constData(), QFile::encodeName(filePath).constData()) != 0)
        problem = failed("commit");
    // After any failed step the temporary file is removed; the file itself has not been touched,
    // as the rename comes last.
    if (!problem.isEmpty()) {
        ::unlink(temporary.constData());
        return problem;
    }
    flushFolder(folder);
    return {};
}

QString DurableFile::keepAside() const
{
    // The copy stays in the same folder, so the rename needs no copying of bytes; x.conf becomes
    // x.conf.unreadable.
    const QString aside = filePath + QStringLiteral(".unreadable");
    if (::rename(QFile::encodeName(filePath).constData(), QFile::encodeName(aside).constData()) !=
        0)
        return {};
    return aside;
}
