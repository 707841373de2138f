#pragma once

#include <QIcon>
#include <QString>

// The program's icon in every size built in under `folder`, one file per
// size in folders named by it ("48x48/apps/NAME.png"). Making it reads no
// picture: a file is read when its size is first drawn, so the icon adds
// nothing to the window's start where nobody draws it.
QIcon bundledIcon(const QString &folder);
