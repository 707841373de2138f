#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>

// What the emulated side saw, one JSON object per line: {"t": ms, "event": name, ...}.
// Each line is flushed at once so that a test can read the file while we run.
class EventLog
{
public:
    EventLog();

    bool open(const QString &path, QString *error);
    void record(const QString &event, const QJsonObject &fields = {});
    // The monotonic clock's reading at t 0, in ms: other processes' clocks
    // (QElapsedTimer::msecsSinceReference) relate to the log's times by it.
    qint64 clockAtStartMs() const { return m_clock.msecsSinceReference(); }

    // The written bytes in the two forms the log carries them in.
    static QJsonObject bytesFields(const QByteArray &bytes);
    // `fields` with every field of `more` added, `more` winning on a clash.
    static QJsonObject merged(QJsonObject fields, const QJsonObject &more);

private:
    QElapsedTimer m_clock;
    QFile m_file;
};
