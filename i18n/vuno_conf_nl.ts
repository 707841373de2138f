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
    <message>
        <source>Battery low: %1 %</source>
        <translation>Batterij bijna leeg: %1 %</translation>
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
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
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
        <source>Press for the other side.</source>
        <translation>Druk om van kant te wisselen.</translation>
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
        <source>Press to try again.</source>
        <translation>Druk om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X weer verbonden</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Getallen naast de schuifregelaars</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Toont de waarde van elke schuifregelaar als getal. Alleen dit venster verandert, niet de Vuno X.</translation>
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
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>Batterij %1%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>laatst gebruikt vandaag om %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>laatst gebruikt op %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Het bestand is te groot voor een instellingenbestand: meer dan %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Het bestand is geen instellingenbestand: het is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Het bestand is geen instellingenbestand: de JSON is kapot bij teken %1.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Het bestand is geen instellingenbestand: het noemt geen formaatversie.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Het bestand heeft formaatversie %1; dit programma leest versie %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Het bestand bevat geen instellingen.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>Instelling %1 in het bestand heeft geen naam.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Twee instellingen in het bestand heten ‘%1’.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>De instelling ‘%1’ noemt een onbekende waarde, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>De instelling ‘%1’ legt geen van de instellingen vast.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>In de instelling ‘%1’ is &apos;%2&apos; %3; het moet een heel getal van %4 tot %5 zijn.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>Dit is een map of een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Het bestand kon niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 ongedaan maken</translation>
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
        <translation>Een afstelling heeft een naam nodig.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Een naam is één regel van hoogstens 200 tekens.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Er bestaat al een afstelling met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>De afstellingen konden niet naar %1 worden geschreven; de laatst bewaarde kopie blijft.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Er is geen Vuno X geladen om de afstelling van te nemen.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>‘%1’ bewaard.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>De afstellingen konden niet naar %1 worden geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n afstelling geëxporteerd naar %1.</numerusform>
            <numerusform>%n afstellingen geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n afstelling geïmporteerd.</numerusform>
            <numerusform>%n afstellingen geïmporteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>afstelling ‘%1’</translation>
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
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Benoemde afstellingen (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Afstellingen onder een naam bewaard, voor deze of een andere Vuno X.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Naam, bijv. Anna, avonds</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Naam voor de huidige afstelling</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Bewaart de huidige instellingen van de Vuno X onder deze naam.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Toont wat het toepassen van deze afstelling zou veranderen.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Toepassen verandert: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>De Vuno X heeft deze afstelling al.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>‘%1’ toepassen</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Schrijft de wijzigingen hierboven naar de Vuno X; Ongedaan maken draait ze allemaal terug.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Nieuwe naam voor ‘%1’</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Hernoemen…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>‘%1’ hernoemen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>‘%1’ naar een bestand exporteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>‘%1’ verwijderen</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>De afstelling komt terug met Verwijderen ongedaan maken.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Verwijderen van ‘%1’ ongedaan maken</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Alle exporteren…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Schrijft alle benoemde afstellingen naar één bestand, om te bewaren of te versturen.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Voegt de afstellingen uit een bestand toe; een bestand met een fout voegt niets toe.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Afstellingen exporteren</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Afstellingen importeren</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Afstellingsbestanden (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Langste batterijduur</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Langste batterijduur, met automatische uitschakeling</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Beste prestaties</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zoemer</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Veelgebruikte muisfuncties kunnen handsfree met gebaren worden geactiveerd.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Dubbelklikassistent</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Dubbelklikvertraging</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gebaren</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Goede prestaties en batterijduur.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Horizontale aanwijzersnelheid</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Horizontale gevoeligheid</translation>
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
        <translation>Laag</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>De prestatiemodus kiest tussen de beste prestaties en de langste batterijduur.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>De vertraging geldt alleen als de dubbelklikassistent aan staat.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>De dubbelklikassistent helpt je makkelijker te dubbelklikken door de aanwijzer na de eerste klik stil te zetten.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>De muis heeft een zoemer die meldingsgeluiden afspeelt om je te helpen bij het gebruik van het apparaat.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Het trillingsfilter vermindert ongewenste aanwijzerbewegingen die door trillen ontstaan.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Trillingsfilter</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Draagzijde</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Verticale aanwijzersnelheid</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Verticale gevoeligheid</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Aan welke kant van je hoofd je de Vuno X draagt.</translation>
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
        <source>double-click delay</source>
        <translation>dubbelklikvertraging</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gebaren</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>horizontale gevoeligheid</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>prestaties</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>trillingsfilter</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>draagzijde</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>verticale gevoeligheid</translation>
    </message>
</context>
</TS>
