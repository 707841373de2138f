import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material as M

M.Slider {
    id: control

    from: 0
    to: 100
    // Whole values however it is moved: the device stores whole numbers, and
    // the page, the screen reader and the device must show the same one.
    stepSize: 1
    snapMode: M.Slider.SnapAlways
    // The names under which Qt's accessible item looks up a slider's range;
    // the controls' own `from` and `to` would reach a screen reader as 0 to 0.
    readonly property real minimumValue: Math.min(from, to)
    readonly property real maximumValue: Math.max(from, to)
    // Its value as a number to the right of the track, for a carer who
    // needs the exact setting. The number lies in a margin the slider keeps
    // in its layout, so the slider itself stays as wide as its track.
    property bool showsNumber: false
    readonly property real numberRoom: showsNumber ? Math.ceil(widestNumber.advanceWidth) + Theme.numberGap : 0
    Layout.rightMargin: numberRoom
    implicitWidth: parent ? parent.width - numberRoom : 0
    // Dimmed while it does nothing; whoever disables it says why.
    opacity: enabled ? 1 : Theme.disabledOpacity
    // The handle is drawn from edge to edge, so presses must map the same way.
    horizontalPadding: 0
    // The strip that takes presses is taller than the slider is drawn, so
    // that a head pointer does not have to hit a 12 pixel line.
    containmentMask: pointerArea

    // Moves as a drag does: the value changes through the control's own
    // increase()/decrease(), which leave the page's binding in place (an
    // assignment would cut the slider off from the device's later values),
    // and one move is reported for the change.
    function moveTo(target) {
        const bounded = Math.max(Math.min(from, to), Math.min(Math.max(from, to), target))
        if (bounded === value)
            return
        const ownStep = stepSize
        stepSize = Math.abs(bounded - value)
        if (bounded > value)
            increase()
        else
            decrease()
        stepSize = ownStep
        moved()
    }

    function stepsFromNearest(steps) {
        return from + (Math.round((value - from) / stepSize) + steps) * stepSize
    }

    // A screen reader's increase and decrease are key steps too.
    Accessible.onIncreaseAction: moveTo(stepsFromNearest(1))
    Accessible.onDecreaseAction: moveTo(stepsFromNearest(-1))

    Keys.onPressed: event => {
        const forward = mirrored ? -1 : 1
        switch (event.key) {
        case Qt.Key_Right: moveTo(stepsFromNearest(forward)); break
        case Qt.Key_Left: moveTo(stepsFromNearest(-forward)); break
        case Qt.Key_Up: moveTo(stepsFromNearest(1)); break
        case Qt.Key_Down: moveTo(stepsFromNearest(-1)); break
        case Qt.Key_PageUp: moveTo(stepsFromNearest(10)); break
        case Qt.Key_PageDown: moveTo(stepsFromNearest(-10)); break
        case Qt.Key_Home: moveTo(from); break
        case Qt.Key_End: moveTo(to); break
        default: return
        }
        event.accepted = true
    }

    Text {
        id: number
        objectName: "sliderNumber"
        x: control.width + Theme.numberGap
        width: control.numberRoom - Theme.numberGap
        anchors.verticalCenter: parent.verticalCenter
        visible: control.showsNumber
        text: Math.round(control.value)
        color: Theme.label
        horizontalAlignment: Text.AlignRight
        // The slider itself tells a screen reader its value.
        Accessible.ignored: true

        TextMetrics {
            id: widestNumber
            font: number.font
            // Room for every value up to 100 without the track moving.
            text: "000"
        }
    }

    Item {
        id: pointerArea
        y: (control.height - height) / 2
        width: control.width
        height: Math.max(control.height, Theme.pointerTarget)
    }

    background: Rectangle {
        x: 0
        y: (control.height - height) / 2
        width: control.width
        height: Theme.trackThickness
        radius: Theme.trackThickness / 2
        color: Theme.line

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: Theme.trackThickness / 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: Theme.knobSize
        height: Theme.knobSize
        radius: Theme.knobRadius
        color: Theme.accent
        // A light rim sets the knob off from the dark empty track.
        border.color: Theme.paper
        border.width: Theme.knobRimWidth

        // Not for a pointer press: a pointer user sees the slider as before.
        ComponentFocusRing {
            anchors.centerIn: parent
            width: parent.width + Theme.focusRingSpread
            height: width
            radius: width / 2
            control: control
        }
    }
}
