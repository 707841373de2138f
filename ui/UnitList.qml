pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import VunoConf
import "scrolling.js" as Scrolling

// The Vuno X units in range, to choose from: nothing is connected until
// one is pressed. Each names its unit by the last bytes of its address, large,
// with the whole address in its description for a screen reader, and says
// what this computer remembers of it. A list longer than its room scrolls, by
// pointer and wheel, and the row the keyboard moves to comes whole into view.
Flickable {
    id: list

    property AbstractDevice device: null
    readonly property var firstControl: units.count > 0 ? units.itemAt(0) : searchButton
    // Kept around a row scrolled to, so that its focus ring shows too.
    readonly property int ringRoom: Theme.focusRingWidth + 2

    contentHeight: rows.implicitHeight + 2 * ringRoom
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: height < contentHeight

    ScrollBar.vertical: ScrollBar {
        objectName: "unitScrollBar"
        policy: list.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    // A pointer press leaves the view alone: it must not move under the pointer.
    readonly property Item keyboardFocusItem: Window.activeFocusItem
    onKeyboardFocusItemChanged: {
        const item = keyboardFocusItem
        if (item && item.visualFocus && item.parent === rows)
            contentY = Scrolling.contentYShowing(list, item, ringRoom)
    }

    function nearnessText(nearness) {
        return nearness === 2 ? qsTr("near") : nearness === 1 ? qsTr("far") : ""
    }

    // The parts that say something, joined.
    function joined(parts, separator) {
        return parts.filter(part => part !== "").join(separator)
    }

    // The units as a screen reader hears the list at once: each by its name
    // and where it is.
    function spoken() {
        const texts = []
        for (let index = 0; index < units.count; ++index) {
            const unit = units.itemAt(index)
            texts.push(list.joined([unit.text, unit.place], ", "))
        }
        return texts.join(". ")
    }

    Column {
        id: rows
        objectName: "unitRows"

        x: Theme.sideMargin
        y: list.ringRoom
        width: list.width - 2 * Theme.sideMargin
        // Apart enough that a dwell meant for one never lands on the next.
        spacing: 16

        Repeater {
            id: units
            model: list.device ? list.device.units : []

            ComponentChoiceButton {
                required property var modelData
                // Where the unit is, then what this computer remembers of it.
                readonly property string place: modelData.held ? qsTr("this computer's pointer")
                                                               : list.nearnessText(modelData.nearness)
                readonly property var remembered: modelData.remembered ?? []

                objectName: "unit " + modelData.address
                width: rows.width
                text: qsTr("%1 …%2").arg(modelData.name).arg(modelData.address.slice(-5))
                detail: list.joined([place, remembered.join(" · ")], "\n")
                Accessible.description: list.joined([qsTr("Address %1").arg(modelData.address),
                                                     place, remembered.join(", ")], ". ")
                onClicked: list.device.chooseUnit(modelData.address)
            }
        }

        ComponentChoiceButton {
            id: searchButton
            objectName: "searchAgainButton"
            width: rows.width
            text: qsTr("Search again")
            onClicked: list.device.startDeviceDiscovery()
        }
    }
}
