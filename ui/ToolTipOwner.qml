pragma Singleton

import QtQuick

// The one tooltip on screen: whichever was asked for last. Two at once
// would cover each other and the row below.
QtObject {
    property QtObject shown: null
}
