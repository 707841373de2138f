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
        <source>Keep the device&apos;s settings</source>
        <translation>Mantener la configuración del dispositivo</translation>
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
        <source>Performance mode selects the best wireless range or battery life.</source>
        <translation>El modo de rendimiento elige el mejor alcance inalámbrico o la mayor duración de la batería.</translation>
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
        <source>%1 when off, %2 when on.</source>
        <translation>%1 si está desactivado, %2 si está activado.</translation>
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
        <source>Error, try to repair device</source>
        <translation>Error, intente volver a emparejar el dispositivo</translation>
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
        <source>Error retrying to connect in 3 seconds</source>
        <translation>Error, se reintentará la conexión en 3 segundos</translation>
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
        <source>Update error, is Vuno connected?</source>
        <translation>Error de actualización, ¿está conectado el Vuno?</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>El servicio Bluetooth no se está ejecutando.</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>No se ha encontrado ningún adaptador Bluetooth.</translation>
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
