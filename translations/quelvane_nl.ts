<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Fout bij het lezen van de Eregalerij. Wil je alle records wissen?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Foutmelding</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>De Eregalerij kan niet worden gelezen uit %1.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>De Eregalerij kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>De resultaten van deze ronde blijven in het geheugen en worden opgeslagen zodra er weer geschreven kan worden.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>Het toernooi kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>Het spel gaat door, maar het toernooi kan niet meer worden voortgezet nadat het spel is afgesloten.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>het bestand is geen opgeslagen toernooi</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>het is opgeslagen in formaat %1, dat deze versie van het spel niet kan lezen</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>het bestand is onvolledig</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>het bestand is langer dan het hoort</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>de controlewaarde komt niet overeen met de inhoud</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Een onbekende fout heeft het spel beëindigd.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Quelvane Help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Typ een woord om te zoeken</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>De 36 holes</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Elke hole van de baan met zijn par, zoals het spel hem eerst toont, met de bal op de tee. In een toernooi draait het beeld voor elke beurt, dus de hole kan een andere kant op liggen. In het &lt;a href=&quot;course_dialog.html&quot;&gt;baanvenster&lt;/a&gt; kies je welke holes je speelt.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>Kies spelers en start!</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>Sla de bal!</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Bal in het spel...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>slag: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>SLAG: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Hole %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Herhaling: een toets stopt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>S&amp;pel</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>Toernooi &amp;starten</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>Toernooi s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Spelers...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Baan...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>S&amp;core</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Scorebord...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Eregalerij...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>Weet je zeker dat je het toernooi wilt verlaten?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>Toernooi stoppen?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>Quelvane afsluiten?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Pijltoetsen: richten (met Shift fijner). Spatiebalk: zachte slag. Ctrl+spatiebalk: harde slag. Esc: richtlijn weghalen.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>Het onderbroken toernooi kan niet worden voortgezet: %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Er is een toernooi onderbroken. Wil je het voortzetten?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>Over Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Je wordt verbonden met %1</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Verbinding met internet!</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Versie %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmering</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Baanontwerp</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Geluid en muziek</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>Het Dolvarn-team</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Laatste eerst</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Startvolgorde</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>Vul ten minste één speler in!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Naam van speler %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 holes</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 holes</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 holes</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 holes</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Achterstevoren</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Gekozen holes (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Hole %1 - %2  (par: %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Baan</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Aantal holes</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Volgorde van de holes</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Gekozen holes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>Kies ten minste één hole!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Scoreboard</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Eregalerij</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Toon de beste resultaten voor:</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 holes</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>hole %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Bekijken</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>Herhalingen kun je bekijken als er geen toernooi wordt gespeeld.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>De gekozen plaats heeft geen herhaling.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Toont deze ronde opnieuw in het hoofdvenster.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Verbinding met internet!</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Je wordt verbonden met %1</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Versleutelde scorecode:</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Kopieer en plak de versleutelde scorecode om je score in de top 100 op internet te zetten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>Er kon geen webbrowser worden gestart. Open %1 zelf en plak de scorecode daar.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>&amp;Herhaling opslaan...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Slaat de herhaling die dit resultaat bewijst op in een bestand.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Dit resultaat heeft geen herhaling.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Herhaling opslaan</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Herhalingen (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>De herhaling kon niet worden opgeslagen in %1: %2.</translation>
    </message>
</context>
</TS>
