<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Batterij bijna leeg: laad de Vuno X binnenkort op.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Firmwareversie %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batterij %1 procent</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <translation>Adres %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batterij %1 procent</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Andere apparaten…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Instellingen van %1 herstellen</translation>
    </message>
    <message>
        <source>Keep the device&apos;s settings</source>
        <translation>Instellingen van het apparaat behouden</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Horizontale gevoeligheid</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Horizontale aanwijzersnelheid</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Verticale gevoeligheid</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Verticale aanwijzersnelheid</translation>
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
        <translation>Trillingsfilter</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Het trillingsfilter vermindert ongewenste aanwijzerbewegingen die door trillen ontstaan.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gebaren</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Veelgebruikte muisfuncties kunnen handsfree met gebaren worden geactiveerd.</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Draagzijde</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Aan welke kant van je hoofd je de Vuno X draagt.</translation>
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
        <translation>Dubbelklikassistent</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>De dubbelklikassistent helpt je makkelijker te dubbelklikken door de aanwijzer na de eerste klik stil te zetten.</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zoemer</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>De muis heeft een zoemer die meldingsgeluiden afspeelt om je te helpen bij het gebruik van het apparaat.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Performance mode selects the best wireless range or battery life.</source>
        <translation>De prestatiemodus kiest het beste draadloze bereik of de langste batterijduur.</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Beste prestaties</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Goede prestaties en batterijduur.</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Langste batterijduur, met automatische uitschakeling</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Langste batterijduur</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>Van %1 tot %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Verbinden met Vuno X</translation>
    </message>
    <message>
        <source>%1 when off, %2 when on.</source>
        <translation>%1 als uit, %2 als aan.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Druk om opnieuw te zoeken.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Over %1 s opnieuw zoeken</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Bezig met zoeken…</translation>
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
        <translation>De Bluetooth-adapter staat uit.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Fout bij het verbinden met het apparaat.</translation>
    </message>
    <message>
        <source>Error, try to repair device</source>
        <translation>Fout, probeer het apparaat opnieuw te koppelen</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Kan Vuno X niet vinden</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Er zijn meerdere Vuno X binnen bereik. Kies er één.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Ongeldig apparaat</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Geen apparaat gevonden</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Kan niet naar het apparaat schrijven</translation>
    </message>
    <message>
        <source>Error retrying to connect in 3 seconds</source>
        <translation>Fout, over 3 seconden opnieuw verbinden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Ongeldig bericht ontvangen van het apparaat</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Foutcode ontvangen van Vuno</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Fout bij het ophalen van de Vuno-instellingen</translation>
    </message>
    <message>
        <source>Update error, is Vuno connected?</source>
        <translation>Updatefout, is de Vuno verbonden?</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>De Bluetooth-service draait niet.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Geen Bluetooth-adapter gevonden.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>dichtbij</translation>
    </message>
    <message>
        <source>far</source>
        <translation>ver weg</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>de aanwijzer van deze computer</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Adres %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Opnieuw zoeken</translation>
    </message>
</context>
</TS>
