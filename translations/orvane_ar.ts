<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Orvane ...</source>
        <translation>حول Orvane ...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>For full details, visit:&lt;br&gt;</source>
        <translation>لمزيد من التفاصيل، تفضّل بزيارة:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;More software for teachers is available here: &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;مزيد من البرامج للمعلمين متاح هنا: &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#404040;&quot;&gt;Your lessons are kept in:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;color:#404040;&quot;&gt;دروسك محفوظة في:&lt;/span&gt;&lt;br&gt;&lt;a href=&quot;folder&quot; style=&quot;color:#000080;&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Written by the Orvane team</source>
        <translation>من إعداد فريق Orvane</translation>
    </message>
</context>
<context>
    <name>BlackOut</name>
    <message>
        <source>Orvane black-out</source>
        <translation>تعتيم Orvane</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>There are no lessons to check yet.</source>
        <translation>لا توجد دروس لفحصها بعد.</translation>
    </message>
    <message>
        <source>
Orvane looked first in %1.</source>
        <translation>
بحث Orvane أولًا في %1.</translation>
    </message>
    <message>
        <source>The lesson is checked: every file is where the lesson expects it.</source>
        <translation>تم فحص الدرس: كل ملف في المكان الذي يتوقعه الدرس.</translation>
    </message>
    <message>
        <source>All %1 lessons checked: every file is where the lesson expects it.</source>
        <translation>تم فحص جميع الدروس الـ%1: كل ملف في المكان الذي يتوقعه درسه.</translation>
    </message>
    <message>
        <source>%1 checked. %2 missing from %3.</source>
        <translation>تم فحص %1. المفقود: %2 في %3.</translation>
    </message>
    <message>
        <source>lesson</source>
        <translation>درس</translation>
    </message>
    <message>
        <source>lessons</source>
        <translation>من الدروس</translation>
    </message>
    <message>
        <source>file is</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>files are</source>
        <translation>من الملفات</translation>
    </message>
    <message>
        <source>
Orvane found no file of the same name elsewhere.</source>
        <translation>
لم يجد Orvane في مكان آخر أي ملف يحمل الاسم نفسه.</translation>
    </message>
    <message>
        <source>
Orvane found a file of the same name for %1 of them: click &apos;Mend lessons&apos; to use the files found.</source>
        <translation>
وجد Orvane ملفًا بالاسم نفسه لعدد %1 منها: انقر «إصلاح الدروس» لاستخدام الملفات التي عُثر عليها.</translation>
    </message>
    <message>
        <source>
For %1 of them Orvane found files of the same name that it does not choose by itself, as there are several, or they belong to another lesson: they are listed below. To use one, click &apos;Look in this folder...&apos; and choose the folder it is in.</source>
        <translation>
ولعدد %1 منها وجد Orvane ملفات بالاسم نفسه لا يختارها من تلقاء نفسه، لأنها متعددة أو لأنها تخص درسًا آخر: وهي مدرجة أدناه. لاستخدام أحدها، انقر «البحث في هذا المجلد...» واختر المجلد الذي يوجد فيه.</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;:</source>
        <translation>الدرس %1، «%2»:</translation>
    </message>
    <message>
        <source>    Row %1, &quot;%2&quot;</source>
        <translation>    الصف %1، «%2»</translation>
    </message>
    <message>
        <source>        missing:  %1</source>
        <translation>        مفقود:  %1</translation>
    </message>
    <message>
        <source>        found in: %1</source>
        <translation>        وُجد في: %1</translation>
    </message>
    <message>
        <source>        not found</source>
        <translation>        لم يُعثر عليه</translation>
    </message>
    <message>
        <source>        not mended: a file of the same name, among another lesson&apos;s files:</source>
        <translation>        لم يُصلَح: ملف بالاسم نفسه ضمن ملفات درس آخر:</translation>
    </message>
    <message>
        <source>        not mended: several files of the same name:</source>
        <translation>        لم يُصلَح: عدة ملفات بالاسم نفسه:</translation>
    </message>
    <message>
        <source>            and %1 more</source>
        <translation>            و%1 غيرها</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>فحص كل الدروس</translation>
    </message>
    <message>
        <source>Look in this folder...</source>
        <translation>البحث في هذا المجلد...</translation>
    </message>
    <message>
        <source>Name the folder the lessons&apos; files moved to: Orvane looks there first, and below it</source>
        <translation>حدّد المجلد الذي نُقلت إليه ملفات الدروس: سيبحث Orvane فيه أولًا، ثم في المجلدات التي بداخله</translation>
    </message>
    <message>
        <source>Mend lessons</source>
        <translation>إصلاح الدروس</translation>
    </message>
    <message>
        <source>Point each lesson at the files of the same name found elsewhere</source>
        <translation>ربط كل درس بالملفات التي تحمل الاسم نفسه والتي عُثر عليها في مكان آخر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Look in this folder</source>
        <translation>البحث في هذا المجلد</translation>
    </message>
    <message>
        <source>Looking for the lessons&apos; files…</source>
        <translation>جارٍ البحث عن ملفات الدروس…</translation>
    </message>
    <message>
        <source>No lesson could be mended.</source>
        <translation>تعذّر إصلاح أي درس.</translation>
    </message>
    <message>
        <source>%1 mended: %2 the files found.</source>
        <translation>تم إصلاح %1: %2 الملفات التي عُثر عليها.</translation>
    </message>
    <message>
        <source>it now uses</source>
        <translation>أصبح يستخدم</translation>
    </message>
    <message>
        <source>they now use</source>
        <translation>أصبحت تستخدم</translation>
    </message>
    <message>
        <source>

%1 still missing. Use &apos;Verify&apos; or &apos;Browse&apos; on the Setup screen to find %2.</source>
        <translation>

ما زال مفقودًا: %1. استخدم «تحقق» أو «استعراض» في شاشة التحضير للعثور %2.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>عليه</translation>
    </message>
    <message>
        <source>them</source>
        <translation>عليها</translation>
    </message>
    <message>
        <source>

No file is missing any more.</source>
        <translation>

لم يعد أي ملف مفقودًا.</translation>
    </message>
    <message>
        <source>Lessons mended</source>
        <translation>تم إصلاح الدروس</translation>
    </message>
</context>
<context>
    <name>ClassroomKeys</name>
    <message>
        <source>Play the lesson&apos;s next entry</source>
        <translation>تشغيل العنصر التالي في الدرس</translation>
    </message>
    <message>
        <source>Play the lesson&apos;s entry before</source>
        <translation>تشغيل العنصر السابق في الدرس</translation>
    </message>
    <message>
        <source>Black out the projector, and bring it back</source>
        <translation>تعتيم جهاز العرض ثم إعادته</translation>
    </message>
    <message>
        <source>The settings file&apos;s %1=%2 names no key, so %3 is used.</source>
        <translation>القيمة %1=%2 في ملف الإعدادات لا تدل على أي مفتاح، لذا يُستخدم %3.</translation>
    </message>
    <message>
        <source>%1 is already taken by another program, so Orvane cannot use it.</source>
        <translation>المفتاح %1 يستخدمه برنامج آخر، لذا لا يستطيع Orvane استخدامه.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a shortcut on this desktop.</source>
        <translation>لا يمكن استخدام %1 اختصارًا على سطح المكتب هذا.</translation>
    </message>
    <message>
        <source>Orvane&apos;s part for hearing keys while another program is in front is missing or damaged: use the lesson strip. Installing Orvane again puts it right.</source>
        <translation>الجزء المسؤول في Orvane عن التقاط المفاتيح أثناء وجود برنامج آخر في المقدمة مفقود أو تالف: استخدم شريط الدرس. إعادة تثبيت Orvane تصلح ذلك.</translation>
    </message>
    <message>
        <source>This desktop does not let Orvane hear keys while another program is in front: use the lesson strip.</source>
        <translation>سطح المكتب هذا لا يسمح لـ Orvane بالتقاط المفاتيح أثناء وجود برنامج آخر في المقدمة: استخدم شريط الدرس.</translation>
    </message>
    <message>
        <source>From any program: %1 plays the next entry, %2 goes back, %3 blacks out.</source>
        <translation>من أي برنامج: %1 يشغّل العنصر التالي، و%2 يعود إلى السابق، و%3 يعتّم الشاشة.</translation>
    </message>
</context>
<context>
    <name>ClassroomKeysWindow</name>
    <message>
        <source>Next entry</source>
        <translation>العنصر التالي</translation>
    </message>
    <message>
        <source>Entry before</source>
        <translation>العنصر السابق</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>تعتيم</translation>
    </message>
    <message>
        <source>As the desktop opens them</source>
        <translation>كما يفتحها سطح المكتب</translation>
    </message>
    <message>
        <source>%1 is already the key for %2: choose another for %3.</source>
        <translation>المفتاح %1 مخصص بالفعل لـ«%2»: اختر مفتاحًا آخر لـ«%3».</translation>
    </message>
    <message>
        <source>%1 is the key the program in front turns its pages with: while the Run screen is open, that program no longer gets it.</source>
        <translation>المفتاح %1 هو الذي يقلّب به البرنامج الظاهر في المقدمة صفحاته: ما دامت شاشة التشغيل مفتوحة، لن يصل هذا المفتاح إلى ذلك البرنامج.</translation>
    </message>
    <message>
        <source>Classroom keys</source>
        <translation>مفاتيح الصف</translation>
    </message>
    <message>
        <source>Press Assign, then the button on your clicker for that job. Spare keys that clickers send, and that a program in front seldom needs: B or full stop (black screen), F5 or Esc (start or stop a show), Tab.</source>
        <translation>انقر «تعيين»، ثم اضغط الزر المخصص لهذه المهمة في جهاز التقديم. مفاتيح احتياطية ترسلها أجهزة التقديم، ونادرًا ما يحتاجها البرنامج الظاهر في المقدمة: B أو النقطة (شاشة سوداء)، وF5 أو Esc (بدء العرض أو إيقافه)، وTab.</translation>
    </message>
    <message>
        <source>Assign…</source>
        <translation>تعيين…</translation>
    </message>
    <message>
        <source>Then press the clicker&apos;s button for: %1</source>
        <translation>ثم اضغط زر جهاز التقديم المخصص لـ: %1</translation>
    </message>
    <message>
        <source>Usual keys</source>
        <translation>المفاتيح المعتادة</translation>
    </message>
    <message>
        <source>Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B</source>
        <translation>العودة إلى Ctrl+Alt+Page Down وCtrl+Alt+Page Up وCtrl+Alt+B</translation>
    </message>
    <message>
        <source>Presentations start:</source>
        <translation>بدء العروض التقديمية:</translation>
    </message>
    <message>
        <source>PDF files start:</source>
        <translation>بدء ملفات PDF:</translation>
    </message>
    <message>
        <source>Minimise the file before when the next one opens</source>
        <translation>تصغير الملف السابق عند فتح الملف التالي</translation>
    </message>
    <message>
        <source>Press the button…</source>
        <translation>اضغط الزر…</translation>
    </message>
    <message>
        <source>The settings file cannot be written, so the key is not kept.</source>
        <translation>تتعذّر الكتابة في ملف الإعدادات، لذا لم يُحفظ المفتاح.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>Pale purple</source>
        <translation>بنفسجي فاتح</translation>
    </message>
</context>
<context>
    <name>EndScreen</name>
    <message>
        <source>Thank you for using Orvane</source>
        <translation>شكرًا لاستخدامك Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>1 item</source>
        <translation>عنصر واحد</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>العناصر الـ%1</translation>
    </message>
    <message>
        <source>The lesson is full (a lesson holds at most %1 items):</source>
        <translation>الدرس ممتلئ (الحد الأقصى لعدد العناصر في الدرس: %1):</translation>
    </message>
    <message>
        <source>Full names, with their folders, longer than the %1 characters a lesson can store:</source>
        <translation>أسماء كاملة (مع مجلداتها) أطول من الحد الأقصى لعدد الأحرف التي يستطيع الدرس حفظها (%1):</translation>
    </message>
    <message>
        <source>Folders, not files (add the files inside them instead):</source>
        <translation>مجلدات وليست ملفات (أضف الملفات التي بداخلها بدلًا منها):</translation>
    </message>
    <message>
        <source>Files that are no longer there (moved, renamed or deleted):</source>
        <translation>ملفات لم تعد موجودة (نُقلت أو أُعيدت تسميتها أو حُذفت):</translation>
    </message>
    <message>
        <source>Text that is neither a file nor a website address:</source>
        <translation>نص ليس ملفًا ولا عنوان موقع ويب:</translation>
    </message>
    <message>
        <source>Please check the address, or copy it again from your web browser&apos;s address bar, which gives it whole.</source>
        <translation>يُرجى التحقق من العنوان، أو نسخه مرة أخرى من شريط العناوين في متصفح الويب، فهو يعطيه كاملًا.</translation>
    </message>
    <message>
        <source>Not a website address</source>
        <translation>ليس عنوان موقع ويب</translation>
    </message>
    <message>
        <source>Sorry, but this cannot be added as a website: a website address has no blanks in it.

&apos;%1&apos;

%2</source>
        <translation>عذرًا، لا يمكن إضافة هذا موقعَ ويب: عنوان الموقع لا يحتوي على مسافات.

«%1»

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; cannot be added as a website: a website address starts with the website&apos;s name, which has a dot in it, as in www.example.org.

%2</source>
        <translation>عذرًا، لا يمكن إضافة «%1» موقعَ ويب: يبدأ عنوان الموقع باسم الموقع، وفيه نقطة، كما في www.example.org.

%2</translation>
    </message>
    <message>
        <source>Sorry, but &apos;%1&apos; is not the address of a web page, so it cannot be added as a website. A web page&apos;s address starts with http:// or https://, or with the website&apos;s name.

%2</source>
        <translation>عذرًا، «%1» ليس عنوان صفحة ويب، لذا لا يمكن إضافته موقعَ ويب. يبدأ عنوان صفحة الويب بـ http:// أو https://، أو باسم الموقع.

%2</translation>
    </message>
    <message>
        <source>A file, not a website</source>
        <translation>ملف وليس موقع ويب</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file on this computer, not a website.

To add a file, click &apos;Browse&apos; (Step 2), choose the file, then click &apos;Add&apos;.</source>
        <translation>«%1» ملف على هذا الحاسوب وليس موقع ويب.

لإضافة ملف، انقر «استعراض» (الخطوة 2)، واختر الملف، ثم انقر «إضافة».</translation>
    </message>
    <message>
        <source>Added to the lesson</source>
        <translation>تمت الإضافة إلى الدرس</translation>
    </message>
    <message>
        <source>The item has been added to the lesson.</source>
        <translation>تمت إضافة العنصر إلى الدرس.</translation>
    </message>
    <message>
        <source>All %1 have been added to the lesson, in the order given.</source>
        <translation>تمت إضافة %1 كلها إلى الدرس بالترتيب المحدد.</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>لم يُضَف شيء</translation>
    </message>
    <message>
        <source>This could not be added to the lesson:</source>
        <translation>تعذّرت إضافة هذا إلى الدرس:</translation>
    </message>
    <message>
        <source>None of the %1 could be added to the lesson:</source>
        <translation>تعذّرت إضافة أيٍّ من %1 إلى الدرس:</translation>
    </message>
    <message>
        <source>Not everything added</source>
        <translation>لم يُضَف كل شيء</translation>
    </message>
    <message>
        <source>%1 of the %2 have been added to the lesson. These could not be:</source>
        <translation>تمت إضافة %1 من %2 إلى الدرس. وتعذّرت إضافة ما يلي:</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> و%1 غيرها</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>The following error has been detected in Orvane:

Error Message = %1

Please make a note of the error message &amp; what your steps were leading up to the error, and then contact the HelpLine (%2) as soon as possible.

Thank you.</source>
        <translation>حدث الخطأ التالي في Orvane:

رسالة الخطأ = %1

يُرجى تدوين رسالة الخطأ والخطوات التي قمت بها قبل حدوثه، ثم الاتصال بخط المساعدة (%2) في أقرب وقت ممكن.

شكرًا لك.</translation>
    </message>
    <message>
        <source>Message from Orvane</source>
        <translation>رسالة من Orvane</translation>
    </message>
    <message>
        <source>An unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>FileClassification</name>
    <message>
        <source>Web</source>
        <translation>ويب</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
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
        <translation>نص</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
</context>
<context>
    <name>FilePreview</name>
    <message>
        <source>General document</source>
        <translation>مستند عام</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>مستند PDF</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>جدول بيانات</translation>
    </message>
    <message>
        <source>Word-processing document</source>
        <translation>مستند نصي</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>عرض تقديمي</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>صفحة ويب</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Sound recording</source>
        <translation>تسجيل صوتي</translation>
    </message>
    <message>
        <source>(This file is not a picture)</source>
        <translation>(هذا الملف ليس صورة)</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>This file takes too long to read, so it cannot be shown here. It may be damaged.</source>
        <translation>قراءة هذا الملف تستغرق وقتًا طويلًا جدًا، لذا لا يمكن عرضه هنا. ربما يكون تالفًا.</translation>
    </message>
    <message>
        <source>Picture not shown</source>
        <translation>لم تُعرض الصورة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ملف %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be found.

It may have been moved or deleted or renamed, since you pre-loaded this lesson .. or you may now be on a different computer ?</source>
        <translation>عذرًا، تعذّر العثور على الملف «%1».

ربما نُقل أو حُذف أو أُعيدت تسميته منذ أن حضّرت هذا الدرس.. أو ربما تعمل الآن على حاسوب آخر؟</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>This help is not yet written in your language, so it is shown in English.</source>
        <translation>هذه التعليمات غير متوفرة بالعربية بعد، لذا تُعرض بالإنجليزية.</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Missing information</source>
        <translation>معلومات ناقصة</translation>
    </message>
    <message>
        <source>You have left the input box blank.

Please click OK, then try again...</source>
        <translation>تركتَ مربع الإدخال فارغًا.

يُرجى النقر على «موافق»، ثم المحاولة مرة أخرى...</translation>
    </message>
</context>
<context>
    <name>IntroTexts</name>
    <message>
        <source>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;Welcome to Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;This free software is useful for pre-loading files, ready for displaying in sequence in your lesson with a data-projector.</source>
        <translation>&lt;B&gt;&lt;FONT color=&quot;#0080C0&quot;&gt;مرحبًا بك في Orvane.&lt;/FONT&gt;&lt;/B&gt;&lt;BR&gt;هذا البرنامج المجاني يساعدك على تحميل الملفات مسبقًا، لتكون جاهزة للعرض بالتسلسل في درسك باستخدام جهاز العرض.</translation>
    </message>
    <message>
        <source>It is designed for use with &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; and the free files provided for that book, but you can use it with any files that you wish to display in a lesson,&lt;BR&gt;including &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Image&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;Video&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt; files, and also store the &lt;FONT color=&quot;#0080FF&quot;&gt;URLs &lt;/FONT&gt;of web-pages (eg. YouTube) to display.</source>
        <translation>صُمّم للاستخدام مع &lt;B&gt;&lt;I&gt;Halvorine&lt;/I&gt;&lt;/B&gt; والملفات المجانية المرفقة بذلك الكتاب، لكن يمكنك استخدامه مع أي ملفات تريد عرضها في الدرس،&lt;BR&gt;ومنها ملفات &lt;FONT color=&quot;#0080FF&quot; &gt;PowerPoint &lt;/FONT&gt;(.ppt) / &lt;FONT color=&quot;#0080FF&quot;&gt;Excel &lt;/FONT&gt;(.xls) / &lt;FONT color=&quot;#0080FF&quot;&gt;PDF &lt;/FONT&gt;(.pdf)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;الصور&lt;/FONT&gt; (.jpg, .gif, .bmp) / &lt;FONT color=&quot;#0080FF&quot;&gt;الفيديو&lt;/FONT&gt; (.avi, .mov, .mpg)&lt;BR&gt;&lt;FONT color=&quot;#0080FF&quot;&gt;Word&lt;/FONT&gt; (.doc, .txt) / &lt;FONT color=&quot;#0080FF&quot;&gt;HTML&lt;/FONT&gt;، ويمكنك أيضًا حفظ &lt;FONT color=&quot;#0080FF&quot;&gt;عناوين URL &lt;/FONT&gt;لصفحات الويب (مثل YouTube) لعرضها.</translation>
    </message>
    <message>
        <source>Get the latest version of this program (and many other free files) at  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;and more free files at &lt;/FONT&gt; %2</source>
        <translation>احصل على أحدث إصدار من هذا البرنامج (والكثير من الملفات المجانية الأخرى) من  %1&lt;BR&gt;&lt;FONT color=&quot;#000000&quot;&gt;والمزيد من الملفات المجانية من &lt;/FONT&gt; %2</translation>
    </message>
    <message>
        <source>We hope you enjoy using Orvane, and we are always happy to hear your thoughts, feedback, suggestions, etc.

To send us an email now, click &apos;OK&apos;.    We look forward to hearing from you - thank you.</source>
        <translation>نأمل أن تستمتع باستخدام Orvane، ويسعدنا دائمًا أن نسمع أفكارك وملاحظاتك واقتراحاتك وغير ذلك.

لإرسال رسالة بريد إلكتروني إلينا الآن، انقر «موافق».    نتطلع إلى سماع رأيك - شكرًا لك.</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language…</source>
        <translation>اللغة…</translation>
    </message>
    <message>
        <source>Choose the language Orvane speaks</source>
        <translation>اختيار لغة Orvane</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>لغة سطح المكتب</translation>
    </message>
    <message>
        <source>Language not kept</source>
        <translation>لم تُحفظ اللغة</translation>
    </message>
    <message>
        <source>Sorry, but Orvane could not keep your choice of language: its settings file cannot be written.

Orvane speaks as before.</source>
        <translation>عذرًا، تعذّر على Orvane حفظ اللغة التي اخترتها: تتعذّر الكتابة في ملف إعداداته.

سيبقى Orvane بلغته السابقة.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Orvane will speak your desktop&apos;s language from its next start.</source>
        <translation>سيستخدم Orvane لغة سطح المكتب بدءًا من تشغيله القادم.</translation>
    </message>
    <message>
        <source>Orvane will speak %1 from its next start.</source>
        <translation>سيستخدم Orvane اللغة %1 بدءًا من تشغيله القادم.</translation>
    </message>
</context>
<context>
    <name>LessonOverview</name>
    <message>
        <source>A new lesson has not been added.</source>
        <translation>لم يُضَف درس جديد.</translation>
    </message>
    <message>
        <source>Too many lessons</source>
        <translation>عدد الدروس كبير جدًا</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but in this version of Orvane, there is a limit of %1 lessons.

Please visit our website for more details or an upgrade.</source>
        <translation>عذرًا، الحد الأقصى لعدد الدروس في هذا الإصدار من Orvane هو %1.

يُرجى زيارة موقعنا لمزيد من التفاصيل أو للترقية.</translation>
    </message>
</context>
<context>
    <name>LessonOverviewDialog</name>
    <message>
        <source>Lesson Overview</source>
        <translation>نظرة عامة على الدرس</translation>
    </message>
    <message>
        <source>Enter a name for this lesson (and, optionally, place it in a &apos;Category&apos; and/or give it your own &apos;Colour&apos;).</source>
        <translation>أدخل اسمًا لهذا الدرس (ويمكنك أيضًا وضعه في «فئة» و/أو إعطاؤه «لونًا» خاصًا بك).</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>اسم الدرس:</translation>
    </message>
    <message>
        <source>Lesson name</source>
        <translation>اسم الدرس</translation>
    </message>
    <message>
        <source>Category:   (OPTIONAL)</source>
        <translation>الفئة:   (اختياري)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Pick from the drop-down list - or type a new category</source>
        <translation>اختر من القائمة المنسدلة - أو اكتب فئة جديدة</translation>
    </message>
    <message>
        <source>Colour:   (OPTIONAL)</source>
        <translation>اللون:   (اختياري)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Name too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>A lesson&apos;s name has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This name takes %2.

Please shorten the name, then click OK again.</source>
        <translation>يتسع اسم الدرس لـ%1 حرفًا من حروف الأبجديات الأوروبية الغربية، ويشغل الحرف من أي أبجدية أخرى من موضعين إلى أربعة مواضع منها. عدد المواضع التي يشغلها هذا الاسم: %2.

يُرجى تقصير الاسم، ثم النقر على «موافق» مرة أخرى.</translation>
    </message>
    <message>
        <source>Category too long</source>
        <translation>الفئة طويلة جدًا</translation>
    </message>
    <message>
        <source>A lesson&apos;s category has room for %1 letters of Western European alphabets; a letter of another alphabet takes two to four of these places. This category takes %2.

Please shorten the category, then click OK again.</source>
        <translation>تتسع فئة الدرس لـ%1 حرفًا من حروف الأبجديات الأوروبية الغربية، ويشغل الحرف من أي أبجدية أخرى من موضعين إلى أربعة مواضع منها. عدد المواضع التي تشغلها هذه الفئة: %2.

يُرجى تقصير الفئة، ثم النقر على «موافق» مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>LessonPackage</name>
    <message>
        <source>The files of this lesson come to %1 GB together, and a packed lesson can hold at most 4 GB.

Nothing was packed. Please make the lesson smaller, for example by splitting it into two lessons, and pack each of them.</source>
        <translation>يبلغ حجم ملفات هذا الدرس معًا %1 غيغابايت، بينما لا يتسع الدرس المحزوم لأكثر من 4 غيغابايت.

لم يُحزم شيء. يُرجى تصغير الدرس، بتقسيمه مثلًا إلى درسين، ثم حزم كل منهما.</translation>
    </message>
    <message>
        <source>Orvane could not write the packed lesson
%1

The disk may be full, or the place cannot be written. Please choose another place, such as a USB stick, and try again.</source>
        <translation>تعذّر على Orvane كتابة الدرس المحزوم
%1

ربما يكون القرص ممتلئًا، أو لا تمكن الكتابة في هذا المكان. يُرجى اختيار مكان آخر، مثل ذاكرة USB، والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Lesson not saved</source>
        <translation>لم يُحفظ الدرس</translation>
    </message>
    <message>
        <source>

Your changes are still here, on the screen. You can try again once the problem is mended, or save a copy somewhere else (your documents, a USB stick) so that nothing is lost.</source>
        <translation>

تغييراتك ما زالت هنا على الشاشة. يمكنك المحاولة مرة أخرى بعد حل المشكلة، أو حفظ نسخة في مكان آخر (مجلد المستندات، ذاكرة USB) حتى لا يضيع شيء.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Save a copy…</source>
        <translation>حفظ نسخة…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save a copy of the lesson</source>
        <translation>حفظ نسخة من الدرس</translation>
    </message>
    <message>
        <source>Orvane lessons (*.VQL)</source>
        <translation>دروس Orvane (*.VQL)</translation>
    </message>
    <message>
        <source>Copy saved</source>
        <translation>تم حفظ النسخة</translation>
    </message>
    <message>
        <source>A copy of the lesson &quot;%1&quot; is saved in

%2

The lesson in your library has NOT been saved. To bring the copy back, open it with Orvane.</source>
        <translation>حُفظت نسخة من الدرس «%1» في

%2

أما الدرس الموجود في مكتبتك فلم يُحفظ. لاستعادة النسخة، افتحها باستخدام Orvane.</translation>
    </message>
    <message>
        <source>Copy not saved</source>
        <translation>لم تُحفظ النسخة</translation>
    </message>
    <message>
        <source>The copy could not be saved in

%1

either. (The computer says: %2.)</source>
        <translation>تعذّر حفظ النسخة في

%1

أيضًا. (رسالة الحاسوب: %2.)</translation>
    </message>
</context>
<context>
    <name>LessonStore</name>
    <message>
        <source>Lesson not saved</source>
        <translation>لم يُحفظ الدرس</translation>
    </message>
    <message>
        <source>The lesson folder cannot be found. If it is on a network, the network or the computer that shares it may be down; if it is on a USB stick, the stick may have been taken out.</source>
        <translation>تعذّر العثور على مجلد الدروس. إذا كان على شبكة، فربما تكون الشبكة أو الحاسوب الذي يشاركه متوقفًا؛ وإذا كان على ذاكرة USB، فربما نُزعت الذاكرة.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>لا يستطيع Orvane الكتابة في مجلد الدروس: ربما يكون للقراءة فقط، أو لا يسمح بالتغييرات.</translation>
    </message>
    <message>
        <source>The disk or the network failed while the lesson was being written.</source>
        <translation>حدث عطل في القرص أو الشبكة أثناء كتابة الدرس.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (رسالة الحاسوب: %1.)</translation>
    </message>
    <message>
        <source>You stopped the wait for another computer that was working on this lesson.</source>
        <translation>أوقفتَ انتظار حاسوب آخر كان يعمل على هذا الدرس.</translation>
    </message>
    <message>
        <source>There is no lesson number %1.</source>
        <translation>لا يوجد درس رقمه %1.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has NOT been saved.

%2

Where: %3</source>
        <translation>لم يُحفظ الدرس «%1».

%2

المكان: %3</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane looked here.</source>
        <translation>حفظ حاسوب آخر الدرس «%1» بوصفه الدرس %2 في %3، بعد أن بحث Orvane هنا.</translation>
    </message>
    <message>
        <source>Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it here: it is now called &quot;%3&quot;.</source>
        <translation>عُدّل الدرس %1 أو استُبدل على حاسوب آخر في %2، بعد أن فتحه Orvane هنا: أصبح اسمه الآن «%3».</translation>
    </message>
    <message>
        <source>Its file cannot be removed. It may be in use by another program, or the lesson folder may not allow changes.</source>
        <translation>تتعذّر إزالة ملفه. ربما يستخدمه برنامج آخر، أو ربما لا يسمح مجلد الدروس بالتغييرات.</translation>
    </message>
</context>
<context>
    <name>LessonStrip</name>
    <message>
        <source>Orvane lesson strip</source>
        <translation>شريط الدرس في Orvane</translation>
    </message>
    <message>
        <source>Drag the strip to move it</source>
        <translation>اسحب الشريط لتحريكه</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>▶ السابق</translation>
    </message>
    <message>
        <source>Play the entry before the one on show</source>
        <translation>تشغيل العنصر الذي يسبق المعروض</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>التالي ◀</translation>
    </message>
    <message>
        <source>Play the next entry</source>
        <translation>تشغيل العنصر التالي</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>تعتيم</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>تغطية شاشة جهاز العرض بالأسود، ثم إعادتها</translation>
    </message>
    <message>
        <source>Show Orvane</source>
        <translation>إظهار Orvane</translation>
    </message>
    <message>
        <source>Bring Orvane&apos;s Run screen to the front</source>
        <translation>إحضار شاشة التشغيل في Orvane إلى المقدمة</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>عرض الرمز</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code, for a phone to join</source>
        <translation>عرض رمز التحكم بالهاتف، لكي ينضم هاتف</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Larger text, to read from the back of the room</source>
        <translation>نص أكبر، ليُقرأ من آخر الصف</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <translation>نص أصغر</translation>
    </message>
    <message>
        <source>Show again</source>
        <translation>إظهار مرة أخرى</translation>
    </message>
    <message>
        <source>End of the lesson</source>
        <translation>نهاية الدرس</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>التالي: %1</translation>
    </message>
</context>
<context>
    <name>LessonTakeIn</name>
    <message>
        <source>The lesson &quot;%1&quot; is not in your lesson folder:
%2

Orvane will copy it there as lesson %3 and %4. The file itself stays as it is.

Copy the lesson now?</source>
        <translation>الدرس «%1» ليس في مجلد دروسك:
%2

سينسخه Orvane إلى هناك بوصفه الدرس %3 ثم %4. أما الملف نفسه فيبقى كما هو.

هل تريد نسخ الدرس الآن؟</translation>
    </message>
    <message>
        <source>Copy this lesson into your lessons?</source>
        <translation>هل تريد نسخ هذا الدرس إلى دروسك؟</translation>
    </message>
    <message>
        <source>Not an Orvane lesson</source>
        <translation>ليس درسًا من Orvane</translation>
    </message>
    <message>
        <source>Orvane cannot open
%1

It is neither an Orvane lesson nor a packed lesson. Please choose a lesson file (such as LES_001.VQL) or a packed lesson (ending in %2).</source>
        <translation>لا يستطيع Orvane فتح
%1

فهو ليس درسًا من Orvane ولا درسًا محزومًا. يُرجى اختيار ملف درس (مثل LES_001.VQL) أو درس محزوم (ينتهي بـ %2).</translation>
    </message>
</context>
<context>
    <name>LessonUnpack</name>
    <message>
        <source>Orvane cannot read the packed lesson &quot;%1&quot;: the file is damaged or is not a packed Orvane lesson.

Please ask for the file again.</source>
        <translation>لا يستطيع Orvane قراءة الدرس المحزوم «%1»: الملف تالف أو ليس درسًا محزومًا من Orvane.

يُرجى طلب الملف مرة أخرى.</translation>
    </message>
    <message>
        <source>Orvane will not unpack &quot;%1&quot;: %2

Nothing was unpacked. Please ask for the lesson to be packed again with Orvane.</source>
        <translation>لن يفك Orvane حزمة «%1»: %2

لم يُفك شيء. يُرجى طلب حزم الدرس مرة أخرى باستخدام Orvane.</translation>
    </message>
    <message>
        <source>Orvane could not write the lesson&apos;s files in
%1

The disk may be full.</source>
        <translation>تعذّر على Orvane كتابة ملفات الدرس في
%1

ربما يكون القرص ممتلئًا.</translation>
    </message>
    <message>
        <source>The lesson&apos;s files would lie in
%1
but a lesson cannot store so long a path, or one with these characters. Nothing was unpacked.</source>
        <translation>كانت ملفات الدرس ستوضع في
%1
لكن الدرس لا يستطيع حفظ مسار بهذا الطول، أو مسار فيه هذه الأحرف. لم يُفك شيء.</translation>
    </message>
    <message>
        <source>it holds far more files than a lesson can have.</source>
        <translation>فهي تحتوي على ملفات أكثر بكثير مما يمكن أن يضمه الدرس.</translation>
    </message>
    <message>
        <source>it holds a link (&quot;%1&quot;), which could point anywhere on this computer.</source>
        <translation>فهي تحتوي على رابط («%1») قد يشير إلى أي مكان على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>its files would fill more than 4 GB.</source>
        <translation>فملفاتها ستشغل أكثر من 4 غيغابايت.</translation>
    </message>
    <message>
        <source>it is not a packed Orvane lesson, as it holds no lesson.</source>
        <translation>فهي ليست درسًا محزومًا من Orvane، لأنها لا تحتوي على أي درس.</translation>
    </message>
    <message>
        <source>it holds a file whose name or place is not one Orvane makes:
%1</source>
        <translation>فهي تحتوي على ملف لا يطابق اسمه أو مكانه ما يُنشئه Orvane:
%1</translation>
    </message>
    <message>
        <source>a file in it grows past the size it declares, as in a damaged or doctored pack.</source>
        <translation>ففيها ملف يتجاوز الحجم المعلن عنه، كما يحدث في حزمة تالفة أو معدّلة.</translation>
    </message>
    <message>
        <source>its lesson holds more than 400 entries.</source>
        <translation>فدرسها يحتوي على أكثر من 400 عنصر.</translation>
    </message>
    <message>
        <source>its list of files does not match what it holds.</source>
        <translation>فقائمة ملفاتها لا تطابق محتواها.</translation>
    </message>
    <message>
        <source>All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson you no longer need, then try again.</source>
        <translation>أماكن الدروس الـ%1 كلها مشغولة، لذا لا يستطيع Orvane فك حزمة درس آخر. يُرجى حذف درس لم تعد تحتاجه، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Orvane could not make a folder for the lesson&apos;s files in
%1

Please check that the lesson folder can be written, then try again.</source>
        <translation>تعذّر على Orvane إنشاء مجلد لملفات الدرس في
%1

يُرجى التحقق من إمكانية الكتابة في مجلد الدروس، ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>a file in it unpacks far larger than it claims.</source>
        <translation>ففيها ملف يصبح عند فك الحزمة أكبر بكثير مما يُعلنه.</translation>
    </message>
    <message>
        <source>Orvane could not save the unpacked lesson in your lesson folder. Nothing was unpacked.

%1</source>
        <translation>تعذّر على Orvane حفظ الدرس المفكوك في مجلد دروسك. لم يُفك شيء.

%1</translation>
    </message>
</context>
<context>
    <name>LessonUnpacking</name>
    <message>
        <source>One file did not come with it, as it was missing when the lesson was packed. The lesson shows it as missing:</source>
        <translation>لم يصل معه ملف واحد، لأنه كان مفقودًا عند حزم الدرس. ويظهر في الدرس على أنه مفقود:</translation>
    </message>
    <message>
        <source>%1 files did not come with it, as they were missing when the lesson was packed. The lesson shows them as missing:</source>
        <translation>لم تصل معه بعض الملفات (عددها %1)، لأنها كانت مفقودة عند حزم الدرس. وتظهر في الدرس على أنها مفقودة:</translation>
    </message>
    <message>
        <source>
    Row %1, &quot;%2&quot;: %3</source>
        <translation>
    الصف %1، «%2»: %3</translation>
    </message>
    <message>
        <source>
    and %1 more</source>
        <translation>
    و%1 غيرها</translation>
    </message>
    <message>
        <source>

To use %1 here, put %1 in
%2
and click &apos;Check all lessons&apos; in the library.</source>
        <translation>

لاستخدام%1 هنا، ضع%1 في
%2
ثم انقر «فحص كل الدروس» في المكتبة.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>ه</translation>
    </message>
    <message>
        <source>them</source>
        <translation>ها</translation>
    </message>
    <message>
        <source>Unpack a lesson</source>
        <translation>فك حزمة درس</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1);;All files (*)</source>
        <translation>دروس Orvane المحزومة (*%1);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Lesson not unpacked</source>
        <translation>لم تُفك حزمة الدرس</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; is unpacked as lesson %2.</source>
        <translation>تم فك حزمة الدرس «%1»، وأصبح الدرس %2.</translation>
    </message>
    <message>
        <source> Its files are in

%1</source>
        <translation> ملفاته موجودة في

%1</translation>
    </message>
    <message>
        <source>Lesson unpacked</source>
        <translation>تم فك حزمة الدرس</translation>
    </message>
</context>
<context>
    <name>LessonVersions</name>
    <message>
        <source>The earlier version cannot be read: it may have been removed meanwhile (perhaps by another computer sharing the lesson folder).</source>
        <translation>تتعذّر قراءة النسخة السابقة: ربما أُزيلت في هذه الأثناء (ربما أزالها حاسوب آخر يشارك مجلد الدروس).</translation>
    </message>
    <message>
        <source>The earlier version is damaged: it is not a whole lesson file.</source>
        <translation>النسخة السابقة تالفة: ليست ملف درس كاملًا.</translation>
    </message>
    <message>
        <source>The earlier version could not be read to its end.</source>
        <translation>تعذّرت قراءة النسخة السابقة حتى نهايتها.</translation>
    </message>
    <message>
        <source>There is no lesson %1.</source>
        <translation>لا يوجد درس رقمه %1.</translation>
    </message>
    <message>
        <source>Orvane could not save it as lesson %1. %2</source>
        <translation>تعذّر على Orvane حفظها بوصفها الدرس %1. %2</translation>
    </message>
</context>
<context>
    <name>LessonVersionsDialog</name>
    <message>
        <source>not recorded</source>
        <translation>غير مسجّل</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>عنصر واحد</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>عدد العناصر: %1</translation>
    </message>
    <message>
        <source>saved on %1</source>
        <translation>المحفوظة في %1</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> على %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>النسخ السابقة</translation>
    </message>
    <message>
        <source>Earlier versions of lesson %1, &quot;%2&quot;:</source>
        <translation>النسخ السابقة للدرس %1، «%2»:</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>وقت الحفظ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>This lesson has no earlier versions yet.

Orvane keeps the lesson as it was each time a save changes it, so there will be one after its next change.</source>
        <translation>ليس لهذا الدرس نسخ سابقة بعد.

يحتفظ Orvane بالدرس كما كان في كل مرة يغيّره فيها الحفظ، لذا ستظهر نسخة سابقة بعد تغييره القادم.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Make the lesson as this version is; the lesson as it is now is kept as a version first</source>
        <translation>جعل الدرس مطابقًا لهذه النسخة؛ مع الاحتفاظ أولًا بالدرس الحالي نسخةً سابقة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Saved by an older Orvane or another program, which does not say where</source>
        <translation>حُفظت بإصدار أقدم من Orvane أو ببرنامج آخر لا يذكر المكان</translation>
    </message>
    <message>
        <source>This version is damaged or no longer there: it cannot be shown or restored.</source>
        <translation>هذه النسخة تالفة أو لم تعد موجودة: لا يمكن عرضها أو استعادتها.</translation>
    </message>
    <message>
        <source>Its play-list (&quot;%1&quot;, %2):</source>
        <translation>قائمة تشغيلها («%1»، %2):</translation>
    </message>
    <message>
        <source>Restore this version?</source>
        <translation>هل تريد استعادة هذه النسخة؟</translation>
    </message>
    <message>
        <source>Restore lesson %1, &quot;%2&quot;, as it was %3?

The lesson as it is now is kept as an earlier version first, so you can go back to it.</source>
        <translation>هل تريد استعادة الدرس %1، «%2»، كما كان في النسخة %3؟

سيُحتفظ أولًا بالدرس الحالي نسخةً سابقة، لتتمكن من العودة إليه.</translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation>لم تتم الاستعادة</translation>
    </message>
    <message>
        <source>Lesson %1 was NOT restored: it is as it was.

%2</source>
        <translation>لم تتم استعادة الدرس %1: بقي كما كان.

%2</translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>لا شيء لاستعادته</translation>
    </message>
    <message>
        <source>Lesson %1 is already exactly as this version: there was nothing to restore.</source>
        <translation>الدرس %1 مطابق تمامًا لهذه النسخة: لم يكن هناك ما يُستعاد.</translation>
    </message>
    <message>
        <source>Version restored</source>
        <translation>تمت استعادة النسخة</translation>
    </message>
    <message>
        <source>Lesson %1 is now as it was %2.

The lesson as it was until now is the newest of its earlier versions.</source>
        <translation>أصبح الدرس %1 الآن كما كان في النسخة %2.

وأصبح الدرس كما كان حتى الآن أحدثَ نسخه السابقة.</translation>
    </message>
    <message>
        <source>Version restored as lesson %1</source>
        <translation>استُعيدت النسخة بوصفها الدرس %1</translation>
    </message>
    <message>
        <source>Another computer had saved lesson %1 meanwhile, and both were kept: the version %2 is now lesson %3, and lesson %1 stays as the other computer saved it.</source>
        <translation>كان حاسوب آخر قد حفظ الدرس %1 في هذه الأثناء، فاحتُفظ بالاثنين: النسخة %2 أصبحت الآن الدرس %3، والدرس %1 يبقى كما حفظه الحاسوب الآخر.</translation>
    </message>
</context>
<context>
    <name>LibraryGrid</name>
    <message>
        <source>Lessons by category</source>
        <translation>الدروس حسب الفئة</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>Library of Lessons</source>
        <translation>مكتبة الدروس</translation>
    </message>
    <message>
        <source>Reading lessons: %1 of %2</source>
        <translation>قراءة الدروس: %1 من %2</translation>
    </message>
</context>
<context>
    <name>LibraryScan</name>
    <message>
        <source> - No specific category</source>
        <translation> - بدون فئة محددة</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Library of Lessons: Select a Lesson</source>
        <translation>مكتبة الدروس: اختر درسًا</translation>
    </message>
    <message>
        <source>Click on the lesson you wish to select ...</source>
        <translation>انقر على الدرس الذي تريد اختياره ...</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>فتح الكل</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>إغلاق الكل</translation>
    </message>
    <message>
        <source>Check all lessons</source>
        <translation>فحص كل الدروس</translation>
    </message>
    <message>
        <source>Look for files that are no longer where their lessons expect them, and where they went</source>
        <translation>البحث عن الملفات التي لم تعد في المكان الذي تتوقعه دروسها، وعن المكان الذي ذهبت إليه</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>فك حزمة درس…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>جلب درس حُزم على حاسوب آخر، مع ملفاته</translation>
    </message>
    <message>
        <source>Earlier versions...</source>
        <translation>النسخ السابقة...</translation>
    </message>
    <message>
        <source>See the highlighted lesson as it was before its last saves, and restore one of them.
Highlight a lesson with the arrow keys, or right-click it.</source>
        <translation>عرض الدرس المحدد كما كان قبل عمليات حفظه الأخيرة، واستعادة إحدى هذه النسخ.
حدّد درسًا بمفاتيح الأسهم، أو انقر عليه بزر الماوس الأيمن.</translation>
    </message>
    <message>
        <source>Note: lessons are stored under their categories.
You can open or close a category by clicking on it.</source>
        <translation>ملاحظة: الدروس مرتبة تحت فئاتها.
يمكنك فتح الفئة أو إغلاقها بالنقر عليها.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Reading lessons: %v of %m</source>
        <translation>قراءة الدروس: %v من %m</translation>
    </message>
    <message>
        <source>Checking the files of every lesson…</source>
        <translation>جارٍ فحص ملفات كل الدروس…</translation>
    </message>
    <message>
        <source>open it</source>
        <translation>يفتحه</translation>
    </message>
    <message>
        <source>Orvane will now open it.</source>
        <translation>سيفتحه Orvane الآن.</translation>
    </message>
</context>
<context>
    <name>LockWaitProgress</name>
    <message>
        <source>another computer</source>
        <translation>حاسوب آخر</translation>
    </message>
    <message>
        <source>Lesson %1 is being saved or changed on another computer (%2).

Orvane goes on as soon as it has finished. A computer that has stopped answering is waited for at most %3 seconds.</source>
        <translation>يجري حفظ الدرس %1 أو تغييره على حاسوب آخر (%2).

سيتابع Orvane فور انتهائه. وأقصى مدة لانتظار حاسوب توقف عن الاستجابة (بالثواني): %3.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Waiting for another computer</source>
        <translation>انتظار حاسوب آخر</translation>
    </message>
</context>
<context>
    <name>OpeningScreen</name>
    <message>
        <source>A lesson on the projector screen</source>
        <translation>درس على شاشة جهاز العرض</translation>
    </message>
    <message>
        <source>About Orvane...</source>
        <translation>حول Orvane...</translation>
    </message>
    <message>
        <source>Send us your feedback</source>
        <translation>أرسل لنا ملاحظاتك</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Open the Help-file</source>
        <translation>فتح ملف التعليمات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Close Orvane</source>
        <translation>إغلاق Orvane</translation>
    </message>
    <message>
        <source>Unpack a lesson…</source>
        <translation>فك حزمة درس…</translation>
    </message>
    <message>
        <source>Bring in a lesson packed on another computer, with its files</source>
        <translation>جلب درس حُزم على حاسوب آخر، مع ملفاته</translation>
    </message>
    <message>
        <source>You are already running Orvane</source>
        <translation>Orvane قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier version has been closed.

Click &lt;OK&gt; now to close this copy.</source>
        <translation>Orvane يعمل بالفعل في مكان آخر على نظامك، ولا يمكنك تشغيله مرة أخرى حتى تُغلق النسخة السابقة.

انقر الآن على &lt;OK&gt; (موافق) لإغلاق هذه النسخة.</translation>
    </message>
    <message>
        <source>Your Feedback</source>
        <translation>ملاحظاتك</translation>
    </message>
    <message>
        <source>Pre-load / Create
a
lesson sequence</source>
        <translation>تحضير / إنشاء
تسلسل
درس</translation>
    </message>
    <message>
        <source>Run
a
lesson sequence</source>
        <translation>تشغيل
تسلسل
درس</translation>
    </message>
</context>
<context>
    <name>PackingModule</name>
    <message>
        <source>packing and unpacking lessons</source>
        <translation>حزم الدروس وفك حزمها</translation>
    </message>
</context>
<context>
    <name>PackingProgress</name>
    <message>
        <source>Packing the lesson and its files…</source>
        <translation>جارٍ حزم الدرس وملفاته…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>حزم لحاسوب آخر</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>جارٍ الإيقاف…</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>This PDF document is protected by a password, so its first page cannot be shown here.</source>
        <translation>مستند PDF هذا محمي بكلمة مرور، لذا لا يمكن عرض صفحته الأولى هنا.</translation>
    </message>
    <message>
        <source>This PDF document is locked in a way that Orvane cannot open, so its first page cannot be shown here.</source>
        <translation>مستند PDF هذا مقفل بطريقة لا يستطيع Orvane فتحها، لذا لا يمكن عرض صفحته الأولى هنا.</translation>
    </message>
    <message>
        <source>This PDF document could not be read.</source>
        <translation>تعذّرت قراءة مستند PDF هذا.</translation>
    </message>
    <message>
        <source>This file is damaged or is not a PDF document, so its first page cannot be shown.</source>
        <translation>هذا الملف تالف أو ليس مستند PDF، لذا لا يمكن عرض صفحته الأولى.</translation>
    </message>
    <message>
        <source>This PDF document has no pages to show.</source>
        <translation>لا يحتوي مستند PDF هذا على صفحات لعرضها.</translation>
    </message>
</context>
<context>
    <name>PhoneBook</name>
    <message>
        <source>Android phone</source>
        <translation>هاتف Android</translation>
    </message>
    <message>
        <source>Android tablet</source>
        <translation>جهاز لوحي Android</translation>
    </message>
    <message>
        <source>Mac or iPad</source>
        <translation>Mac أو iPad</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>حاسوب Windows</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>حاسوب Linux</translation>
    </message>
    <message>
        <source>phone or tablet</source>
        <translation>هاتف أو جهاز لوحي</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Your lessons cannot be saved</source>
        <translation>لا يمكن حفظ دروسك</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons, beside the program:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full.</source>
        <translation>لا يستطيع Orvane الكتابة في مجلد دروسك الموجود بجانب البرنامج:
%1

يمكنك تشغيل الدروس الموجودة فيه، لكن لا يمكن حفظ أي شيء حتى يتمكن Orvane من الكتابة في هذا المجلد. يُرجى التحقق من أن المجلد موجود وليس للقراءة فقط، وأن القرص (أو ذاكرة USB) غير مقفل وغير ممتلئ.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It was missing or could not be written to when Orvane started. Please check that the folder is there and is not read-only, and that the disk or USB stick is not locked or full, then start Orvane again.</source>
        <translation>لا يستطيع Orvane الكتابة في مجلد دروسك:
%1

كان المجلد مفقودًا أو تعذّرت الكتابة فيه عند بدء تشغيل Orvane. يُرجى التحقق من أن المجلد موجود وليس للقراءة فقط، وأن القرص (أو ذاكرة USB) غير مقفل وغير ممتلئ، ثم تشغيل Orvane من جديد.</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for your lessons:
%1

You can run the lessons that are there, but nothing can be saved until Orvane can write to this folder. Please check that your home folder is not read-only or full.</source>
        <translation>لا يستطيع Orvane إنشاء مجلد دروسك أو الكتابة فيه:
%1

يمكنك تشغيل الدروس الموجودة فيه، لكن لا يمكن حفظ أي شيء حتى يتمكن Orvane من الكتابة في هذا المجلد. يُرجى التحقق من أن مجلدك الشخصي ليس للقراءة فقط وغير ممتلئ.</translation>
    </message>
    <message>
        <source>Orvane cannot write to the folder for your lessons:
%1

It could not be made or written to when Orvane started. Please check that your home folder is not read-only or full, then start Orvane again.</source>
        <translation>لا يستطيع Orvane الكتابة في مجلد دروسك:
%1

تعذّر إنشاؤه أو الكتابة فيه عند بدء تشغيل Orvane. يُرجى التحقق من أن مجلدك الشخصي ليس للقراءة فقط وغير ممتلئ، ثم تشغيل Orvane من جديد.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>لا يمكن حفظ إعداداتك</translation>
    </message>
    <message>
        <source>Orvane cannot make or write to the folder for its settings:
%1

Your lessons are saved as usual, but Orvane will not remember which lesson you used last.</source>
        <translation>لا يستطيع Orvane إنشاء مجلد إعداداته أو الكتابة فيه:
%1

ستُحفظ دروسك كالمعتاد، لكن Orvane لن يتذكر آخر درس استخدمته.</translation>
    </message>
    <message>
        <source>It cannot be found. If it is on a network share, the share may not be connected; or the folder may have been moved or renamed.</source>
        <translation>تعذّر العثور عليه. إذا كان في مجلد مشترك على الشبكة، فربما لا يكون هذا المجلد المشترك متصلًا؛ أو ربما نُقل المجلد أو أُعيدت تسميته.</translation>
    </message>
    <message>
        <source>It is a file, not a folder.</source>
        <translation>إنه ملف وليس مجلدًا.</translation>
    </message>
    <message>
        <source>Orvane cannot write to it: it may be read-only for you, or full.</source>
        <translation>لا يستطيع Orvane الكتابة فيه: ربما يكون للقراءة فقط بالنسبة إليك، أو ممتلئًا.</translation>
    </message>
    <message>
        <source>The lesson folder cannot be used</source>
        <translation>لا يمكن استخدام مجلد الدروس</translation>
    </message>
    <message>
        <source>Orvane&apos;s settings name this folder for your lessons:
%1

%2

Use the usual folder: for now, lessons are read from and saved in
%3
The setting stays as it is, so this folder is used again the next time Orvane starts.

Keep this folder: you can run the lessons that are there, but none can be saved until Orvane is started again with the folder working.</source>
        <translation>تحدد إعدادات Orvane هذا المجلد لدروسك:
%1

%2

استخدام المجلد المعتاد: ستُقرأ الدروس مؤقتًا من
%3
وتُحفظ فيه. ويبقى الإعداد كما هو، لذا سيُستخدم المجلد المحدد في الإعدادات مرة أخرى عند تشغيل Orvane في المرة القادمة.

الإبقاء على هذا المجلد: يمكنك تشغيل الدروس الموجودة فيه، لكن لا يمكن حفظ أي درس حتى يُعاد تشغيل Orvane والمجلد يعمل.</translation>
    </message>
    <message>
        <source>Orvane cannot use the lesson folder named in its settings:
%1

%2

Once the folder works again, start Orvane again.</source>
        <translation>لا يستطيع Orvane استخدام مجلد الدروس المحدد في إعداداته:
%1

%2

عندما يعمل المجلد من جديد، شغّل Orvane مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>PlayFaults</name>
    <message>
        <source>File not found: &apos;%1&apos; was not opened. The next press plays the entry after it.</source>
        <translation>الملف غير موجود: لم يُفتح «%1». الضغطة التالية تشغّل العنصر الذي يليه.</translation>
    </message>
    <message>
        <source>End of Lesson: every entry has been played. Re-start plays it again from the top.</source>
        <translation>نهاية الدرس: شُغّلت كل العناصر. زر «من البداية» يعيد تشغيله من أوله.</translation>
    </message>
    <message>
        <source>No program opened &apos;%1&apos; (%2): choose a program for this kind of file on this computer. The next press plays the entry after it.</source>
        <translation>لم يفتح أي برنامج «%1» (%2): اختر برنامجًا لهذا النوع من الملفات على هذا الحاسوب. الضغطة التالية تشغّل العنصر الذي يليه.</translation>
    </message>
    <message>
        <source>a file without an extension</source>
        <translation>ملف بلا امتداد</translation>
    </message>
    <message>
        <source>.%1 file</source>
        <translation>ملف .%1</translation>
    </message>
</context>
<context>
    <name>PlayListGrid</name>
    <message>
        <source>Play-list</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source> No.</source>
        <translation> رقم</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> الاسم</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> النوع</translation>
    </message>
</context>
<context>
    <name>PlayListMarks</name>
    <message>
        <source>On show: %1. %2 – the lesson has ended</source>
        <translation>المعروض: %1. %2 – انتهى الدرس</translation>
    </message>
    <message>
        <source>The lesson has ended</source>
        <translation>انتهى الدرس</translation>
    </message>
    <message>
        <source>On show: %1. %2</source>
        <translation>المعروض: %1. %2</translation>
    </message>
    <message>
        <source>Nothing on show yet</source>
        <translation>لا شيء معروض بعد</translation>
    </message>
</context>
<context>
    <name>PlayListScreen</name>
    <message>
        <source>Change name, category or colour</source>
        <translation>تغيير الاسم أو الفئة أو اللون</translation>
    </message>
    <message>
        <source>Rename this Lesson, etc</source>
        <translation>إعادة تسمية هذا الدرس وغير ذلك</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>حفظ &amp;&amp; إغلاق</translation>
    </message>
    <message>
        <source>Play-List: File-names loaded for this Lesson:</source>
        <translation>قائمة التشغيل: الملفات المحمّلة لهذا الدرس:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Move item higher in list</source>
        <translation>نقل العنصر لأعلى في القائمة</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Move item lower in list</source>
        <translation>نقل العنصر لأسفل في القائمة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete this item</source>
        <translation>حذف هذا العنصر</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Check that all the files still exist</source>
        <translation>التحقق من أن كل الملفات ما زالت موجودة</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Select a lesson from your library</source>
        <translation>اختيار درس من مكتبتك</translation>
    </message>
    <message>
        <source>Close this screen</source>
        <translation>إغلاق هذه الشاشة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ويب</translation>
    </message>
    <message>
        <source>Verification not needed</source>
        <translation>لا حاجة إلى التحقق</translation>
    </message>
    <message>
        <source>Your lesson is currently empty - click &apos;Browse&apos; on the Setup screen, to find and add a file.</source>
        <translation>درسك فارغ حاليًا - انقر «استعراض» في شاشة التحضير للعثور على ملف وإضافته.</translation>
    </message>
    <message>
        <source>Verification Successful</source>
        <translation>نجح التحقق</translation>
    </message>
    <message>
        <source>Your lesson has been successfully verified.  All files in this lesson exist.</source>
        <translation>تم التحقق من درسك بنجاح.  كل ملفات هذا الدرس موجودة.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>فشل التحقق</translation>
    </message>
    <message>
        <source>WARNING !  Some files cannot be found.
These files are marked by an asterisk (*) in the &apos;No.&apos; column.</source>
        <translation>تنبيه!  تعذّر العثور على بعض الملفات.
هذه الملفات معلَّمة بنجمة (*) في عمود «رقم».</translation>
    </message>
    <message>
        <source>Delete Item ?</source>
        <translation>حذف العنصر؟</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove &apos;%1&apos; from your Lesson ?</source>
        <translation>هل أنت متأكد أنك تريد إزالة «%1» من درسك؟</translation>
    </message>
    <message>
        <source>No lesson to rename</source>
        <translation>لا يوجد درس لإعادة تسميته</translation>
    </message>
    <message>
        <source>There is no lesson to rename yet.

Click &apos;New lesson&apos; on the Setup screen to create one.</source>
        <translation>لا يوجد درس لإعادة تسميته بعد.

انقر «درس جديد» في شاشة التحضير لإنشاء درس.</translation>
    </message>
    <message>
        <source>Lesson not renamed</source>
        <translation>لم تتم إعادة تسمية الدرس</translation>
    </message>
    <message>
        <source>

Nothing has been renamed. Click &apos;Select&apos; to open the lesson as it is now.</source>
        <translation>

لم تتم إعادة تسمية أي شيء. انقر «اختيار» لفتح الدرس كما هو الآن.</translation>
    </message>
    <message>
        <source>Rename lesson</source>
        <translation>إعادة تسمية الدرس</translation>
    </message>
    <message>
        <source>Rename this Lesson</source>
        <translation>إعادة تسمية هذا الدرس</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>PreviewProcess</name>
    <message>
        <source>This file could not be read, so it cannot be shown here. It may be damaged.</source>
        <translation>تعذّرت قراءة هذا الملف، لذا لا يمكن عرضه هنا. ربما يكون تالفًا.</translation>
    </message>
    <message>
        <source>showing PDF documents, drawings and large pictures</source>
        <translation>عرض مستندات PDF والرسومات والصور الكبيرة</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message>
        <source>Orvane cannot open file &apos;%1&apos; - there may be a problem.</source>
        <translation>لا يستطيع Orvane فتح الملف «%1» - ربما توجد مشكلة.</translation>
    </message>
    <message>
        <source>Problem %1: CAN&apos;T FIND FILE</source>
        <translation>المشكلة %1: تعذّر العثور على الملف</translation>
    </message>
    <message>
        <source>
Please make a note of this problem &amp; contact the HelpLine as soon as possible for guidance.
Thank you.</source>
        <translation>
يُرجى تدوين هذه المشكلة والاتصال بخط المساعدة في أقرب وقت ممكن للحصول على الإرشاد.
شكرًا لك.</translation>
    </message>
</context>
<context>
    <name>ProgramParts</name>
    <message>
        <source>Orvane cannot do this: its part for %1 is missing or damaged.

%2

Installing Orvane again puts it right.</source>
        <translation>لا يستطيع Orvane القيام بذلك: الجزء المسؤول عن %1 مفقود أو تالف.

%2

إعادة تثبيت Orvane تصلح ذلك.</translation>
    </message>
    <message>
        <source>%1 is not the part that Orvane expects.</source>
        <translation>%1 ليس الجزء الذي يتوقعه Orvane.</translation>
    </message>
</context>
<context>
    <name>ProjectorChoice</name>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Maximised</source>
        <translation>نافذة مكبّرة</translation>
    </message>
</context>
<context>
    <name>RemotePanel</name>
    <message>
        <source>Phone remote</source>
        <translation>التحكم بالهاتف</translation>
    </message>
    <message>
        <source>Scan this code with a phone or tablet on the classroom&apos;s network:</source>
        <translation>امسح هذا الرمز بهاتف أو جهاز لوحي متصل بشبكة الصف:</translation>
    </message>
    <message>
        <source>The code to scan</source>
        <translation>الرمز المطلوب مسحه</translation>
    </message>
    <message>
        <source>Ask me before a new phone joins</source>
        <translation>اسألني قبل انضمام هاتف جديد</translation>
    </message>
    <message>
        <source>A phone that scans the code waits until you let it join: the class may see the code</source>
        <translation>الهاتف الذي يمسح الرمز ينتظر حتى تسمح له بالانضمام: فقد يرى الطلاب الرمز</translation>
    </message>
    <message>
        <source>Disconnect all phones</source>
        <translation>فصل كل الهواتف</translation>
    </message>
    <message>
        <source>Disconnects every phone and makes a new code: the old one stops working</source>
        <translation>يفصل كل الهواتف وينشئ رمزًا جديدًا: ويتوقف الرمز القديم عن العمل</translation>
    </message>
    <message>
        <source>No phone connected yet</source>
        <translation>لا يوجد هاتف متصل بعد</translation>
    </message>
    <message>
        <source>1 phone connected</source>
        <translation>هاتف واحد متصل</translation>
    </message>
    <message>
        <source>%1 phones connected</source>
        <translation>عدد الهواتف المتصلة: %1</translation>
    </message>
    <message>
        <source>No classroom network was found: only this computer can open the page.</source>
        <translation>لم يُعثر على شبكة للصف: هذا الحاسوب وحده يستطيع فتح الصفحة.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>الهاتف %1 (%2)</translation>
    </message>
    <message>
        <source>%1 asks to join</source>
        <translation>%1 يطلب الانضمام</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <translation>%1، منذ %2</translation>
    </message>
    <message>
        <source>Let it join</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>This phone may step through the lesson</source>
        <translation>يمكن لهذا الهاتف التنقل في الدرس</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>This phone may not join</source>
        <translation>لا يُسمح لهذا الهاتف بالانضمام</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>فصل</translation>
    </message>
    <message>
        <source>Disconnects this phone: it cannot join again without the code</source>
        <translation>يفصل هذا الهاتف: ولا يمكنه الانضمام مرة أخرى بدون الرمز</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>No free network port from %1 to %2.</source>
        <translation>لا يوجد منفذ شبكة متاح من %1 إلى %2.</translation>
    </message>
</context>
<context>
    <name>RunScreen</name>
    <message>
        <source>Run (Teach) a Lesson</source>
        <translation>تشغيل درس (التدريس)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Lesson:</source>
        <translation>الدرس:</translation>
    </message>
    <message>
        <source>You can change the lesson by clicking &apos;Select&apos; and selecting a different one.</source>
        <translation>يمكنك تغيير الدرس بالنقر على «اختيار» واختيار درس آخر.</translation>
    </message>
    <message>
        <source>A lesson being shown</source>
        <translation>درس قيد العرض</translation>
    </message>
    <message>
        <source>Play the next one</source>
        <translation>تشغيل التالي</translation>
    </message>
    <message>
        <source>Play the next (ie: highlighted) file in the play-list</source>
        <translation>تشغيل الملف التالي (أي المحدد) في قائمة التشغيل</translation>
    </message>
    <message>
        <source>Re-play</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Re-play the last item</source>
        <translation>إعادة تشغيل العنصر الأخير</translation>
    </message>
    <message>
        <source>Re-start</source>
        <translation>من البداية</translation>
    </message>
    <message>
        <source>Re-start from the top item</source>
        <translation>البدء من جديد من العنصر الأول</translation>
    </message>
    <message>
        <source>Lesson strip</source>
        <translation>شريط الدرس</translation>
    </message>
    <message>
        <source>A small strip that stays on top of every program, to step through the lesson while another program is in front</source>
        <translation>شريط صغير يبقى فوق كل البرامج، للتنقل في الدرس أثناء وجود برنامج آخر في المقدمة</translation>
    </message>
    <message>
        <source>Phone remote</source>
        <translation>التحكم بالهاتف</translation>
    </message>
    <message>
        <source>Step through the lesson from a phone or tablet on the classroom&apos;s network</source>
        <translation>التنقل في الدرس من هاتف أو جهاز لوحي متصل بشبكة الصف</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>عرض الرمز</translation>
    </message>
    <message>
        <source>Show the phone remote&apos;s code again, for another phone to join</source>
        <translation>عرض رمز التحكم بالهاتف مرة أخرى، لكي ينضم هاتف آخر</translation>
    </message>
    <message>
        <source>On show</source>
        <translation>المعروض</translation>
    </message>
    <message>
        <source>Show files on:</source>
        <translation>العرض على:</translation>
    </message>
    <message>
        <source>Show files on</source>
        <translation>عرض الملفات على</translation>
    </message>
    <message>
        <source>Show files as</source>
        <translation>طريقة عرض الملفات</translation>
    </message>
    <message>
        <source>How each file&apos;s window is shown on that screen</source>
        <translation>طريقة ظهور نافذة كل ملف على تلك الشاشة</translation>
    </message>
    <message>
        <source>Black out</source>
        <translation>تعتيم</translation>
    </message>
    <message>
        <source>Cover the projector&apos;s screen with black, and bring it back</source>
        <translation>تغطية شاشة جهاز العرض بالأسود، ثم إعادتها</translation>
    </message>
    <message>
        <source>Classroom
keys…</source>
        <translation>مفاتيح
الصف…</translation>
    </message>
    <message>
        <source>Choose the keys of your clicker, and how slide shows start</source>
        <translation>اختيار مفاتيح جهاز التقديم، وطريقة بدء العروض التقديمية</translation>
    </message>
    <message>
        <source>Space, Page Down or → plays the next entry; Page Up or ← plays the one before. A presenter&apos;s clicker works the same way.</source>
        <translation>مفتاح المسافة أو Page Down أو → يشغّل العنصر التالي؛ وPage Up أو ← يشغّل العنصر السابق. ويعمل جهاز التقديم بالطريقة نفسها.</translation>
    </message>
    <message>
        <source>File location = %1</source>
        <translation>موقع الملف = %1</translation>
    </message>
    <message>
        <source>End of Lesson</source>
        <translation>نهاية الدرس</translation>
    </message>
    <message>
        <source>You have reached the end of the lesson.  To restart, click &apos;Re-start&apos;.</source>
        <translation>وصلت إلى نهاية الدرس.  للبدء من جديد، انقر «من البداية».</translation>
    </message>
    <message>
        <source>a web address</source>
        <translation>عنوان ويب</translation>
    </message>
    <message>
        <source>the phone remote</source>
        <translation>التحكم بالهاتف</translation>
    </message>
    <message>
        <source>The phone remote cannot start</source>
        <translation>يتعذّر بدء التحكم بالهاتف</translation>
    </message>
    <message>
        <source>The phone remote cannot start: %1</source>
        <translation>يتعذّر بدء التحكم بالهاتف: %1</translation>
    </message>
    <message>
        <source>The settings file&apos;s Port=%1 is no port number, so %2 is used.</source>
        <translation>القيمة Port=%1 في ملف الإعدادات ليست رقم منفذ، لذا يُستخدم %2.</translation>
    </message>
    <message>
        <source>Blacked out</source>
        <translation>الشاشة معتّمة</translation>
    </message>
    <message>
        <source>No lesson</source>
        <translation>لا يوجد درس</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>الآن: %1</translation>
    </message>
    <message>
        <source>Now: nothing yet</source>
        <translation>الآن: لا شيء بعد</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>موقع الملف</translation>
    </message>
    <message>
        <source>This file is located here:

%1

File Type: %2</source>
        <translation>يوجد هذا الملف هنا:

%1

نوع الملف: %2</translation>
    </message>
</context>
<context>
    <name>SaveConflict</name>
    <message>
        <source>It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep both lesson %2 and yours. Please delete a lesson you no longer need, then save again.</source>
        <translation>عُدّل على حاسوب آخر، وأماكن الدروس الـ%1 كلها مشغولة، لذا لا يستطيع Orvane الاحتفاظ بالدرس %2 وبدرسك معًا. يُرجى حذف درس لم تعد تحتاجه، ثم الحفظ مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>SaveConflictQuestion</name>
    <message>
        <source>Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours cannot be saved beside it until you delete a lesson you no longer need.</source>
        <translation>الاحتفاظ بالاثنين: يبقى الدرس الآخر كما هو، لكن أماكن الدروس الـ%1 كلها مشغولة، لذا لا يمكن حفظ درسك بجانبه حتى تحذف درسًا لم تعد تحتاجه.</translation>
    </message>
    <message>
        <source>Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.</source>
        <translation>الاحتفاظ بالاثنين: يبقى الدرس الآخر هو الدرس %1، ويُحفظ درسك بوصفه الدرس %2.</translation>
    </message>
    <message>
        <source>Another computer saved the lesson &quot;%1&quot; as lesson %2 at %3, after Orvane found that place free for your lesson &quot;%4&quot;.</source>
        <translation>حفظ حاسوب آخر الدرس «%1» بوصفه الدرس %2 في %3، بعد أن وجد Orvane ذلك المكان شاغرًا لدرسك «%4».</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was saved on another computer at %3, after Orvane opened it here.</source>
        <translation>حُفظ الدرس %1، «%2»، على حاسوب آخر في %3، بعد أن فتحه Orvane هنا.</translation>
    </message>
    <message>
        <source> The copy there is called &quot;%1&quot;.</source>
        <translation> والنسخة هناك اسمها «%1».</translation>
    </message>
    <message>
        <source>
Replace it: yours is saved as lesson %1, and the other lesson is lost.</source>
        <translation>
استبداله: يُحفظ درسك بوصفه الدرس %1، ويضيع الدرس الآخر.</translation>
    </message>
    <message>
        <source>This lesson was deleted on another computer</source>
        <translation>حُذف هذا الدرس على حاسوب آخر</translation>
    </message>
    <message>
        <source>Lesson %1, &quot;%2&quot;, was deleted on another computer after Orvane opened it here.

Your lesson is saved again as lesson %1, so that nothing of yours is lost. If it is no longer needed, you can delete it again.</source>
        <translation>حُذف الدرس %1، «%2»، على حاسوب آخر بعد أن فتحه Orvane هنا.

سيُحفظ درسك مرة أخرى بوصفه الدرس %1، حتى لا يضيع شيء من عملك. وإذا لم تعد بحاجة إليه، يمكنك حذفه مرة أخرى.</translation>
    </message>
    <message>
        <source>Another computer saved a lesson in this place</source>
        <translation>حفظ حاسوب آخر درسًا في هذا المكان</translation>
    </message>
    <message>
        <source>This lesson was changed on another computer</source>
        <translation>عُدّل هذا الدرس على حاسوب آخر</translation>
    </message>
    <message>
        <source>Replace it</source>
        <translation>استبداله</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>الاحتفاظ بالاثنين</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>Pictures &amp; Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)</source>
        <translation>الصور والمستندات (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI *.MPG *.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V *.MKV *.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Lesson is full</source>
        <translation>الدرس ممتلئ</translation>
    </message>
    <message>
        <source>This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has been added.

You can delete an item that you no longer need, or click &apos;New lesson&apos; to start another lesson for the rest.</source>
        <translation>يحتوي هذا الدرس بالفعل على الحد الأقصى من العناصر (%1)، لذا لم يُضَف شيء.

يمكنك حذف عنصر لم تعد تحتاجه، أو النقر على «درس جديد» لبدء درس آخر لبقية العناصر.</translation>
    </message>
    <message>
        <source>Website address too long</source>
        <translation>عنوان الموقع طويل جدًا</translation>
    </message>
    <message>
        <source>Sorry, but this website address cannot be added: it is %1 characters long, and a lesson can store at most %2.</source>
        <translation>عذرًا، لا يمكن إضافة عنوان الموقع هذا: عدد أحرفه %1، والحد الأقصى الذي يستطيع الدرس حفظه %2.</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Sorry, but the file &apos;%1&apos; cannot be added: its full name, with its folders, is %2 characters long, and a lesson can store at most %3.

Please copy the file to a folder with a shorter name, then click &apos;Browse&apos; again.</source>
        <translation>عذرًا، لا يمكن إضافة الملف «%1»: عدد أحرف اسمه الكامل مع مجلداته %2، والحد الأقصى الذي يستطيع الدرس حفظه %3.

يُرجى نسخ الملف إلى مجلد باسم أقصر، ثم النقر على «استعراض» مرة أخرى.</translation>
    </message>
    <message>
        <source>Type or paste the full &apos;URL&apos; address of the website that you wish to add.
For example:
</source>
        <translation>اكتب أو الصق العنوان الكامل («URL») لموقع الويب الذي تريد إضافته.
مثلًا:
</translation>
    </message>
    <message>
        <source>   or   </source>
        <translation>   أو   </translation>
    </message>
    <message>
        <source>Lesson Details   (Preload / Prepare / Create a lesson)</source>
        <translation>تفاصيل الدرس   (تحميل مسبق / تحضير / إنشاء درس)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>تحضير</translation>
    </message>
    <message>
        <source> Step 1 </source>
        <translation> الخطوة 1 </translation>
    </message>
    <message>
        <source>Select a lesson:</source>
        <translation>اختر درسًا:</translation>
    </message>
    <message>
        <source> Step 2 </source>
        <translation> الخطوة 2 </translation>
    </message>
    <message>
        <source>Browse your hard-disc to find the files you want:</source>
        <translation>ابحث في القرص الصلب عن الملفات التي تريدها:</translation>
    </message>
    <message>
        <source> Step 3 </source>
        <translation> الخطوة 3 </translation>
    </message>
    <message>
        <source> Step 4 </source>
        <translation> الخطوة 4 </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Browse to find the files you want</source>
        <translation>استعراض الملفات للعثور على ما تريده</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add file to this lesson</source>
        <translation>إضافة الملف إلى هذا الدرس</translation>
    </message>
    <message>
        <source>Instead of using &apos;Browse&apos; you can enter a website URL here</source>
        <translation>بدلًا من «استعراض» يمكنك إدخال عنوان URL لموقع ويب هنا</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>درس جديد</translation>
    </message>
    <message>
        <source>Create a New Lesson</source>
        <translation>إنشاء درس جديد</translation>
    </message>
    <message>
        <source>Delete lesson</source>
        <translation>حذف الدرس</translation>
    </message>
    <message>
        <source>Delete this Lesson</source>
        <translation>حذف هذا الدرس</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Run</source>
        <translation>حفظ &amp;&amp; تشغيل</translation>
    </message>
    <message>
        <source>Save this lesson, then Run it</source>
        <translation>حفظ هذا الدرس ثم تشغيله</translation>
    </message>
    <message>
        <source>Pack for
another
computer…</source>
        <translation>حزم
لحاسوب
آخر…</translation>
    </message>
    <message>
        <source>Save this lesson with copies of its files in one file, to take to another computer</source>
        <translation>حفظ هذا الدرس مع نسخ من ملفاته في ملف واحد، لنقله إلى حاسوب آخر</translation>
    </message>
    <message>
        <source>File Details</source>
        <translation>تفاصيل الملف</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Last modified:</source>
        <translation>آخر تعديل:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>الصورة:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>ملاحظات:</translation>
    </message>
    <message>
        <source>Files gathered into a lesson</source>
        <translation>ملفات مجمّعة في درس</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>الملف المراد فتحه</translation>
    </message>
    <message>
        <source>One of %1 files chosen: &apos;Add&apos; adds them all, in the order chosen.</source>
        <translation>هذا واحد من الملفات المختارة (عددها %1): زر «إضافة» يضيفها كلها بالترتيب الذي اخترتها به.</translation>
    </message>
    <message>
        <source>No lesson to add to</source>
        <translation>لا يوجد درس للإضافة إليه</translation>
    </message>
    <message>
        <source>Please create or select a lesson first: nothing has been added, because there is no lesson to add it to.

Click &apos;New lesson&apos; to create a lesson, or &apos;Select&apos; to choose one from your library, then add the file or website again.</source>
        <translation>يُرجى إنشاء درس أو اختياره أولًا: لم يُضَف شيء، لأنه لا يوجد درس تُضاف إليه.

انقر «درس جديد» لإنشاء درس، أو «اختيار» لاختيار درس من مكتبتك، ثم أضف الملف أو الموقع مرة أخرى.</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>لم يُختر أي ملف</translation>
    </message>
    <message>
        <source>You have not chosen a file yet, so nothing has been added.

Click &apos;Browse&apos; (Step 2) to find the file you want, then click &apos;Add&apos;.</source>
        <translation>لم تختر ملفًا بعد، لذا لم يُضَف شيء.

انقر «استعراض» (الخطوة 2) للعثور على الملف الذي تريده، ثم انقر «إضافة».</translation>
    </message>
    <message>
        <source>Add a website</source>
        <translation>إضافة موقع ويب</translation>
    </message>
    <message>
        <source>Website URL:</source>
        <translation>عنوان URL للموقع:</translation>
    </message>
    <message>
        <source>No lesson to delete</source>
        <translation>لا يوجد درس لحذفه</translation>
    </message>
    <message>
        <source>There is no lesson to delete yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>لا يوجد درس لحذفه بعد.

انقر «درس جديد» لإنشاء درس.</translation>
    </message>
    <message>
        <source>About to Delete this Lesson ...</source>
        <translation>أنت على وشك حذف هذا الدرس ...</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete lesson &apos;%1&apos; ?</source>
        <translation>هل أنت متأكد أنك تريد حذف الدرس «%1»؟</translation>
    </message>
    <message>
        <source>Lesson not deleted</source>
        <translation>لم يُحذف الدرس</translation>
    </message>
    <message>
        <source>Sorry, but the lesson &apos;%1&apos; could not be deleted.

%2

Where: %3

The lesson is still here, as it was.</source>
        <translation>عذرًا، تعذّر حذف الدرس «%1».

%2

المكان: %3

الدرس ما زال هنا كما كان.</translation>
    </message>
    <message>
        <source>Lesson Deleted</source>
        <translation>حُذف الدرس</translation>
    </message>
    <message>
        <source>This lesson has now been deleted.  Click OK to return to the opening screen.</source>
        <translation>حُذف هذا الدرس الآن.  انقر «موافق» للعودة إلى شاشة البداية.</translation>
    </message>
    <message>
        <source>No lesson to pack</source>
        <translation>لا يوجد درس لحزمه</translation>
    </message>
    <message>
        <source>There is no lesson to pack yet.

Click &apos;New lesson&apos; to create one.</source>
        <translation>لا يوجد درس لحزمه بعد.

انقر «درس جديد» لإنشاء درس.</translation>
    </message>
    <message>
        <source>Lesson not packed</source>
        <translation>لم يُحزم الدرس</translation>
    </message>
    <message>
        <source>Pack for another computer</source>
        <translation>حزم لحاسوب آخر</translation>
    </message>
    <message>
        <source>Packed Orvane lessons (*%1)</source>
        <translation>دروس Orvane المحزومة (*%1)</translation>
    </message>
    <message>
        <source>The lesson &apos;%1&apos; and its files are packed in

%2

On the other computer, choose &apos;Unpack a lesson…&apos; on Orvane&apos;s opening screen, or open this file with Orvane.</source>
        <translation>حُزم الدرس «%1» وملفاته في

%2

على الحاسوب الآخر، اختر «فك حزمة درس…» في شاشة البداية في Orvane، أو افتح هذا الملف باستخدام Orvane.</translation>
    </message>
    <message>
        <source>

These files could not be found, so they are not in the pack:
%1</source>
        <translation>

تعذّر العثور على هذه الملفات، لذا ليست في الحزمة:
%1</translation>
    </message>
    <message>
        <source>Lesson packed</source>
        <translation>تم حزم الدرس</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>هل تريد حفظ التغييرات على %1؟</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved yet.</source>
        <translation>في الدرس «%1» تغييرات لم تُحفظ بعد.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add file
to lesson:</source>
        <translation>إضافة ملف
إلى الدرس:</translation>
    </message>
    <message>
        <source>or add a
website</source>
        <translation>أو إضافة
موقع ويب</translation>
    </message>
    <message>
        <source> (A letter of an alphabet other than the Western European ones takes two to four of these characters&apos; places.)</source>
        <translation> (يشغل الحرف من أبجدية غير الأبجديات الأوروبية الغربية من موضعين إلى أربعة من مواضع هذه الأحرف.)</translation>
    </message>
</context>
<context>
    <name>SlideShows</name>
    <message>
        <source>LibreOffice Impress slide show</source>
        <translation>عرض شرائح LibreOffice Impress</translation>
    </message>
    <message>
        <source>Okular presentation</source>
        <translation>عرض تقديمي في Okular</translation>
    </message>
    <message>
        <source>Evince presentation</source>
        <translation>عرض تقديمي في Evince</translation>
    </message>
    <message>
        <source>Atril presentation</source>
        <translation>عرض تقديمي في Atril</translation>
    </message>
</context>
<context>
    <name>SlotLock</name>
    <message>
        <source>No space left on device</source>
        <translation>لا توجد مساحة متبقية على الجهاز</translation>
    </message>
    <message>
        <source>The lesson folder cannot be reached. If it is on a network, the network or the computer that shares it may be down.</source>
        <translation>يتعذّر الوصول إلى مجلد الدروس. إذا كان على شبكة، فربما تكون الشبكة أو الحاسوب الذي يشاركه متوقفًا.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.</source>
        <translation>لا يستطيع Orvane الكتابة في مجلد الدروس: ربما يكون للقراءة فقط، أو لا يسمح بالتغييرات.</translation>
    </message>
    <message>
        <source> (The computer says: %1.)</source>
        <translation> (رسالة الحاسوب: %1.)</translation>
    </message>
    <message>
        <source>Another computer (%1) has been working on this lesson for more than a minute.</source>
        <translation>يعمل حاسوب آخر (%1) على هذا الدرس منذ أكثر من دقيقة.</translation>
    </message>
</context>
<context>
    <name>StartRequests</name>
    <message>
        <source>to open the lesson file
%1
</source>
        <translation>فتح ملف الدرس
%1
</translation>
    </message>
    <message>
        <source>to make a new lesson, </source>
        <translation>إنشاء درس جديد، </translation>
    </message>
    <message>
        <source>to show the library, </source>
        <translation>عرض المكتبة، </translation>
    </message>
    <message>
        <source>show it on the Run screen</source>
        <translation>يعرضه في شاشة التشغيل</translation>
    </message>
    <message>
        <source>Orvane will now show it on the Setup screen.</source>
        <translation>سيعرضه Orvane الآن في شاشة التحضير.</translation>
    </message>
    <message>
        <source>Orvane is busy</source>
        <translation>Orvane مشغول</translation>
    </message>
    <message>
        <source>Orvane was asked %1but another of its screens is open. Please finish there and close it, then try again.</source>
        <translation>طُلب من Orvane %1لكن إحدى شاشاته الأخرى مفتوحة. يُرجى إنهاء العمل فيها وإغلاقها، ثم المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Use the usual folder</source>
        <translation>استخدام المجلد المعتاد</translation>
    </message>
    <message>
        <source>Keep this folder</source>
        <translation>الإبقاء على هذا المجلد</translation>
    </message>
</context>
<context>
    <name>StepsWithProgress</name>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>No window manager tells Orvane of new windows here: files open where the desktop puts them.</source>
        <translation>لا يوجد هنا مدير نوافذ يُعلم Orvane بالنوافذ الجديدة: تُفتح الملفات حيث يضعها سطح المكتب.</translation>
    </message>
</context>
<context>
    <name>platform::GlobalShortcut</name>
    <message>
        <source>hearing keys while another program is in front</source>
        <translation>التقاط المفاتيح أثناء وجود برنامج آخر في المقدمة</translation>
    </message>
</context>
<context>
    <name>platform::WindowPlacement</name>
    <message>
        <source>This desktop does not let Orvane move other programs&apos; windows: files open where the desktop puts them.</source>
        <translation>سطح المكتب هذا لا يسمح لـ Orvane بتحريك نوافذ البرامج الأخرى: تُفتح الملفات حيث يضعها سطح المكتب.</translation>
    </message>
</context>
</TS>
