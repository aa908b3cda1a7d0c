<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="es">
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
        <translation>圈次</translation>
    </message>
    <message>
        <source>Aviso para recoger coches a: %s</source>
        <translation>呼叫扶车员：%s</translation>
    </message>
    <message>
        <source>Error cargando fichero de datos</source>
        <translation>加载数据文件时出错</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>连接 Tarvel 时出错</translation>
    </message>
</context>
<context>
    <name>TAjustesMonitor</name>
    <message>
        <source>El color &quot;%1&quot; de [%2] %3 no es válido; se usa %4</source>
        <translation>[%2] %3 中的颜色“%1”无效，改用 %4</translation>
    </message>
    <message>
        <source>No se puede cargar el fondo del monitor %1</source>
        <translation>无法加载监视器背景 %1</translation>
    </message>
</context>
<context>
    <name>TFranjaMonitor</name>
    <message>
        <source>TIEMPO</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>圈数</translation>
    </message>
</context>
<context>
    <name>brokeraddress</name>
    <message>
        <source>Dirección de publicación no válida: %1 (se espera mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)</source>
        <translation>无效的发布地址：%1（应为 mqtt://用户:密码@服务器:端口/前缀 或 mqtts://...）</translation>
    </message>
    <message>
        <source>Puerto de publicación no válido: %1</source>
        <translation>无效的发布端口：%1</translation>
    </message>
    <message>
        <source>Prefijo de publicación no válido: %1</source>
        <translation>无效的发布前缀：%1</translation>
    </message>
</context>
<context>
    <name>errorreporter</name>
    <message>
        <source>Error desconocido</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ficheroentero</name>
    <message>
        <source>el fichero escrito está incompleto</source>
        <translation>写入的文件不完整</translation>
    </message>
</context>
<context>
    <name>formatw</name>
    <message>
        <source>Formato &apos;%1&apos; no válido o incompatible con el argumento</source>
        <translation>格式 &apos;%1&apos; 无效或与参数不匹配</translation>
    </message>
</context>
<context>
    <name>hex</name>
    <message>
        <source>&apos;$%1&apos; no es un valor entero válido</source>
        <translation>&apos;$%1&apos; 不是有效的整数值</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en un campo hexadecimal de %2 cifras</source>
        <translation>值 %1 超出 %2 位十六进制字段</translation>
    </message>
</context>
<context>
    <name>hojaresultados</name>
    <message>
        <source>Gráfica de vueltas</source>
        <translation>圈速图</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">圈数</translation>
    </message>
    <message>
        <source>Gráfica de posiciones</source>
        <translation>名次图</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Origen: %1</source>
        <translation>来源：%1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Clasificación final</source>
        <translation>最终排名</translation>
    </message>
    <message>
        <source>Ganador: %1</source>
        <translation>冠军：%1</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1, %2 en la vuelta %3</source>
        <translation>最快圈：%1，%2，第 %3 圈</translation>
    </message>
    <message>
        <source>Esta carrera no tiene vueltas.</source>
        <translation>本场比赛没有圈次。</translation>
    </message>
    <message>
        <source>Vueltas de cada piloto</source>
        <translation>每位车手的圈次</translation>
    </message>
    <message>
        <source>Cada columna: diez vueltas desde la indicada arriba</source>
        <translation>每列：自顶部所示圈次起的十圈</translation>
    </message>
    <message>
        <source>Carril %1</source>
        <translation>车道 %1</translation>
    </message>
    <message>
        <source>%1 – %2 (continúa)</source>
        <translation>%1 – %2（续）</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>informe</name>
    <message>
        <source>No se pudo escribir %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation type="obsolete">圈数</translation>
    </message>
    <message>
        <source>el documento no se pudo crear</source>
        <translation>无法创建文档</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Vuelta de la mejor</source>
        <translation>最佳圈次</translation>
    </message>
    <message>
        <source>Vuelta</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>Tiempo de vuelta</source>
        <translation>圈速</translation>
    </message>
    <message>
        <source>Tiempo de carrera</source>
        <translation>比赛时间</translation>
    </message>
    <message>
        <source>Calidad</source>
        <translation>质量</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <source>No se puede escribir el fichero de configuración &quot;%1&quot;: %2</source>
        <translation>无法写入配置文件“%1”：%2</translation>
    </message>
    <message>
        <source>no se puede leer su contenido actual</source>
        <translation>无法读取其当前内容</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>文件为只读</translation>
    </message>
    <message>
        <source>nombre de sección no válido &quot;%1&quot;</source>
        <translation>无效的节名“%1”</translation>
    </message>
    <message>
        <source>nombre de clave no válido &quot;%1&quot;</source>
        <translation>无效的键名“%1”</translation>
    </message>
    <message>
        <source>un valor no puede contener saltos de línea</source>
        <translation>值不能包含换行符</translation>
    </message>
</context>
<context>
    <name>mensajestarvel</name>
    <message>
        <source>Usuario o clave de más de %1 caracteres</source>
        <translation>用户名或密码超过 %1 个字符</translation>
    </message>
    <message>
        <source>Longitud de campo negativa %1 en la posición %2</source>
        <translation>位置 %2 处的字段长度 %1 为负</translation>
    </message>
</context>
<context>
    <name>quenlap::ClientSocket</name>
    <message>
        <source>No se puede cambiar el equipo de una conexión activa</source>
        <translation>无法更改活动连接的主机</translation>
    </message>
    <message>
        <source>No se puede cambiar el puerto de una conexión activa</source>
        <translation>无法更改活动连接的端口</translation>
    </message>
    <message>
        <source>No se encuentra el equipo %1 (puerto %2)</source>
        <translation>找不到主机 %1（端口 %2）</translation>
    </message>
    <message>
        <source>Error de socket %1 (%2) en la operación %3</source>
        <translation>套接字错误 %1（%2），操作 %3</translation>
    </message>
</context>
<context>
    <name>quenlap::MqttClient</name>
    <message>
        <source>No se puede leer el certificado %1</source>
        <translation>无法读取证书 %1</translation>
    </message>
</context>
<context>
    <name>quenlap::RacePublisher</name>
    <message>
        <source>Publicando en %1: conectando</source>
        <translation>正在发布到 %1：连接中</translation>
    </message>
    <message>
        <source>Publicando en %1</source>
        <translation>正在发布到 %1</translation>
    </message>
    <message>
        <source>Publicación en %1: reintentando en %2 s (%3)</source>
        <translation>发布到 %1：%2 秒后重试（%3）</translation>
    </message>
</context>
<context>
    <name>quenlap::TCarreraDSRouter</name>
    <message>
        <source>Vuelta rápida: </source>
        <translation>最快圈：</translation>
    </message>
    <message>
        <source>Primera posición: </source>
        <translation>领先：</translation>
    </message>
    <message>
        <source>Vuelta %1 del carril %2 ignorada: el número de vuelta pasa de %3</source>
        <translation>已忽略赛道 %2 的第 %1 圈：圈号超过 %3</translation>
    </message>
</context>
<context>
    <name>quenlap::TDSRouter</name>
    <message>
        <source>No se puede crear el log del DS Router %1</source>
        <translation>无法创建 DS Router 日志 %1</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmListaVueltas</name>
    <message>
        <source>Corredores</source>
        <translation>车手</translation>
    </message>
    <message>
        <source>Tiempos</source>
        <translation>圈时</translation>
    </message>
    <message>
        <source>Gráfica Vueltas</source>
        <translation>圈速图</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视器</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>圈数</translation>
    </message>
    <message>
        <source>Mejor Tiempo</source>
        <translation>最快圈时</translation>
    </message>
    <message>
        <source>&amp;Copiar al portapales</source>
        <translation>复制到剪贴板(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>断开连接(&amp;D)</translation>
    </message>
    <message>
        <source>Vueltas de carrera</source>
        <translation>比赛圈速</translation>
    </message>
    <message>
        <source>Vueltas de </source>
        <translation>圈速：</translation>
    </message>
    <message>
        <source>Conectado a Tarvel</source>
        <translation>已连接到 Tarvel</translation>
    </message>
    <message>
        <source>Desconectado</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Reconectando a Tarvel</source>
        <translation>正在重新连接 Tarvel</translation>
    </message>
    <message>
        <source>Conectado a DSRouter</source>
        <translation>已连接到 DSRouter</translation>
    </message>
    <message>
        <source>No se puede cargar la imagen %1</source>
        <translation>无法加载图片 %1</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation type="vanished">无效端口 %1</translation>
    </message>
    <message>
        <source>&amp;Leer Vueltas</source>
        <translation>朗读圈速(&amp;R)</translation>
    </message>
    <message>
        <source>Se alcanzó el límite de conexiones</source>
        <translation>已达到连接数上限</translation>
    </message>
    <message>
        <source>en vuelta</source>
        <translation>圈次</translation>
    </message>
    <message>
        <source>Reconectando a DSRouter</source>
        <translation>正在重新连接 DSRouter</translation>
    </message>
    <message>
        <source>%1. Reintentando</source>
        <translation>%1。正在重试</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Log del DS Router: %1</source>
        <translation>DS Router 日志：%1</translation>
    </message>
    <message>
        <source>&amp;Actualizar</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>No se puede guardar la copia de la carrera &quot;%1&quot;: %2</source>
        <translation>无法保存比赛副本“%1”：%2</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmMain</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cerrar todo</source>
        <translation>全部关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Conectar a &amp;Tarvel</source>
        <translation>连接到 Tarvel(&amp;T)</translation>
    </message>
    <message>
        <source>Conectar a &amp;DS Router ...</source>
        <translation>连接到 DS Router(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>平铺(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Reorganizar iconos</source>
        <translation>排列图标(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Herramientas</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Lectura ...</source>
        <translation>语音朗读(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Acerca de ...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Archivos de datos de Tarvel (*.dat)</source>
        <translation>Tarvel 数据文件 (*.dat)</translation>
    </message>
    <message>
        <source>Archivos de pelta (*.plresult)</source>
        <translation>Pelta 文件 (*.plresult)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Conexion a DS Router - Slot</source>
        <translation>连接到 DS Router - Slot</translation>
    </message>
    <message>
        <source>Servidor DSRouter</source>
        <translation>DSRouter 服务器</translation>
    </message>
    <message>
        <source>&amp;Banner</source>
        <translation>横幅(&amp;B)</translation>
    </message>
    <message>
        <source>No se pudo abrir el servidor web en el puerto %1: %2</source>
        <translation>无法在端口 %1 上打开网页服务器：%2</translation>
    </message>
    <message>
        <source>Servidor web ...</source>
        <translation>网页服务器 ...</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmSAPI5</name>
    <message>
        <source>Parámetros de Lectura</source>
        <translation>朗读设置</translation>
    </message>
    <message>
        <source>&amp;Servidor de Voz</source>
        <translation>语音服务器(&amp;S)</translation>
    </message>
    <message>
        <source>DS &amp;Router</source>
        <translation>DS Router(&amp;R)</translation>
    </message>
    <message>
        <source>Activar</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>&amp;Locutor</source>
        <translation>朗读者(&amp;V)</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>&amp;Oir</source>
        <translation>试听(&amp;L)</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>语速</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>音量</translation>
    </message>
    <message>
        <source> Lectura de todas las vueltas por pista </source>
        <translation> 按车道朗读所有圈 </translation>
    </message>
    <message>
        <source>Pista &amp;%1</source>
        <translation>车道 %1(&amp;%1)</translation>
    </message>
    <message>
        <source>Leer &amp;todas si solo hay un coche en pista</source>
        <translation>赛道上只有一辆车时朗读全部(&amp;A)</translation>
    </message>
    <message>
        <source>En un lugar de la mancha, de cuyo nombre no quiero acordarme.</source>
        <translation>在拉·曼却的一个村上，村名我不想提了。</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmServidorWeb</name>
    <message>
        <source>Servidor web</source>
        <translation>网页服务器</translation>
    </message>
    <message>
        <source>Servidor web activo</source>
        <translation>网页服务器已开启</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Acceso</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Solo este equipo</source>
        <translation>仅本机</translation>
    </message>
    <message>
        <source>Red local</source>
        <translation>局域网</translation>
    </message>
    <message>
        <source>Retraso (segundos)</source>
        <translation>延迟（秒）</translation>
    </message>
    <message>
        <source>Servidor web parado</source>
        <translation>网页服务器已停止</translation>
    </message>
    <message>
        <source>Publicar las carreras en un broker MQTT</source>
        <translation>将比赛发布到 MQTT 代理</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Clave</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmTrackOptions</name>
    <message>
        <source>Pistaro - Opciones</source>
        <translation>Pistaro - 选项</translation>
    </message>
    <message>
        <source>Activar Kine&amp;tra®</source>
        <translation>启用 Kinetra®(&amp;K)</translation>
    </message>
    <message>
        <source>Mostrar &amp;trazado</source>
        <translation>显示行车线(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;F.P.S.</source>
        <translation>帧率(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>赛道(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Velocidad</source>
        <translation>速度(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Tarvel Track Simulator (*.tvs)</source>
        <translation>Tarvel Track Simulator (*.tvs)</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>quenlap::TFrmVideoBanner</name>
    <message>
        <source>Video ScoreBoard</source>
        <translation>视频记分牌</translation>
    </message>
    <message>
        <source>&amp;Tipo de letra ...</source>
        <translation>字体(&amp;F) ...</translation>
    </message>
    <message>
        <source>Aumentar Ctrl +</source>
        <translation>放大 Ctrl +</translation>
    </message>
    <message>
        <source>Disminuir Ctrl -</source>
        <translation>缩小 Ctrl -</translation>
    </message>
    <message>
        <source>&amp;Primer plano</source>
        <translation>总在最前(&amp;T)</translation>
    </message>
    <message>
        <source>Marco</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Tamaño ...</source>
        <translation>大小 ...</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>最快圈</translation>
    </message>
    <message>
        <source>Titulo</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>&amp;Leyenda</source>
        <translation>图例(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>竖排(&amp;V)</translation>
    </message>
    <message>
        <source>Tamaño del marcador</source>
        <translation>记分牌大小</translation>
    </message>
    <message>
        <source>Número de pilotos</source>
        <translation>车手人数</translation>
    </message>
</context>
<context>
    <name>quenlap::TGraficaVueltas</name>
    <message>
        <source>Vueltas</source>
        <translation>圈数</translation>
    </message>
    <message>
        <source>Zoom = rueda; Desplazar = arrastrar; Reset = doble clic</source>
        <translation>缩放 = 滚轮；平移 = 拖动；复位 = 双击</translation>
    </message>
    <message>
        <source>&amp;Mostrar tiempos medios</source>
        <translation>显示平均圈时(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ninguno</source>
        <translation>无(&amp;N)</translation>
    </message>
</context>
<context>
    <name>quenlap::THttpDownload</name>
    <message>
        <source>Cannot start WinInet. Internet Explorer must be installed.</source>
        <translation>无法启动 WinInet。必须安装 Internet Explorer。</translation>
    </message>
    <message>
        <source>La URL %1 ocupa más de 64 MiB</source>
        <translation>URL %1 超过 64 MiB</translation>
    </message>
    <message>
        <source>No se puede guardar el contenido de la URL %1: %2</source>
        <translation>无法保存 URL %1 的内容：%2</translation>
    </message>
    <message>
        <source>Cannot open URL %1</source>
        <translation>无法打开 URL %1</translation>
    </message>
    <message>
        <source>La descarga de la URL %1 se interrumpió: %2</source>
        <translation>URL %1 的下载被中断：%2</translation>
    </message>
</context>
<context>
    <name>quenlap::TInformeVentana</name>
    <message>
        <source>Exportar informe ...</source>
        <translation>导出报告 ...</translation>
    </message>
    <message>
        <source>Imprimir ...</source>
        <translation>打印 ...</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>PDF 报告 (*.pdf)</translation>
    </message>
    <message>
        <source>No se pudo imprimir el informe</source>
        <translation>无法打印报告</translation>
    </message>
</context>
<context>
    <name>quenlap::TListaVueltas</name>
    <message>
        <source>Error en linea (%1). </source>
        <translation>第 %1 行出错。</translation>
    </message>
</context>
<context>
    <name>quenlap::TLogger</name>
    <message>
        <source>Error de E/S escribiendo %1: %2</source>
        <translation>写入 %1 时发生 I/O 错误：%2</translation>
    </message>
</context>
<context>
    <name>quenlap::TModeloCoches</name>
    <message>
        <source>N</source>
        <translation>号</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>车手</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>V</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总时间</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>差距</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>上一圈</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>最快圈</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Est</source>
        <translation>预计</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaLog</name>
    <message>
        <source>Copiar log del coche</source>
        <translation>复制该车日志</translation>
    </message>
</context>
<context>
    <name>quenlap::TPaginaMonitor</name>
    <message>
        <source>Posició&amp;n</source>
        <translation>名次(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Número</source>
        <translation>车号(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Piloto</source>
        <translation>车手(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Vueltas</source>
        <translation>圈数(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Tiempo Total</source>
        <translation>总时间(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Dif. siguiente</source>
        <translation>间隔(&amp;I)</translation>
    </message>
    <message>
        <source>Dif Pr&amp;imero</source>
        <translation>差距(&amp;G)</translation>
    </message>
    <message>
        <source>Tiempo &amp;Ultima</source>
        <translation>上一圈(&amp;A)</translation>
    </message>
    <message>
        <source>Tiempo &amp;Mejor</source>
        <translation>最快圈(&amp;B)</translation>
    </message>
    <message>
        <source>Tiempo Medi&amp;o</source>
        <translation>平均圈时(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Estimación</source>
        <translation>预计(&amp;E)</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>练习</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelCalidad</name>
    <message>
        <source>Muy buena (&lt;min+          seg.)</source>
        <translation>很好 (&lt;min+          秒)</translation>
    </message>
    <message>
        <source>Buena        (&lt;min+          seg.)</source>
        <translation>良好 (&lt;min+          秒)</translation>
    </message>
    <message>
        <source>Mala        (&gt;min +          seg.)</source>
        <translation>较差 (&gt;min +          秒)</translation>
    </message>
    <message>
        <source>Muy mala (&gt;min *          seg.)</source>
        <translation>很差 (&gt;min *          秒)</translation>
    </message>
</context>
<context>
    <name>quenlap::TPanelPista</name>
    <message>
        <source>&amp;Opciones</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Error conectando con Tarvel</source>
        <translation>连接 Tarvel 时出错</translation>
    </message>
</context>
<context>
    <name>quenlap::TSplash</name>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source>Haga click en la pantalla para continuar</source>
        <translation>单击屏幕继续</translation>
    </message>
</context>
<context>
    <name>quenlap::TVueltaCorredor</name>
    <message>
        <source>Número de vuelta %1 mayor que %2</source>
        <translation>圈号 %1 大于 %2</translation>
    </message>
</context>
<context>
    <name>quenlap::TfrmInputServer</name>
    <message>
        <source>Servidor Tarvel</source>
        <translation>Tarvel 服务器</translation>
    </message>
    <message>
        <source>Servidor &amp;Tarvel</source>
        <translation>Tarvel 服务器(&amp;T)</translation>
    </message>
    <message>
        <source>URL Diseño circuito</source>
        <translation>赛道图 URL</translation>
    </message>
    <message>
        <source>Auto &amp;reconexión</source>
        <translation>自动重新连接(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;onectar</source>
        <translation>连接(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>racetime</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>无效的浮点运算</translation>
    </message>
</context>
<context>
    <name>staticpages</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>无法创建文件夹</translation>
    </message>
</context>
<context>
    <name>textoerror</name>
    <message>
        <source>&apos;%1&apos; no es un valor entero válido</source>
        <translation>&apos;%1&apos; 不是有效的整数值</translation>
    </message>
    <message>
        <source>Valor no válido para un tiempo</source>
        <translation>无效的时间值</translation>
    </message>
    <message>
        <source>Puerto no válido %1</source>
        <translation>无效端口 %1</translation>
    </message>
</context>
<context>
    <name>textosinforme</name>
    <message>
        <source>Pos.</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>号</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>车手</translation>
    </message>
    <message>
        <source>Carril</source>
        <translation>车道</translation>
    </message>
    <message>
        <source>Vueltas</source>
        <translation>圈数</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总时间</translation>
    </message>
    <message>
        <source>Mejor vuelta</source>
        <translation>最佳圈</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>差距</translation>
    </message>
    <message>
        <source>Sin vueltas</source>
        <translation>无圈次</translation>
    </message>
    <message>
        <source>Mejor %1 (vuelta %2)  ·  Media %3  ·  Mediana %4  ·  Desviación típica %5  ·  %6 de %7 vueltas a menos del 2 % de la mejor</source>
        <translation>最佳 %1（第 %2 圈）  ·  平均 %3  ·  中位数 %4  ·  标准差 %5  ·  %7 圈中有 %6 圈与最佳相差不到 2 %</translation>
    </message>
    <message>
        <source>Muy buena</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Buena</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Mala</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Muy mala</source>
        <translation>很差</translation>
    </message>
    <message>
        <source>Sin tiempo</source>
        <translation>无时间</translation>
    </message>
</context>
<context>
    <name>textosweb</name>
    <message>
        <source>Clasificación</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>记分牌</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视器</translation>
    </message>
    <message>
        <source>Reloj</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Rótulo</source>
        <translation>滚动字幕</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>N</source>
        <translation>号</translation>
    </message>
    <message>
        <source>Piloto</source>
        <translation>车手</translation>
    </message>
    <message>
        <source>V</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>上一圈</translation>
    </message>
    <message>
        <source>Mejor</source>
        <translation>最快圈</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>差距</translation>
    </message>
    <message>
        <source>En espera</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>En marcha</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Terminada</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Reconectando</source>
        <translation>正在重新连接</translation>
    </message>
    <message>
        <source>Quenlap: carreras abiertas</source>
        <translation>Quenlap：已打开的比赛</translation>
    </message>
    <message>
        <source>Ninguna carrera abierta</source>
        <translation>没有已打开的比赛</translation>
    </message>
    <message>
        <source>Carrera</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 圈</translation>
    </message>
    <message>
        <source>Vuelta %1</source>
        <translation>第 %1 圈</translation>
    </message>
    <message>
        <source>Vuelta rápida: %1</source>
        <translation>最快圈：%1</translation>
    </message>
    <message>
        <source>Nuevo líder: %1</source>
        <translation>新领先者：%1</translation>
    </message>
    <message>
        <source>es</source>
        <comment>the language of the web pages, as HTML names it</comment>
        <translation>zh-CN</translation>
    </message>
    <message>
        <source>TIEMPO</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>VUELTAS</source>
        <translation>圈数</translation>
    </message>
    <message>
        <source>Entrenamiento</source>
        <translation>练习</translation>
    </message>
</context>
</TS>
