<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Batteria scarica: ricarica presto il Vuno X.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Versione firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batteria al %1 per cento</translation>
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
        <translation>Indirizzo %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batteria al %1 per cento</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Altre unità…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Ripristina le impostazioni del %1</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Ripristina le impostazioni del %1: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Scrive le impostazioni memorizzate nel Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Lascia le impostazioni del Vuno X come sono. Quelle memorizzate restano in Impostazioni precedenti.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Sensibilità orizzontale</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Velocità orizzontale del puntatore</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Sensibilità verticale</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Velocità verticale del puntatore</translation>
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
        <translation>Filtro antitremore</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Il filtro antitremore riduce i movimenti indesiderati del puntatore causati dal tremore.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gesti</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Le funzioni del mouse più usate si possono attivare con i gesti, senza usare le mani.</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Lato di utilizzo</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Su quale lato della testa si indossa il Vuno X.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Assistente doppio clic</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>L&apos;assistente doppio clic ti aiuta a fare doppio clic più facilmente fermando il puntatore dopo il primo clic.</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Il mouse ha un cicalino che riproduce suoni di notifica per aiutarti a usare il dispositivo.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Massime prestazioni</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Buone prestazioni e buona durata della batteria.</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Massima durata della batteria, spegnimento automatico attivo</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Massima durata della batteria</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>Da %1 a %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Connessione a Vuno X</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Premi per passare all&apos;altro lato.</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Ritardo del doppio clic</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Premi per cercare di nuovo.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Nuova ricerca tra %1 s</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>La modalità prestazioni sceglie tra le migliori prestazioni e la maggiore durata della batteria.</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Premi per riprovare.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
        <translation>L&apos;adattatore Bluetooth è spento.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Errore di connessione al dispositivo.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Impossibile trovare il Vuno X</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Diversi Vuno X sono nel raggio d’azione. Scegline uno.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Dispositivo non valido</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Impossibile scrivere sul dispositivo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Ricevuto un messaggio non valido dal dispositivo</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Ricevuto un codice di errore dal Vuno</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Errore durante la lettura delle impostazioni del Vuno</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Il servizio Bluetooth non è in esecuzione.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Nessun adattatore Bluetooth trovato.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>La ricerca Bluetooth non è riuscita.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Errore di connessione; nuova connessione tra 3 secondi</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Il Vuno X non ha accettato la nuova impostazione di %1; resta a %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>La nuova impostazione di %1 non è arrivata al Vuno X; resta a %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Il Vuno X non ha confermato la nuova impostazione di %1; la pagina mostra %2, l’ultimo valore confermato.</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>sensibilità orizzontale</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>sensibilità verticale</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>filtro antitremore</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>ritardo del doppio clic</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>cicalino</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>assistente doppio clic</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gesti</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>prestazioni</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>lato di utilizzo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Annulla %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, ora %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; altre %2</translation>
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
        <translation>Annulla l’ultima modifica. Ctrl+Z fa lo stesso, Ctrl+Maiusc+Z la ripristina.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Impostazioni precedenti (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Elenca le impostazioni che questo Vuno X aveva prima; ognuna può essere ripristinata.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Ripristina %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Scrive queste impostazioni nel Vuno X. Quelle sostituite restano tra le precedenti.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>vicino</translation>
    </message>
    <message>
        <source>far</source>
        <translation>lontano</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>il puntatore di questo computer</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Indirizzo %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Cerca di nuovo</translation>
    </message>
</context>
</TS>
