#pragma once

#include <QByteArray>
#include <QImage>

// An opaque picture stored as the rows the window draws: its width and height
// (32 bits each, little-endian), then the pixels as QImage::Format_RGB32 in
// this machine's byte order. Built from the committed PNG at build time and
// kept uncompressed in the program, it is shown without being decoded.
// Empty for a null picture or one with a pixel that is not fully opaque.
QByteArray rawPicture(const QImage &image);

// A view of the stored rows, without a copy where they lie 4-byte aligned
// (the data must then outlive the picture); a null image for anything that
// is not a whole stored picture.
QImage fromRawPicture(const uchar *data, qsizetype size);
