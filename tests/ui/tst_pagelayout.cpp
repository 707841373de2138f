#include "fakedevice.h"
#include "fakememory.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

namespace {

// Sub-pixel rounding of text metrics.
constexpr qreal slack = 0.5;
// What the page keeps between two captions on a line.
constexpr qreal captionGap = 6;

bool isText(const QQuickItem *item)
{
    return item->metaObject()->indexOfProperty("contentWidth") >= 0 &&
           item->metaObject()->indexOfProperty("text") >= 0 &&
           !item->property("text").toString().isEmpty();
}

// Whether two spans share more than a rounding's width; a span of no
// length inside the other counts, touching ends do not.
bool spansMeet(qreal start, qreal end, qreal otherStart, qreal otherEnd)
{
    return start < otherEnd - slack && otherStart < end - slack;
}

// Two cells of a layout that share a stretch of both x and y: one is drawn
// over the other. Cells of one line always share y, cells of lines stacked
// one under another never do.
bool overlap(const QQuickItem *a, const QQuickItem *b)
{
    return spansMeet(a->x(), a->x() + a->width(), b->x(), b->x() + b->width()) &&
           spansMeet(a->y(), a->y() + a->height(), b->y(), b->y() + b->height());
}

// Describes every fault of `item` and the items below it: a text larger than
// its box (a squeezed label draws over its neighbours), a box that leaves
// the column, and cells of a layout that overlap.
void checkGeometry(QQuickItem *item, QQuickItem *column, QStringList &faults)
{
    if (!item->isVisible())
        return;
    if (isText(item)) {
        const QString text = item->property("text").toString();
        const qreal contentWidth = item->property("contentWidth").toReal();
        const QSizeF needed(contentWidth, item->property("contentHeight").toReal());
        if (needed.width() > item->width() + slack || needed.height() > item->height() + slack)
            faults << QStringLiteral("\"%1\" needs %2x%3 px, has %4x%5")
                          .arg(text)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(item->width())
                          .arg(item->height());
        const QRectF box = item->mapRectToItem(column, QRectF(0, 0, contentWidth, item->height()));
        if (box.left() < -slack || box.right() > column->width() + slack)
            faults << QStringLiteral("\"%1\" spans x %2 to %3 of a column %4 px wide")
                          .arg(text)
                          .arg(box.left())
                          .arg(box.right())
                          .arg(column->width());
    }
    if (item->inherits("QQuickLayout")) {
        QList<QQuickItem *> cells;
        for (QQuickItem *child : item->childItems()) {
            if (child->isVisible())
                cells << child;
        }
        for (qsizetype i = 0; i < cells.size(); ++i) {
            for (qsizetype j = i + 1; j < cells.size(); ++j) {
                if (overlap(cells.at(i), cells.at(j)))
                    faults << QStringLiteral("%1 overlaps %2 in %3")
                                  .arg(cells.at(i)->metaObject()->className(),
                                       cells.at(j)->metaObject()->className(), item->objectName());
            }
        }
    }
    for (QQuickItem *child : item->childItems())
        checkGeometry(child, column, faults);
}

// The texts of `item` and below, to name a row in a message.
QStringList textsIn(QQuickItem *item)
{
    QStringList texts;
    if (isText(item))
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << textsIn(child);
    return texts;
}

// A row that needs more than the column has widens the whole column: every
// right-aligned text then ends past the window's edge. A row's implicit
// width is what its cells need, side by side or on two lines.
void checkRows(QQuickItem *item, const QQuickItem *column, QStringList &faults)
{
    if (!item->isVisible())
        return;
    const bool row = item->inherits("QQuickRowLayout") || item->inherits("QQuickGridLayout");
    if (row && item->implicitWidth() > column->width() + slack) {
        faults << QStringLiteral("the row \"%1\" needs %2 px of the column's %3")
                      .arg(textsIn(item).join(QStringLiteral(" | ")))
                      .arg(item->implicitWidth())
                      .arg(column->width());
    }
    for (QQuickItem *child : item->childItems())
        checkRows(child, column, faults);
}

// Where a text is drawn in its item, by its alignment.
QRectF drawnText(const QQuickItem *text)
{
    const qreal contentWidth = text->property("contentWidth").toReal();
    const int alignment = text->property("horizontalAlignment").toInt();
    qreal left = 0;
    if (alignment & Qt::AlignRight)
        left = text->width() - contentWidth;
    else if (alignment & Qt::AlignHCenter)
        left = (text->width() - contentWidth) / 2;
    return QRectF(left, 0, contentWidth, text->property("contentHeight").toReal());
}

// The captions under each slider: none drawn over another, and none broken
// within a word that half the row would hold, less the few pixels kept
// between two captions (a second line of captions gives each that much).
void collectCaptions(QQuickItem *item, QList<QQuickItem *> &captions)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == QLatin1String("caption"))
            captions << child;
        else
            collectCaptions(child, captions);
    }
}

void checkCaptions(QQuickItem *item, QStringList &faults)
{
    if (!item->isVisible())
        return;
    // A row of captions is told by the placement it makes of them.
    if (item->metaObject()->indexOfProperty("placement") < 0) {
        for (QQuickItem *child : item->childItems())
            checkCaptions(child, faults);
        return;
    }
    QList<QQuickItem *> captions;
    collectCaptions(item, captions);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QQuickItem *caption = captions.at(i);
        const QString text = caption->property("text").toString();
        const QFontMetricsF metrics(caption->property("font").value<QFont>());
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qreal needed = metrics.horizontalAdvance(word);
            if (needed > caption->width() + slack && needed <= (item->width() - captionGap) / 2)
                faults << QStringLiteral("the caption \"%1\" breaks \"%2\" (%3 px) in %4 px")
                              .arg(text, word)
                              .arg(needed)
                              .arg(caption->width());
        }
        const QRectF drawn = caption->mapRectToItem(item, drawnText(caption));
        if (drawn.left() < -slack || drawn.right() > item->width() + slack ||
            drawn.bottom() > item->height() + slack)
            faults << QStringLiteral("the caption \"%1\" is drawn outside its row").arg(text);
        for (qsizetype j = 0; j < i; ++j) {
            const QRectF other = captions.at(j)->mapRectToItem(item, drawnText(captions.at(j)));
            if (spansMeet(drawn.left(), drawn.right(), other.left(), other.right()) &&
                spansMeet(drawn.top(), drawn.bottom(), other.top(), other.bottom()))
                faults << QStringLiteral("the caption \"%1\" is drawn over \"%2\"")
                              .arg(text, captions.at(j)->property("text").toString());
        }
    }
}

// Every text of the banner inside it, top to bottom.
void checkInside(QQuickItem *item, const QQuickItem *banner, QStringList &faults)
{
    if (!item->isVisible())
        return;
    if (isText(item)) {
        const QRectF box = item->mapRectToItem(banner, QRectF(0, 0, item->width(), item->height()));
        if (box.top() < -slack || box.bottom() > banner->height() + slack)
            faults << QStringLiteral("\"%1\" spans y %2 to %3 of a banner %4 px high")
                          .arg(item->property("text").toString())
                          .arg(box.top())
                          .arg(box.bottom())
                          .arg(banner->height());
    }
    for (QQuickItem *child : item->childItems())
        checkInside(child, banner, faults);
}

// The desktop's text at `pointSize` and the catalogue of `code` installed
// (none: the source texts), as a user has them.
bool useLanguage(QTranslator &translator, const QString &code, int pointSize)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(pointSize);
    QGuiApplication::setFont(font);
    if (code.isEmpty())
        return true;
    if (!translator.load(QStringLiteral(":/i18n/vuno_conf_") + code))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

// The real window on the test doubles, shown; null if it did not open.
QQuickWindow *openWindow(QQmlApplicationEngine &engine, FakeDevice &device, FakeMemory *memory)
{
    QVariantMap properties{{QStringLiteral("device"), QVariant::fromValue(&device)}};
    if (memory)
        properties.insert(QStringLiteral("memory"), QVariant::fromValue(memory));
    engine.setInitialProperties(properties);
    engine.load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
    if (engine.rootObjects().size() != 1)
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

} // namespace

class PageLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // The checks themselves, on small layouts drawn with one fault each, and
    // one without.
    void checksFindFaults_data()
    {
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<bool>("faulty");
        const QByteArray box = "Rectangle { implicitWidth: 40; implicitHeight: 20 }";
        QTest::newRow("cells side by side") << "RowLayout { " + box + " " + box + " }" << false;
        QTest::newRow("cells stacked")
            << "GridLayout { columns: 1; " + box + " " + box + " }" << false;
        QTest::newRow("cells of a row overlap")
            << "RowLayout { spacing: -10; " + box + " " + box + " }" << true;
        QTest::newRow("stacked cells overlap")
            << "GridLayout { columns: 1; rowSpacing: -10; " + box + " " + box + " }" << true;
        QTest::newRow("text squeezed")
            << QByteArray("RowLayout { Text { text: \"Usage side\"; Layout.maximumWidth: 20 } }")
            << true;
        QTest::newRow("text cut short")
            << QByteArray("RowLayout { Text { text: \"Usage\\nside\"; Layout.maximumHeight: 5 } }")
            << true;
        QTest::newRow("row wider than the column")
            << QByteArray("RowLayout { Rectangle { implicitWidth: 400; implicitHeight: 20 } }")
            << true;
    }

    void checksFindFaults()
    {
        QFETCH(QByteArray, cells);
        QFETCH(bool, faulty);
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick\nimport QtQuick.Layouts\n"
                        "Window { visible: true; width: 300; height: 200\n"
                        "ColumnLayout { objectName: \"column\"; width: 200\n" +
                        cells + "\n} }");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->grabWindow();
        auto *column = window->findChild<QQuickItem *>(QStringLiteral("column"));
        QVERIFY(column);
        QStringList faults;
        checkRows(column, column, faults);
        checkGeometry(column, column, faults);
        QVERIFY2(faults.isEmpty() != faulty, qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Every language the program ships, at a common desktop text size and
    // at the larger sizes that people with low vision choose.
    void rowsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pointSize");
        for (const int pointSize : {11, 16, 22}) {
            for (const char *code :
                 {"", "da", "de", "en", "es", "fi", "fr", "it", "ja", "nl", "sv"}) {
                QTest::addRow("%s %d pt", *code ? code : "source texts", pointSize)
                    << QString::fromLatin1(code) << pointSize;
            }
        }
    }

    // The window as it opens, loaded, with the offer to restore remembered
    // settings; then with every switch flipped, since the "on" and "off"
    // state texts differ in length.
    void rowsFitInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, pointSize);
        QTranslator translator;
        QVERIFY(useLanguage(translator, code, pointSize));
        FakeDevice device;
        device.update(FakeDevice::loadedSample());
        FakeMemory memory;
        // A long date as locales write it.
        memory.offer(QStringLiteral("2026-12-31"));
        QQmlApplicationEngine engine;
        QQuickWindow *window = openWindow(engine, device, &memory);
        QVERIFY(window);
        QQuickItem *column = window->findChild<QQuickItem *>(QStringLiteral("settingsColumn"));
        QVERIFY(column);

        for (const bool flipped : {false, true}) {
            if (flipped) {
                device.update({{"confGestures", false},
                               {"confDoubleClickEnabled", true},
                               {"confBuzzer", false},
                               {"confVerticalDirection", 1}});
            }
            QTRY_VERIFY(column->isVisible() && column->width() > 0);
            QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("restoreOffer"))->isVisible());
            // A synchronous frame: the layouts have been polished by its end.
            QTest::qWait(50);
            window->grabWindow();
            QStringList faults;
            checkRows(column, column, faults);
            checkGeometry(column, column, faults);
            checkCaptions(column, faults);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // The banner grows with its message in every language and at large
    // text: over the loaded page, where the settings make room for it, and
    // on the empty page with the countdown to the next search.
    void bannerHoldsItsText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("loaded");
        for (const int pointSize : {11, 22}) {
            for (const char *code : {"", "de", "fi", "fr", "ja"}) {
                for (const bool loaded : {true, false}) {
                    QTest::addRow("%s %d pt, %s", *code ? code : "source texts", pointSize,
                                  loaded ? "a change not confirmed" : "no device found")
                        << QString::fromLatin1(code) << pointSize << loaded;
                }
            }
        }
    }

    void bannerHoldsItsText()
    {
        QFETCH(QString, code);
        QFETCH(int, pointSize);
        QFETCH(bool, loaded);
        QTranslator translator;
        QVERIFY(useLanguage(translator, code, pointSize));
        FakeDevice device;
        if (loaded) {
            device.update(FakeDevice::loadedSample());
            // The longest message the backend shows over the settings.
            device.update(
                {{"errorMsg", QCoreApplication::translate(
                                  "main", "The Vuno X did not confirm the new %1 setting; the page "
                                          "shows %2, the value it last confirmed.")
                                  .arg(QCoreApplication::translate("main", "horizontal speed"),
                                       QStringLiteral("55"))}});
        } else {
            device.update(
                {{"errorMsg", QCoreApplication::translate("main", "Could not find Vuno X")},
                 {"searchAgainIn", 10}});
        }
        QQmlApplicationEngine engine;
        QQuickWindow *window = openWindow(engine, device, nullptr);
        QVERIFY(window);
        auto *banner = window->findChild<QQuickItem *>(QStringLiteral("errorBanner"));
        QVERIFY(banner);
        QTRY_VERIFY(banner->isVisible());
        QTest::qWait(50);
        window->grabWindow();
        QStringList faults;
        checkGeometry(banner, banner, faults);
        checkInside(banner, banner, faults);
        if (loaded) {
            auto *flick = window->findChild<QQuickItem *>(QStringLiteral("contentFlickable"));
            QVERIFY(flick);
            const qreal settingsTop = flick->mapToScene(QPointF(0, 0)).y();
            const qreal bannerBottom = banner->mapToScene(QPointF(0, banner->height())).y();
            if (settingsTop < bannerBottom)
                faults << QStringLiteral("the settings begin at y %1, above the banner's end at %2")
                              .arg(settingsTop)
                              .arg(bannerBottom);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(PageLayoutTest)
#include "tst_pagelayout.moc"
