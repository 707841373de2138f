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

    // A setting label ending in an on/off switch with its state text.
    component SwitchRow: ComponentSettingLabel {
        id: switchRow

        property alias checked: toggle.checked
        signal toggled

        Layout.fillWidth: true

        Filler {}
        Label {
            objectName: "stateText"
            text: toggle.checked ? qsTr("On") : qsTr("Off")
            horizontalAlignment: Text.AlignRight
        }
        ComponentSwitch {
            id: toggle
            objectName: "switch"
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
            // Decoded only as large as the window needs (the picture is 9:16
            // and made for screens twice as dense), not at its full size, and
            // off the GUI thread, so that the window shows without waiting.
            sourceSize.height: Math.max(appWindow.height, appWindow.width * 16 / 9)
            asynchronous: true
        }

        BusyIndicator {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            running: device.errorMsg === "" && background.showBusy
            visible: running
        }

        Flickable {
            id: contentFlickable
            objectName: "contentFlickable"
            anchors.fill: parent
            anchors.topMargin: 60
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

                FontMetrics {
                    id: captionMetrics
                    font: hSpeedLeftLabel.font
                }

                ComponentSettingLabel {
                    objectName: "speedHLabel"
                    text: qsTr("Horizontal sensitivity")
                    tooltipText: qsTr("Horizontal pointer speed")
                }
                ComponentSlider {
                    objectName: "speedHSlider"
                    value: device.confSpeedH
                    onMoved: device.confSpeedH = value
                }
                CaptionRow {
                    Caption { id: hSpeedLeftLabel; text: qsTr("Min") }
                    Caption { anchors.right: parent.right; text: qsTr("Max") }
                }

                ComponentSettingLabel {
                    objectName: "speedVLabel"
                    text: qsTr("Vertical sensitivity")
                    tooltipText: qsTr("Vertical pointer speed")
                }
                ComponentSlider {
                    objectName: "speedVSlider"
                    value: device.confSpeedV
                    onMoved: device.confSpeedV = value
                }
                CaptionRow {
                    Caption { text: qsTr("Min") }
                    Caption { anchors.right: parent.right; text: qsTr("Max") }
                }

                Gap { Layout.preferredHeight: 30 }

                ComponentSettingLabel {
                    text: qsTr("Tremor filter")
                    tooltipText: qsTr("The tremor filter reduces unwanted pointer movement caused by shaking.")
                }
                ComponentSlider {
                    id: tremorSlider
                    objectName: "tremorSlider"
                    from: 0
                    to: 4
                    stepSize: 1
                    value: device.confTremor
                    onMoved: device.confTremor = value
                }
                CaptionRow {
                    Caption { text: qsTr("Off") }
                    Caption { anchors.right: parent.right; text: qsTr("Max") }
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
                    text: qsTr("Usage side")
                    tooltipText: qsTr("Which side of your head Vuno X is worn.")

                    Filler {}
                    Label { text: qsTr("Left") }
                    ComponentPositionSwitch {
                        objectName: "positionSwitch"
                        checked: device.confVerticalDirection !== 0
                        onToggled: device.confVerticalDirection = checked ? 1 : 0
                    }
                    Label { text: qsTr("Right") }
                }
                Gap {
                    objectName: "positionGap"
                    Layout.preferredHeight: 20
                    visible: positionSelector.visible
                }

                SwitchRow {
                    objectName: "doubleClickRow"
                    text: qsTr("Double-click assistant")
                    tooltipText: qsTr("The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.")
                    checked: device.confDoubleClickEnabled
                    onToggled: device.confDoubleClickEnabled = checked
                }
                ComponentSlider {
                    objectName: "doubleClickSlider"
                    value: device.confDoubleClick
                    onMoved: device.confDoubleClick = value
                }
                CaptionRow {
                    Caption { text: qsTr("Short") }
                    Caption { anchors.right: parent.right; text: qsTr("Long") }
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
                    text: qsTr("Performance")
                    tooltipText: qsTr("Performance mode selects the best wireless range or battery life.")
                }
                ComponentSlider {
                    id: powerSlider
                    objectName: "powerSlider"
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
                        visible: powerSlider.pressed || powerSlider.hovered
                        text: powerSlider.value === 1 ? qsTr("Best performance")
                            : powerSlider.value === 2 ? qsTr("Good performance and battery life.")
                            : qsTr("Best battery life, automatic power off enabled")
                    }
                }
                CaptionRow {
                    Caption { text: qsTr("Best performance") }
                    Caption { anchors.right: parent.right; text: qsTr("Best battery life") }
                }

                Gap { Layout.preferredHeight: 20 }
            }
        }
    }

    Rectangle {
        objectName: "errorBanner"
        anchors.centerIn: parent
        width: Math.min(page.width - 20, 480)
        height: 40
        radius: 5
        color: "#c0c0c0"
        visible: device.errorMsg !== ""

        // The backend translates its own messages; shown as they come.
        Label {
            objectName: "errorText"
            anchors.fill: parent
            text: device.errorMsg
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                device.errorMsg = ""
                device.startDeviceDiscovery()
            }
        }
    }
}
