<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation>O programie Orvane ...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation>Więcej informacji:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Więcej programów dla nauczycieli jest dostępnych tutaj: &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Lekcje są przechowywane w:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation>Autorzy: zespół Orvane</translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation>Orvane – wygaszenie ekranu</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation>Nie ma jeszcze lekcji do sprawdzenia.</translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation>
Najpierw przeszukano folder %1.</translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation>Lekcja została sprawdzona: każdy plik jest tam, gdzie oczekuje go lekcja.</translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation>Sprawdzono wszystkie lekcje (%1): każdy plik jest tam, gdzie oczekuje go lekcja.</translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation>Sprawdzono pliki %1. Brakuje %2 z %3.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>lekcji</translation>
    </message>
    <message>
        <source>lessons</source>
        <translation>lekcji</translation>
    </message>
    <message>
        <source>file is</source>
        <translation>pliku</translation>
    </message>
    <message>
        <source>files are</source>
        <translation>plików</translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation>
Nigdzie indziej nie znaleziono pliku o tej samej nazwie.</translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation>
Dla %1 z nich znaleziono plik o tej samej nazwie: kliknij „Napraw lekcje”, aby użyć znalezionych plików.</translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation>
Dla %1 z nich znaleziono pliki o tej samej nazwie, których Orvane nie wybiera samodzielnie, ponieważ jest ich kilka lub należą do innej lekcji: są wymienione poniżej. Aby użyć jednego z nich, kliknij „Szukaj w tym folderze...” i wybierz folder, w którym się znajduje.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation>Lekcja %1, „%2”:</translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation>    Wiersz %1, „%2”</translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation>        brak:         %1</translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation>        znaleziono w: %1</translation>
    </message>
    <message>
        <source>        not found</source>
        <translation>        nie znaleziono</translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation>        nie naprawiono: plik o tej samej nazwie jest wśród plików innej lekcji:</translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation>        nie naprawiono: kilka plików o tej samej nazwie:</translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation>            i jeszcze %1</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Sprawdzanie lekcji</translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation>Szukaj w tym folderze...</translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation>Wskaż folder, do którego przeniesiono pliki lekcji: Orvane szuka najpierw w nim i w jego podfolderach</translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation>Napraw lekcje</translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation>Skieruj każdą lekcję do znalezionych gdzie indziej plików o tej samej nazwie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation>Szukaj w tym folderze</translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation>Wyszukiwanie plików lekcji…</translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation>Nie udało się naprawić żadnej lekcji.</translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation>Zakończono naprawę %1: %2 znalezionych plików.</translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation>teraz używa</translation>
    </message>
    <message>
        <source>they now use</source>
        <translation>teraz używają</translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation>

Nadal brakuje %1. Aby %2 znaleźć, użyj przycisku „Testuj” lub „Przeglądaj” na ekranie przygotowania.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>go</translation>
    </message>
    <message>
        <source>them</source>
        <translation>je</translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation>

Nie brakuje już żadnego pliku.</translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation>Naprawiono lekcje</translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation>Odtwórz następną pozycję lekcji</translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation>Odtwórz poprzednią pozycję lekcji</translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation>Wygaś obraz z projektora lub przywróć go</translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation>Wpis %1=%2 w pliku ustawień nie określa żadnego klawisza, dlatego używany jest klawisz %3.</translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation>Skrót %1 jest już zajęty przez inny program, więc Orvane nie może go używać.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation>Skrótu %1 nie można używać w tym systemie.</translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation>Brakuje części Orvane, która odbiera klawisze, gdy na pierwszym planie jest inny program, albo jest ona uszkodzona: użyj paska lekcji. Ponowna instalacja Orvane rozwiąże ten problem.</translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation>Ten system nie pozwala Orvane odbierać klawiszy, gdy na pierwszym planie jest inny program: użyj paska lekcji.</translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation>W każdym programie: %1 – następna pozycja, %2 – poprzednia, %3 – wygaszenie ekranu.</translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation>Następna pozycja</translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation>Poprzednia pozycja</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Wygaszenie ekranu</translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation>Tak, jak otwiera je system</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation>%1 jest już klawiszem funkcji „%2”: wybierz inny dla funkcji „%3”.</translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation>Klawiszem %1 program na pierwszym planie przewija swoje strony: dopóki jest otwarty ekran pokazu, ten program nie będzie go otrzymywał.</translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation>Klawisze na lekcji</translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation>Kliknij „Przypisz…”, a potem naciśnij przycisk pilota do prezentacji, który ma pełnić tę funkcję. Wolne klawisze, które wysyłają piloty, a których program na pierwszym planie rzadko potrzebuje: B lub kropka (czarny ekran), F5 lub Esc (rozpoczęcie lub zakończenie pokazu), Tab.</translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation>Przypisz…</translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation>Następnie naciśnij przycisk pilota dla funkcji: %1</translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation>Domyślne klawisze</translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation>Przywróć Ctrl+Alt+Page Down, Ctrl+Alt+Page Up i Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation>Start prezentacji:</translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation>Start plików PDF:</translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation>Minimalizuj poprzedni plik, gdy otwiera się następny</translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation>Naciśnij przycisk…</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation>Nie można zapisać pliku ustawień, więc klawisz nie zostanie zachowany.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoty</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation>Jasnofioletowy</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation>Dziękujemy za korzystanie z Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation>1 pozycji</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 pozycji</translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation>Lekcja jest pełna (maksymalna liczba pozycji w lekcji: %1):</translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation>Pełne nazwy (ze ścieżką folderów) dłuższe niż dopuszczalna w lekcji liczba znaków (%1):</translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation>Foldery, a nie pliki (zamiast nich dodaj pliki, które zawierają):</translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation>Pliki, których już nie ma (przeniesione, o zmienionej nazwie lub usunięte):</translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation>Tekst, który nie jest ani plikiem, ani adresem strony internetowej:</translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation>Sprawdź adres lub skopiuj go ponownie z paska adresu przeglądarki, który podaje go w całości.</translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation>To nie jest adres strony internetowej</translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation>Niestety nie można dodać tego jako strony internetowej: adres strony nie zawiera spacji.

„%1”

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation>Niestety nie można dodać „%1” jako strony internetowej: adres strony zaczyna się od jej nazwy, która zawiera kropkę, np. www.example.org.

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation>Niestety „%1” nie jest adresem strony internetowej, więc nie można go dodać. Adres strony zaczyna się od http:// lub https:// albo od nazwy strony.

%2</translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation>To plik, a nie strona internetowa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation>„%1” to plik na tym komputerze, a nie strona internetowa.

Aby dodać plik, kliknij „Przeglądaj” (krok 2), wybierz plik, a następnie kliknij „Dodaj”.</translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation>Dodano do lekcji</translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation>Pozycja została dodana do lekcji.</translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation>Dodano do lekcji każdą z %1, w podanej kolejności.</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Niczego nie dodano</translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation>Nie udało się dodać tego do lekcji:</translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation>Nie udało się dodać do lekcji żadnej z %1:</translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation>Nie wszystko dodano</translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation>Dodano do lekcji %1 z %2. Tych nie udało się dodać:</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i jeszcze %1</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation>W programie Orvane wykryto następujący błąd:

Komunikat o błędzie = %1

Zanotuj komunikat o błędzie oraz czynności, które do niego doprowadziły, a następnie jak najszybciej skontaktuj się z HelpLine (%2).

Dziękujemy.</translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation>Komunikat programu Orvane</translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>FileClassification</name>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>General document</source>
        <translation>Dokument ogólny</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Arkusz kalkulacyjny</translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation>Dokument tekstowy</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation>Nagranie dźwiękowe</translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation>(Ten plik nie jest obrazem)</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation>Odczyt tego pliku trwa zbyt długo, więc nie można go tu pokazać. Plik może być uszkodzony.</translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation>Nie pokazano obrazu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation>Niestety nie można znaleźć pliku „%1”.

Mógł zostać przeniesiony, usunięty lub mieć zmienioną nazwę od czasu przygotowania tej lekcji .. a może to inny komputer?</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation>Ta pomoc nie jest jeszcze dostępna po polsku, dlatego jest wyświetlana po angielsku.</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation>Pole pozostało puste.

Kliknij OK i spróbuj ponownie...</translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Witamy w Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;Ten bezpłatny program pozwala wcześniej przygotować pliki, aby na lekcji pokazywać je po kolei za pomocą projektora.</translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation>Powstał z myślą o &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; i bezpłatnych plikach do tej książki, ale działa z dowolnymi plikami do pokazania na lekcji,&lt;BR&gt;w tym &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Obraz&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Wideo&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / pliki &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt;, a także przechowuje &lt;FONT color=&quot;#0080FF&quot;&gt;adresy URL &lt;/FONT&gt;stron internetowych (np. YouTube) do wyświetlenia.</translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation>Najnowsza wersja programu (i wiele innych bezpłatnych plików):  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;więcej bezpłatnych plików: &lt;/FONT&gt; %2</translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation>Mamy nadzieję, że Orvane okaże się przydatny. Zawsze chętnie poznamy opinie, uwagi, sugestie itp.

Aby wysłać nam teraz e-mail, kliknij „OK”.    Czekamy na wiadomość – dziękujemy.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation>Język…</translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation>Wybierz język programu Orvane</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation>Nie zapisano języka</translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation>Niestety nie udało się zapisać wybranego języka: nie można zapisać pliku ustawień Orvane.

Język programu pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation>Od następnego uruchomienia Orvane będzie używać języka systemu.</translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation>Od następnego uruchomienia Orvane będzie używać języka: %1.</translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation>Nie dodano nowej lekcji.</translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation>Za dużo lekcji</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation>Niestety w tej wersji Orvane liczba lekcji jest ograniczona do %1.

Więcej informacji lub nowszą wersję można znaleźć na naszej stronie internetowej.</translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation>Informacje o lekcji</translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation>Wpisz nazwę tej lekcji (opcjonalnie przypisz ją też do „kategorii” i/lub nadaj jej własny „kolor”).</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nazwa lekcji:</translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation>Nazwa lekcji</translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation>Kategoria:   (OPCJONALNIE)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation>Wybierz z listy lub wpisz nową</translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation>Kolor:   (OPCJONALNIE)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Name too long</source>
        <translation>Za długa nazwa</translation>
    </message>
    <message>
        <source>A lesson&apos;s name has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This name takes %2.

Please shorten the name, then click OK again.</source>
        <translation>Nazwa lekcji mieści %1 liter alfabetów zachodnioeuropejskich; litera innego alfabetu zajmuje od dwóch do czterech takich miejsc. Ta nazwa zajmuje: %2.

Skróć nazwę, a następnie ponownie kliknij OK.</translation>
    </message>
    <message>
        <source>Category too long</source>
        <translation>Za długa kategoria</translation>
    </message>
    <message>
        <source>A lesson&apos;s category has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This category takes %2.

Please shorten the category, then click OK again.</source>
        <translation>Kategoria lekcji mieści %1 liter alfabetów zachodnioeuropejskich; litera innego alfabetu zajmuje od dwóch do czterech takich miejsc. Ta kategoria zajmuje: %2.

Skróć kategorię, a następnie ponownie kliknij OK.</translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation>Pliki tej lekcji zajmują łącznie %1 GB, a spakowana lekcja może mieć najwyżej 4 GB.

Niczego nie spakowano. Zmniejsz lekcję, na przykład dzieląc ją na dwie lekcje, i spakuj każdą z nich osobno.</translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation>Nie udało się zapisać spakowanej lekcji
%1

Dysk może być pełny lub nie można zapisywać w tym miejscu. Wybierz inne miejsce, na przykład pendrive, i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Nie zapisano lekcji</translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation>

Wprowadzone zmiany są nadal na ekranie. Można spróbować ponownie po usunięciu problemu albo zapisać kopię w innym miejscu (w dokumentach, na pendrivie), aby niczego nie stracić.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Zapisz kopię…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation>Zapisz kopię lekcji</translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation>Lekcje Orvane (*.VQL)</translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation>Zapisano kopię</translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation>Kopia lekcji „%1” została zapisana w

%2

Lekcja w bibliotece NIE została zapisana. Aby przywrócić kopię, otwórz ją w programie Orvane.</translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation>Nie zapisano kopii</translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation>Kopii nie udało się zapisać również w

%1

(Komunikat komputera: %2.)</translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Nie zapisano lekcji</translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation>Nie można znaleźć folderu lekcji. Jeśli jest w sieci, sieć lub komputer, który go udostępnia, mogą nie działać; jeśli jest na pendrivie, mógł on zostać wyjęty.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane nie może zapisywać w folderze lekcji: folder może być tylko do odczytu lub nie zezwalać na zmiany.</translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation>Podczas zapisywania lekcji wystąpiła awaria dysku lub sieci.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (Komunikat komputera: %1.)</translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation>Przerwano oczekiwanie na inny komputer, który pracował nad tą lekcją.</translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation>Nie ma lekcji o numerze %1.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation>Lekcja „%1” NIE została zapisana.

%2

Miejsce: %3</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation>Inny komputer zapisał lekcję „%1” jako lekcję %2 (%3), po tym jak Orvane sprawdził to miejsce.</translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation>Lekcja %1 została zmieniona lub zastąpiona na innym komputerze (%2) po jej otwarciu tutaj: teraz nazywa się „%3”.</translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation>Nie można usunąć jej pliku. Może być używany przez inny program lub folder lekcji nie zezwala na zmiany.</translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation>Pasek lekcji Orvane</translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation>Przeciągnij pasek, aby go przesunąć</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Wstecz</translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation>Odtwórz pozycję przed obecnie pokazywaną</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>Dalej ▶</translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation>Odtwórz następną pozycję</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Wygaś</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Zastąp obraz z projektora czarnym ekranem lub przywróć go</translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation>Pokaż Orvane</translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation>Przenieś ekran pokazu Orvane na wierzch</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Pokaż kod</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation>Pokaż kod pilota w telefonie, aby telefon mógł dołączyć</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation>Większy tekst, czytelny z końca sali</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Mniejszy tekst</translation>
    </message>
    <message>
        <source>Show again</source>
        <translation>Pokaż znów</translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation>Koniec lekcji</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Następna: %1</translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation>Lekcji „%1” nie ma w folderze lekcji:
%2

Orvane skopiuje ją tam jako lekcję %3 i %4. Sam plik pozostanie bez zmian.

Skopiować lekcję teraz?</translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation>Skopiować tę lekcję do folderu lekcji?</translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation>To nie jest lekcja Orvane</translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation>Orvane nie może otworzyć pliku
%1

Nie jest to ani lekcja Orvane, ani spakowana lekcja. Wybierz plik lekcji (np. LES_001.VQL) lub spakowaną lekcję (z rozszerzeniem %2).</translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation>Orvane nie może odczytać spakowanej lekcji „%1”: plik jest uszkodzony lub nie jest spakowaną lekcją Orvane.

Poproś o ponowne przesłanie pliku.</translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation>Orvane nie rozpakuje „%1”: %2

Niczego nie rozpakowano. Poproś o ponowne spakowanie lekcji w programie Orvane.</translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation>Nie udało się zapisać plików lekcji w
%1

Dysk może być pełny.</translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation>Pliki lekcji znalazłyby się w
%1
ale lekcja nie może zapisać tak długiej ścieżki ani ścieżki z tymi znakami. Niczego nie rozpakowano.</translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation>zawiera znacznie więcej plików, niż może mieć lekcja.</translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation>zawiera dowiązanie („%1”), które mogłoby wskazywać dowolne miejsce na tym komputerze.</translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation>jej pliki zajęłyby ponad 4 GB.</translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation>nie jest to spakowana lekcja Orvane, bo nie zawiera żadnej lekcji.</translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation>zawiera plik o nazwie lub położeniu, jakich Orvane nie tworzy:
%1</translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation>jeden z jej plików jest większy, niż deklaruje, jak w uszkodzonej lub spreparowanej paczce.</translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation>jej lekcja ma ponad 400 pozycji.</translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation>jej lista plików nie zgadza się z zawartością.</translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation>Wszystkie miejsca na lekcje (%1) są zajęte, więc Orvane nie może rozpakować kolejnej. Usuń niepotrzebną lekcję i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation>Nie udało się utworzyć folderu na pliki lekcji w
%1

Sprawdź, czy można zapisywać w folderze lekcji, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation>jeden z jej plików po rozpakowaniu jest znacznie większy, niż deklaruje.</translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation>Nie udało się zapisać rozpakowanej lekcji w folderze lekcji. Niczego nie rozpakowano.

%1</translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation>Jeden plik nie został dołączony, ponieważ brakowało go podczas pakowania lekcji. Lekcja oznacza go jako brakujący:</translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation>Pliki, których brakowało podczas pakowania lekcji, nie zostały dołączone (liczba plików: %1). Lekcja oznacza je jako brakujące:</translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation>
    Wiersz %1, „%2”: %3</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    i jeszcze %1</translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation>

Aby %1 tu wykorzystać, umieść %1 w
%2
i kliknij „Sprawdź lekcje” w bibliotece.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>go</translation>
    </message>
    <message>
        <source>them</source>
        <translation>je</translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation>Rozpakuj lekcję</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation>Spakowane lekcje Orvane (*%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation>Nie rozpakowano lekcji</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation>Lekcja „%1” została rozpakowana jako lekcja %2.</translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation> Jej pliki są w

%1</translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation>Rozpakowano lekcję</translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation>Nie można odczytać wcześniejszej wersji: mogła zostać w międzyczasie usunięta (np. przez inny komputer korzystający z tego samego folderu lekcji).</translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation>Wcześniejsza wersja jest uszkodzona: nie jest kompletnym plikiem lekcji.</translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation>Nie udało się odczytać wcześniejszej wersji do końca.</translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation>Nie ma lekcji %1.</translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation>Nie udało się zapisać jej jako lekcji %1. %2</translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 pozycja</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>pozycje: %1</translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation>z %1</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> na komputerze %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Wcześniejsze wersje</translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation>Wcześniejsze wersje lekcji %1, „%2”:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation>Ta lekcja nie ma jeszcze wcześniejszych wersji.

Orvane zachowuje poprzedni stan lekcji za każdym razem, gdy zapis ją zmienia, więc wersja pojawi się po jej następnej zmianie.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation>Przywróć lekcję do stanu z tej wersji; bieżący stan lekcji zostanie najpierw zachowany jako wersja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation>Zapisana przez starszą wersję Orvane lub inny program, który nie podaje komputera</translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation>Ta wersja jest uszkodzona lub już nie istnieje: nie można jej pokazać ani przywrócić.</translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation>Jej lista odtwarzania („%1”, %2):</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>Przywrócić tę wersję?</translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation>Przywrócić lekcję %1, „%2”, do wersji %3?

Bieżący stan lekcji zostanie najpierw zachowany jako wcześniejsza wersja, więc będzie można do niego wrócić.</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>Nie przywrócono</translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation>Lekcja %1 NIE została przywrócona: pozostaje bez zmian.

%2</translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nie ma czego przywracać</translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation>Lekcja %1 jest już dokładnie taka jak ta wersja: nie było czego przywracać.</translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation>Przywrócono wersję</translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation>Lekcja %1 jest teraz taka jak w wersji %2.

Dotychczasowy stan lekcji jest najnowszą z jej wcześniejszych wersji.</translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation>Przywrócono wersję jako lekcję %1</translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation>W międzyczasie inny komputer zapisał lekcję %1, więc zachowano obie: wersja %2 jest teraz lekcją %3, a lekcja %1 pozostaje taka, jak zapisał ją tamten komputer.</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation>Lekcje według kategorii</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation>Biblioteka lekcji</translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation>Wczytywanie lekcji: %1 z %2</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation> - Bez kategorii</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation>Biblioteka lekcji: wybierz lekcję</translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation>Kliknij lekcję, aby ją wybrać ...</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Rozwiń wszystkie</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Zwiń wszystkie</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Sprawdź lekcje</translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation>Wyszukaj pliki, których nie ma już tam, gdzie oczekują ich lekcje, i ustal, dokąd trafiły</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Rozpakuj lekcję…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Wczytaj lekcję spakowaną na innym komputerze razem z jej plikami</translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation>Wcześniejsze wersje...</translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation>Zobacz, jak wyglądała zaznaczona lekcja przed ostatnimi zapisami, i przywróć jedną z tych wersji.
Zaznacz lekcję klawiszami strzałek lub kliknij ją prawym przyciskiem myszy.</translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation>Uwaga: lekcje są uporządkowane według kategorii.
Kliknięcie kategorii rozwija ją lub zwija.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation>Wczytywanie lekcji: %v z %m</translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation>Sprawdzanie plików wszystkich lekcji…</translation>
    </message>
    <message>
        <source>open it</source>
        <translation>otworzy ją</translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation>Orvane ją teraz otworzy.</translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation>inny komputer</translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation>Lekcja %1 jest właśnie zapisywana lub zmieniana na innym komputerze (%2).

Orvane będzie kontynuować, gdy tamten komputer skończy. Na komputer, który przestał odpowiadać, Orvane czeka najwyżej %3 s.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation>Oczekiwanie na inny komputer</translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation>Lekcja na ekranie projektora</translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation>Wyślij nam opinię</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation>Otwórz pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation>Zamknij Orvane</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Rozpakuj lekcję…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Wczytaj lekcję spakowaną na innym komputerze razem z jej plikami</translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation>Orvane jest już uruchomiony</translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation>Orvane jest już uruchomiony w innym miejscu systemu i nie można go uruchomić ponownie, dopóki wcześniejsza kopia nie zostanie zamknięta.

Kliknij teraz &lt;OK&gt;, aby zamknąć tę kopię.</translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation>Opinia o programie</translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation>Przygotuj /
utwórz
lekcję</translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation>Pokaż
przygotowaną
lekcję</translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation>pakowanie i rozpakowywanie lekcji</translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation>Pakowanie lekcji i jej plików…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Spakuj na inny komputer</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation>Ten dokument PDF jest chroniony hasłem, więc nie można tu pokazać jego pierwszej strony.</translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation>Ten dokument PDF jest zabezpieczony w sposób, którego Orvane nie potrafi otworzyć, więc nie można tu pokazać jego pierwszej strony.</translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation>Nie udało się odczytać tego dokumentu PDF.</translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation>Ten plik jest uszkodzony lub nie jest dokumentem PDF, więc nie można pokazać jego pierwszej strony.</translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation>Ten dokument PDF nie ma stron do pokazania.</translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation>Telefon z Androidem</translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation>Tablet z Androidem</translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation>Mac lub iPad</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>Komputer z Windows</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>Komputer z Linuksem</translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation>telefon lub tablet</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation>Nie można zapisywać lekcji</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation>Orvane nie może zapisywać w folderze lekcji obok programu:
%1

Można pokazywać lekcje, które się tam znajdują, ale niczego nie da się zapisać, dopóki zapis w tym folderze nie będzie możliwy. Sprawdź, czy folder istnieje i nie jest tylko do odczytu oraz czy dysk lub pendrive nie jest zablokowany lub pełny.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation>Orvane nie może zapisywać w folderze lekcji:
%1

Przy uruchamianiu Orvane folderu brakowało lub nie można było w nim zapisywać. Sprawdź, czy folder istnieje i nie jest tylko do odczytu oraz czy dysk lub pendrive nie jest zablokowany lub pełny, a następnie uruchom Orvane ponownie.</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation>Orvane nie może utworzyć folderu lekcji ani w nim zapisywać:
%1

Można pokazywać lekcje, które się tam znajdują, ale niczego nie da się zapisać, dopóki zapis w tym folderze nie będzie możliwy. Sprawdź, czy folder domowy nie jest tylko do odczytu lub pełny.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation>Orvane nie może zapisywać w folderze lekcji:
%1

Przy uruchamianiu Orvane nie udało się go utworzyć ani w nim zapisywać. Sprawdź, czy folder domowy nie jest tylko do odczytu lub pełny, a następnie uruchom Orvane ponownie.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Nie można zapisywać ustawień</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation>Orvane nie może utworzyć folderu ustawień ani w nim zapisywać:
%1

Lekcje są zapisywane normalnie, ale Orvane nie zapamięta, która lekcja była używana ostatnio.</translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation>Nie można go znaleźć. Jeśli jest w udziale sieciowym, udział może nie być podłączony; folder mógł też zostać przeniesiony lub mieć zmienioną nazwę.</translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation>To jest plik, a nie folder.</translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation>Orvane nie może w nim zapisywać: może być tylko do odczytu lub pełny.</translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation>Nie można użyć folderu lekcji</translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation>Ustawienia Orvane wskazują ten folder lekcji:
%1

%2

Użyj domyślnego folderu: na razie lekcje będą wczytywane i zapisywane w
%3
Ustawienie pozostanie bez zmian, więc przy następnym uruchomieniu Orvane znów użyje tego folderu.

Zachowaj ten folder: można pokazywać lekcje, które się w nim znajdują, ale żadnej nie da się zapisać do ponownego uruchomienia Orvane z działającym folderem.</translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation>Orvane nie może użyć folderu lekcji wskazanego w ustawieniach:
%1

%2

Gdy folder znów będzie działał, uruchom Orvane ponownie.</translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation>Nie znaleziono pliku: nie otwarto „%1”. Następne naciśnięcie odtworzy kolejną pozycję.</translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation>Koniec lekcji: odtworzono wszystkie pozycje. „Od początku” odtworzy lekcję ponownie od pierwszej pozycji.</translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation>Żaden program nie otworzył „%1” (%2): wybierz na tym komputerze program dla tego rodzaju plików. Następne naciśnięcie odtworzy kolejną pozycję.</translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation>plik bez rozszerzenia</translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation>plik .%1</translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source> No.</source>
        <translation> Nr</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nazwa</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Typ</translation>
    </message>
</context>
<context>
    <name>PlayListMarks</name>
    <message>
        <source>On show: %1. %2 – the lesson has ended</source>
        <translation>Na ekranie: %1. %2 – lekcja się skończyła</translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation>Lekcja się skończyła</translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation>Na ekranie: %1. %2</translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation>Jeszcze nic nie pokazano</translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation>Zmień nazwę, kategorię lub kolor</translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation>Zmień nazwę tej lekcji itp.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Zapisz &amp;&amp; zamknij</translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation>Lista odtwarzania: pliki tej lekcji:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation>Przesuń pozycję wyżej na liście</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation>Przesuń pozycję niżej na liście</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation>Usuń tę pozycję</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation>Sprawdź, czy wszystkie pliki nadal istnieją</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation>Wybierz lekcję z biblioteki</translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation>Zamknij ten ekran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation>Test niepotrzebny</translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation>Lekcja jest obecnie pusta – kliknij „Przeglądaj” na ekranie przygotowania, aby znaleźć i dodać plik.</translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation>Test zakończony powodzeniem</translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation>Lekcja została przetestowana.  Wszystkie pliki tej lekcji istnieją.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Test wykazał braki</translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation>UWAGA!  Nie można znaleźć niektórych plików.
Te pliki są oznaczone gwiazdką (*) w kolumnie „Nr”.</translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation>Usunąć pozycję?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation>Czy na pewno usunąć „%1” z lekcji?</translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation>Brak lekcji do zmiany nazwy</translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation>Nie ma jeszcze lekcji, której nazwę można zmienić.

Kliknij „Nowa lekcja” na ekranie przygotowania, aby ją utworzyć.</translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation>Nie zmieniono nazwy lekcji</translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation>

Nie zmieniono żadnej nazwy. Kliknij „Wybierz”, aby otworzyć lekcję w obecnym stanie.</translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation>Zmień nazwę tej lekcji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation>Nie udało się odczytać tego pliku, więc nie można go tu pokazać. Plik może być uszkodzony.</translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation>wyświetlanie dokumentów PDF, rysunków i dużych obrazów</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation>Orvane nie może otworzyć pliku „%1” – mógł wystąpić problem.</translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation>Problem %1: NIE ZNALEZIONO PLIKU</translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation>
Zanotuj ten problem i jak najszybciej skontaktuj się z HelpLine, aby uzyskać pomoc.
Dziękujemy.</translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation>Orvane nie może tego zrobić: brakuje jego części odpowiedzialnej za %1 lub jest ona uszkodzona.

%2

Ponowna instalacja Orvane rozwiąże ten problem.</translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation>%1 nie jest częścią, której oczekuje Orvane.</translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation>Cały ekran</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>Duże okno</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Pilot w telefonie</translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation>Zeskanuj ten kod telefonem lub tabletem podłączonym do sieci w klasie:</translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation>Kod do zeskanowania</translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation>Pytaj, zanim dołączy nowy telefon</translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation>Telefon, który zeskanuje kod, czeka na zgodę: uczniowie mogą widzieć kod</translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation>Odłącz wszystkie telefony</translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation>Odłącza wszystkie telefony i tworzy nowy kod: stary przestaje działać</translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation>Nie połączono jeszcze żadnego telefonu</translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation>1 połączony telefon</translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation>Połączone telefony: %1</translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation>Nie znaleziono sieci w klasie: stronę może otworzyć tylko ten komputer.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Telefon %1 (%2)</translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation>%1 prosi o dołączenie</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation>%1, od %2</translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation>Ten telefon będzie mógł przełączać pozycje lekcji</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Odmów</translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation>Ten telefon nie będzie mógł dołączyć</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation>Odłącza ten telefon: bez kodu nie będzie mógł dołączyć ponownie</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation>Brak wolnego portu sieciowego w zakresie od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation>Pokaz lekcji</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Pokaz</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Lekcja:</translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation>Aby zmienić lekcję, kliknij „Wybierz” i wybierz inną.</translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation>Pokazywana lekcja</translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation>Odtwórz następną</translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation>Odtwórz następny (tj. zaznaczony) plik z listy odtwarzania</translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation>Odtwórz ponownie ostatnią pozycję</translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation>Zacznij od pierwszej pozycji</translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation>Pasek lekcji</translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation>Mały pasek, który pozostaje nad wszystkimi programami, aby przełączać pozycje lekcji, gdy na pierwszym planie jest inny program</translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation>Pilot w telefonie</translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation>Przełączaj pozycje lekcji telefonem lub tabletem podłączonym do sieci w klasie</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Pokaż kod</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation>Pokaż ponownie kod pilota w telefonie, aby mógł dołączyć kolejny telefon</translation>
    </message>
    <message>
        <source>On show</source>
        <translation>Na ekranie</translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation>Pokazuj na:</translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation>Pokazuj pliki na</translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation>Pokazuj pliki jako</translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation>Jak okno każdego pliku jest pokazywane na tym ekranie</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Wygaś</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Zastąp obraz z projektora czarnym ekranem lub przywróć go</translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation>Klawisze
na lekcji…</translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation>Wybierz klawisze pilota do prezentacji i sposób uruchamiania pokazów slajdów</translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation>Spacja, Page Down lub → odtwarza następną pozycję; Page Up lub ← odtwarza poprzednią. Pilot do prezentacji działa tak samo.</translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation>Położenie pliku = %1</translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation>Koniec lekcji</translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation>To już koniec lekcji.  Aby zacząć od nowa, kliknij „Od początku”.</translation>
    </message>
    <message>
        <source>a web address</source>
        <translation>adres internetowy</translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation>obsługę pilota w telefonie</translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation>Nie można uruchomić pilota w telefonie</translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation>Nie można uruchomić pilota w telefonie: %1</translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation>Wpis Port=%1 w pliku ustawień nie jest numerem portu, dlatego używany jest port %2.</translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation>Ekran wygaszony</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Brak lekcji</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Teraz: %1</translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation>Teraz: jeszcze nic</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Położenie pliku</translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation>Ten plik znajduje się tutaj:

%1

Typ pliku: %2</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation>Została zmieniona na innym komputerze, a wszystkie miejsca na lekcje (%1) są zajęte, więc Orvane nie może zachować jednocześnie lekcji %2 i tej lekcji. Usuń niepotrzebną lekcję i zapisz ponownie.</translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation>Zachowaj obie: druga lekcja pozostaje bez zmian, ale wszystkie miejsca na lekcje (%1) są zajęte, więc tej lekcji nie da się zapisać obok niej, dopóki nie zostanie usunięta jakaś niepotrzebna lekcja.</translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation>Zachowaj obie: druga lekcja pozostaje lekcją %1, a ta zostanie zapisana jako lekcja %2.</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation>Inny komputer zapisał lekcję „%1” jako lekcję %2 (%3), po tym jak to miejsce zostało uznane za wolne dla lekcji „%4”.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation>Lekcja %1, „%2”, została zapisana na innym komputerze (%3) po jej otwarciu tutaj.</translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation> Tamta kopia nazywa się „%1”.</translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation>
Zastąp: ta lekcja zostanie zapisana jako lekcja %1, a druga lekcja przepadnie.</translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation>Ta lekcja została usunięta na innym komputerze</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation>Lekcja %1, „%2”, została usunięta na innym komputerze po jej otwarciu tutaj.

Ta lekcja zostanie ponownie zapisana jako lekcja %1, aby niczego nie stracić. Jeśli nie jest już potrzebna, można ją znowu usunąć.</translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation>Inny komputer zapisał lekcję w tym miejscu</translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation>Ta lekcja została zmieniona na innym komputerze</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj obie</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation>Obrazy i dokumenty (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation>Lekcja jest pełna</translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation>Ta lekcja ma już maksymalną liczbę pozycji (%1), więc niczego nie dodano.

Można usunąć niepotrzebną pozycję albo kliknąć „Nowa lekcja”, aby resztę umieścić w kolejnej lekcji.</translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation>Za długi adres strony</translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation>Niestety nie można dodać tego adresu strony: liczba jego znaków to %1, a lekcja może zapisać najwyżej %2.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Za długa nazwa pliku</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation>Niestety nie można dodać pliku „%1”: liczba znaków jego pełnej nazwy (ze ścieżką folderów) to %2, a lekcja może zapisać najwyżej %3.

Skopiuj plik do folderu o krótszej nazwie, a następnie ponownie kliknij „Przeglądaj”.</translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation>Wpisz lub wklej pełny adres („URL”) strony internetowej, którą chcesz dodać.
Na przykład:
</translation>
    </message>
    <message>
        <source>   or   </source>
        <translation>   lub   </translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation>Szczegóły lekcji   (przygotowanie / tworzenie lekcji)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation> Krok 1 </translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation>Wybierz lekcję:</translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation> Krok 2 </translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation>Znajdź potrzebne pliki na dysku:</translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation> Krok 3 </translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation> Krok 4 </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation>Wyszukaj potrzebne pliki</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation>Dodaj plik do tej lekcji</translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation>Zamiast używać „Przeglądaj”, można tu wpisać adres URL strony internetowej</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Nowa lekcja</translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation>Utwórz nową lekcję</translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation>Usuń lekcję</translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation>Usuń tę lekcję</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation>Zapisz &amp;&amp; pokaż</translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation>Zapisz tę lekcję, a potem ją pokaż</translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation>Spakuj na
inny
komputer…</translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation>Zapisz tę lekcję razem z kopiami jej plików w jednym pliku, aby przenieść ją na inny komputer</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Szczegóły pliku</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation>Zmieniony:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation>Pliki zebrane w lekcji</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation>Jeden z %1 wybranych plików: „Dodaj” doda je wszystkie w kolejności wyboru.</translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation>Nie wybrano lekcji</translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation>Najpierw utwórz lub wybierz lekcję: niczego nie dodano, ponieważ nie ma lekcji, do której można to dodać.

Kliknij „Nowa lekcja”, aby utworzyć lekcję, lub „Wybierz”, aby wybrać lekcję z biblioteki, a następnie ponownie dodaj plik lub stronę internetową.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nie wybrano pliku</translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation>Nie wybrano jeszcze pliku, więc niczego nie dodano.

Kliknij „Przeglądaj” (krok 2), aby znaleźć potrzebny plik, a następnie kliknij „Dodaj”.</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Dodaj stronę internetową</translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation>Adres URL strony:</translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation>Brak lekcji do usunięcia</translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Nie ma jeszcze lekcji do usunięcia.

Kliknij „Nowa lekcja”, aby ją utworzyć.</translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation>Usuwanie tej lekcji ...</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation>Czy na pewno usunąć lekcję „%1”?</translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation>Nie usunięto lekcji</translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation>Niestety nie udało się usunąć lekcji „%1”.

%2

Miejsce: %3

Lekcja nadal istnieje w niezmienionej postaci.</translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation>Usunięto lekcję</translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation>Ta lekcja została usunięta.  Kliknij OK, aby wrócić do ekranu startowego.</translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation>Brak lekcji do spakowania</translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Nie ma jeszcze lekcji do spakowania.

Kliknij „Nowa lekcja”, aby ją utworzyć.</translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation>Nie spakowano lekcji</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Spakuj na inny komputer</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation>Spakowane lekcje Orvane (*%1)</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation>Lekcja „%1” i jej pliki zostały spakowane do

%2

Na drugim komputerze wybierz „Rozpakuj lekcję…” na ekranie startowym Orvane albo otwórz ten plik w programie Orvane.</translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation>

Nie znaleziono tych plików, więc nie ma ich w paczce:
%1</translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation>Spakowano lekcję</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w lekcji „%1”?</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation>Lekcja „%1” ma niezapisane zmiany.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation>Dodaj plik
do lekcji:</translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation>lub dodaj
stronę WWW</translation>
    </message>
    <message>
        <source> (A letter of an alphabet other than the Western European ones takes two to four of these characters&apos; places.)</source>
        <translation> (Litera alfabetu innego niż zachodnioeuropejskie zajmuje od dwóch do czterech takich miejsc na znaki.)</translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation>Pokaz slajdów LibreOffice Impress</translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation>Prezentacja w programie Okular</translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation>Prezentacja w programie Evince</translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation>Prezentacja w programie Atril</translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation>Folder lekcji jest nieosiągalny. Jeśli jest w sieci, sieć lub komputer, który go udostępnia, mogą nie działać.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane nie może zapisywać w folderze lekcji: folder może być tylko do odczytu lub nie zezwalać na zmiany.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (Komunikat komputera: %1.)</translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation>Inny komputer (%1) pracuje nad tą lekcją od ponad minuty.</translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation>otwarcie pliku lekcji
%1
</translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation>utworzenie nowej lekcji, </translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation>pokazanie biblioteki, </translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation>otworzy ją na ekranie pokazu</translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation>Orvane pokaże ją teraz na ekranie przygotowania.</translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation>Orvane jest zajęty</translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation>Poproszono Orvane o %1ale otwarty jest inny ekran programu. Dokończ tam pracę i zamknij ten ekran, a następnie spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation>Użyj domyślnego folderu</translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation>Zachowaj ten folder</translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation>Żaden menedżer okien nie informuje tu Orvane o nowych oknach: pliki otwierają się tam, gdzie umieści je system.</translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation>odbieranie klawiszy, gdy na pierwszym planie jest inny program</translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation>Ten system nie pozwala Orvane przesuwać okien innych programów: pliki otwierają się tam, gdzie umieści je system.</translation>
    </message>
</context>
</TS>
