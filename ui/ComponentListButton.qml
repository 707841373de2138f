import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One line of a list on the page (the earlier or the named tunings): a
// button as wide as the column whose text wraps, at least a pointer target
// high. Space, Return, Enter and a screen reader's press all click it.
Button {
    id: button
    contentItem: Text {
        text: button.text
        font: button.font
        color: button.down ? Theme.paper : button.enabled ? Theme.accent : Theme.label
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
    implicitHeight: Math.max(Theme.pointerTarget + 8, contentItem.implicitHeight + 12)
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    padding: 6
    leftPadding: 10
    rightPadding: 10
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: clicked()
    background: Rectangle {
        radius: 5
        color: button.down ? Theme.focusRing : Theme.paper
        border.color: button.enabled ? Theme.accent : Theme.line

        ComponentFocusRing {
            anchors.fill: parent
            anchors.margins: -Theme.focusRingWidth - 1
            radius: parent.radius + Theme.focusRingWidth + 1
            control: button
        }
    }
}
