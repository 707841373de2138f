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
        <source>Restore the settings from %1: %2</source>
        <translation>Instellingen van %1 herstellen: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Schrijft de onthouden instellingen naar de Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Laat de instellingen van de Vuno X zoals ze zijn. De onthouden blijven onder Eerdere instellingen.</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Druk om van kant te wisselen.</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Dubbelklikvertraging</translation>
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
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>De prestatiemodus kiest tussen de beste prestaties en de langste batterijduur.</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Druk om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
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
        <source>The Bluetooth service is not running.</source>
        <translation>De Bluetooth-service draait niet.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Geen Bluetooth-adapter gevonden.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>Het zoeken via Bluetooth is mislukt.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Verbindingsfout; over 3 seconden opnieuw verbinden</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>De Vuno X heeft de nieuwe instelling voor %1 niet overgenomen; die blijft op %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>De nieuwe instelling voor %1 heeft de Vuno X niet bereikt; die blijft op %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>De Vuno X heeft de nieuwe instelling voor %1 niet bevestigd; de pagina toont %2, de laatst bevestigde waarde.</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>horizontale gevoeligheid</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>verticale gevoeligheid</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>trillingsfilter</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>dubbelklikvertraging</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>zoemer</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>dubbelklikassistent</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gebaren</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>prestaties</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>draagzijde</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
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
        <translation>Ongedaan maken: %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, nu %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; nog %2</translation>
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
        <translation>Maakt de laatste wijziging ongedaan. Ctrl+Z doet hetzelfde, Ctrl+Shift+Z zet haar terug.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Eerdere instellingen (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Toont de instellingen die deze Vuno X eerder had; elke kan worden teruggezet.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Herstellen: %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Schrijft deze instellingen naar de Vuno X. De vervangen instellingen blijven bij de eerdere.</translation>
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
