<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>Recursos</name>
    <message>
        <source>Tarvel Viewer</source>
        <translation>Tarvel Viewer</translation>
    </message>
    <message>
        <source>1.12 Build 25</source>
        <translation>1.12 Build 25</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>on lap</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Marshal call: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Error loading data file</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Error connecting to Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>Color &quot;%1&quot; in [%2] %3 is not valid; using %4</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Cannot load the monitor background %1</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>LAPS</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Invalid publishing address: %1 (expected mqtt://USER:PASSWORD@HOST:PORT/PREFIX or mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Invalid publishing port: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Invalid publishing prefix: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>the file written is incomplete</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Format &apos;%1&apos; is invalid or does not match its argument</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>The value %1 does not fit in a hexadecimal field of %2 digits</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Lap chart</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Laps</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Position chart</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Final standings</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Winner: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Fastest lap: %1, %2 on lap %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>This race has no laps.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Laps of each driver</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Each column: ten laps from the one shown at its top</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Lane %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (continued)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Laps</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>the document could not be created</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Lap of the best</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Lap time</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Race time</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Quality</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Cannot write the settings file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>its current content cannot be read</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>invalid section name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>invalid key name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>a value cannot contain line breaks</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>User name or password longer than %1 characters</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Negative field length %1 at position %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Cannot change the host of an active connection</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Cannot change the port of an active connection</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Host %1 not found (port %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Socket error %1 (%2) in operation %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Cannot read the certificate %1</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Publishing to %1: connecting</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Publishing to %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Publishing to %1: retrying in %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Fastest lap: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>Leader: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Lap %1 of lane %2 ignored: the lap number exceeds %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Cannot create the DS Router log %1</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Lap Chart</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Laps</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Best Time</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Race laps</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Laps of </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Connected to Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Reconnecting to Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Connected to DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Cannot load the picture %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>&amp;Announce Laps</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>The connection limit was reached</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>on lap</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Invalid port %1</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Reconnecting to DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Retrying</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>DS Router log: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Cannot save the race copy &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>&amp;Close all</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Connect to &amp;Tarvel</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Connect to &amp;DS Router ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Speech ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation type="obsolete">Error loading data file</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation type="obsolete">Error connecting to Tarvel</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Tarvel data files (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Pelta files (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>DS Router connection - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>DSRouter server</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Banner</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>The web server could not be opened on port %1: %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Web server ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Speech Settings</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Speech Server</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>&amp;Voice</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Announce every lap of a lane </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Lane &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>Announce &amp;all laps when only one car is on the track</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>In a village of La Mancha, the name of which I have no desire to call to mind.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Web server</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Web server on</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>This computer only</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Local network</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Delay (seconds)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Web server stopped</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Publish the races to an MQTT broker</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - Options</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>Enable &amp;Kinetra®</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Show &amp;path</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Track</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Video Scoreboard</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Font ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Larger Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Smaller Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>Always on &amp;top</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Size ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Best lap</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Scoreboard size</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Number of drivers</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Laps</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoom = wheel; Pan = drag; Reset = double-click</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Show mean times</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>&amp;None</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Cannot start WinInet. Internet Explorer must be installed.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>The URL %1 is larger than 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Cannot save the content of URL %1: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Cannot open URL %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>The download of URL %1 was interrupted: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Export report ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>The report could not be printed</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Error in line (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>I/O error writing %1: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>V</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>Est</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>Copy car log</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Number</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Driver</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Laps</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Total time</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Interval</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>&amp;Gap to leader</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>L&amp;ast lap</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Best lap</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>&amp;Mean lap</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>&amp;Estimate</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Very good (&lt;min+          sec.)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Good        (&lt;min+          sec.)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Bad        (&gt;min +          sec.)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Very bad (&gt;min *          sec.)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Error connecting to Tarvel</translation>
    </message>
</context>
<context>
    <name>quenlap::TSplash</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Haga click en la pantalla para continuar</source>
        <translation>Click on the screen to continue</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Lap number %1 greater than %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Tarvel Server</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>&amp;Tarvel server</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>Track design URL</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>Auto &amp;reconnect</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>C&amp;onnect</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Invalid floating point operation</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>the folder cannot be created</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Invalid value for a time</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Invalid port %1</translation>
    </message>
</context>
<context>
    <name>textosinforme</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Lane</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Laps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Best lap</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>No laps</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Best %1 (lap %2)  ·  Mean %3  ·  Median %4  ·  Standard deviation %5  ·  %6 of %7 laps within 2 % of the best</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Very bad</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>No time</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>V</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: open races</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>No open race</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 laps</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Lap %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Fastest lap: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>New leader: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>LAPS</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Practice</translation>
    </message>
</context>
</TS>
