// Draws the configuration page's background and the info icon into the
// folder given as the only argument.

#include "unfilteredpng.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

const QColor lightBlue(0xc6, 0xec, 0xf8);
const QColor bandBlue(0x8f, 0xd8, 0xef);

// Portrait, the 375 x 667 page times `scale`: white fading to light blue,
// soft circles to the lower right, and a band at the bottom with the
// wordmark. Drawn in the coordinates of the twice-size picture.
QImage background(int scale)
{
    const int width = 750;
    const int height = 1334;
    const int bandHeight = 122;
    QImage image(width * scale / 2, height * scale / 2, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale / 2.0, scale / 2.0);

    QLinearGradient wash(0, 0, width, height / 3);
    wash.setColorAt(0, Qt::white);
    wash.setColorAt(1, lightBlue);
    p.fillRect(QRect(0, 0, width, height), wash);

    struct Circle
    {
        int x, y, r, alpha;
    };
    const Circle circles[] = {
        {700, 1000, 420, 60},
        {560, 1180, 300, 50},
        {760, 760, 230, 40},
        {420, 1050, 150, 35},
    };
    p.setPen(Qt::NoPen);
    for (const Circle &c : circles) {
        QRadialGradient glow(c.x, c.y, c.r);
        glow.setColorAt(0, QColor(255, 255, 255, c.alpha));
        glow.setColorAt(0.85, QColor(255, 255, 255, c.alpha / 2));
        glow.setColorAt(1, QColor(0x4f, 0xc9, 0xeb, c.alpha / 2));
        p.setBrush(glow);
        p.drawEllipse(QPoint(c.x, c.y), c.r, c.r);
    }

    const QRect band(0, height - bandHeight, width, bandHeight);
    p.fillRect(band, bandBlue);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(64);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(band.adjusted(44, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Drav"));
    return image;
}

// A black ring with a lower-case "i", transparent around it.
QImage infoIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.25, 2.25, 27.5, 27.5));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(14.1, 7.6, 3.8, 3.8));
    QPainterPath stem;
    stem.addRoundedRect(QRectF(14.3, 13.2, 3.4, 11.4), 0.8, 0.8);
    p.drawPath(stem);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // One picture per pixel density, found by Qt's "@2x" naming, so that no
    // screen decodes more pixels than it shows.
    const bool ok = saveUnfilteredPng(background(1), dir + QStringLiteral("/bg.png")) &&
                    saveUnfilteredPng(background(2), dir + QStringLiteral("/bg@2x.png")) &&
                    infoIcon().save(dir + QStringLiteral("/iconmonstr-info-8.png"));
    return ok ? 0 : 1;
}
