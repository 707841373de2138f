import QtQuick
import QtQuick.Controls

// The device's battery: a drawn cell filled to its charge and the charge as
// text, both in the warning colour once it runs low, when the text also says
// so. Its tooltip and description carry the firmware revision, where a user
// looks for what the device runs. Tab reaches it, so that the keyboard and a
// screen reader get the warning and the firmware as the pointer does.
Item {
    id: battery
    objectName: "battery"

    // In percent; the owner shows the item only while it is known.
    property int level: 0
    property bool low: false
    // Empty while not known.
    property string firmware: ""

    readonly property color tint: low ? Theme.warning : Theme.label
    // The warning and the firmware: one line each in the tooltip.
    readonly property string warningLine: low ? qsTr("Battery low: charge Vuno X soon.") : ""
    readonly property string firmwareLine: firmware !== "" ? qsTr("Firmware version %1").arg(firmware) : ""

    function details(separator) {
        return warningLine + (warningLine !== "" && firmwareLine !== "" ? separator : "") + firmwareLine
    }

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, Theme.pointerTarget)

    activeFocusOnTab: true
    Accessible.role: Accessible.StaticText
    // All of it in the name: a screen reader reads a text's name, not its
    // description, when the text takes the focus.
    Accessible.name: qsTr("Battery %1 percent").arg(level) + (details(" ") !== "" ? ". " + details(" ") : "")
    Accessible.description: details(" ")
    Accessible.focusable: true

    ComponentFocusRing {
        anchors.fill: parent
        anchors.margins: -4
        radius: 4
        control: battery
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        // Outline, terminal and charge, drawn to the text's height.
        Item {
            id: cell
            width: Math.round(height * 2)
            height: Math.max(10, Math.round(levelText.font.pixelSize * 0.9))
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                id: outline
                width: parent.width - terminal.width
                height: parent.height
                radius: 2
                color: "transparent"
                border.width: 2
                border.color: battery.tint
            }
            Rectangle {
                id: terminal
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 2
                height: Math.round(parent.height / 2)
                color: battery.tint
            }
            Rectangle {
                objectName: "batteryCharge"
                x: 4
                y: 4
                height: parent.height - 8
                // An empty cell still shows a sliver: the level is known.
                width: Math.max(1, Math.round((outline.width - 8) * battery.level / 100))
                color: battery.low ? Theme.warning : Theme.accent
            }
        }

        Label {
            id: levelText
            objectName: "batteryText"
            // Low is said in words, not by the colour alone.
            text: battery.low ? qsTr("Battery low: %1 %").arg(battery.level) : qsTr("%1%").arg(battery.level)
            color: battery.tint
            font.bold: battery.low
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true

        ComponentToolTip {
            objectName: "batteryToolTip"
            pointerOver: pointer.containsMouse && text !== ""
            requested: battery.activeFocus && text !== ""
            text: battery.details("\n")
        }
    }
}
