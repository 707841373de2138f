#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Scrolls the settings so that `item` is in view, as a person scrolls to a
// control below the fold before clicking it.
inline void scrollIntoView(QQuickWindow *window, QQuickItem *item)
{
    auto *flick = window->findChild<QQuickItem *>("contentFlickable");
    auto *content = flick ? flick->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content || !content->isAncestorOf(item))
        return;
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal contentY = flick->property("contentY").toReal();
    if (top >= contentY && top + item->height() <= contentY + flick->height())
        return;
    const qreal lowest =
        qMax<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", qBound<qreal>(0, top - flick->height() / 2, lowest));
}

// Clicks an item of the window, brought into view, at a point given as
// fractions of its size.
inline void click(QQuickWindow *window, QQuickItem *item, qreal fx = 0.5, qreal fy = 0.5)
{
    scrollIntoView(window, item);
    const QPointF local(item->width() * fx, item->height() * fy);
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(local).toPoint());
}
