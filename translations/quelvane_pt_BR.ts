<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Erro ao ler o Hall da Fama. Deseja apagar todos os recordes?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mensagem de erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>Não foi possível ler o Hall da Fama de %1.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>Não foi possível salvar o Hall da Fama em %1.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>Os resultados desta partida ficam na memória e serão salvos assim que for possível gravar de novo.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>Não foi possível salvar o torneio em %1.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>O jogo continua, mas o torneio não poderá ser continuado depois que o jogo for fechado.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>o arquivo não é um torneio salvo</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>ele foi salvo no formato %1, que esta versão do jogo não lê</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está incompleto</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>o arquivo é maior do que deveria</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>o valor de verificação não confere com o conteúdo</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Um erro desconhecido encerrou o jogo.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Ajuda do Quelvane</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Digite uma palavra</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>Os 36 buracos</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Cada buraco do percurso com o seu par, como o jogo o mostra primeiro, com a bola no tee. Num torneio a vista gira antes de cada vez, então o buraco pode ficar virado para outro lado. Na &lt;a href=&quot;course_dialog.html&quot;&gt;janela Percurso&lt;/a&gt; você escolhe quais buracos jogar.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>Escolha os jogadores e jogue!</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>Dê a tacada!</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Bola em jogo...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>tac.: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>TAC.: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Buraco %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Replay: uma tecla encerra</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>&amp;Iniciar torneio</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>&amp;Parar torneio</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Jogadores...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Percurso...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Pontuação</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Placar...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Hall da Fama...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>Tem certeza de que deseja sair do torneio?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>Parar o torneio?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>Sair do Quelvane?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Área de jogo</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Setas: mirar (com Shift, mais fino). Espaço: tacada precisa. Ctrl+Espaço: tacada forte. Esc: recolher a mira.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>O torneio interrompido não pode ser continuado: %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Um torneio foi interrompido. Deseja continuá-lo?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>Sobre o Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Você será conectado a %1</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Conectando à Internet!</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Versão %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Design do percurso</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Sons e música</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>Equipe Dolvarn</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>Em ordem</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Último 1º</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Ordem de saída</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>Insira pelo menos um jogador!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nome do jogador %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 buracos</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 buracos</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 buracos</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 buracos</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Em ordem</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>De trás</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Buracos escolhidos (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Buraco %1 - %2  (par: %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Percurso</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Número de buracos</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Ordem dos buracos</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Buracos escolhidos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>Escolha pelo menos um buraco!</translation>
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
        <translation>Placar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Hall da Fama</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Melhores resultados de:</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 bur.</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>bur. %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>Os replays podem ser assistidos quando nenhum torneio está em jogo.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>A posição escolhida não tem replay.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Mostra esta rodada de novo na janela principal.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Conectando à Internet!</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Você será conectado a %1</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Código de pontuação cifrado:</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Copie e cole o código cifrado para registrar sua pontuação no top 100 da internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>Nenhum navegador pôde ser aberto. Abra %1 você mesmo e cole lá o código de pontuação.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>Salvar &amp;replay...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Salva em um arquivo o replay que comprova este resultado.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Este resultado não tem replay.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Salvar replay</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Replays (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar o replay em %1: %2.</translation>
    </message>
</context>
</TS>
