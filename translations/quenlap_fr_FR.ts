<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="es">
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
        <translation>au tour</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Appel aux ramasseurs : %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Erreur lors du chargement du fichier de données</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Erreur de connexion à Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>La couleur &quot;%1&quot; de [%2] %3 n&apos;est pas valide ; %4 est utilisée</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Impossible de charger le fond du moniteur %1</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>TOURS</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Adresse de publication non valide : %1 (attendu mqtt://UTILISATEUR:MOTDEPASSE@SERVEUR:PORT/PRÉFIXE ou mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Port de publication non valide : %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Préfixe de publication non valide : %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>le fichier écrit est incomplet</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Format &apos;%1&apos; non valide ou incompatible avec l&apos;argument</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>La valeur %1 ne tient pas dans un champ hexadécimal de %2 chiffres</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Graphique des tours</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Tours</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Graphique des positions</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Classement final</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Vainqueur : %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Meilleur tour : %1, %2 au tour %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Cette course n&apos;a aucun tour.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Tours de chaque pilote</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Chaque colonne : dix tours à partir de celui indiqué en haut</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Couloir %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (suite)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Tours</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>le document n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Tour du meilleur</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Temps au tour</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Temps de course</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Qualité</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de configuration &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>son contenu actuel est illisible</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>nom de section non valide &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>nom de clé non valide &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>une valeur ne peut pas contenir de sauts de ligne</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Utilisateur ou mot de passe de plus de %1 caractères</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Longueur de champ négative %1 à la position %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Impossible de changer l&apos;hôte d&apos;une connexion active</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Impossible de changer le port d&apos;une connexion active</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Hôte %1 introuvable (port %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Erreur de socket %1 (%2) lors de l&apos;opération %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Impossible de lire le certificat %1</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>Publication sur %1 : connexion</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>Publication sur %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Publication sur %1 : nouvel essai dans %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Meilleur tour : </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>En tête : </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Tour %1 de la piste %2 ignoré : le numéro de tour dépasse %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Impossible de créer le journal du DS Router %1</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Graphique des tours</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Tours de course</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Tours de </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Connecté à Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>Reconnexion à Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Connecté à DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Impossible de charger l&apos;image %1</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Port non valide %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>&amp;Annoncer les tours</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Le nombre maximal de connexions est atteint</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>au tour</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>Reconnexion à DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. Nouvelle tentative</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>Journal du DS Router : %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer la copie de la course « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>Tout &amp;fermer</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Se connecter à &amp;Tarvel</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Se connecter à &amp;DS Router ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Lecture vocale ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>À &amp;propos ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Fichiers de données Tarvel (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Fichiers Pelta (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Connexion au DS Router - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>Serveur DSRouter</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Bandeau</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>Impossible d&apos;ouvrir le serveur web sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Serveur web ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Paramètres de lecture vocale</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Serveur vocal</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>&amp;Voix</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Annoncer tous les tours par voie </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Voie &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>&amp;Tout annoncer s&apos;il n&apos;y a qu&apos;une voiture en piste</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>Dans un village de la Manche, dont je ne veux pas me rappeler le nom.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Serveur web</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Serveur web actif</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Cet ordinateur uniquement</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Retard (secondes)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Serveur web arrêté</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Publier les courses sur un broker MQTT</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Mot de passe</translation>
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
        <translation>Activer &amp;Kinetra®</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Afficher le &amp;tracé</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>&amp;F.P.S.</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Piste</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Tableau d&apos;affichage vidéo</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>P&amp;olice ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Agrandir Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Réduire Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Taille ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Taille du tableau</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Nombre de pilotes</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoom = molette ; Déplacer = glisser ; Réinitialiser = double-clic</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Afficher les temps moyens</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>Aucu&amp;n</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Impossible de démarrer WinInet. Internet Explorer doit être installé.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>L&apos;URL %1 dépasse 64 Mio</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Impossible d&apos;enregistrer le contenu de l&apos;URL %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;URL %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>Le téléchargement de l&apos;URL %1 a été interrompu : %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Exporter le rapport ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Imprimer ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>Rapport PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Le rapport n&apos;a pas pu être imprimé</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Erreur à la ligne (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>Erreur d&apos;E/S lors de l&apos;écriture de %1 : %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>Est.</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>Copier le journal de la voiture</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>Po&amp;sition</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Numéro</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Pilote</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Tours</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>Temps tot&amp;al</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Intervalle</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>É&amp;cart</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>&amp;Dernier tour</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Meilleur tour</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>Tour mo&amp;yen</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>&amp;Estimation</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Essais</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Très bon (&lt;min+          s)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Bon (&lt;min+          s)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Mauvais (&gt;min +          s)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Très mauvais (&gt;min *          s)</translation>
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
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêt</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Erreur de connexion à Tarvel</translation>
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
        <translation>Cliquez sur l&apos;écran pour continuer</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Numéro de tour %1 supérieur à %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Serveur Tarvel</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>Serveur &amp;Tarvel</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>URL du plan du circuit</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>&amp;Reconnexion automatique</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>C&amp;onnecter</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Valeur non valide pour un temps</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Port non valide %1</translation>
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
        <translation>N°</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Couloir</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Aucun tour</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Meilleur %1 (tour %2)  ·  Moyenne %3  ·  Médiane %4  ·  Écart type %5  ·  %6 tours sur %7 à moins de 2 % du meilleur</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Très bon</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Très mauvais</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Sans temps</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Tableau d&apos;affichage</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>V</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap : courses ouvertes</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Aucune course ouverte</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 tours</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Meilleur tour : %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Nouveau leader : %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>TOURS</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Essais</translation>
    </message>
</context>
</TS>
