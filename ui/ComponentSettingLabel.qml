import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T

// A setting's name with an info icon whose tooltip explains the setting.
// Items declared inside it are the setting's controls: beside the name while
// both fit in the row, otherwise on a line of their own under it, where they
// keep to the right as beside it.
GridLayout {
    id: settingLabel

    property alias text: label.text
    property alias tooltipText: tooltip.text
    property alias color: label.color
    // The control this label names: while it has keyboard focus, the
    // explanation shows as it does for the pointer over the icon.
    property T.Control forControl: null
    default property alias controls: controls.data

    // The width of the column the row spans. Zero until known: then the name
    // keeps its own width, beside its controls.
    readonly property real rowWidth: parent ? parent.width : 0
    // Decided on the name's unwrapped width, not on what the layout gave it,
    // so that a name wrapped under its controls does not bring them back.
    readonly property bool stacked: controlLine.visible && rowWidth > 0
        && Math.ceil(label.implicitWidth) + nameLine.spacing + icon.width
           + columnSpacing + controlLine.implicitWidth > rowWidth

    // A click or tap on the name, for rows whose name works their control.
    signal labelTapped

    Layout.fillWidth: true
    // The icon's hover square fits inside the row, so the row below keeps
    // all of its own pointer strip.
    Layout.minimumHeight: Theme.pointerTarget
    columns: stacked ? 1 : 2

    // The name and its icon, placed by hand: the name wraps within the width
    // the row gives it, and the row takes up the height that makes.
    Item {
        id: nameLine

        readonly property int spacing: settingLabel.columnSpacing

        // No wider than the row, so that a long name never widens the column.
        implicitWidth: Math.min(Math.ceil(label.implicitWidth) + spacing + icon.width,
                                settingLabel.rowWidth > 0 ? settingLabel.rowWidth : Infinity)
        implicitHeight: Math.max(label.height, icon.height)
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth

        Label {
            id: label
            objectName: "settingName"
            // Whole pixels, as a layout would place it.
            y: Math.round((nameLine.height - height) / 2)
            color: Theme.label
            // Large text wraps instead of pushing the row out of the window,
            // within a word only where the word alone is wider than the row;
            // otherwise the name takes just its own width, the icon beside it.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            width: Math.min(Math.ceil(implicitWidth),
                            settingLabel.rowWidth > 0 ? Math.max(0, settingLabel.rowWidth - nameLine.spacing - icon.width) : Infinity)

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
            id: icon
            source: "static/iconmonstr-info-8.png"
            x: label.width + nameLine.spacing
            y: Math.round((nameLine.height - height) / 2)
            // One text line high, also when the name wraps onto more.
            height: lineMetrics.height
            width: height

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

    // The controls keep to the row's right end, beside the name or under it.
    Item {
        id: controlLine
        visible: controls.children.length > 0
        implicitWidth: controls.implicitWidth
        implicitHeight: controls.implicitHeight
        Layout.fillWidth: true

        RowLayout {
            id: controls
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
