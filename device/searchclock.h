#pragma once

#include <QObject>
#include <QTimer>

// The wait before the window searches again by itself, and the seconds the
// banner shows of it (-1: none shown).
class SearchClock : public QObject
{
    Q_OBJECT
public:
    explicit SearchClock(QObject *parent = nullptr);

    // `shown`: the banner counts the wait down; a wait that only checks
    // again shows no number.
    void start(int waitMs, bool shown);
    void stop();
    bool isWaiting() const { return wait.isActive(); }
    int seconds() const { return secondsShown; }

signals:
    void due();
    void secondsChanged();

private:
    void showSeconds();

    QTimer wait;
    // Wakes the countdown when its number is to change.
    QTimer countdown;
    bool counted = false;
    int secondsShown = -1;
};
