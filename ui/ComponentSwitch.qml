import QtQuick
import QtQuick.Controls

Switch {
    id: control

    checked: true

    indicator: Rectangle {
        implicitWidth: 32
        implicitHeight: 18
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: 9
        color: "#ffffff"
        border.color: "#4FC9EB"

        Rectangle {
            x: control.checked ? parent.width - width : 0
            width: 18
            height: 18
            radius: 9
            color: control.checked ? "#4FC9EB" : "#ffffff"
            border.color: "#4FC9EB"
        }
    }
}
