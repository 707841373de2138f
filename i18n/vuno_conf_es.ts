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
        <source>Horizontal sensitivity</source>
        <translation>Sensibilidad horizontal</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>Velocidad horizontal del puntero</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>Sensibilidad vertical</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>Velocidad vertical del puntero</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>Filtro de temblor</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>El filtro de temblor reduce los movimientos no deseados del puntero causados por temblores.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gestos</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>Las funciones del ratón más habituales se pueden activar con gestos, sin usar las manos.</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>Lado de uso</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>En qué lado de la cabeza se lleva el Vuno X.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>Doble clic asistido</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>El doble clic asistido le ayuda a hacer doble clic con más facilidad deteniendo el puntero tras el primer clic.</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>El ratón tiene un zumbador que reproduce sonidos de aviso para ayudarle a usar el dispositivo.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>Máximo rendimiento</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>Buen rendimiento y buena duración de la batería.</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>Máxima duración de la batería, apagado automático activado</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>Máxima duración de la batería</translation>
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
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Pulse para cambiar de lado.</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>Retardo del doble clic</translation>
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
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>El modo de rendimiento elige entre el mejor rendimiento y la mayor duración de la batería.</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>Pulse para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Volver a intentarlo</translation>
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
        <source>horizontal speed</source>
        <translation>sensibilidad horizontal</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>sensibilidad vertical</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>filtro de temblor</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>retardo del doble clic</translation>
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
        <source>gestures</source>
        <translation>gestos</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>rendimiento</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>lado de uso</translation>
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
</TS>
