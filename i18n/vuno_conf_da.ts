<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Batteriet er lavt: oplad Vuno X snart.</translation>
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
        <translation>Lavt batteri: %1 %</translation>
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
        <translation>Batteri %1 procent</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Andre enheder…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Gendan indstillingerne fra %1</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Gendan indstillingerne fra %1: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Skriver de gemte indstillinger til Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Beholder Vuno X&apos;s indstillinger, som de er. De gemte bliver under Tidligere indstillinger.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>Fra %1 til %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Opretter forbindelse til Vuno X</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Tryk for den anden side.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Tryk for at søge igen.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Søger igen om %1 s</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Søger…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Tryk for at prøve igen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X er forbundet igen</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Tal ved skyderne</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Viser hver skyders værdi som et tal. Kun dette vindue ændres, ikke Vuno X.</translation>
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
        <translation>Bluetooth-adapteren er slukket.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Fejl ved forbindelse til enheden.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Kunne ikke finde Vuno X</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Flere Vuno X er inden for rækkevidde. Vælg én.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Ugyldig enhed</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Ingen enhed fundet</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Kan ikke skrive til enheden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Forbindelsen blev afbrudt</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Modtog en ugyldig besked fra enheden</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Modtog en fejlkode fra Vuno</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Fejl ved hentning af Vuno-indstillinger</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Bluetooth-tjenesten kører ikke.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Ingen Bluetooth-adapter fundet.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>Bluetooth-søgningen mislykkedes.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Forbindelsesfejl; forbinder igen om 3 sekunder</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Vuno X tog ikke imod den nye indstilling for %1; den forbliver %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>Den nye indstilling for %1 nåede ikke frem til Vuno X; den forbliver %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Vuno X bekræftede ikke den nye indstilling for %1; siden viser %2, den værdi den sidst bekræftede.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>til</translation>
    </message>
    <message>
        <source>off</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>højre</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Fortryd %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, nu %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; %2 mere</translation>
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
        <translation>sidst brugt i dag %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>sidst brugt %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Filen er for stor til en indstillingsfil: mere end %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen findes ikke.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Filen er ikke en indstillingsfil: den er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Filen er ikke en indstillingsfil: dens JSON er i stykker nær tegn %1.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Filen er ikke en indstillingsfil: den angiver ingen formatversion.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Filen har formatversion %1; dette program læser version %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Filen indeholder ingen indstillinger.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>Indstilling nr. %1 i filen har intet navn.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>To indstillinger i filen hedder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>Indstillingen &quot;%1&quot; nævner en ukendt værdi, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>Indstillingen &quot;%1&quot; angiver ingen af indstillingerne.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>I indstillingen &quot;%1&quot; er &apos;%2&apos; %3; det skal være et helt tal fra %4 til %5.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>Dette er en mappe eller en enhed, ikke en fil.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Filen kunne ikke læses (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Fortryd %1</translation>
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
        <translation>Indstillingerne skal have et navn.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Et navn er én linje på højst 200 tegn.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Der findes allerede indstillinger med navnet “%1”.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>Indstillingerne kunne ikke skrives til %1; den sidst gemte kopi beholdes.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Der er ingen Vuno X indlæst at tage indstillingerne fra.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>“%1” er gemt.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>Indstillingerne kunne ikke skrives til %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n indstilling eksporteret til %1.</numerusform>
            <numerusform>%n indstillinger eksporteret til %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n indstilling importeret.</numerusform>
            <numerusform>%n indstillinger importeret.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>indstillinger “%1”</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>Fortryder den seneste ændring. Ctrl+Z gør det samme, Ctrl+Shift+Z gendanner den.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Tidligere indstillinger (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Viser de indstillinger, denne Vuno X har haft; hver kan sættes tilbage.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Gendan %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Skriver disse indstillinger til Vuno X. Dem, de erstatter, bliver blandt de tidligere.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>tæt på</translation>
    </message>
    <message>
        <source>far</source>
        <translation>langt væk</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>denne computers markør</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Søg igen</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Navngivne indstillinger (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Indstillinger gemt under et navn, som kan bruges på denne eller en anden Vuno X.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Navn, f.eks. Anna, aften</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Navn til de nuværende indstillinger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Gemmer Vuno X&apos;s nuværende indstillinger under dette navn.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Viser, hvad der ændres, hvis indstillingerne bruges.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Det ændrer: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Vuno X har allerede disse indstillinger.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>Brug “%1”</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Skriver ændringerne ovenfor til Vuno X; Fortryd tager dem alle tilbage.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Nyt navn til “%1”</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Omdøb…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>Omdøb “%1”</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportér…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>Eksportér “%1” til en fil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Slet “%1”</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Indstillingerne kan hentes tilbage med Fortryd sletning.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Fortryd sletning af “%1”</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Eksportér alle…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Skriver alle navngivne indstillinger til én fil, der kan gemmes eller sendes.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importér…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Tilføjer indstillingerne fra en fil; en fil med en fejl tilføjer intet.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Eksportér indstillinger</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Importér indstillinger</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Indstillingsfiler (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Balanceret</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Længste batterilevetid</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Længste batterilevetid, automatisk slukning slået til</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Bedste ydelse</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Ofte brugte musefunktioner kan aktiveres håndfrit med bevægelser.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Dobbeltklik-assistent</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Dobbeltklikforsinkelse</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Bevægelser</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>God ydelse og batterilevetid.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Vandret markørhastighed</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Vandret følsomhed</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ydelse</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>Ydelsestilstanden vælger mellem den bedste ydelse og den længste batteritid.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>Forsinkelsen bruges kun, når dobbeltklik-assistenten er slået til.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Dobbeltklik-assistenten gør det lettere at dobbeltklikke ved at standse markøren efter det første klik.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Musen har en summer, der afspiller meddelelseslyde for at hjælpe dig med at bruge enheden.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Tremorfilteret mindsker uønskede markørbevægelser, der skyldes rysten.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Tremorfilter</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Bæreside</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Lodret markørhastighed</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Lodret følsomhed</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Hvilken side af hovedet Vuno X bæres på.</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>summer</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>dobbeltklik-assistent</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>dobbeltklikforsinkelse</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>bevægelser</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>vandret følsomhed</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>ydelse</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>tremorfilter</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>bæreside</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>lodret følsomhed</translation>
    </message>
</context>
</TS>
