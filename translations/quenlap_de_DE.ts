<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es">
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
        <translation>in Runde</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Aufruf zum Einsetzen: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Fehler beim Laden der Datendatei</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Fehler beim Verbinden mit Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>Farbe &quot;%1&quot; in [%2] %3 ist ungültig; %4 wird verwendet</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Monitor-Hintergrund %1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>RUNDEN</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Ungültige Veröffentlichungsadresse: %1 (erwartet mqtt://BENUTZER:PASSWORT@SERVER:PORT/PRÄFIX oder mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Ungültiger Veröffentlichungsport: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Ungültiges Veröffentlichungspräfix: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>die geschriebene Datei ist unvollständig</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Format &apos;%1&apos; ungültig oder passt nicht zum Argument</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>Der Wert %1 passt nicht in ein Hexadezimalfeld mit %2 Stellen</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Rundendiagramm</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Runden</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Positionsdiagramm</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Sieger: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Schnellste Runde: %1, %2 in Runde %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Dieses Rennen hat keine Runden.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Runden jedes Fahrers</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Jede Spalte: zehn Runden ab der oben genannten</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Runden</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>das Dokument konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Runde der besten</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Rundenzeit</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Rennzeit</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Qualität</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>sein aktueller Inhalt kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>ungültiger Abschnittsname &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>ungültiger Schlüsselname &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>ein Wert darf keine Zeilenumbrüche enthalten</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Benutzername oder Passwort länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Negative Feldlänge %1 an Position %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Der Host einer aktiven Verbindung kann nicht geändert werden</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Der Port einer aktiven Verbindung kann nicht geändert werden</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Host %1 nicht gefunden (Port %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Socket-Fehler %1 (%2) bei Vorgang %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Das Zertifikat %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Veröffentlichung an %1: Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Veröffentlichung an %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Veröffentlichung an %1: neuer Versuch in %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Schnellste Runde: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>In Führung: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Runde %1 der Spur %2 ignoriert: die Rundennummer übersteigt %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Das DS-Router-Protokoll %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Rundendiagramm</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>In Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Rennrunden</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Runden von </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Mit Tarvel verbunden</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Wiederverbindung mit Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Mit DSRouter verbunden</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Das Bild %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Ungültiger Port %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>Runden &amp;ansagen</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Die Höchstzahl an Verbindungen ist erreicht</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>in Runde</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Wiederverbindung mit DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Neuer Versuch</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>DS-Router-Protokoll: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>Aktualisie&amp;ren</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Die Rennkopie &quot;%1&quot; kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>Alle &amp;schließen</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Mit &amp;Tarvel verbinden</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Mit &amp;DS Router verbinden ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Sprachausgabe ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Tarvel-Datendateien (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Pelta-Dateien (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Verbindung zum DS Router - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>DSRouter-Server</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Banner</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>Der Webserver konnte auf Port %1 nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Webserver ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Einstellungen der Sprachausgabe</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Sprachserver</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>St&amp;imme</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Alle Runden je Spur ansagen </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Spur &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>Alle a&amp;nsagen, wenn nur ein Auto fährt</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>An einem Orte der Mancha, an dessen Namen ich mich nicht erinnern will.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Webserver aktiv</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Nur dieser Computer</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Verzögerung (Sekunden)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Webserver angehalten</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Rennen an einen MQTT-Broker veröffentlichen</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - Optionen</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>&amp;Kinetra® aktivieren</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Fahr&amp;linie zeigen</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Strecke</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Video-Anzeigetafel</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Schriftart ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Größer Strg +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Kleiner Strg -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Größe ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertikal</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Größe der Anzeigetafel</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Anzahl Fahrer</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoom = Mausrad; Verschieben = Ziehen; Zurücksetzen = Doppelklick</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Schnittzeiten zeigen</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>&amp;Keine</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>WinInet kann nicht gestartet werden. Internet Explorer muss installiert sein.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>Die URL %1 ist größer als 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Der Inhalt der URL %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>URL %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>Der Download der URL %1 wurde unterbrochen: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Bericht exportieren ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>PDF-Bericht (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Der Bericht konnte nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Fehler in Zeile (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>E/A-Fehler beim Schreiben von %1: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>Prog.</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>Protokoll des Autos kopieren</translation>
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
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Fahrer</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Runden</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Gesamtzeit</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Abstand</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>Rück&amp;stand</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>&amp;Letzte Runde</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Beste Runde</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>&amp;Durchschnitt</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>Pr&amp;ognose</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Training</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Sehr gut (&lt;min+          Sek.)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Gut (&lt;min+          Sek.)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Schlecht (&gt;min +          Sek.)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Sehr schlecht (&gt;min *          Sek.)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Fehler beim Verbinden mit Tarvel</translation>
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
        <translation>Zum Fortfahren auf den Bildschirm klicken</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Rundennummer %1 größer als %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Tarvel-Server</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>&amp;Tarvel-Server</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>URL des Streckenplans</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>Automatisch &amp;neu verbinden</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Ungültiger Wert für eine Zeit</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Ungültiger Port %1</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Keine Runden</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Beste %1 (Runde %2)  ·  Schnitt %3  ·  Median %4  ·  Standardabweichung %5  ·  %6 von %7 Runden innerhalb 2 % der besten</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Keine Zeit</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>V</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Wiederverbindung</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: offene Rennen</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Kein offenes Rennen</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Schnellste Runde: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Neuer Führender: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>RUNDEN</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Training</translation>
    </message>
</context>
</TS>
