// Draws the application icon into the hicolor tree given as the only
// argument: one SVG for any size and PNGs for the sizes menus ask for. Both
// come from the same painting code, so they cannot drift apart.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>

namespace {

const QString iconName = QStringLiteral("io.github.vunoconf.VunoConf");
constexpr int canvas = 256;
const int pngSizes[] = {16, 24, 32, 48, 64, 128, 256};

// On a 256 x 256 canvas: a rounded tile in the page's blue, a head seen from
// the front with the device worn at its side, and the pointer it moves.
void paintIcon(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient tile(0, 16, 0, 240);
    tile.setColorAt(0, QColor(0x7a, 0xdb, 0xf4));
    tile.setColorAt(1, QColor(0x24, 0x9c, 0xc6));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);

    // Head and shoulders.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(58, 44, 92, 108));
    QPainterPath shoulders;
    shoulders.moveTo(34, 240);
    shoulders.cubicTo(34, 182, 66, 162, 104, 162);
    shoulders.cubicTo(142, 162, 174, 182, 174, 240);
    shoulders.closeSubpath();
    QPainterPath tileShape;
    tileShape.addRoundedRect(QRectF(16, 16, 224, 224), 48, 48);
    p.drawPath(shoulders.intersected(tileShape));

    // The device, worn at the side of the head.
    p.setBrush(QColor(0x1b, 0x4f, 0x66));
    p.drawRoundedRect(QRectF(140, 70, 26, 46), 10, 10);
    p.setBrush(QColor(0x4f, 0xc9, 0xeb));
    p.drawEllipse(QRectF(147, 80, 12, 12));

    // The pointer, tilted like a desktop arrow, with a dark outline so that
    // it reads on both the tile and the shoulders.
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 64);
    arrow.lineTo(16, 50);
    arrow.lineTo(27, 74);
    arrow.lineTo(38, 69);
    arrow.lineTo(27, 46);
    arrow.lineTo(48, 46);
    arrow.closeSubpath();
    p.translate(170, 132);
    p.setPen(QPen(QColor(0x1b, 0x4f, 0x66), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.resetTransform();
}

bool writeSvg(const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(canvas, canvas));
    svg.setViewBox(QRect(0, 0, canvas, canvas));
    svg.setTitle(QStringLiteral("vuno-conf"));
    svg.setDescription(QStringLiteral("Application icon of vuno-conf"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    paintIcon(p);
    return p.end();
}

bool writePng(const QString &path, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(qreal(size) / canvas, qreal(size) / canvas);
    paintIcon(p);
    p.end();
    return image.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HICOLOR_DIR\n", argv[0]);
        return 2;
    }
    const QDir hicolor(QString::fromLocal8Bit(argv[1]));
    bool ok = hicolor.mkpath(QStringLiteral("scalable/apps")) &&
              writeSvg(hicolor.filePath(QStringLiteral("scalable/apps/%1.svg").arg(iconName)));
    for (const int size : pngSizes) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        ok = ok && hicolor.mkpath(dir) &&
             writePng(hicolor.filePath(dir + QLatin1Char('/') + iconName + ".png"), size);
    }
    return ok ? 0 : 1;
}
