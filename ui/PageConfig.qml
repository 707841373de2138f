import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The device's settings as one column of sliders and switches. Controls show
// the backend's values; only the user's own moves and toggles are written
// back, so a value arriving from the device is never echoed to it.
Item {
    id: page
    objectName: "pageConfig"

    // The backend whose values the controls show and set.
    required property var device
    // The device's battery and firmware; none: nothing is shown of them.
    property var battery: null

    component Gap: Rectangle {
        color: Theme.spacer
        Layout.fillWidth: true
    }

    component Caption: Label {
        // A step smaller than the desktop's text, whatever size that is.
        font.pointSize: desktopText.font.pointSize * Theme.captionScale
        color: Theme.label

        FontMetrics {
            id: desktopText
        }
    }

    // What the two ends of the slider above it mean, one at each end; each
    // wraps within its half when the text is large.
    component CaptionRow: Gap {
        id: captionRow

        property alias low: lowCaption.text
        property alias high: highCaption.text

        // Whole pixels, so that the rows below do not land between pixels.
        Layout.preferredHeight: Math.ceil(Math.max(lowCaption.height, highCaption.height))

        Caption {
            id: lowCaption
            width: Math.min(implicitWidth, captionRow.width / 2)
            wrapMode: Text.WordWrap
        }
        Caption {
            id: highCaption
            anchors.right: parent.right
            width: Math.min(implicitWidth, captionRow.width / 2)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
    }

    component Filler: Item {
        Layout.fillWidth: true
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

    // A screen reader speaks what takes the focus, so the focus follows what
    // the page shows and every change is heard without the user moving: a
    // message takes it (the banner is named by it); once the message has
    // gone, the first setting takes it, or while searching the busy
    // indicator, which names the search. A user on a setting stays there
    // unless a message comes. Placed once the page has settled after a change.
    property bool newMessage: false

    Connections {
        target: page.device
        function onErrorMsgChanged() {
            page.newMessage = page.device.errorMsg !== ""
            focusTimer.restart()
        }
    }

    Timer {
        id: focusTimer
        interval: 0
        onTriggered: page.placeFocus()
    }

    function placeFocus() {
        const item = keyboardFocusItem
        if (banner.visible && (newMessage || !item || !item.visible || !inColumn(item))) {
            newMessage = false
            banner.forceActiveFocus()
            return
        }
        if (item && item.visible && inColumn(item))
            return
        if (conf_container.visible && settings)
            settings.firstControl.forceActiveFocus()
        else if (busyIndicator.running)
            busyIndicator.forceActiveFocus()
        else
            page.forceActiveFocus()
    }

    // A setting label ending in an on/off switch with its state text.
    component SwitchRow: ComponentSettingLabel {
        id: switchRow

        property alias checked: toggle.checked
        signal toggled

        Layout.fillWidth: true
        forControl: toggle
        onLabelTapped: toggle.flip()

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

    // The settings themselves, built only once a device has been loaded.
    // Sliders span it by the layout's rule (Layout.fillWidth): their own
    // width, taken from the column's, would lag one layout pass behind.
    component SettingsColumn: ColumnLayout {
        id: column

        required property var device
        readonly property Item firstControl: speedHSlider

        Layout.fillWidth: true

        // A screen reader hears a slider's explanation and what its two ends
        // mean; the slider's range itself does not reach it.
        function rangeDescription(explanation, low, high) {
            return explanation + " " + qsTr("From %1 to %2.").arg(low).arg(high)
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
            Layout.fillWidth: true
            Accessible.name: speedHLabel.text
            Accessible.description: column.rangeDescription(speedHLabel.tooltipText, hSpeedCaptions.low, hSpeedCaptions.high)
            value: column.device.confSpeedH
            onMoved: column.device.confSpeedH = value
        }
        CaptionRow {
            id: hSpeedCaptions
            low: qsTr("Min")
            high: qsTr("Max")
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
            Layout.fillWidth: true
            Accessible.name: speedVLabel.text
            Accessible.description: column.rangeDescription(speedVLabel.tooltipText, vSpeedCaptions.low, vSpeedCaptions.high)
            value: column.device.confSpeedV
            onMoved: column.device.confSpeedV = value
        }
        CaptionRow {
            id: vSpeedCaptions
            low: qsTr("Min")
            high: qsTr("Max")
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
            Layout.fillWidth: true
            Accessible.name: tremorLabel.text
            Accessible.description: column.rangeDescription(tremorLabel.tooltipText, tremorCaptions.low, tremorCaptions.high)
            from: 0
            to: 4
            stepSize: 1
            value: column.device.confTremor
            onMoved: column.device.confTremor = value
        }
        CaptionRow {
            id: tremorCaptions
            low: qsTr("Off")
            high: qsTr("Max")
        }

        Gap { Layout.preferredHeight: Theme.groupGap }

        SwitchRow {
            objectName: "gestureRow"
            text: qsTr("Gestures")
            tooltipText: qsTr("Commonly used mouse features can be activated by gestures hands free.")
            checked: column.device.confGestures
            onToggled: column.device.confGestures = checked
        }

        Gap { Layout.preferredHeight: Theme.groupGap }

        ComponentSettingLabel {
            id: positionSelector
            objectName: "positionSelector"
            Layout.fillWidth: true
            visible: column.device.confVerticalDirection >= 0
            forControl: positionSwitch
            onLabelTapped: positionSwitch.flip()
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
                checked: column.device.confVerticalDirection !== 0
                onToggled: column.device.confVerticalDirection = checked ? 1 : 0
            }
            Label { id: rightSideText; text: qsTr("Right") }
        }
        Gap {
            objectName: "positionGap"
            Layout.preferredHeight: Theme.groupGap
            visible: positionSelector.visible
        }

        SwitchRow {
            id: doubleClickRow
            objectName: "doubleClickRow"
            text: qsTr("Double-click assistant")
            tooltipText: qsTr("The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.")
            checked: column.device.confDoubleClickEnabled
            onToggled: column.device.confDoubleClickEnabled = checked
        }
        ComponentSlider {
            id: doubleClickSlider
            objectName: "doubleClickSlider"
            Layout.fillWidth: true
            Accessible.name: doubleClickRow.text
            Accessible.description: column.rangeDescription(doubleClickRow.tooltipText, doubleClickCaptions.low, doubleClickCaptions.high)
            value: column.device.confDoubleClick
            onMoved: column.device.confDoubleClick = value
        }
        CaptionRow {
            id: doubleClickCaptions
            low: qsTr("Short")
            high: qsTr("Long")
        }

        Gap { Layout.preferredHeight: Theme.groupGap }

        SwitchRow {
            objectName: "buzzerRow"
            text: qsTr("Buzzer")
            tooltipText: qsTr("The mouse has a buzzer that plays notification sounds to assist you in using the device.")
            checked: column.device.confBuzzer
            onToggled: column.device.confBuzzer = checked
        }

        Gap { Layout.preferredHeight: Theme.groupGap }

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
            Layout.fillWidth: true
            Accessible.name: powerLabel.text
            Accessible.description: column.rangeDescription(powerLabel.tooltipText, powerCaptions.low, powerCaptions.high)
            from: 1
            to: 3
            stepSize: 1
            value: column.device.confPowerSave
            onMoved: column.device.confPowerSave = value
            // The value tooltip also shows on hover where the platform
            // would not track hovering by default.
            hoverEnabled: true

            ComponentToolTip {
                objectName: "powerToolTip"
                parent: powerSlider.handle
                // A tooltip is not hidden with the column it belongs to.
                pointerOver: powerSlider.hovered && column.visible
                // Keyboard focus shows the setting's explanation instead:
                // one tooltip at a time.
                requested: powerSlider.pressed
                text: powerSlider.value === 1 ? qsTr("Best performance")
                    : powerSlider.value === 2 ? qsTr("Good performance and battery life.")
                    : qsTr("Best battery life, automatic power off enabled")
            }
        }
        CaptionRow {
            id: powerCaptions
            low: qsTr("Best performance")
            high: qsTr("Best battery life")
        }

        Gap { Layout.preferredHeight: Theme.groupGap }
    }

    // The settings are built the first time the column shows, then kept:
    // the first frames, while the search runs, do not wait for them.
    property SettingsColumn settings: null

    function buildSettings() {
        if (!settings)
            settings = settingsComponent.createObject(conf_container, { device: page.device })
    }

    Component {
        id: settingsComponent
        SettingsColumn {}
    }

    Rectangle {
        id: background

        property bool showBusy: page.device.showSpinner

        anchors.fill: parent

        Image {
            id: backgroundImage
            objectName: "backgroundImage"
            anchors.fill: parent
            source: "static/bg.png"
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
            // No sourceSize: the picture comes drawn at the page's size, with
            // bg@2x.png picked by Qt on dense screens, so it is decoded at its
            // own size and never scaled on the CPU. Decoded on the GUI thread:
            // off it, the first frame would show the page without it.
        }

        BusyIndicator {
            id: busyIndicator
            objectName: "busyIndicator"
            anchors.centerIn: parent
            running: page.device.errorMsg === "" && background.showBusy
            visible: running
            onRunningChanged: focusTimer.restart()
            // Takes the focus while nothing else is shown (never by Tab), so
            // that the search is heard.
            Accessible.name: qsTr("Connecting to Vuno X")
            Accessible.focusable: true
        }

        Flickable {
            id: contentFlickable
            objectName: "contentFlickable"
            anchors.fill: parent
            anchors.topMargin: Theme.topBand
            // The settings end above the picture's band at the bottom, whose
            // wordmark they would otherwise cover once the text is large.
            anchors.bottomMargin: Math.max(0, backgroundImage.paintedHeight * Theme.logoBandShare
                                                 - (backgroundImage.paintedHeight - page.height) / 2)
            // Scrolled settings pass under the top band, not over it.
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentHeight: conf_container.implicitHeight
            interactive: height < contentHeight

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                policy: contentFlickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: conf_container
                objectName: "settingsColumn"

                x: Theme.sideMargin
                width: contentFlickable.width - 2 * Theme.sideMargin
                visible: page.device.connected && page.device.loadDone

                // A focused control hidden with the column (the link dropped)
                // would keep the focus, and Tab would stop once on the empty
                // scroll area; the page takes the focus back instead, so that
                // Tab goes straight to the banner.
                onVisibleChanged: {
                    if (visible)
                        page.buildSettings()
                    focusTimer.restart()
                }
                Component.onCompleted: {
                    if (visible)
                        page.buildSettings()
                }
            }
        }
    }

    // In the band above the settings, where it moves nothing of the page.
    ComponentBattery {
        objectName: "battery"
        anchors.right: parent.right
        anchors.rightMargin: Theme.sideMargin
        y: (Theme.topBand - height) / 2
        visible: page.battery !== null && page.battery.level >= 0 && conf_container.visible
        level: page.battery ? page.battery.level : 0
        low: page.battery ? page.battery.low : false
        firmware: page.battery ? page.battery.firmware : ""
    }

    Rectangle {
        id: banner
        objectName: "errorBanner"
        anchors.centerIn: parent
        width: Math.min(page.width - 20, 480)
        height: 40
        radius: 5
        color: Theme.banner
        visible: page.device.errorMsg !== ""
        // The banner is the way to search again, so the keyboard and a
        // screen reader reach it too, after the settings.
        activeFocusOnTab: true

        function searchAgain() {
            page.device.errorMsg = ""
            page.device.startDeviceDiscovery()
        }

        Keys.onSpacePressed: searchAgain()
        Keys.onReturnPressed: searchAgain()
        Keys.onEnterPressed: searchAgain()

        Accessible.role: Accessible.Button
        Accessible.name: page.device.errorMsg
        Accessible.description: qsTr("Press to search again.")
        Accessible.focusable: true
        Accessible.onPressAction: searchAgain()

        // The backend translates its own messages; shown as they come. A
        // screen reader hears them as the banner's name when it takes the
        // focus (a plain text: a Label would claim the static-text role).
        Text {
            objectName: "errorText"
            anchors.fill: parent
            text: page.device.errorMsg
            color: Theme.paper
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

        // The banner takes the focus with each message; a click hides it at
        // once. The ring stands outside the banner, on the page, which it
        // stands out against.
        ComponentFocusRing {
            anchors.fill: parent
            anchors.margins: -Theme.focusRingWidth - 1
            radius: banner.radius + Theme.focusRingWidth + 1
            visible: banner.activeFocus
        }
    }
}
