import QtQuick
import QtTest
import VunoConf

// How the shared controls draw their ends and states.
Item {
    width: 300
    height: 200

    ComponentSlider { id: slider; y: 0 }
    ComponentSwitch { id: onOff; y: 50; width: 120 }
    ComponentPositionSwitch { id: leftRight; y: 100; width: 120 }

    TestCase {
        name: "Components"
        when: windowShown

        function test_sliderEnds_data() {
            return [
                { tag: "minimum", value: 0, filled: 0, handleX: 0 },
                { tag: "middle", value: 50, filled: 0.5, handleX: 0.5 },
                { tag: "maximum", value: 100, filled: 1, handleX: 1 },
            ]
        }

        function test_sliderEnds(data) {
            slider.value = data.value
            const track = slider.background
            const fill = track.children[0]
            compare(slider.width, 300, "spans its parent")
            compare(track.width, slider.width)
            compare(fill.width, data.filled * track.width)
            compare(slider.handle.x, data.handleX * (slider.width - slider.handle.width))
            if (data.value === 100)
                compare(slider.handle.x + slider.handle.width, slider.width)
        }

        function test_switchKnob_data() {
            return [
                { tag: "on", control: onOff, checked: true, knobAtRight: true, knobColor: "#127e9c" },
                { tag: "off", control: onOff, checked: false, knobAtRight: false, knobColor: "#ffffff" },
                { tag: "position right", control: leftRight, checked: true, knobAtRight: true, knobColor: "#127e9c" },
                { tag: "position left", control: leftRight, checked: false, knobAtRight: false, knobColor: "#127e9c" },
            ]
        }

        function test_switchKnob(data) {
            const control = data.control
            control.checked = data.checked
            const track = control.indicator
            const knob = track.children[0]
            compare(track.x + track.width, control.width - control.rightPadding, "track flush right")
            compare(knob.x, data.knobAtRight ? track.width - knob.width : 0)
            compare(String(knob.color), data.knobColor)
        }

        function test_switchesStartOn() {
            const fresh = [Qt.createQmlObject('import VunoConf; ComponentSwitch {}', this, "fresh"),
                           Qt.createQmlObject('import VunoConf; ComponentPositionSwitch {}', this, "fresh")]
            for (const control of fresh) {
                verify(control.checked)
                control.destroy()
            }
        }
    }
}
