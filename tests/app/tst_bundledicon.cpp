#include "app/bundledicon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

// The built-in window icon: which drawn file serves which size, and that
// making the icon reads none of them.
class BundledIconTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    // One file per size, each a colour of its own to tell which was drawn.
    void draw(const QString &sizeFolder, int side, QColor colour)
    {
        QVERIFY(QDir(folder.path()).mkpath(sizeFolder + QStringLiteral("/apps")));
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(folder.filePath(sizeFolder + QStringLiteral("/apps/x.png"))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        draw(QStringLiteral("16x16"), 16, Qt::red);
        draw(QStringLiteral("48x48"), 48, Qt::green);
        draw(QStringLiteral("256x256"), 256, Qt::blue);
        // Not a size folder: left out.
        draw(QStringLiteral("scalable"), 64, Qt::black);
        // Not a PNG, though in a size folder: left out too.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("32x32/apps")));
        QFile vector(folder.filePath(QStringLiteral("32x32/apps/x.svg")));
        QVERIFY(vector.open(QIODevice::WriteOnly));
        vector.write("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    }

    void sizesFromTheFolders()
    {
        const QIcon icon = bundledIcon(folder.path());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {48, 48}, {256, 256}}));
        QVERIFY(bundledIcon(folder.filePath(QStringLiteral("missing"))).isNull());
    }

    void servesEachSize_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("side");
        QTest::addColumn<QColor>("from");
        QTest::newRow("a drawn size") << 48 << 48 << QColor(Qt::green);
        QTest::newRow("smallest") << 16 << 16 << QColor(Qt::red);
        QTest::newRow("between: the next larger, scaled down") << 32 << 32 << QColor(Qt::green);
        QTest::newRow("below the smallest") << 8 << 8 << QColor(Qt::red);
        QTest::newRow("above the largest: never scaled up") << 512 << 256 << QColor(Qt::blue);
    }

    void servesEachSize()
    {
        QFETCH(int, asked);
        QFETCH(int, side);
        QFETCH(QColor, from);
        const QPixmap pixmap = bundledIcon(folder.path()).pixmap(QSize(asked, asked));
        QCOMPARE(pixmap.size(), QSize(side, side));
        QCOMPARE(pixmap.toImage().pixelColor(side / 2, side / 2), from);
    }

    // A damaged file is found out only when its size is drawn: making the
    // icon opened no picture.
    void readsNothingWhenMade()
    {
        QTemporaryDir damaged;
        QVERIFY(QDir(damaged.path()).mkpath(QStringLiteral("32x32/apps")));
        QFile file(damaged.filePath(QStringLiteral("32x32/apps/x.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        const QIcon icon = bundledIcon(damaged.path());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QVERIFY(icon.pixmap(QSize(32, 32)).isNull());
    }
};

QTEST_MAIN(BundledIconTest)
#include "tst_bundledicon.moc"
