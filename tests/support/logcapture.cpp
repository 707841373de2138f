#include "logcapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QStringList captured;
QtMessageHandler previous = nullptr;

// The test framework's own handler would print to standard output, which is
// being captured, so messages are only collected here.
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured.append(message);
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
    std::fflush(stdout);
    savedStdout = dup(STDOUT_FILENO);
    const int fd = open(QFile::encodeName(stdoutPath).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    dup2(fd, STDOUT_FILENO);
    close(fd);
}

// The test framework reports failures on standard output too, so whatever
// was captured is passed on when the capture ends.
LogCapture::~LogCapture()
{
    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);
    qInstallMessageHandler(previous);
    QFile captured(stdoutPath);
    if (captured.open(QIODevice::ReadOnly)) {
        const QByteArray text = captured.readAll();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
    }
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
    std::fflush(stdout);
    QFile(stdoutPath).resize(0);
}
