pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VunoConf

// The device's settings, built only once a device has been loaded (the page
// creates it from this file then, so that neither these documents nor the
// controls' style are loaded for the first frames). Sliders span it by the
// layout's rule (Layout.fillWidth): their own width, taken from the
// column's, would lag one layout pass behind. Its rows are made from the
// device's settings list, one setting after another in the list's order,
// each from the part of this file for its kind; the settings' texts come
// translated with the list, the rest belong to the page, hence qsTranslate
// with the page's context.
ColumnLayout {
    id: column

    required property AbstractDevice device
    // How the user likes the page shown, kept between starts; none: the
    // column keeps the choice while it lives.
    required property PageOptions options
    property bool ownShowNumbers: true
    readonly property Item firstControl: settingRows.length > 0 ? settingRows[0].control : null
    readonly property bool showNumbers: options !== null ? options.showNumbers : ownShowNumbers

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
        readonly property Item control: toggle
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

    function stepWord(slider, words) {
        return words[Math.round(slider.value - slider.from)]
    }

    // While the pointer holds a slider the backend writes the hand's latest
    // value, not every step the link has no room for.
    Binding {
        target: column.device
        property: "dragging"
        value: {
            for (let i = 0; i < column.settingRows.length; ++i) {
                if (column.settingRows[i].held)
                    return true
            }
            return false
        }
    }

    // The controls of the settings list's row `setting`, which the column
    // takes in as its own rows, in the order of `parts`.
    component Setting: QtObject {
        required property var setting
        // What the column shows, from the top.
        property list<Item> parts
        // The control that takes the focus, and whether the pointer holds it.
        property Item control: null
        property bool held: false
        // A unit that does not offer an optional setting reads it as below
        // its range.
        readonly property bool shown: !setting.optional || setting.value >= setting.minimum
    }

    // The room after a setting, none within a group.
    component SettingGap: Gap {
        required property Setting owner
        objectName: owner.setting.pageName + "Gap"
        Layout.preferredHeight: owner.setting.gapAfter
        visible: owner.shown && owner.setting.gapAfter > 0
    }

    // A slider with its label (unless the switch that enables it names
    // it), its captions, and why it is dimmed while it does nothing.
    component SliderSetting: Setting {
        id: sliderSetting

        readonly property bool stepped: setting.kind === "steppedSlider"
        readonly property bool hasStepTips: setting.stepTips.length > 0

        control: slider
        held: slider.pressed
        // Only a slider with a tip for each step shows one, over its handle.
        Component.onCompleted: {
            if (hasStepTips)
                stepTip.createObject(slider)
        }
        parts: [
            ComponentSettingLabel {
                objectName: sliderSetting.setting.pageName + "Label"
                visible: sliderSetting.shown && sliderSetting.setting.enabledBy === ""
                forControl: slider
                text: sliderSetting.setting.label
                tooltipText: sliderSetting.setting.explanation
            },
            ComponentSlider {
                id: slider
                objectName: sliderSetting.setting.pageName + "Slider"
                visible: sliderSetting.shown
                Layout.fillWidth: true
                showsNumber: column.showNumbers
                Accessible.name: sliderSetting.stepped
                    ? column.namedWithValue(sliderSetting.setting.label, column.stepWord(slider, captions.texts))
                    : sliderSetting.setting.label
                Accessible.description: (enabled ? "" : disabledNote.text + " ")
                    + column.rangeDescription(sliderSetting.setting.explanation, captions.low, captions.high)
                from: sliderSetting.setting.minimum
                to: sliderSetting.setting.maximum
                stepSize: sliderSetting.setting.step
                // It means nothing while the switch that enables it is off.
                enabled: sliderSetting.setting.enabled
                value: sliderSetting.setting.value
                onMoved: {
                    sliderSetting.setting.value = value
                    if (sliderSetting.stepped && !pressed)
                        column.valueSaid(column.stepWord(slider, captions.texts))
                }

                // The value tooltip also shows on hover where the platform
                // would not track hovering by default.
                Binding on hoverEnabled {
                    when: sliderSetting.hasStepTips
                    value: true
                }

                Component {
                    id: stepTip
                    ComponentToolTip {
                        objectName: sliderSetting.setting.pageName + "ToolTip"
                        parent: slider.handle
                        // A tooltip is not hidden with the column it belongs to.
                        pointerOver: slider.hovered && column.visible
                        // Keyboard focus shows the setting's explanation instead:
                        // one tooltip at a time.
                        requested: slider.pressed
                        text: sliderSetting.setting.stepTips[Math.round(slider.value - slider.from)]
                    }
                }
            },
            // One caption for each end, or for each step.
            ComponentCaptionRow {
                id: captions
                objectName: sliderSetting.setting.pageName + "Captions"
                visible: sliderSetting.shown
                forControl: slider
                texts: sliderSetting.setting.captions
            },
            Label {
                id: disabledNote
                objectName: sliderSetting.setting.pageName + "OffNote"
                Layout.fillWidth: true
                visible: sliderSetting.shown && !slider.enabled
                text: sliderSetting.setting.disabledNote
                color: Theme.label
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                // The slider's description says it to a screen reader.
                Accessible.ignored: true
            },
            SettingGap { owner: sliderSetting }
        ]
    }

    component SwitchSetting: Setting {
        id: switchSetting

        control: switchRow.control
        parts: [
            SwitchRow {
                id: switchRow
                objectName: switchSetting.setting.pageName + "Row"
                visible: switchSetting.shown
                text: switchSetting.setting.label
                tooltipText: switchSetting.setting.explanation
                checked: switchSetting.setting.value !== 0
                onToggled: switchSetting.setting.value = checked ? 1 : 0
            },
            SettingGap { owner: switchSetting }
        ]
    }

    // Which side the unit is worn on, between the two sides' names.
    component SideSetting: Setting {
        id: sideSetting

        readonly property string sideWord: setting.captions[positionSwitch.checked ? 1 : 0]

        control: positionSwitch
        parts: [
            ComponentSettingLabel {
                id: sideLabel
                objectName: sideSetting.setting.pageName + "Selector"
                visible: sideSetting.shown
                forControl: positionSwitch
                onLabelTapped: positionSwitch.flip()
                text: sideSetting.setting.label
                tooltipText: sideSetting.setting.explanation

                Label { text: sideSetting.setting.captions[0] }
                ComponentPositionSwitch {
                    id: positionSwitch
                    objectName: sideSetting.setting.pageName + "Switch"
                    // A screen reader hears the side it is set to.
                    Accessible.name: column.namedWithValue(sideLabel.text, sideSetting.sideWord)
                    Accessible.description: sideLabel.tooltipText + " "
                        + qsTranslate("PageConfig", "Press for the other side.")
                    checked: sideSetting.setting.value !== 0
                    onToggled: {
                        sideSetting.setting.value = checked ? 1 : 0
                        column.valueSaid(sideSetting.sideWord)
                    }
                }
                Label { text: sideSetting.setting.captions[1] }
            },
            SettingGap { owner: sideSetting }
        ]
    }

    Component {
        id: sliderSettingMaker
        SliderSetting {}
    }
    Component {
        id: switchSettingMaker
        SwitchSetting {}
    }
    Component {
        id: sideSettingMaker
        SideSetting {}
    }

    // The rows of the device's settings list, read once: the list never
    // changes its rows. Hidden, so that the layout leaves it out.
    Item {
        visible: false

        Repeater {
            id: settingsList
            model: column.device.settings
            delegate: Item {
                required property var model
            }
        }
    }

    // One setting for each row of the list, in its order; the page's own
    // rows, declared below, are moved after them.
    property list<Setting> settingRows
    Component.onCompleted: {
        const made = []
        for (let i = 0; i < settingsList.count; ++i) {
            const setting = settingsList.itemAt(i).model
            const kind = setting.kind === "switch" ? switchSettingMaker
                : setting.kind === "sideSwitch" ? sideSettingMaker : sliderSettingMaker
            const row = kind.createObject(column, { setting: setting })
            for (let j = 0; j < row.parts.length; ++j)
                row.parts[j].parent = column
            made.push(row)
        }
        settingRows = made
        for (const own of [numbersRow, pageEnd]) {
            own.parent = null
            own.parent = column
        }
    }

    // The page's own choice, last, after the device's settings.
    SwitchRow {
        id: numbersRow
        objectName: "numbersRow"
        text: qsTranslate("PageConfig", "Numbers beside the sliders")
        tooltipText: qsTranslate("PageConfig", "Shows each slider's value as a number. Only this window changes, not the Vuno X.")
        checked: column.showNumbers
        onToggled: {
            if (column.options !== null)
                column.options.showNumbers = checked
            else
                column.ownShowNumbers = checked
        }
    }

    Gap {
        id: pageEnd
        Layout.preferredHeight: Theme.groupGap
    }
}
