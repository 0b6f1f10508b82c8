<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CorePrompt</name>
    <message>
        <source>Error reading Hole of Fame. Do you want to clear all records?</source>
        <translation>Błąd odczytu Galerii sław. Czy usunąć wszystkie rekordy?</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Komunikat o błędzie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be read from %1.</source>
        <translation>Nie można odczytać Galerii sław z %1.</translation>
    </message>
    <message>
        <source>The Hole of Fame cannot be saved to %1.</source>
        <translation>Nie można zapisać Galerii sław w %1.</translation>
    </message>
    <message>
        <source>The results of this run are kept in memory and saved as soon as the store can be written again.</source>
        <translation>Wyniki tej gry zostają w pamięci i zostaną zapisane, gdy tylko zapis znów będzie możliwy.</translation>
    </message>
    <message>
        <source>The tournament cannot be saved to %1.</source>
        <translation>Nie można zapisać turnieju w %1.</translation>
    </message>
    <message>
        <source>Play goes on, but it cannot be continued after the game ends.</source>
        <translation>Gra toczy się dalej, ale po jej zamknięciu turnieju nie będzie można kontynuować.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file is not a saved tournament</source>
        <translation>plik nie jest zapisanym turniejem</translation>
    </message>
    <message>
        <source>it was saved in format %1, which this version of the game does not read</source>
        <translation>zapisano go w formacie %1, którego ta wersja gry nie odczytuje</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>the file goes on past its end</source>
        <translation>plik jest dłuższy, niż powinien</translation>
    </message>
    <message>
        <source>its check value does not match its contents</source>
        <translation>suma kontrolna nie zgadza się z zawartością pliku</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message>
        <source>An unknown error ended the game.</source>
        <translation>Nieznany błąd zakończył grę.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quelvane Help</source>
        <translation>Pomoc Quelvane</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Wpisz szukane słowo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>HolesPage</name>
    <message>
        <source>The 36 holes</source>
        <translation>36 dołków</translation>
    </message>
    <message>
        <source>Every hole of the course with its par, as the game first shows it with the ball on the tee. In a tournament the view is turned before each turn, so the hole may face another way. See &lt;a href=&quot;course_dialog.html&quot;&gt;the course dialog&lt;/a&gt; for choosing which holes to play.</source>
        <translation>Każdy dołek pola z jego parem, tak jak gra pokazuje go na początku, z piłką na starcie. W turnieju widok obraca się przed każdym ruchem, więc dołek może być skierowany inaczej. W &lt;a href=&quot;course_dialog.html&quot;&gt;oknie „Pole”&lt;/a&gt; wybierasz, które dołki zagrać.</translation>
    </message>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Select players and start!</source>
        <translation>Wybierz graczy i zaczynaj!</translation>
    </message>
    <message>
        <source>Hit the ball!</source>
        <translation>Uderz piłkę!</translation>
    </message>
    <message>
        <source>Ball in play...</source>
        <translation>Piłka w grze...</translation>
    </message>
    <message>
        <source>hits: %1</source>
        <translation>ud.: %1</translation>
    </message>
    <message>
        <source>par: %1</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>HITS: %1</source>
        <translation>UD.: %1</translation>
    </message>
    <message>
        <source>PAR: %1</source>
        <translation>PAR: %1</translation>
    </message>
    <message>
        <source>Hole %1 - %2</source>
        <translation>Dołek %1 - %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Replay: any key ends it</source>
        <translation>Powtórka: klawisz ją kończy</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Start Tournament</source>
        <translation>&amp;Rozpocznij turniej</translation>
    </message>
    <message>
        <source>Sto&amp;p Tournament</source>
        <translation>&amp;Przerwij turniej</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Players...	F2</source>
        <translation>&amp;Gracze...	F2</translation>
    </message>
    <message>
        <source>&amp;Course...	F3</source>
        <translation>&amp;Pole...	F3</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Wyniki</translation>
    </message>
    <message>
        <source>&amp;Scoreboard...</source>
        <translation>&amp;Tablica wyników...</translation>
    </message>
    <message>
        <source>&amp;Hole of Fame...</source>
        <translation>&amp;Galeria sław...</translation>
    </message>
    <message>
        <source>&amp;WWWhole.of.fame</source>
        <translation>&amp;WWWhole.of.fame</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the tournament?</source>
        <translation>Czy na pewno chcesz przerwać turniej?</translation>
    </message>
    <message>
        <source>Stop Tournament?</source>
        <translation>Przerwać turniej?</translation>
    </message>
    <message>
        <source>Exit Quelvane?</source>
        <translation>Zakończyć Quelvane?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Obszar gry</translation>
    </message>
    <message>
        <source>Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. Esc: take the aim back.</source>
        <translation>Strzałki: celowanie (z Shift dokładniej). Spacja: uderzenie precyzyjne. Ctrl+Spacja: uderzenie mocne. Esc: cofnięcie celowania.</translation>
    </message>
    <message>
        <source>The interrupted tournament cannot be continued: %1.</source>
        <translation>Przerwanego turnieju nie można kontynuować: %1.</translation>
    </message>
    <message>
        <source>A tournament was interrupted. Do you want to continue it?</source>
        <translation>Turniej został przerwany. Czy chcesz go kontynuować?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About Quelvane</source>
        <translation>O programie Quelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Nastąpi połączenie z %1</translation>
    </message>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Łączenie z internetem!</translation>
    </message>
    <message>
        <source>Quelvane  ·  Version %1</source>
        <translation>Quelvane  ·  Wersja %1</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>Course design</source>
        <translation>Projekt pola</translation>
    </message>
    <message>
        <source>Sounds and music</source>
        <translation>Dźwięki i muzyka</translation>
    </message>
    <message>
        <source>The Dolvarn Team</source>
        <translation>Zespół Dolvarn</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sequence</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Last first</source>
        <translation>Ostatni 1.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Start order</source>
        <translation>Kolejność startu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>At least one player must be inserted!</source>
        <translation>Wpisz co najmniej jednego gracza!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Imię gracza %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>6 holes</source>
        <translation>6 dołków</translation>
    </message>
    <message>
        <source>12 holes</source>
        <translation>12 dołków</translation>
    </message>
    <message>
        <source>18 holes</source>
        <translation>18 dołków</translation>
    </message>
    <message>
        <source>36 holes</source>
        <translation>36 dołków</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Po kolei</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Od końca</translation>
    </message>
    <message>
        <source>Selected holes (%1)</source>
        <translation>Wybrane dołki (%1)</translation>
    </message>
    <message>
        <source>Hole %1 - %2  (par: %3)</source>
        <translation>Dołek %1 - %2  (par: %3)</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Number of holes</source>
        <translation>Liczba dołków</translation>
    </message>
    <message>
        <source>Hole order</source>
        <translation>Kolejność dołków</translation>
    </message>
    <message>
        <source>Selected holes</source>
        <translation>Wybrane dołki</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Domyślne</translation>
    </message>
    <message>
        <source>At least one hole must be selected!</source>
        <translation>Wybierz co najmniej jeden dołek!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Scoreboard</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Hole of Fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>Show the best results for:</source>
        <translation>Pokaż najlepsze wyniki dla:</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 doł.</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>dołek %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>O&amp;bejrzyj</translation>
    </message>
    <message>
        <source>Replays can be watched when no tournament is being played.</source>
        <translation>Powtórki można oglądać, gdy nie trwa turniej.</translation>
    </message>
    <message>
        <source>The selected place has no replay.</source>
        <translation>Wybrane miejsce nie ma powtórki.</translation>
    </message>
    <message>
        <source>Shows this round played again in the main window.</source>
        <translation>Pokazuje tę rundę ponownie w głównym oknie.</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Connecting to Internet!</source>
        <translation>Łączenie z internetem!</translation>
    </message>
    <message>
        <source>You will be connected to %1</source>
        <translation>Nastąpi połączenie z %1</translation>
    </message>
    <message>
        <source>Encrypted scorecode:</source>
        <translation>Zaszyfrowany kod wyniku:</translation>
    </message>
    <message>
        <source>Copy &amp; Paste the encrypted scorecode to register your score on the internet top 100 list</source>
        <translation>Skopiuj i wklej zaszyfrowany kod wyniku, aby zgłosić wynik do internetowej listy top 100</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>No web browser could be started. Please open %1 yourself and paste the scorecode there.</source>
        <translation>Nie udało się uruchomić przeglądarki. Otwórz %1 samodzielnie i wklej tam kod wyniku.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Save &amp;replay...</source>
        <translation>Zapisz &amp;powtórkę...</translation>
    </message>
    <message>
        <source>Saves the replay that proves this result to a file.</source>
        <translation>Zapisuje do pliku powtórkę, która potwierdza ten wynik.</translation>
    </message>
    <message>
        <source>This result has no replay.</source>
        <translation>Ten wynik nie ma powtórki.</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Zapisz powtórkę</translation>
    </message>
    <message>
        <source>Replays (*.json)</source>
        <translation>Powtórki (*.json)</translation>
    </message>
    <message>
        <source>The replay could not be saved to %1: %2.</source>
        <translation>Nie udało się zapisać powtórki w %1: %2.</translation>
    </message>
</context>
</TS>
