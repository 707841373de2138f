/*
 * Packs an opaque image into flat bytes and turns such bytes back into an image. Both functions
 * depend on one layout, so a change to either must be matched in the other.
 */
#include "rawpicture.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr qsizetype headerSize = 8;
} // namespace

QByteArray rawPicture(const QImage &image)
{
    if (image.isNull())
        return {};
    // Drawn as RGB32, a see-through pixel would come out another colour.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return {};
        }
    }
    const QImage rows = pixels.convertToFormat(QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(rows.width()) * 4;
    // Rows follow each other without padding: 2 by 3 pixels take 8 + 2 * 4 * 3 = 32 bytes.
    QByteArray raw(headerSize + rowBytes * rows.height(), Qt::Uninitialized);
    qToLittleEndian(quint32(rows.width()), raw.data());
    qToLittleEndian(quint32(rows.height()), raw.data() + 4);
    for (int y = 0; y < rows.height(); ++y)
        std::memcpy(raw.data() + headerSize + y * rowBytes, rows.constScanLine(y), rowBytes);
    return raw;
}

QImage fromRawPicture(const uchar *data, qsizetype size)
{
    if (!data || size < headerSize)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data);
    const quint32 height = qFromLittleEndian<quint32>(data + 4);
    // Checked in 64 bits: a garbled size must not wrap round to the length.
    const quint64 rowBytes = quint64(width) * 4;
    // The earlier size check keeps the subtraction from going negative. The limits also make both
    // casts to int below exact.
    if (width == 0 || height == 0 || width > 32767 || height > 32767 ||
        quint64(size - headerSize) != rowBytes * height)
        return {};
    const uchar *rows = data + headerSize;
    const QImage view(rows, int(width), int(height), qsizetype(rowBytes), QImage::Format_RGB32);
    if (reinterpret_cast<quintptr>(rows) % 4 == 0)
        return view;
    // QImage expects its rows to start on 4-byte boundaries; the copy has memory of its own and no
    // longer depends on data.
    return view.copy();
}
