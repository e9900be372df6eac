<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation>Über Orvane ...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation>Alles Weitere finden Sie unter:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Weitere Software für Lehrkräfte gibt es hier: &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Ihre Stunden liegen in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation>Geschrieben vom Orvane-Team</translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation>Orvane-Abdunklung</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation>Es gibt noch keine Stunden zum Prüfen.</translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation>
Orvane hat zuerst in %1 gesucht.</translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation>Die Stunde ist geprüft: Jede Datei liegt dort, wo die Stunde sie erwartet.</translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation>Alle %1 Stunden geprüft: Jede Datei liegt dort, wo die Stunde sie erwartet.</translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation>%1 geprüft. %2 in %3 verschwunden.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>lessons</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>file is</source>
        <translation>Datei ist</translation>
    </message>
    <message>
        <source>files are</source>
        <translation>Dateien sind</translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation>
Orvane hat anderswo keine Datei mit gleichem Namen gefunden.</translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation>
Für %1 davon hat Orvane eine Datei mit gleichem Namen gefunden: Klicken Sie auf „Stunden reparieren“, um die gefundenen Dateien zu verwenden.</translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation>
Für %1 davon hat Orvane Dateien mit gleichem Namen gefunden, die es nicht von selbst wählt, weil es mehrere sind oder weil sie zu einer anderen Stunde gehören: Sie stehen unten. Um eine davon zu verwenden, klicken Sie auf „In diesem Ordner suchen...“ und wählen den Ordner, in dem sie liegt.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation>Stunde %1, „%2“:</translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation>    Zeile %1, „%2“</translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation>        fehlt:       %1</translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation>        gefunden in: %1</translation>
    </message>
    <message>
        <source>        not found</source>
        <translation>        nicht gefunden</translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation>        nicht repariert: eine Datei mit gleichem Namen, unter den Dateien einer anderen Stunde:</translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation>        nicht repariert: mehrere Dateien mit gleichem Namen:</translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation>            und %1 weitere</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Alle Stunden prüfen</translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation>In diesem Ordner suchen...</translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation>Nennen Sie den Ordner, in den die Dateien der Stunden gewandert sind: Orvane sucht zuerst dort und in seinen Unterordnern</translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation>Stunden reparieren</translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation>Jede Stunde auf die anderswo gefundenen Dateien mit gleichem Namen verweisen lassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation>In diesem Ordner suchen</translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation>Suche nach den Dateien der Stunden…</translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation>Keine Stunde konnte repariert werden.</translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation>%1 repariert: %2 die gefundenen Dateien.</translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation>sie verwendet jetzt</translation>
    </message>
    <message>
        <source>they now use</source>
        <translation>sie verwenden jetzt</translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation>

%1 weiterhin verschwunden. Nutzen Sie „Prüfen“ oder „Durchsuchen“ auf dem Vorbereiten-Bildschirm, um %2 zu finden.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation>

Es fehlt keine Datei mehr.</translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation>Stunden repariert</translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation>Den nächsten Eintrag der Stunde abspielen</translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation>Den vorigen Eintrag der Stunde abspielen</translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation>Den Projektor abdunkeln und wieder einschalten</translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation>In der Einstellungsdatei benennt %1=%2 keine Taste, daher wird %3 verwendet.</translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation>%1 ist schon von einem anderen Programm belegt, daher kann Orvane sie nicht verwenden.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation>%1 kann auf diesem Desktop nicht als Tastenkürzel verwendet werden.</translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation>Der Teil von Orvane, der Tasten hört, während ein anderes Programm vorne ist, fehlt oder ist beschädigt: Verwenden Sie die Stundenleiste. Eine neue Installation von Orvane behebt das.</translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation>Dieser Desktop lässt Orvane keine Tasten hören, während ein anderes Programm vorne ist: Verwenden Sie die Stundenleiste.</translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation>Aus jedem Programm: %1 spielt den nächsten Eintrag, %2 geht zurück, %3 dunkelt ab.</translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation>Voriger Eintrag</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation>Wie der Desktop sie öffnet</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation>%1 ist schon die Taste für %2: Wählen Sie eine andere für %3.</translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation>Mit %1 blättert das Programm im Vordergrund seine Seiten um: Solange der Abspielen-Bildschirm offen ist, bekommt dieses Programm die Taste nicht mehr.</translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation>Tasten im Unterricht</translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation>Klicken Sie auf „Zuweisen“ und drücken Sie dann die Taste Ihres Presenters für diese Aufgabe. Freie Tasten, die Presenter senden und die ein Programm im Vordergrund selten braucht: B oder Punkt (schwarzer Bildschirm), F5 oder Esc (Vorführung starten oder beenden), Tab.</translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation>Zuweisen…</translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation>Drücken Sie dann die Presenter-Taste für: %1</translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation>Übliche Tasten</translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation>Zurück zu Strg+Alt+Bild ab, Strg+Alt+Bild auf und Strg+Alt+B</translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation>Präsentationen starten:</translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation>PDF-Dateien starten:</translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation>Die vorige Datei minimieren, wenn die nächste sich öffnet</translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden, daher wird die Taste nicht behalten.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation>Helllila</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation>Danke, dass Sie Orvane verwenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation>Die Stunde ist voll (eine Stunde fasst höchstens %1 Einträge):</translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation>Vollständige Namen mit ihren Ordnern, die länger sind als die %1 Zeichen, die eine Stunde speichern kann:</translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation>Ordner, keine Dateien (fügen Sie stattdessen die Dateien darin hinzu):</translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation>Dateien, die nicht mehr da sind (verschoben, umbenannt oder gelöscht):</translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation>Text, der weder eine Datei noch eine Website-Adresse ist:</translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation>Bitte prüfen Sie die Adresse oder kopieren Sie sie noch einmal aus der Adressleiste Ihres Webbrowsers, die sie vollständig angibt.</translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation>Keine Website-Adresse</translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation>Leider kann dies nicht als Website hinzugefügt werden: Eine Website-Adresse enthält keine Leerzeichen.

„%1“

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation>Leider kann „%1“ nicht als Website hinzugefügt werden: Eine Website-Adresse beginnt mit dem Namen der Website, der einen Punkt enthält, wie in www.example.org.

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation>Leider ist „%1“ nicht die Adresse einer Webseite und kann daher nicht als Website hinzugefügt werden. Die Adresse einer Webseite beginnt mit http:// oder https:// oder mit dem Namen der Website.

%2</translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation>Eine Datei, keine Website</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation>„%1“ ist eine Datei auf diesem Computer, keine Website.

Um eine Datei hinzuzufügen, klicken Sie auf „Durchsuchen“ (Schritt 2), wählen die Datei und klicken dann auf „Hinzufügen“.</translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation>Zur Stunde hinzugefügt</translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation>Der Eintrag wurde zur Stunde hinzugefügt.</translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation>Alle %1 wurden in der angegebenen Reihenfolge zur Stunde hinzugefügt.</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nichts hinzugefügt</translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation>Dies konnte nicht zur Stunde hinzugefügt werden:</translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation>Keiner der %1 konnte zur Stunde hinzugefügt werden:</translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation>Nicht alles hinzugefügt</translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation>%1 der %2 wurden zur Stunde hinzugefügt. Diese nicht:</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation>In Orvane ist folgender Fehler aufgetreten:

Fehlermeldung = %1

Bitte notieren Sie die Fehlermeldung und die Schritte, die zu dem Fehler geführt haben, und wenden Sie sich dann so bald wie möglich an die HelpLine (%2).

Vielen Dank.</translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation>Meldung von Orvane</translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation>Ein unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>FileClassification</name>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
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
        <translation>Allgemeines Dokument</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation>Tonaufnahme</translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation>(Diese Datei ist kein Bild)</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation>Diese Datei braucht zu lange zum Lesen und kann daher hier nicht gezeigt werden. Sie ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation>Bild nicht gezeigt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation>Leider kann die Datei „%1“ nicht gefunden werden.

Sie wurde vielleicht verschoben, gelöscht oder umbenannt, seit Sie diese Stunde vorbereitet haben .. oder Sie sind jetzt an einem anderen Computer?</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation>Diese Hilfe gibt es noch nicht auf Deutsch, daher wird sie auf Englisch gezeigt.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation>Angabe fehlt</translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation>Sie haben das Eingabefeld leer gelassen.

Bitte klicken Sie auf OK und versuchen Sie es dann noch einmal...</translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Willkommen bei Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;Diese kostenlose Software lädt Ihre Dateien vorab, damit Sie sie im Unterricht nacheinander mit dem Beamer zeigen können.</translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation>Sie ist für &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; und die kostenlosen Dateien zu diesem Buch gedacht, aber Sie können sie mit allen Dateien verwenden, die Sie im Unterricht zeigen möchten,&lt;BR&gt;darunter &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Bild&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt;-Dateien, und auch die &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;von Webseiten (z. B. YouTube) zum Zeigen speichern.</translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation>Die neueste Version und viele kostenlose Dateien gibt es unter  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;und weitere kostenlose Dateien unter &lt;/FONT&gt; %2</translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation>Wir hoffen, dass Ihnen Orvane gefällt, und freuen uns immer über Ihre Gedanken, Rückmeldungen, Vorschläge usw.

Um uns jetzt eine E-Mail zu schicken, klicken Sie auf „OK“.    Wir freuen uns, von Ihnen zu hören – vielen Dank.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation>Sprache…</translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation>Die Sprache wählen, in der Orvane spricht</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation>Sprache nicht gespeichert</translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation>Leider konnte Orvane Ihre Sprachwahl nicht speichern: Die Einstellungsdatei kann nicht geschrieben werden.

Orvane spricht weiter wie bisher.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation>Orvane spricht ab dem nächsten Start die Sprache Ihres Desktops.</translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation>Orvane spricht ab dem nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation>Es wurde keine neue Stunde angelegt.</translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation>Zu viele Stunden</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation>Es tut mir leid, aber in dieser Version von Orvane gibt es eine Grenze von %1 Stunden.

Bitte besuchen Sie unsere Website für Einzelheiten oder ein Upgrade.</translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation>Stunde im Überblick</translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation>Geben Sie einen Namen für diese Stunde ein (und ordnen Sie sie, wenn Sie möchten, einer „Kategorie“ zu und/oder geben Sie ihr eine eigene „Farbe“).</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Name der Stunde:</translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation>Name der Stunde</translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation>Kategorie:   (FREIWILLIG)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation>Aus der Liste wählen oder eine neue eingeben</translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation>Farbe:   (FREIWILLIG)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name too long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>A lesson&apos;s name has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This name takes %2.

Please shorten the name, then click OK again.</source>
        <translation>Der Name einer Stunde hat Platz für %1 Buchstaben westeuropäischer Alphabete; ein Buchstabe eines anderen Alphabets belegt zwei bis vier dieser Plätze. Dieser Name belegt %2.

Bitte kürzen Sie den Namen und klicken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <source>Category too long</source>
        <translation>Kategorie zu lang</translation>
    </message>
    <message>
        <source>A lesson&apos;s category has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This category takes %2.

Please shorten the category, then click OK again.</source>
        <translation>Die Kategorie einer Stunde hat Platz für %1 Buchstaben westeuropäischer Alphabete; ein Buchstabe eines anderen Alphabets belegt zwei bis vier dieser Plätze. Diese Kategorie belegt %2.

Bitte kürzen Sie die Kategorie und klicken Sie dann erneut auf OK.</translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation>Die Dateien dieser Stunde sind zusammen %1 GB groß, und eine gepackte Stunde fasst höchstens 4 GB.

Es wurde nichts gepackt. Bitte machen Sie die Stunde kleiner, zum Beispiel indem Sie sie in zwei Stunden aufteilen, und packen Sie jede davon.</translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation>Orvane konnte die gepackte Stunde nicht schreiben:
%1

Der Datenträger ist vielleicht voll, oder an diesem Ort kann nicht geschrieben werden. Bitte wählen Sie einen anderen Ort, etwa einen USB-Stick, und versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Stunde nicht gespeichert</translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation>

Ihre Änderungen sind noch hier auf dem Bildschirm. Sie können es noch einmal versuchen, sobald das Problem behoben ist, oder eine Kopie an einem anderen Ort speichern (in Ihren Dokumenten, auf einem USB-Stick), damit nichts verloren geht.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Kopie speichern…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation>Eine Kopie der Stunde speichern</translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation>Orvane-Stunden (*.VQL)</translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation>Kopie gespeichert</translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation>Eine Kopie der Stunde „%1“ ist gespeichert in

%2

Die Stunde in Ihrer Bibliothek wurde NICHT gespeichert. Um die Kopie zurückzuholen, öffnen Sie sie mit Orvane.</translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation>Kopie nicht gespeichert</translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation>Die Kopie konnte auch in

%1

nicht gespeichert werden. (Der Computer meldet: %2.)</translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Stunde nicht gespeichert</translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation>Der Ordner der Stunden wird nicht gefunden. Liegt er im Netzwerk, ist vielleicht das Netzwerk oder der Computer, der ihn freigibt, ausgefallen; liegt er auf einem USB-Stick, wurde der Stick vielleicht abgezogen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane kann nicht in den Ordner der Stunden schreiben: Er ist vielleicht schreibgeschützt oder erlaubt keine Änderungen.</translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation>Der Datenträger oder das Netzwerk ist ausgefallen, während die Stunde geschrieben wurde.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (Der Computer meldet: %1.)</translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation>Sie haben das Warten auf einen anderen Computer abgebrochen, der an dieser Stunde gearbeitet hat.</translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation>Es gibt keine Stunde Nummer %1.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation>Die Stunde „%1“ wurde NICHT gespeichert.

%2

Ort: %3</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation>Ein anderer Computer hat die Stunde „%1“ um %3 als Stunde %2 gespeichert, nachdem Orvane hier nachgesehen hatte.</translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation>Stunde %1 wurde um %2 auf einem anderen Computer geändert oder ersetzt, nachdem Orvane sie hier geöffnet hatte: Sie heißt jetzt „%3“.</translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation>Ihre Datei kann nicht entfernt werden. Sie wird vielleicht von einem anderen Programm benutzt, oder der Ordner der Stunden erlaubt keine Änderungen.</translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation>Orvane-Stundenleiste</translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation>Ziehen Sie die Leiste, um sie zu verschieben</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Zurück</translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation>Den Eintrag vor dem gezeigten abspielen</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>Weiter ▶</translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation>Den nächsten Eintrag abspielen</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Den Projektor-Bildschirm schwarz machen und wieder zeigen</translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation>Orvane zeigen</translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation>Den Abspielen-Bildschirm von Orvane nach vorne holen</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Code zeigen</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation>Den Code der Handy-Fernbedienung zeigen, damit ein Handy beitreten kann</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation>Größere Schrift, lesbar auch hinten im Raum</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <source>Show again</source>
        <translation>Wieder zeigen</translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation>Ende der Stunde</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation>Die Stunde „%1“ liegt nicht in Ihrem Ordner der Stunden:
%2

Orvane kopiert sie als Stunde %3 dorthin und wird sie %4. Die Datei selbst bleibt, wie sie ist.

Die Stunde jetzt kopieren?</translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation>Diese Stunde zu Ihren Stunden kopieren?</translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation>Keine Orvane-Stunde</translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation>Orvane kann
%1
nicht öffnen.

Es ist weder eine Orvane-Stunde noch eine gepackte Stunde. Bitte wählen Sie eine Stundendatei (wie LES_001.VQL) oder eine gepackte Stunde (mit der Endung %2).</translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation>Orvane kann die gepackte Stunde „%1“ nicht lesen: Die Datei ist beschädigt oder keine gepackte Orvane-Stunde.

Bitte lassen Sie sich die Datei noch einmal geben.</translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation>Orvane entpackt „%1“ nicht: %2

Es wurde nichts entpackt. Bitte lassen Sie die Stunde noch einmal mit Orvane packen.</translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation>Orvane konnte die Dateien der Stunde nicht schreiben in
%1

Der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation>Die Dateien der Stunde lägen in
%1
aber eine Stunde kann keinen so langen Pfad oder einen mit diesen Zeichen speichern. Es wurde nichts entpackt.</translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation>Sie enthält weit mehr Dateien, als eine Stunde haben kann.</translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation>Sie enthält eine Verknüpfung („%1“), die auf einen beliebigen Ort dieses Computers zeigen könnte.</translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation>Ihre Dateien würden mehr als 4 GB belegen.</translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation>Sie ist keine gepackte Orvane-Stunde, denn sie enthält keine Stunde.</translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation>Sie enthält eine Datei, deren Name oder Ort nicht von Orvane stammt:
%1</translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation>Eine Datei darin wird größer, als sie angibt, wie in einem beschädigten oder manipulierten Paket.</translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation>Ihre Stunde hat mehr als 400 Einträge.</translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation>Ihre Dateiliste passt nicht zu dem, was sie enthält.</translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation>Alle %1 Stunden sind belegt, daher kann Orvane keine weitere entpacken. Bitte löschen Sie eine Stunde, die Sie nicht mehr brauchen, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation>Orvane konnte keinen Ordner für die Dateien der Stunde anlegen in
%1

Bitte prüfen Sie, ob in den Ordner der Stunden geschrieben werden kann, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation>Eine Datei darin wird beim Entpacken weit größer, als sie angibt.</translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation>Orvane konnte die entpackte Stunde nicht in Ihrem Ordner der Stunden speichern. Es wurde nichts entpackt.

%1</translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation>Eine Datei ist nicht mitgekommen, weil sie beim Packen der Stunde fehlte. Die Stunde zeigt sie als fehlend:</translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation>%1 Dateien sind nicht mitgekommen, weil sie beim Packen der Stunde fehlten. Die Stunde zeigt sie als fehlend:</translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation>
    Zeile %1, „%2“: %3</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    und %1 weitere</translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation>

Um %1 hier zu verwenden, legen Sie %1 in
%2
und klicken in der Bibliothek auf „Alle Stunden prüfen“.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation>Eine Stunde entpacken</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation>Gepackte Orvane-Stunden (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation>Stunde nicht entpackt</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation>Die Stunde „%1“ ist als Stunde %2 entpackt.</translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation> Ihre Dateien liegen in

%1</translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation>Stunde entpackt</translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation>Die frühere Fassung kann nicht gelesen werden: Sie wurde vielleicht inzwischen entfernt (etwa von einem anderen Computer, der den Ordner der Stunden mitbenutzt).</translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation>Die frühere Fassung ist beschädigt: Sie ist keine vollständige Stundendatei.</translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation>Die frühere Fassung konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation>Es gibt keine Stunde %1.</translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation>Orvane konnte sie nicht als Stunde %1 speichern. %2</translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation>nicht vermerkt</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation>gespeichert am %1</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> auf %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Fassungen</translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation>Frühere Fassungen der Stunde %1, „%2“:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation>Diese Stunde hat noch keine früheren Fassungen.

Orvane bewahrt die Stunde jedes Mal so auf, wie sie war, wenn ein Speichern sie ändert; nach ihrer nächsten Änderung gibt es also eine.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation>Die Stunde so machen, wie diese Fassung ist; die Stunde, wie sie jetzt ist, wird zuerst als Fassung aufbewahrt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation>Von einem älteren Orvane oder einem anderen Programm gespeichert, das den Ort nicht angibt</translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation>Diese Fassung ist beschädigt oder nicht mehr da: Sie kann weder gezeigt noch wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation>Ihre Abspielliste („%1“, %2):</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>Diese Fassung wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation>Stunde %1, „%2“, so wiederherstellen, wie sie %3 war?

Die Stunde, wie sie jetzt ist, wird zuerst als frühere Fassung aufbewahrt, sodass Sie zu ihr zurückkehren können.</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation>Stunde %1 wurde NICHT wiederhergestellt: Sie ist, wie sie war.

%2</translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation>Stunde %1 ist schon genau wie diese Fassung: Es gab nichts wiederherzustellen.</translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation>Fassung wiederhergestellt</translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation>Stunde %1 ist jetzt, wie sie %2 war.

Die Stunde, wie sie bis eben war, ist die neueste ihrer früheren Fassungen.</translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation>Fassung als Stunde %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation>Ein anderer Computer hatte Stunde %1 inzwischen gespeichert, und beide wurden behalten: Die Fassung %2 ist jetzt Stunde %3, und Stunde %1 bleibt, wie der andere Computer sie gespeichert hat.</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation>Stunden nach Kategorie</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation>Bibliothek der Stunden</translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation>Stunden werden gelesen: %1 von %2</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation> - Ohne bestimmte Kategorie</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation>Bibliothek der Stunden: Stunde auswählen</translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation>Klicken Sie auf die Stunde, die Sie auswählen möchten ...</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alle öffnen</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Alle Stunden prüfen</translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation>Dateien suchen, die nicht mehr dort liegen, wo ihre Stunden sie erwarten, und herausfinden, wohin sie gewandert sind</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Stunde entpacken…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Eine auf einem anderen Computer gepackte Stunde mit ihren Dateien hereinholen</translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation>Frühere Fassungen...</translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation>Die markierte Stunde so sehen, wie sie vor ihren letzten Speicherungen war, und eine davon wiederherstellen.
Markieren Sie eine Stunde mit den Pfeiltasten oder per Rechtsklick.</translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation>Hinweis: Die Stunden sind nach Kategorien geordnet.
Ein Klick auf eine Kategorie öffnet oder schließt sie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation>Stunden werden gelesen: %v von %m</translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation>Die Dateien aller Stunden werden geprüft…</translation>
    </message>
    <message>
        <source>open it</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation>Orvane öffnet sie jetzt.</translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation>ein anderer Computer</translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation>Stunde %1 wird gerade auf einem anderen Computer gespeichert oder geändert (%2).

Orvane macht weiter, sobald er fertig ist. Auf einen Computer, der nicht mehr antwortet, wird höchstens %3 Sekunden gewartet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation>Warten auf einen anderen Computer</translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation>Eine Stunde auf der Projektionsfläche</translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation>Über Orvane...</translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation>Ihre Meinung senden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation>Die Hilfe öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation>Orvane beenden</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Stunde entpacken…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Eine auf einem anderen Computer gepackte Stunde mit ihren Dateien hereinholen</translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation>Orvane läuft bereits</translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation>Orvane läuft bereits an anderer Stelle auf Ihrem System, und Sie können Orvane erst wieder starten, wenn die frühere Version geschlossen ist.

Klicken Sie jetzt auf &lt;OK&gt;, um diese Kopie zu schließen.</translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation>Ihre Meinung</translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation>Vorbereiten /
eine Stundenfolge
anlegen</translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation>Eine
Stundenfolge
abspielen</translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation>das Packen und Entpacken von Stunden</translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation>Die Stunde und ihre Dateien werden gepackt…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Für einen anderen Computer packen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird gestoppt…</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation>Dieses PDF-Dokument ist durch ein Passwort geschützt, daher kann seine erste Seite hier nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation>Dieses PDF-Dokument ist auf eine Weise gesperrt, die Orvane nicht öffnen kann, daher kann seine erste Seite hier nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation>Dieses PDF-Dokument konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation>Diese Datei ist beschädigt oder kein PDF-Dokument, daher kann ihre erste Seite nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation>Dieses PDF-Dokument hat keine Seiten zum Zeigen.</translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation>Android-Handy</translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation>Android-Tablet</translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation>Mac oder iPad</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>Windows-Computer</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>Linux-Computer</translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation>Handy oder Tablet</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation>Ihre Stunden können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation>Orvane kann nicht in den Ordner für Ihre Stunden neben dem Programm schreiben:
%1

Sie können die Stunden abspielen, die dort liegen, aber nichts kann gespeichert werden, bis Orvane in diesen Ordner schreiben kann. Bitte prüfen Sie, ob der Ordner vorhanden und nicht schreibgeschützt ist und ob der Datenträger oder USB-Stick nicht gesperrt oder voll ist.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation>Orvane kann nicht in den Ordner für Ihre Stunden schreiben:
%1

Er fehlte beim Start von Orvane oder konnte nicht beschrieben werden. Bitte prüfen Sie, ob der Ordner vorhanden und nicht schreibgeschützt ist und ob der Datenträger oder USB-Stick nicht gesperrt oder voll ist, und starten Sie Orvane dann neu.</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation>Orvane kann den Ordner für Ihre Stunden weder anlegen noch beschreiben:
%1

Sie können die Stunden abspielen, die dort liegen, aber nichts kann gespeichert werden, bis Orvane in diesen Ordner schreiben kann. Bitte prüfen Sie, ob Ihr persönlicher Ordner schreibgeschützt oder voll ist.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation>Orvane kann nicht in den Ordner für Ihre Stunden schreiben:
%1

Er konnte beim Start von Orvane nicht angelegt oder beschrieben werden. Bitte prüfen Sie, ob Ihr persönlicher Ordner schreibgeschützt oder voll ist, und starten Sie Orvane dann neu.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation>Orvane kann den Ordner für seine Einstellungen weder anlegen noch beschreiben:
%1

Ihre Stunden werden wie üblich gespeichert, aber Orvane merkt sich nicht, welche Stunde Sie zuletzt verwendet haben.</translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation>Er wird nicht gefunden. Liegt er auf einer Netzwerkfreigabe, ist die Freigabe vielleicht nicht verbunden; oder der Ordner wurde verschoben oder umbenannt.</translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation>Es ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation>Orvane kann nicht hineinschreiben: Er ist für Sie vielleicht schreibgeschützt oder voll.</translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation>Der Ordner der Stunden kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation>Die Einstellungen von Orvane nennen diesen Ordner für Ihre Stunden:
%1

%2

Üblichen Ordner nehmen: Vorerst werden die Stunden gelesen aus und gespeichert in
%3
Die Einstellung bleibt, wie sie ist, daher wird dieser Ordner beim nächsten Start von Orvane wieder verwendet.

Diesen Ordner behalten: Sie können die Stunden abspielen, die dort liegen, aber keine kann gespeichert werden, bis Orvane mit funktionierendem Ordner neu gestartet wird.</translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation>Orvane kann den in seinen Einstellungen genannten Ordner der Stunden nicht verwenden:
%1

%2

Sobald der Ordner wieder funktioniert, starten Sie Orvane neu.</translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation>Datei nicht gefunden: „%1“ wurde nicht geöffnet. Der nächste Druck spielt den Eintrag danach.</translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation>Ende der Stunde: Jeder Eintrag wurde abgespielt. „Von vorn“ spielt sie noch einmal von oben.</translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation>Kein Programm hat „%1“ geöffnet (%2): Wählen Sie auf diesem Computer ein Programm für diese Art von Datei. Der nächste Druck spielt den Eintrag danach.</translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation>eine Datei ohne Endung</translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation>.%1-Datei</translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation>Abspielliste</translation>
    </message>
    <message>
        <source> No.</source>
        <translation> Nr.</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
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
        <translation>Gezeigt: %1. %2 – die Stunde ist zu Ende</translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation>Die Stunde ist zu Ende</translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation>Gezeigt: %1. %2</translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation>Noch nichts gezeigt</translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation>Name, Kategorie oder Farbe ändern</translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation>Diese Stunde umbenennen usw.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; schließen</translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation>Abspielliste: Die Dateien dieser Stunde:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation>Eintrag in der Liste nach oben schieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation>Eintrag in der Liste nach unten schieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation>Diesen Eintrag löschen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation>Prüfen, ob alle Dateien noch da sind</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation>Eine Stunde aus Ihrer Bibliothek auswählen</translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation>Diesen Bildschirm schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation>Prüfen nicht nötig</translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation>Ihre Stunde ist zurzeit leer – klicken Sie auf dem Vorbereiten-Bildschirm auf „Durchsuchen“, um eine Datei zu finden und hinzuzufügen.</translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation>Prüfung erfolgreich</translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation>Ihre Stunde wurde erfolgreich geprüft.  Alle Dateien dieser Stunde sind vorhanden.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation>ACHTUNG!  Einige Dateien werden nicht gefunden.
Diese Dateien sind in der Spalte „Nr.“ mit einem Sternchen (*) markiert.</translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation>Möchten Sie „%1“ wirklich aus Ihrer Stunde entfernen?</translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation>Keine Stunde zum Umbenennen</translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation>Es gibt noch keine Stunde zum Umbenennen.

Klicken Sie auf dem Vorbereiten-Bildschirm auf „Neue Stunde“, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation>Stunde nicht umbenannt</translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation>

Es wurde nichts umbenannt. Klicken Sie auf „Auswählen“, um die Stunde so zu öffnen, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation>Stunde umbenennen</translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation>Diese Stunde umbenennen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation>Diese Datei konnte nicht gelesen werden und kann daher hier nicht gezeigt werden. Sie ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation>das Zeigen von PDF-Dokumenten, Zeichnungen und großen Bildern</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation>Orvane kann die Datei „%1“ nicht öffnen – vielleicht gibt es ein Problem.</translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation>Problem %1: DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation>
Bitte notieren Sie dieses Problem und wenden Sie sich so bald wie möglich an die HelpLine.
Vielen Dank.</translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation>Orvane kann das nicht tun: Sein Teil für %1 fehlt oder ist beschädigt.

%2

Eine neue Installation von Orvane behebt das.</translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation>%1 ist nicht der Teil, den Orvane erwartet.</translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>Maximiert</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Handy-Fernbedienung</translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation>Scannen Sie diesen Code mit einem Handy oder Tablet im Netzwerk des Klassenraums:</translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation>Der Code zum Scannen</translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation>Mich fragen, bevor ein neues Handy beitritt</translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation>Ein Handy, das den Code scannt, wartet, bis Sie es zulassen: Die Klasse sieht den Code vielleicht</translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation>Alle Handys trennen</translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation>Trennt jedes Handy und erzeugt einen neuen Code: Der alte funktioniert nicht mehr</translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation>Noch kein Handy verbunden</translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation>1 Handy verbunden</translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation>%1 Handys verbunden</translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation>Es wurde kein Netzwerk im Klassenraum gefunden: Nur dieser Computer kann die Seite öffnen.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Handy %1 (%2)</translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation>%1 möchte beitreten</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation>%1, seit %2</translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation>Dieses Handy darf durch die Stunde schalten</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation>Dieses Handy darf nicht beitreten</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation>Trennt dieses Handy: Ohne den Code kann es nicht wieder beitreten</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation>Kein freier Netzwerk-Port von %1 bis %2.</translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation>Eine Stunde abspielen (unterrichten)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Stunde:</translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation>Sie können die Stunde wechseln, indem Sie auf „Auswählen“ klicken und eine andere wählen.</translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation>Eine Stunde wird gezeigt</translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation>Nächste abspielen</translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation>Die nächste (d. h. markierte) Datei der Abspielliste abspielen</translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation>Den letzten Eintrag noch einmal abspielen</translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation>Vom obersten Eintrag an neu beginnen</translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation>Stundenleiste</translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation>Eine kleine Leiste, die über jedem Programm bleibt, um durch die Stunde zu schalten, während ein anderes Programm vorne ist</translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation>Handy-Fernbedienung</translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation>Mit einem Handy oder Tablet im Netzwerk des Klassenraums durch die Stunde schalten</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Code zeigen</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation>Den Code der Handy-Fernbedienung noch einmal zeigen, damit ein weiteres Handy beitreten kann</translation>
    </message>
    <message>
        <source>On show</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation>Anzeigen auf:</translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation>Dateien zeigen auf</translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation>Dateien zeigen als</translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation>Wie das Fenster jeder Datei auf diesem Bildschirm gezeigt wird</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Den Projektor-Bildschirm schwarz machen und wieder zeigen</translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation>Tasten im
Unterricht…</translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation>Die Tasten Ihres Presenters wählen und wie Präsentationen starten</translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation>Leertaste, Bild ab oder → spielt den nächsten Eintrag; Bild auf oder ← spielt den davor. Ein Presenter funktioniert genauso.</translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation>Speicherort = %1</translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation>Ende der Stunde</translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation>Sie haben das Ende der Stunde erreicht.  Um neu zu beginnen, klicken Sie auf „Von vorn“.</translation>
    </message>
    <message>
        <source>a web address</source>
        <translation>eine Webadresse</translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation>die Handy-Fernbedienung</translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation>Die Handy-Fernbedienung kann nicht starten</translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation>Die Handy-Fernbedienung kann nicht starten: %1</translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation>In der Einstellungsdatei ist Port=%1 keine Portnummer, daher wird %2 verwendet.</translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation>Abgedunkelt</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Keine Stunde</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation>Jetzt: noch nichts</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort der Datei</translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation>Diese Datei liegt hier:

%1

Dateityp: %2</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation>Sie wurde auf einem anderen Computer geändert, und alle %1 Stunden sind belegt, daher kann Orvane nicht beide behalten, Stunde %2 und Ihre. Bitte löschen Sie eine Stunde, die Sie nicht mehr brauchen, und speichern Sie dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation>Beide behalten: Die andere Stunde bleibt, wie sie ist, aber alle %1 Stunden sind belegt, daher kann Ihre nicht daneben gespeichert werden, bis Sie eine Stunde löschen, die Sie nicht mehr brauchen.</translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation>Beide behalten: Die andere Stunde bleibt Stunde %1, und Ihre wird als Stunde %2 gespeichert.</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation>Ein anderer Computer hat die Stunde „%1“ um %3 als Stunde %2 gespeichert, nachdem Orvane diesen Platz für Ihre Stunde „%4“ frei gefunden hatte.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation>Stunde %1, „%2“, wurde um %3 auf einem anderen Computer gespeichert, nachdem Orvane sie hier geöffnet hatte.</translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation> Die Kopie dort heißt „%1“.</translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation>
Ersetzen: Ihre wird als Stunde %1 gespeichert, und die andere Stunde geht verloren.</translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation>Diese Stunde wurde auf einem anderen Computer gelöscht</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation>Stunde %1, „%2“, wurde auf einem anderen Computer gelöscht, nachdem Orvane sie hier geöffnet hatte.

Ihre Stunde wird wieder als Stunde %1 gespeichert, damit nichts von Ihrer Arbeit verloren geht. Wenn sie nicht mehr gebraucht wird, können Sie sie wieder löschen.</translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation>Ein anderer Computer hat an diesem Platz eine Stunde gespeichert</translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation>Diese Stunde wurde auf einem anderen Computer geändert</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation>Bilder &amp; Dokumente (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation>Die Stunde ist voll</translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation>Diese Stunde hat schon %1 Einträge, so viele, wie eine Stunde fassen kann, daher wurde nichts hinzugefügt.

Sie können einen Eintrag löschen, den Sie nicht mehr brauchen, oder auf „Neue Stunde“ klicken, um für den Rest eine weitere Stunde anzulegen.</translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation>Website-Adresse zu lang</translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation>Leider kann diese Website-Adresse nicht hinzugefügt werden: Sie ist %1 Zeichen lang, und eine Stunde kann höchstens %2 speichern.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation>Leider kann die Datei „%1“ nicht hinzugefügt werden: Ihr vollständiger Name mit ihren Ordnern ist %2 Zeichen lang, und eine Stunde kann höchstens %3 speichern.

Bitte kopieren Sie die Datei in einen Ordner mit einem kürzeren Namen und klicken Sie dann noch einmal auf „Durchsuchen“.</translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation>Geben Sie die vollständige Adresse („URL“) der Website ein, die Sie hinzufügen möchten, oder fügen Sie sie ein.
Zum Beispiel:
</translation>
    </message>
    <message>
        <source>   or   </source>
        <translation>   oder   </translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation>Stunde im Detail   (Vorab laden / Vorbereiten / Eine Stunde anlegen)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Vorbereiten</translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation> Schritt 1 </translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation>Eine Stunde auswählen:</translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation> Schritt 2 </translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation>Gewünschte Dateien auf der Festplatte suchen:</translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation> Schritt 3 </translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation> Schritt 4 </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation>Die gewünschten Dateien suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation>Datei zu dieser Stunde hinzufügen</translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation>Statt „Durchsuchen“ können Sie hier die URL einer Website eingeben</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Neue Stunde</translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation>Eine neue Stunde anlegen</translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation>Stunde löschen</translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation>Diese Stunde löschen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation>Speichern &amp;&amp; abspielen</translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation>Diese Stunde speichern und dann abspielen</translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation>Für anderen
Computer
packen…</translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation>Diese Stunde mit Kopien ihrer Dateien in einer Datei speichern, um sie zu einem anderen Computer mitzunehmen</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Dateidetails</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation>Zu einer Stunde gesammelte Dateien</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation>Eine von %1 gewählten Dateien: „Hinzufügen“ fügt alle in der gewählten Reihenfolge hinzu.</translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation>Keine Stunde zum Hinzufügen</translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation>Bitte legen Sie zuerst eine Stunde an oder wählen Sie eine aus: Es wurde nichts hinzugefügt, weil es keine Stunde gibt, zu der es hinzugefügt werden kann.

Klicken Sie auf „Neue Stunde“, um eine Stunde anzulegen, oder auf „Auswählen“, um eine aus Ihrer Bibliothek zu wählen, und fügen Sie dann die Datei oder Website noch einmal hinzu.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation>Sie haben noch keine Datei gewählt, daher wurde nichts hinzugefügt.

Klicken Sie auf „Durchsuchen“ (Schritt 2), um die gewünschte Datei zu finden, und dann auf „Hinzufügen“.</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Eine Website hinzufügen</translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation>URL der Website:</translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation>Keine Stunde zum Löschen</translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Es gibt noch keine Stunde zum Löschen.

Klicken Sie auf „Neue Stunde“, um eine anzulegen.</translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation>Diese Stunde wird gleich gelöscht ...</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Stunde „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation>Stunde nicht gelöscht</translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation>Leider konnte die Stunde „%1“ nicht gelöscht werden.

%2

Ort: %3

Die Stunde ist noch da, wie sie war.</translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation>Stunde gelöscht</translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation>Diese Stunde ist jetzt gelöscht.  Klicken Sie auf OK, um zum Startbildschirm zurückzukehren.</translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation>Keine Stunde zum Packen</translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Es gibt noch keine Stunde zum Packen.

Klicken Sie auf „Neue Stunde“, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation>Stunde nicht gepackt</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Für einen anderen Computer packen</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation>Gepackte Orvane-Stunden (*%1)</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation>Die Stunde „%1“ und ihre Dateien sind gepackt in

%2

Wählen Sie auf dem anderen Computer „Stunde entpacken…“ auf dem Startbildschirm von Orvane, oder öffnen Sie diese Datei mit Orvane.</translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation>

Diese Dateien wurden nicht gefunden und sind daher nicht im Paket:
%1</translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation>Stunde gepackt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation>Die Stunde „%1“ hat Änderungen, die noch nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation>Zur Stunde
hinzufügen:</translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation>oder eine
Website hinzufügen</translation>
    </message>
    <message>
        <source> (A letter of an alphabet other than the Western European ones takes two to four of these characters&apos; places.)</source>
        <translation> (Ein Buchstabe eines anderen als der westeuropäischen Alphabete belegt zwei bis vier dieser Zeichenplätze.)</translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation>Bildschirmpräsentation mit LibreOffice Impress</translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation>Präsentation mit Okular</translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation>Präsentation mit Evince</translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation>Präsentation mit Atril</translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation>Der Ordner der Stunden ist nicht erreichbar. Liegt er im Netzwerk, ist vielleicht das Netzwerk oder der Computer, der ihn freigibt, ausgefallen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane kann nicht in den Ordner der Stunden schreiben: Er ist vielleicht schreibgeschützt oder erlaubt keine Änderungen.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (Der Computer meldet: %1.)</translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation>Ein anderer Computer (%1) arbeitet seit mehr als einer Minute an dieser Stunde.</translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation>die Stundendatei
%1
zu öffnen, </translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation>eine neue Stunde anzulegen, </translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation>die Bibliothek zu zeigen, </translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation>auf dem Abspielen-Bildschirm zeigen</translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation>Orvane zeigt sie jetzt auf dem Vorbereiten-Bildschirm.</translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation>Orvane ist beschäftigt</translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation>Orvane wurde gebeten, %1aber ein anderer seiner Bildschirme ist offen. Bitte machen Sie dort fertig und schließen Sie ihn, dann versuchen Sie es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation>Üblichen Ordner nehmen</translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation>Diesen Ordner behalten</translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation>Kein Fenstermanager meldet Orvane hier neue Fenster: Dateien öffnen sich dort, wo der Desktop sie hinsetzt.</translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation>das Hören von Tasten, während ein anderes Programm vorne ist</translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation>Dieser Desktop lässt Orvane die Fenster anderer Programme nicht verschieben: Dateien öffnen sich dort, wo der Desktop sie hinsetzt.</translation>
    </message>
</context>
</TS>
