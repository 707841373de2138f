pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the positions of a slider mean, under its track: the first text at the
// left end, the last at the right end and, for a stepped slider, one centred
// under each step between. Each text has the span from its step to halfway to
// the next text beside it. Where a text is wider than that (large text,
// long words), every other text moves to a second line, which doubles each
// span; only a word wider than even that wraps within itself.
Item {
    id: captionRow

    // The slider whose positions the texts name; its keyboard focus brings
    // the captions into view with it.
    required property ComponentSlider forControl
    // One text for each end of a continuous slider, one for each step of a
    // stepped one.
    property var texts: []
    readonly property string low: texts.length > 0 ? texts[0] : ""
    readonly property string high: texts.length > 0 ? texts[texts.length - 1] : ""

    readonly property int last: texts.length - 1
    // Where the handle's centre is at each step, and how far apart.
    readonly property real knob: forControl.handle ? forControl.handle.width : 0
    readonly property real stepDistance: last > 0 ? (width - knob) / last : width
    readonly property real captionGap: 6
    // Texts on one line are this many steps apart.
    readonly property bool staggered: crowded(captionMetrics.font, texts, width)
    readonly property int apart: staggered ? 2 : 1

    function stepCentre(step) {
        return captionRow.knob / 2 + step * captionRow.stepDistance
    }

    // The width the text of `step` may take when the texts on its line are
    // `steps` apart: an end's text runs from the row's end towards the next
    // text, a text between is centred on its step.
    function room(step, steps) {
        const rowWidth = captionRow.width
        const shared = steps * captionRow.stepDistance / 2 - captionRow.captionGap / 2
        const before = step - steps >= 0 ? shared : stepCentre(step)
        const after = step + steps <= captionRow.last ? shared : rowWidth - stepCentre(step)
        if (step === 0)
            return Math.min(rowWidth, stepCentre(0) + after)
        if (step === captionRow.last)
            return Math.min(rowWidth, rowWidth - stepCentre(step) + before)
        return 2 * Math.min(before, after)
    }

    // Whether some text is wider than its span with every text on one
    // line. Takes the font so that a new font size decides again.
    function crowded(font, shownTexts, rowWidth) {
        if (rowWidth <= 0)
            return false
        for (let step = 0; step < shownTexts.length; ++step) {
            if (Math.ceil(captionMetrics.advanceWidth(shownTexts[step])) > room(step, 1))
                return true
        }
        return false
    }

    function stepsOnLine(line) {
        const steps = []
        for (let step = 0; step <= captionRow.last; ++step) {
            if (!captionRow.staggered ? line === 0 : step % 2 === line)
                steps.push(step)
        }
        return steps
    }

    Layout.fillWidth: true
    // Under the track, not under the slider's number.
    Layout.rightMargin: forControl.numberRoom
    // Whole pixels, so that the rows below do not land between pixels.
    Layout.preferredHeight: Math.ceil(firstLine.height + secondLine.height)

    FontMetrics {
        id: desktopText
    }
    // A step smaller than the desktop's text, whatever size that is.
    FontMetrics {
        id: captionMetrics
        font.pointSize: desktopText.font.pointSize * Theme.captionScale
    }

    Component {
        id: stepCaption

        Label {
            required property int modelData
            readonly property bool atStart: modelData === 0
            readonly property bool atEnd: modelData === captionRow.last && modelData > 0

            objectName: "caption"
            text: captionRow.texts[modelData]
            font: captionMetrics.font
            color: Theme.label
            // Its whole span, the text aligned in it: a wrapping text's
            // width bound to its own implicit width would loop.
            width: Math.max(0, captionRow.room(modelData, captionRow.apart))
            x: atStart ? 0 : atEnd ? captionRow.width - width : captionRow.stepCentre(modelData) - width / 2
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: atStart ? Text.AlignLeft : atEnd ? Text.AlignRight : Text.AlignHCenter
        }
    }

    Item {
        id: firstLine
        width: captionRow.width
        height: childrenRect.height

        Repeater {
            model: captionRow.stepsOnLine(0)
            delegate: stepCaption
        }
    }
    Item {
        id: secondLine
        y: firstLine.height
        width: captionRow.width
        height: childrenRect.height

        Repeater {
            model: captionRow.stepsOnLine(1)
            delegate: stepCaption
        }
    }
}
