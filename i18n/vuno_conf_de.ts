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
        <source>Keep the device&apos;s settings</source>
        <translation>Einstellungen des Geräts beibehalten</translation>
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
        <source>Performance mode selects the best wireless range or battery life.</source>
        <translation>Der Leistungsmodus wählt die beste Funkreichweite oder die längste Akkulaufzeit.</translation>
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
        <source>%1 when off, %2 when on.</source>
        <translation>Aus: %1, ein: %2.</translation>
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
        <source>Error, try to repair device</source>
        <translation>Fehler, bitte das Gerät neu koppeln</translation>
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
        <source>Error retrying to connect in 3 seconds</source>
        <translation>Fehler, neuer Verbindungsversuch in 3 Sekunden</translation>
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
        <source>Update error, is Vuno connected?</source>
        <translation>Fehler beim Aktualisieren, ist Vuno verbunden?</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Der Bluetooth-Dienst läuft nicht.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Kein Bluetooth-Adapter gefunden.</translation>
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
