#include "rawpicture.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QTest>
#include <QtEndian>

// The page's background on an ordinary screen is built into the program as
// the rows the window draws (ui/rawpicture.h), made from bg.png at build
// time: it must be that picture pixel for pixel, and lie uncompressed, so
// that nothing is decoded or copied before the first frame. The PNGs are
// decoded on the GUI thread where they are still read (bg@2x.png on a dense
// screen, bg.png by the benchmark's baseline and the build): their rows must
// stay unfiltered (see scripts/ui-assets), which halves the decoding. A
// redraw saved with Qt's own writer, or a PNG optimiser, brings the adaptive
// filters back unnoticed, without changing a pixel.
class PicturesTest : public QObject
{
    Q_OBJECT

private:
    // The filter type byte that starts each row of an 8-bit RGBA PNG.
    static QList<int> rowFilters(const QByteArray &png, int width, int height)
    {
        QByteArray zlibStream;
        for (qsizetype at = 8; at + 12 <= png.size();) {
            const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
            const QByteArray type = png.mid(at + 4, 4);
            if (type == "IDAT")
                zlibStream += png.mid(at + 8, length);
            at += 12 + qsizetype(length);
        }
        const qsizetype stride = qsizetype(width) * 4 + 1;
        QByteArray sized(4, '\0');
        qToBigEndian(quint32(stride * height), sized.data());
        const QByteArray rows = qUncompress(sized + zlibStream);
        QList<int> filters;
        for (qsizetype row = 0; row * stride < rows.size(); ++row)
            filters.append(quint8(rows.at(row * stride)));
        return filters;
    }

    static QImage opaqueSample(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x + y) * 13 % 256));
        }
        return image;
    }

    static QByteArray header(quint32 width, quint32 height)
    {
        QByteArray bytes(8, '\0');
        qToLittleEndian(width, bytes.data());
        qToLittleEndian(height, bytes.data() + 4);
        return bytes;
    }

private slots:
    void backgroundRowsAreUnfiltered_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bg.png") << QStringLiteral("bg.png") << QSize(375, 667);
        QTest::newRow("bg@2x.png") << QStringLiteral("bg@2x.png") << QSize(750, 1334);
    }

    void backgroundRowsAreUnfiltered()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFile picture(QStringLiteral(VUNO_UI_STATIC_DIR "/") + file);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray png = picture.readAll();

        const QImage image = QImage::fromData(png, "PNG");
        QCOMPARE(image.size(), size);
        const QList<int> filters = rowFilters(png, size.width(), size.height());
        QCOMPARE(filters.size(), size.height());
        QCOMPARE(filters.count(0), filters.size());
    }

    void storedBackgroundIsThePng()
    {
        const QResource stored(QStringLiteral(":/static/bg.rgb32"));
        QVERIFY(stored.isValid());
        QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
        const QImage picture = fromRawPicture(stored.data(), stored.size());
        const QImage png(QStringLiteral(VUNO_UI_STATIC_DIR "/bg.png"));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QCOMPARE(picture, png.convertToFormat(QImage::Format_RGB32));
        // Drawn from where the rows lie, not from a copy.
        QCOMPARE(static_cast<const void *>(picture.constBits()),
                 static_cast<const void *>(stored.data() + 8));
    }

    // Odd widths, and rows read from an address that is not 4-byte aligned
    // (which are copied).
    void rawPictureKeepsEveryPixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("offset");
        QTest::newRow("3x2") << QSize(3, 2) << 0;
        QTest::newRow("1x1") << QSize(1, 1) << 0;
        QTest::newRow("7x5 unaligned") << QSize(7, 5) << 1;
    }

    void rawPictureKeepsEveryPixel()
    {
        QFETCH(QSize, size);
        QFETCH(int, offset);
        const QImage image = opaqueSample(size.width(), size.height());
        const QByteArray raw = QByteArray(offset, 'x') + rawPicture(image);
        const auto *data = reinterpret_cast<const uchar *>(raw.constData()) + offset;
        const QImage back = fromRawPicture(data, raw.size() - offset);
        QCOMPARE(back.size(), size);
        QCOMPARE(back, image.convertToFormat(QImage::Format_RGB32));
    }

    void seeThroughPictureIsNotStored()
    {
        QImage image = opaqueSample(4, 4);
        QVERIFY(!rawPicture(image).isEmpty());
        image.setPixel(3, 2, qRgba(10, 20, 30, 254));
        QVERIFY(rawPicture(image).isEmpty());
        QVERIFY(rawPicture(QImage()).isEmpty());
    }

    void partialRawPictureIsRefused_data()
    {
        const QByteArray whole = rawPicture(opaqueSample(3, 2));
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("half a header") << whole.left(4);
        QTest::newRow("header only") << whole.left(8);
        QTest::newRow("a byte short") << whole.chopped(1);
        QTest::newRow("a byte over") << whole + 'x';
        QTest::newRow("no width") << header(0, 2) + whole.mid(8);
        QTest::newRow("no height") << header(3, 0);
        // 32768 x 32768 pixels of 4 bytes wrap round to 0 bytes in 32 bits.
        QTest::newRow("size that wraps") << header(32768, 32768);
        QTest::newRow("too wide") << header(65536, 1) + QByteArray(65536 * 4, 'x');
    }

    void partialRawPictureIsRefused()
    {
        QFETCH(QByteArray, bytes);
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        QVERIFY(fromRawPicture(data, bytes.size()).isNull());
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
