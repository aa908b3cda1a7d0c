<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="es">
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
        <translation>al giro</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Chiamata ai commissari: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Errore durante il caricamento del file di dati</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Errore di connessione a Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>Il colore &quot;%1&quot; in [%2] %3 non è valido; si usa %4</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Impossibile caricare lo sfondo del monitor %1</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>GIRI</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Indirizzo di pubblicazione non valido: %1 (previsto mqtt://UTENTE:PASSWORD@SERVER:PORTA/PREFISSO o mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Porta di pubblicazione non valida: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Prefisso di pubblicazione non valido: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>il file scritto è incompleto</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Formato &apos;%1&apos; non valido o incompatibile con l&apos;argomento</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>Il valore %1 non sta in un campo esadecimale di %2 cifre</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Grafico dei giri</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Giri</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Grafico delle posizioni</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Origine: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Classifica finale</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Vincitore: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Giro più veloce: %1, %2 al giro %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Questa gara non ha giri.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Giri di ogni pilota</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Ogni colonna: dieci giri a partire da quello indicato in alto</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Corsia %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (continua)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Giri</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>non è stato possibile creare il documento</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Giro del migliore</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Tempo sul giro</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Tempo di gara</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Qualità</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file di configurazione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>impossibile leggerne il contenuto attuale</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>nome di sezione non valido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>nome di chiave non valido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>un valore non può contenere a capo</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Utente o password oltre %1 caratteri</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Lunghezza di campo negativa %1 alla posizione %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Impossibile cambiare l&apos;host di una connessione attiva</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Impossibile cambiare la porta di una connessione attiva</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Host %1 non trovato (porta %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Errore di socket %1 (%2) nell&apos;operazione %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Impossibile leggere il certificato %1</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Pubblicazione su %1: connessione</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Pubblicazione su %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Pubblicazione su %1: nuovo tentativo tra %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Giro più veloce: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>In testa: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Giro %1 della corsia %2 ignorato: il numero di giro supera %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Impossibile creare il registro del DS Router %1</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Piloti</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Grafico giri</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Copia negli appunti</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Giri di gara</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Giri di </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Connesso a Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Riconnessione a Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Connesso a DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Impossibile caricare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Porta non valida %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>&amp;Annuncia i giri</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Raggiunto il limite di connessioni</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>al giro</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Riconnessione a DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Nuovo tentativo</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>Registro del DS Router: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare la copia della gara &quot;%1&quot;: %2</translation>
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
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>&amp;Chiudi tutto</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Connetti a &amp;Tarvel</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Connetti a &amp;DS Router ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>&amp;Disponi icone</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Lettura vocale ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>Lin&amp;gua</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>&amp;Informazioni ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>File di dati Tarvel (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>File Pelta (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Connessione a DS Router - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>Server DSRouter</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Banner</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>Impossibile aprire il server web sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Server web ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Impostazioni lettura vocale</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Server vocale</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>&amp;Voce</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Annuncia tutti i giri per corsia </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Corsia &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>Annuncia &amp;tutti se c&apos;è una sola auto in pista</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>In un paese della Mancia, di cui non voglio ricordarmi il nome.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Server web</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Server web attivo</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Solo questo computer</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Ritardo (secondi)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Server web fermo</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Pubblica le gare su un broker MQTT</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Indirizzo</translation>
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
        <translation>Pistaro - Opzioni</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>Attiva &amp;Kinetra®</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Mostra &amp;tracciato</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Tabellone video</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Carattere ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Ingrandisci Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Riduci Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Dimensione ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Miglior giro</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Legenda</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Dimensione del tabellone</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Numero di piloti</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoom = rotellina; Sposta = trascina; Ripristina = doppio clic</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Mostra tempi medi</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>&amp;Nessuno</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Impossibile avviare WinInet. Deve essere installato Internet Explorer.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>L&apos;URL %1 supera i 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Impossibile salvare il contenuto dell&apos;URL %1: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Impossibile aprire l&apos;URL %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>Il download dell&apos;URL %1 si è interrotto: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Esporta rapporto ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Stampa ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>Rapporto PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Impossibile stampare il rapporto</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Errore alla riga (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>Errore di I/O durante la scrittura di %1: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Distacco</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>Stim.</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>Copia registro dell&apos;auto</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>Posi&amp;zione</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Numero</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Pilota</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Giri</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Tempo totale</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Intervallo</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>&amp;Distacco</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>&amp;Ultimo giro</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Miglior giro</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>Tempo m&amp;edio</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>&amp;Stima</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Prove libere</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Ottimo (&lt;min+          s)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Buono (&lt;min+          s)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Scarso (&gt;min +          s)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Pessimo (&gt;min *          s)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Errore di connessione a Tarvel</translation>
    </message>
</context>
<context>
    <name>quenlap::TSplash</name>
    <message>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message>
        <source>Haga click en la pantalla para continuar</source>
        <translation>Fare clic sullo schermo per continuare</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Numero di giro %1 maggiore di %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Server Tarvel</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>Server &amp;Tarvel</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>URL tracciato pista</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>&amp;Riconnessione automatica</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>C&amp;onnetti</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>impossibile creare la cartella</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Valore non valido per un tempo</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Porta non valida %1</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Corsia</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Giro migliore</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Distacco</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Distacco dal primo</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Nessun giro</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Migliore %1 (giro %2)  ·  Media %3  ·  Mediana %4  ·  Deviazione standard %5  ·  %6 giri su %7 entro il 2 % del migliore</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Ottimo</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Pessimo</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Nessun tempo</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Sovrimpressione</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>V</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Distacco</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Terminata</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Riconnessione</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: gare aperte</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Nessuna gara aperta</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 giri</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Giro %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Giro più veloce: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Nuovo leader: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>GIRI</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Prove libere</translation>
    </message>
</context>
</TS>
