import QtQuick
import QtQuick.Controls

// Shown while the pointer is inside the parent, when the parent tracks that
// (a hover area); users of the tooltip may bind their own rule instead.
ToolTip {
    id: control

    visible: parent ? parent.containsMouse === true : false

    background: Rectangle {
        color: "white"
        border.width: 1
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: "black"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignJustify
    }
}
