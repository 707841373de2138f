/*
 * Works out a folder path from the environment and the application's names; it creates nothing on
 * disk.
 */
#include "storage/configfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ConfigFolder {

QString configHome(const QString &xdgConfigHome, const QString &home)
{
    if (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome);
    return QDir::cleanPath(home + QStringLiteral("/.config"));
}

QString forApplication()
{
    QString folder = configHome(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    // An empty name adds no level: base /cfg with names "o" and "a" gives /cfg/o/a, without "o"
    // /cfg/a.
    for (const QString &name :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!name.isEmpty())
            folder += QLatin1Char('/') + name;
    }
    return folder;
}

} // namespace ConfigFolder
