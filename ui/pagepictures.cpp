/*
 * Serves the page's background through an image provider and hands out the addresses that lead to
 * it. Creating the singleton registers the provider on the engine; an address from background()
 * then brings the engine back to requestImage() with the part after the provider's name as id.
 */
#include "pagepictures.h"

#include "rawpicture.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QResource>

namespace {

const QString providerName = QStringLiteral("vunoconf-pictures");

class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &) override
    {
        QImage picture;
        if (id == QLatin1String("bg")) {
            // Stored uncompressed by the build, so its rows are used where they lie.
            const QResource stored(QStringLiteral(":/static/bg.rgb32"));
            // Compressed bytes would not match the raw layout, so they leave the picture null. The
            // view may point into the resource, which stays in memory with the program.
            if (stored.compressionAlgorithm() == QResource::NoCompression)
                picture = fromRawPicture(stored.data(), stored.size());
        } else if (id == QLatin1String("bg@2x")) {
            QImageReader reader(QStringLiteral(":/VunoConf/static/bg@2x.png"), "png");
            picture = reader.read();
        }
        // An unknown id, an unusable resource and a failed decode all end here.
        if (picture.isNull())
            qWarning("no picture %s", qUtf8Printable(id));
        if (size)
            *size = picture.size();
        return picture;
    }
};

} // namespace

PagePictures::PagePictures(QObject *parent) : QObject(parent) {}

PagePictures *PagePictures::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    // The engine owns the provider once it is added.
    if (!qmlEngine->imageProvider(providerName))
        qmlEngine->addImageProvider(providerName, new PictureProvider);
    return new PagePictures;
}

// A ratio of 1.25 already selects "bg@2x"; exactly 1 selects "bg".
QUrl PagePictures::background(qreal devicePixelRatio) const
{
    // The rule Qt follows for "@2x" files: any screen denser than one.
    return QUrl(QStringLiteral("image://%1/%2")
                    .arg(providerName,
                         devicePixelRatio > 1 ? QStringLiteral("bg@2x") : QStringLiteral("bg")));
}
