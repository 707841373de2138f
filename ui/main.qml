import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: appWindow

    property string labelColor: "#808080"

    visible: true
    width: 375
    height: 667 + 40
    title: "Drav Vuno X"

    StackView {
        id: stackView
        anchors.fill: parent
    }
}
