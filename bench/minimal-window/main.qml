import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import QtQuick.Layouts

// The floor for the program's window: the same modules and window size,
// and nothing to show. With "busy" set, a running busy indicator, the
// floor for the program's window while it searches.
ApplicationWindow {
    visible: true
    width: 375
    height: 667 + 40
    title: "minimal"

    BusyIndicator {
        anchors.centerIn: parent
        running: Qt.application.arguments.indexOf("busy") >= 0
        visible: running
    }
}
