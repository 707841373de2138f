import QtQuick
import QtQuick.Controls

// A large button for a head pointer: at least 44 px high, its name on one
// line and what it leads to on a second. Space, Return, Enter and a screen
// reader's press all click it; the pointer clicks it on release only, so a
// dwell that ends elsewhere does nothing.
Button {
    id: button

    // The second line; none: the name alone.
    property string detail
    // The name's size against the page's text.
    property real titleScale: 1.25

    // As wide as its name needs; a width given by its user wins.
    implicitWidth: Math.ceil(nameWidth.advanceWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(44, contentItem.implicitHeight + topPadding + bottomPadding)

    // The name's font: the button's, bold, scaled in whichever unit the
    // button's size is given.
    readonly property font titleFont: Qt.font({
        family: font.family, bold: true,
        pointSize: font.pointSize > 0 ? font.pointSize * titleScale : -1,
        pixelSize: font.pixelSize > 0 ? font.pixelSize * titleScale : -1 })

    TextMetrics {
        id: nameWidth
        font: button.titleFont
        text: button.text
    }
    padding: 8
    leftPadding: 12
    rightPadding: 12

    contentItem: Column {
        spacing: 2
        Text {
            width: parent.width
            // Alone, the name stands in the middle of the button.
            height: button.detail === "" ? Math.max(implicitHeight, parent.height) : implicitHeight
            verticalAlignment: Text.AlignVCenter
            text: button.text
            font: button.titleFont
            color: button.down ? Theme.paper : Theme.ink
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: button.detail
            font: button.font
            color: button.down ? Theme.paper : Theme.ink
            wrapMode: Text.Wrap
        }
    }

    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: 5
        color: button.down ? Theme.focusRing : Theme.paper
        border.color: Theme.accent
        border.width: 2

        ComponentFocusRing {
            anchors.fill: parent
            anchors.margins: -Theme.focusRingWidth - 1
            radius: parent.radius + Theme.focusRingWidth + 1
            control: button
        }
    }
}
