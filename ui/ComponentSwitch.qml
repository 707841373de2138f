import QtQuick
import QtQuick.Controls

Switch {
    id: control

    checked: true
    // Screen readers tell a check box's state only when it is checkable.
    Accessible.checkable: true
    Accessible.checked: checked

    // Space toggles through the control itself; Return does the same here,
    // as people expect of a switch on a settings page.
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()
    // A screen reader's toggle or press is a user's toggle too, so the page
    // hears of it and writes the new state.
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()

    function flip() {
        toggle()
        toggled()
    }

    indicator: Rectangle {
        implicitWidth: 32
        implicitHeight: 18
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: 9
        color: Theme.paper
        border.color: Theme.accent

        Rectangle {
            x: control.checked ? parent.width - width : 0
            width: 18
            height: 18
            radius: 9
            color: control.checked ? Theme.accent : Theme.paper
            border.color: Theme.accent
        }
    }

    // A ring around the track and its knob (at most 18 high), never shown
    // for a pointer press.
    ComponentFocusRing {
        parent: control.indicator
        anchors.centerIn: parent
        width: parent.width + Theme.focusRingSpread
        height: 28
        radius: height / 2
        control: control
    }
}
