import QtQuick
import QtQuick.Controls
import VunoConf

ApplicationWindow {
    id: appWindow

    // The backend, handed to the page; given by whoever opens the window.
    required property AbstractDevice device
    // The memory of each device's settings; none where nothing is kept.
    property AbstractSettingsMemory memory: null
    // The device's battery and firmware, if the opener has them.
    property BatteryState battery: null
    // Undo and redo of the changes on the page, if the opener has them.
    property AbstractPageUndo undo: null
    // The loaded device's earlier tunings, if the opener keeps them.
    property AbstractEarlierTunings earlier: null
    // How the user likes the page shown, if the opener keeps that.
    property PageOptions options: null
    // The user's named tunings, if the opener keeps them.
    property AbstractNamedTunings tunings: null

    visible: true
    width: 375
    height: 667 + 40
    // The unit loaded, by the last bytes of its address: two windows, or a
    // window and a second unit, are told apart at a glance.
    title: device.loadDone && device.unitAddress !== ""
           ? qsTr("%1 …%2").arg(device.unitName).arg(device.unitAddress.slice(-5))
           : "Drav Vuno X"

    StackView {
        id: stackView
        objectName: "stackView"
        anchors.fill: parent

        // Sized from the start, not once the view first lays it out: the
        // background is decoded and the scrolling decided for this size.
        initialItem: PageConfig {
            width: appWindow.width
            height: appWindow.height
            device: appWindow.device
            memory: appWindow.memory
            battery: appWindow.battery
            undo: appWindow.undo
            earlier: appWindow.earlier
            options: appWindow.options
            tunings: appWindow.tunings
        }

        pushEnter: Transition {
            PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
        }
        pushExit: Transition {
            PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
        }
        popEnter: Transition {
            PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
        }
        popExit: Transition {
            PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
        }
    }
}
