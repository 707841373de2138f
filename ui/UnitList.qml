pragma ComponentBehavior: Bound

import QtQuick

// The Vuno X units in range, to choose one from: nothing is connected until
// one is pressed. Each names its unit by the last bytes of its address, large,
// with the whole address in its description for a screen reader.
Column {
    id: list

    property var device: null
    // The named tunings, which know the tuning last applied to each unit; none: not said.
    property var tunings: null
    readonly property var firstControl: units.count > 0 ? units.itemAt(0) : searchButton

    // Apart enough that a dwell meant for one never lands on the next.
    spacing: 16

    function nearnessText(nearness) {
        return nearness === 2 ? qsTr("near") : nearness === 1 ? qsTr("far") : ""
    }

    function tuningText(address) {
        const name = tunings ? tunings.lastAppliedTo(address) : ""
        return name !== "" ? qsTr("tuning “%1”").arg(name) : ""
    }

    Repeater {
        id: units
        model: list.device ? list.device.units : []

        ComponentChoiceButton {
            required property var modelData

            objectName: "unit " + modelData.address
            width: list.width
            text: qsTr("%1 …%2").arg(modelData.name).arg(modelData.address.slice(-5))
            detail: [modelData.held ? qsTr("this computer's pointer")
                                    : list.nearnessText(modelData.nearness),
                     list.tuningText(modelData.address)].filter(part => part !== "").join(", ")
            Accessible.description: qsTr("Address %1").arg(modelData.address)
                                    + (detail !== "" ? ". " + detail : "")
            onClicked: list.device.chooseUnit(modelData.address)
        }
    }

    ComponentChoiceButton {
        id: searchButton
        objectName: "searchAgainButton"
        width: list.width
        text: qsTr("Search again")
        onClicked: list.device.startDeviceDiscovery()
    }
}
