import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import QtQuick.Layouts

// The page's kinds of content, each once: its background, a text, a slider
// and a switch of the style the page uses, in the program's window size.
ApplicationWindow {
    visible: true
    width: 375
    height: 667 + 40
    title: "same content"

    Image {
        anchors.fill: parent
        source: "bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20

        Text { text: "Horizontal sensitivity" }
        M.Slider { Layout.fillWidth: true; from: 0; to: 100; value: 50 }
        M.Switch { checked: true }
        Item { Layout.fillHeight: true }
    }
}
