/*
 * Builds a PNG by hand in memory: pixel rows are laid out with a filter byte each, compressed,
 * wrapped in chunks with length and checksum, and written in one go.
 */
#include "unfilteredpng.h"

#include <QByteArray>
#include <QSaveFile>
#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Works from the lowest bit up. Subtracting the low bit from 0 gives a mask of all ones or
        // all zeros, so the constant is mixed in only when that bit was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    // The length counts the data alone, while the checksum also covers the four type letters.
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

bool saveUnfilteredPng(const QImage &image, const QString &path)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    // One filter byte comes before each row's pixels: a 3 x 2 image takes (3 * 4 + 1) * 2 = 26
    // bytes.
    rows.reserve((rgba.width() * 4 + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0'); // filter type 0: none
        rows.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4);
    }

    QByteArray header = bigEndian(quint32(rgba.width())) + bigEndian(quint32(rgba.height()));
    // 8 bits a channel, RGBA, deflate, per-row filter types, no interlace.
    header.append("\x08\x06\x00\x00\x00", 5);
    // qCompress puts the uncompressed length before the zlib stream.
    const QByteArray zlibStream = qCompress(rows, 9).mid(4);

    // QSaveFile puts the file in place only on commit, so a short write leaves an earlier picture
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                           chunk("IDAT", zlibStream) + chunk("IEND", QByteArray());
    return file.write(png) == png.size() && file.commit();
}
