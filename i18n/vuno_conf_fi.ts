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
        <source>Keep the device&apos;s settings</source>
        <translation>Säilytä laitteen asetukset</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Vaakaherkkyys</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Osoittimen vaakanopeus</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Pystyherkkyys</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Osoittimen pystynopeus</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Vapinasuodatin</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Vapinasuodatin vähentää vapinan aiheuttamaa ei-toivottua osoittimen liikettä.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Eleet</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Usein käytettyjä hiiren toimintoja voi käyttää eleillä ilman käsiä.</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Käyttöpuoli</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Kummalla puolella päätä Vuno X:ää pidetään.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Kaksoisnapsautusavustin</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Kaksoisnapsautusavustin helpottaa kaksoisnapsautusta pysäyttämällä osoittimen ensimmäisen napsautuksen jälkeen.</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Lyhyt</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Pitkä</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summeri</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Hiiressä on summeri, joka soittaa ilmoitusääniä laitteen käytön tueksi.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Suorituskyky</translation>
    </message>
    <message>
        <source>Performance mode selects the best wireless range or battery life.</source>
        <translation>Suorituskykytila valitsee parhaan langattoman kantaman tai pisimmän akunkeston.</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Paras suorituskyky</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Hyvä suorituskyky ja akunkesto.</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Pisin akunkesto, automaattinen virrankatkaisu käytössä</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Pisin akunkesto</translation>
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
        <source>%1 when off, %2 when on.</source>
        <translation>%1 kun pois päältä, %2 kun päällä.</translation>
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
        <source>Error, try to repair device</source>
        <translation>Virhe, yritä muodostaa laitepari uudelleen</translation>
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
        <source>Error retrying to connect in 3 seconds</source>
        <translation>Virhe, yhdistetään uudelleen 3 sekunnin kuluttua</translation>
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
        <source>Update error, is Vuno connected?</source>
        <translation>Päivitysvirhe, onko Vuno yhdistetty?</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Bluetooth-palvelu ei ole käynnissä.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Bluetooth-sovitinta ei löytynyt.</translation>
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
</TS>
