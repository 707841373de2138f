import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The device's settings, built only once a device has been loaded (the page
// creates it from this file then, so that neither these documents nor the
// controls' style are loaded for the first frames). Sliders span it by the
// layout's rule (Layout.fillWidth): their own width, taken from the
// column's, would lag one layout pass behind. The settings' own texts are
// the settings table's, in its context "Settings"; the rest belong to the
// page, hence qsTranslate with the page's context.
ColumnLayout {
    id: column

    required property var device
    // How the user likes the page shown (`showNumbers`), kept by the page.
    required property var options
    readonly property Item firstControl: speedHSlider
    readonly property bool showNumbers: options.showNumbers

    // The word of a stepped slider's new step, or the side the wearing side
    // switch was set to, after a key or a screen reader's step: Qt 6.4 gives
    // a screen reader such a value only as a number, so the page says it.
    signal valueSaid(string text)

    Layout.fillWidth: true

    component Gap: Rectangle {
        color: Theme.spacer
        Layout.fillWidth: true
    }

    // A setting label ending in an on/off switch with its state text.
    component SwitchRow: ComponentSettingLabel {
        id: switchRow

        property alias checked: toggle.checked
        signal toggled

        forControl: toggle
        onLabelTapped: toggle.flip()

        Label {
            id: stateText
            objectName: "stateText"
            text: toggle.checked ? onText.text : offText.text
            horizontalAlignment: Text.AlignRight
            // As wide as the wider of its texts, so that a flip never moves
            // the switch onto a line of its own or back.
            Layout.preferredWidth: Math.ceil(Math.max(implicitWidth, onText.advanceWidth, offText.advanceWidth))

            TextMetrics {
                id: onText
                font: stateText.font
                text: qsTranslate("PageConfig", "On")
            }
            TextMetrics {
                id: offText
                font: stateText.font
                text: qsTranslate("PageConfig", "Off")
            }
        }
        ComponentSwitch {
            id: toggle
            objectName: "switch"
            Accessible.name: switchRow.text
            Accessible.description: switchRow.tooltipText
            onToggled: switchRow.toggled()
        }
    }

    // The whole row of `control` in `target`'s coordinates: the control with
    // what names it (its label above, its captions below), all of which the
    // keyboard's focus brings into view.
    function rowOf(control, target) {
        const own = control.mapToItem(target, 0, 0, control.width, control.height)
        let top = own.y
        let bottom = own.y + own.height
        for (let i = 0; i < children.length; ++i) {
            const part = children[i]
            if (!part.visible || part.forControl !== control)
                continue
            const area = part.mapToItem(target, 0, 0, part.width, part.height)
            top = Math.min(top, area.y)
            bottom = Math.max(bottom, area.y + area.height)
        }
        return { top: top, bottom: bottom }
    }

    // A screen reader hears a slider's explanation and what its two ends
    // mean; the slider's range itself does not reach it.
    function rangeDescription(explanation, low, high) {
        return explanation + " " + qsTranslate("PageConfig", "From %1 to %2.").arg(low).arg(high)
    }

    // A control whose value is a word, named with that word: a screen
    // reader speaks the name when the control takes the focus (the value
    // itself reaches it only as a bare number).
    function namedWithValue(name, valueWord) {
        return qsTranslate("PageConfig", "%1: %2").arg(name).arg(valueWord)
    }

    // What each step of the stepped sliders means, from the lowest up, in
    // the words of their captions.
    readonly property var tremorSteps: [qsTranslate("Settings", "Off"), qsTranslate("Settings", "Low"),
        qsTranslate("Settings", "Medium"), qsTranslate("Settings", "High"), qsTranslate("Settings", "Max")]
    readonly property var powerSteps: [qsTranslate("Settings", "Best performance"),
        qsTranslate("Settings", "Balanced"), qsTranslate("Settings", "Best battery life")]

    function stepWord(slider, words) {
        return words[Math.round(slider.value - slider.from)]
    }

    // While the pointer holds a slider the backend writes the hand's latest
    // value, not every step the link has no room for.
    Binding {
        target: column.device
        property: "dragging"
        value: speedHSlider.pressed || speedVSlider.pressed || tremorSlider.pressed
               || doubleClickSlider.pressed || powerSlider.pressed
    }

    ComponentSettingLabel {
        id: speedHLabel
        objectName: "speedHLabel"
        forControl: speedHSlider
        text: qsTranslate("Settings", "Horizontal sensitivity")
        tooltipText: qsTranslate("Settings", "Horizontal pointer speed")
    }
    ComponentSlider {
        id: speedHSlider
        objectName: "speedHSlider"
        Layout.fillWidth: true
        showsNumber: column.showNumbers
        Accessible.name: speedHLabel.text
        Accessible.description: column.rangeDescription(speedHLabel.tooltipText, hSpeedCaptions.low, hSpeedCaptions.high)
        value: column.device.confSpeedH
        onMoved: column.device.confSpeedH = value
    }
    ComponentCaptionRow {
        id: hSpeedCaptions
        objectName: "speedHCaptions"
        forControl: speedHSlider
        texts: [qsTranslate("Settings", "Min"), qsTranslate("Settings", "Max")]
    }

    ComponentSettingLabel {
        id: speedVLabel
        objectName: "speedVLabel"
        forControl: speedVSlider
        text: qsTranslate("Settings", "Vertical sensitivity")
        tooltipText: qsTranslate("Settings", "Vertical pointer speed")
    }
    ComponentSlider {
        id: speedVSlider
        objectName: "speedVSlider"
        Layout.fillWidth: true
        showsNumber: column.showNumbers
        Accessible.name: speedVLabel.text
        Accessible.description: column.rangeDescription(speedVLabel.tooltipText, vSpeedCaptions.low, vSpeedCaptions.high)
        value: column.device.confSpeedV
        onMoved: column.device.confSpeedV = value
    }
    ComponentCaptionRow {
        id: vSpeedCaptions
        objectName: "speedVCaptions"
        forControl: speedVSlider
        texts: [qsTranslate("Settings", "Min"), qsTranslate("Settings", "Max")]
    }

    Gap { Layout.preferredHeight: 30 }

    ComponentSettingLabel {
        id: tremorLabel
        objectName: "tremorLabel"
        forControl: tremorSlider
        text: qsTranslate("Settings", "Tremor filter")
        tooltipText: qsTranslate("Settings", "The tremor filter reduces unwanted pointer movement caused by shaking.")
    }
    ComponentSlider {
        id: tremorSlider
        objectName: "tremorSlider"
        Layout.fillWidth: true
        showsNumber: column.showNumbers
        Accessible.name: column.namedWithValue(tremorLabel.text, column.stepWord(tremorSlider, column.tremorSteps))
        Accessible.description: column.rangeDescription(tremorLabel.tooltipText, tremorCaptions.low, tremorCaptions.high)
        from: 0
        to: 4
        stepSize: 1
        value: column.device.confTremor
        onMoved: {
            column.device.confTremor = value
            if (!pressed)
                column.valueSaid(column.stepWord(tremorSlider, column.tremorSteps))
        }
    }
    // One caption for each of the filter's five steps.
    ComponentCaptionRow {
        id: tremorCaptions
        objectName: "tremorCaptions"
        forControl: tremorSlider
        texts: column.tremorSteps
    }

    Gap { Layout.preferredHeight: Theme.groupGap }

    SwitchRow {
        objectName: "gestureRow"
        text: qsTranslate("Settings", "Gestures")
        tooltipText: qsTranslate("Settings", "Commonly used mouse features can be activated by gestures hands free.")
        checked: column.device.confGestures
        onToggled: column.device.confGestures = checked
    }

    Gap { Layout.preferredHeight: Theme.groupGap }

    ComponentSettingLabel {
        id: positionSelector
        objectName: "positionSelector"
        visible: column.device.confVerticalDirection >= 0
        forControl: positionSwitch
        onLabelTapped: positionSwitch.flip()
        text: qsTranslate("Settings", "Usage side")
        tooltipText: qsTranslate("Settings", "Which side of your head Vuno X is worn.")

        Label { id: leftSideText; text: qsTranslate("Settings", "Left") }
        ComponentPositionSwitch {
            id: positionSwitch
            objectName: "positionSwitch"
            // A screen reader hears the side it is set to.
            Accessible.name: column.namedWithValue(positionSelector.text,
                                                   checked ? rightSideText.text : leftSideText.text)
            Accessible.description: positionSelector.tooltipText + " "
                + qsTranslate("PageConfig", "Press for the other side.")
            checked: column.device.confVerticalDirection !== 0
            onToggled: {
                column.device.confVerticalDirection = checked ? 1 : 0
                column.valueSaid(checked ? rightSideText.text : leftSideText.text)
            }
        }
        Label { id: rightSideText; text: qsTranslate("Settings", "Right") }
    }
    Gap {
        objectName: "positionGap"
        Layout.preferredHeight: Theme.groupGap
        visible: positionSelector.visible
    }

    SwitchRow {
        id: doubleClickRow
        objectName: "doubleClickRow"
        text: qsTranslate("Settings", "Double-click assistant")
        tooltipText: qsTranslate("Settings", "The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.")
        checked: column.device.confDoubleClickEnabled
        onToggled: column.device.confDoubleClickEnabled = checked
    }
    ComponentSlider {
        id: doubleClickSlider
        objectName: "doubleClickSlider"
        Layout.fillWidth: true
        showsNumber: column.showNumbers
        Accessible.name: qsTranslate("Settings", "Double-click delay")
        Accessible.description: (enabled ? "" : doubleClickOffNote.text + " ")
            + column.rangeDescription(doubleClickRow.tooltipText, doubleClickCaptions.low, doubleClickCaptions.high)
        // The delay means nothing while the assistant is off.
        enabled: column.device.confDoubleClickEnabled
        value: column.device.confDoubleClick
        onMoved: column.device.confDoubleClick = value
    }
    ComponentCaptionRow {
        id: doubleClickCaptions
        objectName: "doubleClickCaptions"
        forControl: doubleClickSlider
        texts: [qsTranslate("Settings", "Short"), qsTranslate("Settings", "Long")]
    }
    Label {
        id: doubleClickOffNote
        objectName: "doubleClickOffNote"
        Layout.fillWidth: true
        visible: !doubleClickSlider.enabled
        text: qsTranslate("Settings", "The delay is used only while the double-click assistant is on.")
        color: Theme.label
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        // The slider's description says it to a screen reader.
        Accessible.ignored: true
    }

    Gap { Layout.preferredHeight: Theme.groupGap }

    SwitchRow {
        objectName: "buzzerRow"
        text: qsTranslate("Settings", "Buzzer")
        tooltipText: qsTranslate("Settings", "The mouse has a buzzer that plays notification sounds to assist you in using the device.")
        checked: column.device.confBuzzer
        onToggled: column.device.confBuzzer = checked
    }

    Gap { Layout.preferredHeight: Theme.groupGap }

    ComponentSettingLabel {
        id: powerLabel
        objectName: "powerLabel"
        forControl: powerSlider
        text: qsTranslate("Settings", "Performance")
        tooltipText: qsTranslate("Settings", "Performance mode chooses between the best performance and the longest battery life.")
    }
    ComponentSlider {
        id: powerSlider
        objectName: "powerSlider"
        Layout.fillWidth: true
        showsNumber: column.showNumbers
        Accessible.name: column.namedWithValue(powerLabel.text, column.stepWord(powerSlider, column.powerSteps))
        Accessible.description: column.rangeDescription(powerLabel.tooltipText, powerCaptions.low, powerCaptions.high)
        from: 1
        to: 3
        stepSize: 1
        value: column.device.confPowerSave
        onMoved: {
            column.device.confPowerSave = value
            if (!pressed)
                column.valueSaid(column.stepWord(powerSlider, column.powerSteps))
        }
        // The value tooltip also shows on hover where the platform
        // would not track hovering by default.
        hoverEnabled: true

        ComponentToolTip {
            objectName: "powerToolTip"
            parent: powerSlider.handle
            // A tooltip is not hidden with the column it belongs to.
            pointerOver: powerSlider.hovered && column.visible
            // Keyboard focus shows the setting's explanation instead:
            // one tooltip at a time.
            requested: powerSlider.pressed
            text: powerSlider.value === 1 ? qsTranslate("Settings", "Best performance")
                : powerSlider.value === 2 ? qsTranslate("Settings", "Good performance and battery life.")
                : qsTranslate("Settings", "Best battery life, automatic power off enabled")
        }
    }
    ComponentCaptionRow {
        id: powerCaptions
        objectName: "powerCaptions"
        forControl: powerSlider
        texts: column.powerSteps
    }

    Gap { Layout.preferredHeight: Theme.groupGap }

    // The page's own choice, last, after the device's settings.
    SwitchRow {
        objectName: "numbersRow"
        text: qsTranslate("PageConfig", "Numbers beside the sliders")
        tooltipText: qsTranslate("PageConfig", "Shows each slider's value as a number. Only this window changes, not the Vuno X.")
        checked: column.showNumbers
        onToggled: column.options.showNumbers = checked
    }

    Gap { Layout.preferredHeight: Theme.groupGap }
}
