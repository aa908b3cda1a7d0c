<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="es">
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
        <translation>på varv</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Utrop till banvakter: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Fel vid inläsning av datafilen</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Fel vid anslutning till Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>Färgen &quot;%1&quot; i [%2] %3 är ogiltig; %4 används</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Kan inte läsa in monitorns bakgrund %1</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>VARV</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Ogiltig publiceringsadress: %1 (förväntat mqtt://ANVÄNDARE:LÖSENORD@SERVER:PORT/PREFIX eller mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Ogiltig publiceringsport: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Ogiltigt publiceringsprefix: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>den skrivna filen är ofullständig</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Formatet &apos;%1&apos; är ogiltigt eller passar inte argumentet</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>Värdet %1 ryms inte i ett hexadecimalt fält med %2 siffror</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Varvdiagram</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Varv</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Positionsdiagram</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Källa: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Slutresultat</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Vinnare: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Snabbaste varv: %1, %2 på varv %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Det här loppet har inga varv.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Varje förares varv</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Varje kolumn: tio varv från det som anges överst</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Fil %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (forts.)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Kunde inte skriva %1: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Varv</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>dokumentet kunde inte skapas</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Lopp</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Varv för bästa</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Varv</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Varvtid</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Loppstid</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Kvalitet</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Kan inte skriva inställningsfilen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>dess nuvarande innehåll kan inte läsas</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>mappen finns inte</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>filen är skrivskyddad</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>ogiltigt avsnittsnamn &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>ogiltigt nyckelnamn &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>ett värde får inte innehålla radbrytningar</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Användarnamn eller lösenord längre än %1 tecken</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Negativ fältlängd %1 vid position %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Kan inte byta värd för en aktiv anslutning</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Kan inte byta port för en aktiv anslutning</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Värden %1 hittades inte (port %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Socketfel %1 (%2) i åtgärd %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Kan inte läsa certifikatet %1</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Publicerar till %1: ansluter</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Publicerar till %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Publicering till %1: försöker igen om %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Snabbaste varv: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>I ledning: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Varv %1 på bana %2 ignorerat: varvnumret överstiger %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>DS Router-loggen %1 kan inte skapas</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Förare</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Tider</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Varvdiagram</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Varv</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Bästa tid</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Kopiera till urklipp</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>Koppla &amp;från</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Loppets varv</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Varv i </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Ansluten till Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Återansluter till Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Ansluten till DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Kan inte läsa in bilden %1</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Ogiltig port %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>&amp;Läs upp varv</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Gränsen för antalet anslutningar har nåtts</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>på varv</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Återansluter till DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Försöker igen</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>DS Router-logg: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>&amp;Uppdatera</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Det går inte att spara kopian av loppet &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>&amp;Stäng alla</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Anslut till &amp;Tarvel</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Anslut till &amp;DS Router ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Fönster</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Överlappande</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Sida vid sida</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>&amp;Ordna ikoner</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Uppläsning ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>&amp;Om ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Tarvel-datafiler (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Pelta-filer (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Anslutning till DS Router - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>DSRouter-server</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Banner</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>Webbservern kunde inte öppnas på port %1: %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Webbserver ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Inställningar för uppläsning</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Talserver</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>R&amp;öst</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Utrop</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Lyssna</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Läs upp alla varv per bana </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Bana &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>Läs upp &amp;alla om bara en bil är på banan</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>I en by i La Mancha, vars namn jag inte vill minnas.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Webbserver</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Webbservern på</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Åtkomst</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Endast den här datorn</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Lokalt nätverk</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Fördröjning (sekunder)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Webbservern är stoppad</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Publicera loppen till en MQTT-broker</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Lösenord</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - Alternativ</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>Aktivera &amp;Kinetra®</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Visa &amp;linjen</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Bana</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Hastighet</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Videoresultattavla</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Teckensnitt ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Större Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Mindre Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>&amp;Alltid överst</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Storlek ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Bästa varv</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Förklaring</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertikal</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Resultattavlans storlek</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Antal förare</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Varv</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zooma = hjulet; Panorera = dra; Återställ = dubbelklick</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Visa snittider</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>&amp;Ingen</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Kan inte starta WinInet. Internet Explorer måste vara installerat.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>URL:en %1 är större än 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Kan inte spara innehållet från URL:en %1: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Kan inte öppna URL:en %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>Hämtningen av URL:en %1 avbröts: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Exportera rapport ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Skriv ut ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exportera rapport</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>PDF-rapport (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Rapporten kunde inte skrivas ut</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Fel på rad (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>I/O-fel vid skrivning av %1: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Förare</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Plac</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Efter ledaren</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Snitt</translation>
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
        <translation>Kopiera bilens logg</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>&amp;Placering</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Förare</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Varv</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Totaltid</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Intervall</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>&amp;Efter ledaren</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>&amp;Senaste varv</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Bästa varv</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>&amp;Medeltid</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>Pr&amp;ognos</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Träning</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Mycket bra (&lt;min+          sek.)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Bra (&lt;min+          sek.)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Dålig (&gt;min +          sek.)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Mycket dålig (&gt;min *          sek.)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spela</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Fel vid anslutning till Tarvel</translation>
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
        <translation>Klicka på skärmen för att fortsätta</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Varvnummer %1 större än %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Tarvel-server</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>&amp;Tarvel-server</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>URL för banritning</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>Återanslut auto&amp;matiskt</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>&amp;Anslut</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>Av&amp;bryt</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Ogiltig flyttalsoperation</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>mappen kan inte skapas</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; är inte ett giltigt heltal</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Ogiltigt värde för en tid</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Ogiltig port %1</translation>
    </message>
</context>
<context>
    <name>textosinforme</name>
    <message>
        <source>Pos.</source>
        <translation>Plac.</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Förare</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Varv</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Bästa varv</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Efter ledaren</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Inga varv</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Bästa %1 (varv %2)  ·  Medel %3  ·  Median %4  ·  Standardavvikelse %5  ·  %6 av %7 varv inom 2 % av bästa</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Mycket bra</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Dålig</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Mycket dålig</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Ingen tid</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Ställning</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Resultattavla</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Klocka</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Textremsa</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Plac</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Förare</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Efter ledaren</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>Pågår</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Avslutat</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Återansluter</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: öppna lopp</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Inget öppet lopp</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Lopp</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 varv</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Varv %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Snabbaste varv: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Ny ledare: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>sv</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>VARV</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Träning</translation>
    </message>
</context>
</TS>
