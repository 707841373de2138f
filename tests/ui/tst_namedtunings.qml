import QtQuick
import QtQuick.Controls
import QtTest
import VunoConf
import VunoConf.TestDoubles

// The named tunings on the page, driven by pointer and by keyboard against
// a stand-in for the program's model: nothing is written by one press.
Item {
    id: appWindow

    readonly property var testDevice: device

    width: 375
    height: 707

    PageConfig {
        id: page
        anchors.fill: parent
        device: appWindow.testDevice
        tunings: fakeTunings
    }

    // Stands in for the named tunings: records what the page calls.
    FakeTunings {
        id: fakeTunings
    }

    TestCase {
        name: "NamedTunings"
        when: windowShown

        function init() {
            device.reset()
            fakeTunings.clear()
            fakeTunings.append("Anna, evenings")
            fakeTunings.append("Ben")
            fakeTunings.calls = []
            fakeTunings.deletedName = ""
            fakeTunings.difference = "Tremor filter 0 → 3"
            device.update({ connected: true, loadDone: true })
            waitForItemPolished(part("settingsColumn"))
            appWindow.forceActiveFocus()
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no item named " + name)
            return found
        }

        // Presses `item` by pointer, or gives it the focus and presses Space.
        function press(item, keys) {
            if (keys) {
                item.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            } else {
                // The nested layouts are placed with the next frame.
                waitForRendering(page)
                mouseClick(item)
            }
        }

        function openList(keys) {
            const list = part("namedTunings")
            tryVerify(() => list.item)
            const opener = part("namedTuningsButton")
            compare(opener.Accessible.name.indexOf("(2)") >= 0, true, opener.Accessible.name)
            press(opener, keys)
            tryVerify(() => findChild(list, "namedTuning0") && findChild(list, "namedTuning0").visible)
            return list
        }

        function test_applyShowsTheDifferenceFirst_data() {
            return [ { tag: "pointer", keys: false }, { tag: "keyboard", keys: true } ]
        }

        // A press on a tuning only shows what it would change; pressed again
        // at the same place it closes; Apply writes.
        function test_applyShowsTheDifferenceFirst(data) {
            const list = openList(data.keys)
            const tuning = findChild(list, "namedTuning0")
            compare(tuning.Accessible.name, "Anna, evenings")
            press(tuning, data.keys)
            const difference = findChild(list, "tuningDifferences")
            tryVerify(() => difference.visible)
            compare(difference.text, "Applying it changes: Tremor filter 0 → 3")
            compare(fakeTunings.calls, [])
            press(tuning, data.keys)
            tryVerify(() => !difference.visible)
            compare(fakeTunings.calls, [])

            press(tuning, data.keys)
            const apply = findChild(list, "applyTuningButton")
            tryVerify(() => apply.visible)
            compare(apply.Accessible.name, "Apply “Anna, evenings”")
            if (data.keys) {
                tuning.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Tab)
                compare(Window.activeFocusItem, apply)
                keyClick(Qt.Key_Return)
            } else {
                waitForRendering(page)
                mouseClick(apply)
            }
            compare(fakeTunings.calls, ["apply 0"])
        }

        // Nothing differs: Apply cannot be pressed.
        function test_nothingToApply() {
            fakeTunings.difference = ""
            const list = openList(false)
            const tuning = findChild(list, "namedTuning1")
            press(tuning, false)
            // The parts of the tuning's own line.
            const apply = findChild(tuning.parent, "applyTuningButton")
            tryVerify(() => apply.visible)
            compare(findChild(tuning.parent, "tuningDifferences").text, "The Vuno X holds this tuning already.")
            verify(!apply.enabled)
            waitForRendering(page)
            mouseClick(apply)
            compare(fakeTunings.calls, [])
        }

        // A delete hands the focus to its undo, which a press takes back.
        function test_deleteOffersUndo() {
            const list = openList(true)
            const tuning = findChild(list, "namedTuning1")
            press(tuning, true)
            const remove = findChild(tuning.parent, "deleteTuningButton")
            tryVerify(() => remove && remove.visible)
            compare(remove.Accessible.name, "Delete “Ben”")
            press(remove, true)
            compare(fakeTunings.calls, ["remove 1"])
            const undo = part("undoDeleteButton")
            tryVerify(() => undo.visible)
            compare(undo.Accessible.name, "Undo delete of “Ben”")
            compare(Window.activeFocusItem, undo)
            keyClick(Qt.Key_Return)
            compare(fakeTunings.calls, ["remove 1", "undoRemove"])
            // Back on the tuning put back.
            compare(Window.activeFocusItem, findChild(list, "namedTuning1"))
        }

        function test_saveTakesTheTypedName() {
            const list = openList(false)
            const save = part("saveTuningButton")
            verify(!save.enabled)
            const field = part("newTuningName")
            field.forceActiveFocus()
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_Return)
            compare(fakeTunings.calls, ["save c"])
            compare(field.text, "")
            // The focus on the tuning saved.
            compare(Window.activeFocusItem, findChild(list, "namedTuning2"))
        }
    }
}
