#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

// The page's background is decoded on the GUI thread before the first frame:
// its rows must stay unfiltered (see scripts/ui-assets), which halves the
// decoding. A redraw saved with Qt's own writer, or a PNG optimiser, brings
// the adaptive filters back unnoticed, without changing a pixel.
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
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
