import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A setting's name with an info icon whose tooltip explains the setting.
// Items declared inside it are appended to the row after the icon.
RowLayout {
    property alias text: label.text
    property alias tooltipText: tooltip.text
    property alias color: label.color

    Label {
        id: label
        color: appWindow.labelColor
    }

    Image {
        source: "static/iconmonstr-info-8.png"
        Layout.preferredHeight: label.height
        Layout.preferredWidth: height

        MouseArea {
            id: infoIconMouseArea
            objectName: "infoIconMouseArea"
            anchors.fill: parent
            hoverEnabled: true

            ComponentToolTip {
                id: tooltip
                objectName: "infoToolTip"
            }
        }
    }
}
