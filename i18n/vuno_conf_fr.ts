<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Batterie faible&#xa0;: rechargez bientôt le Vuno X.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Version du micrologiciel %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batterie %1 pour cent</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery low: %1 %</source>
        <translation>Batterie faible&#xa0;: %1&#xa0;%</translation>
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
        <translation>Micrologiciel %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batterie %1 pour cent</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Autres unités…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Rétablir les réglages du %1</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Restaurer les réglages du %1 : %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Écrit les réglages mémorisés dans le Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Garde les réglages du Vuno X tels quels. Les réglages mémorisés restent sous Réglages précédents.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>De %1 à %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Connexion au Vuno X</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Appuyez pour changer de côté.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Appuyez pour rechercher à nouveau.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Nouvelle recherche dans %1 s</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Appuyez pour réessayer.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X reconnecté</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Valeurs à côté des curseurs</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Affiche la valeur de chaque curseur sous forme de nombre. Seule cette fenêtre change, pas le Vuno X.</translation>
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
        <translation>L&apos;adaptateur Bluetooth est éteint.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Erreur de connexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Vuno X introuvable</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Plusieurs Vuno X sont à portée. Choisissez-en un.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Appareil non valide</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>Impossible d&apos;écrire sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Message non valide reçu de l&apos;appareil</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Code d&apos;erreur reçu du Vuno</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Erreur lors de la lecture des réglages du Vuno</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Le service Bluetooth n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Aucun adaptateur Bluetooth trouvé.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>La recherche Bluetooth a échoué.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Erreur de connexion ; nouvelle connexion dans 3 secondes</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Le Vuno X n’a pas pris le nouveau réglage de %1 ; il reste à %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>Le nouveau réglage de %1 n’est pas parvenu au Vuno X ; il reste à %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Le Vuno X n’a pas confirmé le nouveau réglage de %1 ; la page affiche %2, la dernière valeur qu’il a confirmée.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Annuler %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, maintenant %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1 ; %2 de plus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>Batterie %1&#xa0;%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>utilisé pour la dernière fois aujourd’hui à %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>utilisé pour la dernière fois le %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>Le fichier est trop grand pour un fichier de réglages : plus de %1 Kio.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>Le fichier n’est pas un fichier de réglages : ce n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>Le fichier n’est pas un fichier de réglages : son JSON est rompu près du caractère %1.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>Le fichier n’est pas un fichier de réglages : il n’indique aucune version de format.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>Le fichier est au format version %1 ; ce programme lit la version %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>Le fichier ne contient aucun réglage.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>Le réglage nº %1 du fichier n’a pas de nom.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Deux réglages du fichier s’appellent « %1 ».</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>Le réglage « %1 » nomme un paramètre inconnu, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>Le réglage « %1 » ne fixe aucun des réglages.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>Dans le réglage « %1 », &apos;%2&apos; vaut %3 ; ce doit être un nombre entier de %4 à %5.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>C’est un dossier ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>Le fichier n’a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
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
        <translation>Les réglages doivent avoir un nom.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Un nom tient sur une ligne de 200 caractères au plus.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Des réglages nommés « %1 » existent déjà.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>Les réglages n&apos;ont pas pu être écrits dans %1 ; la dernière copie enregistrée est conservée.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>Aucun Vuno X n&apos;est chargé pour en prendre les réglages.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>« %1 » enregistré.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>Les réglages n&apos;ont pas pu être écrits dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n réglage exporté dans %1.</numerusform>
            <numerusform>%n réglages exportés dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n réglage importé.</numerusform>
            <numerusform>%n réglages importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>réglages « %1 »</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>Annule la dernière modification. Ctrl+Z fait de même, Ctrl+Maj+Z la rétablit.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Réglages précédents (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Affiche les réglages que ce Vuno X a eus ; chacun peut être rétabli.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurer %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Écrit ces réglages dans le Vuno X. Ceux qu’ils remplacent restent parmi les précédents.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>proche</translation>
    </message>
    <message>
        <source>far</source>
        <translation>loin</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>le pointeur de cet ordinateur</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Rechercher à nouveau</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Réglages nommés (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Réglages enregistrés sous un nom, à appliquer à ce Vuno X ou à un autre.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Nom, p. ex. Anna, le soir</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Nom pour les réglages actuels</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Enregistre les réglages actuels du Vuno X sous ce nom.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Montre ce que l&apos;application de ces réglages changerait.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>L&apos;appliquer change : %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Le Vuno X a déjà ces réglages.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>Appliquer « %1 »</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Écrit les changements ci-dessus dans le Vuno X ; Annuler les reprend tous.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Nouveau nom pour « %1 »</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>Renommer « %1 »</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>Exporter « %1 » dans un fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Supprimer « %1 »</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Les réglages peuvent être rétablis avec Annuler la suppression.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Annuler la suppression de « %1 »</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Tout exporter…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Écrit tous les réglages nommés dans un fichier, à garder ou à envoyer.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Ajoute les réglages d&apos;un fichier ; un fichier comportant une erreur n&apos;ajoute rien.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Exporter les réglages</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Importer des réglages</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Fichiers de réglages (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Autonomie maximale</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Autonomie maximale, arrêt automatique activé</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Performances maximales</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Les fonctions de souris les plus courantes peuvent être déclenchées par des gestes, sans les mains.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Aide au double-clic</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Délai du double-clic</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gestes</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Bonnes performances et bonne autonomie.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Vitesse horizontale du pointeur</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Sensibilité horizontale</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>Le mode de performance choisit entre les meilleures performances et la plus longue autonomie de la batterie.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>Le délai ne sert que lorsque l’aide au double-clic est activée.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>L&apos;aide au double-clic vous permet de double-cliquer plus facilement en arrêtant le pointeur après le premier clic.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>La souris dispose d&apos;un buzzer qui émet des sons de notification pour vous aider à utiliser l&apos;appareil.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>Le filtre anti-tremblements réduit les mouvements indésirables du pointeur dus aux tremblements.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtre anti-tremblements</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Côté de port</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Vitesse verticale du pointeur</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Sensibilité verticale</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>De quel côté de la tête le Vuno X est porté.</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>avertisseur sonore</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>aide au double-clic</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>délai du double-clic</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gestes</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>sensibilité horizontale</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>performances</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>filtre anti-tremblements</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>côté de port</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>sensibilité verticale</translation>
    </message>
</context>
</TS>
