import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The offer to put back the settings remembered for this device from an
// earlier session: one line, pressed to restore them, closed to keep what
// the device holds now. The page decides when it shows.
RowLayout {
    id: offer

    // The day the remembered settings were last seen, as the locale writes it.
    property string date
    readonly property Item firstControl: restoreButton

    signal restoreRequested
    signal dismissRequested

    spacing: 8

    // Space presses a button through the control itself; Return and Enter
    // do the same here, as do a screen reader's press, as on the page's
    // switches and banner.
    component OfferButton: Button {
        id: button

        // Large text wraps rather than widening the row past the window.
        contentItem: Text {
            text: button.text
            font: button.font
            color: button.down ? Theme.paper : button.textColor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        property color textColor: Theme.paper
        property color fill: Theme.accent

        implicitHeight: Math.max(Theme.pointerTarget + 8, contentItem.implicitHeight + 12)
        padding: 6
        leftPadding: 10
        rightPadding: 10
        Accessible.name: text

        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.onPressAction: clicked()

        background: Rectangle {
            radius: 5
            color: button.down ? Theme.focusRing : button.fill
            border.color: Theme.accent

            ComponentFocusRing {
                anchors.fill: parent
                anchors.margins: -Theme.focusRingWidth - 1
                radius: parent.radius + Theme.focusRingWidth + 1
                visible: button.visualFocus
            }
        }
    }

    OfferButton {
        id: restoreButton
        objectName: "restoreButton"
        // Whatever the row leaves; its text wraps there, so the row never
        // asks for more than the column has.
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: qsTr("Restore the settings from %1").arg(offer.date)
        onClicked: offer.restoreRequested()
    }

    OfferButton {
        objectName: "dismissRestoreButton"
        // A cross, named for what it does.
        text: "\u00d7"
        font.pixelSize: restoreButton.font.pixelSize * 1.4
        textColor: Theme.accent
        fill: Theme.paper
        // Square, unless the cross needs more at a large text size; whole
        // pixels, so that the cross is never cut by a fraction.
        Layout.preferredWidth: Math.ceil(Math.max(implicitWidth, implicitHeight))
        Accessible.name: qsTr("Keep the device's settings")
        onClicked: offer.dismissRequested()
    }
}
