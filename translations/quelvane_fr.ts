<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Erreur de lecture du Panthéon. Voulez-vous effacer tous les records ?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Message d’erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>Le Panthéon ne peut pas être lu depuis %1.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>Le Panthéon ne peut pas être enregistré dans %1.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>Les résultats de cette partie sont gardés en mémoire et enregistrés dès que l’emplacement pourra de nouveau être écrit.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>Le tournoi ne peut pas être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>La partie continue, mais le tournoi ne pourra pas être repris une fois le jeu fermé.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>le fichier n’est pas un tournoi enregistré</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>il a été enregistré au format %1, que cette version du jeu ne sait pas lire</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>le fichier est plus long que prévu</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>sa somme de contrôle ne correspond pas à son contenu</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Une erreur inconnue a mis fin au jeu.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Aide de Quelvane</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Tapez un mot à chercher</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>Les 36 trous</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Chaque trou du parcours avec son par, tel que le jeu le montre d’abord, la balle sur le départ. En tournoi, la vue tourne avant chaque tour : le trou peut donc être orienté autrement. La &lt;a href=&quot;course_dialog.html&quot;&gt;fenêtre Parcours&lt;/a&gt; permet de choisir les trous à jouer.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>Choisissez les joueurs et jouez !</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>Frappez la balle !</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Balle en jeu...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>cps: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>CPS: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Trou %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Replay&#xa0;: une touche l’arrête</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>&amp;Démarrer le tournoi</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>&amp;Arrêter le tournoi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Joueurs...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Parcours...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Tableau des scores...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Panthéon...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>Voulez-vous vraiment quitter le tournoi ?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>Arrêter le tournoi ?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>Quitter Quelvane ?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Zone de jeu</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Flèches : viser (avec Maj, plus finement). Espace : coup fin. Ctrl+Espace : coup fort. Échap : retirer la visée.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>Le tournoi interrompu ne peut pas être repris : %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Un tournoi a été interrompu. Voulez-vous le reprendre ?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>À propos de Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Vous allez être connecté à %1</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Connexion à Internet !</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Version %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Conception du parcours</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Sons et musique</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>L’équipe Dolvarn</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>Dans l’ordre</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Dernier 1er</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Ordre de départ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>Il faut saisir au moins un joueur !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 trous</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 trous</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 trous</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 trous</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Dans l’ordre</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>À rebours</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Trous choisis (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Trou %1 - %2  (par : %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Nombre de trous</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Ordre des trous</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Trous choisis</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Défaut</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>Il faut choisir au moins un trou !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Scoreboard</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Panthéon</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Meilleurs résultats pour :</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 trous</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>trou %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>Les replays se regardent quand aucun tournoi n’est en cours.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>La place choisie n’a pas de replay.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Rejoue cette partie dans la fenêtre principale.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Connexion à Internet !</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Vous allez être connecté à %1</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Code de score chiffré :</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Copiez et collez le code chiffré pour inscrire votre score au top 100 sur Internet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>Aucun navigateur web n’a pu être lancé. Ouvrez vous-même %1 et collez-y le code de score.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>Enregistrer le &amp;replay...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Enregistre dans un fichier le replay qui prouve ce résultat.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Ce résultat n’a pas de replay.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Replays (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>Le replay n’a pas pu être enregistré dans %1&#xa0;: %2.</translation>
    </message>
</context>
</TS>
