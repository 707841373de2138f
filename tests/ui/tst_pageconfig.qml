import QtQuick
import QtQuick.Controls
import QtTest
import VunoConf
import VunoConf.TestDoubles

// The configuration page as the window holds it: `appWindow` gives it its
// size, `device` is the test double.
Item {
    id: appWindow

    // Named apart from the page's own `device`, which it is handed to.
    readonly property var testDevice: device

    width: 375
    height: 707

    PageConfig {
        id: page
        anchors.fill: parent
        device: appWindow.testDevice
        undo: fakeUndo
        earlier: fakeEarlier
        options: testOptions
    }

    // The program's page options, kept in the test run's own folder.
    TestOptions {
        id: testOptions
    }

    // Stand in for the program's earlier tunings and undo: they record
    // what the page calls.
    FakeEarlier {
        id: fakeEarlier
    }

    FakeUndo {
        id: fakeUndo
    }

    TestCase {
        name: "PageConfig"
        when: windowShown

        function init() {
            appWindow.width = 375
            appWindow.height = 707
            device.reset()
            fakeUndo.undoText = ""
            fakeUndo.calls = []
            fakeEarlier.entries = []
            fakeEarlier.restored = []
            testOptions.showNumbers = true
            part("contentFlickable").contentY = 0
            // Keyboard focus starts outside the page, as in a fresh window,
            // where the user has been on no control yet.
            page.userControl = null
            appWindow.forceActiveFocus()
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no item named " + name)
            return found
        }

        // Waits for the column's layout, so that clicks land where the
        // controls are now, not where an earlier window size put them. The
        // double-click assistant is on unless a test says otherwise: its
        // delay slider works only then.
        function showLoaded(values) {
            device.update(Object.assign({ connected: true, loadDone: true, confDoubleClickEnabled: true }, values || {}))
            waitForItemPolished(part("settingsColumn"))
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

        // A message over the loaded page stands in room of its own above the
        // settings, which scroll (clipped) below it, so it hides no control;
        // the page without settings shows it in the middle.
        function test_messageNeverCoversAControl_data() {
            const longText = "The Vuno X did not take the new horizontal speed setting; it stays at 55."
            return [
                { tag: "loaded", loaded: true, text: longText },
                { tag: "loaded, short text", loaded: true, text: "Disconnected" },
                { tag: "not loaded", loaded: false, text: "Could not find Vuno X" },
            ]
        }

        function test_messageNeverCoversAControl(data) {
            showLoaded({ connected: data.loaded, loadDone: data.loaded, errorMsg: data.text })
            const banner = part("errorBanner")
            const flick = part("contentFlickable")
            waitForItemPolished(banner)
            const bannerTop = banner.mapToItem(page, 0, 0).y
            const bannerBottom = bannerTop + banner.height
            const message = part("errorText")
            verify(message.y + message.height <= banner.height, "the text fits the banner")
            compare(part("tryAgainText").visible, data.loaded, "offers to try again")
            if (data.loaded) {
                verify(flick.clip, "the settings are clipped to their area")
                const flickTop = flick.mapToItem(page, 0, 0).y
                verify(bannerTop >= 0 && bannerBottom <= flickTop,
                       "banner " + bannerTop + "-" + bannerBottom + " above the settings at " + flickTop)
            } else {
                fuzzyCompare(bannerTop + banner.height / 2, page.height / 2, 1, "centred")
            }
        }

        // After a change the Undo control shows where a dwell can reach it:
        // at least 44 px square, above the settings and the banner, named
        // for what it takes back; a press undoes.
        function test_undoControlAfterAChange() {
            showLoaded({ errorMsg: "Disconnected" })
            fakeUndo.undoText = "Undo horizontal speed 56"
            fakeUndo.changeRecorded()
            const button = part("undoItem").item
            verify(button, "built with the first change")
            tryVerify(() => button.visible)
            verify(button.width >= 44 && button.height >= 44, button.width + "x" + button.height)
            compare(button.Accessible.name, "Undo horizontal speed 56")
            const top = button.mapToItem(page, 0, 0).y
            const bottom = top + button.height
            verify(top >= 0, "inside the page")
            verify(bottom <= part("errorBanner").mapToItem(page, 0, 0).y, "above the banner")
            verify(bottom <= part("contentFlickable").mapToItem(page, 0, 0).y, "above the settings")
            mouseClick(button)
            compare(fakeUndo.calls.filter(c => c === "undo()").length, 1)
        }

        // Shown for its time after each change, and as long as the pointer
        // rests on it.
        function test_undoControlStaysWhileThePointerRests() {
            showLoaded()
            fakeUndo.undoText = "Undo buzzer on"
            fakeUndo.changeRecorded()
            const button = part("undoItem").item
            button.showFor = 300
            fakeUndo.changeRecorded()
            tryVerify(() => button.visible)
            mouseMove(button, button.width / 2, button.height / 2)
            wait(600)
            verify(button.visible, "stays under the pointer")
            mouseMove(page, 5, page.height - 5)
            tryVerify(() => !button.visible, 2000)
            fakeUndo.changeRecorded()
            tryVerify(() => button.visible)
        }

        function test_undoKeys_data() {
            return [
                { tag: "Ctrl+Z", modifiers: Qt.ControlModifier, call: "undo()" },
                { tag: "Ctrl+Shift+Z", modifiers: Qt.ControlModifier | Qt.ShiftModifier, call: "redo()" },
            ]
        }

        function test_undoKeys(data) {
            showLoaded()
            part("speedHSlider").forceActiveFocus()
            keyClick(Qt.Key_Z, data.modifiers)
            compare(fakeUndo.calls, [data.call])
        }

        // A press and its release bound one step of undo, whatever they move.
        function test_dragIsOneGesture() {
            showLoaded()
            const slider = part("speedHSlider")
            mousePress(slider, 10, slider.height / 2)
            mouseMove(slider, slider.width / 2, slider.height / 2)
            mouseRelease(slider, slider.width / 2, slider.height / 2)
            compare(fakeUndo.calls, ["beginGesture()", "endGesture()"])
        }

        // Earlier tunings are found on the page and put back one at a
        // time, by pointer and by keyboard.
        function test_earlierTuningsRestored_data() {
            return [ { tag: "pointer", keys: false }, { tag: "keyboard", keys: true } ]
        }

        function test_earlierTuningsRestored(data) {
            fakeEarlier.entries = ["14/12/2026: tremor filter 3, now 0; 3 more",
                                   "02/11/2026: horizontal speed 70, now 50"]
            showLoaded()
            const list = part("earlierTunings")
            tryVerify(() => list.visible && list.item)
            const opener = part("earlierTuningsButton")
            compare(opener.Accessible.name.indexOf("(2)") >= 0, true, opener.Accessible.name)
            if (data.keys) {
                opener.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(opener)
            }
            const second = findChild(list, "earlierTuning1")
            tryVerify(() => second && second.visible)
            compare(second.Accessible.name, "Restore 02/11/2026: horizontal speed 70, now 50")
            if (data.keys) {
                keyClick(Qt.Key_Tab)
                keyClick(Qt.Key_Tab)
                compare(Window.activeFocusItem, second)
                keyClick(Qt.Key_Return)
            } else {
                waitForItemPolished(part("settingsColumn"))
                mouseClick(second)
            }
            compare(fakeEarlier.restored, [1])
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

        // The page's sliders offer what the settings table says each setting takes.
        function test_sliderRangeIsTheTables_data() {
            return [
                { tag: "speedH", slider: "speedHSlider", property: "confSpeedH" },
                { tag: "speedV", slider: "speedVSlider", property: "confSpeedV" },
                { tag: "tremor", slider: "tremorSlider", property: "confTremor" },
                { tag: "doubleClick", slider: "doubleClickSlider", property: "confDoubleClick" },
                { tag: "performance", slider: "powerSlider", property: "confPowerSave" },
            ]
        }

        function test_sliderRangeIsTheTables(data) {
            showLoaded()
            const slider = part(data.slider)
            const range = device.settingRange(data.property)
            compare(slider.from, range.minimum)
            compare(slider.to, range.maximum)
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
            // --- Keyboard, focus, tooltips and pointer targets ---

        function focused() {
            return appWindow.Window.activeFocusItem
        }

        // The controls in the order Tab reaches them, then the banner.
        // The device's settings as the page offers them, in the settings
        // list's order, between the unit's header and the page's own switch.
        function tabStops() {
            const settings = Array.from(page.settings.settingRows).filter(row => row.shown)
            return [part("unitText"), part("otherUnitsButton")]
                .concat(settings.map(row => row.control))
                .concat([part("switch", part("numbersRow")), part("errorBanner")])
        }

        function focusRingShown(item) {
            const ring = findChild(item, "focusRing")
            verify(ring, "no focus ring in " + item.objectName)
            return ring.visible
        }

        // In a window too short for the column, Tab and Shift+Tab walk every
        // control and then the banner; each one shows its focus ring and is
        // scrolled fully into the visible part of the content area.
        function test_tabWalksTheControlsInOrderAndScrollsToEach() {
            showLoaded({ errorMsg: "Update error, is Vuno connected?" })
            appWindow.height = 400
            const flick = part("contentFlickable")
            const stops = tabStops()
            // Nothing on the page had the focus: the banner takes it, and Tab
            // goes on from it to the top.
            tryVerify(() => focused() === part("errorBanner"))
            for (const stop of stops.slice(0, -1))
                verify(!focusRingShown(stop), "no ring before focus: " + stop.objectName)

            const walk = (key, modifiers, order) => {
                for (const stop of order) {
                    keyClick(key, modifiers)
                    compare(focused(), stop, "focus on " + stop.objectName)
                    verify(focusRingShown(stop), "ring on " + stop.objectName)
                    if (stop.objectName === "errorBanner")
                        continue
                    const top = stop.mapToItem(flick, 0, 0).y
                    verify(top >= 0 && top + stop.height <= flick.height,
                           stop.objectName + " in view at " + top)
                }
            }
            walk(Qt.Key_Tab, Qt.NoModifier, stops)
            walk(Qt.Key_Backtab, Qt.ShiftModifier, stops.slice(0, -1).reverse())
            compare(device.writes, [])
        }

        // A pointer click gives no focus ring.
        function test_pointerFocusShowsNoRing() {
            showLoaded({ confGestures: true })
            const toggle = part("switch", part("gestureRow"))
            bringIntoView(toggle)
            mouseClick(toggle)
            verify(!focusRingShown(toggle))
        }

        function test_sliderKeys_data() {
            return [
                { tag: "speed right", slider: "speedHSlider", property: "confSpeedH", start: 50, key: Qt.Key_Right, to: 51 },
                { tag: "speed left", slider: "speedHSlider", property: "confSpeedH", start: 50, key: Qt.Key_Left, to: 49 },
                { tag: "speed up", slider: "speedVSlider", property: "confSpeedV", start: 50, key: Qt.Key_Up, to: 51 },
                { tag: "speed down", slider: "speedVSlider", property: "confSpeedV", start: 50, key: Qt.Key_Down, to: 49 },
                { tag: "speed page up", slider: "speedHSlider", property: "confSpeedH", start: 50, key: Qt.Key_PageUp, to: 60 },
                { tag: "speed page down", slider: "doubleClickSlider", property: "confDoubleClick", start: 50, key: Qt.Key_PageDown, to: 40 },
                { tag: "speed page up near the end", slider: "speedHSlider", property: "confSpeedH", start: 95, key: Qt.Key_PageUp, to: 100 },
                { tag: "speed home", slider: "speedHSlider", property: "confSpeedH", start: 50, key: Qt.Key_Home, to: 0 },
                { tag: "speed end", slider: "doubleClickSlider", property: "confDoubleClick", start: 50, key: Qt.Key_End, to: 100 },
                { tag: "speed at its end", slider: "speedHSlider", property: "confSpeedH", start: 100, key: Qt.Key_End, to: null },
                { tag: "tremor right", slider: "tremorSlider", property: "confTremor", start: 2, key: Qt.Key_Right, to: 3 },
                { tag: "tremor page up", slider: "tremorSlider", property: "confTremor", start: 1, key: Qt.Key_PageUp, to: 4 },
                { tag: "tremor home", slider: "tremorSlider", property: "confTremor", start: 3, key: Qt.Key_Home, to: 0 },
                { tag: "performance down", slider: "powerSlider", property: "confPowerSave", start: 3, key: Qt.Key_Down, to: 2 },
                { tag: "performance end", slider: "powerSlider", property: "confPowerSave", start: 1, key: Qt.Key_End, to: 3 },
                { tag: "performance at its start", slider: "powerSlider", property: "confPowerSave", start: 1, key: Qt.Key_PageDown, to: null },
            ]
        }

        // One key press, one write; afterwards the slider still follows the
        // device, as it must when the device refuses the value.
        function test_sliderKeys(data) {
            showLoaded({ [data.property]: data.start })
            const slider = part(data.slider)
            slider.forceActiveFocus()
            keyClick(data.key)
            compare(device.writes, data.to === null ? [] : [data.property + "=" + data.to])
            compare(slider.value, data.to === null ? data.start : data.to)

            device.update({ [data.property]: data.start })
            compare(slider.value, data.start, "follows the device after the key")
        }

        // Wherever the pointer lets go, the slider holds a whole value, the
        // one it wrote; a key then steps from it.
        function test_sliderHoldsWholeValues_data() {
            return [
                { tag: "click at a third", slider: "speedHSlider", property: "confSpeedH", at: 1 / 3, drag: false },
                { tag: "click between values", slider: "doubleClickSlider", property: "confDoubleClick", at: 0.3737, drag: false },
                { tag: "drag to between values", slider: "speedVSlider", property: "confSpeedV", at: 0.6161, drag: true },
            ]
        }

        function test_sliderHoldsWholeValues(data) {
            showLoaded({ [data.property]: 0 })
            const slider = part(data.slider)
            bringIntoView(slider)
            const y = slider.height / 2
            const x = slider.handle.width / 2 + data.at * (slider.width - slider.handle.width)
            if (data.drag) {
                mousePress(slider, slider.handle.width / 2, y)
                mouseMove(slider, x / 2, y)
                mouseMove(slider, x, y)
                mouseRelease(slider, x, y)
            } else {
                mouseClick(slider, x, y)
            }
            const held = slider.value
            compare(held, Math.round(held), "a whole value")
            fuzzyCompare(held, 100 * data.at, 1)
            compare(device.writes[device.writes.length - 1], data.property + "=" + held)
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(slider.value, held + 1)
            compare(device.writes[device.writes.length - 1], data.property + "=" + (held + 1))
        }

        function test_switchKeys_data() {
            const rows = []
            for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]) {
                rows.push({ tag: "gestures " + key, row: "gestureRow", property: "confGestures", key: key,
                            on: true, off: false })
                rows.push({ tag: "buzzer " + key, row: "buzzerRow", property: "confBuzzer", key: key,
                            on: true, off: false })
                rows.push({ tag: "usage side " + key, row: "positionSelector", property: "confVerticalDirection",
                            key: key, on: 1, off: 0 })
            }
            return rows
        }

        function test_switchKeys(data) {
            showLoaded({ [data.property]: data.off })
            const row = part(data.row)
            const toggle = findChild(row, "switch") || part("positionSwitch")
            toggle.forceActiveFocus()
            keyClick(data.key)
            verify(toggle.checked)
            compare(device.writes, [data.property + "=" + data.on])
            keyClick(data.key)
            verify(!toggle.checked)
            compare(device.writes, [data.property + "=" + data.on, data.property + "=" + data.off])

            keyClick(data.key)
            device.update({ [data.property]: data.off })
            verify(!toggle.checked, "follows the device after the key")
        }

        function test_bannerFromTheKeyboard_data() {
            return [
                { tag: "space", key: Qt.Key_Space },
                { tag: "return", key: Qt.Key_Return },
                { tag: "enter", key: Qt.Key_Enter },
            ]
        }

        // While searching failed, the banner is the only thing to reach.
        function test_bannerFromTheKeyboard(data) {
            device.update({ errorMsg: "Could not find Vuno X" })
            const banner = part("errorBanner")
            keyClick(Qt.Key_Tab)
            compare(focused(), banner)
            keyClick(data.key)
            compare(device.writes, ["errorMsg=", "startDeviceDiscovery()"])
            verify(!banner.visible)
        }

        // A lost link hides the control that had focus; the banner takes it,
        // and Tab stays on it, the one thing left to do.
        function test_tabAfterTheFocusedControlVanished() {
            showLoaded()
            tryVerify(() => focused() === part("speedHSlider"))
            device.update({ connected: false, loadDone: false, errorMsg: "Disconnected" })
            tryCompare(appWindow.Window, "activeFocusItem", part("errorBanner"))
            keyClick(Qt.Key_Tab)
            compare(focused(), part("errorBanner"))
        }

        // The focus follows what the page shows, so that a screen reader
        // speaks each change: the search, the loaded page, a message, the
        // search started again from the banner, the page back.
        function test_focusFollowsTheStatus() {
            const step = (values, expected, what) => {
                device.update(values)
                tryVerify(() => focused() === part(expected), 1000,
                          what + ": focus on " + (focused() ? focused().objectName : "nothing"))
            }
            step({ scanning: true, showSpinner: true }, "busyIndicator", "searching")
            step({ scanning: false, connected: true, loadDone: true, showSpinner: false }, "speedHSlider", "loaded")
            step({ connected: false, loadDone: false, errorMsg: "Disconnected" }, "errorBanner", "link dropped")
            keyClick(Qt.Key_Return)
            compare(device.writes, ["errorMsg=", "startDeviceDiscovery()"])
            step({ scanning: true, showSpinner: true }, "busyIndicator", "searching again")
            step({ scanning: false, connected: true, loadDone: true, showSpinner: false }, "speedHSlider", "page back")
            // A message over the page leaves the user on their setting (the
            // announcer says it), and so does the busy indicator starting
            // beneath it.
            part("tremorSlider").forceActiveFocus(Qt.TabFocusReason)
            device.update({ errorMsg: "Update error, is Vuno connected?" })
            device.update({ showSpinner: true })
            wait(50)
            compare(focused(), part("tremorSlider"))
        }

        // What the announcer says, in order, while `steps` run: each step is
        // a change of the device, a key ({ key: ... }) the user presses, or a
        // string naming a control the user moves to first. It shows each text in a notification, which a
        // screen reader speaks.
        function announcedDuring(steps) {
            const said = []
            const children = part("announcer").children
            const notices = []
            for (let index = 0; index < children.length; ++index) {
                if (children[index].objectName === "announcement")
                    notices.push(children[index])
            }
            const listeners = notices.map(notice => () => {
                if (notice.visible)
                    said.push(notice.Accessible.name)
            })
            notices.forEach((notice, index) => notice.visibleChanged.connect(listeners[index]))
            for (const step of steps) {
                if (typeof step === "string")
                    part(step).forceActiveFocus(Qt.TabFocusReason)
                else if (step.key !== undefined)
                    keyClick(step.key)
                else
                    device.update(step)
                wait(20)
            }
            notices.forEach((notice, index) => notice.visibleChanged.disconnect(listeners[index]))
            return said
        }

        function test_statusSaidOnce_data() {
            const loaded = { connected: true, loadDone: true }
            const gone = { connected: false, loadDone: false }
            const unit = { unitName: "Vuno X", unitAddress: "F4:12:FA:6C:3B:01" }
            const other = { unitName: "Vuno X", unitAddress: "C0:FF:EE:00:00:02" }
            const refused = "The Vuno X did not take the new horizontal speed setting; it stays at 55."
            return [
                { tag: "a message over the page, the user on a setting",
                  before: [unit, loaded, "tremorSlider"], steps: [{ errorMsg: refused }],
                  said: [refused], focus: "tremorSlider" },
                { tag: "each refusal over the page",
                  before: [unit, loaded, "tremorSlider"], steps: [{ errorMsg: refused }, { errorMsg: refused }],
                  said: [refused, refused], focus: "tremorSlider" },
                { tag: "a message with the next search's time, once",
                  before: [],
                  steps: [{ errorMsg: "Could not find Vuno X", searchAgainIn: 3 }, "errorBanner",
                          { searchAgainIn: 10 }, { searchAgainIn: 5 },
                          { errorMsg: "Could not find Vuno X", searchAgainIn: 10 }, { errorMsg: "Disconnected" }],
                  // The first is said by the banner, which takes the focus with it.
                  said: ["Searching again in 3 s.", "Disconnected. Searching again in 10 s."],
                  focus: "errorBanner" },
                { tag: "another unit loads",
                  before: [unit, loaded, gone], steps: [other, loaded],
                  said: ["Vuno X …00:02."], focus: "speedHSlider" },
                // Qt 6.4 hands a screen reader the value as a bare number.
                { tag: "a stepped slider's new step, in words",
                  before: [unit, loaded, { confTremor: 2 }, "tremorSlider"], steps: [{ key: Qt.Key_Right }],
                  said: ["High."], focus: "tremorSlider" },
                { tag: "performance's new step, in words",
                  before: [unit, loaded, { confPowerSave: 2 }, "powerSlider"], steps: [{ key: Qt.Key_Left }],
                  said: ["Best performance."], focus: "powerSlider" },
                { tag: "the wearing side's new side",
                  before: [unit, loaded, { confVerticalDirection: 0 }, "positionSwitch"], steps: [{ key: Qt.Key_Space }],
                  said: ["Right."], focus: "positionSwitch" },
                { tag: "the unit shown last comes back",
                  before: [unit, loaded], steps: [gone, loaded],
                  said: ["Vuno X connected again."], focus: "speedHSlider" },
            ]
        }

        // Each status is heard once and the focus stays where the user is:
        // the announcer says what no object taking the focus says.
        function test_statusSaidOnce(data) {
            announcedDuring(data.before)
            compare(announcedDuring(data.steps), data.said)
            compare(focused(), part(data.focus))
        }

        // When the page comes back by itself the focus goes back to the
        // control the user was on, as they got there: with its ring after a
        // key, without one after a pointer press.
        function test_focusStaysPut_data() {
            return [
                { tag: "slider by keyboard", control: "tremorSlider", by: "keyboard", ring: true },
                { tag: "wearing side by keyboard", control: "positionSwitch", by: "keyboard", ring: true },
                { tag: "unit's name by keyboard", control: "unitText", by: "keyboard", ring: true },
                { tag: "switch by pointer", control: "buzzerRow", by: "pointer", ring: false },
                { tag: "slider by pointer", control: "powerSlider", by: "pointer", ring: false },
            ]
        }

        function test_focusStaysPut(data) {
            mouseMove(page, 5, 5)
            showLoaded()
            const row = part(data.control)
            const control = findChild(row, "switch") || row
            if (data.by === "keyboard") {
                control.forceActiveFocus(Qt.TabFocusReason)
            } else {
                bringIntoView(control)
                waitForItemPolished(part("settingsColumn"))
                mouseClick(control)
            }
            compare(focused(), control)
            const writes = device.writes.length

            device.update({ connected: false, loadDone: false, errorMsg: "Disconnected" })
            tryVerify(() => focused() === part("errorBanner"))
            // The window found the unit again by itself.
            device.update({ errorMsg: "", connected: true, loadDone: true })
            tryVerify(() => focused() === control, 1000,
                      "focus on " + (focused() ? focused().objectName : "nothing"))
            compare(focusRingShown(control), data.ring)
            compare(device.writes.length, writes, "giving the focus back wrote nothing")
        }

        // Where the program puts the focus by itself, its ring shows, so
        // that the user sees what keys act on: the first setting once the
        // page loads, the banner with a message.
        function test_programFocusShowsItsRing() {
            mouseMove(page, 5, 5)
            showLoaded()
            tryVerify(() => focused() === part("speedHSlider"))
            verify(focusRingShown(part("speedHSlider")))
            device.update({ connected: false, loadDone: false, errorMsg: "Disconnected" })
            tryVerify(() => focused() === part("errorBanner"))
            verify(focusRingShown(part("errorBanner")))
            verify(!focusRingShown(part("speedHSlider")))
        }

        // With no device in range the message is reached without a key.
        function test_messageWithoutSettingsTakesTheFocus() {
            device.update({ scanning: true, showSpinner: true })
            device.update({ scanning: false, errorMsg: "Could not find Vuno X" })
            tryVerify(() => focused() === part("errorBanner"))
            verify(focusRingShown(part("errorBanner")))
        }

        // A click or tap on a setting's name works its switch, as on the
        // switch itself.
        function test_labelClickTogglesItsSwitch_data() {
            return [
                { tag: "gestures", row: "gestureRow", property: "confGestures", off: false, on: true },
                { tag: "double-click assistant", row: "doubleClickRow", property: "confDoubleClickEnabled", off: false, on: true },
                { tag: "buzzer", row: "buzzerRow", property: "confBuzzer", off: false, on: true },
                { tag: "usage side", row: "positionSelector", property: "confVerticalDirection", off: 0, on: 1 },
            ]
        }

        function test_labelClickTogglesItsSwitch(data) {
            // The pointer rests where nothing is explained, so that no
            // tooltip is asked for while the rows move under it.
            mouseMove(page, 5, 5)
            showLoaded({ [data.property]: data.off })
            const row = part(data.row)
            bringIntoView(row)
            const name = part("settingName", row)
            const toggle = findChild(row, "switch") || part("positionSwitch")
            // A row shown again is laid out on its next polish: click the
            // name where it then is, not where a loaded machine has yet to
            // put it.
            waitForItemPolished(row)
            tryVerify(() => name.width > 0 && name.height > 0, 2000, "the name is laid out")
            verify(!toggle.checked)
            mouseClick(name)
            verify(toggle.checked)
            mouseClick(name)
            verify(!toggle.checked)
            compare(device.writes, [data.property + "=" + data.on, data.property + "=" + data.off])
        }

        // Two tooltips never show at once: the latest asked for wins.
        function test_oneToolTipAtATime() {
            showLoaded({ confPowerSave: 2 })
            mouseMove(page, 5, 5)
            const powerSlider = part("powerSlider")
            const powerTip = part("powerToolTip", powerSlider)
            const powerInfoTip = part("infoToolTip", part("powerLabel"))
            const tremorInfoTip = part("infoToolTip", part("tremorLabel"))
            tryVerify(() => !powerTip.visible && !powerInfoTip.visible)

            // Keyboard focus on the performance slider: its explanation only.
            powerSlider.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => powerInfoTip.visible)
            verify(!powerTip.visible)
            // The pointer over the slider: its value only (the other fades).
            bringIntoView(powerSlider)
            mouseMove(powerSlider, powerSlider.width / 2, powerSlider.height / 2)
            tryVerify(() => powerTip.visible && !powerInfoTip.visible)
            // The pointer over another setting's icon: that explanation only.
            bringIntoView(part("tremorLabel"))
            const icon = part("infoIconMouseArea", part("tremorLabel"))
            mouseMove(icon, icon.width / 2, icon.height / 2)
            tryVerify(() => tremorInfoTip.visible && !powerTip.visible && !powerInfoTip.visible)
            // None left for the next test.
            appWindow.forceActiveFocus()
            mouseMove(page, 5, 5)
            tryVerify(() => !tremorInfoTip.visible && !powerTip.visible && !powerInfoTip.visible)
        }

        // The explanation shows for keyboard focus as for the pointer, and
        // Escape closes it; it comes back when the control is reached again.
        function test_toolTipOnKeyboardFocusClosesOnEscape() {
            showLoaded({ confPowerSave: 2 })
            const speedTip = part("infoToolTip", part("speedHLabel"))
            const powerSlider = part("powerSlider")
            const powerTip = part("powerToolTip", powerSlider)
            // No tooltip left from the pointer once it has left the controls
            // (it lingers half a second), so each Escape below meets only the
            // tooltips of the keyboard focus.
            mouseMove(page, 5, 5)
            const allTips = ["speedHLabel", "speedVLabel", "tremorLabel", "gestureRow", "positionSelector",
                             "doubleClickRow", "buzzerRow", "powerLabel"]
                .map(name => part("infoToolTip", part(name))).concat([powerTip])
            tryVerify(() => allTips.every(tip => !tip.visible), 5000, "tooltips left from the pointer")

            // The loaded page gave the first slider the focus, quietly.
            tryVerify(() => focused() === part("speedHSlider"))
            verify(!speedTip.visible)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            tryVerify(() => speedTip.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !speedTip.visible)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            tryVerify(() => speedTip.visible)
            keyClick(Qt.Key_Tab)
            tryVerify(() => !speedTip.visible)

            // The performance slider shows its explanation, not its value
            // as well; Escape closes it.
            const powerInfoTip = part("infoToolTip", part("powerLabel"))
            powerSlider.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => powerInfoTip.visible)
            verify(!powerTip.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !powerTip.visible && !powerInfoTip.visible)
        }

        // Moving the pointer from the icon onto its tooltip keeps the
        // tooltip, so that it can be read at a head pointer's pace.
        function test_toolTipStaysUnderThePointer() {
            showLoaded()
            const label = part("speedHLabel")
            const hover = part("infoIconMouseArea", label)
            const tip = part("infoToolTip", label)
            mouseMove(hover, hover.width / 2, hover.height / 2)
            tryVerify(() => tip.visible)
            const start = hover.mapToItem(page, hover.width / 2, hover.height / 2)
            const end = tip.contentItem.mapToItem(page, tip.contentItem.width / 2, tip.contentItem.height / 2)
            for (let i = 1; i <= 10; ++i) {
                mouseMove(page, start.x + (end.x - start.x) * i / 10, start.y + (end.y - start.y) * i / 10)
                wait(20)
                verify(tip.visible, "hidden on the way, step " + i)
            }
            mouseMove(page, 5, 5)
            tryVerify(() => !tip.visible)
        }

        // A tooltip takes no click: a press where it lies over a control
        // reaches the control, so that a dwell click is never lost to an
        // explanation, whether the pointer or the keyboard brought it up, and
        // while it lingers after the pointer has left.
        function test_clickUnderAToolTipReachesTheControl_data() {
            return [
                { tag: "pointer on the tooltip", by: "pointer" },
                { tag: "tooltip of the keyboard focus", by: "keyboard" },
                // The pointer has left it: it still shows for a moment.
                { tag: "tooltip lingering after the pointer left", by: "pointer", leave: true },
            ]
        }

        function test_clickUnderAToolTipReachesTheControl(data) {
            mouseMove(page, 5, 5)
            showLoaded({ confVerticalDirection: 0 })
            const row = part("doubleClickRow")
            bringIntoView(part("positionSelector"))
            const tip = part("infoToolTip", row)
            tryVerify(() => !tip.visible)
            if (data.by === "pointer") {
                const icon = part("infoIconMouseArea", row)
                mouseMove(icon, icon.width / 2, icon.height / 2)
            } else {
                part("switch", row).forceActiveFocus(Qt.TabFocusReason)
            }
            tryVerify(() => tip.visible)
            const toggle = part("positionSwitch")
            const bubble = tip.contentItem.parent
            const a = bubble.mapToItem(page, 0, 0)
            const b = toggle.mapToItem(page, 0, 0)
            const left = Math.max(a.x, b.x), right = Math.min(a.x + bubble.width, b.x + toggle.width)
            const top = Math.max(a.y, b.y), bottom = Math.min(a.y + bubble.height, b.y + toggle.height)
            verify(right > left && bottom > top, "the tooltip lies over the wearing side's switch")
            const x = (left + right) / 2, y = (top + bottom) / 2
            if (data.leave) {
                mouseMove(page, 5, 5)
                verify(tip.visible && tip.lingering, "the tooltip lingers once the pointer has left")
            } else {
                mouseMove(page, x, y)
                verify(tip.visible, "the tooltip stays while the pointer rests on it")
            }
            mouseClick(page, x, y)
            verify(toggle.checked)
            compare(device.writes, ["confVerticalDirection=1"])
        }

        // Presses and hovering count within 12 pixels of a slider's or an
        // info icon's centre, although both are drawn smaller.
        function test_pointerTargets_data() {
            return [
                { tag: "slider above", target: "slider", offset: -11, taken: true },
                { tag: "slider below", target: "slider", offset: 11, taken: true },
                { tag: "slider beyond", target: "slider", offset: 13, taken: false },
                { tag: "icon", target: "icon", offset: 11, taken: true },
                { tag: "icon beyond", target: "icon", offset: 13, taken: false },
                // Below the icon the slider's strip begins; the icon's square
                // ends before it.
                { tag: "icon below", target: "icon", offset: 11, down: true, taken: true },
                { tag: "icon above", target: "icon", offset: -11, down: true, taken: true },
            ]
        }

        function test_pointerTargets(data) {
            mouseMove(page, 5, 5)
            showLoaded({ confSpeedV: 0 })
            const slider = part("speedVSlider")
            bringIntoView(slider)
            if (data.target === "slider") {
                mouseClick(slider, slider.width / 2, slider.height / 2 + data.offset)
                compare(device.writes, data.taken ? ["confSpeedV=50"] : [])
                return
            }
            const label = part("speedVLabel")
            const hover = part("infoIconMouseArea", label)
            const tip = part("infoToolTip", label)
            tryVerify(() => !tip.visible)
            // Across: to the left, over the label's text. Down: beside the
            // icon's right edge, clear of the label's tooltip to its left.
            if (data.down)
                mouseMove(hover, hover.width, hover.height / 2 + data.offset)
            else
                mouseMove(hover, hover.width / 2 - data.offset, hover.height / 2)
            if (data.taken) {
                tryVerify(() => tip.visible)
            } else {
                wait(100)
                verify(!tip.visible)
            }
            // No tooltip left over the settings for the next test.
            mouseMove(page, 5, 5)
            tryVerify(() => !tip.visible)
        }

        // --- What a carer reads off the page ---

        function captionsOf(row) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "caption")
                        found.push(child)
                    walk(child)
                }
            }
            walk(row)
            return found
        }

        // Where a text is drawn inside its item, by its alignment.
        function drawnLeft(text) {
            if (text.horizontalAlignment === Text.AlignRight)
                return text.width - text.contentWidth
            if (text.horizontalAlignment === Text.AlignHCenter)
                return (text.width - text.contentWidth) / 2
            return 0
        }

        function test_numberBesideEachSlider_data() {
            return [
                { tag: "horizontal speed", slider: "speedHSlider", captions: "speedHCaptions", property: "confSpeedH", value: 37 },
                { tag: "vertical speed", slider: "speedVSlider", captions: "speedVCaptions", property: "confSpeedV", value: 100 },
                { tag: "tremor", slider: "tremorSlider", captions: "tremorCaptions", property: "confTremor", value: 0 },
                { tag: "double-click delay", slider: "doubleClickSlider", captions: "doubleClickCaptions", property: "confDoubleClick", value: 8 },
                { tag: "performance", slider: "powerSlider", captions: "powerCaptions", property: "confPowerSave", value: 2 },
            ]
        }

        // Each slider shows its value as a number right of its track, which
        // follows the device and the user's moves; the captions stay under
        // the track. Switched off, the numbers go and the track takes their
        // room.
        function test_numberBesideEachSlider(data) {
            showLoaded({ [data.property]: data.value })
            const column = part("settingsColumn")
            const slider = part(data.slider)
            const captions = part(data.captions)
            const number = part("sliderNumber", slider)
            verify(number.visible)
            compare(number.text, String(data.value))
            const box = number.mapToItem(column, 0, 0, number.width, number.height)
            verify(box.x >= slider.mapToItem(column, slider.width, 0).x, "number over the track at " + box.x)
            verify(box.x + box.width <= column.width + 0.5, "number ends at " + (box.x + box.width))
            verify(number.contentWidth <= number.width + 0.5, "number " + number.contentWidth + " in " + number.width)
            const trackEnd = slider.mapToItem(column, slider.width, 0).x
            compare(captions.mapToItem(column, captions.width, 0).x, trackEnd)

            device.update({ [data.property]: data.value === slider.to ? slider.from : slider.to })
            compare(number.text, String(slider.value))
            slider.forceActiveFocus()
            keyClick(slider.value === slider.to ? Qt.Key_Left : Qt.Key_Right)
            compare(number.text, String(slider.value))

            testOptions.showNumbers = false
            waitForItemPolished(column)
            verify(!number.visible)
            compare(slider.mapToItem(column, slider.width, 0).x, column.width)
            compare(captions.mapToItem(column, captions.width, 0).x, column.width)
        }

        // The switch at the end of the page turns the numbers off and on
        // and keeps the choice; it writes nothing to the device.
        function test_numbersSwitch() {
            showLoaded()
            const row = part("numbersRow")
            bringIntoView(row)
            const toggle = part("switch", row)
            const numbers = ["speedHSlider", "speedVSlider", "tremorSlider", "doubleClickSlider", "powerSlider"]
                .map(name => part("sliderNumber", part(name)))
            verify(toggle.checked)
            mouseClick(toggle)
            compare(testOptions.showNumbers, false)
            verify(numbers.every(number => !number.visible))
            mouseClick(toggle)
            compare(testOptions.showNumbers, true)
            verify(numbers.every(number => number.visible))
            // A choice kept from an earlier start shows as it is.
            testOptions.showNumbers = false
            verify(!toggle.checked)
            compare(device.writes, [])
        }

        // While the double-click assistant is off its delay does nothing:
        // the slider takes no pointer or keyboard and a note says why; once
        // the assistant is on, it works again.
        function test_delaySliderOnlyWithTheAssistant() {
            showLoaded({ confDoubleClickEnabled: false, confDoubleClick: 50 })
            const slider = part("doubleClickSlider")
            const note = part("doubleClickOffNote")
            const assistant = part("switch", part("doubleClickRow"))
            bringIntoView(slider)
            verify(note.visible)
            verify(!slider.enabled)
            mouseClick(slider, slider.width / 4, slider.height / 2)
            compare(device.writes, [])
            assistant.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(focused(), part("switch", part("buzzerRow")))

            device.update({ confDoubleClickEnabled: true })
            waitForItemPolished(part("settingsColumn"))
            verify(!note.visible)
            verify(slider.enabled)
            bringIntoView(slider)
            mouseClick(slider, slider.width / 4, slider.height / 2)
            compare(device.writes.length, 1)
            verify(device.writes[0].startsWith("confDoubleClick="), device.writes[0])
            assistant.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(focused(), slider)
        }

        function test_captionUnderEachStep_data() {
            return [
                { tag: "tremor", slider: "tremorSlider", captions: "tremorCaptions", property: "confTremor",
                  texts: ["Off", "Low", "Medium", "High", "Max"] },
                { tag: "performance", slider: "powerSlider", captions: "powerCaptions", property: "confPowerSave",
                  texts: ["Best performance", "Balanced", "Best battery life"] },
            ]
        }

        // A stepped slider names every step: the ends' captions begin and
        // end with the track, each caption between is centred under the
        // handle at its step; none is drawn over another.
        function test_captionUnderEachStep(data) {
            showLoaded()
            const slider = part(data.slider)
            const row = part(data.captions)
            const captions = captionsOf(row).sort((a, b) => a.index - b.index)
            compare(captions.map(caption => caption.text), data.texts)
            const last = captions.length - 1
            for (let step = 0; step <= last; ++step) {
                device.update({ [data.property]: slider.from + step })
                const caption = captions[step]
                const left = caption.mapToItem(slider, drawnLeft(caption), 0).x
                const right = left + caption.contentWidth
                const handleCentre = slider.handle.x + slider.handle.width / 2
                if (step === 0)
                    fuzzyCompare(left, 0, 0.5)
                else if (step === last)
                    fuzzyCompare(right, slider.width, 0.5)
                else
                    fuzzyCompare((left + right) / 2, handleCentre, 1)
                for (let other = 0; other < step; ++other) {
                    const o = captions[other]
                    const oLeft = o.mapToItem(slider, drawnLeft(o), 0).x
                    const oTop = o.mapToItem(slider, 0, 0).y
                    const top = caption.mapToItem(slider, 0, 0).y
                    const apart = oLeft + o.contentWidth <= left || right <= oLeft
                                  || oTop + o.contentHeight <= top || top + caption.contentHeight <= oTop
                    verify(apart, caption.text + " drawn over " + o.text)
                }
            }
            compare(device.writes, [])
        }

        // Scrolled settings never show in the band above the content area:
        // there the page looks exactly as it does with no settings at all.
        function test_scrolledColumnIsClipped() {
            appWindow.height = 400
            showLoaded()
            const flick = part("contentFlickable")
            flick.contentY = flick.contentHeight - flick.height
            verify(flick.contentY > 100)
            waitForRendering(page)
            const scrolled = grabImage(page)
            device.update({ loadDone: false })
            waitForRendering(page)
            const empty = grabImage(page)
            for (let y = 0; y < 60; ++y) {
                for (let x = 0; x < page.width; ++x) {
                    if (!Qt.colorEqual(scrolled.pixel(x, y), empty.pixel(x, y)))
                        fail("settings drawn in the top band at " + x + "," + y)
                }
            }
        }
    }
}
