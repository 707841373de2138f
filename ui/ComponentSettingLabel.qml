import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T

// A setting's name with an info icon whose tooltip explains the setting.
// Items declared inside it are appended to the row after the icon.
RowLayout {
    id: settingLabel

    property alias text: label.text
    property alias tooltipText: tooltip.text
    property alias color: label.color
    // The control this label names: while it has keyboard focus, the
    // explanation shows as it does for the pointer over the icon.
    property T.Control forControl: null

    // A click or tap on the name, for rows whose name works their control.
    signal labelTapped

    // The icon's hover square fits inside the row, so the row below keeps
    // all of its own pointer strip.
    Layout.minimumHeight: Theme.pointerTarget

    Label {
        id: label
        objectName: "settingName"
        color: Theme.label
        // Large text wraps instead of pushing the row out of the window;
        // otherwise the name takes just its own width, the icon beside it.
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Layout.preferredWidth: Math.ceil(label.implicitWidth)
        Layout.maximumWidth: Layout.preferredWidth

        MouseArea {
            anchors.fill: parent
            onClicked: settingLabel.labelTapped()
        }
    }

    FontMetrics {
        id: lineMetrics
        font: label.font
    }

    Image {
        source: "static/iconmonstr-info-8.png"
        // One text line high, also when the name wraps onto more.
        Layout.preferredHeight: lineMetrics.height
        Layout.preferredWidth: height

        // Hovering takes effect over a square of at least 24 pixels around
        // the icon, however small the text line makes the icon.
        Item {
            id: pointerArea
            anchors.centerIn: parent
            width: Math.max(parent.width, Theme.pointerTarget)
            height: Math.max(parent.height, Theme.pointerTarget)
        }

        MouseArea {
            id: infoIconMouseArea
            objectName: "infoIconMouseArea"
            anchors.fill: parent
            containmentMask: pointerArea
            hoverEnabled: true

            ComponentToolTip {
                id: tooltip
                objectName: "infoToolTip"
                pointerOver: infoIconMouseArea.containsMouse
                requested: settingLabel.forControl !== null && settingLabel.forControl.visualFocus
            }
        }
    }
}
