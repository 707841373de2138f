import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The offer to put back the settings remembered for this device from an
// earlier session: a button that restores them and, under it, one that
// keeps what the device holds now (the remembered settings stay among the
// earlier tunings). Stacked, so that the offer's text, which says what
// would change, has the column's whole width. The page decides when it shows.
ColumnLayout {
    id: offer

    // The day the remembered settings were last seen, as the locale writes it.
    property string date
    // What restoring would change, "tremor filter 3, now 0; 3 more"; may be empty.
    property string summary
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
                control: button
            }
        }
    }

    OfferButton {
        id: restoreButton
        objectName: "restoreButton"
        // Whatever the row leaves; its text wraps there, so the row never
        // asks for more than the column has.
        Layout.fillWidth: true
        text: offer.summary !== ""
              ? qsTr("Restore the settings from %1: %2").arg(offer.date).arg(offer.summary)
              : qsTr("Restore the settings from %1").arg(offer.date)
        ToolTip.visible: hovered || visualFocus
        ToolTip.delay: 500
        ToolTip.text: Accessible.description
        Accessible.description: qsTr("Writes the remembered settings to the Vuno X.")
        onClicked: offer.restoreRequested()
    }

    OfferButton {
        objectName: "dismissRestoreButton"
        // Named for what it does: nothing is lost, the remembered settings
        // stay among the earlier tunings.
        text: qsTr("Not now")
        textColor: Theme.accent
        fill: Theme.paper
        Layout.alignment: Qt.AlignRight
        Layout.maximumWidth: offer.width
        ToolTip.visible: hovered || visualFocus
        ToolTip.delay: 500
        ToolTip.text: Accessible.description
        Accessible.description: qsTr("Keeps the Vuno X's settings as they are. The remembered ones stay under Earlier tunings.")
        onClicked: offer.dismissRequested()
    }
}
