<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Akku vähissä: lataa Vuno X pian.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Laiteohjelmiston versio %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Akku %1 prosenttia</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery low: %1 %</source>
        <translation>Akku vähissä: %1 %</translation>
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
        <translation>Osoite %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Laiteohjelmisto %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Akku %1 prosenttia</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Muut laitteet…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Palauta asetukset päivältä %1</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Palauta asetukset ajalta %1: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Kirjoittaa muistetut asetukset Vuno X:ään.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Pitää Vuno X:n asetukset ennallaan. Muistetut jäävät kohtaan Aiemmat säädöt.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>%1 – %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Yhdistetään Vuno X:ään</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Paina vaihtaaksesi puolta.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Etsi uudelleen painamalla.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Haetaan uudelleen %1 s:n kuluttua</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Haetaan…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Paina yrittääksesi uudelleen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X yhdistetty uudelleen</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Numerot liukusäätimien vieressä</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Näyttää kunkin liukusäätimen arvon numerona. Vain tämä ikkuna muuttuu, ei Vuno X.</translation>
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
        <translation>Bluetooth-sovitin on pois päältä.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Virhe yhdistettäessä laitteeseen.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Vuno X:ää ei löytynyt</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Useita Vuno X -laitteita on kantaman sisällä. Valitse yksi.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Virheellinen laite</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Laitetta ei löytynyt</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Laitteeseen ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Yhteys katkesi</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Laitteelta tuli virheellinen viesti</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Vunolta tuli virhekoodi</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Virhe haettaessa Vunon asetuksia</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Bluetooth-palvelu ei ole käynnissä.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Bluetooth-sovitinta ei löytynyt.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>Bluetooth-haku epäonnistui.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Yhteysvirhe; yhdistetään uudelleen 3 sekunnin kuluttua</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Vuno X ei ottanut vastaan uutta asetusta (%1); se pysyy arvossa %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>Uusi asetus (%1) ei päässyt Vuno X:ään; se pysyy arvossa %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Vuno X ei vahvistanut uutta asetusta (%1); sivu näyttää arvon %2, jonka se viimeksi vahvisti.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>päällä</translation>
    </message>
    <message>
        <source>off</source>
        <translation>pois</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikea</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Kumoa: %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, nyt %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; %2 muuta</translation>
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
        <translation>käytetty viimeksi tänään klo %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>käytetty viimeksi %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Tiedosto on liian suuri säätötiedostoksi: yli %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Tiedostoa ei ole.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Tiedosto ei ole säätötiedosto: se ei ole UTF-8-tekstiä.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Tiedosto ei ole säätötiedosto: sen JSON on rikki merkin %1 kohdalla.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Tiedosto ei ole säätötiedosto: siinä ei ole muotoversiota.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Tiedoston muotoversio on %1; tämä ohjelma lukee version %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Tiedostossa ei ole säätöjä.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>Tiedoston säädöllä %1 ei ole nimeä.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Tiedostossa on kaksi säätöä nimeltä ”%1”.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>Säätö ”%1” mainitsee tuntemattoman asetuksen, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>Säätö ”%1” ei aseta yhtään asetusta.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>Säädössä ”%1” &apos;%2&apos; on %3; sen on oltava kokonaisluku %4–%5.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>Tämä on kansio tai laite, ei tiedosto.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Tiedostoa ei voitu lukea (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Kumoa %1</translation>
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
        <translation>Säädöille tarvitaan nimi.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Nimi on yksi enintään 200 merkin rivi.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Säädöt nimeltä ”%1” ovat jo olemassa.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>Säätöjä ei voitu kirjoittaa kohteeseen %1; viimeksi tallennettu kopio säilyy.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Yhtään Vuno X:ää ei ole ladattu, josta säädöt voisi ottaa.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>”%1” tallennettu.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>Säätöjä ei voitu kirjoittaa kohteeseen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n säätö viety kohteeseen %1.</numerusform>
            <numerusform>%n säätöä viety kohteeseen %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n säätö tuotu.</numerusform>
            <numerusform>%n säätöä tuotu.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>säädöt ”%1”</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>Kumoaa viimeisimmän muutoksen. Ctrl+Z tekee saman, Ctrl+Vaihto+Z palauttaa sen.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Aiemmat säädöt (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Näyttää säädöt, jotka tällä Vuno X:llä oli aiemmin; jokaisen voi palauttaa.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Palauta %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Kirjoittaa nämä säädöt Vuno X:ään. Korvatut säädöt jäävät aiempien joukkoon.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>lähellä</translation>
    </message>
    <message>
        <source>far</source>
        <translation>kaukana</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>tämän tietokoneen osoitin</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Osoite %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Etsi uudelleen</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Nimetyt säädöt (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Nimellä tallennetut säädöt, käytettäväksi tässä tai toisessa Vuno X:ssä.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Nimi, esim. Anna, illat</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Nimi nykyisille säädöille</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Tallentaa Vuno X:n nykyiset asetukset tällä nimellä.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Näyttää, mitä näiden säätöjen käyttö muuttaisi.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Käyttö muuttaa: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Vuno X:ssä on jo nämä säädöt.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>Käytä ”%1”</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Kirjoittaa yllä olevat muutokset Vuno X:ään; Kumoa perii ne kaikki.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Uusi nimi kohteelle ”%1”</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Nimeä uudelleen…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>Nimeä ”%1” uudelleen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Vie…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>Vie ”%1” tiedostoon</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Poista ”%1”</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Säädöt saa takaisin toiminnolla Kumoa poisto.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Kumoa kohteen ”%1” poisto</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Vie kaikki…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Kirjoittaa kaikki nimetyt säädöt yhteen tiedostoon säilytettäväksi tai lähetettäväksi.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Tuo…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Lisää tiedoston säädöt; virheellinen tiedosto ei lisää mitään.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Vie säädöt</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Tuo säädöt</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Säätötiedostot (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Tasapaino</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Pisin akunkesto</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Pisin akunkesto, automaattinen virrankatkaisu käytössä</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Paras suorituskyky</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summeri</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Usein käytettyjä hiiren toimintoja voi käyttää eleillä ilman käsiä.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Kaksoisnapsautusavustin</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Kaksoisnapsautuksen viive</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Eleet</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Hyvä suorituskyky ja akunkesto.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Osoittimen vaakanopeus</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Vaakaherkkyys</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Pitkä</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Suorituskyky</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>Suorituskykytila valitsee parhaan suorituskyvyn ja pisimmän akunkeston välillä.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Lyhyt</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>Viivettä käytetään vain, kun kaksoisnapsautusavustin on päällä.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Kaksoisnapsautusavustin helpottaa kaksoisnapsautusta pysäyttämällä osoittimen ensimmäisen napsautuksen jälkeen.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Hiiressä on summeri, joka soittaa ilmoitusääniä laitteen käytön tueksi.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Vapinasuodatin vähentää vapinan aiheuttamaa ei-toivottua osoittimen liikettä.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Vapinasuodatin</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Käyttöpuoli</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Osoittimen pystynopeus</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Pystyherkkyys</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Kummalla puolella päätä Vuno X:ää pidetään.</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>summeri</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>kaksoisnapsautusavustin</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>kaksoisnapsautuksen viive</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>eleet</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>vaakaherkkyys</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>suorituskyky</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>vapinasuodatin</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>käyttöpuoli</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>pystyherkkyys</translation>
    </message>
</context>
</TS>
