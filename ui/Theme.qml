pragma Singleton

import QtQuick

// The page's colours, sizes and fonts, in one place so that every control
// draws the same accent, lines and focus ring.
QtObject {
    // The device's accent: filled tracks, knobs, switch borders.
    readonly property color accent: "#4FC9EB"
    // Empty tracks and outlines; the error banner too.
    readonly property color line: "#c0c0c0"
    // The keyboard focus ring around whatever control has the focus.
    readonly property color focusRing: "#0B4F6C"
    // Setting names and the captions under the sliders.
    readonly property color label: "#808080"
    readonly property color paper: "#ffffff"
    readonly property color ink: "#000000"
    // Layout spacers are laid out but never seen.
    readonly property color spacer: "#000000ff"

    readonly property int captionPointSize: 8

    // Slider and position switch: a thin line with a round knob.
    readonly property int trackThickness: 4
    readonly property int knobSize: 15
    readonly property int knobRadius: 10
    readonly property int focusRingWidth: 2
    // The ring stands this much wider than what it surrounds.
    readonly property int focusRingSpread: 10
    // The smallest square a head pointer is expected to hit.
    readonly property int pointerTarget: 24

    // Room between the window's edges and the settings, and above them.
    readonly property int sideMargin: 20
    readonly property int topBand: 60
    readonly property int groupGap: 20
}
