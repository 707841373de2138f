pragma Singleton

import QtQuick

// The page's colours, sizes and fonts, in one place so that every control
// draws the same accent, lines and focus ring.
QtObject {
    // The device's accent: filled tracks, knobs, switch borders. Its hue,
    // dark enough to stand out 3:1 from the lightest and the bluest parts
    // of the background.
    readonly property color accent: "#127E9C"
    // Empty tracks and outlines: 3:1 against the background; a knob's
    // white rim stands out from it.
    readonly property color line: "#767676"
    // The error banner, under white text (4.5:1 at least).
    readonly property color banner: "#707070"
    // The keyboard focus ring around whatever control has the focus.
    readonly property color focusRing: "#0B4F6C"
    // Setting names and the captions under the sliders: 4.5:1 against the
    // bluest part of the background behind them.
    readonly property color label: "#5c5c5c"
    // A battery running low: its text and charge, 4.5:1 against the
    // background like other text.
    readonly property color warning: "#B00020"
    readonly property color paper: "#ffffff"
    readonly property color ink: "#000000"
    // Layout spacers are laid out but never seen.
    readonly property color spacer: "#000000ff"

    // Captions a step smaller than the text, whatever size the desktop
    // gives the text (8 points beside the usual 9).
    readonly property real captionScale: 8 / 9

    // Slider and position switch: a thin line with a round knob.
    readonly property int trackThickness: 4
    readonly property int knobSize: 15
    readonly property int knobRadius: 10
    readonly property int knobRimWidth: 2
    readonly property int focusRingWidth: 2
    // The ring stands this much wider than what it surrounds.
    readonly property int focusRingSpread: 10
    // A slider's number keeps this far from the track's end.
    readonly property int numberGap: 10
    // A control that does nothing at the moment.
    readonly property real disabledOpacity: 0.45
    // The smallest square a head pointer is expected to hit.
    readonly property int pointerTarget: 24

    // Room between the window's edges and the settings, and above them.
    readonly property int sideMargin: 20
    readonly property int topBand: 60
    readonly property int groupGap: 20
    // The background picture's band at the bottom, which carries the maker's
    // wordmark: its share of the picture's height.
    readonly property real logoBandShare: 61 / 667
}
