import QtQuick
import QtQuick.Controls

// Shown while its user says the pointer is over what it explains
// (`pointerOver`), or while users bind another reason to show it
// (`requested`), and no other tooltip has been asked for since. For the pointer it stays while the pointer rests on the
// tooltip itself and lingers briefly after the pointer has left, so that a
// slow pointer can cross over to it. Escape hides it until every reason to
// show it has gone.
ToolTip {
    id: control

    property bool pointerOver: false
    property bool requested: false
    property bool pointerOnTip: false
    property bool lingering: false
    property bool dismissed: false
    readonly property bool pointerWants: pointerOver || pointerOnTip
    readonly property bool wanted: (requested || pointerWants || lingering) && !dismissed

    visible: wanted && ToolTipOwner.shown === control
    // It hides by the rule above alone: a popup that closes on a press
    // swallows that press, which would cost a head pointer user a click.
    // Escape is the shortcut's below, so that it also reaches a tooltip shown
    // for the pointer while the keyboard focus is elsewhere.
    closePolicy: Popup.NoAutoClose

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

    // Only the tooltip being shown takes Escape: one still fading out would
    // take it from the one that replaced it.
    Shortcut {
        sequence: "Escape"
        enabled: control.wanted && ToolTipOwner.shown === control
        onActivated: control.dismissed = true
        onActivatedAmbiguously: control.dismissed = true
    }

    background: Rectangle {
        color: Theme.paper
        border.width: 1

        HoverHandler {
            onHoveredChanged: control.pointerOnTip = hovered
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.ink
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignJustify
    }
}
