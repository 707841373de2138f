<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Låg batterinivå: ladda Vuno X snart.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Firmwareversion %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batteri %1 procent</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery low: %1 %</source>
        <translation>Låg batterinivå: %1 %</translation>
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
        <translation>Adress %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batteri %1 procent</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Andra enheter…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Återställ inställningarna från %1</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Återställ inställningarna från %1: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Skriver de sparade inställningarna till Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Behåller Vuno X:s inställningar som de är. De sparade finns kvar under Tidigare inställningar.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>Från %1 till %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Ansluter till Vuno X</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Tryck för att byta sida.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Tryck för att söka igen.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Söker igen om %1 s</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Söker…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Tryck för att försöka igen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X är ansluten igen</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Siffror bredvid reglagen</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Visar varje reglages värde som en siffra. Bara det här fönstret ändras, inte Vuno X.</translation>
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
        <translation>Bluetooth-adaptern är avstängd.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Fel vid anslutning till enheten.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Kunde inte hitta Vuno X</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Flera Vuno X är inom räckhåll. Välj en.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Ogiltig enhet</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Ingen enhet hittades</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Kan inte skriva till enheten</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Tog emot ett ogiltigt meddelande från enheten</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Tog emot en felkod från Vuno</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Fel vid hämtning av Vuno-inställningar</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Bluetooth-tjänsten körs inte.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Ingen Bluetooth-adapter hittades.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>Bluetooth-sökningen misslyckades.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Anslutningsfel; ansluter igen om 3 sekunder</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Vuno X tog inte emot den nya inställningen för %1; den stannar på %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>Den nya inställningen för %1 nådde inte fram till Vuno X; den stannar på %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Vuno X bekräftade inte den nya inställningen för %1; sidan visar %2, det värde den senast bekräftade.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>på</translation>
    </message>
    <message>
        <source>off</source>
        <translation>av</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Ångra %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, nu %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; %2 till</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>Batteri %1&#xa0;%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>senast använd i dag %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>senast använd %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Filen är för stor för en inställningsfil: mer än %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Filen är ingen inställningsfil: den är inte UTF-8-text.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Filen är ingen inställningsfil: dess JSON är trasig nära tecken %1.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Filen är ingen inställningsfil: den anger ingen formatversion.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Filen har formatversion %1; det här programmet läser version %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Filen innehåller inga inställningar.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>Inställning nr %1 i filen har inget namn.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Två inställningar i filen heter ”%1”.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>Inställningen ”%1” nämner ett okänt värde, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>Inställningen ”%1” anger ingen av inställningarna.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>I inställningen ”%1” är &apos;%2&apos; %3; det måste vara ett heltal från %4 till %5.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>Det här är en mapp eller en enhet, inte en fil.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Filen kunde inte läsas (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ångra %1</translation>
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
        <translation>Inställningarna behöver ett namn.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Ett namn är en rad på högst 200 tecken.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Det finns redan inställningar som heter ”%1”.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>Inställningarna kunde inte skrivas till %1; den senast sparade kopian behålls.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Ingen Vuno X är inläst att ta inställningarna från.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>”%1” har sparats.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>Inställningarna kunde inte skrivas till %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n inställning exporterad till %1.</numerusform>
            <numerusform>%n inställningar exporterade till %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n inställning importerad.</numerusform>
            <numerusform>%n inställningar importerade.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>inställningar ”%1”</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>Ångrar den senaste ändringen. Ctrl+Z gör samma sak, Ctrl+Skift+Z gör om den.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Tidigare inställningar (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Visar de inställningar denna Vuno X hade tidigare; var och en kan återställas.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Återställ %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Skriver dessa inställningar till Vuno X. De som ersätts finns kvar bland de tidigare.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>nära</translation>
    </message>
    <message>
        <source>far</source>
        <translation>långt bort</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>den här datorns pekare</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Adress %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Sök igen</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Namngivna inställningar (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Inställningar sparade under ett namn, att använda på denna eller en annan Vuno X.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Namn, t.ex. Anna, kvällar</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Namn på de nuvarande inställningarna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Sparar Vuno X:s nuvarande inställningar under det här namnet.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Visar vad som skulle ändras om inställningarna används.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Det ändrar: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Vuno X har redan de här inställningarna.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>Använd ”%1”</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Skriver ändringarna ovan till Vuno X; Ångra tar tillbaka alla.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Nytt namn på ”%1”</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Byt namn…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>Byt namn på ”%1”</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportera…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>Exportera ”%1” till en fil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Ta bort ”%1”</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Inställningarna kan tas tillbaka med Ångra borttagning.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Ångra borttagning av ”%1”</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Exportera alla…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Skriver alla namngivna inställningar till en fil att spara eller skicka.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importera…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Lägger till inställningarna i en fil; en fil med ett fel lägger inte till något.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Exportera inställningar</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Importera inställningar</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Inställningsfiler (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Balanserad</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Längsta batteritid</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Längsta batteritid, automatisk avstängning aktiverad</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Bästa prestanda</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Vanliga musfunktioner kan aktiveras handsfree med gester.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Dubbelklicksassistent</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Dubbelklicksfördröjning</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gester</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Bra prestanda och batteritid.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Pekarens horisontella hastighet</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Horisontell känslighet</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lång</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestanda</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>Prestandaläget väljer mellan bästa prestanda och längsta batteritid.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>Fördröjningen används bara när dubbelklicksassistenten är på.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Dubbelklicksassistenten gör det lättare att dubbelklicka genom att stoppa pekaren efter det första klicket.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Musen har en summer som spelar aviseringsljud för att hjälpa dig att använda enheten.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Tremorfiltret minskar oönskade pekarrörelser som orsakas av skakningar.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Bärsida</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Pekarens vertikala hastighet</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Vertikal känslighet</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>På vilken sida av huvudet Vuno X bärs.</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>summer</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>dubbelklicksassistent</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>dubbelklicksfördröjning</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gester</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>horisontell känslighet</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>prestanda</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>tremorfilter</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>bärsida</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>vertikal känslighet</translation>
    </message>
</context>
</TS>
