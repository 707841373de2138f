pragma Singleton

import QtQuick

// The one tooltip on screen: of those asked for, the one asked for last.
// Two at once would cover each other and the row below; when the shown one
// goes, the one asked for before it comes back.
QtObject {
    property var asking: []
    readonly property QtObject shown: asking.length > 0 ? asking[asking.length - 1] : null

    function ask(tip, wanted) {
        const others = asking.filter(other => other !== tip)
        asking = wanted ? others.concat([tip]) : others
    }
}
