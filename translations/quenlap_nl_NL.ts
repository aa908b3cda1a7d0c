<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="es">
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
        <translation>in ronde</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Oproep inzetters: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Fout bij het laden van het gegevensbestand</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Fout bij het verbinden met Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>Kleur &quot;%1&quot; in [%2] %3 is ongeldig; %4 wordt gebruikt</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Kan de monitorachtergrond %1 niet laden</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>TIJD</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>RONDES</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Ongeldig publicatieadres: %1 (verwacht mqtt://GEBRUIKER:WACHTWOORD@SERVER:POORT/PREFIX of mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Ongeldige publicatiepoort: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Ongeldig publicatievoorvoegsel: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>het geschreven bestand is onvolledig</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Opmaak &apos;%1&apos; ongeldig of past niet bij het argument</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>De waarde %1 past niet in een hexadecimaal veld van %2 cijfers</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Rondegrafiek</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Rondes</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Positiegrafiek</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Bron: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Eindstand</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Winnaar: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Snelste ronde: %1, %2 in ronde %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Deze race heeft geen ronden.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Ronden per coureur</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Elke kolom: tien ronden vanaf de bovenaan vermelde</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Baan %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (vervolg)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Rondes</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>het document kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Ronde van de beste</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Rondetijd</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Racetijd</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Kwaliteit</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Kan het instellingenbestand &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>de huidige inhoud kan niet worden gelezen</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>ongeldige sectienaam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>ongeldige sleutelnaam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>een waarde mag geen regeleinden bevatten</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Gebruikersnaam of wachtwoord langer dan %1 tekens</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Negatieve veldlengte %1 op positie %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Kan de host van een actieve verbinding niet wijzigen</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Kan de poort van een actieve verbinding niet wijzigen</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Host %1 niet gevonden (poort %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Socketfout %1 (%2) bij bewerking %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Kan het certificaat %1 niet lezen</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Publiceren naar %1: verbinden</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Publiceren naar %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Publiceren naar %1: opnieuw proberen over %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Snelste ronde: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>Aan de leiding: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Ronde %1 van baan %2 genegeerd: het rondenummer is groter dan %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Het DS Router-logboek %1 kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Coureurs</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Tijden</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Rondegrafiek</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Snelste tijd</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Verbinding verbreken</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Racerondes</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Rondes van </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Verbonden met Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Opnieuw verbinden met Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Verbonden met DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Kan de afbeelding %1 niet laden</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Ongeldige poort %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>Rondes &amp;voorlezen</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Het maximale aantal verbindingen is bereikt</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>in ronde</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Opnieuw verbinden met DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Opnieuw proberen</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>DS Router-logboek: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>&amp;Bijwerken</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Kan de kopie van de race &quot;%1&quot; niet opslaan: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>Alles s&amp;luiten</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Verbinden met &amp;Tarvel</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Verbinden met &amp;DS Router ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Trapsgewijs</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Naast elkaar</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>Pictogrammen &amp;schikken</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Voorlezen ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>&amp;Over ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Tarvel-gegevensbestanden (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Pelta-bestanden (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Verbinding met DS Router - Slot</translation>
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
        <translation>De webserver kon niet worden geopend op poort %1: %2</translation>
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
        <translation>Instellingen voorlezen</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Spraakserver</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>S&amp;tem</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Oproep</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Beluisteren</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Alle rondes per baan voorlezen </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Baan &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>&amp;Alle voorlezen als er maar één auto rijdt</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>Op een plaats in La Mancha, waarvan ik me de naam niet wil herinneren.</translation>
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
        <translation>Webserver actief</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Alleen deze computer</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Vertraging (seconden)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Webserver gestopt</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>De races naar een MQTT-broker publiceren</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - Opties</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>&amp;Kinetra® inschakelen</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>&amp;Rijlijn tonen</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Baan</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Snelheid</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Video-scorebord</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Lettertype ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Groter Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Kleiner Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>&amp;Altijd bovenop</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Grootte ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Snelste ronde</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Legenda</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Verticaal</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Grootte van het scorebord</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Aantal coureurs</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoomen = wieltje; Verschuiven = slepen; Herstellen = dubbelklik</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Gemiddelde tijden tonen</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>Gee&amp;n</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Kan WinInet niet starten. Internet Explorer moet geïnstalleerd zijn.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>De URL %1 is groter dan 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Kan de inhoud van URL %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Kan URL %1 niet openen</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>Het downloaden van URL %1 is onderbroken: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Rapport exporteren ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Afdrukken ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Rapport exporteren</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>PDF-rapport (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Het rapport kon niet worden afgedrukt</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Fout in regel (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>I/O-fout bij het schrijven van %1: %2</translation>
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
        <translation>Coureur</translation>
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
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Achterstand</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Snelste</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>Verw.</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>Logboek van auto kopiëren</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>&amp;Positie</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Coureur</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Rondes</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Totale tijd</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Verschil</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>&amp;Achterstand</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>&amp;Laatste ronde</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Snelste ronde</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>&amp;Gemiddelde</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>Ver&amp;wachting</translation>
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
        <translation>Zeer goed (&lt;min+          sec.)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Goed (&lt;min+          sec.)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Slecht (&gt;min +          sec.)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Zeer slecht (&gt;min *          sec.)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Fout bij het verbinden met Tarvel</translation>
    </message>
</context>
<context>
    <name>quenlap::TSplash</name>
    <message>
        <source>Version </source>
        <translation>Versie </translation>
    </message>
    <message>
        <source>Haga click en la pantalla para continuar</source>
        <translation>Klik op het scherm om verder te gaan</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Rondenummer %1 groter dan %2</translation>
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
        <translation>URL baanontwerp</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>Automatisch &amp;opnieuw verbinden</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Ongeldige drijvende-kommabewerking</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>de map kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Ongeldige waarde voor een tijd</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Ongeldige poort %1</translation>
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
        <translation>Coureur</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Baan</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Ronden</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Beste ronde</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Achterstand</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Geen ronden</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Beste %1 (ronde %2)  ·  Gemiddelde %3  ·  Mediaan %4  ·  Standaardafwijking %5  ·  %6 van %7 ronden binnen 2 % van de beste</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Zeer goed</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Slecht</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Zeer slecht</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Geen tijd</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Ticker</translation>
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
        <translation>Coureur</translation>
    </message>
    <message>
        <source>V</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Snelste</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Verschil</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Achterstand</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Afgelopen</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: open races</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Geen open race</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 rondes</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Snelste ronde: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Nieuwe leider: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>nl</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>TIJD</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>RONDES</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Training</translation>
    </message>
</context>
</TS>
