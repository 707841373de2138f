<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>Batería baja: cargue pronto el Vuno X.</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Versión del firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batería al %1 por ciento</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery low: %1 %</source>
        <translation>Batería baja: %1 %</translation>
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
        <translation>Dirección %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>Batería al %1 por ciento</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>Otras unidades…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>Restaurar la configuración del %1</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>Restaurar los ajustes del %1: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>Escribe los ajustes guardados en el Vuno X.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Deja los ajustes del Vuno X como están. Los guardados siguen en Ajustes anteriores.</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>De %1 a %2.</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Conectando con Vuno X</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>Pulse para cambiar de lado.</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>Pulse para buscar de nuevo.</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>Nueva búsqueda en %1 s</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Pulse para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Volver a intentarlo</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X conectado de nuevo</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>Números junto a los controles deslizantes</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>Muestra el valor de cada control deslizante como un número. Solo cambia esta ventana, no el Vuno X.</translation>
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
        <translation>El adaptador Bluetooth está apagado.</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>Error al conectar con el dispositivo.</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>No se encontró el Vuno X</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>Hay varios Vuno X al alcance. Elija uno.</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>Dispositivo no válido</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>No se encontró ningún dispositivo</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>No se puede escribir en el dispositivo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>Se recibió un mensaje no válido del dispositivo</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Se recibió un código de error del Vuno</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Error al obtener la configuración del Vuno</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>El servicio Bluetooth no se está ejecutando.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>No se ha encontrado ningún adaptador Bluetooth.</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>La búsqueda Bluetooth ha fallado.</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>Error de conexión; se vuelve a conectar en 3 segundos</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>El Vuno X no aceptó el nuevo ajuste de %1; se queda en %2.</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>El nuevo ajuste de %1 no llegó al Vuno X; se queda en %2.</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>El Vuno X no confirmó el nuevo ajuste de %1; la página muestra %2, el último valor que confirmó.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>Deshacer %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2, ahora %3</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1; %2 más</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>Batería %1&#xa0;%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>usado por última vez hoy a las %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>usado por última vez el %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>El archivo es demasiado grande para un archivo de ajustes: más de %1 KiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>El archivo no es un archivo de ajustes: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>El archivo no es un archivo de ajustes: su JSON está roto cerca del carácter %1.</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>El archivo no es un archivo de ajustes: no indica ninguna versión de formato.</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>El archivo tiene la versión de formato %1; este programa lee la versión %2.</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>El archivo no contiene ajustes.</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>El ajuste n.º %1 del archivo no tiene nombre.</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>Dos ajustes del archivo se llaman «%1».</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>El ajuste «%1» nombra un valor desconocido, &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>El ajuste «%1» no fija ninguno de los ajustes.</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>En el ajuste «%1», &apos;%2&apos; es %3; debe ser un número entero de %4 a %5.</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>Es una carpeta o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>No se pudo leer el archivo (%1).</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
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
        <translation>Los ajustes necesitan un nombre.</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>Un nombre es una línea de 200 caracteres como máximo.</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>Ya existen unos ajustes llamados «%1».</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>No se pudieron escribir los ajustes en %1; se conserva la última copia guardada.</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>No hay ningún Vuno X cargado del que tomar los ajustes.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>«%1» guardado.</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>No se pudieron escribir los ajustes en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n ajuste exportado a %1.</numerusform>
            <numerusform>%n ajustes exportados a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n ajuste importado.</numerusform>
            <numerusform>%n ajustes importados.</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>ajustes «%1»</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>Deshace el último cambio. Ctrl+Z hace lo mismo, Ctrl+Mayús+Z lo rehace.</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>Ajustes anteriores (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>Muestra los ajustes que tuvo este Vuno X; cada uno se puede restaurar.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>Escribe estos ajustes en el Vuno X. Los que sustituye quedan entre los anteriores.</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>far</source>
        <translation>lejos</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>el puntero de este ordenador</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>Dirección %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Buscar de nuevo</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>Ajustes con nombre (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>Ajustes guardados con un nombre, para aplicarlos a este u otro Vuno X.</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>Nombre, p. ej. Ana, tardes</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>Nombre para los ajustes actuales</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Guarda los ajustes actuales del Vuno X con este nombre.</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>Muestra lo que cambiaría al aplicar estos ajustes.</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>Aplicarlos cambia: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>El Vuno X ya tiene estos ajustes.</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>Aplicar «%1»</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>Escribe los cambios de arriba en el Vuno X; Deshacer los revierte todos.</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>Nuevo nombre para «%1»</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>Renombrar «%1»</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>Exportar «%1» a un archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>Los ajustes se pueden recuperar con Deshacer eliminación.</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>Deshacer eliminación de «%1»</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Exportar todos…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>Escribe todos los ajustes con nombre en un archivo, para guardarlo o enviarlo.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>Añade los ajustes de un archivo; un archivo con un error no añade nada.</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>Archivos de ajustes (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Máxima duración de la batería</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Máxima duración de la batería, apagado automático activado</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Máximo rendimiento</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Las funciones del ratón más habituales se pueden activar con gestos, sin usar las manos.</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Doble clic asistido</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Retardo del doble clic</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gestos</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Buen rendimiento y buena duración de la batería.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Velocidad horizontal del puntero</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>Sensibilidad horizontal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>El modo de rendimiento elige entre el mejor rendimiento y la mayor duración de la batería.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>El retardo solo se usa mientras el doble clic asistido está activado.</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>El doble clic asistido le ayuda a hacer doble clic con más facilidad deteniendo el puntero tras el primer clic.</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>El ratón tiene un zumbador que reproduce sonidos de aviso para ayudarle a usar el dispositivo.</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>El filtro de temblor reduce los movimientos no deseados del puntero causados por temblores.</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtro de temblor</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Lado de uso</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Velocidad vertical del puntero</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Sensibilidad vertical</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>En qué lado de la cabeza se lleva el Vuno X.</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>zumbador</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>doble clic asistido</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>retardo del doble clic</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>gestos</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>sensibilidad horizontal</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>rendimiento</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>filtro de temblor</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>lado de uso</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>sensibilidad vertical</translation>
    </message>
</context>
</TS>
