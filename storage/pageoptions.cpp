/*
 * Loads one display option when constructed and afterwards answers from memory; a change goes to
 * memory, then to listeners, then to the file.
 */
#include "storage/pageoptions.h"

#include "storage/configfolder.h"

#include <QSettings>

#include <utility>

namespace {

const QString showNumbersKey = QStringLiteral("showNumbers");

} // namespace

PageOptions::PageOptions(QString path, QObject *parent) : QObject(parent), filePath(std::move(path))
{
    const QSettings file(filePath, QSettings::IniFormat);
    numbersShown = file.value(showNumbersKey, true).toBool();
}

QString PageOptions::defaultPath()
{
    return ConfigFolder::forApplication() + QStringLiteral("/page.conf");
}

void PageOptions::setShowNumbers(bool shown)
{
    // Setting the same value again neither signals nor writes.
    if (shown == numbersShown)
        return;
    numbersShown = shown;
    emit showNumbersChanged();
    QSettings file(filePath, QSettings::IniFormat);
    file.setValue(showNumbersKey, shown);
    // sync writes now and brings the status up to date, so it must come before the check. After a
    // failure the new value still holds in memory.
    file.sync();
    if (file.status() != QSettings::NoError)
        qWarning("page options cannot be kept in %s", qPrintable(filePath));
}
