#include "bundledicon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>

namespace {

// Made only with at least one file, so every request has one to draw from.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(QMap<int, QString> files) : files(std::move(files)) {}

    QIconEngine *clone() const override { return new LazyIconEngine(files); }
    QString key() const override { return QStringLiteral("vuno-lazy-icon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : files.keys())
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = shownSide(size, fileFor(size).key());
        return QSize(side, side);
    }

    // The smallest drawn size that covers the request, scaled down to it;
    // the largest when none does. QPixmap keeps what it read in its cache.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const auto file = fileFor(size);
        QPixmap drawn(file.value());
        const int side = shownSide(size, file.key());
        if (drawn.isNull() || drawn.size() == QSize(side, side))
            return drawn;
        return drawn.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        painter->drawPixmap(rect.topLeft() + QPoint((rect.width() - drawn.width()) / 2,
                                                    (rect.height() - drawn.height()) / 2),
                            drawn);
    }

private:
    QMap<int, QString>::const_iterator fileFor(const QSize &size) const
    {
        // With files of 16, 32 and 48, a request of 24 finds 32, and one of 64 runs past the end
        // and steps back to 48. std::prev needs a map that is not empty.
        const auto covering = files.lowerBound(qMax(size.width(), size.height()));
        return covering == files.cend() ? std::prev(files.cend()) : covering;
    }

    // Never larger than the drawn file: icons are not scaled up.
    static int shownSide(const QSize &size, int drawnSide)
    {
        return qMin(drawnSide, qMin(size.width(), size.height()));
    }

    const QMap<int, QString> files;
};

} // namespace

QIcon bundledIcon(const QString &folder)
{
    QMap<int, QString> files;
    // The suffix is checked by hand: a name filter is a regular expression,
    // and compiling one would load the expression engine into every start.
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = found.next();
        if (!file.endsWith(QLatin1String(".png")))
            continue;
        const QString sizeFolder = file.mid(folder.size() + 1).section(QLatin1Char('/'), 0, 0);
        const int side = sizeFolder.section(QLatin1Char('x'), 0, 0).toInt();
        if (side > 0 && sizeFolder == QStringLiteral("%1x%1").arg(side))
            files.insert(side, file);
    }
    return files.isEmpty() ? QIcon() : QIcon(new LazyIconEngine(std::move(files)));
}
