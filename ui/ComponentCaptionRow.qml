pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the positions of a slider mean, under its track: the first text at the
// left end, the last at the right end and, for a stepped slider, one centred
// under each step between. The ends come first, each with its whole width if
// both fit, half the row at least otherwise; each text between, from the
// middle outwards, goes on the first line where it keeps clear of the texts
// already there, else on a line of its own below. A text wraps only where it
// is wider than that allows.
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
    // Each text's line, left edge and width, and how many lines they take.
    readonly property var placement: placeAll(captionMetrics.font, texts, width, knob)

    function stepCentre(step) {
        return captionRow.knob / 2 + step * captionRow.stepDistance
    }

    // Takes the font, the texts and the width so that any of them decides
    // again.
    function placeAll(font, shownTexts, rowWidth, knobWidth) {
        const last = shownTexts.length - 1
        if (last < 0 || rowWidth <= 0 || knobWidth < 0)
            return { places: [], lines: 0 }
        const gap = captionRow.captionGap
        // A laid-out line takes a pixel beyond its advance.
        const natural = shownTexts.map(text => Math.ceil(captionMetrics.advanceWidth(text) + 1))
        const places = []
        if (last === 0) {
            places[0] = { line: 0, x: 0, width: Math.min(natural[0], rowWidth) }
            return { places: places, lines: 1 }
        }
        const startWidth = Math.min(natural[0], Math.max((rowWidth - gap) / 2, rowWidth - gap - natural[last]))
        const endWidth = Math.min(natural[last], rowWidth - gap - startWidth)
        places[0] = { line: 0, x: 0, width: startWidth }
        places[last] = { line: 0, x: rowWidth - endWidth, width: endWidth }
        // What each line holds so far, as spans along the row.
        const lines = [[{ from: 0, to: startWidth }, { from: rowWidth - endWidth, to: rowWidth }]]
        const clear = (spans, from, to) => spans.every(span => to + gap <= span.from || span.to + gap <= from)
        // From the middle outwards: crowded texts then alternate between
        // two lines instead of stepping down one line each.
        const between = []
        for (let step = 1; step < last; ++step)
            between.push(step)
        between.sort((a, b) => Math.abs(2 * a - last) - Math.abs(2 * b - last) || a - b)
        for (const step of between) {
            const centre = stepCentre(step)
            const width = Math.min(natural[step], 2 * Math.min(centre, rowWidth - centre))
            const from = centre - width / 2
            let line = lines.findIndex(spans => clear(spans, from, from + width))
            if (line < 0) {
                line = lines.length
                lines.push([])
            }
            lines[line].push({ from: from, to: from + width })
            places[step] = { line: line, x: from, width: width }
        }
        return { places: places, lines: lines.length }
    }

    // The captions made so far: their heights decide where each line
    // begins, and they are made one by one.
    property int captionsMade: 0
    // Where each line begins, and below the last, the row's height.
    readonly property var lineTops: {
        const heights = []
        for (let line = 0; line < placement.lines; ++line)
            heights.push(0)
        for (let step = 0; step < captionsMade && step < placement.places.length; ++step) {
            const caption = captions.itemAt(step)
            if (caption) {
                const line = placement.places[step].line
                heights[line] = Math.max(heights[line], caption.height)
            }
        }
        const tops = [0]
        for (const height of heights)
            tops.push(tops[tops.length - 1] + height)
        return tops
    }

    Layout.fillWidth: true
    // Under the track, not under the slider's number.
    Layout.rightMargin: forControl.numberRoom
    // Whole pixels, so that the rows below do not land between pixels.
    Layout.preferredHeight: Math.ceil(lineTops[lineTops.length - 1])

    FontMetrics {
        id: desktopText
    }
    // A step smaller than the desktop's text, whatever size that is.
    FontMetrics {
        id: captionMetrics
        font.pointSize: desktopText.font.pointSize * Theme.captionScale
    }

    // One caption for each text, made once for the texts and moved as the
    // row's width or the text's size change.
    Repeater {
        id: captions
        model: captionRow.texts
        onItemAdded: captionRow.captionsMade += 1
        onItemRemoved: captionRow.captionsMade -= 1

        Label {
            required property int index
            required property string modelData
            readonly property var place: index < captionRow.placement.places.length
                                         ? captionRow.placement.places[index] : { line: 0, x: 0, width: 0 }

            objectName: "caption"
            text: modelData
            font: captionMetrics.font
            color: Theme.label
            x: place.x
            y: captionRow.lineTops[place.line] || 0
            width: Math.max(0, place.width)
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: index === 0 ? Text.AlignLeft
                : index === captionRow.last ? Text.AlignRight : Text.AlignHCenter
        }
    }
}
