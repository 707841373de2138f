#pragma once

#include <QObject>
#include <QString>

// How the user likes the page shown, kept between starts in a small file of
// its own (QSettings' INI format). It concerns this computer's window only:
// nothing of it goes to the device. A missing or unreadable file gives the
// defaults.
class PageOptions : public QObject
{
    Q_OBJECT
    // Each slider's value shown as a number beside it.
    Q_PROPERTY(bool showNumbers READ showNumbers WRITE setShowNumbers NOTIFY showNumbersChanged)

public:
    explicit PageOptions(QString path, QObject *parent = nullptr);

    // This process's file: page.conf in its configuration folder.
    static QString defaultPath();

    bool showNumbers() const { return numbersShown; }
    // Kept at once: a window may be ended by a signal.
    void setShowNumbers(bool shown);

signals:
    void showNumbersChanged();

private:
    QString filePath;
    bool numbersShown = true;
};
