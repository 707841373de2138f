import QtQuick

// The focus ring: an outline only, sized by its user and shown while the
// item it marks (`control`) has the focus, unless a pointer press gave it:
// a pointer user sees the page as before, but wherever the keyboard or the
// program put the focus, the user sees what keys will act on.
Rectangle {
    // The item whose focus the ring shows. A control tells why it got the
    // focus; any other item only takes it from the keyboard or the program.
    property var control: null

    objectName: "focusRing"
    visible: control !== null && control.activeFocus && control.focusReason !== Qt.MouseFocusReason
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
}
