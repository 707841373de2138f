import QtQuick
import QtQuick.Controls.Material as M

M.Slider {
    id: control

    from: 0
    to: 100
    snapMode: M.Slider.SnapAlways
    implicitWidth: parent ? parent.width : 0
    // The handle is drawn from edge to edge, so presses must map the same way.
    horizontalPadding: 0

    background: Rectangle {
        x: 0
        y: (control.height - height) / 2
        width: control.width
        height: 4
        radius: 2
        color: "#c0c0c0"

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: "#4FC9EB"
        }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: 15
        height: 15
        radius: 10
        color: "#4FC9EB"
        border.color: "#c0c0c0"
    }
}
