/*
 * Collects Qt messages in a list and diverts standard output to a scratch file while a LogCapture
 * exists, so both can be read back as lines. The list and the earlier handler are shared by the
 * whole process, so one capture must end before the next begins.
 */
#include "logcapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    captured.append(message);
    if (previous)
        previous(type, context, message);
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

LogCapture::LogCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(capture);

    static int serial = 0;
    stdoutPath = scratch().filePath(QStringLiteral("stdout-%1.txt").arg(++serial));
    // Text still buffered from before the capture goes to the old output, not into the file.
    std::fflush(stdout);
    savedStdout = dup(STDOUT_FILENO);
    // With O_APPEND, writing restarts at offset 0 after reset() empties the file, instead of
    // leaving a gap.
    const int fd = open(QFile::encodeName(stdoutPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND,
                        0600);
    dup2(fd, STDOUT_FILENO);
    close(fd);
}

LogCapture::~LogCapture()
{
    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    qInstallMessageHandler(previous);
}

QStringList LogCapture::lines() const
{
    return captured;
}

QStringList LogCapture::stdoutLines() const
{
    std::fflush(stdout);
    QFile file(stdoutPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int LogCapture::indexOf(const QString &line, int from) const
{
    return captured.indexOf(line, from);
}

int LogCapture::count(const QString &line) const
{
    return captured.count(line);
}

void LogCapture::reset()
{
    captured.clear();
    // Pushes out buffered text first, so it is cut away too.
    std::fflush(stdout);
    QFile(stdoutPath).resize(0);
}
