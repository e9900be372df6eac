<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation>À propos d’Orvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation>Pour tous les détails, consultez&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;D’autres logiciels pour les enseignants&#xa0;: &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Vos séances sont conservées dans&#xa0;:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation>Réalisé par l’équipe Orvane</translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation>Écran noir Orvane</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation>Il n’y a encore aucune séance à vérifier.</translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation>
Orvane a d’abord cherché dans %1.</translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation>La séance est vérifiée&#xa0;: chaque fichier se trouve là où la séance l’attend.</translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation>Les %1 séances sont vérifiées&#xa0;: chaque fichier se trouve là où la séance l’attend.</translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation>Vérification de %1&#xa0;: %2 dans %3.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>séance</translation>
    </message>
    <message>
        <source>lessons</source>
        <translation>séances</translation>
    </message>
    <message>
        <source>file is</source>
        <translation>fichier manque</translation>
    </message>
    <message>
        <source>files are</source>
        <translation>fichiers manquent</translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation>
Orvane n’a trouvé ailleurs aucun fichier du même nom.</translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation>
Pour %1 d’entre eux, Orvane a trouvé un fichier du même nom&#xa0;: cliquez sur «&#xa0;Réparer les séances&#xa0;» pour utiliser les fichiers trouvés.</translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation>
Pour %1 d’entre eux, Orvane a trouvé des fichiers du même nom qu’il ne choisit pas tout seul, parce qu’il y en a plusieurs ou qu’ils appartiennent à une autre séance&#xa0;: ils sont listés ci-dessous. Pour en utiliser un, cliquez sur «&#xa0;Chercher dans ce dossier...&#xa0;» et choisissez le dossier où il se trouve.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation>Séance %1, «&#xa0;%2&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation>    Ligne %1, «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation>        manquant&#xa0;:    %1</translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation>        trouvé dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>        not found</source>
        <translation>        introuvable</translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation>        non réparé&#xa0;: un fichier du même nom, parmi les fichiers d’une autre séance&#xa0;:</translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation>        non réparé&#xa0;: plusieurs fichiers du même nom&#xa0;:</translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation>            et %1 autres</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Vérifier les séances</translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation>Chercher dans ce dossier...</translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation>Indiquez le dossier où les fichiers des séances ont été déplacés&#xa0;: Orvane y cherche d’abord, ainsi que dans ses sous-dossiers</translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation>Réparer les séances</translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation>Faire pointer chaque séance vers les fichiers du même nom trouvés ailleurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation>Chercher dans ce dossier</translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation>Recherche des fichiers des séances…</translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation>Aucune séance n’a pu être réparée.</translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation>Réparation de %1&#xa0;: %2 les fichiers trouvés.</translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation>elle utilise désormais</translation>
    </message>
    <message>
        <source>they now use</source>
        <translation>elles utilisent désormais</translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation>

%1 encore. Utilisez «&#xa0;Vérifier&#xa0;» ou «&#xa0;Parcourir&#xa0;» sur l’écran Préparation pour %2 retrouver.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>le</translation>
    </message>
    <message>
        <source>them</source>
        <translation>les</translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation>

Plus aucun fichier ne manque.</translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation>Séances réparées</translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation>Lancer l’élément suivant de la séance</translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation>Lancer l’élément précédent de la séance</translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation>Mettre l’écran du projecteur au noir, puis le rétablir</translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation>Dans le fichier de réglages, %1=%2 ne désigne aucune touche&#xa0;: %3 est donc utilisée.</translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation>La touche %1 est déjà prise par un autre programme&#xa0;: Orvane ne peut donc pas l’utiliser.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation>%1 ne peut pas servir de raccourci sur ce bureau.</translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation>Le module d’Orvane qui écoute les touches pendant qu’un autre programme est au premier plan est absent ou endommagé&#xa0;: utilisez la barre de séance. Réinstaller Orvane règle le problème.</translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation>Ce bureau ne permet pas à Orvane d’écouter les touches pendant qu’un autre programme est au premier plan&#xa0;: utilisez la barre de séance.</translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation>Depuis n’importe quel programme&#xa0;: %1 lance l’élément suivant, %2 revient en arrière, %3 met l’écran au noir.</translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation>Élément précédent</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation>Comme le bureau les ouvre</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation>%1 est déjà la touche pour %2&#xa0;: choisissez-en une autre pour %3.</translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation>%1 est la touche avec laquelle le programme au premier plan tourne ses pages&#xa0;: tant que l’écran Projection est ouvert, ce programme ne la reçoit plus.</translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation>Touches en classe</translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation>Cliquez sur Attribuer, puis appuyez sur le bouton de votre pointeur pour cette action. Touches libres qu’envoient les pointeurs et dont un programme au premier plan a rarement besoin&#xa0;: B ou point (écran noir), F5 ou Échap (lancer ou arrêter un diaporama), Tab.</translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation>Attribuer…</translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation>Appuyez ensuite sur le bouton du pointeur pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation>Touches habituelles</translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation>Revenir à Ctrl+Alt+Page suiv, Ctrl+Alt+Page préc et Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation>Ouverture des présentations&#xa0;:</translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation>Ouverture des fichiers PDF&#xa0;:</translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation>Réduire le fichier précédent quand le suivant s’ouvre</translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation>Appuyez sur le bouton…</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation>Le fichier de réglages ne peut pas être écrit&#xa0;: la touche n’est donc pas conservée.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation>Violet clair</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation>Merci d’utiliser Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation>La séance est pleine (une séance contient au plus %1 éléments)&#xa0;:</translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation>Noms complets, avec leurs dossiers, plus longs que les %1 caractères qu’une séance peut enregistrer&#xa0;:</translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation>Des dossiers, pas des fichiers (ajoutez plutôt les fichiers qu’ils contiennent)&#xa0;:</translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation>Fichiers qui ne sont plus là (déplacés, renommés ou supprimés)&#xa0;:</translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation>Texte qui n’est ni un fichier ni une adresse de site web&#xa0;:</translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation>Vérifiez l’adresse, ou copiez-la à nouveau depuis la barre d’adresse de votre navigateur, qui la donne en entier.</translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation>Ce n’est pas une adresse de site web</translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation>Désolé, ceci ne peut pas être ajouté comme site web&#xa0;: une adresse de site web ne contient pas d’espaces.

«&#xa0;%1&#xa0;»

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation>Désolé, «&#xa0;%1&#xa0;» ne peut pas être ajouté comme site web&#xa0;: une adresse de site web commence par le nom du site, qui contient un point, comme dans www.example.org.

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation>Désolé, «&#xa0;%1&#xa0;» n’est pas l’adresse d’une page web&#xa0;: ce texte ne peut donc pas être ajouté comme site web. L’adresse d’une page web commence par http:// ou https://, ou par le nom du site.

%2</translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation>Un fichier, pas un site web</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier de cet ordinateur, pas un site web.

Pour ajouter un fichier, cliquez sur «&#xa0;Parcourir&#xa0;» (étape 2), choisissez le fichier, puis cliquez sur «&#xa0;Ajouter&#xa0;».</translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation>Ajouté à la séance</translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation>L’élément a été ajouté à la séance.</translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation>Les %1 ont tous été ajoutés à la séance, dans l’ordre indiqué.</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Rien n’a été ajouté</translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation>Ceci n’a pas pu être ajouté à la séance&#xa0;:</translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation>Aucun des %1 n’a pu être ajouté à la séance&#xa0;:</translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation>Tout n’a pas été ajouté</translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation>%1 des %2 ont été ajoutés à la séance. Ceux-ci n’ont pas pu l’être&#xa0;:</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation>L’erreur suivante a été détectée dans Orvane&#xa0;:

Message d’erreur = %1

Veuillez noter le message d’erreur et les étapes qui y ont mené, puis contactez la HelpLine (%2) dès que possible.

Merci.</translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation>Message d’Orvane</translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation>Une erreur inconnue</translation>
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
        <translation>Image</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>General document</source>
        <translation>Document général</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Feuille de calcul</translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation>Document texte</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation>Enregistrement audio</translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation>(Ce fichier n’est pas une image)</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Aperçu de l’image</translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation>Ce fichier met trop de temps à être lu&#xa0;: il ne peut donc pas être affiché ici. Il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation>Image non affichée</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation>Désolé, le fichier «&#xa0;%1&#xa0;» est introuvable.

Il a peut-être été déplacé, supprimé ou renommé depuis que vous avez préparé cette séance... ou vous êtes peut-être maintenant sur un autre ordinateur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation>Cette aide n’est pas encore écrite en français&#xa0;: elle s’affiche donc en anglais.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation>Information manquante</translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation>Vous avez laissé la zone de saisie vide.

Cliquez sur OK, puis réessayez...</translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Bienvenue dans Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;Ce logiciel gratuit précharge vos fichiers pour les afficher l’un après l’autre en classe, avec le vidéoprojecteur.</translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation>Il est conçu pour &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; et les fichiers gratuits fournis avec ce livre, mais vous pouvez l’utiliser avec tous les fichiers que vous voulez montrer en classe,&lt;BR&gt;notamment &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Vidéo&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / fichiers &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt;, et aussi enregistrer les &lt;FONT color=&quot;#0080FF&quot;&gt;URL &lt;/FONT&gt;de pages web (par ex. YouTube) à afficher.</translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation>La dernière version et de nombreux fichiers gratuits sont sur  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;et d’autres fichiers gratuits sur &lt;/FONT&gt; %2</translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation>Nous espérons qu’Orvane vous plaît, et nous sommes toujours heureux de recevoir vos idées, remarques, suggestions, etc.

Pour nous envoyer un e-mail maintenant, cliquez sur «&#xa0;OK&#xa0;».    Au plaisir de vous lire, merci&#xa0;!</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation>Langue…</translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation>Choisir la langue d’Orvane</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation>Langue non enregistrée</translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation>Désolé, Orvane n’a pas pu enregistrer votre choix de langue&#xa0;: son fichier de réglages ne peut pas être écrit.

Orvane garde la même langue qu’avant.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation>Orvane parlera la langue de votre bureau dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation>Orvane parlera %1 dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation>Aucune nouvelle séance n’a été ajoutée.</translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation>Trop de séances</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation>Désolé, cette version d’Orvane est limitée à %1 séances.

Consultez notre site web pour plus de détails ou pour une mise à niveau.</translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation>Fiche de la séance</translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation>Saisissez un nom pour cette séance (et, si vous le souhaitez, rangez-la dans une «&#xa0;Catégorie&#xa0;» et/ou donnez-lui votre propre «&#xa0;Couleur&#xa0;»).</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nom de la séance&#xa0;:</translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation>Nom de la séance</translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation>Catégorie&#xa0;:   (FACULTATIF)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation>Choisir dans la liste ou en taper une nouvelle</translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation>Couleur&#xa0;:   (FACULTATIF)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name too long</source>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>A lesson&apos;s name has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This name takes %2.

Please shorten the name, then click OK again.</source>
        <translation>Le nom d’une séance a de la place pour %1 lettres des alphabets d’Europe occidentale ; une lettre d’un autre alphabet occupe deux à quatre de ces places. Ce nom en occupe %2.

Veuillez raccourcir le nom, puis cliquer de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Category too long</source>
        <translation>Catégorie trop longue</translation>
    </message>
    <message>
        <source>A lesson&apos;s category has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This category takes %2.

Please shorten the category, then click OK again.</source>
        <translation>La catégorie d’une séance a de la place pour %1 lettres des alphabets d’Europe occidentale ; une lettre d’un autre alphabet occupe deux à quatre de ces places. Cette catégorie en occupe %2.

Veuillez raccourcir la catégorie, puis cliquer de nouveau sur OK.</translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation>Les fichiers de cette séance font %1 Go au total, et une séance empaquetée peut contenir au plus 4 Go.

Rien n’a été empaqueté. Réduisez la séance, par exemple en la divisant en deux séances, puis empaquetez chacune d’elles.</translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation>Orvane n’a pas pu écrire la séance empaquetée
%1

Le disque est peut-être plein, ou cet emplacement n’est pas accessible en écriture. Choisissez un autre emplacement, par exemple une clé USB, et réessayez.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Séance non enregistrée</translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation>

Vos modifications sont toujours là, à l’écran. Vous pouvez réessayer une fois le problème réglé, ou enregistrer une copie ailleurs (dans vos documents, sur une clé USB) pour ne rien perdre.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation>Enregistrer une copie de la séance</translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation>Séances Orvane (*.VQL)</translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation>Copie enregistrée</translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation>Une copie de la séance «&#xa0;%1&#xa0;» est enregistrée dans

%2

La séance de votre bibliothèque n’a PAS été enregistrée. Pour récupérer la copie, ouvrez-la avec Orvane.</translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation>Copie non enregistrée</translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation>La copie n’a pas pu être enregistrée dans

%1

non plus. (L’ordinateur indique&#xa0;: %2.)</translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Séance non enregistrée</translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation>Le dossier des séances est introuvable. S’il se trouve sur un réseau, le réseau ou l’ordinateur qui le partage est peut-être arrêté&#xa0;; s’il se trouve sur une clé USB, la clé a peut-être été retirée.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane ne peut pas écrire dans le dossier des séances&#xa0;: il est peut-être en lecture seule, ou n’autorise pas les modifications.</translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation>Le disque ou le réseau est tombé en panne pendant l’écriture de la séance.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (L’ordinateur indique&#xa0;: %1.)</translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation>Vous avez cessé d’attendre un autre ordinateur qui travaillait sur cette séance.</translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation>Il n’y a pas de séance numéro %1.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation>La séance «&#xa0;%1&#xa0;» n’a PAS été enregistrée.

%2

Emplacement&#xa0;: %3</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation>Un autre ordinateur a enregistré la séance «&#xa0;%1&#xa0;» comme séance %2 le %3, après qu’Orvane a regardé ici.</translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation>La séance %1 a été modifiée ou remplacée sur un autre ordinateur le %2, après qu’Orvane l’a ouverte ici&#xa0;: elle s’appelle maintenant «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation>Son fichier ne peut pas être supprimé. Il est peut-être utilisé par un autre programme, ou le dossier des séances n’autorise pas les modifications.</translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation>Barre de séance Orvane</translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation>Faites glisser la barre pour la déplacer</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Retour</translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation>Lancer l’élément qui précède celui affiché</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>Suivant ▶</translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation>Lancer l’élément suivant</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Couvrir de noir l’écran du projecteur, puis le rétablir</translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation>Afficher Orvane</translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation>Ramener au premier plan l’écran Projection d’Orvane</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Voir le code</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation>Afficher le code de la télécommande par téléphone, pour qu’un téléphone puisse se connecter</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation>Texte plus grand, lisible du fond de la salle</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <source>Show again</source>
        <translation>Réafficher</translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation>Fin de la séance</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Ensuite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation>La séance «&#xa0;%1&#xa0;» n’est pas dans votre dossier des séances&#xa0;:
%2

Orvane va la copier dans ce dossier comme séance %3, puis %4. Le fichier lui-même reste tel quel.

Copier la séance maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation>Copier cette séance parmi vos séances&#xa0;?</translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation>Ce n’est pas une séance Orvane</translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation>Orvane ne peut pas ouvrir
%1

Ce n’est ni une séance Orvane ni une séance empaquetée. Choisissez un fichier de séance (comme LES_001.VQL) ou une séance empaquetée (se terminant par %2).</translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation>Orvane ne peut pas lire la séance empaquetée «&#xa0;%1&#xa0;»&#xa0;: le fichier est endommagé ou n’est pas une séance Orvane empaquetée.

Demandez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation>Orvane refuse de dépaqueter «&#xa0;%1&#xa0;»&#xa0;: %2

Rien n’a été dépaqueté. Demandez que la séance soit à nouveau empaquetée avec Orvane.</translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation>Orvane n’a pas pu écrire les fichiers de la séance dans
%1

Le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation>Les fichiers de la séance iraient dans
%1
mais une séance ne peut pas enregistrer un chemin aussi long, ni un chemin contenant ces caractères. Rien n’a été dépaqueté.</translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation>il contient bien plus de fichiers qu’une séance ne peut en avoir.</translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation>il contient un lien («&#xa0;%1&#xa0;»), qui pourrait pointer n’importe où sur cet ordinateur.</translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation>ses fichiers occuperaient plus de 4 Go.</translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation>ce n’est pas une séance Orvane empaquetée, car il ne contient aucune séance.</translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation>il contient un fichier dont le nom ou l’emplacement ne vient pas d’Orvane&#xa0;:
%1</translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation>un fichier qu’il contient dépasse la taille annoncée, comme dans un paquet endommagé ou trafiqué.</translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation>sa séance contient plus de 400 éléments.</translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation>sa liste de fichiers ne correspond pas à son contenu.</translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation>Les %1 séances sont toutes utilisées&#xa0;: Orvane ne peut donc pas en dépaqueter une autre. Effacez une séance dont vous n’avez plus besoin, puis réessayez.</translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation>Orvane n’a pas pu créer de dossier pour les fichiers de la séance dans
%1

Vérifiez que le dossier des séances est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation>un fichier qu’il contient devient, une fois dépaqueté, bien plus grand qu’annoncé.</translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation>Orvane n’a pas pu enregistrer la séance dépaquetée dans votre dossier des séances. Rien n’a été dépaqueté.

%1</translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation>Un fichier n’a pas été inclus, car il manquait lorsque la séance a été empaquetée. La séance l’indique comme manquant&#xa0;:</translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation>%1 fichiers n’ont pas été inclus, car ils manquaient lorsque la séance a été empaquetée. La séance les indique comme manquants&#xa0;:</translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation>
    Ligne %1, «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    et %1 autres</translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation>

Pour utiliser %1 ici, placez %1 dans
%2
puis cliquez sur «&#xa0;Vérifier les séances&#xa0;» dans la bibliothèque.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>ce fichier</translation>
    </message>
    <message>
        <source>them</source>
        <translation>ces fichiers</translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation>Ouvrir une séance empaquetée</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation>Séances Orvane empaquetées (*%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation>Séance non dépaquetée</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation>La séance «&#xa0;%1&#xa0;» est dépaquetée comme séance %2.</translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation> Ses fichiers sont dans

%1</translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation>Séance dépaquetée</translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation>La version antérieure ne peut pas être lue&#xa0;: elle a peut-être été supprimée entre-temps (par exemple par un autre ordinateur qui partage le dossier des séances).</translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation>La version antérieure est endommagée&#xa0;: ce n’est pas un fichier de séance complet.</translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation>La version antérieure n’a pas pu être lue jusqu’au bout.</translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation>Il n’y a pas de séance %1.</translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation>Orvane n’a pas pu l’enregistrer comme séance %1. %2</translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation>enregistrée le %1</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> sur %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation>Versions antérieures de la séance %1, «&#xa0;%2&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée le</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation>Cette séance n’a pas encore de version antérieure.

Orvane conserve la séance telle qu’elle était chaque fois qu’un enregistrement la modifie&#xa0;: il y en aura donc une après sa prochaine modification.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation>Remettre la séance dans l’état de cette version&#xa0;; la séance actuelle est d’abord conservée comme version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation>Enregistrée par une ancienne version d’Orvane ou par un autre programme, qui n’indique pas où</translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation>Cette version est endommagée ou n’existe plus&#xa0;: elle ne peut être ni affichée ni restaurée.</translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation>Sa liste de lecture («&#xa0;%1&#xa0;», %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>Restaurer cette version&#xa0;?</translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation>Restaurer la séance %1, «&#xa0;%2&#xa0;», dans sa version %3&#xa0;?

La séance actuelle est d’abord conservée comme version antérieure&#xa0;: vous pourrez donc y revenir.</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>Non restaurée</translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation>La séance %1 n’a PAS été restaurée&#xa0;: elle est restée telle quelle.

%2</translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Rien à restaurer</translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation>La séance %1 est déjà exactement comme cette version&#xa0;: il n’y avait rien à restaurer.</translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation>Version restaurée</translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation>La séance %1 est maintenant dans sa version %2.

La séance telle qu’elle était jusqu’ici est la plus récente de ses versions antérieures.</translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation>Version restaurée comme séance %1</translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation>Un autre ordinateur avait enregistré la séance %1 entre-temps, et les deux ont été conservées&#xa0;: la version %2 est maintenant la séance %3, et la séance %1 reste telle que l’autre ordinateur l’a enregistrée.</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation>Séances par catégorie</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation>Bibliothèque des séances</translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation>Lecture des séances&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation> - Sans catégorie précise</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation>Bibliothèque des séances&#xa0;: choisir une séance</translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation>Cliquez sur la séance que vous voulez choisir...</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Tout ouvrir</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Vérifier les séances</translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation>Chercher les fichiers qui ne sont plus là où leurs séances les attendent, et retrouver où ils sont partis</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Ouvrir un paquet…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Importer une séance qui a été empaquetée sur un autre ordinateur, avec ses fichiers</translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation>Versions antérieures...</translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation>Voir la séance sélectionnée telle qu’elle était avant ses derniers enregistrements, et restaurer l’une de ces versions.
Sélectionnez une séance avec les flèches du clavier, ou faites un clic droit dessus.</translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation>Remarque&#xa0;: les séances sont rangées par catégorie.
Cliquez sur une catégorie pour l’ouvrir ou la fermer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation>Lecture des séances&#xa0;: %v sur %m</translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation>Vérification des fichiers de toutes les séances…</translation>
    </message>
    <message>
        <source>open it</source>
        <translation>l’ouvrir</translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation>Orvane va maintenant l’ouvrir.</translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation>un autre ordinateur</translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation>La séance %1 est en cours d’enregistrement ou de modification sur un autre ordinateur (%2).

Orvane continue dès qu’il a terminé. Un ordinateur qui ne répond plus est attendu au maximum %3 secondes.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation>Attente d’un autre ordinateur</translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation>Une séance sur l’écran du projecteur</translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation>À propos d’Orvane</translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation>Donnez votre avis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation>Ouvrir le fichier d’aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation>Fermer Orvane</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Ouvrir un paquet…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Importer une séance qui a été empaquetée sur un autre ordinateur, avec ses fichiers</translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation>Orvane est déjà lancé</translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation>Orvane est déjà lancé ailleurs sur votre système, et vous ne pouvez pas relancer Orvane tant que la première instance n’a pas été fermée.

Cliquez maintenant sur &lt;OK&gt; pour fermer cette copie.</translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation>Préparer /
créer
une séance</translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation>Projeter
une
séance</translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation>l’empaquetage et le dépaquetage des séances</translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation>Empaquetage de la séance et de ses fichiers…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Empaqueter pour un autre ordinateur</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation>Ce document PDF est protégé par un mot de passe&#xa0;: sa première page ne peut donc pas être affichée ici.</translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation>Ce document PDF est verrouillé d’une manière qu’Orvane ne sait pas ouvrir&#xa0;: sa première page ne peut donc pas être affichée ici.</translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation>Ce document PDF n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation>Ce fichier est endommagé ou n’est pas un document PDF&#xa0;: sa première page ne peut donc pas être affichée.</translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation>Ce document PDF n’a aucune page à afficher.</translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation>Téléphone Android</translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation>Tablette Android</translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation>Mac ou iPad</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>Ordinateur Windows</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>Ordinateur Linux</translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation>téléphone ou tablette</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation>Vos séances ne peuvent pas être enregistrées</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation>Orvane ne peut pas écrire dans le dossier de vos séances, à côté du programme&#xa0;:
%1

Vous pouvez projeter les séances qui s’y trouvent, mais rien ne peut être enregistré tant qu’Orvane ne peut pas écrire dans ce dossier. Vérifiez que le dossier existe et n’est pas en lecture seule, et que le disque (ou la clé USB) n’est ni verrouillé ni plein.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation>Orvane ne peut pas écrire dans le dossier de vos séances&#xa0;:
%1

Il était absent ou inaccessible en écriture au démarrage d’Orvane. Vérifiez que le dossier existe et n’est pas en lecture seule, et que le disque (ou la clé USB) n’est ni verrouillé ni plein, puis redémarrez Orvane.</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation>Orvane ne peut ni créer le dossier de vos séances ni y écrire&#xa0;:
%1

Vous pouvez projeter les séances qui s’y trouvent, mais rien ne peut être enregistré tant qu’Orvane ne peut pas écrire dans ce dossier. Vérifiez que votre dossier personnel n’est ni en lecture seule ni plein.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation>Orvane ne peut pas écrire dans le dossier de vos séances&#xa0;:
%1

Il n’a pas pu être créé ou n’était pas accessible en écriture au démarrage d’Orvane. Vérifiez que votre dossier personnel n’est ni en lecture seule ni plein, puis redémarrez Orvane.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Vos réglages ne peuvent pas être enregistrés</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation>Orvane ne peut ni créer le dossier de ses réglages ni y écrire&#xa0;:
%1

Vos séances sont enregistrées normalement, mais Orvane ne retiendra pas la dernière séance que vous avez utilisée.</translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation>Il est introuvable. S’il se trouve sur un partage réseau, ce partage n’est peut-être pas connecté&#xa0;; ou bien le dossier a été déplacé ou renommé.</translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation>C’est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation>Orvane ne peut pas y écrire&#xa0;: il est peut-être en lecture seule pour vous, ou plein.</translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation>Le dossier des séances ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation>Les réglages d’Orvane indiquent ce dossier pour vos séances&#xa0;:
%1

%2

Utiliser le dossier habituel&#xa0;: pour l’instant, les séances sont lues et enregistrées dans
%3
Le réglage reste tel quel&#xa0;: ce dossier sera donc à nouveau utilisé au prochain démarrage d’Orvane.

Garder ce dossier&#xa0;: vous pouvez projeter les séances qui s’y trouvent, mais aucune ne peut être enregistrée tant qu’Orvane n’a pas été redémarré avec un dossier qui fonctionne.</translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation>Orvane ne peut pas utiliser le dossier des séances indiqué dans ses réglages&#xa0;:
%1

%2

Une fois le dossier de nouveau accessible, redémarrez Orvane.</translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation>Fichier introuvable&#xa0;: «&#xa0;%1&#xa0;» n’a pas été ouvert. Le prochain appui lance l’élément qui le suit.</translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation>Fin de la séance&#xa0;: tous les éléments ont été lancés. Le bouton Recommencer la reprend depuis le début.</translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation>Aucun programme n’a ouvert «&#xa0;%1&#xa0;» (%2)&#xa0;: choisissez un programme pour ce type de fichier sur cet ordinateur. Le prochain appui lance l’élément qui le suit.</translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation>un fichier sans extension</translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation>fichier .%1</translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source> No.</source>
        <translation> N°</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Type</translation>
    </message>
</context>
<context>
    <name>PlayListMarks</name>
    <message>
        <source>On show: %1. %2 – the lesson has ended</source>
        <translation>À l’écran&#xa0;: %1. %2 – la séance est terminée</translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation>La séance est terminée</translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation>À l’écran&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation>Rien à l’écran pour l’instant</translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation>Modifier nom, catégorie ou couleur</translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation>Renommer cette séance, etc.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation>Liste de lecture de cette séance&#xa0;:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation>Monter l’élément dans la liste</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation>Descendre l’élément dans la liste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation>Retirer cet élément</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation>Vérifier que tous les fichiers existent encore</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation>Choisir une séance dans votre bibliothèque</translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation>Fermer cet écran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation>Vérification inutile</translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation>Votre séance est vide pour l’instant&#xa0;: cliquez sur «&#xa0;Parcourir&#xa0;» dans l’écran Préparation pour trouver et ajouter un fichier.</translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation>Vérification réussie</translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation>Votre séance a bien été vérifiée.  Tous les fichiers de cette séance existent.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation>ATTENTION&#xa0;!  Certains fichiers sont introuvables.
Ces fichiers sont marqués d’un astérisque (*) dans la colonne «&#xa0;N°&#xa0;».</translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation>Retirer l’élément&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation>Voulez-vous vraiment retirer «&#xa0;%1&#xa0;» de votre séance&#xa0;?</translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation>Aucune séance à renommer</translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation>Il n’y a pas encore de séance à renommer.

Cliquez sur «&#xa0;Nouvelle séance&#xa0;» dans l’écran Préparation pour en créer une.</translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation>Séance non renommée</translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation>

Rien n’a été renommé. Cliquez sur «&#xa0;Choisir&#xa0;» pour ouvrir la séance telle qu’elle est maintenant.</translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation>Renommer cette séance</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation>Ce fichier n’a pas pu être lu&#xa0;: il ne peut donc pas être affiché ici. Il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation>l’affichage des documents PDF, des dessins et des grandes images</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation>Orvane ne peut pas ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: il y a peut-être un problème.</translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation>Problème %1&#xa0;: FICHIER INTROUVABLE</translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation>
Veuillez noter ce problème et contacter la HelpLine dès que possible pour obtenir de l’aide.
Merci.</translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation>Orvane ne peut pas faire cela&#xa0;: son module pour %1 est absent ou endommagé.

%2

Réinstaller Orvane règle le problème.</translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation>%1 n’est pas le module qu’attend Orvane.</translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>Agrandie</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Télécommande par téléphone</translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation>Scannez ce code avec un téléphone ou une tablette connecté au réseau de la classe&#xa0;:</translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation>Le code à scanner</translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation>Me demander avant qu’un nouveau téléphone se connecte</translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation>Un téléphone qui scanne le code attend que vous l’autorisiez&#xa0;: la classe peut voir le code</translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation>Déconnecter tous les téléphones</translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation>Déconnecte tous les téléphones et crée un nouveau code&#xa0;: l’ancien ne fonctionne plus</translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation>Aucun téléphone connecté pour le moment</translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation>1 téléphone connecté</translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation>%1 téléphones connectés</translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation>Aucun réseau de classe n’a été trouvé&#xa0;: seul cet ordinateur peut ouvrir la page.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Téléphone %1 (%2)</translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation>%1 demande à se connecter</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation>%1, depuis %2</translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation>Ce téléphone pourra faire défiler la séance</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation>Ce téléphone ne pourra pas se connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation>Déconnecte ce téléphone&#xa0;: il ne pourra plus se connecter sans le code</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation>Aucun port réseau libre entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation>Projeter une séance (en classe)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Séance&#xa0;:</translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation>Vous pouvez changer de séance en cliquant sur «&#xa0;Choisir&#xa0;» et en choisissant une autre séance.</translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation>Une séance en cours de projection</translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation>Lancer le suivant</translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation>Lancer le fichier suivant (celui qui est surligné) de la liste de lecture</translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation>Relancer le dernier élément</translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation>Recommencer depuis le premier élément</translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation>Barre de séance</translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation>Une petite barre qui reste au-dessus de tous les programmes, pour faire défiler la séance pendant qu’un autre programme est au premier plan</translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation>Faire défiler la séance depuis un téléphone ou une tablette connecté au réseau de la classe</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Voir le code</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation>Afficher à nouveau le code de la télécommande par téléphone, pour qu’un autre téléphone puisse se connecter</translation>
    </message>
    <message>
        <source>On show</source>
        <translation>À l’écran</translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation>Afficher sur&#xa0;:</translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation>Afficher les fichiers sur</translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation>Afficher les fichiers en</translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation>Comment la fenêtre de chaque fichier s’affiche sur cet écran</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Couvrir de noir l’écran du projecteur, puis le rétablir</translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation>Touches
en classe…</translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation>Choisir les touches de votre pointeur, et la façon dont démarrent les diaporamas</translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation>Espace, Page suiv ou → lance l’élément suivant&#xa0;; Page préc ou ← lance le précédent. Un pointeur de présentation fonctionne de la même façon.</translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation>Emplacement du fichier = %1</translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation>Fin de la séance</translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation>Vous avez atteint la fin de la séance.  Pour recommencer, cliquez sur «&#xa0;Recommencer&#xa0;».</translation>
    </message>
    <message>
        <source>a web address</source>
        <translation>une adresse web</translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation>la télécommande par téléphone</translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation>La télécommande par téléphone ne peut pas démarrer</translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation>La télécommande par téléphone ne peut pas démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation>Dans le fichier de réglages, Port=%1 n’est pas un numéro de port&#xa0;: %2 est donc utilisé.</translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation>Écran noir activé</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Aucune séance</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation>Maintenant&#xa0;: rien pour l’instant</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation>Ce fichier se trouve ici&#xa0;:

%1

Type de fichier&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation>Elle a été modifiée sur un autre ordinateur, et les %1 séances sont toutes utilisées&#xa0;: Orvane ne peut donc pas conserver à la fois la séance %2 et la vôtre. Effacez une séance dont vous n’avez plus besoin, puis enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation>Garder les deux&#xa0;: l’autre séance reste telle quelle, mais comme les %1 séances sont toutes utilisées, la vôtre ne pourra être enregistrée à côté qu’une fois effacée une séance dont vous n’avez plus besoin.</translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation>Garder les deux&#xa0;: l’autre séance reste la séance %1, et la vôtre est enregistrée comme séance %2.</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation>Un autre ordinateur a enregistré la séance «&#xa0;%1&#xa0;» comme séance %2 le %3, après qu’Orvane a trouvé cette place libre pour votre séance «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation>La séance %1, «&#xa0;%2&#xa0;», a été enregistrée sur un autre ordinateur le %3, après qu’Orvane l’a ouverte ici.</translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation> La copie qui s’y trouve s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation>
Remplacer&#xa0;: la vôtre est enregistrée comme séance %1, et l’autre séance est perdue.</translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation>Cette séance a été effacée sur un autre ordinateur</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation>La séance %1, «&#xa0;%2&#xa0;», a été effacée sur un autre ordinateur après qu’Orvane l’a ouverte ici.

Votre séance est de nouveau enregistrée comme séance %1, pour que vous ne perdiez rien. Si vous n’en avez plus besoin, vous pouvez l’effacer à nouveau.</translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation>Un autre ordinateur a enregistré une séance à cette place</translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation>Cette séance a été modifiée sur un autre ordinateur</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation>Images et documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation>La séance est pleine</translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation>Cette séance contient déjà %1 éléments, le maximum pour une séance&#xa0;: rien n’a donc été ajouté.

Vous pouvez retirer un élément dont vous n’avez plus besoin, ou cliquer sur «&#xa0;Nouvelle séance&#xa0;» pour commencer une autre séance avec le reste.</translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation>Adresse de site web trop longue</translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation>Désolé, cette adresse de site web ne peut pas être ajoutée&#xa0;: elle fait %1 caractères, et une séance peut en enregistrer au plus %2.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation>Désolé, le fichier «&#xa0;%1&#xa0;» ne peut pas être ajouté&#xa0;: son nom complet, avec ses dossiers, fait %2 caractères, et une séance peut en enregistrer au plus %3.

Copiez le fichier dans un dossier au nom plus court, puis cliquez à nouveau sur «&#xa0;Parcourir&#xa0;».</translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation>Tapez ou collez l’adresse complète («&#xa0;URL&#xa0;») du site web que vous voulez ajouter.
Par exemple&#xa0;:
</translation>
    </message>
    <message>
        <source>   or   </source>
        <translation>   ou   </translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation>Détails de la séance   (Précharger / Préparer / Créer une séance)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation> Étape 1 </translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation>Choisir une séance&#xa0;:</translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation> Étape 2 </translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation>Trouvez sur votre disque les fichiers voulus&#xa0;:</translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation> Étape 3 </translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation> Étape 4 </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation>Parcourir le disque pour trouver les fichiers voulus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation>Ajouter le fichier à cette séance</translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation>Au lieu d’utiliser «&#xa0;Parcourir&#xa0;», vous pouvez saisir ici l’URL d’un site web</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Nouvelle séance</translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation>Créer une nouvelle séance</translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation>Effacer la séance</translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation>Effacer cette séance</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation>Enregistrer &amp;&amp;
projeter</translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation>Enregistrer cette séance, puis la projeter</translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation>Empaqueter
la séance…</translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation>Enregistrer cette séance avec des copies de ses fichiers dans un seul fichier, à emporter sur un autre ordinateur</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Détails du fichier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation>Fichiers rassemblés dans une séance</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>Fichier à ouvrir</translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation>L’un des %1 fichiers choisis&#xa0;: «&#xa0;Ajouter&#xa0;» les ajoute tous, dans l’ordre choisi.</translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation>Aucune séance où ajouter</translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation>Créez ou choisissez d’abord une séance&#xa0;: rien n’a été ajouté, car il n’y a aucune séance où l’ajouter.

Cliquez sur «&#xa0;Nouvelle séance&#xa0;» pour créer une séance, ou sur «&#xa0;Choisir&#xa0;» pour en prendre une dans votre bibliothèque, puis ajoutez à nouveau le fichier ou le site web.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation>Vous n’avez pas encore choisi de fichier&#xa0;: rien n’a donc été ajouté.

Cliquez sur «&#xa0;Parcourir&#xa0;» (étape 2) pour trouver le fichier voulu, puis sur «&#xa0;Ajouter&#xa0;».</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Ajouter un site web</translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation>URL du site web&#xa0;:</translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation>Aucune séance à effacer</translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Il n’y a pas encore de séance à effacer.

Cliquez sur «&#xa0;Nouvelle séance&#xa0;» pour en créer une.</translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation>Vous allez effacer cette séance...</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation>Voulez-vous vraiment effacer la séance «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation>Séance non effacée</translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation>Désolé, la séance «&#xa0;%1&#xa0;» n’a pas pu être effacée.

%2

Emplacement&#xa0;: %3

La séance est toujours là, telle qu’elle était.</translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation>Séance effacée</translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation>Cette séance a été effacée.  Cliquez sur OK pour revenir à l’écran d’accueil.</translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation>Aucune séance à empaqueter</translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Il n’y a pas encore de séance à empaqueter.

Cliquez sur «&#xa0;Nouvelle séance&#xa0;» pour en créer une.</translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation>Séance non empaquetée</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Empaqueter pour un autre ordinateur</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation>Séances Orvane empaquetées (*%1)</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation>La séance «&#xa0;%1&#xa0;» et ses fichiers sont empaquetés dans

%2

Sur l’autre ordinateur, choisissez «&#xa0;Ouvrir un paquet…&#xa0;» sur l’écran d’accueil d’Orvane, ou ouvrez ce fichier avec Orvane.</translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation>

Ces fichiers sont introuvables, ils ne sont donc pas dans le paquet&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation>Séance empaquetée</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation>La séance «&#xa0;%1&#xa0;» contient des modifications qui ne sont pas encore enregistrées.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation>Ajouter à
la séance&#xa0;:</translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation>ou ajouter
un site web</translation>
    </message>
    <message>
        <source> (A letter of an alphabet other than the Western European ones takes two to four of these characters&apos; places.)</source>
        <translation> (Une lettre d’un alphabet autre que ceux d’Europe occidentale occupe deux à quatre de ces places de caractère.)</translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation>Diaporama LibreOffice Impress</translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation>Présentation Okular</translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation>Présentation Evince</translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation>Présentation Atril</translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation>Plus d’espace disponible sur l’appareil</translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation>Le dossier des séances est inaccessible. S’il se trouve sur un réseau, le réseau ou l’ordinateur qui le partage est peut-être arrêté.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane ne peut pas écrire dans le dossier des séances&#xa0;: il est peut-être en lecture seule, ou n’autorise pas les modifications.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (L’ordinateur indique&#xa0;: %1.)</translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation>Un autre ordinateur (%1) travaille sur cette séance depuis plus d’une minute.</translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation>d’ouvrir le fichier de séance
%1
</translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation>de créer une nouvelle séance, </translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation>d’afficher la bibliothèque, </translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation>l’afficher sur l’écran Projection</translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation>Orvane va maintenant l’afficher sur l’écran Préparation.</translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation>Orvane est occupé</translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation>On a demandé à Orvane %1mais un autre de ses écrans est ouvert. Terminez ce que vous y faites et fermez-le, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation>Utiliser le dossier habituel</translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation>Garder ce dossier</translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation>Aucun gestionnaire de fenêtres n’informe Orvane des nouvelles fenêtres ici&#xa0;: les fichiers s’ouvrent là où le bureau les place.</translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation>l’écoute des touches pendant qu’un autre programme est au premier plan</translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation>Ce bureau ne permet pas à Orvane de déplacer les fenêtres des autres programmes&#xa0;: les fichiers s’ouvrent là où le bureau les place.</translation>
    </message>
</context>
</TS>
