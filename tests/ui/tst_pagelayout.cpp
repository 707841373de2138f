#include "fakedevice.h"
#include "fakememory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

// The settings page's rows must show every text whole, in every language the
// program ships, at a common desktop font size.
constexpr int pointSize = 11;
// Sub-pixel rounding of text metrics.
constexpr qreal slack = 0.5;

bool isText(const QQuickItem *item)
{
    return item->metaObject()->indexOfProperty("contentWidth") >= 0 &&
           item->metaObject()->indexOfProperty("text") >= 0 &&
           !item->property("text").toString().isEmpty();
}

// Describes every fault of `item` and the items below it: a text wider than
// its box (a squeezed label draws over its neighbours), a box that leaves
// the column, and siblings of a row that overlap.
void checkGeometry(QQuickItem *item, QQuickItem *column, QStringList &faults)
{
    if (!item->isVisible())
        return;
    if (isText(item)) {
        const QString text = item->property("text").toString();
        const qreal contentWidth = item->property("contentWidth").toReal();
        if (contentWidth > item->width() + slack)
            faults << QStringLiteral("\"%1\" needs %2 px, has %3")
                          .arg(text)
                          .arg(contentWidth)
                          .arg(item->width());
        const QRectF box = item->mapRectToItem(column, QRectF(0, 0, contentWidth, item->height()));
        if (box.left() < -slack || box.right() > column->width() + slack)
            faults << QStringLiteral("\"%1\" spans x %2 to %3 of a column %4 px wide")
                          .arg(text)
                          .arg(box.left())
                          .arg(box.right())
                          .arg(column->width());
    }
    if (item->inherits("QQuickRowLayout")) {
        QList<QQuickItem *> cells;
        for (QQuickItem *child : item->childItems()) {
            if (child->isVisible())
                cells << child;
        }
        std::sort(cells.begin(), cells.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        for (qsizetype i = 1; i < cells.size(); ++i) {
            const QQuickItem *left = cells.at(i - 1);
            if (left->x() + left->width() > cells.at(i)->x() + slack)
                faults << QStringLiteral("%1 overlaps %2 in %3")
                              .arg(left->metaObject()->className(),
                                   cells.at(i)->metaObject()->className(), item->objectName());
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
// right-aligned text then ends past the window's edge. A row layout's
// implicit width is what its cells need side by side.
void checkRows(QQuickItem *item, const QQuickItem *column, QStringList &faults)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickRowLayout") && item->implicitWidth() > column->width() + slack) {
        faults << QStringLiteral("the row \"%1\" needs %2 px of the column's %3")
                      .arg(textsIn(item).join(QStringLiteral(" | ")))
                      .arg(item->implicitWidth())
                      .arg(column->width());
    }
    for (QQuickItem *child : item->childItems())
        checkRows(child, column, faults);
}

} // namespace

class PageLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QFont font = QGuiApplication::font();
        font.setPointSize(pointSize);
        QGuiApplication::setFont(font);
    }

    void rowsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"", "da", "de", "en", "es", "fi", "fr", "it", "ja", "nl", "sv"})
            QTest::newRow(*code ? code : "source texts") << QString::fromLatin1(code);
    }

    // The window as it opens, loaded, with the offer to restore remembered
    // settings; then with every switch flipped, since the "on" and "off"
    // state texts differ in length.
    void rowsFitInEveryLanguage()
    {
        QFETCH(QString, code);
        QTranslator translator;
        if (!code.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_") + code));
            QCoreApplication::installTranslator(&translator);
        }
        FakeDevice device;
        device.update(FakeDevice::loadedSample());
        FakeMemory memory;
        // A long date as locales write it.
        memory.offer(QStringLiteral("2026-12-31"));
        QQmlApplicationEngine engine;
        engine.setInitialProperties({{QStringLiteral("device"), QVariant::fromValue(&device)},
                                     {QStringLiteral("memory"), QVariant::fromValue(&memory)}});
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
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
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(PageLayoutTest)
#include "tst_pagelayout.moc"
