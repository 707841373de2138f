#include "bundledicon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>

namespace {

class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(QMap<int, QString> files) : files(std::move(files)) {}

    QIconEngine *clone() const override { return new LazyIconEngine(files); }
    QString key() const override { return QStringLiteral("vuno-lazy-icon"); }
    bool isNull() override { return files.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : files.keys())
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(fileFor(size).first, qMin(size.width(), size.height()));
        return files.isEmpty() ? QSize() : QSize(side, side);
    }

    // The smallest drawn size that covers the request, scaled down to it;
    // the largest when none does. QPixmap keeps what it read in its cache.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (files.isEmpty())
            return QPixmap();
        QPixmap drawn(fileFor(size).second);
        const QSize wanted = actualSize(size, QIcon::Normal, QIcon::Off);
        if (drawn.isNull() || drawn.size() == wanted)
            return drawn;
        return drawn.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        painter->drawPixmap(rect.topLeft() + QPoint((rect.width() - drawn.width()) / 2,
                                                    (rect.height() - drawn.height()) / 2),
                            drawn);
    }

private:
    std::pair<int, QString> fileFor(const QSize &size) const
    {
        const int wanted = qMax(size.width(), size.height());
        auto covering = files.lowerBound(wanted);
        if (covering == files.cend())
            covering = std::prev(files.cend());
        return {covering.key(), covering.value()};
    }

    const QMap<int, QString> files;
};

} // namespace

QIcon bundledIcon(const QString &folder)
{
    QMap<int, QString> files;
    QDirIterator found(folder, {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = found.next();
        const QString sizeFolder = file.mid(folder.size() + 1).section(QLatin1Char('/'), 0, 0);
        const int side = sizeFolder.section(QLatin1Char('x'), 0, 0).toInt();
        if (side > 0 && sizeFolder == QStringLiteral("%1x%1").arg(side))
            files.insert(side, file);
    }
    return files.isEmpty() ? QIcon() : QIcon(new LazyIconEngine(std::move(files)));
}
