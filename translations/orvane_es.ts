<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation>Acerca de Orvane ...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation>Para más información, visite:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Más programas para docentes aquí: &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Las lecciones se guardan en:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation>Escrito por el equipo de Orvane</translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation>Orvane: pantalla en negro</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation>Todavía no hay lecciones que revisar.</translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation>
Orvane buscó primero en %1.</translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation>Se ha revisado la lección: cada archivo está donde la lección lo espera.</translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation>Se han revisado las %1 lecciones: cada archivo está donde su lección lo espera.</translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation>Revisión de %1: %2 en %3.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>lección</translation>
    </message>
    <message>
        <source>lessons</source>
        <translation>lecciones</translation>
    </message>
    <message>
        <source>file is</source>
        <translation>archivo falta</translation>
    </message>
    <message>
        <source>files are</source>
        <translation>archivos faltan</translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation>
Orvane no encontró en otro lugar ningún archivo con el mismo nombre.</translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation>
Orvane encontró un archivo con el mismo nombre para %1 de ellos: haga clic en «Reparar lecciones» para usar los archivos encontrados.</translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation>
Para %1 de ellos, Orvane encontró archivos con el mismo nombre que no elige por su cuenta, porque hay varios o porque pertenecen a otra lección: aparecen en la lista de abajo. Para usar uno, haga clic en «Buscar en esta carpeta...» y elija la carpeta donde está.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation>Lección %1, «%2»:</translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation>    Fila %1, «%2»</translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation>        falta:         %1</translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation>        encontrado en: %1</translation>
    </message>
    <message>
        <source>        not found</source>
        <translation>        no encontrado</translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation>        no reparado: hay un archivo con el mismo nombre entre los archivos de otra lección:</translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation>        no reparado: hay varios archivos con el mismo nombre:</translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation>            y %1 más</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Revisar todas las lecciones</translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation>Buscar en esta carpeta...</translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation>Indique la carpeta a la que se movieron los archivos de las lecciones: Orvane busca primero allí y en sus subcarpetas</translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation>Reparar lecciones</translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation>Hacer que cada lección use los archivos con el mismo nombre encontrados en otro lugar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation>Buscar en esta carpeta</translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation>Buscando los archivos de las lecciones…</translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation>No se ha podido reparar ninguna lección.</translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation>%1 %2 los archivos encontrados.</translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation>reparada: ahora usa</translation>
    </message>
    <message>
        <source>they now use</source>
        <translation>reparadas: ahora usan</translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation>

%1 todavía. Use «Revisar» o «Examinar» en la pantalla Preparar para encontrar%2.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>lo</translation>
    </message>
    <message>
        <source>them</source>
        <translation>los</translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation>

Ya no falta ningún archivo.</translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation>Lecciones reparadas</translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation>Mostrar el siguiente elemento de la lección</translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation>Mostrar el elemento anterior de la lección</translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation>Oscurecer el proyector y volver a mostrarlo</translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation>En el archivo de configuración, %1=%2 no indica ninguna tecla, así que se usa %3.</translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation>Otro programa ya usa %1, así que Orvane no puede usarla.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation>%1 no se puede usar como atajo de teclado en este escritorio.</translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation>Falta o está dañada la parte de Orvane que recibe las teclas mientras otro programa está delante: use la barra de lección. Se soluciona instalando Orvane de nuevo.</translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation>Este escritorio no permite que Orvane reciba las teclas mientras otro programa está delante: use la barra de lección.</translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation>Desde cualquier programa: %1 muestra el siguiente elemento, %2 vuelve atrás, %3 oscurece.</translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation>Siguiente elemento</translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation>Elemento anterior</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation>Como decida el escritorio</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation>%1 ya es la tecla de «%2»: elija otra para «%3».</translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation>%1 es la tecla con la que el programa que está delante pasa las páginas: mientras la pantalla Presentar esté abierta, ese programa ya no la recibe.</translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation>Teclas para la clase</translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation>Pulse «Asignar» y luego el botón del puntero para esa tarea. Teclas libres que envían los punteros y que el programa que está delante rara vez necesita: B o punto (pantalla negra), F5 o Esc (iniciar o terminar una presentación), Tab.</translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation>Asignar…</translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation>Pulse ahora el botón del puntero para: %1</translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation>Teclas habituales</translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation>Volver a Ctrl+Alt+Av Pág, Ctrl+Alt+Re Pág y Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation>Abrir presentaciones:</translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation>Abrir archivos PDF:</translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation>Minimizar el archivo anterior al abrirse el siguiente</translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation>Pulse el botón…</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation>No se puede escribir en el archivo de configuración, así que la tecla no se guarda.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation>Morado claro</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation>Gracias por usar Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation>La lección está llena (una lección admite como máximo %1 elementos):</translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation>Nombres completos, con sus carpetas, de más de los %1 caracteres que una lección puede guardar:</translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation>Carpetas, no archivos (añada en su lugar los archivos que contienen):</translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation>Archivos que ya no están (movidos, renombrados o eliminados):</translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation>Texto que no es ni un archivo ni una dirección web:</translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation>Compruebe la dirección o cópiela de nuevo de la barra de direcciones del navegador, que la da completa.</translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation>No es una dirección web</translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation>Esto no se puede añadir como sitio web: una dirección web no contiene espacios.

«%1»

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation>«%1» no se puede añadir como sitio web: una dirección web empieza por el nombre del sitio, que contiene un punto, como en www.example.org.

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation>«%1» no es la dirección de una página web, así que no se puede añadir como sitio web. La dirección de una página web empieza por http:// o https://, o por el nombre del sitio.

%2</translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation>Un archivo, no un sitio web</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation>«%1» es un archivo de este equipo, no un sitio web.

Para añadir un archivo, haga clic en «Examinar» (paso 2), elija el archivo y luego haga clic en «Añadir».</translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation>Añadido a la lección</translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation>El elemento se ha añadido a la lección.</translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation>Se han añadido a la lección los %1, en el orden indicado.</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>No se ha añadido nada</translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation>Esto no se ha podido añadir a la lección:</translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation>No se ha podido añadir a la lección ninguno de los %1:</translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation>No se ha añadido todo</translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation>Se han añadido a la lección %1 de los %2. Estos no se han podido añadir:</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation>Orvane ha detectado el siguiente error:

Mensaje de error = %1

Anote el mensaje de error y los pasos que llevaron a él, y póngase en contacto cuanto antes con la HelpLine (%2).

Gracias.</translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation>Mensaje de Orvane</translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation>Un error desconocido</translation>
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
        <translation>Imagen</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>Documento general</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation>Grabación de sonido</translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation>(Este archivo no es una imagen)</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation>Este archivo tarda demasiado en leerse, así que no se puede mostrar aquí. Puede que esté dañado.</translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation>Imagen no mostrada</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation>No se encuentra el archivo «%1».

Puede que se haya movido, eliminado o renombrado desde que se preparó esta lección... ¿o quizá está en otro equipo?</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation>Esta ayuda aún no está escrita en español, así que se muestra en inglés.</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation>Falta información</translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation>El campo se ha dejado en blanco.

Haga clic en Aceptar y vuelva a intentarlo...</translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Le damos la bienvenida a Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;Este programa gratuito sirve para precargar archivos y tenerlos listos para mostrarlos en orden durante la clase con un proyector.</translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation>Está pensado para usarse con &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; y los archivos gratuitos de ese libro, pero sirve para cualquier archivo que se quiera mostrar en clase,&lt;BR&gt;como &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Imagen&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;archivos &lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt;, y también guarda las &lt;FONT color=&quot;#0080FF&quot;&gt;URL &lt;/FONT&gt;de páginas web (p. ej., YouTube) para mostrarlas.</translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation>Descargue la última versión (y muchos otros archivos gratuitos) en  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;y más archivos gratuitos en &lt;/FONT&gt; %2</translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation>Esperamos que Orvane le resulte útil. Siempre nos alegra recibir ideas, comentarios, sugerencias, etc.

Para enviarnos un correo electrónico ahora, haga clic en «Aceptar».    Esperamos sus noticias. ¡Gracias!</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation>Idioma…</translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation>Elegir el idioma de Orvane</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation>Idioma no guardado</translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation>Orvane no ha podido guardar el idioma elegido: no se puede escribir en su archivo de configuración.

Orvane sigue en el mismo idioma que antes.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation>Orvane se mostrará en el idioma del escritorio a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation>Orvane se mostrará en %1 a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation>No se ha añadido ninguna lección nueva.</translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation>Demasiadas lecciones</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation>Lo sentimos, pero esta versión de Orvane admite como máximo %1 lecciones.

Visite nuestro sitio web para obtener más información o una versión ampliada.</translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation>Datos de la lección</translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation>Escriba un nombre para esta lección (y, si lo desea, asígnele una «Categoría» y/o un «Color» propio).</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nombre de la lección:</translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation>Nombre de la lección</translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation>Categoría:   (OPCIONAL)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation>Elija de la lista o escriba una categoría nueva</translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation>Color:   (OPCIONAL)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name too long</source>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>A lesson&apos;s name has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This name takes %2.

Please shorten the name, then click OK again.</source>
        <translation>El nombre de una lección tiene espacio para %1 letras de los alfabetos de Europa occidental; una letra de otro alfabeto ocupa de dos a cuatro de estos espacios. Este nombre ocupa %2.

Acorte el nombre y vuelva a hacer clic en «Aceptar».</translation>
    </message>
    <message>
        <source>Category too long</source>
        <translation>Categoría demasiado larga</translation>
    </message>
    <message>
        <source>A lesson&apos;s category has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This category takes %2.

Please shorten the category, then click OK again.</source>
        <translation>La categoría de una lección tiene espacio para %1 letras de los alfabetos de Europa occidental; una letra de otro alfabeto ocupa de dos a cuatro de estos espacios. Esta categoría ocupa %2.

Acorte la categoría y vuelva a hacer clic en «Aceptar».</translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation>Los archivos de esta lección ocupan en total %1 GB, y una lección empaquetada admite como máximo 4 GB.

No se ha empaquetado nada. Reduzca la lección, por ejemplo dividiéndola en dos lecciones, y empaquete cada una.</translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation>Orvane no ha podido escribir la lección empaquetada
%1

Puede que el disco esté lleno o que no se pueda escribir en ese lugar. Elija otro lugar, como una memoria USB, y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Lección no guardada</translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation>

Los cambios siguen aquí, en la pantalla. Se puede volver a intentar una vez resuelto el problema, o guardar una copia en otro lugar (en Documentos, en una memoria USB) para no perder nada.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation>Guardar una copia de la lección</translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation>Lecciones de Orvane (*.VQL)</translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation>Copia guardada</translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation>Se ha guardado una copia de la lección «%1» en

%2

La lección de la biblioteca NO se ha guardado. Para recuperar la copia, ábrala con Orvane.</translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation>Copia no guardada</translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation>Tampoco se ha podido guardar la copia en

%1

(El equipo indica: %2.)</translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Lección no guardada</translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation>No se encuentra la carpeta de las lecciones. Si está en la red, puede que la red o el equipo que la comparte no funcionen; si está en una memoria USB, puede que se haya retirado la memoria.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane no puede escribir en la carpeta de las lecciones: puede que sea de solo lectura o que no permita cambios.</translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation>El disco o la red fallaron mientras se escribía la lección.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (El equipo indica: %1.)</translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation>Se canceló la espera de otro equipo que estaba trabajando con esta lección.</translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation>No existe la lección número %1.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation>La lección «%1» NO se ha guardado.

%2

Ubicación: %3</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation>Otro equipo guardó la lección «%1» como lección %2 el %3, después de que Orvane consultara aquí.</translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation>La lección %1 se modificó o reemplazó en otro equipo el %2, después de que Orvane la abriera aquí: ahora se llama «%3».</translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation>No se puede eliminar su archivo. Puede que otro programa lo esté usando o que la carpeta de las lecciones no permita cambios.</translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation>Barra de lección de Orvane</translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation>Arrastre la barra para moverla</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Atrás</translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation>Mostrar el elemento anterior al que está en pantalla</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>Siguiente ▶</translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation>Mostrar el siguiente elemento</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Cubrir de negro la pantalla del proyector y volver a mostrarla</translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation>Mostrar Orvane</translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation>Traer al frente la pantalla Presentar de Orvane</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Ver código</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation>Mostrar el código del control remoto por teléfono para conectar un teléfono</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation>Texto más grande, para leerlo desde el fondo del aula</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>Show again</source>
        <translation>Volver a mostrar</translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation>Fin de la lección</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation>La lección «%1» no está en la carpeta de las lecciones:
%2

Orvane la copiará allí como lección %3 y %4. El archivo original queda como está.

¿Copiar la lección ahora?</translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation>¿Copiar esta lección a la biblioteca?</translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation>No es una lección de Orvane</translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation>Orvane no puede abrir
%1

No es una lección de Orvane ni una lección empaquetada. Elija un archivo de lección (como LES_001.VQL) o una lección empaquetada (terminada en %2).</translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation>Orvane no puede leer la lección empaquetada «%1»: el archivo está dañado o no es una lección empaquetada de Orvane.

Pida que le envíen el archivo de nuevo.</translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation>Orvane no desempaquetará «%1»: %2

No se ha desempaquetado nada. Pida que vuelvan a empaquetar la lección con Orvane.</translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation>Orvane no ha podido escribir los archivos de la lección en
%1

Puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation>Los archivos de la lección quedarían en
%1
pero una lección no puede guardar una ruta tan larga o con estos caracteres. No se ha desempaquetado nada.</translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation>contiene muchos más archivos de los que puede tener una lección.</translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation>contiene un enlace («%1») que podría apuntar a cualquier lugar de este equipo.</translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation>sus archivos ocuparían más de 4 GB.</translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation>no es una lección empaquetada de Orvane, porque no contiene ninguna lección.</translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation>contiene un archivo cuyo nombre o ubicación no es de los que crea Orvane:
%1</translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation>uno de sus archivos supera el tamaño que declara, como ocurre en un paquete dañado o manipulado.</translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation>su lección tiene más de 400 elementos.</translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation>su lista de archivos no coincide con lo que contiene.</translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation>Las %1 lecciones posibles ya están ocupadas, así que Orvane no puede desempaquetar otra. Borre una lección que ya no necesite y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation>Orvane no ha podido crear una carpeta para los archivos de la lección en
%1

Compruebe que se puede escribir en la carpeta de las lecciones y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation>uno de sus archivos, al desempaquetarse, ocupa mucho más de lo que declara.</translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation>Orvane no ha podido guardar la lección desempaquetada en la carpeta de las lecciones. No se ha desempaquetado nada.

%1</translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation>Un archivo no se ha incluido, porque faltaba cuando se empaquetó la lección. La lección indica que falta:</translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation>%1 archivos no se han incluido, porque faltaban cuando se empaquetó la lección. La lección indica que faltan:</translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation>
    Fila %1, «%2»: %3</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    y %1 más</translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation>

Para usar%1 aquí, hay que poner%1 en
%2
y hacer clic en «Revisar todas» en la biblioteca.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>lo</translation>
    </message>
    <message>
        <source>them</source>
        <translation>los</translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation>Desempaquetar una lección</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation>Lecciones empaquetadas de Orvane (*%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation>Lección no desempaquetada</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation>La lección «%1» se ha desempaquetado como lección %2.</translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation> Sus archivos están en

%1</translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation>Lección desempaquetada</translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation>No se puede leer la versión anterior: puede que se haya eliminado entretanto (quizá desde otro equipo que comparte la carpeta de las lecciones).</translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation>La versión anterior está dañada: no es un archivo de lección completo.</translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation>No se ha podido leer la versión anterior hasta el final.</translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation>No existe la lección %1.</translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation>Orvane no ha podido guardarla como lección %1. %2</translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation>sin registrar</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation>guardada el %1</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation>Versiones anteriores de la lección %1, «%2»:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation>Esta lección aún no tiene versiones anteriores.

Orvane conserva la lección tal como estaba cada vez que un guardado la cambia, así que habrá una después de su próximo cambio.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation>Dejar la lección como esta versión; antes, la lección tal como está ahora se conserva como versión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation>Guardada por un Orvane anterior o por otro programa, que no indica dónde</translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation>Esta versión está dañada o ya no existe: no se puede mostrar ni restaurar.</translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation>Su lista de reproducción («%1», %2):</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>¿Restaurar esta versión?</translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation>¿Restaurar la lección %1, «%2», tal como estaba %3?

Antes, la lección tal como está ahora se conserva como versión anterior, para poder volver a ella.</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>No restaurada</translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation>La lección %1 NO se ha restaurado: sigue como estaba.

%2</translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nada que restaurar</translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation>La lección %1 ya es exactamente igual que esta versión: no había nada que restaurar.</translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation>Versión restaurada</translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation>La lección %1 está ahora tal como estaba %2.

La lección tal como estaba hasta ahora es la más reciente de sus versiones anteriores.</translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation>Versión restaurada como lección %1</translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation>Otro equipo había guardado la lección %1 entretanto, y se han conservado las dos: la versión %2 es ahora la lección %3, y la lección %1 queda como la guardó el otro equipo.</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation>Lecciones por categoría</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation>Biblioteca de lecciones</translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation>Leyendo lecciones: %1 de %2</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation> - Sin categoría concreta</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation>Biblioteca de lecciones: elija una lección</translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation>Haga clic en la lección que quiera elegir ...</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir todo</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Revisar todas</translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation>Buscar los archivos que ya no están donde sus lecciones los esperan, y adónde han ido</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Desempaquetar lección…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Traer una lección empaquetada en otro equipo, con sus archivos</translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation>Versiones anteriores...</translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation>Ver la lección resaltada tal como estaba antes de sus últimos guardados, y restaurar una de esas versiones.
Para resaltar una lección, use las teclas de flecha o haga clic en ella con el botón derecho.</translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation>Nota: las lecciones se guardan por categorías.
Una categoría se abre o se cierra haciendo clic en ella.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation>Leyendo lecciones: %v de %m</translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation>Revisando los archivos de todas las lecciones…</translation>
    </message>
    <message>
        <source>open it</source>
        <translation>la abrirá</translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation>Orvane la abrirá ahora.</translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation>otro equipo</translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation>La lección %1 se está guardando o modificando en otro equipo (%2).

Orvane continuará en cuanto termine. Si un equipo deja de responder, se espera como máximo %3 segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation>Esperando a otro equipo</translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation>Una lección en la pantalla del proyector</translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation>Acerca de Orvane...</translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation>Cerrar Orvane</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Desempaquetar lección…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Traer una lección empaquetada en otro equipo, con sus archivos</translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation>Orvane ya está en marcha</translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation>Orvane ya se está ejecutando en otro lugar del sistema, y no se puede volver a abrir hasta que se cierre la copia anterior.

Haga clic en &lt;OK&gt; (Aceptar) para cerrar esta copia.</translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation>Sus comentarios</translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation>Preparar / crear
una
lección</translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation>Presentar
una
lección</translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation>empaquetar y desempaquetar lecciones</translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation>Empaquetando la lección y sus archivos…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Empaquetar para otro equipo</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation>Este documento PDF está protegido con contraseña, así que su primera página no se puede mostrar aquí.</translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation>Este documento PDF está bloqueado de una forma que Orvane no puede abrir, así que su primera página no se puede mostrar aquí.</translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation>No se ha podido leer este documento PDF.</translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation>Este archivo está dañado o no es un documento PDF, así que su primera página no se puede mostrar.</translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation>Este documento PDF no tiene páginas que mostrar.</translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation>Teléfono Android</translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation>Tableta Android</translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation>Mac o iPad</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>Equipo con Windows</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>Equipo con Linux</translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation>teléfono o tableta</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation>No se pueden guardar las lecciones</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation>Orvane no puede escribir en la carpeta de las lecciones, junto al programa:
%1

Se pueden presentar las lecciones que hay allí, pero no se podrá guardar nada hasta que Orvane pueda escribir en esta carpeta. Compruebe que la carpeta existe y no es de solo lectura, y que el disco o la memoria USB no están bloqueados ni llenos.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation>Orvane no puede escribir en la carpeta de las lecciones:
%1

No existía o no se podía escribir en ella cuando se inició Orvane. Compruebe que la carpeta existe y no es de solo lectura, y que el disco o la memoria USB no están bloqueados ni llenos; luego vuelva a iniciar Orvane.</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation>Orvane no puede crear la carpeta de las lecciones ni escribir en ella:
%1

Se pueden presentar las lecciones que hay allí, pero no se podrá guardar nada hasta que Orvane pueda escribir en esta carpeta. Compruebe que la carpeta personal no es de solo lectura ni está llena.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation>Orvane no puede escribir en la carpeta de las lecciones:
%1

No se pudo crear ni escribir en ella cuando se inició Orvane. Compruebe que la carpeta personal no es de solo lectura ni está llena; luego vuelva a iniciar Orvane.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>No se puede guardar la configuración</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation>Orvane no puede crear la carpeta de su configuración ni escribir en ella:
%1

Las lecciones se guardan como siempre, pero Orvane no recordará qué lección se usó la última vez.</translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation>No se encuentra. Si está en una carpeta compartida de la red, puede que no esté conectada; o puede que la carpeta se haya movido o renombrado.</translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation>Es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation>Orvane no puede escribir en ella: puede que sea de solo lectura para este usuario o que esté llena.</translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation>No se puede usar la carpeta de las lecciones</translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation>La configuración de Orvane indica esta carpeta para las lecciones:
%1

%2

Usar la carpeta habitual: por ahora, las lecciones se leen y se guardan en
%3
La configuración no cambia, así que esta carpeta se volverá a usar la próxima vez que se inicie Orvane.

Mantener esta carpeta: se pueden presentar las lecciones que hay allí, pero no se podrá guardar ninguna hasta que Orvane se vuelva a iniciar con la carpeta funcionando.</translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation>Orvane no puede usar la carpeta de las lecciones indicada en su configuración:
%1

%2

Cuando la carpeta vuelva a funcionar, inicie Orvane de nuevo.</translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation>Archivo no encontrado: «%1» no se ha abierto. La siguiente pulsación muestra el elemento que va después.</translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation>Fin de la lección: se han mostrado todos los elementos. «Desde el inicio» la vuelve a mostrar desde arriba.</translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation>Ningún programa ha abierto «%1» (%2): elija un programa para este tipo de archivo en este equipo. La siguiente pulsación muestra el elemento que va después.</translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation>un archivo sin extensión</translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation>archivo .%1</translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source> No.</source>
        <translation> N.º</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
</context>
<context>
    <name>PlayListMarks</name>
    <message>
        <source>On show: %1. %2 – the lesson has ended</source>
        <translation>En pantalla: %1. %2 – la lección ha terminado</translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation>La lección ha terminado</translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation>En pantalla: %1. %2</translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation>Todavía no hay nada en pantalla</translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation>Cambiar nombre, categoría o color</translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation>Cambiar datos</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation>Lista de reproducción: archivos cargados en esta lección:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation>Subir el elemento en la lista</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation>Bajar el elemento en la lista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation>Borrar este elemento</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation>Comprobar que todos los archivos siguen existiendo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation>Elegir una lección de la biblioteca</translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation>Cerrar esta pantalla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation>No hace falta revisar</translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation>La lección está vacía: haga clic en «Examinar» en la pantalla Preparar para buscar y añadir un archivo.</translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation>Revisión correcta</translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation>La lección se ha revisado correctamente.  Todos sus archivos existen.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Revisión fallida</translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation>¡ATENCIÓN!  No se encuentran algunos archivos.
Están marcados con un asterisco (*) en la columna «N.º».</translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation>¿Borrar el elemento?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation>¿Seguro que quiere quitar «%1» de la lección?</translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation>No hay lección que renombrar</translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation>Todavía no hay ninguna lección que renombrar.

Haga clic en «Nueva lección» en la pantalla Preparar para crear una.</translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation>Lección no renombrada</translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation>

No se ha renombrado nada. Haga clic en «Elegir» para abrir la lección tal como está ahora.</translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation>Cambiar nombre de la lección</translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation>Cambiar el nombre de esta lección</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation>No se ha podido leer este archivo, así que no se puede mostrar aquí. Puede que esté dañado.</translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation>mostrar documentos PDF, dibujos e imágenes grandes</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation>Orvane no puede abrir el archivo «%1»: puede que haya un problema.</translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation>Problema %1: NO SE ENCUENTRA EL ARCHIVO</translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation>
Anote este problema y póngase en contacto cuanto antes con la HelpLine para recibir ayuda.
Gracias.</translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation>Orvane no puede hacerlo: falta o está dañada su parte para %1.

%2

Se soluciona instalando Orvane de nuevo.</translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation>%1 no es la parte que Orvane espera.</translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>Maximizada</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Control remoto por teléfono</translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation>Escanee este código con un teléfono o una tableta conectados a la red del aula:</translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation>El código que hay que escanear</translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation>Preguntarme antes de que se conecte un teléfono nuevo</translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation>Un teléfono que escanea el código espera hasta que se le permita conectarse: puede que la clase vea el código</translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation>Desconectar todos los teléfonos</translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation>Desconecta todos los teléfonos y crea un código nuevo: el anterior deja de funcionar</translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation>Todavía no hay ningún teléfono conectado</translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation>1 teléfono conectado</translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation>%1 teléfonos conectados</translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation>No se ha encontrado la red del aula: solo este equipo puede abrir la página.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Teléfono %1 (%2)</translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation>%1 pide conectarse</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation>%1, desde las %2</translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation>Este teléfono podrá avanzar por la lección</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation>Este teléfono no podrá conectarse</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation>Desconecta este teléfono: no podrá volver a conectarse sin el código</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation>No hay ningún puerto de red libre entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation>Presentar una lección (dar la clase)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Lección:</translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation>Para cambiar de lección, haga clic en «Elegir» y elija otra.</translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation>Una lección en pantalla</translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation>Mostrar el siguiente</translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation>Mostrar el siguiente archivo (el resaltado) de la lista de reproducción</translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation>Volver a mostrar el último elemento</translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation>Desde el inicio</translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation>Volver a empezar desde el primer elemento</translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation>Barra de lección</translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation>Una pequeña barra que queda por encima de todos los programas, para avanzar por la lección mientras otro programa está delante</translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation>Avanzar por la lección desde un teléfono o una tableta conectados a la red del aula</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Ver código</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation>Volver a mostrar el código del control remoto por teléfono, para conectar otro teléfono</translation>
    </message>
    <message>
        <source>On show</source>
        <translation>En pantalla</translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation>Mostrar en:</translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation>Mostrar los archivos en</translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation>Mostrar los archivos como</translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation>Cómo se muestra la ventana de cada archivo en esa pantalla</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Cubrir de negro la pantalla del proyector y volver a mostrarla</translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation>Teclas de
la clase…</translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation>Elegir las teclas del puntero de presentaciones y cómo se inician las presentaciones</translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation>Espacio, Av Pág o → muestra el siguiente elemento; Re Pág o ← muestra el anterior. Un puntero de presentaciones funciona igual.</translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation>Ubicación del archivo = %1</translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation>Fin de la lección</translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation>Ha llegado al final de la lección.  Para volver a empezar, haga clic en «Desde el inicio».</translation>
    </message>
    <message>
        <source>a web address</source>
        <translation>una dirección web</translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation>el control remoto por teléfono</translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation>El control remoto por teléfono no puede iniciarse</translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation>El control remoto por teléfono no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation>En el archivo de configuración, Port=%1 no es un número de puerto, así que se usa %2.</translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation>Pantalla oscurecida</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Ninguna lección</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ahora: %1</translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation>Ahora: nada todavía</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation>Este archivo está aquí:

%1

Tipo de archivo: %2</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation>Se modificó en otro equipo, y las %1 lecciones posibles ya están ocupadas, así que Orvane no puede conservar a la vez la lección %2 y la suya. Borre una lección que ya no necesite y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation>Conservar las dos: la otra lección queda como está, pero las %1 lecciones posibles ya están ocupadas, así que la suya no se puede guardar junto a ella hasta que se borre una lección que ya no haga falta.</translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation>Conservar las dos: la otra lección sigue siendo la lección %1, y la suya se guarda como lección %2.</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation>Otro equipo guardó la lección «%1» como lección %2 el %3, después de que Orvane encontrara libre ese lugar para la lección «%4».</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation>La lección %1, «%2», se guardó en otro equipo el %3, después de que Orvane la abriera aquí.</translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation> La copia de allí se llama «%1».</translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation>
Reemplazarla: la suya se guarda como lección %1, y la otra lección se pierde.</translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation>Esta lección se ha borrado en otro equipo</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation>La lección %1, «%2», se borró en otro equipo después de que Orvane la abriera aquí.

La lección se vuelve a guardar como lección %1, para no perder nada. Si ya no hace falta, se puede volver a borrar.</translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation>Otro equipo ha guardado una lección en este lugar</translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation>Esta lección se ha modificado en otro equipo</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Reemplazarla</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar las dos</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation>Imágenes y documentos (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation>La lección está llena</translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation>Esta lección ya tiene %1 elementos, el máximo que admite una lección, así que no se ha añadido nada.

Se puede borrar un elemento que ya no haga falta, o hacer clic en «Nueva lección» para empezar otra lección con el resto.</translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation>Dirección web demasiado larga</translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation>Esta dirección web no se puede añadir: tiene %1 caracteres, y una lección puede guardar como máximo %2.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation>El archivo «%1» no se puede añadir: su nombre completo, con sus carpetas, tiene %2 caracteres, y una lección puede guardar como máximo %3.

Copie el archivo en una carpeta con un nombre más corto y vuelva a hacer clic en «Examinar».</translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation>Escriba o pegue la dirección completa («URL») del sitio web que quiere añadir.
Por ejemplo:
</translation>
    </message>
    <message>
        <source>   or   </source>
        <translation>   o   </translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation>Datos de la lección   (precargar / preparar / crear una lección)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Preparar</translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation> Paso 1 </translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation>Elija una lección:</translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation> Paso 2 </translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation>Busque en el disco los archivos que necesite:</translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation> Paso 3 </translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation> Paso 4 </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation>Buscar los archivos que necesite</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation>Añadir el archivo a esta lección</translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation>En lugar de usar «Examinar», aquí se puede escribir la URL de un sitio web</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Nueva lección</translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation>Crear una lección nueva</translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation>Borrar lección</translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation>Borrar esta lección</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation>Guardar &amp;&amp;
presentar</translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation>Guardar esta lección y presentarla</translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation>Empaquetar
para otro
equipo…</translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation>Guardar esta lección con copias de sus archivos en un solo archivo, para llevarla a otro equipo</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Datos del archivo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation>Archivos reunidos en una lección</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>Archivo para abrir</translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation>Uno de los %1 archivos elegidos: «Añadir» los añade todos, en el orden en que se eligieron.</translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation>No hay lección a la que añadir</translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation>Primero cree o elija una lección: no se ha añadido nada porque no hay ninguna lección a la que añadirlo.

Haga clic en «Nueva lección» para crear una lección, o en «Elegir» para escoger una de la biblioteca, y vuelva a añadir el archivo o el sitio web.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>No se ha elegido ningún archivo</translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation>Todavía no se ha elegido ningún archivo, así que no se ha añadido nada.

Haga clic en «Examinar» (paso 2) para buscar el archivo y luego en «Añadir».</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Añadir un sitio web</translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation>URL del sitio web:</translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation>No hay lección que borrar</translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Todavía no hay ninguna lección que borrar.

Haga clic en «Nueva lección» para crear una.</translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation>A punto de borrar esta lección ...</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation>¿Seguro que quiere borrar la lección «%1»?</translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation>Lección no borrada</translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation>No se ha podido borrar la lección «%1».

%2

Ubicación: %3

La lección sigue aquí, como estaba.</translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation>Lección borrada</translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation>Esta lección se ha borrado.  Haga clic en Aceptar para volver a la pantalla de inicio.</translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation>No hay lección que empaquetar</translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Todavía no hay ninguna lección que empaquetar.

Haga clic en «Nueva lección» para crear una.</translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation>Lección no empaquetada</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Empaquetar para otro equipo</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation>Lecciones empaquetadas de Orvane (*%1)</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation>La lección «%1» y sus archivos se han empaquetado en

%2

En el otro equipo, elija «Desempaquetar lección…» en la pantalla de inicio de Orvane, o abra este archivo con Orvane.</translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation>

Estos archivos no se han encontrado, así que no están en el paquete:
%1</translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation>Lección empaquetada</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de «%1»?</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation>La lección «%1» tiene cambios que aún no se han guardado.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation>Añadir a
la lección:</translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation>o añadir un
sitio web</translation>
    </message>
    <message>
        <source> (A letter of an alphabet other than the Western European ones takes two to four of these characters&apos; places.)</source>
        <translation> (Una letra de un alfabeto distinto de los de Europa occidental ocupa de dos a cuatro de estos espacios de carácter.)</translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation>En modo presentación de LibreOffice Impress</translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation>En modo presentación de Okular</translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation>En modo presentación de Evince</translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation>En modo presentación de Atril</translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation>No se puede acceder a la carpeta de las lecciones. Si está en la red, puede que la red o el equipo que la comparte no funcionen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>Orvane no puede escribir en la carpeta de las lecciones: puede que sea de solo lectura o que no permita cambios.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (El equipo indica: %1.)</translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation>Otro equipo (%1) lleva más de un minuto trabajando con esta lección.</translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation>abrir el archivo de lección
%1
</translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation>crear una lección nueva, </translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation>mostrar la biblioteca, </translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation>la mostrará en la pantalla Presentar</translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation>Orvane la mostrará ahora en la pantalla Preparar.</translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation>Orvane está ocupado</translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation>Se ha pedido a Orvane %1pero hay otra de sus pantallas abierta. Termine allí y ciérrela, y luego vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation>Usar la carpeta habitual</translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation>Mantener esta carpeta</translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation>Ningún gestor de ventanas informa aquí a Orvane de las ventanas nuevas: los archivos se abren donde los coloque el escritorio.</translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation>recibir las teclas mientras otro programa está delante</translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation>Este escritorio no permite que Orvane mueva las ventanas de otros programas: los archivos se abren donde los coloque el escritorio.</translation>
    </message>
</context>
</TS>
