<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Speed of ball 1 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <extracomment>Read by a screen reader for the box V1.</extracomment>
        <translation>Velocidad de la bola 1 en cm/s. Una cifra tecleada en el teclado numérico toma la nueva velocidad al instante.</translation>
    </message>
    <message>
        <source>Speed of ball 2 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <translation>Velocidad de la bola 2 en cm/s. Una cifra tecleada en el teclado numérico toma la nueva velocidad al instante.</translation>
    </message>
    <message>
        <source>Mass of ball 1 in kg, read when a run starts and at RESET.</source>
        <translation>Masa de la bola 1 en kg, leída al iniciar un movimiento y al REINICIAR.</translation>
    </message>
    <message>
        <source>Mass of ball 2 in kg, read when a run starts and at RESET.</source>
        <translation>Masa de la bola 2 en kg, leída al iniciar un movimiento y al REINICIAR.</translation>
    </message>
    <message>
        <source>Starts the motion of the two balls.</source>
        <extracomment>Read by a screen reader for the button RUN.</extracomment>
        <translation>Pone en movimiento las dos bolas.</translation>
    </message>
    <message>
        <source>Puts the balls back to their start and makes RUN available again.</source>
        <translation>Devuelve las bolas a su inicio y vuelve a habilitar INICIAR.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>impact parameter</source>
        <extracomment>The scroll bar&apos;s name for a screen reader.</extracomment>
        <translation>parámetro de impacto</translation>
    </message>
    <message>
        <source>How far the track of ball 1 lies above the track of ball 2: 10 cm with the thumb at the top, 0 cm at the bottom. The arrow keys change it by 0.01 cm, Page Up and Page Down by 0.1 cm.</source>
        <translation>Cuánto pasa la trayectoria de la bola 1 por encima de la de la bola 2: 10 cm con el cursor arriba, 0 cm abajo. Las flechas lo cambian en 0,01 cm; Re Pág y Av Pág, en 0,1 cm.</translation>
    </message>
    <message>
        <source>collision drawing</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>dibujo del choque</translation>
    </message>
    <message>
        <source>The red ball 1 and the cyan ball 2 on their horizontal tracks, with an arrow for the velocity of each. From the collision on, a vector diagram where the balls met shows both velocities before and after, split along the line of centres (X) and the tangent (Y). In problem mode: an arc with a hole around ball 2 and a yellow target. The texts in the drawing give the distance of the tracks, the radii and, after a run, the results. In study mode a left click on a ball makes it larger and picks it up to move it along its track, a right click makes it smaller.</source>
        <translation>La bola roja 1 y la bola cian 2 sobre sus trayectorias horizontales, con una flecha para la velocidad de cada una. Desde el choque, un diagrama vectorial en el punto de encuentro muestra ambas velocidades antes y después, descompuestas según la línea de centros (X) y la tangente (Y). En el modo problema: un arco con un hueco alrededor de la bola 2 y un blanco amarillo. Los textos del dibujo dan la distancia entre las trayectorias, los radios y, tras un movimiento, los resultados. En el modo estudio, un clic izquierdo sobre una bola la agranda y la toma para moverla a lo largo de su trayectoria; un clic derecho la achica.</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Real time</source>
        <extracomment>Slow motion: the balls move at the speed of the simulated time.</extracomment>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Media velocidad</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>Un cuarto de velocidad</translation>
    </message>
    <message>
        <source>One tenth</source>
        <translation>Un décimo</translation>
    </message>
    <message>
        <source>How fast the balls move on the screen; every number of a run stays the same.</source>
        <extracomment>Tool tip of every slow-motion item.</extracomment>
        <translation>Qué tan rápido se mueven las bolas en la pantalla; cada número de un movimiento sigue igual.</translation>
    </message>
    <message>
        <source>No results yet: a study run ends with them.</source>
        <extracomment>Tool tip of &quot;Copy results&quot; while there are none.</extracomment>
        <translation>Aún no hay resultados: un movimiento en modo estudio termina con ellos.</translation>
    </message>
    <message>
        <source>Puts the twelve result lines on the clipboard as text.</source>
        <translation>Copia las doce líneas de resultados al portapapeles como texto.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Holds a run between two passes; choose it again to continue.</source>
        <translation>Detiene un movimiento entre dos pasos; elíjalo de nuevo para continuar.</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Un paso</translation>
    </message>
    <message>
        <source>While paused: moves the run on by one pass of 0.01 s.</source>
        <translation>En pausa: avanza el movimiento un paso de 0,01 s.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Puts the drawing, with its texts, on the clipboard as an image.</source>
        <translation>Copia el dibujo, con sus textos, al portapapeles como imagen.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>Opens the file dialog; the ellipsis says that a dialog follows.</extracomment>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Momentum and energy</source>
        <translation>Cantidad de movimiento y energía</translation>
    </message>
    <message>
        <source>Shows the momentum and the kinetic energy before and after a study collision.</source>
        <translation>Muestra la cantidad de movimiento y la energía cinética antes y después de un choque en modo estudio.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the file dialog and of its messages.</extracomment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>The picture could not be saved to “%1”: %2.</source>
        <extracomment>%1 is the file, %2 the reason that Qt or the system gives.</extracomment>
        <translation>No se pudo guardar la imagen en «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of slow motion, pause, zoom, copying and saving, and the momentum window; the letter after &amp; opens it with Alt.</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Writes the drawing to a PNG, JPEG or BMP file.</source>
        <translation>Escribe el dibujo en un archivo PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <extracomment>The file types of the dialog, separated by &quot;;;&quot;; keep each pattern in brackets as it is.</extracomment>
        <translation>Imágenes PNG (*.png);;Imágenes JPEG (*.jpg *.jpeg);;Imágenes BMP (*.bmp)</translation>
    </message>
    <message>
        <source>“%1” already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Paused — F5 continues, F6 steps</source>
        <extracomment>Above the picture while a run is paused.</extracomment>
        <translation>En pausa — F5 continúa, F6 avanza un paso</translation>
    </message>
    <message>
        <source>%1 — Paused</source>
        <extracomment>The window&apos;s title while a run is paused: %1 is its title otherwise.</extracomment>
        <translation>%1 — En pausa</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Elastic Collision</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu and software centre.</extracomment>
        <translation>Choque elástico</translation>
    </message>
    <message>
        <source>Collision Simulation</source>
        <extracomment>What kind of program it is, beside its name in the application menu.</extracomment>
        <translation>Simulación de choques</translation>
    </message>
    <message>
        <source>Study the elastic collision of two balls in a plane</source>
        <extracomment>The one-line summary of the launcher entry and the software centre, without a full stop.</extracomment>
        <translation>Estudiar el choque elástico de dos bolas en un plano</translation>
    </message>
    <message>
        <source>collision;elastic;impact;momentum;velocity;ball;physics;mechanics;</source>
        <extracomment>Words that find the program in the application menu&apos;s search: each followed by &quot;;&quot;, the English ones may stay beside the translated ones.</extracomment>
        <translation>choque;colisión;elástico;impacto;cantidad de movimiento;velocidad;bola;física;mecánica;</translation>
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
        <translation>X  (línea de centros)</translation>
    </message>
    <message>
        <source>Y  (tangential)</source>
        <extracomment>Caption of the diagram&apos;s axis along the tangent.</extracomment>
        <translation>Y  (tangencial)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ELASTIC COLLISION</source>
        <extracomment>Title of the main window in study mode.</extracomment>
        <translation>CHOQUE ELÁSTICO</translation>
    </message>
    <message>
        <source>THE COLLISION PROBLEM</source>
        <extracomment>Title of the main window in problem mode.</extracomment>
        <translation>EL PROBLEMA DEL CHOQUE</translation>
    </message>
    <message>
        <source>Studying the Collosion</source>
        <extracomment>Back to study mode (the spelling &quot;Collosion&quot; is the original&apos;s).</extracomment>
        <translation>Estudiar el choque</translation>
    </message>
    <message>
        <source>The Collision Problem</source>
        <extracomment>Problem mode: send ball 2 through the hole and ball 1 onto the target.</extracomment>
        <translation>El problema del choque</translation>
    </message>
    <message>
        <source>Info Studying the Collision</source>
        <translation>Info: estudiar el choque</translation>
    </message>
    <message>
        <source>Info Collision Problem</source>
        <translation>Info: el problema del choque</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>Button that starts the motion.</extracomment>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button that puts the balls back to their start.</extracomment>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Button that ends the program.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Leído como %1.</translation>
    </message>
    <message>
        <source>Decimals take a point here: %1</source>
        <extracomment>Follows &quot;Read as ...&quot;. %1 is the number typed with a point in place of the comma.</extracomment>
        <translation>Aquí los decimales llevan punto: %1</translation>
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
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>The menu of the two information texts.</extracomment>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>FrameZoom</name>
    <message>
        <source>Fit the window</source>
        <extracomment>The zoom that makes the window&apos;s contents as large as the window holds them.</extracomment>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>The whole picture and its controls as large as the window holds them.</source>
        <translation>Toda la imagen y sus controles tan grandes como la ventana los admite.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom in percent: %1 is the number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Type numbers with a decimal point, as in 1.5: a comma ends the number.</source>
        <extracomment>A line that a translation adds to both information texts; English leaves it out. The boxes read numbers with a point as the decimal separator whatever the language.</extracomment>
        <translation>Escriba los números con punto decimal, como 1.5: una coma termina el número.</translation>
    </message>
    <message>
        <source>INFORMATION: STUDYING THE ELASTIC COLLISION</source>
        <extracomment>Title of the information window about study mode.</extracomment>
        <translation>INFORMACIÓN: ESTUDIAR EL CHOQUE ELÁSTICO</translation>
    </message>
    <message>
        <source>You may change the radii by clicking on the balls: left or right mouse button.</source>
        <translation>Puede cambiar los radios haciendo clic en las bolas: botón izquierdo o derecho del ratón.</translation>
    </message>
    <message>
        <source>You can also use the mouse to drag each ball to a new position.</source>
        <translation>También puede arrastrar cada bola a una nueva posición con el ratón.</translation>
    </message>
    <message>
        <source>INFORMATION: THE PROBLEM</source>
        <extracomment>Title of the information window about problem mode.</extracomment>
        <translation>INFORMACIÓN: EL PROBLEMA</translation>
    </message>
    <message>
        <source>Enter the impact parameter so, that the blue ball moves through the hole in the arc after the collision.</source>
        <extracomment>&quot;so, that&quot; and the missing &quot;has&quot; of the last line are the original&apos;s wording.</extracomment>
        <translation>Ajuste el parámetro de impacto de modo que la bola azul pase por el hueco del arco después del choque.</translation>
    </message>
    <message>
        <source>Then, adjust the parameters of the red ball in order to hit the yellow target.</source>
        <translation>Luego ajuste los parámetros de la bola roja para dar en el blanco amarillo.</translation>
    </message>
    <message>
        <source>What parameter ( v1 or m1 ) has no influence on the outcome?</source>
        <translation>¿Qué parámetro ( v1 o m1 ) no influye en el resultado?</translation>
    </message>
    <message>
        <source>Find out if the problem always a solution.</source>
        <translation>Averigüe si el problema siempre tiene solución.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>Title of the menu of languages. Keep the English word in brackets, as in &quot;Sprache (Language)&quot;, so that a visitor who does not read this language finds it.</extracomment>
        <translation>Idioma (Language)</translation>
    </message>
    <message>
        <source>Language of the system: %1</source>
        <extracomment>The item that follows the language of the computer&apos;s settings; %1 is that language&apos;s own name.</extracomment>
        <translation>Idioma del sistema: %1</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: it stands in the Language menu.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>MomentumWindow</name>
    <message>
        <source>Momentum and energy</source>
        <extracomment>Title of the momentum window.</extracomment>
        <translation>Cantidad de movimiento y energía</translation>
    </message>
    <message>
        <source>kinetic energy in kilogram square centimetres per square second</source>
        <translation>energía cinética en kilogramos centímetros cuadrados por segundo al cuadrado</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>Column heads: the values before and after the collision, and their difference.</extracomment>
        <translation>antes</translation>
    </message>
    <message>
        <source>after</source>
        <translation>después</translation>
    </message>
    <message>
        <source>after − before</source>
        <translation>después − antes</translation>
    </message>
    <message>
        <source>before the collision</source>
        <translation>antes del choque</translation>
    </message>
    <message>
        <source>after the collision</source>
        <translation>después del choque</translation>
    </message>
    <message>
        <source>change from before to after</source>
        <translation>cambio de antes a después</translation>
    </message>
    <message>
        <source>Run a collision in study mode: its momentum and energy show here when the results report appears.</source>
        <translation>Haga un choque en modo estudio: su cantidad de movimiento y su energía aparecen aquí con el informe de resultados.</translation>
    </message>
    <message>
        <source>Kinetic energy [kg·cm²/s²]</source>
        <translation>Energía cinética [kg·cm²/s²]</translation>
    </message>
    <message>
        <source>Momentum along X (center-center)
[kg·cm/s]</source>
        <extracomment>A row&apos;s name: the momentum along the collision diagram&apos;s axis X (its caption &quot;X (center-center)&quot;), its unit on the second line.</extracomment>
        <translation>Cantidad de movimiento según X (línea de centros)
[kg·cm/s]</translation>
    </message>
    <message>
        <source>Momentum along Y (tangential)
[kg·cm/s]</source>
        <translation>Cantidad de movimiento según Y (tangencial)
[kg·cm/s]</translation>
    </message>
    <message>
        <source>Along the axes of the collision diagram: X (center-center) along the line of the centres at the collision, Y (tangential) along the tangent. The sums over both balls, worked out as by hand from the components that the results report shows (cm/s) and the masses (kg); “—” where a number could not be computed. 1 kg·cm²/s² is 10⁻⁴ J.</source>
        <translation>Según los ejes del diagrama del choque: X (línea de centros) a lo largo de la línea de los centros en el choque, Y (tangencial) a lo largo de la tangente. Las sumas sobre ambas bolas, calculadas como a mano a partir de las componentes que muestra el informe de resultados (cm/s) y de las masas (kg); «—» donde no se pudo calcular un número. 1 kg·cm²/s² es 10⁻⁴ J.</translation>
    </message>
    <message>
        <source>momentum along X, the line of centres, in kilogram centimetres per second</source>
        <extracomment>Read by a screen reader, followed by the column&apos;s name.</extracomment>
        <translation>cantidad de movimiento según X, la línea de centros, en kilogramos centímetros por segundo</translation>
    </message>
    <message>
        <source>momentum along Y, the tangent, in kilogram centimetres per second</source>
        <translation>cantidad de movimiento según Y, la tangente, en kilogramos centímetros por segundo</translation>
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
        <translation>Copiar enlace a esta configuración</translation>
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
        <translation>área de dibujo</translation>
    </message>
    <message>
        <source>The two balls on their tracks, ball 1 red and ball 2 cyan, with their velocity arrows; after a collision, the vector diagram of the collision.</source>
        <extracomment>What a screen reader says of the drawing.</extracomment>
        <translation>Las dos bolas sobre sus trayectorias, la bola 1 roja y la bola 2 cian, con sus flechas de velocidad; tras un choque, el diagrama vectorial del choque.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the information window or the momentum window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>On a touch screen: tap a ball to make it larger, touch and hold it for half a second to make it smaller, and drag it with a finger to a new position.</source>
        <extracomment>A line of the information on study mode, after the mouse&apos;s: the same with a finger.</extracomment>
        <translation>En una pantalla táctil: toque una bola para agrandarla, manténgala tocada medio segundo para achicarla y arrástrela con un dedo a una nueva posición.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Said (to a screen reader too) when the picture or the results are on the clipboard.</extracomment>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>The browser did not allow copying here.</source>
        <translation>El navegador no permitió copiar aquí.</translation>
    </message>
    <message>
        <source>The link to this set-up is copied.</source>
        <translation>El enlace a esta configuración está copiado.</translation>
    </message>
    <message>
        <source>The link to this set-up:</source>
        <extracomment>Above the link in a box to copy it from by hand, where the browser does not let the page copy.</extracomment>
        <translation>El enlace a esta configuración:</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>What the page shows after QUIT, since a page cannot close its tab.</extracomment>
        <translation>El programa ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button after QUIT that opens the program again.</extracomment>
        <translation>Empezar de nuevo</translation>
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
        <translation>Antes del choque:</translation>
    </message>
    <message>
        <source>v1 (%1 , %2)  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 1&apos;s velocity before the collision. Where the decimal separator is a comma, the two components need another separator, say &quot; ; &quot;, in this line and the three like it.</extracomment>
        <translation>v1 (%1 ; %2)  cm/s</translation>
    </message>
    <message>
        <source>v2 ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 2&apos;s velocity before the collision.</extracomment>
        <translation>v2 ( %1 ; %2 )  cm/s</translation>
    </message>
    <message>
        <source>v1 = %1 cm/s</source>
        <extracomment>Speed of ball 1 before the collision.</extracomment>
        <translation>v1 = %1 cm/s</translation>
    </message>
    <message>
        <source>v2 = %1 cm/s</source>
        <extracomment>Speed of ball 2 before the collision.</extracomment>
        <translation>v2 = %1 cm/s</translation>
    </message>
    <message>
        <source>After the collision :</source>
        <extracomment>Heading of the lines after the collision.</extracomment>
        <translation>Después del choque:</translation>
    </message>
    <message>
        <source>v1&apos; ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 1&apos;s velocity after the collision.</extracomment>
        <translation>v1&apos; ( %1 ; %2 )  cm/s</translation>
    </message>
    <message>
        <source>v2&apos; ( %1 , %2 )  cm/s</source>
        <extracomment>Normal (%1) and tangential (%2) component of ball 2&apos;s velocity after the collision.</extracomment>
        <translation>v2&apos; ( %1 ; %2 )  cm/s</translation>
    </message>
    <message>
        <source>v1&apos; = %1 cm/s</source>
        <extracomment>Speed of ball 1 after the collision.</extracomment>
        <translation>v1&apos; = %1 cm/s</translation>
    </message>
    <message>
        <source>v2&apos; = %1 cm/s</source>
        <extracomment>Speed of ball 2 after the collision.</extracomment>
        <translation>v2&apos; = %1 cm/s</translation>
    </message>
    <message>
        <source>angle ( v1, v1&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 1&apos;s velocity turned in the collision.</extracomment>
        <translation>ángulo ( v1, v1&apos; ) = %1°</translation>
    </message>
    <message>
        <source>angle ( v2, v2&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 2&apos;s velocity turned in the collision.</extracomment>
        <translation>ángulo ( v2, v2&apos; ) = %1°</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the platform &quot;%1&quot; given with -platform could not be started</source>
        <extracomment>%1 is the platform named on the command line.</extracomment>
        <translation>no se pudo iniciar la plataforma «%1» indicada con -platform</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; named by QT_QPA_PLATFORM could not be started</source>
        <translation>no se pudo iniciar la plataforma «%1» nombrada en QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why no display could be opened (the reasons below too): the variable DISPLAY is empty.</extracomment>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; did not accept a connection</source>
        <translation>la pantalla X «%1» no aceptó la conexión</translation>
    </message>
    <message>
        <source>elastic-collision: no display could be opened: %1.
Elastic Collision is a program with a window: start it from the desktop&apos;s application menu, or
from a terminal of the desktop session (over ssh: connect with ssh -X).</source>
        <extracomment>Printed when the program is started where it cannot open a window. %1 says why; keep the program&apos;s name elastic-collision and &quot;ssh -X&quot; as they are.</extracomment>
        <translation>elastic-collision: no se pudo abrir ninguna pantalla: %1.
Elastic Collision es un programa con ventana: inícielo desde el menú de aplicaciones del escritorio, o
desde una terminal de la sesión de escritorio (por ssh: conéctese con ssh -X).</translation>
    </message>
    <message>
        <source>Qt reported:</source>
        <extracomment>Printed below the message above, before the messages of Qt&apos;s own.</extracomment>
        <translation>Qt informó:</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, so no Wayland display can be found</source>
        <translation>XDG_RUNTIME_DIR no está definida, así que no se puede encontrar ninguna pantalla Wayland</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; did not accept a connection</source>
        <translation>la pantalla Wayland «%1» no aceptó la conexión</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (the package qt6-wayland)</source>
        <translation>la plataforma Wayland de Qt no está instalada (el paquete qt6-wayland)</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; found no screen</source>
        <translation>la plataforma «%1» no encontró ninguna pantalla</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no window on a screen of this computer</source>
        <translation>la plataforma «%1» no muestra ninguna ventana en una pantalla de este ordenador</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Two reasons why no display could be opened, one after the other.</extracomment>
        <translation>%1, y %2</translation>
    </message>
</context>
</TS>
