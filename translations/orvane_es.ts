<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they now use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names with letters or signs that a lesson cannot store (a lesson stores Western European letters only):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileClassification</name>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>General document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot store the character &apos;%1&apos; in a lesson&apos;s %2.

Please type the %2 another way, then click OK again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayListMarks</name>
    <message>
        <source>On show: %1. %2 – the lesson has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website address not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it contains letters or signs that a lesson cannot store (a lesson stores Western European letters only).

&apos;%1&apos;

Please copy the address again from your web browser&apos;s address bar, which usually gives it in a form that a lesson can store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its name, or the name of one of its folders, contains letters or signs that a lesson cannot store (a lesson stores Western European letters only).

Please rename the file, or copy it to a folder with a plainer name, then click &apos;Browse&apos; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   or   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
