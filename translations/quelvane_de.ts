<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Fehler beim Lesen der Ruhmeshalle. Sollen alle Einträge gelöscht werden?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>Die Ruhmeshalle kann nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>Die Ruhmeshalle kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>Die Ergebnisse dieser Runde bleiben im Speicher und werden gespeichert, sobald der Speicherort wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>Das Turnier kann nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>Das Spiel geht weiter, aber nach dem Beenden kann das Turnier nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>die Datei ist kein gespeichertes Turnier</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>es wurde im Format %1 gespeichert, das diese Version des Spiels nicht lesen kann</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>die Datei ist länger als vorgesehen</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>die Prüfsumme passt nicht zum Inhalt der Datei</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Ein unbekannter Fehler hat das Spiel beendet.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Quelvane-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Suchwort eingeben</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>Die 36 Löcher</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Jedes Loch des Platzes mit seinem Par, so wie das Spiel es zuerst zeigt, mit dem Ball auf dem Abschlag. Im Turnier wird die Ansicht vor jedem Zug gedreht, das Loch kann also in eine andere Richtung zeigen. Im &lt;a href=&quot;course_dialog.html&quot;&gt;Fenster „Platz“&lt;/a&gt; wählst du, welche Löcher gespielt werden.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>Spieler wählen und los!</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>Schlag den Ball!</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Ball im Spiel...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>Schl.: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>SCHL.: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Loch %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Replay: Taste zum Beenden</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>Turnier &amp;starten</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>Turnier a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Spieler...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Platz...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geräusche</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Wertung</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Anzeigetafel...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Ruhmeshalle...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>Willst du das Turnier wirklich beenden?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>Turnier abbrechen?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>Quelvane beenden?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Spielfläche</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Pfeiltasten: zielen (mit Umschalt feiner). Leertaste: feiner Schlag. Strg+Leertaste: kräftiger Schlag. Esc: Ziellinie zurücknehmen.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>Das unterbrochene Turnier kann nicht fortgesetzt werden: %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Ein Turnier wurde unterbrochen. Willst du es fortsetzen?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>Über Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Du wirst mit %1 verbunden</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Verbindung ins Internet!</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Version %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Platzgestaltung</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Sound und Musik</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>Das Dolvarn-Team</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>Reihum</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Letzte zuerst</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>Mindestens ein Spieler muss eingetragen sein!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 Löcher</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 Löcher</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 Löcher</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 Löcher</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Ausgewählte Löcher (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Loch %1 - %2  (Par: %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Anzahl der Löcher</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Reihenfolge der Löcher</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Ausgewählte Löcher</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>Mindestens ein Loch muss ausgewählt sein!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Scoreboard</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Beste Ergebnisse zeigen für:</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 Loch</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>Loch %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>Replays lassen sich ansehen, wenn kein Turnier läuft.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>Der gewählte Platz hat kein Replay.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Zeigt diese Runde noch einmal im Hauptfenster.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Verbindung ins Internet!</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Du wirst mit %1 verbunden</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Verschlüsselter Ergebniscode:</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Kopiere den Code und trage damit dein Ergebnis in die Top-100-Liste im Internet ein</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Bitte öffne %1 selbst und füge den Ergebniscode dort ein.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>&amp;Replay speichern...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Speichert das Replay, das dieses Ergebnis belegt, in einer Datei.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Dieses Ergebnis hat kein Replay.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Replay speichern</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Replays (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>Das Replay konnte nicht unter %1 gespeichert werden: %2.</translation>
    </message>
</context>
</TS>
