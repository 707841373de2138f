<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Akku schwach: Vuno X bald aufladen.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Firmwareversion %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Akku %1 Prozent</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery low: %1 %</source>
        <translation>Akku schwach: %1 %</translation>
    </message>
</context>
<context>
    <name>ComponentUnitHeader</name>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Akku %1 Prozent</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Andere Geräte…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Einstellungen vom %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Einstellungen vom %1 wiederherstellen: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Schreibt die gespeicherten Einstellungen auf die Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Lässt die Einstellungen der Vuno X, wie sie sind. Die gespeicherten bleiben unter Frühere Einstellungen.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>Von %1 bis %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Verbindung mit Vuno X wird hergestellt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Drücken für die andere Seite.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Drücken, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Neue Suche in %1 s</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Drücken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X wieder verbunden</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Zahlen neben den Schiebereglern</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Zeigt den Wert jedes Schiebereglers als Zahl. Nur dieses Fenster ändert sich, nicht die Vuno X.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is powered off.</source>
        <translation>Der Bluetooth-Adapter ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Fehler beim Verbinden mit dem Gerät.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Vuno X wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Mehrere Vuno X sind in Reichweite. Wählen Sie eines.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Ungültiges Gerät</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Schreiben auf das Gerät nicht möglich</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Ungültige Nachricht vom Gerät empfangen</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Fehlercode von Vuno empfangen</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Fehler beim Abrufen der Vuno-Einstellungen</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Der Bluetooth-Dienst läuft nicht.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Kein Bluetooth-Adapter gefunden.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>Die Bluetooth-Suche ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Verbindungsfehler; neue Verbindung in 3 Sekunden</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Die Vuno X hat die neue Einstellung für %1 nicht übernommen; sie bleibt bei %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>Die neue Einstellung für %1 hat die Vuno X nicht erreicht; sie bleibt bei %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Die Vuno X hat die neue Einstellung für %1 nicht bestätigt; die Seite zeigt %2, den zuletzt bestätigten Wert.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Rückgängig: %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, jetzt %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; %2 weitere</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>Akku %1&#xa0;%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>zuletzt verwendet heute %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>zuletzt verwendet am %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Die Datei ist zu groß für eine Einstellungsdatei: mehr als %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Die Datei ist keine Einstellungsdatei: sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Die Datei ist keine Einstellungsdatei: ihr JSON ist nahe Zeichen %1 fehlerhaft.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Die Datei ist keine Einstellungsdatei: sie nennt keine Formatversion.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Die Datei hat die Formatversion %1; dieses Programm liest Version %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Die Datei enthält keine Einstellungen.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>Einstellung Nr. %1 in der Datei hat keinen Namen.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Zwei Einstellungen in der Datei heißen „%1“.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>Die Einstellung „%1“ nennt einen unbekannten Wert, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>Die Einstellung „%1“ legt keine der Einstellungen fest.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>In der Einstellung „%1“ ist &apos;%2&apos; %3; es muss eine ganze Zahl von %4 bis %5 sein.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>Das ist ein Ordner oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>A tuning needs a name.</source>
        <translation>Die Einstellungen brauchen einen Namen.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Ein Name ist eine Zeile mit höchstens 200 Zeichen.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Einstellungen mit dem Namen „%1“ gibt es schon.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>Die Einstellungen konnten nicht nach %1 geschrieben werden; die zuletzt gespeicherte Fassung bleibt erhalten.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Es ist keine Vuno X geladen, von der die Einstellungen kommen könnten.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n Einstellung nach %1 exportiert.</numerusform>
            <numerusform>%n Einstellungen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n Einstellung importiert.</numerusform>
            <numerusform>%n Einstellungen importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>Einstellungen „%1“</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>Nimmt die letzte Änderung zurück. Strg+Z tut dasselbe, Strg+Umschalt+Z stellt sie wieder her.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Frühere Einstellungen (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Listet die Einstellungen, die diese Vuno X vorher hatte; jede lässt sich wiederherstellen.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Schreibt diese Einstellungen auf die Vuno X. Die ersetzten bleiben unter den früheren.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>nah</translation>
    </message>
    <message>
        <source>far</source>
        <translation>fern</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>Zeiger dieses Computers</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Erneut suchen</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Benannte Einstellungen (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Unter einem Namen gespeicherte Einstellungen, für diese oder eine andere Vuno X.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Name, z. B. Anna, abends</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Name für die aktuellen Einstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Speichert die aktuellen Einstellungen der Vuno X unter diesem Namen.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Zeigt, was sich beim Übernehmen dieser Einstellungen ändern würde.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Übernehmen ändert: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Die Vuno X hat diese Einstellungen bereits.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>„%1“ übernehmen</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Schreibt die Änderungen oben auf die Vuno X; Rückgängig nimmt sie alle zurück.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Neuer Name für „%1“</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>„%1“ umbenennen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>„%1“ in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Die Einstellungen lassen sich mit „Löschen rückgängig“ zurückholen.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Löschen von „%1“ rückgängig</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Alle exportieren…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Schreibt alle benannten Einstellungen in eine Datei, zum Aufbewahren oder Verschicken.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Fügt die Einstellungen einer Datei hinzu; eine fehlerhafte Datei fügt nichts hinzu.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Einstellungsdateien (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Längste Akkulaufzeit</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Längste Akkulaufzeit, automatisches Ausschalten aktiviert</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Beste Leistung</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Häufig genutzte Mausfunktionen lassen sich freihändig mit Gesten auslösen.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Doppelklick-Assistent</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Doppelklickverzögerung</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Gute Leistung und Akkulaufzeit.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Horizontale Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Horizontale Empfindlichkeit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>Der Leistungsmodus wählt zwischen bester Leistung und längster Akkulaufzeit.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>Die Verzögerung gilt nur, solange der Doppelklick-Assistent eingeschaltet ist.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Der Doppelklick-Assistent erleichtert den Doppelklick, indem er den Zeiger nach dem ersten Klick anhält.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Die Maus hat einen Summer, der Hinweistöne abspielt und Sie so bei der Bedienung des Geräts unterstützt.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Der Tremorfilter verringert unerwünschte Zeigerbewegungen, die durch Zittern entstehen.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Trageseite</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Vertikale Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Vertikale Empfindlichkeit</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Auf welcher Seite des Kopfes Vuno X getragen wird.</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>Doppelklick-Assistent</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>Doppelklickverzögerung</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>horizontale Empfindlichkeit</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>Trageseite</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>vertikale Empfindlichkeit</translation>
    </message>
</context>
</TS>
