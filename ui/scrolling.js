.pragma library

// The contentY of `flickable` that shows `item` whole, with `room` around
// it, moving the view as little as it can and never past its ends.
function contentYShowing(flickable, item, room) {
    const top = item.mapToItem(flickable.contentItem, 0, 0).y - room
    const bottom = top + item.height + 2 * room
    const lowest = Math.max(0, flickable.contentHeight - flickable.height)
    let y = flickable.contentY
    if (top < y)
        y = top
    else if (bottom > y + flickable.height)
        y = bottom - flickable.height
    return Math.max(0, Math.min(y, lowest))
}
