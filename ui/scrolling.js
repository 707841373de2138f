.pragma library

// The contentY of `flickable` that shows `item` whole, with `room` around
// it, moving the view as little as it can and never past its ends.
function contentYShowing(flickable, item, room) {
    const top = item.mapToItem(flickable.contentItem, 0, 0).y
    return contentYShowingSpan(flickable, top, top + item.height, room)
}

// The same for the span of its content from `top` to `bottom`; a span
// taller than the view shows from its top.
function contentYShowingSpan(flickable, top, bottom, room) {
    const from = top - room
    const to = bottom + room
    const lowest = Math.max(0, flickable.contentHeight - flickable.height)
    let y = flickable.contentY
    if (from < y)
        y = from
    else if (to > y + flickable.height)
        y = Math.min(from, to - flickable.height)
    return Math.max(0, Math.min(y, lowest))
}
