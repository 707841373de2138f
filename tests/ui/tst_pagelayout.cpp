#include "fakedevice.h"
#include "fakememory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

namespace {

// Sub-pixel rounding of text metrics.
constexpr qreal slack = 0.5;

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
        QFont font = QGuiApplication::font();
        font.setPointSize(pointSize);
        QGuiApplication::setFont(font);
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
