#pragma once

#include <QImage>
#include <QString>

// Saves `image` as an 8-bit RGBA PNG whose rows are all stored unfiltered.
// A dense screen's page decodes its background on the GUI thread before the
// first frame (and the build decodes bg.png once), and undoing the filters
// that Qt's own writer picks row by row (Up, and the costly Paeth) costs
// libpng more than the inflating: unfiltered rows decode in half the
// instructions, and the smooth picture compresses no worse.
bool saveUnfilteredPng(const QImage &image, const QString &path);
