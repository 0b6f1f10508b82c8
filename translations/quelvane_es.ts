<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Error al leer el Salón de la Fama. ¿Quieres borrar todos los récords?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>No se puede leer el Salón de la Fama de %1.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>No se puede guardar el Salón de la Fama en %1.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>Los resultados de esta partida se guardan en memoria y se guardarán en cuanto se pueda volver a escribir.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>No se puede guardar el torneo en %1.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>La partida sigue, pero el torneo no se podrá continuar después de cerrar el juego.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>el archivo no es un torneo guardado</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>se guardó en el formato %1, que esta versión del juego no puede leer</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>el archivo es más largo de lo debido</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>su suma de control no coincide con su contenido</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Un error desconocido ha terminado el juego.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Ayuda de Quelvane</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Escribe una palabra</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>Los 36 hoyos</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Cada hoyo del recorrido con su par, tal como el juego lo muestra al principio, con la bola en la salida. En un torneo la vista gira antes de cada turno, así que el hoyo puede quedar orientado de otra manera. En la &lt;a href=&quot;course_dialog.html&quot;&gt;ventana Recorrido&lt;/a&gt; eliges qué hoyos se juegan.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>¡Elige jugadores y empieza!</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>¡Golpea la bola!</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Bola en juego...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>golp.: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>GOLP.: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Hoyo %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Repetición: una tecla la termina</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>&amp;Iniciar torneo</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>&amp;Detener torneo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Jugadores...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Recorrido...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>P&amp;untuación</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Marcador...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Salón de la Fama...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>¿Seguro que quieres abandonar el torneo?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>¿Detener el torneo?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>¿Salir de Quelvane?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Zona de juego</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Flechas: apuntar (con Mayús, más fino). Espacio: golpe suave. Ctrl+Espacio: golpe fuerte. Esc: quitar la línea.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>El torneo interrumpido no se puede continuar: %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Se interrumpió un torneo. ¿Quieres continuarlo?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>Acerca de Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Vas a conectarte a %1</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>¡Conexión a Internet!</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Versión %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Diseño del recorrido</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Sonido y música</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>El equipo de Dolvarn</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Último 1º</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Orden de salida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>¡Hay que introducir al menos un jugador!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nombre del jugador %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 hoyos</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 hoyos</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 hoyos</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 hoyos</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Al revés</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Hoyos elegidos (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Hoyo %1 - %2  (par: %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Número de hoyos</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Orden de los hoyos</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Hoyos elegidos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Por defecto</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>¡Hay que elegir al menos un hoyo!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Scoreboard</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Salón de la Fama</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Mejores resultados de:</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 hoyos</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>hoyo %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>Las repeticiones se pueden ver cuando no se juega ningún torneo.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>El puesto elegido no tiene repetición.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Muestra esta ronda otra vez en la ventana principal.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>¡Conexión a Internet!</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Vas a conectarte a %1</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Código de puntuación cifrado:</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Copia y pega el código cifrado para registrar tu puntuación en el top 100 de internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>No se ha podido abrir ningún navegador. Abre tú mismo %1 y pega allí el código de puntuación.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>Guardar &amp;repetición...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Guarda en un archivo la repetición que prueba este resultado.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Este resultado no tiene repetición.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Repeticiones (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la repetición en %1: %2.</translation>
    </message>
</context>
</TS>
