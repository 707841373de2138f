import QtQuick

// Says a status to a screen reader without moving the focus. Orca speaks an
// object of the notification role each time it shows, whatever has the
// focus; a change of the name of an object without the focus, or of a
// text it does not track, it leaves unsaid. Nothing of it is drawn.
Item {
    id: announcer
    objectName: "announcer"

    width: 1
    height: 1

    // A screen reader reads the name when it gets to the event, which may
    // be after the next status: each status shows in the next object of a
    // few, whose name stays until the others have had their turn.
    property int next: 0

    Repeater {
        id: notices
        model: 4

        Item {
            objectName: "announcement"
            width: 1
            height: 1
            visible: false
            Accessible.role: Accessible.Notification
            Accessible.name: ""
        }
    }

    // Each call is heard once, as one utterance: the statuses of one
    // moment go in one call.
    function say(texts) {
        const sentences = texts.filter(text => text !== "")
                               .map(text => /[.!?。]$/.test(text) ? text : text + ".")
        if (sentences.length === 0)
            return
        const notice = notices.itemAt(next)
        next = (next + 1) % notices.count
        notice.visible = false
        notice.Accessible.name = sentences.join(" ")
        notice.visible = true
    }
}
