<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Speed of ball 1 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <extracomment>Read by a screen reader for the box V1.</extracomment>
        <translation>Vitesse de la boule 1 en cm/s. Un chiffre tapé sur le pavé numérique prend la nouvelle vitesse aussitôt.</translation>
    </message>
    <message>
        <source>Speed of ball 2 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <translation>Vitesse de la boule 2 en cm/s. Un chiffre tapé sur le pavé numérique prend la nouvelle vitesse aussitôt.</translation>
    </message>
    <message>
        <source>Mass of ball 1 in kg, read when a run starts and at RESET.</source>
        <translation>Masse de la boule 1 en kg, lue au départ d’un lancer et à RÉINITIALISER.</translation>
    </message>
    <message>
        <source>Mass of ball 2 in kg, read when a run starts and at RESET.</source>
        <translation>Masse de la boule 2 en kg, lue au départ d’un lancer et à RÉINITIALISER.</translation>
    </message>
    <message>
        <source>Starts the motion of the two balls.</source>
        <extracomment>Read by a screen reader for the button RUN.</extracomment>
        <translation>Met les deux boules en mouvement.</translation>
    </message>
    <message>
        <source>Puts the balls back to their start and makes RUN available again.</source>
        <translation>Remet les boules à leur départ et rend LANCER de nouveau disponible.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>impact parameter</source>
        <extracomment>The scroll bar&apos;s name for a screen reader.</extracomment>
        <translation>paramètre d’impact</translation>
    </message>
    <message>
        <source>How far the track of ball 1 lies above the track of ball 2: 10 cm with the thumb at the top, 0 cm at the bottom. The arrow keys change it by 0.01 cm, Page Up and Page Down by 0.1 cm.</source>
        <translation>De combien la trajectoire de la boule 1 passe au-dessus de celle de la boule 2&#xa0;: 10 cm avec le curseur en haut, 0 cm en bas. Les flèches la changent de 0,01 cm, Page précédente et Page suivante de 0,1 cm.</translation>
    </message>
    <message>
        <source>collision drawing</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>dessin du choc</translation>
    </message>
    <message>
        <source>The red ball 1 and the cyan ball 2 on their horizontal tracks, with an arrow for the velocity of each. From the collision on, a vector diagram where the balls met shows both velocities before and after, split along the line of centres (X) and the tangent (Y). In problem mode: an arc with a hole around ball 2 and a yellow target. The texts in the drawing give the distance of the tracks, the radii and, after a run, the results. In study mode a left click on a ball makes it larger and picks it up to move it along its track, a right click makes it smaller.</source>
        <translation>La boule rouge 1 et la boule cyan 2 sur leurs trajectoires horizontales, avec une flèche pour la vitesse de chacune. Dès le choc, un diagramme vectoriel au point de rencontre montre les deux vitesses avant et après, décomposées selon la ligne des centres (X) et la tangente (Y). En mode problème&#xa0;: un arc percé d’une ouverture autour de la boule 2 et une cible jaune. Les textes du dessin donnent la distance des trajectoires, les rayons et, après un lancer, les résultats. En mode étude, un clic gauche sur une boule l’agrandit et la saisit pour la déplacer le long de sa trajectoire&#xa0;; un clic droit la rapetisse.</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Real time</source>
        <extracomment>Slow motion: the balls move at the speed of the simulated time.</extracomment>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Demi-vitesse</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>Quart de vitesse</translation>
    </message>
    <message>
        <source>One tenth</source>
        <translation>Un dixième</translation>
    </message>
    <message>
        <source>How fast the balls move on the screen; every number of a run stays the same.</source>
        <extracomment>Tool tip of every slow-motion item.</extracomment>
        <translation>La vitesse des boules à l’écran&#xa0;; chaque nombre d’un lancer reste le même.</translation>
    </message>
    <message>
        <source>No results yet: a study run ends with them.</source>
        <extracomment>Tool tip of &quot;Copy results&quot; while there are none.</extracomment>
        <translation>Pas encore de résultats&#xa0;: un lancer en mode étude se termine par eux.</translation>
    </message>
    <message>
        <source>Puts the twelve result lines on the clipboard as text.</source>
        <translation>Copie les douze lignes de résultats dans le presse-papiers sous forme de texte.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Holds a run between two passes; choose it again to continue.</source>
        <translation>Arrête un lancer entre deux pas&#xa0;; choisissez-le de nouveau pour continuer.</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Un pas</translation>
    </message>
    <message>
        <source>While paused: moves the run on by one pass of 0.01 s.</source>
        <translation>En pause&#xa0;: fait avancer le lancer d’un pas de 0,01 s.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Puts the drawing, with its texts, on the clipboard as an image.</source>
        <translation>Copie le dessin, avec ses textes, dans le presse-papiers sous forme d’image.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>Opens the file dialog; the ellipsis says that a dialog follows.</extracomment>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Momentum and energy</source>
        <translation>Quantité de mouvement et énergie</translation>
    </message>
    <message>
        <source>Shows the momentum and the kinetic energy before and after a study collision.</source>
        <translation>Montre la quantité de mouvement et l’énergie cinétique avant et après un choc en mode étude.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the file dialog and of its messages.</extracomment>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>The picture could not be saved to “%1”: %2.</source>
        <extracomment>%1 is the file, %2 the reason that Qt or the system gives.</extracomment>
        <translation>L’image n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of slow motion, pause, zoom, copying and saving, and the momentum window; the letter after &amp; opens it with Alt.</extracomment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Writes the drawing to a PNG, JPEG or BMP file.</source>
        <translation>Écrit le dessin dans un fichier PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <extracomment>The file types of the dialog, separated by &quot;;;&quot;; keep each pattern in brackets as it is.</extracomment>
        <translation>Images PNG (*.png);;Images JPEG (*.jpg *.jpeg);;Images BMP (*.bmp)</translation>
    </message>
    <message>
        <source>“%1” already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Paused — F5 continues, F6 steps</source>
        <extracomment>Above the picture while a run is paused.</extracomment>
        <translation>En pause — F5 reprend, F6 avance d’un pas</translation>
    </message>
    <message>
        <source>%1 — Paused</source>
        <extracomment>The window&apos;s title while a run is paused: %1 is its title otherwise.</extracomment>
        <translation>%1 — En pause</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Elastic Collision</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu and software centre.</extracomment>
        <translation>Choc élastique</translation>
    </message>
    <message>
        <source>Collision Simulation</source>
        <extracomment>What kind of program it is, beside its name in the application menu.</extracomment>
        <translation>Simulation de chocs</translation>
    </message>
    <message>
        <source>Study the elastic collision of two balls in a plane</source>
        <extracomment>The one-line summary of the launcher entry and the software centre, without a full stop.</extracomment>
        <translation>Étudier le choc élastique de deux boules dans un plan</translation>
    </message>
    <message>
        <source>collision;elastic;impact;momentum;velocity;ball;physics;mechanics;</source>
        <extracomment>Words that find the program in the application menu&apos;s search: each followed by &quot;;&quot;, the English ones may stay beside the translated ones.</extracomment>
        <translation>choc;collision;élastique;impact;quantité de mouvement;vitesse;boule;physique;mécanique;</translation>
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
        <translation>X  (ligne des centres)</translation>
    </message>
    <message>
        <source>Y  (tangential)</source>
        <extracomment>Caption of the diagram&apos;s axis along the tangent.</extracomment>
        <translation>Y  (tangentielle)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ELASTIC COLLISION</source>
        <extracomment>Title of the main window in study mode.</extracomment>
        <translation>CHOC ÉLASTIQUE</translation>
    </message>
    <message>
        <source>THE COLLISION PROBLEM</source>
        <extracomment>Title of the main window in problem mode.</extracomment>
        <translation>LE PROBLÈME DU CHOC</translation>
    </message>
    <message>
        <source>Studying the Collosion</source>
        <extracomment>Back to study mode (the spelling &quot;Collosion&quot; is the original&apos;s).</extracomment>
        <translation>Étudier le choc</translation>
    </message>
    <message>
        <source>The Collision Problem</source>
        <extracomment>Problem mode: send ball 2 through the hole and ball 1 onto the target.</extracomment>
        <translation>Le problème du choc</translation>
    </message>
    <message>
        <source>Info Studying the Collision</source>
        <translation>Info&#xa0;: étudier le choc</translation>
    </message>
    <message>
        <source>Info Collision Problem</source>
        <translation>Info&#xa0;: le problème du choc</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>Button that starts the motion.</extracomment>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>RESET</source>
        <extracomment>Button that puts the balls back to their start.</extracomment>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Button that ends the program.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Lu comme %1.</translation>
    </message>
    <message>
        <source>Decimals take a point here: %1</source>
        <extracomment>Follows &quot;Read as ...&quot;. %1 is the number typed with a point in place of the comma.</extracomment>
        <translation>Les décimales prennent ici un point&#xa0;: %1</translation>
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
        <translation>&amp;Options</translation>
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
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>The whole picture and its controls as large as the window holds them.</source>
        <translation>L’image entière et ses commandes aussi grandes que la fenêtre le permet.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom in percent: %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Type numbers with a decimal point, as in 1.5: a comma ends the number.</source>
        <extracomment>A line that a translation adds to both information texts; English leaves it out. The boxes read numbers with a point as the decimal separator whatever the language.</extracomment>
        <translation>Tapez les nombres avec un point décimal, comme 1.5&#xa0;: une virgule termine le nombre.</translation>
    </message>
    <message>
        <source>INFORMATION: STUDYING THE ELASTIC COLLISION</source>
        <extracomment>Title of the information window about study mode.</extracomment>
        <translation>INFORMATION&#xa0;: ÉTUDIER LE CHOC ÉLASTIQUE</translation>
    </message>
    <message>
        <source>You may change the radii by clicking on the balls: left or right mouse button.</source>
        <translation>Vous pouvez changer les rayons en cliquant sur les boules&#xa0;: bouton gauche ou droit de la souris.</translation>
    </message>
    <message>
        <source>You can also use the mouse to drag each ball to a new position.</source>
        <translation>Vous pouvez aussi faire glisser chaque boule à une nouvelle position avec la souris.</translation>
    </message>
    <message>
        <source>INFORMATION: THE PROBLEM</source>
        <extracomment>Title of the information window about problem mode.</extracomment>
        <translation>INFORMATION&#xa0;: LE PROBLÈME</translation>
    </message>
    <message>
        <source>Enter the impact parameter so, that the blue ball moves through the hole in the arc after the collision.</source>
        <extracomment>&quot;so, that&quot; and the missing &quot;has&quot; of the last line are the original&apos;s wording.</extracomment>
        <translation>Réglez le paramètre d’impact de sorte que la boule bleue passe par l’ouverture de l’arc après le choc.</translation>
    </message>
    <message>
        <source>Then, adjust the parameters of the red ball in order to hit the yellow target.</source>
        <translation>Ajustez ensuite les paramètres de la boule rouge pour toucher la cible jaune.</translation>
    </message>
    <message>
        <source>What parameter ( v1 or m1 ) has no influence on the outcome?</source>
        <translation>Quel paramètre ( v1 ou m1 ) n’a aucune influence sur le résultat&#xa0;?</translation>
    </message>
    <message>
        <source>Find out if the problem always a solution.</source>
        <translation>Cherchez si le problème a toujours une solution.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>Title of the menu of languages. Keep the English word in brackets, as in &quot;Sprache (Language)&quot;, so that a visitor who does not read this language finds it.</extracomment>
        <translation>Langue (Language)</translation>
    </message>
    <message>
        <source>Language of the system: %1</source>
        <extracomment>The item that follows the language of the computer&apos;s settings; %1 is that language&apos;s own name.</extracomment>
        <translation>Langue du système&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: it stands in the Language menu.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>MomentumWindow</name>
    <message>
        <source>Momentum and energy</source>
        <extracomment>Title of the momentum window.</extracomment>
        <translation>Quantité de mouvement et énergie</translation>
    </message>
    <message>
        <source>kinetic energy in kilogram square centimetres per square second</source>
        <translation>énergie cinétique en kilogrammes centimètres carrés par seconde carrée</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>Column heads: the values before and after the collision, and their difference.</extracomment>
        <translation>avant</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>after − before</source>
        <translation>après − avant</translation>
    </message>
    <message>
        <source>before the collision</source>
        <translation>avant le choc</translation>
    </message>
    <message>
        <source>after the collision</source>
        <translation>après le choc</translation>
    </message>
    <message>
        <source>change from before to after</source>
        <translation>variation d’avant à après</translation>
    </message>
    <message>
        <source>Run a collision in study mode: its momentum and energy show here when the results report appears.</source>
        <translation>Lancez un choc en mode étude&#xa0;: sa quantité de mouvement et son énergie s’affichent ici avec le rapport des résultats.</translation>
    </message>
    <message>
        <source>Kinetic energy [kg·cm²/s²]</source>
        <translation>Énergie cinétique [kg·cm²/s²]</translation>
    </message>
    <message>
        <source>Momentum along X (center-center)
[kg·cm/s]</source>
        <extracomment>A row&apos;s name: the momentum along the collision diagram&apos;s axis X (its caption &quot;X (center-center)&quot;), its unit on the second line.</extracomment>
        <translation>Quantité de mouvement selon X (ligne des centres)
[kg·cm/s]</translation>
    </message>
    <message>
        <source>Momentum along Y (tangential)
[kg·cm/s]</source>
        <translation>Quantité de mouvement selon Y (tangentielle)
[kg·cm/s]</translation>
    </message>
    <message>
        <source>Along the axes of the collision diagram: X (center-center) along the line of the centres at the collision, Y (tangential) along the tangent. The sums over both balls, worked out as by hand from the components that the results report shows (cm/s) and the masses (kg); “—” where a number could not be computed. 1 kg·cm²/s² is 10⁻⁴ J.</source>
        <translation>Selon les axes du diagramme du choc&#xa0;: X (ligne des centres) selon la droite des centres au moment du choc, Y (tangentielle) selon la tangente. Les sommes sur les deux boules, calculées comme à la main à partir des composantes que montre le compte rendu des résultats (cm/s) et des masses (kg)&#xa0;; «&#xa0;—&#xa0;» là où un nombre n’a pas pu être calculé. 1 kg·cm²/s² vaut 10⁻⁴ J.</translation>
    </message>
    <message>
        <source>momentum along X, the line of centres, in kilogram centimetres per second</source>
        <extracomment>Read by a screen reader, followed by the column&apos;s name.</extracomment>
        <translation>quantité de mouvement selon X, la ligne des centres, en kilogrammes centimètres par seconde</translation>
    </message>
    <message>
        <source>momentum along Y, the tangent, in kilogram centimetres per second</source>
        <translation>quantité de mouvement selon Y, la tangente, en kilogrammes centimètres par seconde</translation>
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
        <translation>Copier le lien de cette configuration</translation>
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
        <translation>zone de dessin</translation>
    </message>
    <message>
        <source>The two balls on their tracks, ball 1 red and ball 2 cyan, with their velocity arrows; after a collision, the vector diagram of the collision.</source>
        <extracomment>What a screen reader says of the drawing.</extracomment>
        <translation>Les deux boules sur leurs trajectoires, la boule 1 rouge et la boule 2 cyan, avec leurs flèches de vitesse&#xa0;; après un choc, le diagramme vectoriel du choc.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the information window or the momentum window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>On a touch screen: tap a ball to make it larger, touch and hold it for half a second to make it smaller, and drag it with a finger to a new position.</source>
        <extracomment>A line of the information on study mode, after the mouse&apos;s: the same with a finger.</extracomment>
        <translation>Sur un écran tactile&#xa0;: touchez une boule pour l’agrandir, gardez le doigt dessus une demi-seconde pour la rapetisser, et faites-la glisser du doigt vers une nouvelle position.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Said (to a screen reader too) when the picture or the results are on the clipboard.</extracomment>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>The browser did not allow copying here.</source>
        <translation>Le navigateur n’a pas autorisé la copie ici.</translation>
    </message>
    <message>
        <source>The link to this set-up is copied.</source>
        <translation>Le lien de cette configuration est copié.</translation>
    </message>
    <message>
        <source>The link to this set-up:</source>
        <extracomment>Above the link in a box to copy it from by hand, where the browser does not let the page copy.</extracomment>
        <translation>Le lien de cette configuration&#xa0;:</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>What the page shows after QUIT, since a page cannot close its tab.</extracomment>
        <translation>Le programme est terminé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button after QUIT that opens the program again.</extracomment>
        <translation>Recommencer</translation>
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
        <translation>Avant le choc :</translation>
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
        <translation>Après le choc :</translation>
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
        <translation>angle ( v1, v1&apos; ) = %1°</translation>
    </message>
    <message>
        <source>angle ( v2, v2&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 2&apos;s velocity turned in the collision.</extracomment>
        <translation>angle ( v2, v2&apos; ) = %1°</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the platform &quot;%1&quot; given with -platform could not be started</source>
        <extracomment>%1 is the platform named on the command line.</extracomment>
        <translation>la plateforme «&#xa0;%1&#xa0;» donnée avec -platform n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; named by QT_QPA_PLATFORM could not be started</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» nommée par QT_QPA_PLATFORM n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why no display could be opened (the reasons below too): the variable DISPLAY is empty.</extracomment>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; did not accept a connection</source>
        <translation>l’affichage X «&#xa0;%1&#xa0;» n’a pas accepté de connexion</translation>
    </message>
    <message>
        <source>elastic-collision: no display could be opened: %1.
Elastic Collision is a program with a window: start it from the desktop&apos;s application menu, or
from a terminal of the desktop session (over ssh: connect with ssh -X).</source>
        <extracomment>Printed when the program is started where it cannot open a window. %1 says why; keep the program&apos;s name elastic-collision and &quot;ssh -X&quot; as they are.</extracomment>
        <translation>elastic-collision&#xa0;: aucun affichage n’a pu être ouvert&#xa0;: %1.
Elastic Collision est un programme avec une fenêtre&#xa0;: lancez-le depuis le menu des applications du bureau, ou
depuis un terminal de la session du bureau (par ssh&#xa0;: connectez-vous avec ssh -X).</translation>
    </message>
    <message>
        <source>Qt reported:</source>
        <extracomment>Printed below the message above, before the messages of Qt&apos;s own.</extracomment>
        <translation>Qt a signalé&#xa0;:</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, so no Wayland display can be found</source>
        <translation>XDG_RUNTIME_DIR n’est pas défini, donc aucun affichage Wayland ne peut être trouvé</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; did not accept a connection</source>
        <translation>l’affichage Wayland «&#xa0;%1&#xa0;» n’a pas accepté de connexion</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (the package qt6-wayland)</source>
        <translation>la plateforme Wayland de Qt n’est pas installée (le paquet qt6-wayland)</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; found no screen</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» n’a trouvé aucun écran</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no window on a screen of this computer</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» n’affiche aucune fenêtre sur un écran de cet ordinateur</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Two reasons why no display could be opened, one after the other.</extracomment>
        <translation>%1, et %2</translation>
    </message>
</context>
</TS>
