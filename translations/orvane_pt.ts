<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation>Sobre o Orvane ...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation>Para mais informações, visite:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;Há mais programas para professores aqui: &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;As suas aulas estão guardadas em:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation>Escrito pela equipa do Orvane</translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation>Orvane – ecrã escurecido</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation>Ainda não há aulas para verificar.</translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation>
O Orvane procurou primeiro em %1.</translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation>A aula foi verificada: cada ficheiro está onde a aula o espera.</translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation>As %1 aulas foram verificadas: cada ficheiro está onde a sua aula o espera.</translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation>Verificação de %1: há %2 em falta em %3.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>aula</translation>
    </message>
    <message>
        <source>lessons</source>
        <translation>aulas</translation>
    </message>
    <message>
        <source>file is</source>
        <translation>ficheiro</translation>
    </message>
    <message>
        <source>files are</source>
        <translation>ficheiros</translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation>
O Orvane não encontrou noutro lugar nenhum ficheiro com o mesmo nome.</translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation>
O Orvane encontrou um ficheiro com o mesmo nome para %1 deles: clique em “Reparar aulas” para usar os ficheiros encontrados.</translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation>
Para %1 deles, o Orvane encontrou ficheiros com o mesmo nome que não escolhe sozinho, por serem vários ou por pertencerem a outra aula: estão listados abaixo. Para usar um deles, clique em “Procurar nesta pasta...” e escolha a pasta onde ele está.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation>Aula %1, “%2”:</translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation>    Linha %1, “%2”</translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation>        em falta:      %1</translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation>        encontrado em: %1</translation>
    </message>
    <message>
        <source>        not found</source>
        <translation>        não encontrado</translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation>        não reparado: um ficheiro com o mesmo nome, entre os ficheiros de outra aula:</translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation>        não reparado: vários ficheiros com o mesmo nome:</translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation>            e mais %1</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Verificar todas as aulas</translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation>Procurar nesta pasta...</translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation>Indicar a pasta para onde foram os ficheiros das aulas: o Orvane procura primeiro aí e nas pastas que ela contém</translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation>Reparar aulas</translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation>Fazer cada aula usar os ficheiros com o mesmo nome encontrados noutro lugar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation>Procurar nesta pasta</translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation>À procura dos ficheiros das aulas…</translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation>Não foi possível reparar nenhuma aula.</translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation>Reparação de %1: %2 os ficheiros encontrados.</translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation>a aula passa a usar</translation>
    </message>
    <message>
        <source>they now use</source>
        <translation>as aulas passam a usar</translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation>

Ainda há %1 em falta. Use “Verificar” ou “Procurar” no ecrã Preparar para encontrar %2.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>esse ficheiro</translation>
    </message>
    <message>
        <source>them</source>
        <translation>esses ficheiros</translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation>

Já não falta nenhum ficheiro.</translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation>Aulas reparadas</translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation>Mostrar o item seguinte da aula</translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation>Mostrar o item anterior da aula</translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation>Escurecer o projetor e voltar a mostrar a imagem</translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation>No ficheiro de configurações, %1=%2 não indica nenhuma tecla, por isso é usada a tecla %3.</translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation>A tecla %1 já está ocupada por outro programa, por isso o Orvane não a pode usar.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation>A tecla %1 não pode ser usada como atalho neste ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation>A parte do Orvane que recebe as teclas quando outro programa está em primeiro plano está em falta ou danificada: use a barra da aula. Instalar o Orvane de novo resolve o problema.</translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation>Este ambiente de trabalho não deixa o Orvane receber teclas quando outro programa está em primeiro plano: use a barra da aula.</translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation>Em qualquer programa: %1 mostra o item seguinte, %2 volta atrás, %3 escurece o ecrã.</translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation>Item seguinte</translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation>Item anterior</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation>Como no ambiente de trabalho</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation>%1 já é a tecla de “%2”: escolha outra para “%3”.</translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation>%1 é a tecla com que o programa em primeiro plano muda de página: enquanto o ecrã Apresentar estiver aberto, esse programa deixa de a receber.</translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation>Teclas na aula</translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation>Clique em “Atribuir” e depois pressione o botão do seu apresentador para essa função. Teclas livres que os apresentadores enviam e de que um programa em primeiro plano raramente precisa: B ou ponto (ecrã preto), F5 ou Esc (iniciar ou terminar uma apresentação), Tab.</translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation>Atribuir…</translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation>Depois pressione o botão do apresentador para: %1</translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation>Teclas habituais</translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation>Voltar a Ctrl+Alt+Page Down, Ctrl+Alt+Page Up e Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation>Apresentações abrem:</translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation>Ficheiros PDF abrem:</translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation>Minimizar o ficheiro anterior ao abrir o seguinte</translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation>Pressione o botão…</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation>Não é possível escrever no ficheiro de configurações, por isso a tecla não fica guardada.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation>Grená</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation>Lilás</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation>Obrigado por usar o Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation>A aula está cheia (uma aula leva no máximo %1 itens):</translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation>Nomes completos, com as pastas, com mais do que os %1 caracteres que uma aula consegue guardar:</translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation>Pastas, não ficheiros (em vez delas, adicione os ficheiros que estão lá dentro):</translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation>Ficheiros que já não estão lá (movidos, renomeados ou apagados):</translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation>Texto que não é um ficheiro nem um endereço de site:</translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation>Verifique o endereço ou copie-o novamente da barra de endereço do seu navegador, que o mostra completo.</translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation>Não é um endereço de site</translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation>Lamentamos, mas isto não pode ser adicionado como site: um endereço de site não tem espaços.

“%1”

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation>Lamentamos, mas “%1” não pode ser adicionado como site: um endereço de site começa pelo nome do site, que tem um ponto, como em www.example.org.

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation>Lamentamos, mas “%1” não é o endereço de uma página web, por isso não pode ser adicionado como site. O endereço de uma página web começa por http:// ou https://, ou pelo nome do site.

%2</translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation>Um ficheiro, não um site</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation>“%1” é um ficheiro deste computador, não um site.

Para adicionar um ficheiro, clique em “Procurar” (Passo 2), escolha o ficheiro e depois clique em “Adicionar”.</translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation>Adicionado à aula</translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation>O item foi adicionado à aula.</translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation>Os %1 foram todos adicionados à aula, pela ordem indicada.</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nada adicionado</translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation>Não foi possível adicionar isto à aula:</translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation>Não foi possível adicionar nenhum dos %1 à aula:</translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation>Nem tudo foi adicionado</translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation>Foram adicionados à aula %1 dos %2. Não foi possível adicionar estes:</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e mais %1</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation>Ocorreu o seguinte erro no Orvane:

Mensagem de erro = %1

Tome nota da mensagem de erro e dos passos que levaram ao erro e contacte a HelpLine (%2) assim que possível.

Obrigado.</translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation>Mensagem do Orvane</translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation>Um erro desconhecido</translation>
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
        <translation>Imagem</translation>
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
        <translation>Documento geral</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Folha de cálculo</translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation>Gravação de som</translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation>(Este ficheiro não é uma imagem)</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation>Este ficheiro demora demasiado a ler, por isso não pode ser mostrado aqui. Pode estar danificado.</translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation>Imagem não mostrada</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Ficheiro %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation>Lamentamos, mas o ficheiro “%1” não foi encontrado.

Pode ter sido movido, apagado ou renomeado desde que esta aula foi preparada .. ou talvez este seja outro computador?</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation>Esta ajuda ainda não está escrita em português, por isso é mostrada em inglês.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation>Falta informação</translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation>A caixa de texto ficou em branco.

Clique em OK e tente novamente...</translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Boas-vindas ao Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;Este programa gratuito prepara os ficheiros da sua aula, prontos para mostrar em sequência com um projetor.</translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation>Foi pensado para o livro &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; e os ficheiros gratuitos que o acompanham, mas pode usá-lo com quaisquer ficheiros que queira mostrar numa aula,&lt;BR&gt;incluindo &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Imagem&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Vídeo&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / ficheiros &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt;, e também guardar os &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;de páginas web (p. ex. YouTube) para mostrar.</translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation>Obtenha a versão mais recente (e muitos outros ficheiros gratuitos) em  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;e mais ficheiros gratuitos em &lt;/FONT&gt; %2</translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation>Esperamos que goste de usar o Orvane, e gostamos sempre de receber as suas ideias, opiniões, sugestões, etc.

Para nos enviar agora um e-mail, clique em “OK”.    Ficamos à espera de notícias suas – obrigado.</translation>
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
        <translation>Escolher o idioma do Orvane</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation>Idioma não guardado</translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation>Lamentamos, mas o Orvane não conseguiu guardar a escolha do idioma: não é possível escrever no seu ficheiro de configurações.

O Orvane mantém o idioma atual.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation>O Orvane vai usar o idioma do seu ambiente de trabalho a partir da próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation>O Orvane vai falar %1 a partir da próxima vez que for aberto.</translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation>Não foi criada nenhuma aula nova.</translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation>Demasiadas aulas</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation>Lamentamos, mas nesta versão do Orvane há um limite de %1 aulas.

Visite o nosso site para mais informações ou para obter uma versão mais completa.</translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation>Dados da aula</translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation>Escreva um nome para esta aula (e, se quiser, coloque-a numa “Categoria” e/ou dê-lhe uma “Cor” à sua escolha).</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nome da aula:</translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation>Nome da aula</translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation>Categoria:   (OPCIONAL)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation>Escolha da lista ou escreva uma nova</translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation>Cor:   (OPCIONAL)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name too long</source>
        <translation>Nome demasiado longo</translation>
    </message>
    <message>
        <source>A lesson&apos;s name has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This name takes %2.

Please shorten the name, then click OK again.</source>
        <translation>O nome de uma aula tem espaço para %1 letras dos alfabetos da Europa Ocidental; uma letra de outro alfabeto ocupa duas a quatro destas posições. Este nome ocupa %2.

Encurte o nome e clique novamente em OK.</translation>
    </message>
    <message>
        <source>Category too long</source>
        <translation>Categoria demasiado longa</translation>
    </message>
    <message>
        <source>A lesson&apos;s category has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This category takes %2.

Please shorten the category, then click OK again.</source>
        <translation>A categoria de uma aula tem espaço para %1 letras dos alfabetos da Europa Ocidental; uma letra de outro alfabeto ocupa duas a quatro destas posições. Esta categoria ocupa %2.

Encurte a categoria e clique novamente em OK.</translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation>Os ficheiros desta aula ocupam %1 GB no total, e uma aula empacotada pode ter no máximo 4 GB.

Nada foi empacotado. Torne a aula menor, por exemplo dividindo-a em duas aulas, e empacote cada uma delas.</translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation>O Orvane não conseguiu escrever a aula empacotada
%1

O disco pode estar cheio, ou não é possível escrever nesse local. Escolha outro local, como uma pen USB, e tente novamente.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Aula não guardada</translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation>

As suas alterações continuam aqui, no ecrã. Pode tentar novamente quando o problema estiver resolvido, ou guardar uma cópia noutro local (nos seus documentos, numa pen USB) para que nada se perca.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>Guardar uma cópia…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation>Guardar uma cópia da aula</translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation>Aulas do Orvane (*.VQL)</translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation>Cópia guardada</translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation>Foi guardada uma cópia da aula “%1” em

%2

A aula na sua biblioteca NÃO foi guardada. Para recuperar a cópia, abra-a com o Orvane.</translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation>Cópia não guardada</translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation>Também não foi possível guardar a cópia em

%1

(O computador indica: %2.)</translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation>Aula não guardada</translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation>Não é possível encontrar a pasta das aulas. Se estiver numa rede, a rede ou o computador que a disponibiliza pode estar desligado; se estiver numa pen USB, a pen pode ter sido retirada.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>O Orvane não consegue escrever na pasta das aulas: pode ser só de leitura ou não permitir alterações.</translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation>O disco ou a rede falhou durante a gravação da aula.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (O computador indica: %1.)</translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation>Interrompeu a espera por outro computador que trabalhava nesta aula.</translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation>Não existe a aula número %1.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation>A aula “%1” NÃO foi guardada.

%2

Onde: %3</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation>Outro computador guardou a aula “%1” como aula %2 em %3, depois de o Orvane ter verificado aqui.</translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation>A aula %1 foi alterada ou substituída noutro computador em %2, depois de o Orvane a ter aberto aqui: agora chama-se “%3”.</translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation>O ficheiro da aula não pode ser removido. Pode estar em uso noutro programa, ou a pasta das aulas pode não permitir alterações.</translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation>Barra da aula do Orvane</translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation>Arraste a barra para a mover</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ Voltar</translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation>Mostrar o item anterior ao que está em exibição</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>Seguinte ▶</translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation>Mostrar o item seguinte</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Cobrir de preto o ecrã do projetor e voltar a mostrar a imagem</translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation>Mostrar Orvane</translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation>Trazer para a frente o ecrã Apresentar do Orvane</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Ver código</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation>Mostrar o código do comando por telefone, para um telefone entrar</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation>Letra maior, para ler do fundo da sala</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>Letra menor</translation>
    </message>
    <message>
        <source>Show again</source>
        <translation>Mostrar de novo</translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation>Fim da aula</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>A seguir: %1</translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation>A aula “%1” não está na sua pasta das aulas:
%2

O Orvane vai copiá-la para lá como aula %3 e %4. O próprio ficheiro fica como está.

Copiar a aula agora?</translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation>Copiar esta aula para as suas aulas?</translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation>Não é uma aula do Orvane</translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation>O Orvane não consegue abrir
%1

Não é uma aula do Orvane nem uma aula empacotada. Escolha um ficheiro de aula (como LES_001.VQL) ou uma aula empacotada (terminada em %2).</translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation>O Orvane não consegue ler a aula empacotada “%1”: o ficheiro está danificado ou não é uma aula empacotada do Orvane.

Peça o ficheiro novamente.</translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation>O Orvane não vai desempacotar “%1”: %2

Nada foi desempacotado. Peça que a aula seja empacotada novamente com o Orvane.</translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation>O Orvane não conseguiu escrever os ficheiros da aula em
%1

O disco pode estar cheio.</translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation>Os ficheiros da aula ficariam em
%1
mas uma aula não consegue guardar um caminho tão longo, ou com estes caracteres. Nada foi desempacotado.</translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation>contém muito mais ficheiros do que uma aula pode ter.</translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation>contém um atalho (“%1”), que pode apontar para qualquer lugar deste computador.</translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation>os seus ficheiros ocupariam mais de 4 GB.</translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation>não é uma aula empacotada do Orvane, porque não contém nenhuma aula.</translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation>contém um ficheiro cujo nome ou local não é dos que o Orvane cria:
%1</translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation>um ficheiro lá dentro cresce além do tamanho que declara, como num pacote danificado ou adulterado.</translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation>a sua aula tem mais de 400 itens.</translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation>a sua lista de ficheiros não corresponde ao que contém.</translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation>Já existem %1 aulas, o máximo possível, por isso o Orvane não pode desempacotar mais nenhuma. Apague uma aula de que já não precise e tente novamente.</translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation>O Orvane não conseguiu criar uma pasta para os ficheiros da aula em
%1

Verifique se é possível escrever na pasta das aulas e tente novamente.</translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation>um ficheiro lá dentro fica muito maior ao desempacotar do que declara.</translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation>O Orvane não conseguiu guardar a aula desempacotada na sua pasta das aulas. Nada foi desempacotado.

%1</translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation>Um ficheiro não veio com ela, porque estava em falta quando a aula foi empacotada. A aula mostra-o como em falta:</translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation>%1 ficheiros não vieram com ela, porque estavam em falta quando a aula foi empacotada. A aula mostra-os como em falta:</translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation>
    Linha %1, “%2”: %3</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    e mais %1</translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation>

Para usar %1 aqui, coloque %1 em
%2
e clique em “Verificar aulas” na biblioteca.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>o ficheiro</translation>
    </message>
    <message>
        <source>them</source>
        <translation>os ficheiros</translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation>Desempacotar uma aula</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation>Aulas empacotadas do Orvane (*%1);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation>Aula não desempacotada</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation>A aula “%1” foi desempacotada como aula %2.</translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation> Os seus ficheiros estão em

%1</translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation>Aula desempacotada</translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation>Não é possível ler a versão anterior: pode ter sido removida entretanto (talvez por outro computador que use a mesma pasta das aulas).</translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation>A versão anterior está danificada: não é um ficheiro de aula completo.</translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation>Não foi possível ler a versão anterior até ao fim.</translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation>Não existe a aula %1.</translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation>O Orvane não conseguiu guardá-la como aula %1. %2</translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation>guardada em %1</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> no computador %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versões anteriores</translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation>Versões anteriores da aula %1, “%2”:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada em</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation>Esta aula ainda não tem versões anteriores.

Sempre que a aula é guardada com alterações, o Orvane conserva-a tal como estava antes, por isso haverá uma versão anterior depois da próxima alteração.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation>Pôr a aula como estava nesta versão; a aula tal como está agora é primeiro guardada como versão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation>Guardada por um Orvane mais antigo ou por outro programa, que não indica onde</translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation>Esta versão está danificada ou já não existe: não pode ser mostrada nem restaurada.</translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation>A sua lista de reprodução (“%1”, %2):</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>Restaurar esta versão?</translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation>Restaurar a aula %1, “%2”, tal como estava quando foi %3?

A aula tal como está agora é primeiro guardada como versão anterior, para que possa voltar a ela.</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>Não restaurada</translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation>A aula %1 NÃO foi restaurada: está como estava.

%2</translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nada a restaurar</translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation>A aula %1 já está exatamente como esta versão: não havia nada a restaurar.</translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation>Versão restaurada</translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation>A aula %1 está agora como estava quando foi %2.

A aula tal como estava até agora é a mais recente das suas versões anteriores.</translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation>Versão restaurada como aula %1</translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation>Outro computador tinha guardado a aula %1 entretanto, e as duas foram mantidas: a versão %2 é agora a aula %3, e a aula %1 fica como o outro computador a guardou.</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation>Aulas por categoria</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation>Biblioteca de aulas</translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation>Leitura das aulas: %1 de %2</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation> - Sem categoria específica</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation>Biblioteca de aulas: selecionar uma aula</translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation>Clique na aula que quer selecionar ...</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir todas</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Fechar todas</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>Verificar aulas</translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation>Procurar ficheiros que já não estão onde as suas aulas os esperam, e descobrir para onde foram</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Desempacotar aula</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Trazer uma aula empacotada noutro computador, com os seus ficheiros</translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation>Versões anteriores...</translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation>Ver a aula destacada tal como estava antes das últimas alterações guardadas e restaurar uma dessas versões.
Destaque uma aula com as teclas de seta ou clique nela com o botão direito.</translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation>Nota: as aulas estão arrumadas por categorias.
Clique numa categoria para a abrir ou fechar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation>Leitura das aulas: %v de %m</translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation>Verificação dos ficheiros de todas as aulas…</translation>
    </message>
    <message>
        <source>open it</source>
        <translation>abri-la</translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation>O Orvane vai abri-la agora.</translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation>outro computador</translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation>A aula %1 está a ser guardada ou alterada noutro computador (%2).

O Orvane continua assim que esse computador terminar. Por um computador que deixou de responder, o Orvane espera no máximo %3 segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation>À espera de outro computador</translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation>Uma aula no ecrã do projetor</translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation>Sobre o Orvane...</translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation>Envie-nos a sua opinião</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation>Abrir a ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation>Fechar o Orvane</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>Desempacotar aula</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>Trazer uma aula empacotada noutro computador, com os seus ficheiros</translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation>O Orvane já está aberto</translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation>O Orvane já está aberto noutro local do seu sistema, e não pode ser aberto de novo enquanto a versão anterior não for fechada.

Clique agora em &lt;OK&gt; para fechar esta cópia.</translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation>A sua opinião</translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation>Preparar / Criar
uma
aula</translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation>Apresentar
uma
aula</translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation>empacotar e desempacotar aulas</translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation>Empacotamento da aula e dos seus ficheiros…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Empacotar para outro computador</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>A parar…</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation>Este documento PDF está protegido por palavra-passe, por isso não é possível mostrar aqui a primeira página.</translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation>Este documento PDF está bloqueado de uma forma que o Orvane não consegue abrir, por isso não é possível mostrar aqui a primeira página.</translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation>Não foi possível ler este documento PDF.</translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation>Este ficheiro está danificado ou não é um documento PDF, por isso não é possível mostrar a primeira página.</translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation>Este documento PDF não tem páginas para mostrar.</translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation>Telefone Android</translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation>Tablet Android</translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation>Mac ou iPad</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>Computador Windows</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>Computador Linux</translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation>telefone ou tablet</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation>Não é possível guardar as suas aulas</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation>O Orvane não consegue escrever na pasta das suas aulas, junto ao programa:
%1

Pode apresentar as aulas que lá estão, mas nada pode ser guardado até o Orvane conseguir escrever nesta pasta. Verifique se a pasta existe e não é só de leitura, e se o disco ou a pen USB não está bloqueado ou cheio.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation>O Orvane não consegue escrever na pasta das suas aulas:
%1

A pasta não existia ou não era possível escrever nela quando o Orvane foi iniciado. Verifique se a pasta existe e não é só de leitura, e se o disco ou a pen USB não está bloqueado ou cheio; depois, inicie o Orvane novamente.</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation>O Orvane não consegue criar a pasta das suas aulas nem escrever nela:
%1

Pode apresentar as aulas que lá estão, mas nada pode ser guardado até o Orvane conseguir escrever nesta pasta. Verifique se a sua pasta pessoal não é só de leitura nem está cheia.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation>O Orvane não consegue escrever na pasta das suas aulas:
%1

Não foi possível criá-la nem escrever nela quando o Orvane foi iniciado. Verifique se a sua pasta pessoal não é só de leitura nem está cheia; depois, inicie o Orvane novamente.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Não é possível guardar as suas configurações</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation>O Orvane não consegue criar a pasta das suas configurações nem escrever nela:
%1

As suas aulas são guardadas normalmente, mas o Orvane não vai memorizar qual foi a última aula usada.</translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation>Não é possível encontrá-la. Se estiver numa pasta de rede, esta pode não estar ligada; ou a pasta pode ter sido movida ou renomeada.</translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation>É um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation>O Orvane não consegue escrever nela: pode ser só de leitura ou estar cheia.</translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation>Não é possível usar a pasta das aulas</translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation>As configurações do Orvane indicam esta pasta para as suas aulas:
%1

%2

Usar a pasta habitual: por agora, as aulas são lidas e guardadas em
%3
A configuração fica como está, por isso esta pasta volta a ser usada da próxima vez que o Orvane for iniciado.

Manter esta pasta: pode apresentar as aulas que lá estão, mas nenhuma pode ser guardada até o Orvane ser iniciado de novo com a pasta em funcionamento.</translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation>O Orvane não consegue usar a pasta das aulas indicada nas suas configurações:
%1

%2

Quando a pasta voltar a funcionar, inicie o Orvane novamente.</translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation>Ficheiro não encontrado: “%1” não foi aberto. Ao avançar de novo, é mostrado o item seguinte.</translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation>Fim da aula: todos os itens foram mostrados. “Recomeçar” mostra-a de novo desde o início.</translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation>Nenhum programa abriu “%1” (%2): escolha um programa para este tipo de ficheiro neste computador. Ao avançar de novo, é mostrado o item seguinte.</translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation>um ficheiro sem extensão</translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation>ficheiro .%1</translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source> No.</source>
        <translation> N.º</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Nome</translation>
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
        <translation>Em exibição: %1. %2 – a aula terminou</translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation>A aula terminou</translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation>Em exibição: %1. %2</translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation>Ainda nada em exibição</translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation>Mudar o nome, a categoria ou a cor</translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation>Renomear aula, etc.</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation>Lista de reprodução: ficheiros da aula:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation>Mover o item para cima na lista</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation>Mover o item para baixo na lista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation>Apagar este item</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation>Verificar se todos os ficheiros ainda existem</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation>Selecionar uma aula da sua biblioteca</translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation>Fechar este ecrã</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation>Verificação desnecessária</translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation>A sua aula está vazia de momento – clique em “Procurar” no ecrã Preparar para encontrar e adicionar um ficheiro.</translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation>A sua aula foi verificada com sucesso.  Todos os ficheiros desta aula existem.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>A verificação falhou</translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation>ATENÇÃO!  Não é possível encontrar alguns ficheiros.
Estes ficheiros estão marcados com um asterisco (*) na coluna “N.º”.</translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation>Apagar item?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation>Quer mesmo remover “%1” da sua aula?</translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation>Nenhuma aula para renomear</translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation>Ainda não há nenhuma aula para renomear.

Clique em “Nova aula” no ecrã Preparar para criar uma.</translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation>Aula não renomeada</translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation>

Nada foi renomeado. Clique em “Selecionar” para abrir a aula tal como está agora.</translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation>Renomear aula</translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation>Renomear esta aula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation>Não foi possível ler este ficheiro, por isso não pode ser mostrado aqui. Pode estar danificado.</translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation>mostrar documentos PDF, desenhos e imagens grandes</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation>O Orvane não consegue abrir o ficheiro “%1” – pode haver um problema.</translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation>Problema %1: FICHEIRO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation>
Tome nota deste problema e contacte a HelpLine assim que possível para obter ajuda.
Obrigado.</translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation>O Orvane não consegue fazer isto: a sua parte para %1 está em falta ou danificada.

%2

Instalar o Orvane de novo resolve o problema.</translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation>%1 não é a parte que o Orvane espera.</translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>Maximizado</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation>Comando por telefone</translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation>Leia este código com um telefone ou tablet ligado à rede da sala:</translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation>O código a ler</translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation>Perguntar antes de um novo telefone entrar</translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation>Um telefone que leia o código espera pela sua autorização: a turma pode ver o código</translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation>Desconectar todos os telefones</translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation>Desconecta todos os telefones e cria um código novo: o antigo deixa de funcionar</translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation>Ainda nenhum telefone conectado</translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation>1 telefone conectado</translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation>%1 telefones conectados</translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation>Não foi encontrada nenhuma rede na sala: só este computador pode abrir a página.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Telefone %1 (%2)</translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation>%1 pede para entrar</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation>%1, desde %2</translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation>Deixar entrar</translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation>Este telefone pode avançar pela aula</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation>Este telefone não pode entrar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation>Desconecta este telefone: só pode voltar a entrar com o código</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation>Nenhuma porta de rede livre entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation>Apresentar (dar) uma aula</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation>Pode mudar de aula clicando em “Selecionar” e escolhendo outra.</translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation>Uma aula em exibição</translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation>Mostrar o seguinte</translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation>Mostrar o ficheiro seguinte (isto é, o destacado) da lista de reprodução</translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation>Mostrar de novo o último item</translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation>Recomeçar a partir do primeiro item</translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation>Barra da aula</translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation>Uma pequena barra que fica por cima de todos os programas, para avançar pela aula enquanto outro programa está em primeiro plano</translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation>Comando por telefone</translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation>Avançar pela aula com um telefone ou tablet ligado à rede da sala</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Ver código</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation>Mostrar de novo o código do comando por telefone, para outro telefone entrar</translation>
    </message>
    <message>
        <source>On show</source>
        <translation>Em exibição</translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation>Mostrar em:</translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation>Mostrar ficheiros em</translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation>Mostrar ficheiros como</translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation>Como a janela de cada ficheiro é mostrada nesse ecrã</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>Cobrir de preto o ecrã do projetor e voltar a mostrar a imagem</translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation>Teclas
na aula…</translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation>Escolher as teclas do seu apresentador e a forma como as apresentações começam</translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation>Espaço, Page Down ou → mostra o item seguinte; Page Up ou ← mostra o anterior. Um apresentador funciona da mesma forma.</translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation>Localização do ficheiro = %1</translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation>Fim da aula</translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation>Chegou ao fim da aula.  Para recomeçar, clique em “Recomeçar”.</translation>
    </message>
    <message>
        <source>a web address</source>
        <translation>um endereço web</translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation>o comando por telefone</translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation>Não é possível iniciar o comando por telefone</translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation>Não é possível iniciar o comando por telefone: %1</translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation>No ficheiro de configurações, Port=%1 não é um número de porta, por isso é usada a porta %2.</translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation>Ecrã escurecido</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>Nenhuma aula</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Agora: %1</translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation>Agora: ainda nada</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Localização do ficheiro</translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation>Este ficheiro está aqui:

%1

Tipo de ficheiro: %2</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation>Foi alterada noutro computador e já existem %1 aulas, o máximo possível, por isso o Orvane não pode manter a aula %2 e a sua. Apague uma aula de que já não precise e guarde novamente.</translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation>Manter as duas: a outra aula fica como está, mas já existem %1 aulas, o máximo possível, por isso a sua só pode ser guardada ao lado dela depois de apagar uma aula de que já não precise.</translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation>Manter as duas: a outra aula continua a ser a aula %1, e a sua é guardada como aula %2.</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation>Outro computador guardou a aula “%1” como aula %2 em %3, depois de o Orvane ter encontrado esse lugar livre para a sua aula “%4”.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation>A aula %1, “%2”, foi guardada noutro computador em %3, depois de o Orvane a ter aberto aqui.</translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation> A cópia de lá chama-se “%1”.</translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation>
Substituir: a sua é guardada como aula %1, e a outra aula perde-se.</translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation>Esta aula foi apagada noutro computador</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation>A aula %1, “%2”, foi apagada noutro computador depois de o Orvane a ter aberto aqui.

A sua aula é guardada novamente como aula %1, para que nada do seu trabalho se perca. Se já não for necessária, pode apagá-la de novo.</translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation>Outro computador guardou uma aula neste lugar</translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation>Esta aula foi alterada noutro computador</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter as duas</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation>Imagens e documentos (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation>A aula está cheia</translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation>Esta aula já tem %1 itens, o máximo que uma aula pode ter, por isso nada foi adicionado.

Pode apagar um item de que já não precise, ou clicar em “Nova aula” para começar outra aula com o resto.</translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation>Endereço de site demasiado longo</translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation>Lamentamos, mas este endereço de site não pode ser adicionado: tem %1 caracteres, e uma aula consegue guardar no máximo %2.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation>Lamentamos, mas o ficheiro “%1” não pode ser adicionado: o seu nome completo, com as pastas, tem %2 caracteres, e uma aula consegue guardar no máximo %3.

Copie o ficheiro para uma pasta com um nome mais curto e depois clique novamente em “Procurar”.</translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation>Escreva ou cole o endereço completo (“URL”) do site que quer adicionar.
Por exemplo:
</translation>
    </message>
    <message>
        <source>   or   </source>
        <translation>   ou   </translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation>Detalhes da aula   (Carregar / Preparar / Criar uma aula)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Preparar</translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation> Passo 1 </translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation>Selecionar uma aula:</translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation> Passo 2 </translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation>Procurar no disco os ficheiros que quer:</translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation> Passo 3 </translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation> Passo 4 </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation>Procurar os ficheiros que quer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation>Adicionar o ficheiro a esta aula</translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation>Em vez de usar “Procurar”, pode escrever aqui o URL de um site</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Nova aula</translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation>Criar uma aula nova</translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation>Apagar aula</translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation>Apagar esta aula</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation>Guardar &amp;&amp; apresentar</translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation>Guardar esta aula e depois apresentá-la</translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation>Empacotar
para outro
computador</translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation>Guardar esta aula com cópias dos seus ficheiros num só ficheiro, para levar para outro computador</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>Detalhes do ficheiro</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation>Ficheiros reunidos numa aula</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>Ficheiro a abrir</translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation>Um de %1 ficheiros escolhidos: “Adicionar” adiciona-os todos, pela ordem escolhida.</translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation>Nenhuma aula onde adicionar</translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation>Crie ou selecione primeiro uma aula: nada foi adicionado, porque não há nenhuma aula onde adicionar.

Clique em “Nova aula” para criar uma aula, ou em “Selecionar” para escolher uma da sua biblioteca, e depois adicione novamente o ficheiro ou o site.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nenhum ficheiro escolhido</translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation>Ainda não escolheu nenhum ficheiro, por isso nada foi adicionado.

Clique em “Procurar” (Passo 2) para encontrar o ficheiro que quer e depois clique em “Adicionar”.</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>Adicionar um site</translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation>URL do site:</translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation>Nenhuma aula para apagar</translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Ainda não há nenhuma aula para apagar.

Clique em “Nova aula” para criar uma.</translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation>Prestes a apagar esta aula ...</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation>Quer mesmo apagar a aula “%1”?</translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation>Aula não apagada</translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation>Lamentamos, mas não foi possível apagar a aula “%1”.

%2

Onde: %3

A aula continua aqui, tal como estava.</translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation>Aula apagada</translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation>Esta aula foi apagada.  Clique em OK para voltar ao ecrã inicial.</translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation>Nenhuma aula para empacotar</translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>Ainda não há nenhuma aula para empacotar.

Clique em “Nova aula” para criar uma.</translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation>Aula não empacotada</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>Empacotar para outro computador</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation>Aulas empacotadas do Orvane (*%1)</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation>A aula “%1” e os seus ficheiros foram empacotados em

%2

No outro computador, escolha “Desempacotar aula” no ecrã inicial do Orvane, ou abra este ficheiro com o Orvane.</translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation>

Não foi possível encontrar estes ficheiros, por isso não estão no pacote:
%1</translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation>Aula empacotada</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Guardar as alterações em %1?</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation>A aula “%1” tem alterações que ainda não foram guardadas.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation>Adicionar
à aula:</translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation>ou adicionar
um site</translation>
    </message>
    <message>
        <source> (A letter of an alphabet other than the Western European ones takes two to four of these characters&apos; places.)</source>
        <translation> (Uma letra de um alfabeto que não os da Europa Ocidental ocupa duas a quatro destas posições de caracteres.)</translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation>Apresentação do LibreOffice Impress</translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation>Apresentação no Okular</translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation>Apresentação no Evince</translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation>Apresentação no Atril</translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation>A pasta das aulas não está acessível. Se estiver numa rede, a rede ou o computador que a disponibiliza pode estar desligado.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>O Orvane não consegue escrever na pasta das aulas: pode ser só de leitura ou não permitir alterações.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (O computador indica: %1.)</translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation>Há mais de um minuto que outro computador (%1) trabalha nesta aula.</translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation>que abrisse o ficheiro de aula
%1
</translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation>que criasse uma aula nova, </translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation>que mostrasse a biblioteca, </translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation>mostrá-la no ecrã Apresentar</translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation>O Orvane vai agora mostrá-la no ecrã Preparar.</translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation>O Orvane está ocupado</translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation>Pediram ao Orvane %1mas outro dos seus ecrãs está aberto. Termine o trabalho nesse ecrã e feche-o; depois, tente novamente.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation>Usar a pasta habitual</translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation>Manter esta pasta</translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation>Nenhum gestor de janelas informa aqui o Orvane sobre novas janelas: os ficheiros abrem onde o ambiente de trabalho os puser.</translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation>receber teclas enquanto outro programa está em primeiro plano</translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation>Este ambiente de trabalho não deixa o Orvane mover as janelas de outros programas: os ficheiros abrem onde o ambiente de trabalho os puser.</translation>
    </message>
</context>
</TS>
