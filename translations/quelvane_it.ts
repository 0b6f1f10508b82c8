<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Errore nella lettura dell’Albo d’oro. Vuoi cancellare tutti i record?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Messaggio di errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>Impossibile leggere l’Albo d’oro da %1.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>Impossibile salvare l’Albo d’oro in %1.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>I risultati di questa partita restano in memoria e verranno salvati appena sarà di nuovo possibile scrivere.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>Impossibile salvare il torneo in %1.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>Il gioco continua, ma dopo la chiusura non sarà possibile riprendere il torneo.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>il file non è un torneo salvato</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>è stato salvato nel formato %1, che questa versione del gioco non sa leggere</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>il file è più lungo del previsto</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>il codice di controllo non corrisponde al contenuto</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Un errore sconosciuto ha chiuso il gioco.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Guida di Quelvane</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Scrivi una parola da cercare</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>Le 36 buche</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Ogni buca del percorso con il suo par, come il gioco la mostra all’inizio con la pallina sul tee. In un torneo la vista ruota prima di ogni turno, quindi la buca può essere orientata diversamente. Nella &lt;a href=&quot;course_dialog.html&quot;&gt;finestra Percorso&lt;/a&gt; scegli quali buche giocare.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>Scegli i giocatori e via!</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>Colpisci la pallina!</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Pallina in gioco...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>colpi: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>COLPI: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Buca %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Replay: un tasto lo chiude</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>&amp;Inizia torneo</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>&amp;Ferma torneo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Giocatori...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Percorso...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>P&amp;unteggio</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Tabellone...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Albo d’oro...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>In&amp;formazioni...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>Vuoi davvero abbandonare il torneo?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>Fermare il torneo?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>Uscire da Quelvane?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Area di gioco</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Frecce: mira (con Maiusc più fine). Spazio: colpo leggero. Ctrl+Spazio: colpo forte. Esc: ritira la mira.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>Il torneo interrotto non può essere ripreso: %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Un torneo è stato interrotto. Vuoi riprenderlo?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>Informazioni su Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Ti collegherai a %1</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Connessione a Internet!</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Versione %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Progetto del percorso</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Suoni e musica</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>Il team Dolvarn</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Ultimo 1º</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Ordine di partenza</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>Inserisci almeno un giocatore!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nome del giocatore %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 buche</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 buche</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 buche</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 buche</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>In ordine</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>All’indietro</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Buche scelte (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Buca %1 - %2  (par: %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Numero di buche</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Ordine delle buche</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Buche scelte</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>Scegli almeno una buca!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Scoreboard</source>
        <translation>Tabellone</translation>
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
        <translation>Totale</translation>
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
        <translation>Totale</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Albo d’oro</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Migliori risultati per:</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 buche</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>buca %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>I replay si possono guardare quando non si gioca un torneo.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>La posizione scelta non ha un replay.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Mostra di nuovo questo giro nella finestra principale.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Connessione a Internet!</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Ti collegherai a %1</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Codice punteggio cifrato:</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Copia e incolla il codice cifrato per registrare il punteggio nella top 100 su internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>Impossibile avviare un browser web. Apri tu %1 e incolla lì il codice punteggio.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>Salva &amp;replay...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Salva in un file il replay che prova questo risultato.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Questo risultato non ha un replay.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Salva replay</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Replay (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>Impossibile salvare il replay in %1: %2.</translation>
    </message>
</context>
</TS>
