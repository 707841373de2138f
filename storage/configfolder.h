#pragma once

#include <QString>

// Where the user's configuration of this program lives: the base folder
// named by XDG_CONFIG_HOME, which the base-directory rules let count only
// when it is an absolute path (a relative one is ignored), else ~/.config;
// then the organisation's and the application's folders.
namespace ConfigFolder {

QString configHome(const QString &xdgConfigHome, const QString &home);
// For this process: its environment and the application's names.
QString forApplication();

} // namespace ConfigFolder
