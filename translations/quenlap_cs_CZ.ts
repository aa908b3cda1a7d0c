<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="es">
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
        <translation>v kole</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Výzva pro nasazovače: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Chyba při načítání datového souboru</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Chyba při připojování k Tarvelu</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>Barva &quot;%1&quot; v [%2] %3 není platná; použije se %4</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Nelze načíst pozadí monitoru %1</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>ČAS</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>KOLA</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Neplatná adresa pro publikování: %1 (očekáváno mqtt://UŽIVATEL:HESLO@SERVER:PORT/PREFIX nebo mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Neplatný port pro publikování: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Neplatný prefix pro publikování: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>zapsaný soubor je neúplný</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Formát &apos;%1&apos; je neplatný nebo neodpovídá argumentu</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; není platné celé číslo</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>Hodnota %1 se nevejde do šestnáctkového pole o %2 číslicích</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Graf kol</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Kola</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Graf pořadí</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Zdroj: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Konečné pořadí</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Vítěz: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Nejrychlejší kolo: %1, %2 v kole %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Tento závod nemá žádná kola.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Kola jednotlivých jezdců</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Každý sloupec: deset kol od kola uvedeného nahoře</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Dráha %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (pokračování)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Kola</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>dokument nelze vytvořit</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Kolo nejlepšího</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Čas kola</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Čas závodu</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Kvalita</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Nelze zapsat konfigurační soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>jeho současný obsah nelze přečíst</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>neplatný název oddílu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>neplatný název klíče &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>hodnota nesmí obsahovat zalomení řádků</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Uživatelské jméno nebo heslo delší než %1 znaků</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Záporná délka pole %1 na pozici %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Nelze změnit hostitele aktivního připojení</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Nelze změnit port aktivního připojení</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Hostitel %1 nebyl nalezen (port %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Chyba soketu %1 (%2) při operaci %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Certifikát %1 nelze přečíst</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Publikování na %1: připojování</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Publikování na %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Publikování na %1: nový pokus za %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Nejrychlejší kolo: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>Na čele: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Kolo %1 dráhy %2 ignorováno: číslo kola přesahuje %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Protokol DS Routeru %1 nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Jezdci</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Časy</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Graf kol</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Nejlepší čas</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Kopírovat do schránky</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Odpojit</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Kola závodu</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Kola ze souboru </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Připojeno k Tarvelu</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Obnovuji spojení s Tarvelem</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Připojeno k DSRouteru</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Nelze načíst obrázek %1</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Neplatný port %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>&amp;Hlásit kola</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Bylo dosaženo limitu připojení</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>v kole</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Obnovuji spojení s DSRouterem</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Zkouším znovu</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>Protokol DS Routeru: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Kopii závodu &quot;%1&quot; nelze uložit: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>&amp;Zavřít vše</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Připojit k &amp;Tarvelu</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Připojit k &amp;DS Routeru ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Kaskáda</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Dlaždice</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>&amp;Uspořádat ikony</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Předčítání ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>O &amp;aplikaci ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Datové soubory Tarvel (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Soubory Pelta (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Připojení k DS Routeru - Slot</translation>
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
        <translation>Webový server se nepodařilo otevřít na portu %1: %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Webový server ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Nastavení předčítání</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Hlasový server</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>Hla&amp;s</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Výzva</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Poslechnout</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Hlásit všechna kola podle dráhy </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Dráha &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>Hlásit &amp;všechna, je-li na dráze jen jedno auto</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>V jedné vesnici kraje Manchy, na jejíž jméno si nechci vzpomenout.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Webový server</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Webový server zapnut</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Přístup</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Jen tento počítač</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Místní síť</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Zpoždění (sekundy)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Webový server je zastaven</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Publikovat závody do brokeru MQTT</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Heslo</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - Možnosti</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>Zapnout &amp;Kinetra®</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Zobrazit &amp;stopu</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Trať</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Rychlost</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Výsledková tabule pro video</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Písmo ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Zvětšit Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Zmenšit Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>Vždy &amp;navrchu</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Velikost ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Nejlepší kolo</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Legenda</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Svisle</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Velikost tabule</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Počet jezdců</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoom = kolečko; Posun = tažení; Obnovit = dvojklik</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Zobrazit průměrné časy</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Všechny</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>Žá&amp;dné</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Nelze spustit WinInet. Musí být nainstalován Internet Explorer.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>URL %1 je větší než 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Obsah URL %1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Nelze otevřít URL %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>Stahování URL %1 bylo přerušeno: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Exportovat zprávu ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Tisk ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exportovat zprávu</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>Zpráva PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Zprávu nelze vytisknout</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Chyba na řádku (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>Chyba V/V při zápisu %1: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Jezdec</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Poř.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>Odh.</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>Kopírovat protokol vozu</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>&amp;Pořadí</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>Čí&amp;slo</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Jezdec</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Kola</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Celkový čas</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Interval</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>&amp;Ztráta</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>Pos&amp;lední kolo</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Nejlepší kolo</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>P&amp;růměr</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>&amp;Odhad</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Trénink</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Velmi dobré (&lt;min+          s)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Dobré (&lt;min+          s)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Špatné (&gt;min +          s)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Velmi špatné (&gt;min *          s)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Po&amp;zastavit</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Za&amp;stavit</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Chyba při připojování k Tarvelu</translation>
    </message>
</context>
<context>
    <name>quenlap::TSplash</name>
    <message>
        <source>Version </source>
        <translation>Verze </translation>
    </message>
    <message>
        <source>Haga click en la pantalla para continuar</source>
        <translation>Pokračujte kliknutím na obrazovku</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Číslo kola %1 je větší než %2</translation>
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
        <translation>URL plánku trati</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>Automaticky &amp;obnovit spojení</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>&amp;Připojit</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Neplatná operace s plovoucí čárkou</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>složku nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; není platné celé číslo</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Neplatná hodnota času</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Neplatný port %1</translation>
    </message>
</context>
<context>
    <name>textosinforme</name>
    <message>
        <source>Pos.</source>
        <translation>Poř.</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Jezdec</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Dráha</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Nejlepší kolo</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Žádná kola</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Nejlepší %1 (kolo %2)  ·  Průměr %3  ·  Medián %4  ·  Směrodatná odchylka %5  ·  %6 z %7 kol do 2 % od nejlepšího</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Velmi dobré</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Dobré</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Špatné</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Velmi špatné</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Bez času</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Výsledková tabule</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Titulek</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Poř.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Jezdec</translation>
    </message>
    <message>
        <source>V</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Poslední</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Čeká se</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>Probíhá</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Skončeno</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Obnovuji spojení</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: otevřené závody</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Žádný otevřený závod</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 kol</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Kolo %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Nejrychlejší kolo: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Nový vedoucí: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>cs</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>ČAS</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>KOLA</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Trénink</translation>
    </message>
</context>
</TS>
