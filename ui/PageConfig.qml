import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The device's settings as one column of sliders and switches. Controls show
// the backend's values; only the user's own moves and toggles are written
// back, so a value arriving from the device is never echoed to it.
Item {
    id: page
    objectName: "pageConfig"

    component Gap: Rectangle {
        color: "#000000ff"
        Layout.fillWidth: true
    }

    component CaptionRow: Gap {
        Layout.preferredHeight: conf_container.labelHeight
    }

    component Caption: Label {
        font.pointSize: conf_container.labelFontSize
        color: appWindow.labelColor
    }

    component Filler: Item {
        Layout.fillWidth: true
    }

    // A screen reader hears a slider's explanation and what its two ends
    // mean; the slider's range itself does not reach it.
    function rangeDescription(explanation, low, high) {
        return explanation + " " + qsTr("From %1 to %2.").arg(low).arg(high)
    }

    // The control that the keyboard moved to is scrolled into view with some
    // room around it, so that its label above stays readable too. A pointer
    // press leaves the view alone: it must not move under the pointer.
    readonly property Item keyboardFocusItem: Window.activeFocusItem
    onKeyboardFocusItemChanged: {
        if (!keyboardFocusItem || !keyboardFocusItem.visualFocus || !inColumn(keyboardFocusItem))
            return
        const room = 40
        const top = keyboardFocusItem.mapToItem(contentFlickable.contentItem, 0, 0).y - room
        const bottom = top + keyboardFocusItem.height + 2 * room
        const lowest = Math.max(0, contentFlickable.contentHeight - contentFlickable.height)
        let y = contentFlickable.contentY
        if (top < y)
            y = top
        else if (bottom > y + contentFlickable.height)
            y = bottom - contentFlickable.height
        contentFlickable.contentY = Math.max(0, Math.min(y, lowest))
    }

    function inColumn(item) {
        while (item && item !== conf_container)
            item = item.parent
        return item === conf_container
    }

    // A setting label ending in an on/off switch with its state text.
    component SwitchRow: ComponentSettingLabel {
        id: switchRow

        property alias checked: toggle.checked
        signal toggled

        Layout.fillWidth: true
        forControl: toggle

        Filler {}
        Label {
            objectName: "stateText"
            text: toggle.checked ? qsTr("On") : qsTr("Off")
            horizontalAlignment: Text.AlignRight
        }
        ComponentSwitch {
            id: toggle
            objectName: "switch"
            Accessible.name: switchRow.text
            Accessible.description: switchRow.tooltipText
            onToggled: switchRow.toggled()
        }
    }

    Rectangle {
        id: background

        property bool showBusy: device.showSpinner

        anchors.fill: parent

        Image {
            objectName: "backgroundImage"
            anchors.fill: parent
            source: "static/bg.png"
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
            // Decoded only as large as the window needs (the picture is 9:16
            // and made for screens twice as dense), not at its full size. Not
            // off the GUI thread: a resize would then blank the page until
            // the new size is decoded.
            sourceSize.height: Math.max(appWindow.height, appWindow.width * 16 / 9)
        }

        BusyIndicator {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            running: device.errorMsg === "" && background.showBusy
            visible: running
            Accessible.name: qsTr("Connecting to Vuno X")
        }

        Flickable {
            id: contentFlickable
            objectName: "contentFlickable"
            anchors.fill: parent
            anchors.topMargin: 60
            // Scrolled settings pass under the top band, not over it.
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentHeight: conf_container.implicitHeight
            interactive: appWindow.height - 60 < contentHeight

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                policy: contentFlickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: conf_container
                objectName: "settingsColumn"

                property int labelFontSize: 8
                property int labelHeight: captionMetrics.height

                x: 20
                width: contentFlickable.width - 40
                visible: device.connected && device.loadDone

                // A focused control hidden with the column (the link dropped)
                // would keep the focus, and Tab would stop once on the empty
                // scroll area; the page takes the focus back instead, so that
                // Tab goes straight to the banner.
                onVisibleChanged: {
                    if (!visible && page.keyboardFocusItem && page.inColumn(page.keyboardFocusItem))
                        page.forceActiveFocus()
                }

                FontMetrics {
                    id: captionMetrics
                    font: hSpeedLeftLabel.font
                }

                ComponentSettingLabel {
                    id: speedHLabel
                    objectName: "speedHLabel"
                    forControl: speedHSlider
                    text: qsTr("Horizontal sensitivity")
                    tooltipText: qsTr("Horizontal pointer speed")
                }
                ComponentSlider {
                    id: speedHSlider
                    objectName: "speedHSlider"
                    Accessible.name: speedHLabel.text
                    Accessible.description: page.rangeDescription(speedHLabel.tooltipText, hSpeedLeftLabel.text, hSpeedRightLabel.text)
                    value: device.confSpeedH
                    onMoved: device.confSpeedH = value
                }
                CaptionRow {
                    Caption { id: hSpeedLeftLabel; text: qsTr("Min") }
                    Caption { id: hSpeedRightLabel; anchors.right: parent.right; text: qsTr("Max") }
                }

                ComponentSettingLabel {
                    id: speedVLabel
                    objectName: "speedVLabel"
                    forControl: speedVSlider
                    text: qsTr("Vertical sensitivity")
                    tooltipText: qsTr("Vertical pointer speed")
                }
                ComponentSlider {
                    id: speedVSlider
                    objectName: "speedVSlider"
                    Accessible.name: speedVLabel.text
                    Accessible.description: page.rangeDescription(speedVLabel.tooltipText, vSpeedLeftLabel.text, vSpeedRightLabel.text)
                    value: device.confSpeedV
                    onMoved: device.confSpeedV = value
                }
                CaptionRow {
                    Caption { id: vSpeedLeftLabel; text: qsTr("Min") }
                    Caption { id: vSpeedRightLabel; anchors.right: parent.right; text: qsTr("Max") }
                }

                Gap { Layout.preferredHeight: 30 }

                ComponentSettingLabel {
                    id: tremorLabel
                    objectName: "tremorLabel"
                    forControl: tremorSlider
                    text: qsTr("Tremor filter")
                    tooltipText: qsTr("The tremor filter reduces unwanted pointer movement caused by shaking.")
                }
                ComponentSlider {
                    id: tremorSlider
                    objectName: "tremorSlider"
                    Accessible.name: tremorLabel.text
                    Accessible.description: page.rangeDescription(tremorLabel.tooltipText, tremorLeftLabel.text, tremorRightLabel.text)
                    from: 0
                    to: 4
                    stepSize: 1
                    value: device.confTremor
                    onMoved: device.confTremor = value
                }
                CaptionRow {
                    Caption { id: tremorLeftLabel; text: qsTr("Off") }
                    Caption { id: tremorRightLabel; anchors.right: parent.right; text: qsTr("Max") }
                }

                Gap { Layout.preferredHeight: 20 }

                SwitchRow {
                    objectName: "gestureRow"
                    text: qsTr("Gestures")
                    tooltipText: qsTr("Commonly used mouse features can be activated by gestures hands free.")
                    checked: device.confGestures
                    onToggled: device.confGestures = checked
                }

                Gap { Layout.preferredHeight: 20 }

                ComponentSettingLabel {
                    id: positionSelector
                    objectName: "positionSelector"
                    Layout.fillWidth: true
                    visible: device.confVerticalDirection >= 0
                    forControl: positionSwitch
                    text: qsTr("Usage side")
                    tooltipText: qsTr("Which side of your head Vuno X is worn.")

                    Filler {}
                    Label { id: leftSideText; text: qsTr("Left") }
                    ComponentPositionSwitch {
                        id: positionSwitch
                        objectName: "positionSwitch"
                        Accessible.name: positionSelector.text
                        Accessible.description: positionSelector.tooltipText + " "
                            + qsTr("%1 when off, %2 when on.").arg(leftSideText.text).arg(rightSideText.text)
                        checked: device.confVerticalDirection !== 0
                        onToggled: device.confVerticalDirection = checked ? 1 : 0
                    }
                    Label { id: rightSideText; text: qsTr("Right") }
                }
                Gap {
                    objectName: "positionGap"
                    Layout.preferredHeight: 20
                    visible: positionSelector.visible
                }

                SwitchRow {
                    id: doubleClickRow
                    objectName: "doubleClickRow"
                    text: qsTr("Double-click assistant")
                    tooltipText: qsTr("The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.")
                    checked: device.confDoubleClickEnabled
                    onToggled: device.confDoubleClickEnabled = checked
                }
                ComponentSlider {
                    id: doubleClickSlider
                    objectName: "doubleClickSlider"
                    Accessible.name: doubleClickRow.text
                    Accessible.description: page.rangeDescription(doubleClickRow.tooltipText, doubleClickLeftLabel.text, doubleClickRightLabel.text)
                    value: device.confDoubleClick
                    onMoved: device.confDoubleClick = value
                }
                CaptionRow {
                    Caption { id: doubleClickLeftLabel; text: qsTr("Short") }
                    Caption { id: doubleClickRightLabel; anchors.right: parent.right; text: qsTr("Long") }
                }

                Gap { Layout.preferredHeight: 20 }

                SwitchRow {
                    objectName: "buzzerRow"
                    text: qsTr("Buzzer")
                    tooltipText: qsTr("The mouse has a buzzer that plays notification sounds to assist you in using the device.")
                    checked: device.confBuzzer
                    onToggled: device.confBuzzer = checked
                }

                Gap { Layout.preferredHeight: 20 }

                ComponentSettingLabel {
                    id: powerLabel
                    objectName: "powerLabel"
                    forControl: powerSlider
                    text: qsTr("Performance")
                    tooltipText: qsTr("Performance mode selects the best wireless range or battery life.")
                }
                ComponentSlider {
                    id: powerSlider
                    objectName: "powerSlider"
                    Accessible.name: powerLabel.text
                    Accessible.description: page.rangeDescription(powerLabel.tooltipText, powerLeftLabel.text, powerRightLabel.text)
                    from: 1
                    to: 3
                    stepSize: 1
                    value: device.confPowerSave
                    onMoved: device.confPowerSave = value
                    // The value tooltip also shows on hover where the platform
                    // would not track hovering by default.
                    hoverEnabled: true

                    ComponentToolTip {
                        objectName: "powerToolTip"
                        parent: powerSlider.handle
                        // A tooltip is not hidden with the column it belongs to.
                        pointerOver: powerSlider.hovered && conf_container.visible
                        requested: powerSlider.pressed || powerSlider.visualFocus
                        text: powerSlider.value === 1 ? qsTr("Best performance")
                            : powerSlider.value === 2 ? qsTr("Good performance and battery life.")
                            : qsTr("Best battery life, automatic power off enabled")
                    }
                }
                CaptionRow {
                    Caption { id: powerLeftLabel; text: qsTr("Best performance") }
                    Caption { id: powerRightLabel; anchors.right: parent.right; text: qsTr("Best battery life") }
                }

                Gap { Layout.preferredHeight: 20 }
            }
        }
    }

    Rectangle {
        id: banner
        objectName: "errorBanner"
        anchors.centerIn: parent
        width: Math.min(page.width - 20, 480)
        height: 40
        radius: 5
        color: "#c0c0c0"
        visible: device.errorMsg !== ""
        // The banner is the way to search again, so the keyboard and a
        // screen reader reach it too, after the settings.
        activeFocusOnTab: true

        function searchAgain() {
            device.errorMsg = ""
            device.startDeviceDiscovery()
        }

        Keys.onSpacePressed: searchAgain()
        Keys.onReturnPressed: searchAgain()
        Keys.onEnterPressed: searchAgain()

        Accessible.role: Accessible.Button
        Accessible.name: device.errorMsg
        Accessible.description: qsTr("Press to search again.")
        Accessible.focusable: true
        Accessible.onPressAction: searchAgain()

        // The backend translates its own messages; shown as they come. As an
        // alert it is read out when it appears (a plain text: a Label would
        // claim the static-text role for itself).
        Text {
            objectName: "errorText"
            anchors.fill: parent
            text: device.errorMsg
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        MouseArea {
            anchors.fill: parent
            onClicked: banner.searchAgain()
        }

        // Only the keyboard gives the banner focus; a click hides it at once.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 2
            border.color: "#0B4F6C"
            visible: banner.activeFocus
        }
    }
}
