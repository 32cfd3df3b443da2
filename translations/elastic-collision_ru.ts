<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Speed of ball 1 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <extracomment>Read by a screen reader for the box V1.</extracomment>
        <translation>Скорость шара 1 в см/с. Цифра, набранная на цифровой клавиатуре, сразу задаёт новую скорость.</translation>
    </message>
    <message>
        <source>Speed of ball 2 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <translation>Скорость шара 2 в см/с. Цифра, набранная на цифровой клавиатуре, сразу задаёт новую скорость.</translation>
    </message>
    <message>
        <source>Mass of ball 1 in kg, read when a run starts and at RESET.</source>
        <translation>Масса шара 1 в кг; читается при пуске и при СБРОСЕ.</translation>
    </message>
    <message>
        <source>Mass of ball 2 in kg, read when a run starts and at RESET.</source>
        <translation>Масса шара 2 в кг; читается при пуске и при СБРОСЕ.</translation>
    </message>
    <message>
        <source>Starts the motion of the two balls.</source>
        <extracomment>Read by a screen reader for the button RUN.</extracomment>
        <translation>Приводит оба шара в движение.</translation>
    </message>
    <message>
        <source>Puts the balls back to their start and makes RUN available again.</source>
        <translation>Возвращает шары в начальное положение и снова делает доступной кнопку ПУСК.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Завершает программу.</translation>
    </message>
    <message>
        <source>impact parameter</source>
        <extracomment>The scroll bar&apos;s name for a screen reader.</extracomment>
        <translation>прицельное расстояние</translation>
    </message>
    <message>
        <source>How far the track of ball 1 lies above the track of ball 2: 10 cm with the thumb at the top, 0 cm at the bottom. The arrow keys change it by 0.01 cm, Page Up and Page Down by 0.1 cm.</source>
        <translation>Насколько траектория шара 1 проходит выше траектории шара 2: 10 см при ползунке вверху, 0 см внизу. Клавиши со стрелками меняют его на 0,01 см, Page Up и Page Down — на 0,1 см.</translation>
    </message>
    <message>
        <source>collision drawing</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>рисунок удара</translation>
    </message>
    <message>
        <source>The red ball 1 and the cyan ball 2 on their horizontal tracks, with an arrow for the velocity of each. From the collision on, a vector diagram where the balls met shows both velocities before and after, split along the line of centres (X) and the tangent (Y). In problem mode: an arc with a hole around ball 2 and a yellow target. The texts in the drawing give the distance of the tracks, the radii and, after a run, the results. In study mode a left click on a ball makes it larger and picks it up to move it along its track, a right click makes it smaller.</source>
        <translation>Красный шар 1 и голубой шар 2 на горизонтальных траекториях, со стрелкой скорости каждого. С момента удара векторная диаграмма в точке встречи показывает обе скорости до и после удара, разложенные по линии центров (X) и по касательной (Y). В режиме задачи: дуга с отверстием вокруг шара 2 и жёлтая мишень. Надписи на рисунке дают расстояние между траекториями, радиусы и после опыта — результаты. В режиме исследования щелчок левой кнопкой по шару увеличивает его и захватывает, чтобы передвинуть вдоль траектории; щелчок правой кнопкой уменьшает его.</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Real time</source>
        <extracomment>Slow motion: the balls move at the speed of the simulated time.</extracomment>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Половина скорости</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>Четверть скорости</translation>
    </message>
    <message>
        <source>One tenth</source>
        <translation>Одна десятая</translation>
    </message>
    <message>
        <source>How fast the balls move on the screen; every number of a run stays the same.</source>
        <extracomment>Tool tip of every slow-motion item.</extracomment>
        <translation>Как быстро шары движутся на экране; все числа опыта остаются прежними.</translation>
    </message>
    <message>
        <source>No results yet: a study run ends with them.</source>
        <extracomment>Tool tip of &quot;Copy results&quot; while there are none.</extracomment>
        <translation>Результатов пока нет: ими заканчивается опыт в режиме исследования.</translation>
    </message>
    <message>
        <source>Puts the twelve result lines on the clipboard as text.</source>
        <translation>Копирует двенадцать строк результатов в буфер обмена как текст.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Holds a run between two passes; choose it again to continue.</source>
        <translation>Останавливает опыт между двумя шагами; выберите ещё раз, чтобы продолжить.</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Один шаг</translation>
    </message>
    <message>
        <source>While paused: moves the run on by one pass of 0.01 s.</source>
        <translation>Во время паузы: продвигает опыт на один шаг в 0,01 с.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Puts the drawing, with its texts, on the clipboard as an image.</source>
        <translation>Копирует рисунок с надписями в буфер обмена как изображение.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>Opens the file dialog; the ellipsis says that a dialog follows.</extracomment>
        <translation>Сохранить рисунок…</translation>
    </message>
    <message>
        <source>Momentum and energy</source>
        <translation>Импульс и энергия</translation>
    </message>
    <message>
        <source>Shows the momentum and the kinetic energy before and after a study collision.</source>
        <translation>Показывает импульс и кинетическую энергию до и после удара в режиме исследования.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the file dialog and of its messages.</extracomment>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>The picture could not be saved to “%1”: %2.</source>
        <extracomment>%1 is the file, %2 the reason that Qt or the system gives.</extracomment>
        <translation>Не удалось сохранить рисунок в «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of slow motion, pause, zoom, copying and saving, and the momentum window; the letter after &amp; opens it with Alt.</extracomment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Writes the drawing to a PNG, JPEG or BMP file.</source>
        <translation>Записывает рисунок в файл PNG, JPEG или BMP.</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <extracomment>The file types of the dialog, separated by &quot;;;&quot;; keep each pattern in brackets as it is.</extracomment>
        <translation>Изображения PNG (*.png);;Изображения JPEG (*.jpg *.jpeg);;Изображения BMP (*.bmp)</translation>
    </message>
    <message>
        <source>“%1” already exists.
Do you want to replace it?</source>
        <translation>«%1» уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Paused — F5 continues, F6 steps</source>
        <extracomment>Above the picture while a run is paused.</extracomment>
        <translation>Пауза — F5 продолжает, F6 делает шаг</translation>
    </message>
    <message>
        <source>%1 — Paused</source>
        <extracomment>The window&apos;s title while a run is paused: %1 is its title otherwise.</extracomment>
        <translation>%1 — Пауза</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Elastic Collision</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu and software centre.</extracomment>
        <translation>Упругий удар</translation>
    </message>
    <message>
        <source>Collision Simulation</source>
        <extracomment>What kind of program it is, beside its name in the application menu.</extracomment>
        <translation>Моделирование удара</translation>
    </message>
    <message>
        <source>Study the elastic collision of two balls in a plane</source>
        <extracomment>The one-line summary of the launcher entry and the software centre, without a full stop.</extracomment>
        <translation>Исследование упругого удара двух шаров на плоскости</translation>
    </message>
    <message>
        <source>collision;elastic;impact;momentum;velocity;ball;physics;mechanics;</source>
        <extracomment>Words that find the program in the application menu&apos;s search: each followed by &quot;;&quot;, the English ones may stay beside the translated ones.</extracomment>
        <translation>удар;столкновение;упругий;прицельное расстояние;импульс;скорость;шар;физика;механика;</translation>
    </message>
</context>
<context>
    <name>DrawScene</name>
    <message>
        <source>d = %1 cm</source>
        <extracomment>Caption between the two tracks: their distance (%1), the impact parameter.</extracomment>
        <translation>d = %1 см</translation>
    </message>
    <message>
        <source>r1 = %1 cm</source>
        <extracomment>Caption above ball 1: its radius (%1).</extracomment>
        <translation>r1 = %1 см</translation>
    </message>
    <message>
        <source>r2 = %1 cm</source>
        <extracomment>Caption above ball 2: its radius (%1).</extracomment>
        <translation>r2 = %1 см</translation>
    </message>
    <message>
        <source>X  (center-center)</source>
        <extracomment>Caption of the diagram&apos;s axis along the line of centres (the normal).</extracomment>
        <translation>X  (линия центров)</translation>
    </message>
    <message>
        <source>Y  (tangential)</source>
        <extracomment>Caption of the diagram&apos;s axis along the tangent.</extracomment>
        <translation>Y  (касательная)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ELASTIC COLLISION</source>
        <extracomment>Title of the main window in study mode.</extracomment>
        <translation>УПРУГИЙ УДАР</translation>
    </message>
    <message>
        <source>THE COLLISION PROBLEM</source>
        <extracomment>Title of the main window in problem mode.</extracomment>
        <translation>ЗАДАЧА ОБ УДАРЕ</translation>
    </message>
    <message>
        <source>Studying the Collosion</source>
        <extracomment>Back to study mode (the spelling &quot;Collosion&quot; is the original&apos;s).</extracomment>
        <translation>Исследование удара</translation>
    </message>
    <message>
        <source>The Collision Problem</source>
        <extracomment>Problem mode: send ball 2 through the hole and ball 1 onto the target.</extracomment>
        <translation>Задача об ударе</translation>
    </message>
    <message>
        <source>Info Studying the Collision</source>
        <translation>Справка: исследование удара</translation>
    </message>
    <message>
        <source>Info Collision Problem</source>
        <translation>Справка: задача об ударе</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>Button that starts the motion.</extracomment>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button that puts the balls back to their start.</extracomment>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Button that ends the program.</extracomment>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Прочитано как %1.</translation>
    </message>
    <message>
        <source>Decimals take a point here: %1</source>
        <extracomment>Follows &quot;Read as ...&quot;. %1 is the number typed with a point in place of the comma.</extracomment>
        <translation>Дробную часть отделяйте точкой: %1</translation>
    </message>
    <message>
        <source>V1 [cm/s]</source>
        <extracomment>Caption of the box for the speed of ball 1; cm/s are centimetres per second.</extracomment>
        <translation>V1 [см/с]</translation>
    </message>
    <message>
        <source>V2 [cm/s]</source>
        <extracomment>Caption of the box for the speed of ball 2.</extracomment>
        <translation>V2 [см/с]</translation>
    </message>
    <message>
        <source>m1 [kg]</source>
        <extracomment>Caption of the box for the mass of ball 1 in kilograms.</extracomment>
        <translation>m1 [кг]</translation>
    </message>
    <message>
        <source>m2 [kg]</source>
        <extracomment>Caption of the box for the mass of ball 2.</extracomment>
        <translation>m2 [кг]</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The menu of the two modes.</extracomment>
        <translation>&amp;Режим</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>The menu of the two information texts.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>FrameZoom</name>
    <message>
        <source>Fit the window</source>
        <extracomment>The zoom that makes the window&apos;s contents as large as the window holds them.</extracomment>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>The whole picture and its controls as large as the window holds them.</source>
        <translation>Весь рисунок и элементы управления так крупно, как позволяет окно.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom in percent: %1 is the number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Type numbers with a decimal point, as in 1.5: a comma ends the number.</source>
        <extracomment>A line that a translation adds to both information texts; English leaves it out. The boxes read numbers with a point as the decimal separator whatever the language.</extracomment>
        <translation>Вводите числа с десятичной точкой, например 1.5: запятая заканчивает число.</translation>
    </message>
    <message>
        <source>INFORMATION: STUDYING THE ELASTIC COLLISION</source>
        <extracomment>Title of the information window about study mode.</extracomment>
        <translation>СПРАВКА: ИССЛЕДОВАНИЕ УПРУГОГО УДАРА</translation>
    </message>
    <message>
        <source>You may change the radii by clicking on the balls: left or right mouse button.</source>
        <translation>Радиусы можно менять щелчком по шарам: левой или правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>You can also use the mouse to drag each ball to a new position.</source>
        <translation>Мышью можно также перетащить каждый шар в новое положение.</translation>
    </message>
    <message>
        <source>INFORMATION: THE PROBLEM</source>
        <extracomment>Title of the information window about problem mode.</extracomment>
        <translation>СПРАВКА: ЗАДАЧА</translation>
    </message>
    <message>
        <source>Enter the impact parameter so, that the blue ball moves through the hole in the arc after the collision.</source>
        <extracomment>&quot;so, that&quot; and the missing &quot;has&quot; of the last line are the original&apos;s wording.</extracomment>
        <translation>Задайте прицельное расстояние так, чтобы после удара синий шар прошёл через отверстие в дуге.</translation>
    </message>
    <message>
        <source>Then, adjust the parameters of the red ball in order to hit the yellow target.</source>
        <translation>Затем подберите параметры красного шара, чтобы он попал в жёлтую мишень.</translation>
    </message>
    <message>
        <source>What parameter ( v1 or m1 ) has no influence on the outcome?</source>
        <translation>Какой параметр ( v1 или m1 ) не влияет на результат?</translation>
    </message>
    <message>
        <source>Find out if the problem always a solution.</source>
        <translation>Выясните, всегда ли задача имеет решение.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>Title of the menu of languages. Keep the English word in brackets, as in &quot;Sprache (Language)&quot;, so that a visitor who does not read this language finds it.</extracomment>
        <translation>Язык (Language)</translation>
    </message>
    <message>
        <source>Language of the system: %1</source>
        <extracomment>The item that follows the language of the computer&apos;s settings; %1 is that language&apos;s own name.</extracomment>
        <translation>Язык системы: %1</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: it stands in the Language menu.</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>MomentumWindow</name>
    <message>
        <source>Momentum and energy</source>
        <extracomment>Title of the momentum window.</extracomment>
        <translation>Импульс и энергия</translation>
    </message>
    <message>
        <source>kinetic energy in kilogram square centimetres per square second</source>
        <translation>кинетическая энергия в килограмм-квадратных сантиметрах на секунду в квадрате</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>Column heads: the values before and after the collision, and their difference.</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>after</source>
        <translation>после</translation>
    </message>
    <message>
        <source>after − before</source>
        <translation>после − до</translation>
    </message>
    <message>
        <source>before the collision</source>
        <translation>до удара</translation>
    </message>
    <message>
        <source>after the collision</source>
        <translation>после удара</translation>
    </message>
    <message>
        <source>change from before to after</source>
        <translation>изменение от «до» к «после»</translation>
    </message>
    <message>
        <source>Run a collision in study mode: its momentum and energy show here when the results report appears.</source>
        <translation>Проведите удар в режиме исследования: его импульс и энергия появятся здесь вместе с результатами.</translation>
    </message>
    <message>
        <source>Kinetic energy [kg·cm²/s²]</source>
        <translation>Кинетическая энергия [кг·см²/с²]</translation>
    </message>
    <message>
        <source>Momentum along X (center-center)
[kg·cm/s]</source>
        <extracomment>A row&apos;s name: the momentum along the collision diagram&apos;s axis X (its caption &quot;X (center-center)&quot;), its unit on the second line.</extracomment>
        <translation>Импульс вдоль X (линия центров)
[кг·см/с]</translation>
    </message>
    <message>
        <source>Momentum along Y (tangential)
[kg·cm/s]</source>
        <translation>Импульс вдоль Y (касательная)
[кг·см/с]</translation>
    </message>
    <message>
        <source>Along the axes of the collision diagram: X (center-center) along the line of the centres at the collision, Y (tangential) along the tangent. The sums over both balls, worked out as by hand from the components that the results report shows (cm/s) and the masses (kg); “—” where a number could not be computed. 1 kg·cm²/s² is 10⁻⁴ J.</source>
        <translation>Вдоль осей диаграммы удара: X (линия центров) вдоль линии центров в момент удара, Y (касательная) вдоль касательной. Суммы по обоим шарам, вычисленные как вручную по составляющим, которые показывает отчёт о результатах (см/с), и по массам (кг); «—» там, где число не удалось вычислить. 1 кг·см²/с² равен 10⁻⁴ Дж.</translation>
    </message>
    <message>
        <source>momentum along X, the line of centres, in kilogram centimetres per second</source>
        <extracomment>Read by a screen reader, followed by the column&apos;s name.</extracomment>
        <translation>импульс вдоль X, линии центров, в килограмм-сантиметрах в секунду</translation>
    </message>
    <message>
        <source>momentum along Y, the tangent, in kilogram centimetres per second</source>
        <translation>импульс вдоль Y, касательной, в килограмм-сантиметрах в секунду</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>0123456789</source>
        <extracomment>The ten digits, zero to nine, in which this language writes the program&apos;s numbers: 0123456789, or for instance the Arabic-Indic digits.</extracomment>
        <translation>0123456789</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The decimal separator that goes with those digits. Where the user&apos;s locale writes its numbers in the same digits, the locale&apos;s own separator is used instead.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The minus sign before a negative number. Where numbers stand in right-to-left text, a mark before it (as U+061C in Arabic) keeps it in front of the number.</extracomment>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Copy link to this set-up</source>
        <extracomment>The View menu&apos;s item that puts the address of the set-up on the screen on the clipboard.</extracomment>
        <translation>Копировать ссылку на эту установку</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>The key of &quot;Save picture…&quot; as the menu shows it (German keyboards say Strg).</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>The scroll bar&apos;s value for a screen reader: the impact parameter in cm.</extracomment>
        <translation>%1 см</translation>
    </message>
    <message>
        <source>drawing area</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>область рисунка</translation>
    </message>
    <message>
        <source>The two balls on their tracks, ball 1 red and ball 2 cyan, with their velocity arrows; after a collision, the vector diagram of the collision.</source>
        <extracomment>What a screen reader says of the drawing.</extracomment>
        <translation>Два шара на своих траекториях, шар 1 красный и шар 2 голубой, со стрелками скоростей; после удара — векторная диаграмма удара.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the information window or the momentum window.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>On a touch screen: tap a ball to make it larger, touch and hold it for half a second to make it smaller, and drag it with a finger to a new position.</source>
        <extracomment>A line of the information on study mode, after the mouse&apos;s: the same with a finger.</extracomment>
        <translation>На сенсорном экране: коснитесь шара, чтобы увеличить его, удерживайте на нём палец полсекунды, чтобы уменьшить, и перетащите его пальцем в новое положение.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Said (to a screen reader too) when the picture or the results are on the clipboard.</extracomment>
        <translation>Скопировано.</translation>
    </message>
    <message>
        <source>The browser did not allow copying here.</source>
        <translation>Браузер не разрешил копирование здесь.</translation>
    </message>
    <message>
        <source>The link to this set-up is copied.</source>
        <translation>Ссылка на эту установку скопирована.</translation>
    </message>
    <message>
        <source>The link to this set-up:</source>
        <extracomment>Above the link in a box to copy it from by hand, where the browser does not let the page copy.</extracomment>
        <translation>Ссылка на эту установку:</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>What the page shows after QUIT, since a page cannot close its tab.</extracomment>
        <translation>Программа завершена.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button after QUIT that opens the program again.</extracomment>
        <translation>Начать заново</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction in which this language is written: LTR (left to right) or RTL (right to left). Qt lays the windows out in that direction.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Before the collision :</source>
        <extracomment>First result line of the report after a run.</extracomment>
        <translation>До удара:</translation>
    </message>
    <message>
        <source>v1 (%1 , %2)  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 1&apos;s velocity before the collision. Where the decimal separator is a comma, the two components need another separator, say &quot; ; &quot;, in this line and the three like it.</extracomment>
        <translation>v1 (%1 ; %2)  см/с</translation>
    </message>
    <message>
        <source>v2 ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 2&apos;s velocity before the collision.</extracomment>
        <translation>v2 ( %1 ; %2 )  см/с</translation>
    </message>
    <message>
        <source>v1 = %1 cm/s</source>
        <extracomment>Speed of ball 1 before the collision.</extracomment>
        <translation>v1 = %1 см/с</translation>
    </message>
    <message>
        <source>v2 = %1 cm/s</source>
        <extracomment>Speed of ball 2 before the collision.</extracomment>
        <translation>v2 = %1 см/с</translation>
    </message>
    <message>
        <source>After the collision :</source>
        <extracomment>Heading of the lines after the collision.</extracomment>
        <translation>После удара:</translation>
    </message>
    <message>
        <source>v1&apos; ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 1&apos;s velocity after the collision.</extracomment>
        <translation>v1&apos; ( %1 ; %2 )  см/с</translation>
    </message>
    <message>
        <source>v2&apos; ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 2&apos;s velocity after the collision.</extracomment>
        <translation>v2&apos; ( %1 ; %2 )  см/с</translation>
    </message>
    <message>
        <source>v1&apos; = %1 cm/s</source>
        <extracomment>Speed of ball 1 after the collision.</extracomment>
        <translation>v1&apos; = %1 см/с</translation>
    </message>
    <message>
        <source>v2&apos; = %1 cm/s</source>
        <extracomment>Speed of ball 2 after the collision.</extracomment>
        <translation>v2&apos; = %1 см/с</translation>
    </message>
    <message>
        <source>angle ( v1, v1&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 1&apos;s velocity turned in the collision.</extracomment>
        <translation>угол ( v1, v1&apos; ) = %1°</translation>
    </message>
    <message>
        <source>angle ( v2, v2&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 2&apos;s velocity turned in the collision.</extracomment>
        <translation>угол ( v2, v2&apos; ) = %1°</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the platform &quot;%1&quot; given with -platform could not be started</source>
        <extracomment>%1 is the platform named on the command line.</extracomment>
        <translation>не удалось запустить платформу «%1», заданную через -platform</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; named by QT_QPA_PLATFORM could not be started</source>
        <translation>не удалось запустить платформу «%1», названную в QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why no display could be opened (the reasons below too): the variable DISPLAY is empty.</extracomment>
        <translation>переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; did not accept a connection</source>
        <translation>X-дисплей «%1» не принял соединение</translation>
    </message>
    <message>
        <source>elastic-collision: no display could be opened: %1.
Elastic Collision is a program with a window: start it from the desktop&apos;s application menu, or
from a terminal of the desktop session (over ssh: connect with ssh -X).</source>
        <extracomment>Printed when the program is started where it cannot open a window. %1 says why; keep the program&apos;s name elastic-collision and &quot;ssh -X&quot; as they are.</extracomment>
        <translation>elastic-collision: не удалось открыть дисплей: %1.
Elastic Collision — программа с окном: запустите её из меню приложений рабочего стола или
из терминала графического сеанса (по ssh: подключайтесь с ssh -X).</translation>
    </message>
    <message>
        <source>Qt reported:</source>
        <extracomment>Printed below the message above, before the messages of Qt&apos;s own.</extracomment>
        <translation>Qt сообщил:</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, so no Wayland display can be found</source>
        <translation>XDG_RUNTIME_DIR не задана, поэтому дисплей Wayland не найти</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; did not accept a connection</source>
        <translation>дисплей Wayland «%1» не принял соединение</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (the package qt6-wayland)</source>
        <translation>платформа Wayland для Qt не установлена (пакет qt6-wayland)</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; found no screen</source>
        <translation>платформа «%1» не нашла экрана</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no window on a screen of this computer</source>
        <translation>платформа «%1» не показывает окон на экране этого компьютера</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Two reasons why no display could be opened, one after the other.</extracomment>
        <translation>%1, а также %2</translation>
    </message>
</context>
</TS>
