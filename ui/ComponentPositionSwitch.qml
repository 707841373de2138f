import QtQuick

// A two-position switch drawn as a line with a knob that sits at the end
// the switch points to; both ends are equally valid choices.
ComponentSwitch {
    id: control

    indicator: Rectangle {
        implicitWidth: 50
        implicitHeight: 20
        height: Theme.trackThickness
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: Theme.trackThickness / 2
        color: Theme.line
        border.color: Theme.line

        Rectangle {
            x: control.checked ? parent.width - width : 0
            y: (parent.height - height) / 2
            width: Theme.knobSize
            height: Theme.knobSize
            radius: Theme.knobRadius
            color: Theme.accent
            border.color: Theme.paper
            border.width: Theme.knobRimWidth
        }
    }
}
