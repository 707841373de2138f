import QtQuick
import QtQuick.Controls

// Shown while its user says the pointer is over what it explains
// (`pointerOver`), or while users bind another reason to show it
// (`requested`), and no other tooltip has been asked for since. For the
// pointer it stays while the pointer rests on the tooltip itself and lingers
// briefly after the pointer has left, so that a slow pointer can cross over to
// it. Escape hides it until every reason to show it has gone.
//
// It explains what it is declared in (its parent) and is drawn above the
// whole window, centred over that item, or under it where there is no room
// above. It takes no press, click or wheel: whatever lies under it gets them,
// so that a head pointer user who dwells where a tooltip happens to be does
// not lose the click. (A popup would take every press over its area.)
Item {
    id: control

    property string text
    property bool pointerOver: false
    property bool requested: false
    property bool lingering: false
    property bool dismissed: false
    readonly property bool pointerOnTip: bubbleHover.hovered
    readonly property bool pointerWants: pointerOver || pointerOnTip
    readonly property bool wanted: (requested || pointerWants || lingering) && !dismissed
    readonly property alias contentItem: label
    // Room kept free between the tooltip and the window's edges, between the
    // tooltip and what it explains, and around its text.
    readonly property int margins: 6
    readonly property int spacing: 3
    readonly property int padding: 6

    visible: wanted && ToolTipOwner.shown === control

    onPointerWantsChanged: {
        lingering = !pointerWants && !dismissed
        if (lingering)
            lingerTimer.restart()
        settle()
    }
    onRequestedChanged: settle()
    onWantedChanged: ToolTipOwner.ask(control, wanted)
    Component.onDestruction: ToolTipOwner.ask(control, false)

    function settle() {
        if (!requested && !pointerWants && !lingering)
            dismissed = false
    }

    Timer {
        id: lingerTimer
        interval: 500
        onTriggered: {
            control.lingering = false
            control.settle()
        }
    }

    // Only the tooltip being shown takes Escape: one hidden a moment ago
    // would take it from the one that replaced it.
    Shortcut {
        sequence: "Escape"
        enabled: control.visible
        onActivated: control.dismissed = true
        onActivatedAmbiguously: control.dismissed = true
    }

    Rectangle {
        id: bubble

        // Where the explained item is on the window, followed as it scrolls.
        readonly property Item stage: control.Window.contentItem
        // Only while shown, so that hidden tooltips do not follow a scroll.
        readonly property point origin: {
            if (!control.visible || !control.parent || !stage)
                return Qt.point(0, 0)
            // Reading each ancestor's place makes the binding follow every
            // move of the explained item, a scroll of the page included.
            for (let item = control.parent; item; item = item.parent)
                void (item.x + item.y)
            return control.parent.mapToItem(stage, 0, 0)
        }
        readonly property real above: origin.y - height - control.spacing
        readonly property real below: origin.y + (control.parent ? control.parent.height : 0) + control.spacing

        parent: stage
        z: 1000000
        visible: control.visible && stage !== null
        width: Math.min(label.implicitWidth + 2 * control.padding,
                        (stage ? stage.width : 0) - 2 * control.margins)
        height: label.implicitHeight + 2 * control.padding
        x: Math.max(control.margins,
                    Math.min(origin.x + ((control.parent ? control.parent.width : 0) - width) / 2,
                             (stage ? stage.width : 0) - control.margins - width))
        y: above >= control.margins ? above : below
        color: Theme.paper
        border.width: 1

        Accessible.role: Accessible.ToolTip
        Accessible.name: control.text

        // Hovering does not take the pointer from what lies under the tooltip.
        HoverHandler {
            id: bubbleHover
        }

        Label {
            id: label
            x: control.padding
            y: control.padding
            width: bubble.width - 2 * control.padding
            text: control.text
            color: Theme.ink
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
    }
}
