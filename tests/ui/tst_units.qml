import QtQuick
import QtQuick.Controls
import QtTest
import VunoConf

// The units to choose from and the loaded unit's name, against the test
// double: what the pointer, the keyboard and a screen reader reach.
Item {
    id: appWindow

    readonly property var testDevice: device

    width: 375
    height: 707

    PageConfig {
        id: page
        anchors.fill: parent
        device: appWindow.testDevice
    }

    TestCase {
        name: "Units"
        when: windowShown

        readonly property var threeUnits: [
            { address: "F4:12:FA:6C:3B:01", name: "Vuno X", nearness: 0, held: true },
            { address: "C0:FF:EE:00:00:02", name: "Vuno X", nearness: 2, held: false },
            { address: "D4:3A:2C:91:07:5E", name: "Vuno X", nearness: 1, held: false },
        ]

        function init() {
            device.reset()
            appWindow.forceActiveFocus()
        }

        function part(name) {
            const found = findChild(page, name)
            verify(found, "no item named " + name)
            return found
        }

        function showList(units) {
            device.update({ units: units, choosing: true,
                            errorMsg: "Several Vuno X are in range. Choose one." })
            tryVerify(() => findChild(page, "unitList").item !== null)
            waitForItemPolished(part("unitRows"))
        }

        function unitButton(address) {
            return part("unit " + address)
        }

        function test_eachUnitIsNamedAndDescribed() {
            showList(threeUnits)
            const held = unitButton("F4:12:FA:6C:3B:01")
            compare(held.Accessible.name, "Vuno X …3B:01")
            compare(held.Accessible.description, "Address F4:12:FA:6C:3B:01. this computer's pointer")
            compare(unitButton("C0:FF:EE:00:00:02").detail, "near")
            compare(unitButton("D4:3A:2C:91:07:5E").detail, "far")
            for (const unit of threeUnits) {
                const button = unitButton(unit.address)
                verify(button.height >= 44, unit.address + " is " + button.height + " px high")
            }
            // Apart enough that a dwell lands on one only.
            const first = unitButton("F4:12:FA:6C:3B:01")
            const second = unitButton("C0:FF:EE:00:00:02")
            verify(second.mapToItem(page, 0, 0).y - (first.mapToItem(page, 0, 0).y + first.height) >= 12)
            compare(device.writes, [])
        }

        // What is remembered of a unit is its third line and part of its
        // description; a unit never used here, or a backend that lists no
        // memory at all, adds nothing.
        function test_rememberedLine_data() {
            return [
                { tag: "no memory listed", remembered: undefined, detail: "near",
                  description: "Address C0:FF:EE:00:00:02. near" },
                { tag: "never used", remembered: [], detail: "near",
                  description: "Address C0:FF:EE:00:00:02. near" },
                { tag: "battery and last use",
                  remembered: ["Battery 62 %", "last used today 14:05"],
                  detail: "near\nBattery 62 % · last used today 14:05",
                  description: "Address C0:FF:EE:00:00:02. near. Battery 62 %, last used today 14:05" },
                { tag: "last use only", remembered: ["last used 14/12/2026"],
                  detail: "near\nlast used 14/12/2026",
                  description: "Address C0:FF:EE:00:00:02. near. last used 14/12/2026" },
            ]
        }

        function test_rememberedLine(data) {
            const unit = { address: "C0:FF:EE:00:00:02", name: "Vuno X", nearness: 2, held: false }
            if (data.remembered !== undefined)
                unit.remembered = data.remembered
            showList([unit, threeUnits[2]])
            const button = unitButton("C0:FF:EE:00:00:02")
            compare(button.detail, data.detail)
            compare(button.Accessible.description, data.description)
            compare(button.Accessible.name, "Vuno X …00:02")
        }

        function eightUnits() {
            const units = []
            for (let i = 1; i <= 8; ++i)
                units.push({ address: "C0:FF:EE:00:00:0" + i, name: "Vuno X", nearness: i % 3,
                             held: false, remembered: ["Battery 6" + i + " %", "last used 14/12/2026"] })
            return units
        }

        // Whole inside the list's view, which ends above the band with the
        // wordmark.
        function verifyWholeInView(item) {
            const list = part("unitList").item
            const top = item.mapToItem(list, 0, 0).y
            verify(top >= 0 && top + item.height <= list.height,
                   item.objectName + " at " + top + ".." + (top + item.height) + " of " + list.height)
            const settingsArea = part("contentFlickable")
            verify(list.mapToItem(page, 0, list.height).y
                   <= settingsArea.mapToItem(page, 0, settingsArea.height).y + 0.5,
                   "the list runs under the band")
        }

        // A list longer than the window: Tab reaches the last unit and
        // "Search again", each scrolled whole into view, and Shift+Tab
        // brings the first back.
        function test_lastOfEightReachedByKeyboard() {
            showList(eightUnits())
            const list = part("unitList").item
            verify(list.contentHeight > list.height, "eight units fit without scrolling")
            tryVerify(() => part("errorBanner").activeFocus)
            for (let i = 1; i <= 8; ++i) {
                keyClick(Qt.Key_Tab)
                const button = unitButton("C0:FF:EE:00:00:0" + i)
                verify(button.activeFocus, "unit " + i + " has no focus")
                verifyWholeInView(button)
            }
            verify(list.contentY > 0)
            keyClick(Qt.Key_Space)
            compare(device.writes, ["chooseUnit(C0:FF:EE:00:00:08)"])
            keyClick(Qt.Key_Tab)
            verify(part("searchAgainButton").activeFocus)
            verifyWholeInView(part("searchAgainButton"))
            for (let i = 8; i >= 1; --i)
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(unitButton("C0:FF:EE:00:00:01").activeFocus)
            verifyWholeInView(unitButton("C0:FF:EE:00:00:01"))
        }

        // The pointer's wheel scrolls the list too, and no further than its end.
        function test_wheelScrollsTheList() {
            showList(eightUnits())
            const list = part("unitList").item
            compare(list.contentY, 0)
            for (let i = 0; i < 30; ++i)
                mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryVerify(() => list.contentY > 0)
            tryVerify(() => !list.moving)
            fuzzyCompare(list.contentY, list.contentHeight - list.height, 1)
            verifyWholeInView(part("searchAgainButton"))
            compare(device.writes, [])
        }

        function test_chosenByPointer() {
            showList(threeUnits)
            const button = unitButton("C0:FF:EE:00:00:02")
            mouseClick(button)
            compare(device.writes, ["chooseUnit(C0:FF:EE:00:00:02)"])
        }

        // A press that ends away from the unit chooses nothing: a dwell that
        // slid off is not a choice.
        function test_pressReleasedElsewhereChoosesNothing() {
            showList(threeUnits)
            const button = unitButton("C0:FF:EE:00:00:02")
            mousePress(button, 10, 10)
            mouseMove(page, 10, page.height - 10)
            mouseRelease(page, 10, page.height - 10)
            compare(device.writes, [])
        }

        function test_chosenByKeyboard_data() {
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return }]
        }

        function test_chosenByKeyboard(data) {
            showList(threeUnits)
            // The message takes the focus; Tab goes on to the list.
            tryVerify(() => part("errorBanner").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(unitButton("F4:12:FA:6C:3B:01").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(unitButton("C0:FF:EE:00:00:02").activeFocus)
            keyClick(data.key)
            compare(device.writes, ["chooseUnit(C0:FF:EE:00:00:02)"])
        }

        function test_searchAgainRefreshes() {
            showList(threeUnits)
            mouseClick(part("searchAgainButton"))
            compare(device.writes, ["startDeviceDiscovery()"])
        }

        function test_listGoesOnceChosen() {
            showList(threeUnits)
            device.update({ choosing: false, units: [], errorMsg: "" })
            verify(!part("unitList").visible)
        }

        // Back from the list with a unit chosen, the focus is where the user
        // left the page: on "Other units…", not at the top of the page.
        function test_focusBackFromTheList() {
            device.update({ connected: true, loadDone: true, unitName: "Vuno X",
                            unitAddress: "F4:12:FA:6C:3B:01" })
            waitForItemPolished(part("settingsColumn"))
            const button = part("otherUnitsButton")
            button.forceActiveFocus(Qt.TabFocusReason)
            // Pressed: the unit is let go of and every unit in range listed.
            device.update({ connected: false, loadDone: false })
            showList(threeUnits)
            tryVerify(() => unitButton("F4:12:FA:6C:3B:01").activeFocus
                      || part("errorBanner").activeFocus)
            mouseClick(unitButton("C0:FF:EE:00:00:02"))
            compare(device.writes, ["chooseUnit(C0:FF:EE:00:00:02)"])
            device.update({ choosing: false, units: [], errorMsg: "", connected: true, loadDone: true,
                            unitAddress: "C0:FF:EE:00:00:02" })
            tryVerify(() => button.activeFocus, 1000, "focus back on Other units…")
        }

        function test_loadedPageNamesItsUnit() {
            device.update({ connected: true, loadDone: true, unitName: "Vuno X",
                            unitAddress: "F4:12:FA:6C:3B:01" })
            waitForItemPolished(part("settingsColumn"))
            const unit = part("unitText")
            compare(unit.Accessible.name, "Vuno X …3B:01")
            verify(unit.Accessible.description.indexOf("Address F4:12:FA:6C:3B:01") === 0)
            verify(unit.activeFocusOnTab)
            // The header lays out its row once the column has given it a width.
            waitForItemPolished(part("otherUnitsButton").parent)
            const button = part("otherUnitsButton")
            tryVerify(() => button.width >= button.implicitWidth, 2000, "the button laid out")
            mouseClick(button)
            compare(device.writes, ["showUnits()"])
        }
    }
}
