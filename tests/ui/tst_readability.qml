import QtQuick
import QtQuick.Controls
import QtTest
import VunoConf
import VunoConf.TestDoubles

// Whether the loaded page can be read: the settings stay inside the window
// and above the picture's band at whatever text size the process runs with
// (CTest runs this also at 150 % and 200 % text and at twice the density),
// and text and controls stand out from what is drawn behind them.
Item {
    id: appWindow

    readonly property var testDevice: device

    width: 375
    height: 707

    // The backend's battery state, which the page reads.
    TestBattery {
        id: testBattery
    }

    PageConfig {
        id: page
        anchors.fill: parent
        device: appWindow.testDevice
        battery: testBattery
    }

    TestCase {
        name: "Readability"
        when: windowShown

        // The background picture's band with the wordmark: its bottom 61 of
        // 667 rows.
        readonly property real bandShare: 61 / 667

        function init() {
            appWindow.width = 375
            appWindow.height = 707
            device.reset()
            testBattery.show(-1)
            part("contentFlickable").contentY = 0
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no item named " + name)
            return found
        }

        function showLoaded() {
            device.update({ connected: true, loadDone: true, confSpeedH: 50, confSpeedV: 50, confTremor: 2,
                            confDoubleClick: 50, confPowerSave: 2, confVerticalDirection: 0,
                            confGestures: true, confDoubleClickEnabled: false, confBuzzer: true })
            waitForItemPolished(part("settingsColumn"))
        }

        // Every visible item of the column, with its rectangle on the page.
        function shownItems(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.opacity === 0)
                    continue
                if (child.width > 0 && child.height > 0)
                    found.push({ item: child, rect: child.mapToItem(page, 0, 0, child.width, child.height) })
                shownItems(child, found)
            }
            return found
        }

        function isText(item) {
            return item.text !== undefined && item.contentWidth !== undefined && item.color !== undefined
        }

        function describe(item) {
            return (item.objectName || String(item).split("(")[0]) + (item.text ? " '" + item.text + "'" : "")
        }

        function test_settingsInsideTheWindow_data() {
            return [
                { tag: "opening size", width: 375, height: 707 },
                { tag: "low window", width: 375, height: 480 },
                { tag: "wide window", width: 700, height: 707 },
            ]
        }

        function test_settingsInsideTheWindow(data) {
            appWindow.width = data.width
            appWindow.height = data.height
            showLoaded()
            const flick = part("contentFlickable")
            const column = part("settingsColumn")
            const image = part("backgroundImage")
            tryCompare(image, "status", Image.Ready)
            waitForItemPolished(column)

            // Nothing sticks out sideways, and no text runs out of its item.
            for (const shown of shownItems(column, [])) {
                verify(shown.rect.x >= -0.5 && shown.rect.x + shown.rect.width <= page.width + 0.5,
                       describe(shown.item) + " spans " + shown.rect.x + " to " + (shown.rect.x + shown.rect.width)
                       + " in a page " + page.width + " wide")
                if (isText(shown.item))
                    verify(shown.item.contentWidth <= shown.item.width + 1,
                           describe(shown.item) + " runs out: " + shown.item.contentWidth + " in " + shown.item.width)
            }
            verify(column.width <= flick.width, "column " + column.width + " in " + flick.width)

            // The settings end above the band, whose top is where the picture,
            // scaled to cover the page and centred, has its band.
            const flickBottom = flick.mapToItem(page, 0, flick.height).y
            verify(flickBottom <= bandTop() + 0.5, "settings end at " + flickBottom + ", the band begins at " + bandTop())

            // What does not fit can be scrolled to, down to the last row:
            // the last slider's captions and the switch below them are
            // whole above the band.
            compare(flick.interactive, column.implicitHeight > flick.height)
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            for (const name of ["powerSlider", "powerCaptions", "numbersRow"]) {
                const last = part(name)
                const lastBottom = last.mapToItem(flick, 0, last.height).y
                verify(lastBottom <= flick.height + 0.5, name + " ends at " + lastBottom + " of " + flick.height)
            }
        }

        function bandTop() {
            const image = part("backgroundImage")
            return (page.height + image.paintedHeight) / 2 - bandShare * image.paintedHeight
        }

        function focused() {
            return appWindow.Window.activeFocusItem
        }

        // Each control the keyboard reaches, with what belongs to its row:
        // its name above, its captions below.
        // Each setting's control with what names it, by the names its row's
        // parts take from the setting; the page's own switch last.
        function rows() {
            const named = (setting, endings) => endings.map(ending => setting.pageName + ending)
            const partsOf = setting => setting.kind === "switch" ? named(setting, ["Row"])
                : setting.kind === "sideSwitch" ? named(setting, ["Selector"])
                : named(setting, setting.enabledBy ? ["Captions"] : ["Label", "Captions"])
            return Array.from(page.settings.settingRows).filter(row => row.shown)
                .map(row => ({ control: row.control, parts: partsOf(row.setting) }))
                .concat([{ control: part("switch", part("numbersRow")), parts: ["numbersRow"] }])
        }

        function test_focusedRowWhollyInView_data() {
            return [
                { tag: "opening size", height: 707 },
                { tag: "low window", height: 400 },
            ]
        }

        // Whichever control the keyboard moves to, down the page and back up,
        // is scrolled into view with its whole row, above the band.
        function test_focusedRowWhollyInView(data) {
            appWindow.height = data.height
            showLoaded()
            device.update({ confDoubleClickEnabled: true })
            const flick = part("contentFlickable")
            tryCompare(part("backgroundImage"), "status", Image.Ready)
            waitForItemPolished(part("settingsColumn"))
            const flickBottom = flick.mapToItem(page, 0, flick.height).y
            verify(flickBottom <= bandTop() + 0.5, "settings end at " + flickBottom + ", the band at " + bandTop())
            const order = rows()
            const check = row => {
                compare(focused(), row.control)
                for (const name of [row.control.objectName].concat(row.parts)) {
                    const item = name === row.control.objectName ? row.control : part(name)
                    const top = item.mapToItem(flick, 0, 0).y
                    const bottom = top + item.height
                    verify(top >= -0.5 && bottom <= flick.height + 0.5,
                           (name || "switch") + " of the row of " + row.parts[0] + " spans " + top
                           + " to " + bottom + " in a view " + flick.height + " high")
                }
            }
            order[0].control.forceActiveFocus(Qt.TabFocusReason)
            check(order[0])
            for (const row of order.slice(1)) {
                keyClick(Qt.Key_Tab)
                check(row)
            }
            for (const row of order.slice(0, -1).reverse()) {
                keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
                check(row)
            }
        }

        // --- Contrast, by the relative luminance of the web's guidelines ---

        function luminance(c) {
            const channel = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }

        function ratio(a, b) {
            const la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The lowest contrast of `colour` against the page's own drawing
        // (without settings) inside `rect`, where the settings are seen, or
        // anywhere on the page with `seen` given as the page's rectangle.
        function worstAgainst(background, colour, rect, seen) {
            seen = seen || part("contentFlickable").mapToItem(page, 0, 0, part("contentFlickable").width,
                                                             part("contentFlickable").height)
            let worst = Infinity
            for (let y = Math.max(seen.y, Math.floor(rect.y)); y < Math.min(seen.y + seen.height, rect.y + rect.height); y += 2) {
                for (let x = Math.max(0, Math.floor(rect.x)); x < Math.min(page.width, rect.x + rect.width); x += 2)
                    worst = Math.min(worst, ratio(colour, background.pixel(x, y)))
            }
            return worst
        }

        function test_contrast() {
            device.update({ showSpinner: false })
            waitForRendering(page)
            const background = grabImage(page)
            showLoaded()
            waitForRendering(page)

            const failures = []
            const check = (what, colour, rect, needed, seen) => {
                const found = worstAgainst(background, colour, rect, seen)
                console.log("CONTRAST", what, found.toFixed(2))
                if (found < needed)
                    failures.push(what + " " + found.toFixed(2) + ":1, needs " + needed)
            }
            // Text, of every size the page uses: 4.5 to 1.
            const shown = shownItems(part("settingsColumn"), [])
            for (const s of shown) {
                if (isText(s.item) && s.item.text !== "")
                    check(describe(s.item), s.item.color, s.rect, 4.5)
            }
            // Controls: the lines, tracks, knobs and switch outlines, 3 to 1.
            for (const name of ["speedHSlider", "speedVSlider", "tremorSlider", "doubleClickSlider", "powerSlider"]) {
                const slider = part(name)
                const track = slider.background.mapToItem(page, 0, 0, slider.background.width, slider.background.height)
                check(name + " track", Theme.line, track, 3)
                check(name + " filled track", Theme.accent, track, 3)
                check(name + " knob", Theme.accent, slider.mapToItem(page, 0, 0, slider.width, slider.height), 3)
            }
            for (const row of ["gestureRow", "doubleClickRow", "buzzerRow"]) {
                const indicator = part("switch", part(row)).indicator
                check(row + " switch", Theme.accent,
                      indicator.mapToItem(page, 0, 0, indicator.width, indicator.height), 3)
            }
            const position = part("positionSwitch").indicator
            check("usage side track", Theme.line, position.mapToItem(page, 0, 0, position.width, position.height), 3)
            // The keyboard's focus ring, wherever a control can be.
            check("focus ring", Theme.focusRing, part("settingsColumn").mapToItem(page, 0, 0,
                  part("settingsColumn").width, part("contentFlickable").height), 3)

            // The battery in the band above the settings: its text and its
            // charge, plain and as a warning.
            const wholePage = Qt.rect(0, 0, page.width, page.height)
            for (const low of [false, true]) {
                testBattery.show(low ? 10 : 64)
                compare(testBattery.low, low)
                waitForRendering(page)
                const text = part("batteryText")
                check("battery text " + text.text, text.color,
                      text.mapToItem(page, 0, 0, text.width, text.height), 4.5, wholePage)
                const charge = part("batteryCharge")
                check("battery charge at " + testBattery.level, charge.color,
                      charge.mapToItem(page, 0, 0, charge.width, charge.height), 3, wholePage)
            }
            verify(failures.length === 0, failures.join("; "))

            // Colour on colour, whatever lies behind.
            const pairs = [
                { what: "banner text", fore: Theme.paper, back: Theme.banner, needed: 4.5 },
                { what: "knob rim on the empty track", fore: Theme.paper, back: Theme.line, needed: 3 },
                { what: "knob on the switch's white track", fore: Theme.accent, back: Theme.paper, needed: 3 },
                { what: "tooltip text", fore: Theme.ink, back: Theme.paper, needed: 4.5 },
                // The offer to restore remembered settings: its button, the
                // button pressed, and the cross that closes it.
                { what: "restore button text", fore: Theme.paper, back: Theme.accent, needed: 4.5 },
                { what: "pressed restore button text", fore: Theme.paper, back: Theme.focusRing, needed: 4.5 },
                { what: "offer's closing cross", fore: Theme.accent, back: Theme.paper, needed: 4.5 },
            ]
            for (const p of pairs)
                verify(ratio(p.fore, p.back) >= p.needed, p.what + " " + ratio(p.fore, p.back).toFixed(2))
        }
    }
}
