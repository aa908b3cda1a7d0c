<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es">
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
        <translation>na volta</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>Chamada aos comissários: %s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>Erro ao carregar o ficheiro de dados</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Erro ao ligar ao Tarvel</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>A cor &quot;%1&quot; em [%2] %3 não é válida; usa-se %4</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>Não é possível carregar o fundo do monitor %1</translation>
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
        <translation>VOLTAS</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>Endereço de publicação inválido: %1 (esperado mqtt://UTILIZADOR:SENHA@SERVIDOR:PORTA/PREFIXO ou mqtts://...)</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>Porta de publicação inválida: %1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>Prefixo de publicação inválido: %1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>o ficheiro escrito está incompleto</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>Formato &apos;%1&apos; inválido ou incompatível com o argumento</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>O valor %1 não cabe num campo hexadecimal de %2 dígitos</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>Gráfico de voltas</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Voltas</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>Gráfico de posições</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>Origem: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>Classificação final</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>Vencedor: %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>Volta mais rápida: %1, %2 na volta %3</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>Esta corrida não tem voltas.</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>Voltas de cada piloto</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>Cada coluna: dez voltas a partir da indicada em cima</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2 (continuação)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">Voltas</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>não foi possível criar o documento</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Corrida</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>Volta da melhor</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>Tempo de volta</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>Tempo de corrida</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>Qualidade</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>Não é possível escrever o ficheiro de configuração &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>não é possível ler o seu conteúdo atual</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>o ficheiro é só de leitura</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>nome de secção inválido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>nome de chave inválido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>um valor não pode conter quebras de linha</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>Utilizador ou palavra-passe com mais de %1 caracteres</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>Comprimento de campo negativo %1 na posição %2</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>Não é possível mudar o anfitrião de uma ligação ativa</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>Não é possível mudar a porta de uma ligação ativa</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>Anfitrião %1 não encontrado (porta %2)</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>Erro de socket %1 (%2) na operação %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>Não é possível ler o certificado %1</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>A publicar em %1: a ligar</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>A publicar em %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>Publicação em %1: nova tentativa em %2 s (%3)</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>Volta mais rápida: </translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>Na liderança: </translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>Volta %1 da pista %2 ignorada: o número da volta excede %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>Não é possível criar o registo do DS Router %1</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>Pilotos</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>Tempos</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>Gráfico de voltas</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>&amp;Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Desligar</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>Voltas da corrida</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>Voltas de </translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>Ligado ao Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>A religar ao Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>Ligado ao DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>Não é possível carregar a imagem %1</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">Porta inválida %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>&amp;Anunciar voltas</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>Foi atingido o limite de ligações</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>na volta</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>A religar ao DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1. A tentar de novo</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>Registo do DS Router: %1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>Não é possível guardar a cópia da corrida &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>&amp;Fechar tudo</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>Ligar ao &amp;Tarvel</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>Ligar ao &amp;DS Router ...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>&amp;Reorganizar ícones</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>&amp;Locução ...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>&amp;Acerca de ...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Ficheiros de dados Tarvel (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Ficheiros Pelta (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>Ligação ao DS Router - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>Servidor DSRouter</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>&amp;Banner</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>Não foi possível abrir o servidor web na porta %1: %2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>Servidor web ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>Parâmetros de locução</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>&amp;Servidor de voz</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS &amp;Router</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>&amp;Locutor</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Chamada</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> Anunciar todas as voltas por pista </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>Pista &amp;%1</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>Anunciar &amp;todas se só houver um carro em pista</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>Num lugar da Mancha, de cujo nome não quero lembrar-me.</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>Servidor web</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>Servidor web ativo</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>Apenas este computador</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>Atraso (segundos)</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>Servidor web parado</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>Publicar as corridas num broker MQTT</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>Palavra-passe</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - Opções</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>Ativar &amp;Kinetra®</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>Mostrar &amp;traçado</translation>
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
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>Todos os ficheiros (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>Marcador de vídeo</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>&amp;Tipo de letra ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>Aumentar Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>Diminuir Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>Sempre em &amp;primeiro plano</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>Tamanho ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Melhor volta</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>&amp;Legenda</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>Tamanho do marcador</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>Número de pilotos</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>Zoom = roda; Deslocar = arrastar; Repor = duplo clique</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>&amp;Mostrar tempos médios</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>&amp;Nenhum</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>Não é possível iniciar o WinInet. O Internet Explorer tem de estar instalado.</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>O URL %1 ocupa mais de 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>Não é possível guardar o conteúdo do URL %1: %2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>Não é possível abrir o URL %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>A transferência do URL %1 foi interrompida: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>Exportar relatório ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>Imprimir ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>Relatório PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>Não foi possível imprimir o relatório</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>Erro na linha (%1). </translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>Erro de E/S ao escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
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
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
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
        <translation>Copiar registo do carro</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>Po&amp;sição</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>&amp;Número</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>&amp;Piloto</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>&amp;Voltas</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>&amp;Tempo total</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>&amp;Intervalo</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>&amp;Dif. ao líder</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>Ú&amp;ltima volta</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>&amp;Melhor volta</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>Tempo médi&amp;o</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>&amp;Estimativa</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Treino</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>Muito boa (&lt;min+          seg.)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>Boa (&lt;min+          seg.)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>Má (&gt;min +          seg.)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>Muito má (&gt;min *          seg.)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>Erro ao ligar ao Tarvel</translation>
    </message>
</context>
<context>
    <name>quenlap::TSplash</name>
    <message>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <source>Haga click en la pantalla para continuar</source>
        <translation>Clique no ecrã para continuar</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>Número de volta %1 maior que %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Servidor Tarvel</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>Servidor &amp;Tarvel</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>URL do traçado da pista</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>&amp;Religar automaticamente</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>&amp;Ligar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Operação de vírgula flutuante inválida</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>não é possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>Valor inválido para um tempo</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>Porta inválida %1</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>Melhor volta</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>Sem voltas</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>Melhor %1 (volta %2)  ·  Média %3  ·  Mediana %4  ·  Desvio padrão %5  ·  %6 de %7 voltas a menos de 2 % da melhor</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>Muito boa</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>Má</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>Muito má</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>Sem tempo</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>A religar</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap: corridas abertas</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>Nenhuma corrida aberta</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>Corrida</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 voltas</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>Volta %1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>Volta mais rápida: %1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>Novo líder: %1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>pt</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>VOLTAS</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>Treino</translation>
    </message>
</context>
</TS>
