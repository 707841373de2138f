import QtQuick
import QtQuick.Controls
// Style modules only ever qualified: imported plainly, either would replace
// the default style's controls in this document.
import QtQuick.Controls.Material as M
import QtQuick.Controls.Universal as U

ApplicationWindow {
    id: appWindow

    property string labelColor: "#808080"

    visible: true
    width: 375
    height: 667 + 40
    title: "Drav Vuno X"

    StackView {
        id: stackView
        objectName: "stackView"
        anchors.fill: parent

        initialItem: PageConfig {}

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
