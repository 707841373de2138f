pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import VunoConf

// The user's named tunings: one button opens the list. A tuning's line
// only shows what applying it would change, beside Apply, Rename, Export
// and Delete; nothing is written by one press, and a delete can be undone.
// Every part is reached by Tab and pressed with Space or Return.
ColumnLayout {
    id: named

    // The named tunings' model; its rows carry "name".
    property AbstractNamedTunings tunings: null
    // Changes whenever a value of the loaded unit does, so that what a
    // tuning would change is worked out again.
    property var unitValues
    property bool open: false
    // The row whose choices show, and the row being renamed; -1: none.
    property int chosen: -1
    property int renaming: -1

    readonly property string differences: chosen >= 0 && tunings
                                          ? differencesOf(chosen, unitValues) : ""

    // `values` only makes the binding above depend on the unit's values.
    function differencesOf(row, values) {
        return values !== undefined ? tunings.differences(row) : ""
    }

    spacing: 6

    Connections {
        target: named.tunings
        function onModelReset() {
            named.chosen = -1
            named.renaming = -1
        }
    }

    // Whether `buttons` fit in one row with their names unbroken.
    function fitsSideBySide(buttons) {
        let needed = 6 * (buttons.length - 1)
        for (const button of buttons)
            needed += button.contentItem.implicitWidth + button.leftPadding + button.rightPadding
        return needed <= width
    }

    // The list is built again after each change: the focus goes to the
    // tuning the change was about, so the keyboard and a screen reader
    // stay on it.
    function focusTuning(name) {
        const line = lines.itemAt(tunings.rowOf(name))
        // Its first item is the button with the tuning's name.
        if (line)
            line.children[0].forceActiveFocus(Qt.TabFocusReason)
    }

    ComponentListButton {
        id: opener
        objectName: "namedTuningsButton"
        text: (named.open ? "\u25be " : "\u25b8 ")
              + qsTr("Named tunings (%1)").arg(named.tunings ? named.tunings.count : 0)
        Accessible.description: qsTr("Tunings saved under a name, to apply to this or another Vuno X.")
        onClicked: {
            named.open = !named.open
            named.chosen = -1
        }
    }

    // A new tuning: its name, then the button that saves the unit's values under it.
    RowLayout {
        visible: named.open
        Layout.fillWidth: true
        spacing: 6
        TextField {
            id: newName
            objectName: "newTuningName"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            implicitHeight: Math.max(Theme.pointerTarget + 8, contentHeight + topPadding + bottomPadding)
            placeholderText: qsTr("Name, e.g. Anna, evenings")
            Accessible.name: qsTr("Name for the current tuning")
            onAccepted: saveButton.clicked()
        }
        ComponentListButton {
            id: saveButton
            objectName: "saveTuningButton"
            Layout.fillWidth: false
            Layout.preferredWidth: implicitWidth
            text: qsTr("Save")
            enabled: newName.text.trim() !== ""
            Accessible.description: qsTr("Saves the Vuno X's current settings under this name.")
            onClicked: {
                const name = newName.text.trim()
                if (!named.tunings.save(name))
                    return
                newName.text = ""
                named.focusTuning(name)
            }
        }
    }

    Repeater {
        id: lines
        model: named.open ? named.tunings : null
        delegate: ColumnLayout {
            id: line
            required property string name
            required property int index
            readonly property bool chosen: named.chosen === index

            Layout.fillWidth: true
            spacing: 6

            ComponentListButton {
                id: tuningButton
                objectName: "namedTuning" + line.index
                text: (line.chosen ? "\u25be " : "\u25b8 ") + line.name
                Accessible.name: line.name
                Accessible.description: qsTr("Shows what applying this tuning would change.")
                onClicked: {
                    named.renaming = -1
                    named.chosen = line.chosen ? -1 : line.index
                }
            }

            // What applying it would change, before anything is written.
            Text {
                objectName: "tuningDifferences"
                visible: line.chosen
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                leftPadding: 10
                text: named.differences !== ""
                      ? qsTr("Applying it changes: %1").arg(named.differences)
                      : qsTr("The Vuno X holds this tuning already.")
                wrapMode: Text.WordWrap
                color: Theme.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ComponentListButton {
                objectName: "applyTuningButton"
                visible: line.chosen
                enabled: named.differences !== ""
                text: qsTr("Apply “%1”").arg(line.name)
                Accessible.description: qsTr("Writes the changes above to the Vuno X; Undo takes them all back.")
                onClicked: {
                    named.tunings.apply(line.index)
                    named.chosen = -1
                    tuningButton.forceActiveFocus()
                }
            }

            RowLayout {
                visible: line.chosen && named.renaming === line.index
                Layout.fillWidth: true
                spacing: 6
                TextField {
                    id: renameField
                    objectName: "renameField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    implicitHeight: Math.max(Theme.pointerTarget + 8, contentHeight + topPadding + bottomPadding)
                    Accessible.name: qsTr("New name for “%1”").arg(line.name)
                    onAccepted: renameDone.clicked()
                }
                ComponentListButton {
                    id: renameDone
                    objectName: "renameDoneButton"
                    Layout.fillWidth: false
                    Layout.preferredWidth: implicitWidth
                    text: qsTr("Rename")
                    enabled: renameField.text.trim() !== ""
                    onClicked: {
                        const name = renameField.text.trim()
                        if (named.tunings.rename(line.index, name))
                            named.focusTuning(name)
                    }
                }
            }

            // Side by side while their names fit, else one under another.
            GridLayout {
                visible: line.chosen
                Layout.fillWidth: true
                columns: named.fitsSideBySide([renameButton, exportButton, deleteButton]) ? 3 : 1
                columnSpacing: 6
                rowSpacing: 6
                ComponentListButton {
                    id: renameButton
                    objectName: "renameTuningButton"
                    text: qsTr("Rename…")
                    Accessible.name: qsTr("Rename “%1”").arg(line.name)
                    onClicked: {
                        named.renaming = line.index
                        renameField.text = line.name
                        renameField.forceActiveFocus()
                        renameField.selectAll()
                    }
                }
                ComponentListButton {
                    id: exportButton
                    objectName: "exportTuningButton"
                    text: qsTr("Export…")
                    Accessible.name: qsTr("Export “%1” to a file").arg(line.name)
                    onClicked: fileDialog.exportRow(line.index)
                }
                ComponentListButton {
                    id: deleteButton
                    objectName: "deleteTuningButton"
                    text: qsTr("Delete")
                    Accessible.name: qsTr("Delete “%1”").arg(line.name)
                    Accessible.description: qsTr("The tuning can be put back with Undo delete.")
                    onClicked: {
                        named.tunings.remove(line.index)
                        undoDelete.forceActiveFocus()
                    }
                }
            }
        }
    }

    ComponentListButton {
        id: undoDelete
        objectName: "undoDeleteButton"
        visible: named.open && named.tunings !== null && named.tunings.deletedName !== ""
        text: named.tunings ? qsTr("Undo delete of “%1”").arg(named.tunings.deletedName) : ""
        onClicked: named.focusTuning(named.tunings.undoRemove())
    }

    GridLayout {
        visible: named.open
        Layout.fillWidth: true
        columns: named.fitsSideBySide([exportAllButton, importButton]) ? 2 : 1
        columnSpacing: 6
        rowSpacing: 6
        ComponentListButton {
            id: exportAllButton
            objectName: "exportAllButton"
            text: qsTr("Export all…")
            enabled: named.tunings !== null && named.tunings.count > 0
            Accessible.description: qsTr("Writes every named tuning to one file, to keep or send.")
            onClicked: fileDialog.exportRow(-1)
        }
        ComponentListButton {
            id: importButton
            objectName: "importButton"
            text: qsTr("Import…")
            Accessible.description: qsTr("Adds the tunings of a file; a file with a fault adds nothing.")
            onClicked: fileDialog.importFile()
        }
    }

    // What became of the last save, import or export, or what is wrong with a file.
    Text {
        objectName: "tuningsMessage"
        visible: named.open && text !== ""
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: named.tunings ? named.tunings.message : ""
        wrapMode: Text.WordWrap
        color: Theme.ink
        font.bold: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FileDialog {
        id: fileDialog

        // The row exported, -1 for all; importing: -2.
        property int row: -2

        function exportRow(which) {
            row = which
            fileMode = FileDialog.SaveFile
            title = qsTr("Export tunings")
            open()
        }
        function importFile() {
            row = -2
            fileMode = FileDialog.OpenFile
            title = qsTr("Import tunings")
            open()
        }

        nameFilters: [qsTr("Tuning files (*.json)"), qsTr("All files (*)")]
        defaultSuffix: "json"
        onAccepted: {
            if (row === -2)
                named.tunings.importFrom(selectedFile)
            else
                named.tunings.exportTo(selectedFile, row)
        }
    }
}
