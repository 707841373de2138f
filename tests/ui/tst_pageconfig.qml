import QtQuick
import QtTest
import "../../ui"

// The configuration page as the window holds it: `appWindow` supplies the
// label colour and the height, `device` is the test double.
Item {
    id: appWindow

    property string labelColor: "#808080"

    width: 375
    height: 707

    PageConfig {
        id: page
        anchors.fill: parent
    }

    TestCase {
        name: "PageConfig"
        when: windowShown

        function init() {
            appWindow.width = 375
            appWindow.height = 707
            device.reset()
            part("contentFlickable").contentY = 0
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no item named " + name)
            return found
        }

        function showLoaded(values) {
            device.update(Object.assign({ connected: true, loadDone: true }, values || {}))
        }

        // Scrolls the settings column so that `item` is inside the window.
        function bringIntoView(item) {
            const flick = part("contentFlickable")
            const top = item.mapToItem(flick.contentItem, 0, 0).y
            flick.contentY = Math.max(0, Math.min(top - 100, flick.contentHeight - flick.height))
        }

        function test_visibility_data() {
            return [
                { tag: "searching", connected: false, loadDone: false, errorMsg: "", showSpinner: true,
                  column: false, busy: true, banner: false },
                { tag: "idle", connected: false, loadDone: false, errorMsg: "", showSpinner: false,
                  column: false, busy: false, banner: false },
                { tag: "connected, still loading", connected: true, loadDone: false, errorMsg: "", showSpinner: true,
                  column: false, busy: true, banner: false },
                { tag: "loaded", connected: true, loadDone: true, errorMsg: "", showSpinner: false,
                  column: true, busy: false, banner: false },
                { tag: "loaded and busy", connected: true, loadDone: true, errorMsg: "", showSpinner: true,
                  column: true, busy: true, banner: false },
                { tag: "disconnected after loading", connected: false, loadDone: true, errorMsg: "", showSpinner: false,
                  column: false, busy: false, banner: false },
                { tag: "error while searching", connected: false, loadDone: false, errorMsg: "Could not find Vuno X", showSpinner: true,
                  column: false, busy: false, banner: true },
                { tag: "error over the settings", connected: true, loadDone: true, errorMsg: "Update error, is Vuno connected?", showSpinner: false,
                  column: true, busy: false, banner: true },
            ]
        }

        function test_visibility(data) {
            device.update({ connected: data.connected, loadDone: data.loadDone,
                            errorMsg: data.errorMsg, showSpinner: data.showSpinner })
            compare(part("settingsColumn").visible, data.column, "settings column")
            compare(part("busyIndicator").running, data.busy, "busy indicator running")
            compare(part("busyIndicator").visible, data.busy, "busy indicator visible")
            compare(part("errorBanner").visible, data.banner, "banner")
            compare(device.writes, [])
        }

        function test_bannerShowsTheBackendText() {
            device.update({ errorMsg: "Disconnected" })
            compare(part("errorText").text, "Disconnected")
        }

        function test_bannerClickClearsErrorThenSearches() {
            device.update({ errorMsg: "Disconnected", showSpinner: true })
            const banner = part("errorBanner")
            verify(!part("busyIndicator").running)

            mouseClick(banner, 10, 10)

            compare(device.writes, ["errorMsg=", "startDeviceDiscovery()"])
            compare(device.discoveryCalls, 1)
            verify(!banner.visible)
            verify(part("busyIndicator").running)
        }

        function test_bannerWidth_data() {
            return [
                { tag: "default window", width: 375, expected: 355 },
                { tag: "just under the cap", width: 490, expected: 470 },
                { tag: "at the cap", width: 500, expected: 480 },
                { tag: "wide window", width: 900, expected: 480 },
            ]
        }

        function test_bannerWidth(data) {
            device.update({ errorMsg: "No device found" })
            appWindow.width = data.width
            const banner = part("errorBanner")
            compare(banner.width, data.expected)
            compare(banner.height, 40)
            compare(banner.x, (data.width - data.expected) / 2, "centred horizontally")
            fuzzyCompare(banner.y, (appWindow.height - 40) / 2, 0.5, "centred vertically")
        }

        // Each drag goes over the whole track and back, in small steps.
        function test_steppedSliderDragWritesEachValueOnce_data() {
            return [
                { tag: "tremor", slider: "tremorSlider", property: "confTremor", start: 0,
                  there: [1, 2, 3, 4], back: [3, 2, 1, 0] },
                { tag: "performance", slider: "powerSlider", property: "confPowerSave", start: 1,
                  there: [2, 3], back: [2, 1] },
            ]
        }

        function test_steppedSliderDragWritesEachValueOnce(data) {
            showLoaded({ [data.property]: data.start })
            const slider = part(data.slider)
            bringIntoView(slider)
            const y = slider.height / 2
            const steps = 40
            mousePress(slider, 2, y)
            for (let i = 1; i <= steps; ++i)
                mouseMove(slider, 2 + i * (slider.width - 4) / steps, y)
            const there = data.there.map(v => data.property + "=" + v)
            compare(device.writes, there)
            for (let i = steps - 1; i >= 0; --i)
                mouseMove(slider, 2 + i * (slider.width - 4) / steps, y)
            mouseRelease(slider, 2, y)
            compare(device.writes, there.concat(data.back.map(v => data.property + "=" + v)))
        }

        function test_continuousSliderWritesEveryDraggedValue_data() {
            return [
                { tag: "horizontal speed", slider: "speedHSlider", property: "confSpeedH" },
                { tag: "vertical speed", slider: "speedVSlider", property: "confSpeedV" },
                { tag: "double-click delay", slider: "doubleClickSlider", property: "confDoubleClick" },
            ]
        }

        function test_continuousSliderWritesEveryDraggedValue(data) {
            showLoaded({ [data.property]: 0 })
            const slider = part(data.slider)
            bringIntoView(slider)
            const y = slider.height / 2
            const seen = []
            mousePress(slider, 0, y)
            // 20 px steps are several whole values apart on this track.
            for (let x = 20; x <= slider.width / 2; x += 20) {
                mouseMove(slider, x, y)
                seen.push(data.property + "=" + Math.floor(slider.value))
            }
            mouseRelease(slider, 20 * seen.length, y)
            verify(seen.length >= 5)
            compare(device.writes, seen)
            verify(slider.value > 40 && slider.value < 60, "ends near the middle: " + slider.value)
        }

        function test_clickOnTrackWritesOnce_data() {
            return [
                { tag: "tremor at 3/4", slider: "tremorSlider", at: 0.75, expected: ["confTremor=3"] },
                { tag: "performance at the right end", slider: "powerSlider", at: 0.99, expected: ["confPowerSave=3"] },
                { tag: "speed at a quarter", slider: "speedHSlider", at: 0.25, expected: ["confSpeedH=25"] },
            ]
        }

        function test_clickOnTrackWritesOnce(data) {
            showLoaded()
            const slider = part(data.slider)
            bringIntoView(slider)
            const handleWidth = slider.handle.width
            mouseClick(slider, handleWidth / 2 + data.at * (slider.width - handleWidth), slider.height / 2)
            compare(device.writes, data.expected)
        }

        function test_keyboardMovesWriteOnlyWhenTheValueChanges_data() {
            return [
                { tag: "tremor up", slider: "tremorSlider", property: "confTremor", start: 2,
                  keys: [Qt.Key_Right], expected: ["confTremor=3"] },
                { tag: "tremor down twice", slider: "tremorSlider", property: "confTremor", start: 2,
                  keys: [Qt.Key_Left, Qt.Key_Left], expected: ["confTremor=1", "confTremor=0"] },
                { tag: "tremor at its top", slider: "tremorSlider", property: "confTremor", start: 4,
                  keys: [Qt.Key_Right], expected: [] },
                { tag: "performance at its bottom", slider: "powerSlider", property: "confPowerSave", start: 1,
                  keys: [Qt.Key_Left, Qt.Key_Right], expected: ["confPowerSave=2"] },
            ]
        }

        function test_keyboardMovesWriteOnlyWhenTheValueChanges(data) {
            showLoaded({ [data.property]: data.start })
            const slider = part(data.slider)
            slider.forceActiveFocus()
            for (const key of data.keys)
                keyClick(key)
            compare(device.writes, data.expected)
        }

        function test_backendChangeMovesControlWithoutWriting_data() {
            return [
                { tag: "horizontal speed", control: "speedHSlider", property: "confSpeedH", value: 63, shown: 63 },
                { tag: "vertical speed", control: "speedVSlider", property: "confSpeedV", value: 12, shown: 12 },
                { tag: "tremor", control: "tremorSlider", property: "confTremor", value: 3, shown: 3 },
                { tag: "double-click delay", control: "doubleClickSlider", property: "confDoubleClick", value: 80, shown: 80 },
                { tag: "performance", control: "powerSlider", property: "confPowerSave", value: 2, shown: 2 },
                { tag: "tremor below range", control: "tremorSlider", property: "confTremor", value: -3, shown: 0 },
                { tag: "tremor above range", control: "tremorSlider", property: "confTremor", value: 9, shown: 4 },
                { tag: "performance below range", control: "powerSlider", property: "confPowerSave", value: 0, shown: 1 },
                { tag: "performance above range", control: "powerSlider", property: "confPowerSave", value: 7, shown: 3 },
            ]
        }

        function test_backendChangeMovesControlWithoutWriting(data) {
            showLoaded()
            device.update({ [data.property]: data.value })
            compare(part(data.control).value, data.shown)
            compare(device.writes, [])
        }

        function test_switchWritesOnToggleOnly_data() {
            return [
                { tag: "gestures", row: "gestureRow", property: "confGestures" },
                { tag: "double-click assistant", row: "doubleClickRow", property: "confDoubleClickEnabled" },
                { tag: "buzzer", row: "buzzerRow", property: "confBuzzer" },
            ]
        }

        function test_switchWritesOnToggleOnly(data) {
            showLoaded({ [data.property]: false })
            const row = part(data.row)
            bringIntoView(row)
            const toggle = part("switch", row)
            const state = part("stateText", row)
            compare(state.text, "Off")

            device.update({ [data.property]: true })
            verify(toggle.checked)
            compare(state.text, "On")
            compare(device.writes, [])

            mouseClick(toggle)
            verify(!toggle.checked)
            compare(state.text, "Off")
            compare(device.writes, [data.property + "=false"])

            mouseClick(toggle)
            compare(state.text, "On")
            compare(device.writes, [data.property + "=false", data.property + "=true"])

            // The device's word still counts after the user's toggles.
            device.update({ [data.property]: false })
            verify(!toggle.checked)
            compare(state.text, "Off")
            compare(device.writes.length, 2)
        }

        function test_usageSide_data() {
            return [
                { tag: "setting not offered", value: -1, shown: false },
                { tag: "left", value: 0, shown: true, right: false, written: "confVerticalDirection=1" },
                { tag: "right", value: 1, shown: true, right: true, written: "confVerticalDirection=0" },
                { tag: "any positive is right", value: 5, shown: true, right: true, written: "confVerticalDirection=0" },
            ]
        }

        function test_usageSide(data) {
            showLoaded({ confVerticalDirection: data.value })
            const row = part("positionSelector")
            compare(row.visible, data.shown)
            compare(part("positionGap").visible, data.shown)
            if (!data.shown)
                return
            const toggle = part("positionSwitch")
            compare(toggle.checked, data.right)
            bringIntoView(row)
            mouseClick(toggle)
            compare(toggle.checked, !data.right)
            compare(device.writes, [data.written])
        }

        function test_hiddenUsageSideLeavesNoGap() {
            showLoaded({ confVerticalDirection: 0 })
            const column = part("settingsColumn")
            waitForItemPolished(column)
            const shownHeight = column.implicitHeight
            const rowHeight = part("positionSelector").height
            device.update({ confVerticalDirection: -1 })
            tryCompare(column, "implicitHeight", shownHeight - rowHeight - 20 - 2 * column.spacing)
        }

        function test_performanceToolTip_data() {
            return [
                { tag: "1", value: 1, text: "Best performance" },
                { tag: "2", value: 2, text: "Good performance and battery life." },
                { tag: "3", value: 3, text: "Best battery life, automatic power off enabled" },
            ]
        }

        function test_performanceToolTip(data) {
            showLoaded({ confPowerSave: data.value })
            const slider = part("powerSlider")
            const tip = part("powerToolTip", slider)
            bringIntoView(slider)
            verify(!tip.visible)
            mouseMove(slider, slider.width / 2, 2)
            tryVerify(() => tip.visible)
            compare(tip.text, data.text)
            compare(tip.parent, slider.handle)
            mouseMove(page, 5, 5)
            tryVerify(() => !tip.visible)
            compare(device.writes, [])
        }

        function test_performanceToolTipFollowsADrag() {
            showLoaded({ confPowerSave: 1 })
            const slider = part("powerSlider")
            const tip = part("powerToolTip", slider)
            bringIntoView(slider)
            const y = slider.height / 2
            mousePress(slider, 2, y)
            verify(tip.visible)
            compare(tip.text, "Best performance")
            mouseMove(slider, slider.width / 2, y)
            compare(tip.text, "Good performance and battery life.")
            mouseRelease(slider, slider.width / 2, y)
        }

        function test_labelToolTipOnlyOverTheIcon() {
            showLoaded()
            const label = part("speedHLabel")
            const hover = part("infoIconMouseArea", label)
            const tip = part("infoToolTip", label)
            compare(tip.text, "Horizontal pointer speed")

            mouseMove(label, 3, label.height / 2)
            verify(!tip.visible)
            mouseMove(hover, hover.width / 2, hover.height / 2)
            tryVerify(() => tip.visible)
            mouseMove(label, 3, label.height / 2)
            tryVerify(() => !tip.visible)
        }
    }
}
