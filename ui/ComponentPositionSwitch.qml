import QtQuick

// A two-position switch drawn as a line with a knob that sits at the end
// the switch points to; both ends are equally valid choices.
ComponentSwitch {
    id: control

    indicator: Rectangle {
        implicitWidth: 50
        implicitHeight: 20
        height: 4
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: 2
        color: "#c0c0c0"
        border.color: "#c0c0c0"

        Rectangle {
            x: control.checked ? parent.width - width : 0
            y: (parent.height - height) / 2
            width: 15
            height: 15
            radius: 10
            color: "#4FC9EB"
            border.color: "#c0c0c0"
        }
    }
}
