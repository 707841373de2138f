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
        <source>Horizontal sensitivity</source>
        <translation>Horizontale Empfindlichkeit</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Horizontale Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Vertikale Empfindlichkeit</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Vertikale Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Der Tremorfilter verringert unerwünschte Zeigerbewegungen, die durch Zittern entstehen.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Häufig genutzte Mausfunktionen lassen sich freihändig mit Gesten auslösen.</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Trageseite</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Auf welcher Seite des Kopfes Vuno X getragen wird.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Doppelklick-Assistent</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Der Doppelklick-Assistent erleichtert den Doppelklick, indem er den Zeiger nach dem ersten Klick anhält.</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Die Maus hat einen Summer, der Hinweistöne abspielt und Sie so bei der Bedienung des Geräts unterstützt.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Beste Leistung</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Gute Leistung und Akkulaufzeit.</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Längste Akkulaufzeit, automatisches Ausschalten aktiviert</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Längste Akkulaufzeit</translation>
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
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Drücken für die andere Seite.</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Doppelklickverzögerung</translation>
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
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>Der Leistungsmodus wählt zwischen bester Leistung und längster Akkulaufzeit.</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Drücken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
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
        <source>horizontal speed</source>
        <translation>horizontale Empfindlichkeit</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>vertikale Empfindlichkeit</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>Doppelklickverzögerung</translation>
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
        <source>gestures</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>Trageseite</translation>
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
</TS>
