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
    <message>
        <source>Battery low: %1 %</source>
        <translation>Batteria scarica: %1 %</translation>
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
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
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
        <source>Press for the other side.</source>
        <translation>Premi per passare all&apos;altro lato.</translation>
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
        <source>Press to try again.</source>
        <translation>Premi per riprovare.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X di nuovo connesso</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Numeri accanto ai cursori</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Mostra il valore di ogni cursore come numero. Cambia solo questa finestra, non il Vuno X.</translation>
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
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>Batteria %1%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>usato l’ultima volta oggi alle %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>usato l’ultima volta il %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Il file è troppo grande per un file di impostazioni: più di %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Il file non è un file di impostazioni: non è testo UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Il file non è un file di impostazioni: il suo JSON è rotto vicino al carattere %1.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Il file non è un file di impostazioni: non indica alcuna versione di formato.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Il file ha la versione di formato %1; questo programma legge la versione %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Il file non contiene impostazioni.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>L’impostazione n. %1 del file non ha un nome.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Due impostazioni del file si chiamano «%1».</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>L’impostazione «%1» nomina un valore sconosciuto, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>L’impostazione «%1» non fissa nessuna delle impostazioni.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>Nell’impostazione «%1», &apos;%2&apos; è %3; deve essere un numero intero da %4 a %5.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>È una cartella o un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Non è stato possibile leggere il file (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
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
        <translation>Le regolazioni hanno bisogno di un nome.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Un nome è una riga di al massimo 200 caratteri.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Esistono già regolazioni chiamate «%1».</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>Non è stato possibile scrivere le regolazioni in %1; l&apos;ultima copia salvata resta.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Nessun Vuno X caricato da cui prendere le regolazioni.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>«%1» salvato.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>Non è stato possibile scrivere le regolazioni in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n regolazione esportata in %1.</numerusform>
            <numerusform>%n regolazioni esportate in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n regolazione importata.</numerusform>
            <numerusform>%n regolazioni importate.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>regolazioni «%1»</translation>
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
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Regolazioni con nome (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Regolazioni salvate con un nome, da applicare a questo o a un altro Vuno X.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Nome, ad es. Anna, sera</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Nome per le regolazioni attuali</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Salva le impostazioni attuali del Vuno X con questo nome.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Mostra cosa cambierebbe applicando queste regolazioni.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Applicandole cambia: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Il Vuno X ha già queste regolazioni.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>Applica «%1»</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Scrive le modifiche sopra sul Vuno X; Annulla le ritira tutte.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Nuovo nome per «%1»</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>Rinomina «%1»</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>Esporta «%1» in un file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Elimina «%1»</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Le regolazioni si possono recuperare con Annulla eliminazione.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Annulla eliminazione di «%1»</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Esporta tutte…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Scrive tutte le regolazioni con nome in un file, da conservare o inviare.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Aggiunge le regolazioni di un file; un file con un errore non aggiunge nulla.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Esporta regolazioni</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Importa regolazioni</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>File di regolazioni (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Massima durata della batteria</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Massima durata della batteria, spegnimento automatico attivo</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Massime prestazioni</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Le funzioni del mouse più usate si possono attivare con i gesti, senza usare le mani.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Assistente doppio clic</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Ritardo del doppio clic</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gesti</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Buone prestazioni e buona durata della batteria.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Velocità orizzontale del puntatore</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Sensibilità orizzontale</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>La modalità prestazioni sceglie tra le migliori prestazioni e la maggiore durata della batteria.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>Il ritardo si usa solo mentre l’assistente doppio clic è attivo.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>L&apos;assistente doppio clic ti aiuta a fare doppio clic più facilmente fermando il puntatore dopo il primo clic.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>Il mouse ha un cicalino che riproduce suoni di notifica per aiutarti a usare il dispositivo.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Il filtro antitremore riduce i movimenti indesiderati del puntatore causati dal tremore.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtro antitremore</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Lato di utilizzo</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Velocità verticale del puntatore</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Sensibilità verticale</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Su quale lato della testa si indossa il Vuno X.</translation>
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
        <source>double-click delay</source>
        <translation>ritardo del doppio clic</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gesti</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>sensibilità orizzontale</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>prestazioni</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>filtro antitremore</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>lato di utilizzo</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>sensibilità verticale</translation>
    </message>
</context>
</TS>
