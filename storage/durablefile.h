#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// One small file that is replaced whole or not at all. A write goes to a
// temporary file of our own beside it, is flushed to the disk and then
// renamed over the file, each step checked: a full disk or any other failure
// leaves the last good file in place. Only regular files in the folder
// itself are opened: a symbolic link is not followed, and a FIFO or device
// is never opened for reading, so nothing can block the caller.
class DurableFile
{
public:
    // The system calls a write makes, in the order it makes them; another
    // set lets a test fail each one.
    struct Steps
    {
        int (*open)(const char *path, int flags, mode_t mode);
        ssize_t (*write)(int fd, const void *data, size_t size);
        int (*flush)(int fd);
        int (*close)(int fd);
        int (*commit)(const char *from, const char *to);
    };
    static const Steps systemSteps;

    struct Content
    {
        enum Kind { Missing, Unreadable, Read };
        Kind kind = Missing;
        QByteArray bytes;
        // Why it is Unreadable, for the log.
        QString problem;
    };

    explicit DurableFile(QString path, qint64 maxSize, const Steps &steps = systemSteps);

    const QString &path() const { return filePath; }

    Content read() const;
    // Returns an empty text, or which step failed and why.
    QString write(const QByteArray &bytes) const;
    // Moves the file aside, replacing an earlier copy, so that a file that
    // cannot be read is not lost when it is replaced. Returns where it went,
    // or an empty text if it could not be moved.
    QString keepAside() const;

private:
    QString folderProblem() const;
    void removeLeftovers() const;

    QString filePath;
    qint64 maxSize;
    const Steps &steps;
};
