#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Where the page finds its background. The picture for ordinary screens is
// built into the program as the rows the window draws, so the first frame
// decodes nothing and Qt Quick asks no image plugin what it reads; dense
// screens get the twice-size PNG. Made once per engine, it gives that engine
// the image provider behind its addresses.
class PagePictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PagePictures *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The background for a screen of this many pixels per point.
    Q_INVOKABLE QUrl background(qreal devicePixelRatio) const;

private:
    explicit PagePictures(QObject *parent = nullptr);
};
