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
        <source>Keep the device&apos;s settings</source>
        <translation>Behåll enhetens inställningar</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Horisontell känslighet</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Pekarens horisontella hastighet</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Vertikal känslighet</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Pekarens vertikala hastighet</translation>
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
        <translation>Tremorfiltret minskar oönskade pekarrörelser som orsakas av skakningar.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gester</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Vanliga musfunktioner kan aktiveras handsfree med gester.</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Bärsida</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>På vilken sida av huvudet Vuno X bärs.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Dubbelklicksassistent</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>Dubbelklicksassistenten gör det lättare att dubbelklicka genom att stoppa pekaren efter det första klicket.</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lång</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Musen har en summer som spelar aviseringsljud för att hjälpa dig att använda enheten.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestanda</translation>
    </message>
    <message>
        <source>Performance mode selects the best wireless range or battery life.</source>
        <translation>Prestandaläget väljer bästa trådlösa räckvidd eller längsta batteritid.</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Bästa prestanda</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Bra prestanda och batteritid.</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Längsta batteritid, automatisk avstängning aktiverad</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Längsta batteritid</translation>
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
        <source>%1 when off, %2 when on.</source>
        <translation>%1 när av, %2 när på.</translation>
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
        <source>Error, try to repair device</source>
        <translation>Fel, försök parkoppla enheten igen</translation>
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
        <source>Error retrying to connect in 3 seconds</source>
        <translation>Fel, försöker ansluta igen om 3 sekunder</translation>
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
        <source>Update error, is Vuno connected?</source>
        <translation>Uppdateringsfel, är Vuno ansluten?</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Bluetooth-tjänsten körs inte.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Ingen Bluetooth-adapter hittades.</translation>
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
</TS>
