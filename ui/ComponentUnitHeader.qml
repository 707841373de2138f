import QtQuick
import QtQuick.Layouts

// Which unit the page shows, where the keyboard and a screen reader reach
// it, and the way to the other units in range.
ColumnLayout {
    id: header

    property string name
    property string address
    property string firmware
    // Battery charge in percent; -1: not known.
    property int battery: -1
    // The column's width, given from outside: the button's limit cannot be
    // taken from this layout's own width, which depends on it.
    property real availableWidth: 0

    signal otherUnitsRequested

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        // Its texts wrap rather than widen the row past the window.
        Layout.preferredWidth: 0
        spacing: 2

        // Reached by Tab, so that a screen reader reads it; a plain text item
        // (a Control would reach the accessible tree as a filler).
        Text {
            id: unitText
            objectName: "unitText"
            Layout.fillWidth: true
            activeFocusOnTab: true
            text: qsTr("%1 …%2").arg(header.name).arg(header.address.slice(-5))
            // Larger than the settings' names, and growing with the desktop's text.
            font.pointSize: addressText.font.pointSize * 1.5
            font.bold: true
            color: Theme.ink
            wrapMode: Text.Wrap
            // A heading: a screen reader reads its description too (a
            // text's it leaves out), so the address comes with the name.
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.description: qsTr("Address %1").arg(header.address)
                                    + (header.firmware !== "" ? ". " + qsTr("Firmware %1").arg(header.firmware) : "")
                                    + (header.battery >= 0 ? ". " + qsTr("Battery %1 percent").arg(header.battery) : "")
            Accessible.focusable: true

            ComponentFocusRing {
                anchors.fill: parent
                anchors.margins: -4
                control: unitText
            }
        }

        // The address, and the firmware on a line of its own that is kept
        // while the firmware is not yet read, so that nothing below moves
        // when it comes (the battery has its place in the band above).
        Text {
            id: addressText
            Layout.fillWidth: true
            text: qsTr("Address %1").arg(header.address)
            color: Theme.label
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            text: header.firmware !== "" ? qsTr("Firmware %1").arg(header.firmware) : " "
            color: Theme.label
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    ComponentChoiceButton {
        id: otherUnits
        objectName: "otherUnitsButton"
        // As wide as its name, in the page's own text size; its name wraps
        // where the column is narrower.
        Layout.preferredWidth: implicitWidth
        Layout.maximumWidth: header.availableWidth > 0 ? header.availableWidth : implicitWidth
        titleScale: 1
        text: qsTr("Other units…")
        onClicked: header.otherUnitsRequested()
    }
}
