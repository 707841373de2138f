import QtQuick

// The keyboard focus ring: an outline only, sized and shown by its user.
Rectangle {
    objectName: "focusRing"
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
}
