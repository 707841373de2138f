pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The loaded device's earlier tunings: one button opens the list, and each
// line of it puts that tuning back. Reached by Tab and pressed with Space or
// Return like every control of the page.
ColumnLayout {
    id: earlier

    // One line per tuning, newest first: "14/12/2026: tremor filter 3, now 0".
    property var entries: []
    property bool open: false

    signal restoreRequested(int row)

    spacing: 6

    component ListButton: Button {
        id: button
        contentItem: Text {
            text: button.text
            font: button.font
            color: button.down ? Theme.paper : Theme.accent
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
            border.color: Theme.accent

            ComponentFocusRing {
                anchors.fill: parent
                anchors.margins: -Theme.focusRingWidth - 1
                radius: parent.radius + Theme.focusRingWidth + 1
                control: button
            }
        }
    }

    ListButton {
        objectName: "earlierTuningsButton"
        text: (earlier.open ? "\u25be " : "\u25b8 ") + qsTr("Earlier tunings (%1)").arg(earlier.entries.length)
        Accessible.description: qsTr("Lists the tunings this Vuno X had before; each can be put back.")
        onClicked: earlier.open = !earlier.open
    }

    Repeater {
        model: earlier.open ? earlier.entries : []
        delegate: ListButton {
            required property string modelData
            required property int index
            objectName: "earlierTuning" + index
            text: qsTr("Restore %1").arg(modelData)
            Accessible.description: qsTr("Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.")
            onClicked: {
                earlier.open = false
                earlier.restoreRequested(index)
            }
        }
    }
}
