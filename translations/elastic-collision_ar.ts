<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Speed of ball 1 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <extracomment>Read by a screen reader for the box V1.</extracomment>
        <translation>سرعة الكرة 1 بوحدة cm/s. الرقم المكتوب على لوحة الأرقام يأخذ السرعة الجديدة فورًا.</translation>
    </message>
    <message>
        <source>Speed of ball 2 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <translation>سرعة الكرة 2 بوحدة cm/s. الرقم المكتوب على لوحة الأرقام يأخذ السرعة الجديدة فورًا.</translation>
    </message>
    <message>
        <source>Mass of ball 1 in kg, read when a run starts and at RESET.</source>
        <translation>كتلة الكرة 1 بوحدة kg، تُقرأ عند بدء الحركة وعند إعادة الضبط.</translation>
    </message>
    <message>
        <source>Mass of ball 2 in kg, read when a run starts and at RESET.</source>
        <translation>كتلة الكرة 2 بوحدة kg، تُقرأ عند بدء الحركة وعند إعادة الضبط.</translation>
    </message>
    <message>
        <source>Starts the motion of the two balls.</source>
        <extracomment>Read by a screen reader for the button RUN.</extracomment>
        <translation>يبدأ حركة الكرتين.</translation>
    </message>
    <message>
        <source>Puts the balls back to their start and makes RUN available again.</source>
        <translation>يعيد الكرتين إلى موضعيهما الأولين ويجعل زر التشغيل متاحًا من جديد.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>يُنهي البرنامج.</translation>
    </message>
    <message>
        <source>impact parameter</source>
        <extracomment>The scroll bar&apos;s name for a screen reader.</extracomment>
        <translation>بارامتر التصادم</translation>
    </message>
    <message>
        <source>How far the track of ball 1 lies above the track of ball 2: 10 cm with the thumb at the top, 0 cm at the bottom. The arrow keys change it by 0.01 cm, Page Up and Page Down by 0.1 cm.</source>
        <translation>كم يعلو مسار الكرة 1 فوق مسار الكرة 2: ‏10 cm والمؤشر في الأعلى، و0 cm في الأسفل. مفاتيح الأسهم تغيّره بمقدار 0.01 cm، ومفتاحا Page Up وPage Down بمقدار 0.1 cm.</translation>
    </message>
    <message>
        <source>collision drawing</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>رسم التصادم</translation>
    </message>
    <message>
        <source>The red ball 1 and the cyan ball 2 on their horizontal tracks, with an arrow for the velocity of each. From the collision on, a vector diagram where the balls met shows both velocities before and after, split along the line of centres (X) and the tangent (Y). In problem mode: an arc with a hole around ball 2 and a yellow target. The texts in the drawing give the distance of the tracks, the radii and, after a run, the results. In study mode a left click on a ball makes it larger and picks it up to move it along its track, a right click makes it smaller.</source>
        <translation>الكرة الحمراء 1 والكرة السماوية 2 على مساريهما الأفقيين، ولكل منهما سهم يمثّل سرعتها. منذ لحظة التصادم يبيّن مخطط متجهات عند نقطة الالتقاء السرعتين قبل التصادم وبعده، محلّلتين على خط المركزين (X) والمماس (Y). في وضع المسألة: قوس فيه فتحة حول الكرة 2 وهدف أصفر. النصوص في الرسم تعطي المسافة بين المسارين ونصفي القطرين، وبعد الحركة النتائج. في وضع الدراسة تكبّر نقرة بالزر الأيسر على كرة حجمها وتلتقطها لتحريكها على مسارها، وتصغّرها نقرة بالزر الأيمن.</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Real time</source>
        <extracomment>Slow motion: the balls move at the speed of the simulated time.</extracomment>
        <translation>الزمن الحقيقي</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>نصف السرعة</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>ربع السرعة</translation>
    </message>
    <message>
        <source>One tenth</source>
        <translation>عُشر السرعة</translation>
    </message>
    <message>
        <source>How fast the balls move on the screen; every number of a run stays the same.</source>
        <extracomment>Tool tip of every slow-motion item.</extracomment>
        <translation>مدى سرعة حركة الكرتين على الشاشة؛ كل أعداد الحركة تبقى كما هي.</translation>
    </message>
    <message>
        <source>No results yet: a study run ends with them.</source>
        <extracomment>Tool tip of &quot;Copy results&quot; while there are none.</extracomment>
        <translation>لا نتائج بعد: تنتهي الحركة في وضع الدراسة بها.</translation>
    </message>
    <message>
        <source>Puts the twelve result lines on the clipboard as text.</source>
        <translation>ينسخ أسطر النتائج الاثني عشر إلى الحافظة نصًّا.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Holds a run between two passes; choose it again to continue.</source>
        <translation>يوقف الحركة بين خطوتين؛ اختره مرة أخرى للمتابعة.</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>خطوة واحدة</translation>
    </message>
    <message>
        <source>While paused: moves the run on by one pass of 0.01 s.</source>
        <translation>أثناء الإيقاف: يقدّم الحركة خطوة واحدة مدتها 0.01 s.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Puts the drawing, with its texts, on the clipboard as an image.</source>
        <translation>ينسخ الرسم مع نصوصه إلى الحافظة صورةً.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>نسخ النتائج</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>Opens the file dialog; the ellipsis says that a dialog follows.</extracomment>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Momentum and energy</source>
        <translation>كمية الحركة والطاقة</translation>
    </message>
    <message>
        <source>Shows the momentum and the kinetic energy before and after a study collision.</source>
        <translation>يعرض كمية الحركة والطاقة الحركية قبل التصادم وبعده في وضع الدراسة.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the file dialog and of its messages.</extracomment>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>The picture could not be saved to “%1”: %2.</source>
        <extracomment>%1 is the file, %2 the reason that Qt or the system gives.</extracomment>
        <translation>تعذّر حفظ الصورة في «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of slow motion, pause, zoom, copying and saving, and the momentum window; the letter after &amp; opens it with Alt.</extracomment>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Writes the drawing to a PNG, JPEG or BMP file.</source>
        <translation>يكتب الرسم في ملف PNG أو JPEG أو BMP.</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <extracomment>The file types of the dialog, separated by &quot;;;&quot;; keep each pattern in brackets as it is.</extracomment>
        <translation>صور PNG ‏(*.png);;صور JPEG ‏(*.jpg *.jpeg);;صور BMP ‏(*.bmp)</translation>
    </message>
    <message>
        <source>“%1” already exists.
Do you want to replace it?</source>
        <translation>«%1» موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Paused — F5 continues, F6 steps</source>
        <extracomment>Above the picture while a run is paused.</extracomment>
        <translation>متوقف مؤقتًا — F5 للمتابعة، F6 لخطوة واحدة</translation>
    </message>
    <message>
        <source>%1 — Paused</source>
        <extracomment>The window&apos;s title while a run is paused: %1 is its title otherwise.</extracomment>
        <translation>%1 — متوقف مؤقتًا</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Elastic Collision</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu and software centre.</extracomment>
        <translation>التصادم المرن</translation>
    </message>
    <message>
        <source>Collision Simulation</source>
        <extracomment>What kind of program it is, beside its name in the application menu.</extracomment>
        <translation>محاكاة التصادم</translation>
    </message>
    <message>
        <source>Study the elastic collision of two balls in a plane</source>
        <extracomment>The one-line summary of the launcher entry and the software centre, without a full stop.</extracomment>
        <translation>دراسة التصادم المرن بين كرتين في مستوى</translation>
    </message>
    <message>
        <source>collision;elastic;impact;momentum;velocity;ball;physics;mechanics;</source>
        <extracomment>Words that find the program in the application menu&apos;s search: each followed by &quot;;&quot;, the English ones may stay beside the translated ones.</extracomment>
        <translation>تصادم;مرن;التصادم المرن;كمية الحركة;سرعة;كرة;فيزياء;ميكانيكا;collision;elastic;</translation>
    </message>
</context>
<context>
    <name>DrawScene</name>
    <message>
        <source>d = %1 cm</source>
        <extracomment>Caption between the two tracks: their distance (%1), the impact parameter.</extracomment>
        <translation>d = %1 cm</translation>
    </message>
    <message>
        <source>r1 = %1 cm</source>
        <extracomment>Caption above ball 1: its radius (%1).</extracomment>
        <translation>r1 = %1 cm</translation>
    </message>
    <message>
        <source>r2 = %1 cm</source>
        <extracomment>Caption above ball 2: its radius (%1).</extracomment>
        <translation>r2 = %1 cm</translation>
    </message>
    <message>
        <source>X  (center-center)</source>
        <extracomment>Caption of the diagram&apos;s axis along the line of centres (the normal).</extracomment>
        <translation>X  (خط المركزين)</translation>
    </message>
    <message>
        <source>Y  (tangential)</source>
        <extracomment>Caption of the diagram&apos;s axis along the tangent.</extracomment>
        <translation>Y  (المماس)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ELASTIC COLLISION</source>
        <extracomment>Title of the main window in study mode.</extracomment>
        <translation>التصادم المرن</translation>
    </message>
    <message>
        <source>THE COLLISION PROBLEM</source>
        <extracomment>Title of the main window in problem mode.</extracomment>
        <translation>مسألة التصادم</translation>
    </message>
    <message>
        <source>Studying the Collosion</source>
        <extracomment>Back to study mode (the spelling &quot;Collosion&quot; is the original&apos;s).</extracomment>
        <translation>دراسة التصادم</translation>
    </message>
    <message>
        <source>The Collision Problem</source>
        <extracomment>Problem mode: send ball 2 through the hole and ball 1 onto the target.</extracomment>
        <translation>مسألة التصادم</translation>
    </message>
    <message>
        <source>Info Studying the Collision</source>
        <translation>معلومات: دراسة التصادم</translation>
    </message>
    <message>
        <source>Info Collision Problem</source>
        <translation>معلومات: مسألة التصادم</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>Button that starts the motion.</extracomment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button that puts the balls back to their start.</extracomment>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Button that ends the program.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>قُرئ على أنه %1.</translation>
    </message>
    <message>
        <source>Decimals take a point here: %1</source>
        <extracomment>Follows &quot;Read as ...&quot;. %1 is the number typed with a point in place of the comma.</extracomment>
        <translation>الكسور العشرية هنا تُكتب بنقطة: %1</translation>
    </message>
    <message>
        <source>V1 [cm/s]</source>
        <extracomment>Caption of the box for the speed of ball 1; cm/s are centimetres per second.</extracomment>
        <translation>V1 [cm/s]</translation>
    </message>
    <message>
        <source>V2 [cm/s]</source>
        <extracomment>Caption of the box for the speed of ball 2.</extracomment>
        <translation>V2 [cm/s]</translation>
    </message>
    <message>
        <source>m1 [kg]</source>
        <extracomment>Caption of the box for the mass of ball 1 in kilograms.</extracomment>
        <translation>m1 [kg]</translation>
    </message>
    <message>
        <source>m2 [kg]</source>
        <extracomment>Caption of the box for the mass of ball 2.</extracomment>
        <translation>m2 [kg]</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the two modes.</extracomment>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>The menu of the two information texts.</extracomment>
        <translation>&amp;معلومات</translation>
    </message>
</context>
<context>
    <name>FrameZoom</name>
    <message>
        <source>Fit the window</source>
        <extracomment>The zoom that makes the window&apos;s contents as large as the window holds them.</extracomment>
        <translation>ملاءمة النافذة</translation>
    </message>
    <message>
        <source>The whole picture and its controls as large as the window holds them.</source>
        <translation>الصورة كلها وعناصر التحكم بها بأكبر حجم تتسع له النافذة.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom in percent: %1 is the number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Type numbers with a decimal point, as in 1.5: a comma ends the number.</source>
        <extracomment>A line that a translation adds to both information texts; English leaves it out. The boxes read numbers with a point as the decimal separator whatever the language.</extracomment>
        <translation>اكتب الأعداد بالأرقام 0 إلى 9 وبنقطة عشرية، مثل 1.5: الفاصلة تُنهي العدد.</translation>
    </message>
    <message>
        <source>INFORMATION: STUDYING THE ELASTIC COLLISION</source>
        <extracomment>Title of the information window about study mode.</extracomment>
        <translation>معلومات: دراسة التصادم المرن</translation>
    </message>
    <message>
        <source>You may change the radii by clicking on the balls: left or right mouse button.</source>
        <translation>يمكنك تغيير نصفي القطرين بالنقر على الكرتين: بزر الفأرة الأيسر أو الأيمن.</translation>
    </message>
    <message>
        <source>You can also use the mouse to drag each ball to a new position.</source>
        <translation>ويمكنك أيضًا سحب كل كرة بالفأرة إلى موضع جديد.</translation>
    </message>
    <message>
        <source>INFORMATION: THE PROBLEM</source>
        <extracomment>Title of the information window about problem mode.</extracomment>
        <translation>معلومات: المسألة</translation>
    </message>
    <message>
        <source>Enter the impact parameter so, that the blue ball moves through the hole in the arc after the collision.</source>
        <extracomment>&quot;so, that&quot; and the missing &quot;has&quot; of the last line are the original&apos;s wording.</extracomment>
        <translation>اضبط بارامتر التصادم بحيث تمر الكرة الزرقاء عبر فتحة القوس بعد التصادم.</translation>
    </message>
    <message>
        <source>Then, adjust the parameters of the red ball in order to hit the yellow target.</source>
        <translation>ثم عدّل بارامترات الكرة الحمراء لتصيب الهدف الأصفر.</translation>
    </message>
    <message>
        <source>What parameter ( v1 or m1 ) has no influence on the outcome?</source>
        <translation>أي البارامترين ( v1 أم m1 ) لا يؤثر في النتيجة؟</translation>
    </message>
    <message>
        <source>Find out if the problem always a solution.</source>
        <translation>اكتشف هل للمسألة حل دائمًا.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>Title of the menu of languages. Keep the English word in brackets, as in &quot;Sprache (Language)&quot;, so that a visitor who does not read this language finds it.</extracomment>
        <translation>اللغة (Language)</translation>
    </message>
    <message>
        <source>Language of the system: %1</source>
        <extracomment>The item that follows the language of the computer&apos;s settings; %1 is that language&apos;s own name.</extracomment>
        <translation>لغة النظام: %1</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: it stands in the Language menu.</extracomment>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>MomentumWindow</name>
    <message>
        <source>Momentum and energy</source>
        <extracomment>Title of the momentum window.</extracomment>
        <translation>كمية الحركة والطاقة</translation>
    </message>
    <message>
        <source>kinetic energy in kilogram square centimetres per square second</source>
        <translation>الطاقة الحركية بالكيلوغرام سنتيمتر مربع لكل ثانية مربعة</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>Column heads: the values before and after the collision, and their difference.</extracomment>
        <translation>قبل</translation>
    </message>
    <message>
        <source>after</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>after − before</source>
        <translation>بعد − قبل</translation>
    </message>
    <message>
        <source>before the collision</source>
        <translation>قبل التصادم</translation>
    </message>
    <message>
        <source>after the collision</source>
        <translation>بعد التصادم</translation>
    </message>
    <message>
        <source>change from before to after</source>
        <translation>التغير من قبل إلى بعد</translation>
    </message>
    <message>
        <source>Run a collision in study mode: its momentum and energy show here when the results report appears.</source>
        <translation>أجرِ تصادمًا في وضع الدراسة: تظهر كمية حركته وطاقته هنا عند ظهور النتائج.</translation>
    </message>
    <message>
        <source>Kinetic energy [kg·cm²/s²]</source>
        <translation>الطاقة الحركية ‏[kg·cm²/s²]</translation>
    </message>
    <message>
        <source>Momentum along X (center-center)
[kg·cm/s]</source>
        <extracomment>A row&apos;s name: the momentum along the collision diagram&apos;s axis X (its caption &quot;X (center-center)&quot;), its unit on the second line.</extracomment>
        <translation>كمية الحركة على X (خط المركزين)
‏[kg·cm/s]</translation>
    </message>
    <message>
        <source>Momentum along Y (tangential)
[kg·cm/s]</source>
        <translation>كمية الحركة على Y (المماس)
‏[kg·cm/s]</translation>
    </message>
    <message>
        <source>Along the axes of the collision diagram: X (center-center) along the line of the centres at the collision, Y (tangential) along the tangent. The sums over both balls, worked out as by hand from the components that the results report shows (cm/s) and the masses (kg); “—” where a number could not be computed. 1 kg·cm²/s² is 10⁻⁴ J.</source>
        <translation>على محورَي مخطط التصادم: X (خط المركزين) على الخط الواصل بين المركزين لحظة التصادم، وY (المماس) على المماس. المجاميع على الكرتين، محسوبة كما تُحسب باليد من المركّبات التي يعرضها تقرير النتائج (cm/s) ومن الكتلتين (kg)؛ و«—» حيث تعذّر حساب عدد. 1 kg·cm²/s² يساوي 10⁻⁴ J.</translation>
    </message>
    <message>
        <source>momentum along X, the line of centres, in kilogram centimetres per second</source>
        <extracomment>Read by a screen reader, followed by the column&apos;s name.</extracomment>
        <translation>كمية الحركة على المحور X، خط المركزين، بالكيلوغرام سنتيمتر لكل ثانية</translation>
    </message>
    <message>
        <source>momentum along Y, the tangent, in kilogram centimetres per second</source>
        <translation>كمية الحركة على المحور Y، المماس، بالكيلوغرام سنتيمتر لكل ثانية</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>0123456789</source>
        <extracomment>The ten digits, zero to nine, in which this language writes the program&apos;s numbers: 0123456789, or for instance the Arabic-Indic digits.</extracomment>
        <translation>٠١٢٣٤٥٦٧٨٩</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal separator that goes with those digits. Where the user&apos;s locale writes its numbers in the same digits, the locale&apos;s own separator is used instead.</extracomment>
        <translation>٫</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The minus sign before a negative number. Where numbers stand in right-to-left text, a mark before it (as U+061C in Arabic) keeps it in front of the number.</extracomment>
        <translation>؜-</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Copy link to this set-up</source>
        <extracomment>The View menu&apos;s item that puts the address of the set-up on the screen on the clipboard.</extracomment>
        <translation>نسخ رابط هذا الإعداد</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>The key of &quot;Save picture…&quot; as the menu shows it (German keyboards say Strg).</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The scroll bar&apos;s value for a screen reader: the impact parameter in cm.</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>drawing area</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>منطقة الرسم</translation>
    </message>
    <message>
        <source>The two balls on their tracks, ball 1 red and ball 2 cyan, with their velocity arrows; after a collision, the vector diagram of the collision.</source>
        <extracomment>What a screen reader says of the drawing.</extracomment>
        <translation>الكرتان على مساريهما، الكرة 1 حمراء والكرة 2 سماوية، مع سهمَي سرعتيهما؛ وبعد التصادم مخطط متجهات التصادم.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the information window or the momentum window.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>On a touch screen: tap a ball to make it larger, touch and hold it for half a second to make it smaller, and drag it with a finger to a new position.</source>
        <extracomment>A line of the information on study mode, after the mouse&apos;s: the same with a finger.</extracomment>
        <translation>على شاشة اللمس: المس الكرة لمسة خفيفة لتكبيرها، وأبقِ إصبعك عليها نصف ثانية لتصغيرها، واسحبها بإصبعك إلى موضع جديد.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Said (to a screen reader too) when the picture or the results are on the clipboard.</extracomment>
        <translation>تم النسخ.</translation>
    </message>
    <message>
        <source>The browser did not allow copying here.</source>
        <translation>لم يسمح المتصفح بالنسخ هنا.</translation>
    </message>
    <message>
        <source>The link to this set-up is copied.</source>
        <translation>تم نسخ رابط هذا الإعداد.</translation>
    </message>
    <message>
        <source>The link to this set-up:</source>
        <extracomment>Above the link in a box to copy it from by hand, where the browser does not let the page copy.</extracomment>
        <translation>رابط هذا الإعداد:</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>What the page shows after QUIT, since a page cannot close its tab.</extracomment>
        <translation>انتهى البرنامج.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button after QUIT that opens the program again.</extracomment>
        <translation>البدء من جديد</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction in which this language is written: LTR (left to right) or RTL (right to left). Qt lays the windows out in that direction.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Before the collision :</source>
        <extracomment>First result line of the report after a run.</extracomment>
        <translation>قبل التصادم:</translation>
    </message>
    <message>
        <source>v1 (%1 , %2)  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 1&apos;s velocity before the collision. Where the decimal separator is a comma, the two components need another separator, say &quot; ; &quot;, in this line and the three like it.</extracomment>
        <translation>‏v1 ( %1 ، %2 ) cm/s</translation>
    </message>
    <message>
        <source>v2 ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 2&apos;s velocity before the collision.</extracomment>
        <translation>‏v2 ( %1 ، %2 ) cm/s</translation>
    </message>
    <message>
        <source>v1 = %1 cm/s</source>
        <extracomment>Speed of ball 1 before the collision.</extracomment>
        <translation>‏v1 = %1 cm/s</translation>
    </message>
    <message>
        <source>v2 = %1 cm/s</source>
        <extracomment>Speed of ball 2 before the collision.</extracomment>
        <translation>‏v2 = %1 cm/s</translation>
    </message>
    <message>
        <source>After the collision :</source>
        <extracomment>Heading of the lines after the collision.</extracomment>
        <translation>بعد التصادم:</translation>
    </message>
    <message>
        <source>v1&apos; ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 1&apos;s velocity after the collision.</extracomment>
        <translation>‏v1&apos;‎ ( %1 ، %2 ) cm/s</translation>
    </message>
    <message>
        <source>v2&apos; ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 2&apos;s velocity after the collision.</extracomment>
        <translation>‏v2&apos;‎ ( %1 ، %2 ) cm/s</translation>
    </message>
    <message>
        <source>v1&apos; = %1 cm/s</source>
        <extracomment>Speed of ball 1 after the collision.</extracomment>
        <translation>‏v1&apos;‎ = %1 cm/s</translation>
    </message>
    <message>
        <source>v2&apos; = %1 cm/s</source>
        <extracomment>Speed of ball 2 after the collision.</extracomment>
        <translation>‏v2&apos;‎ = %1 cm/s</translation>
    </message>
    <message>
        <source>angle ( v1, v1&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 1&apos;s velocity turned in the collision.</extracomment>
        <translation>الزاوية ( v1، v1&apos;‎ ) = %1°</translation>
    </message>
    <message>
        <source>angle ( v2, v2&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 2&apos;s velocity turned in the collision.</extracomment>
        <translation>الزاوية ( v2، v2&apos;‎ ) = %1°</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the platform &quot;%1&quot; given with -platform could not be started</source>
        <extracomment>%1 is the platform named on the command line.</extracomment>
        <translation>تعذّر تشغيل المنصة «%1» المحددة بالخيار ‎-platform</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; named by QT_QPA_PLATFORM could not be started</source>
        <translation>تعذّر تشغيل المنصة «%1» المسماة في QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why no display could be opened (the reasons below too): the variable DISPLAY is empty.</extracomment>
        <translation>المتغير DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; did not accept a connection</source>
        <translation>شاشة X ‏«%1» لم تقبل الاتصال</translation>
    </message>
    <message>
        <source>elastic-collision: no display could be opened: %1.
Elastic Collision is a program with a window: start it from the desktop&apos;s application menu, or
from a terminal of the desktop session (over ssh: connect with ssh -X).</source>
        <extracomment>Printed when the program is started where it cannot open a window. %1 says why; keep the program&apos;s name elastic-collision and &quot;ssh -X&quot; as they are.</extracomment>
        <translation>elastic-collision: تعذّر فتح أي شاشة: %1.
برنامج Elastic Collision برنامج ذو نافذة: شغّله من قائمة تطبيقات سطح المكتب، أو
من طرفية في جلسة سطح المكتب (عبر ssh: اتصل بالأمر ssh -X).</translation>
    </message>
    <message>
        <source>Qt reported:</source>
        <extracomment>Printed below the message above, before the messages of Qt&apos;s own.</extracomment>
        <translation>أبلغت Qt:</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, so no Wayland display can be found</source>
        <translation>المتغير XDG_RUNTIME_DIR غير مضبوط، لذا لا يمكن العثور على أي شاشة Wayland</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; did not accept a connection</source>
        <translation>شاشة Wayland ‏«%1» لم تقبل الاتصال</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (the package qt6-wayland)</source>
        <translation>منصة Wayland الخاصة بـ Qt غير مثبتة (الحزمة qt6-wayland)</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; found no screen</source>
        <translation>لم تجد المنصة «%1» أي شاشة</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no window on a screen of this computer</source>
        <translation>لا تعرض المنصة «%1» أي نافذة على شاشة هذا الحاسوب</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Two reasons why no display could be opened, one after the other.</extracomment>
        <translation>%1، و%2</translation>
    </message>
</context>
</TS>
