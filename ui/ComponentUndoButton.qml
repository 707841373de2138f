import QtQuick
import QtQuick.Controls

// Takes back the last change on the page. Large enough for a head pointer
// to dwell on, and shown for a while after each change (long enough to move
// there) and as long as the pointer rests on it or it has the focus.
Button {
    id: undoButton

    // What a press takes back, "Undo horizontal speed 56"; empty: nothing.
    property string label
    // How long it stays after a change, in milliseconds.
    property int showFor: 10000

    // Counts the changes made: each one shows it for a while.
    property int changes: 0
    onChangesChanged: stay.restart()

    visible: label !== "" && (stay.running || hovered || activeFocus)
    text: label
    hoverEnabled: true
    // At least a 44 px square: the size a dwell can hit without care.
    implicitHeight: Math.max(44, contentItem.implicitHeight + 12)
    implicitWidth: Math.max(44, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 12
    rightPadding: 12
    // Leaving it gives the pointer the full time again, so a dwell that
    // slid off can come back.
    onHoveredChanged: {
        if (!hovered)
            stay.restart()
    }

    Accessible.name: label
    Accessible.description: qsTr("Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: clicked()

    Timer {
        id: stay
        interval: undoButton.showFor
    }

    contentItem: Text {
        text: "\u21b6 " + undoButton.text
        font: undoButton.font
        color: undoButton.down ? Theme.paper : Theme.accent
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 5
        color: undoButton.down ? Theme.focusRing : Theme.paper
        border.color: Theme.accent
        border.width: 2

        ComponentFocusRing {
            anchors.fill: parent
            anchors.margins: -Theme.focusRingWidth - 1
            radius: parent.radius + Theme.focusRingWidth + 1
            control: undoButton
        }
    }
}
