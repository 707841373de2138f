import QtQuick
import QtQuick.Controls

// A two-position switch drawn as a line with a knob that sits at the end
// the switch points to (`checked`: the right end). Both ends are equally
// valid choices, so it is a button that its user names by the end it is
// set to, not a check box that is on or off: a screen reader says the side.
Button {
    id: control

    // Only the track and its knob are drawn.
    background: null
    contentItem: null

    // Not a check box: a press moves the knob to the other end through
    // flip(), which reports it as the switches do.
    checkable: false
    checked: true
    padding: 6
    implicitWidth: indicator.implicitWidth + leftPadding + rightPadding
    implicitHeight: indicator.implicitHeight + topPadding + bottomPadding

    // A click, Space, Return or a screen reader's press, each once.
    onClicked: flip()
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()
    Accessible.onPressAction: flip()

    // Through the control, which leaves its user's binding of `checked` in
    // place, so that it still follows the device.
    function flip() {
        toggle()
        toggled()
    }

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

    // Around the track and its knob, never shown for a pointer press.
    ComponentFocusRing {
        parent: control.indicator
        anchors.centerIn: parent
        width: parent.width + Theme.focusRingSpread
        height: 28
        radius: height / 2
        control: control
    }
}
