import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VunoConf
import "scrolling.js" as Scrolling

// The device's settings as one column of sliders and switches. Controls show
// the backend's values; only the user's own moves and toggles are written
// back, so a value arriving from the device is never echoed to it.
Item {
    id: page
    objectName: "pageConfig"

    // The backend whose values the controls show and set.
    required property AbstractDevice device
    // Offers the settings remembered for the loaded device, if it has some.
    property AbstractSettingsMemory memory: null
    // The device's battery and firmware; none: nothing is shown of them.
    property BatteryState battery: null
    // Takes the user's changes back and puts them back; none: no undo.
    property AbstractPageUndo undo: null
    // The loaded device's earlier tunings, to find and put back; none: not shown.
    property AbstractEarlierTunings earlier: null
    // How the user likes the page shown, kept between starts; none: the
    // page's own choices, for this window only.
    property PageOptions options: null
    // The user's named tunings, to save, apply, export and import; none: not shown.
    property AbstractNamedTunings tunings: null

    // The control that the keyboard or the page moved to is scrolled into view with its
    // whole row, the label above it and the captions below, however large
    // the text; a row taller than the view shows from its top. A pointer
    // press leaves the view alone: it must not move under the pointer.
    readonly property Item keyboardFocusItem: Window.activeFocusItem
    onKeyboardFocusItemChanged: {
        const item = keyboardFocusItem
        if (!item || !inColumn(item))
            return
        const reason = focusReasonOf(item)
        if (!inside(item, restoreOffer)) {
            userControl = item
            userFocusReason = reason
        }
        if (reason === Qt.MouseFocusReason)
            return
        if (!settings) {
            contentFlickable.contentY = Scrolling.contentYShowing(contentFlickable, item, Theme.groupGap / 2)
            return
        }
        const row = settings.rowOf(item, contentFlickable.contentItem)
        contentFlickable.contentY = Scrolling.contentYShowingSpan(contentFlickable, row.top, row.bottom,
                                                                  Theme.groupGap / 2)
    }

    function inColumn(item) {
        return inside(item, conf_container)
    }

    function inside(item, container) {
        while (item && item !== container)
            item = item.parent
        return !!item
    }

    // A control tells why it took the focus; any other item that takes it
    // (the unit's name) is reached by the keyboard only.
    function focusReasonOf(item) {
        return item.focusReason !== undefined ? item.focusReason : Qt.TabFocusReason
    }

    // The setting (or other part of the column) the user was last on, and
    // how they got there: when the page comes back by itself (the link back,
    // the restore offer closed, a unit chosen from the list) the focus goes
    // back there, as it came, rather than to the top of the page. The offer
    // is left out: it takes the focus when it shows, and gives it back.
    property Item userControl: null
    property int userFocusReason: Qt.OtherFocusReason

    // A screen reader speaks what takes the focus, and the announcer says
    // what changes elsewhere, so every status is heard without the user
    // moving, and once: by the object the focus had to move to when that
    // object names it (the banner when the control the user was on went
    // away), otherwise by the announcer. A message leaves the focus where
    // it is; once the message has gone, the setting the user was last on
    // takes it (the first one after the start), or while searching the busy
    // indicator, which names the search. Collected until
    // the page has settled after a change; an entry is a text, or a function
    // that gives one then.
    property var toSay: []
    function sayOnce(entry) {
        toSay = toSay.concat([entry])
        focusTimer.restart()
    }

    // A repeated outcome of the window's own searches (nothing found again)
    // is the same message, said once with the next search's time; the
    // countdown's steps are not said. A message over the loaded page is the
    // outcome of a change, and each is said.
    property string messageSaid: ""

    Connections {
        target: page.device
        function onErrorMsgChanged() {
            const message = page.device.errorMsg
            if (message !== "" && (message !== page.messageSaid || conf_container.visible)) {
                page.sayOnce(message)
                page.sayOnce(() => page.device.choosing && unitList.item ? unitList.item.spoken() : "")
                page.sayOnce(() => page.device.searchAgainIn > 0
                             ? qsTr("Searching again in %1 s").arg(page.device.searchAgainIn) : "")
            }
            page.messageSaid = message
            focusTimer.restart()
        }
    }

    // The unit that loads is named; the one the page showed last, coming
    // back, is said to be connected again.
    property string unitSaid: ""
    function sayUnitLoaded() {
        page.sayOnce(() => {
            const address = page.device.unitAddress
            const again = address === page.unitSaid
            page.unitSaid = address
            return again ? qsTr("Vuno X connected again")
                         : qsTranslate("UnitList", "%1 …%2").arg(page.device.unitName)
                                                             .arg(address.slice(-5))
        })
    }

    // Once per charge: said when the charge first runs low on the loaded
    // page, again only after a charge above the warning's level was seen.
    readonly property bool batteryLowShown: page.battery !== null && page.battery.low
                                            && conf_container.visible
    property bool batteryLowSaid: false
    onBatteryLowShownChanged: {
        if (!batteryLowShown || batteryLowSaid)
            return
        batteryLowSaid = true
        sayOnce(qsTranslate("ComponentBattery", "Battery low: charge Vuno X soon."))
        sayOnce(qsTranslate("ComponentBattery", "Battery %1 percent").arg(page.battery.level))
    }
    Connections {
        target: page.battery
        ignoreUnknownSignals: true
        function onLevelChanged() {
            if (page.battery.level >= 0 && !page.battery.low)
                page.batteryLowSaid = false
        }
    }

    // The offer takes the focus when it shows, and hands it to the first
    // setting when it goes.
    Connections {
        target: page.memory
        ignoreUnknownSignals: true
        function onOfferChanged() {
            if (page.memory.offered)
                page.sayOnce(() => page.offer ? page.offer.firstControl.text : "")
            focusTimer.restart()
        }
    }

    Timer {
        id: focusTimer
        interval: 0
        onTriggered: {
            const before = page.keyboardFocusItem
            page.placeFocus()
            const focused = page.keyboardFocusItem
            const saidByFocus = focused && focused !== before ? focused.Accessible.name : ""
            const texts = page.toSay.map(entry => typeof entry === "function" ? entry() : entry)
            page.toSay = []
            // The same status twice in one moment is one status.
            announcer.say(texts.filter((text, index) => text !== saidByFocus
                                                       && texts.indexOf(text) === index))
        }
    }

    ComponentAnnouncer {
        id: announcer
    }

    function placeFocus() {
        const item = keyboardFocusItem
        // A user on a control of the page (a setting, the battery, the
        // Undo) stays there; the busy indicator only holds the focus while
        // nothing else is shown.
        const kept = item && item !== page && item !== busyIndicator && item.visible && inside(item, page)
        if (banner.visible && !kept) {
            banner.forceActiveFocus()
            return
        }
        if (kept)
            return
        // Where the program chooses, its focus ring shows: keys act there.
        if (conf_container.visible && offer)
            offer.firstControl.forceActiveFocus()
        else if (conf_container.visible && canTakeFocus(userControl))
            userControl.forceActiveFocus(userFocusReason)
        else if (conf_container.visible && settings)
            settings.firstControl.forceActiveFocus()
        else if (unitList.item)
            unitList.item.firstControl.forceActiveFocus()
        else if (busyIndicator.running)
            busyIndicator.forceActiveFocus()
        else
            page.forceActiveFocus()
    }

    function canTakeFocus(item) {
        return item !== null && item.visible && item.enabled && inColumn(item)
    }

    // The settings are built the first time the column shows, then kept:
    // the first frames, while the search runs, do not wait for them. Created
    // from its file, not named as a type here: a type named in this document
    // is loaded with it, and the column's documents and the controls' style
    // would then be loaded before the first frame.
    property var settings: null
    // Untyped, like the column: naming the offer's type would build its
    // documents with the page.
    readonly property var offer: restoreOffer.item

    function buildSettings() {
        if (settings)
            return
        settings = Qt.createComponent("SettingsColumn.qml").createObject(
            conf_container, { device: page.device, options: page.options })
        settings.valueSaid.connect(text => page.sayOnce(text))
    }

    Rectangle {
        id: background

        property bool showBusy: page.device.showSpinner

        anchors.fill: parent

        Image {
            id: backgroundImage
            objectName: "backgroundImage"
            anchors.fill: parent
            source: PagePictures.background(Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
            // No sourceSize: the picture comes drawn at the page's size, twice
            // that for dense screens, so it is never scaled on the CPU. Loaded
            // on the GUI thread: off it, the first frame would show the page
            // without it.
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
            // A message about the loaded device takes its own room above
            // the settings: it must never hide the control it speaks of.
            anchors.topMargin: Theme.topBand + (banner.aboveSettings
                                                ? banner.height + Theme.groupGap / 2 : 0)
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
                    if (visible) {
                        page.buildSettings()
                        page.sayUnitLoaded()
                    }
                    focusTimer.restart()
                }
                Component.onCompleted: {
                    if (visible)
                        page.buildSettings()
                }

                // Which unit this is, and the way to the others. Built when
                // the column first shows, then kept like the settings, so
                // that the focus can come back to it.
                Loader {
                    id: unitHeader
                    objectName: "unitHeader"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.groupGap
                    active: page.settings !== null
                    source: "ComponentUnitHeader.qml"
                }
                Binding {
                    target: unitHeader.item
                    property: "name"
                    value: page.device.unitName
                }
                Binding {
                    target: unitHeader.item
                    property: "address"
                    value: page.device.unitAddress
                }
                Binding {
                    target: unitHeader.item
                    property: "firmware"
                    value: page.battery ? page.battery.firmware : ""
                }
                Binding {
                    target: unitHeader.item
                    property: "battery"
                    value: page.battery ? page.battery.level : -1
                }
                Binding {
                    target: unitHeader.item
                    property: "availableWidth"
                    value: conf_container.width
                }
                Connections {
                    target: unitHeader.item
                    function onOtherUnitsRequested() { page.device.showUnits() }
                }

                // Built only while there is something to offer: the first
                // frame has no use for its buttons.
                Loader {
                    id: restoreOffer
                    objectName: "restoreOffer"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.groupGap
                    active: page.memory !== null && page.memory.offered
                    visible: active
                    source: "ComponentRestoreOffer.qml"
                }
                // Bound from here, where the page is in scope for the QML checks.
                Binding {
                    target: restoreOffer.item
                    property: "date"
                    value: page.memory !== null ? page.memory.offerDate : ""
                }
                Binding {
                    target: restoreOffer.item
                    property: "summary"
                    value: page.earlier !== null ? page.earlier.offerSummary : ""
                }
                Connections {
                    target: restoreOffer.item
                    function onRestoreRequested() { page.memory.restore() }
                    function onDismissRequested() { page.memory.dismiss() }
                }

                // Earlier tunings, found here at any time and put back one
                // at a time; built only once there is one.
                Loader {
                    id: earlierTunings
                    objectName: "earlierTunings"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.groupGap
                    active: page.earlier !== null && page.earlier.entries.length > 0
                    visible: active
                    source: "ComponentEarlierTunings.qml"
                }
                Binding {
                    target: earlierTunings.item
                    property: "entries"
                    value: page.earlier !== null ? page.earlier.entries : []
                }
                Connections {
                    target: earlierTunings.item
                    function onRestoreRequested(row) { page.earlier.restore(row) }
                }

                // The user's named tunings; built with the loaded page.
                Loader {
                    id: namedTunings
                    objectName: "namedTunings"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.groupGap
                    active: page.tunings !== null && conf_container.visible
                    visible: active
                    source: "ComponentNamedTunings.qml"
                }
                Binding {
                    target: namedTunings.item
                    property: "tunings"
                    value: page.tunings
                }
                Binding {
                    target: namedTunings.item
                    property: "unitValues"
                    value: [page.device.confSpeedH, page.device.confSpeedV, page.device.confTremor,
                            page.device.confDoubleClick, page.device.confBuzzer,
                            page.device.confDoubleClickEnabled, page.device.confGestures,
                            page.device.confPowerSave, page.device.confVerticalDirection]
                }
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl+Z"]
        enabled: page.undo !== null && conf_container.visible
        onActivated: page.undo.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z"]
        enabled: page.undo !== null && conf_container.visible
        onActivated: page.undo.redo()
    }

    // In the band above the settings, left of the battery: outside every
    // other control, so a dwell meant for it lands on nothing else. Built
    // with the first change.
    Loader {
        id: undoItem
        objectName: "undoItem"
        anchors.left: parent.left
        anchors.leftMargin: Theme.sideMargin
        y: Math.max(0, (Theme.topBand - height) / 2)
        width: Math.min(implicitWidth, page.width - 2 * Theme.sideMargin
                        - (batteryItem.visible ? batteryItem.width + Theme.sideMargin : 0))
        active: false
        visible: conf_container.visible
        source: "ComponentUndoButton.qml"
    }
    property int changesMade: 0
    Binding {
        target: undoItem.item
        property: "label"
        value: page.undo !== null ? page.undo.undoText : ""
    }
    Binding {
        target: undoItem.item
        property: "changes"
        value: page.changesMade
    }
    Connections {
        target: undoItem.item
        function onClicked() { page.undo.undo() }
    }
    Connections {
        target: page.undo
        ignoreUnknownSignals: true
        function onChangeRecorded() {
            page.changesMade += 1
            undoItem.active = true
        }
    }

    // In the band above the settings, where it moves nothing of the page.
    // Built when a level is first known, then kept: the first frame has no
    // use for it.
    Loader {
        id: batteryItem

        readonly property bool wanted: page.battery !== null && page.battery.level >= 0
                                       && conf_container.visible

        anchors.right: parent.right
        anchors.rightMargin: Theme.sideMargin
        y: (Theme.topBand - height) / 2
        active: false
        visible: wanted
        source: "ComponentBattery.qml"
        onWantedChanged: {
            if (wanted)
                active = true
        }
        Component.onCompleted: active = wanted
    }
    // Bound from here, where the page is in scope for the QML checks.
    Binding {
        target: batteryItem.item
        property: "level"
        value: page.battery ? page.battery.level : 0
    }
    Binding {
        target: batteryItem.item
        property: "low"
        value: page.battery ? page.battery.low : false
    }
    Binding {
        target: batteryItem.item
        property: "firmware"
        value: page.battery ? page.battery.firmware : ""
    }

    // The units to choose from, below the banner that says why, down to
    // the band with the wordmark, where the settings end too (the list
    // scrolls when longer); built only when there is a choice.
    Loader {
        id: unitList
        objectName: "unitList"
        anchors.top: banner.visible ? banner.bottom : parent.top
        anchors.topMargin: banner.visible ? 2 * Theme.groupGap : Theme.topBand
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.height - contentFlickable.anchors.bottomMargin - y
        active: page.device.choosing
        visible: active
        source: "UnitList.qml"
        onLoaded: focusTimer.restart()
    }
    Binding {
        target: unitList.item
        property: "device"
        value: page.device
    }

    Rectangle {
        id: banner
        objectName: "errorBanner"
        // While the settings or the units to choose from show, the banner
        // stands above them, in room the page makes for it; otherwise in the
        // middle of the empty page.
        readonly property bool aboveSettings: visible && conf_container.visible
        x: (page.width - width) / 2
        y: aboveSettings || page.device.choosing ? Theme.topBand : (page.height - height) / 2
        width: Math.min(page.width - 20, 480)
        // The message's line, and the countdown below it when there is one.
        height: bannerTexts.height > 40 ? bannerTexts.height + 6 : 40
        radius: 5
        color: Theme.banner
        visible: page.device.errorMsg !== ""
        // The banner is the way to search again, so the keyboard and a
        // screen reader reach it too, after the settings.
        activeFocusOnTab: true

        // With the device loaded there is nothing to search for: the press
        // tries the change the message names again.
        function press() {
            if (aboveSettings) {
                page.device.tryAgain()
                return
            }
            page.device.errorMsg = ""
            page.device.startDeviceDiscovery()
        }

        Keys.onSpacePressed: press()
        Keys.onReturnPressed: press()
        Keys.onEnterPressed: press()

        Accessible.role: Accessible.Button
        Accessible.name: page.device.errorMsg
        Accessible.description: aboveSettings ? qsTr("Press to try again.")
                                              : qsTr("Press to search again.")
        Accessible.focusable: true
        Accessible.onPressAction: press()

        // The text is built with the first message, then kept: the first
        // frames show none, and the first text starts the font system.
        onVisibleChanged: {
            if (visible)
                bannerTexts.active = true
        }
        Component.onCompleted: {
            if (visible)
                bannerTexts.active = true
        }

        // The backend translates its own messages; shown as they come. A
        // screen reader hears them as the banner's name when it takes the
        // focus (a plain text: a Label would claim the static-text role).
        Loader {
            id: bannerTexts
            anchors.left: parent.left
            anchors.right: parent.right
            active: false
            sourceComponent: Column {
                id: texts

                property alias message: messageText.text
                // Seconds to the window's next search of its own; 0 while it
                // searches, -1 when it makes none.
                property int searchAgainIn: -1
                property bool offersTryAgain: false

                Text {
                    id: messageText
                    objectName: "errorText"
                    width: texts.width
                    // Room for a message that names a setting on two lines.
                    height: Math.max(40, implicitHeight + 8)
                    color: Theme.paper
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }

                // When the window searches again by itself, and that it is
                // searching: the line stays while the search runs, so the
                // banner keeps its size and place. Left out of the
                // accessible tree: a screen reader hears the message once,
                // not each passing second.
                Text {
                    id: countdown
                    objectName: "searchCountdown"
                    width: texts.width
                    visible: texts.searchAgainIn >= 0
                    text: texts.searchAgainIn > 0
                          ? qsTr("Searching again in %1 s").arg(texts.searchAgainIn)
                          : qsTr("Searching…")
                    color: Theme.paper
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }

                // Said by the banner's description to a screen reader.
                Text {
                    objectName: "tryAgainText"
                    width: texts.width
                    bottomPadding: 6
                    visible: texts.offersTryAgain
                    text: qsTr("Try again")
                    color: Theme.paper
                    font.bold: true
                    font.underline: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
        }
        Binding {
            target: bannerTexts.item
            property: "offersTryAgain"
            value: banner.aboveSettings
        }
        // Bound from here, where the page is in scope for the QML checks.
        Binding {
            target: bannerTexts.item
            property: "message"
            value: page.device.errorMsg
        }
        Binding {
            target: bannerTexts.item
            property: "searchAgainIn"
            value: page.device.searchAgainIn > 0 ? page.device.searchAgainIn
                                                 : page.device.scanning ? 0 : -1
        }

        MouseArea {
            anchors.fill: parent
            onClicked: banner.press()
        }

        // The banner takes the focus with each message; a click hides it at
        // once. The ring stands outside the banner, on the page, which it
        // stands out against.
        ComponentFocusRing {
            anchors.fill: parent
            anchors.margins: -Theme.focusRingWidth - 1
            radius: banner.radius + Theme.focusRingWidth + 1
            control: banner
        }
    }

    // A press on the page and its release bound one step: a whole drag is
    // taken back at once. Above everything, so it sees each press first;
    // passive, so the controls beneath still get the pointer.
    Item {
        anchors.fill: parent
        PointHandler {
            enabled: page.undo !== null
            onActiveChanged: active ? page.undo.beginGesture() : page.undo.endGesture()
        }
    }
}
