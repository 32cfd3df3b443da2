<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Speed of ball 1 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <extracomment>Read by a screen reader for the box V1.</extracomment>
        <translation>Velocidade da bola 1 em cm/s. Um algarismo digitado no teclado numérico assume a nova velocidade na hora.</translation>
    </message>
    <message>
        <source>Speed of ball 2 in cm/s. A digit typed on the numeric keypad takes the new speed at once.</source>
        <translation>Velocidade da bola 2 em cm/s. Um algarismo digitado no teclado numérico assume a nova velocidade na hora.</translation>
    </message>
    <message>
        <source>Mass of ball 1 in kg, read when a run starts and at RESET.</source>
        <translation>Massa da bola 1 em kg, lida ao iniciar um movimento e em REINICIAR.</translation>
    </message>
    <message>
        <source>Mass of ball 2 in kg, read when a run starts and at RESET.</source>
        <translation>Massa da bola 2 em kg, lida ao iniciar um movimento e em REINICIAR.</translation>
    </message>
    <message>
        <source>Starts the motion of the two balls.</source>
        <extracomment>Read by a screen reader for the button RUN.</extracomment>
        <translation>Põe as duas bolas em movimento.</translation>
    </message>
    <message>
        <source>Puts the balls back to their start and makes RUN available again.</source>
        <translation>Devolve as bolas ao início e libera INICIAR de novo.</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Encerra o programa.</translation>
    </message>
    <message>
        <source>impact parameter</source>
        <extracomment>The scroll bar&apos;s name for a screen reader.</extracomment>
        <translation>parâmetro de impacto</translation>
    </message>
    <message>
        <source>How far the track of ball 1 lies above the track of ball 2: 10 cm with the thumb at the top, 0 cm at the bottom. The arrow keys change it by 0.01 cm, Page Up and Page Down by 0.1 cm.</source>
        <translation>Quanto a trajetória da bola 1 passa acima da trajetória da bola 2: 10 cm com o cursor no alto, 0 cm embaixo. As setas o mudam em 0,01 cm; Page Up e Page Down, em 0,1 cm.</translation>
    </message>
    <message>
        <source>collision drawing</source>
        <extracomment>The drawing&apos;s name for a screen reader.</extracomment>
        <translation>desenho da colisão</translation>
    </message>
    <message>
        <source>The red ball 1 and the cyan ball 2 on their horizontal tracks, with an arrow for the velocity of each. From the collision on, a vector diagram where the balls met shows both velocities before and after, split along the line of centres (X) and the tangent (Y). In problem mode: an arc with a hole around ball 2 and a yellow target. The texts in the drawing give the distance of the tracks, the radii and, after a run, the results. In study mode a left click on a ball makes it larger and picks it up to move it along its track, a right click makes it smaller.</source>
        <translation>A bola vermelha 1 e a bola ciano 2 em suas trajetórias horizontais, com uma seta para a velocidade de cada uma. A partir da colisão, um diagrama vetorial no ponto de encontro mostra as duas velocidades antes e depois, decompostas ao longo da linha dos centros (X) e da tangente (Y). No modo problema: um arco com uma abertura em volta da bola 2 e um alvo amarelo. Os textos do desenho dão a distância entre as trajetórias, os raios e, depois de um movimento, os resultados. No modo estudo, um clique esquerdo numa bola a aumenta e a pega para movê-la ao longo da trajetória; um clique direito a diminui.</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Real time</source>
        <extracomment>Slow motion: the balls move at the speed of the simulated time.</extracomment>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Meia velocidade</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>Um quarto da velocidade</translation>
    </message>
    <message>
        <source>One tenth</source>
        <translation>Um décimo</translation>
    </message>
    <message>
        <source>How fast the balls move on the screen; every number of a run stays the same.</source>
        <extracomment>Tool tip of every slow-motion item.</extracomment>
        <translation>Com que rapidez as bolas se movem na tela; cada número de um movimento continua igual.</translation>
    </message>
    <message>
        <source>No results yet: a study run ends with them.</source>
        <extracomment>Tool tip of &quot;Copy results&quot; while there are none.</extracomment>
        <translation>Ainda sem resultados: um movimento no modo estudo termina com eles.</translation>
    </message>
    <message>
        <source>Puts the twelve result lines on the clipboard as text.</source>
        <translation>Copia as doze linhas de resultados para a área de transferência como texto.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Holds a run between two passes; choose it again to continue.</source>
        <translation>Segura um movimento entre dois passos; escolha de novo para continuar.</translation>
    </message>
    <message>
        <source>One step</source>
        <translation>Um passo</translation>
    </message>
    <message>
        <source>While paused: moves the run on by one pass of 0.01 s.</source>
        <translation>Em pausa: avança o movimento um passo de 0,01 s.</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Puts the drawing, with its texts, on the clipboard as an image.</source>
        <translation>Copia o desenho, com seus textos, para a área de transferência como imagem.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <extracomment>Opens the file dialog; the ellipsis says that a dialog follows.</extracomment>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Momentum and energy</source>
        <translation>Quantidade de movimento e energia</translation>
    </message>
    <message>
        <source>Shows the momentum and the kinetic energy before and after a study collision.</source>
        <translation>Mostra a quantidade de movimento e a energia cinética antes e depois de uma colisão no modo estudo.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <extracomment>Title of the file dialog and of its messages.</extracomment>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>The picture could not be saved to “%1”: %2.</source>
        <extracomment>%1 is the file, %2 the reason that Qt or the system gives.</extracomment>
        <translation>Não foi possível salvar a imagem em “%1”: %2.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu of slow motion, pause, zoom, copying and saving, and the momentum window; the letter after &amp; opens it with Alt.</extracomment>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Writes the drawing to a PNG, JPEG or BMP file.</source>
        <translation>Grava o desenho num arquivo PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <extracomment>The file types of the dialog, separated by &quot;;;&quot;; keep each pattern in brackets as it is.</extracomment>
        <translation>Imagens PNG (*.png);;Imagens JPEG (*.jpg *.jpeg);;Imagens BMP (*.bmp)</translation>
    </message>
    <message>
        <source>“%1” already exists.
Do you want to replace it?</source>
        <translation>“%1” já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Paused — F5 continues, F6 steps</source>
        <extracomment>Above the picture while a run is paused.</extracomment>
        <translation>Em pausa — F5 continua, F6 avança um passo</translation>
    </message>
    <message>
        <source>%1 — Paused</source>
        <extracomment>The window&apos;s title while a run is paused: %1 is its title otherwise.</extracomment>
        <translation>%1 — Em pausa</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Elastic Collision</source>
        <extracomment>The program&apos;s name in the desktop&apos;s application menu and software centre.</extracomment>
        <translation>Colisão Elástica</translation>
    </message>
    <message>
        <source>Collision Simulation</source>
        <extracomment>What kind of program it is, beside its name in the application menu.</extracomment>
        <translation>Simulação de colisões</translation>
    </message>
    <message>
        <source>Study the elastic collision of two balls in a plane</source>
        <extracomment>The one-line summary of the launcher entry and the software centre, without a full stop.</extracomment>
        <translation>Estude a colisão elástica de duas bolas em um plano</translation>
    </message>
    <message>
        <source>collision;elastic;impact;momentum;velocity;ball;physics;mechanics;</source>
        <extracomment>Words that find the program in the application menu&apos;s search: each followed by &quot;;&quot;, the English ones may stay beside the translated ones.</extracomment>
        <translation>colisão;choque;elástica;impacto;quantidade de movimento;velocidade;bola;física;mecânica;</translation>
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
        <translation>X  (linha dos centros)</translation>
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
        <translation>COLISÃO ELÁSTICA</translation>
    </message>
    <message>
        <source>THE COLLISION PROBLEM</source>
        <extracomment>Title of the main window in problem mode.</extracomment>
        <translation>O PROBLEMA DA COLISÃO</translation>
    </message>
    <message>
        <source>Studying the Collosion</source>
        <extracomment>Back to study mode (the spelling &quot;Collosion&quot; is the original&apos;s).</extracomment>
        <translation>Estudar a colisão</translation>
    </message>
    <message>
        <source>The Collision Problem</source>
        <extracomment>Problem mode: send ball 2 through the hole and ball 1 onto the target.</extracomment>
        <translation>O problema da colisão</translation>
    </message>
    <message>
        <source>Info Studying the Collision</source>
        <translation>Info: estudar a colisão</translation>
    </message>
    <message>
        <source>Info Collision Problem</source>
        <translation>Info: o problema da colisão</translation>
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
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Read as %1.</source>
        <translation>Lido como %1.</translation>
    </message>
    <message>
        <source>Decimals take a point here: %1</source>
        <extracomment>Follows &quot;Read as ...&quot;. %1 is the number typed with a point in place of the comma.</extracomment>
        <translation>Aqui os decimais levam ponto: %1</translation>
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
        <translation>&amp;Opções</translation>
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
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>The whole picture and its controls as large as the window holds them.</source>
        <translation>A imagem inteira e seus controles tão grandes quanto a janela comporta.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A zoom in percent: %1 is the number.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>Type numbers with a decimal point, as in 1.5: a comma ends the number.</source>
        <extracomment>A line that a translation adds to both information texts; English leaves it out. The boxes read numbers with a point as the decimal separator whatever the language.</extracomment>
        <translation>Digite os números com ponto decimal, como 1.5: uma vírgula encerra o número.</translation>
    </message>
    <message>
        <source>INFORMATION: STUDYING THE ELASTIC COLLISION</source>
        <extracomment>Title of the information window about study mode.</extracomment>
        <translation>INFORMAÇÃO: ESTUDAR A COLISÃO ELÁSTICA</translation>
    </message>
    <message>
        <source>You may change the radii by clicking on the balls: left or right mouse button.</source>
        <translation>Você pode mudar os raios clicando nas bolas: botão esquerdo ou direito do mouse.</translation>
    </message>
    <message>
        <source>You can also use the mouse to drag each ball to a new position.</source>
        <translation>Você também pode arrastar cada bola para uma nova posição com o mouse.</translation>
    </message>
    <message>
        <source>INFORMATION: THE PROBLEM</source>
        <extracomment>Title of the information window about problem mode.</extracomment>
        <translation>INFORMAÇÃO: O PROBLEMA</translation>
    </message>
    <message>
        <source>Enter the impact parameter so, that the blue ball moves through the hole in the arc after the collision.</source>
        <extracomment>&quot;so, that&quot; and the missing &quot;has&quot; of the last line are the original&apos;s wording.</extracomment>
        <translation>Ajuste o parâmetro de impacto de modo que a bola azul passe pela abertura do arco depois da colisão.</translation>
    </message>
    <message>
        <source>Then, adjust the parameters of the red ball in order to hit the yellow target.</source>
        <translation>Depois, ajuste os parâmetros da bola vermelha para acertar o alvo amarelo.</translation>
    </message>
    <message>
        <source>What parameter ( v1 or m1 ) has no influence on the outcome?</source>
        <translation>Que parâmetro ( v1 ou m1 ) não influi no resultado?</translation>
    </message>
    <message>
        <source>Find out if the problem always a solution.</source>
        <translation>Descubra se o problema sempre tem solução.</translation>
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
        <translation>Idioma do sistema: %1</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>This language&apos;s own name, as its speakers write it: it stands in the Language menu.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>MomentumWindow</name>
    <message>
        <source>Momentum and energy</source>
        <extracomment>Title of the momentum window.</extracomment>
        <translation>Quantidade de movimento e energia</translation>
    </message>
    <message>
        <source>kinetic energy in kilogram square centimetres per square second</source>
        <translation>energia cinética em quilogramas centímetros quadrados por segundo ao quadrado</translation>
    </message>
    <message>
        <source>before</source>
        <extracomment>Column heads: the values before and after the collision, and their difference.</extracomment>
        <translation>antes</translation>
    </message>
    <message>
        <source>after</source>
        <translation>depois</translation>
    </message>
    <message>
        <source>after − before</source>
        <translation>depois − antes</translation>
    </message>
    <message>
        <source>before the collision</source>
        <translation>antes da colisão</translation>
    </message>
    <message>
        <source>after the collision</source>
        <translation>depois da colisão</translation>
    </message>
    <message>
        <source>change from before to after</source>
        <translation>variação de antes para depois</translation>
    </message>
    <message>
        <source>Run a collision in study mode: its momentum and energy show here when the results report appears.</source>
        <translation>Faça uma colisão no modo estudo: sua quantidade de movimento e sua energia aparecem aqui com o relatório de resultados.</translation>
    </message>
    <message>
        <source>Kinetic energy [kg·cm²/s²]</source>
        <translation>Energia cinética [kg·cm²/s²]</translation>
    </message>
    <message>
        <source>Momentum along X (center-center)
[kg·cm/s]</source>
        <extracomment>A row&apos;s name: the momentum along the collision diagram&apos;s axis X (its caption &quot;X (center-center)&quot;), its unit on the second line.</extracomment>
        <translation>Quantidade de movimento em X (linha dos centros)
[kg·cm/s]</translation>
    </message>
    <message>
        <source>Momentum along Y (tangential)
[kg·cm/s]</source>
        <translation>Quantidade de movimento em Y (tangencial)
[kg·cm/s]</translation>
    </message>
    <message>
        <source>Along the axes of the collision diagram: X (center-center) along the line of the centres at the collision, Y (tangential) along the tangent. The sums over both balls, worked out as by hand from the components that the results report shows (cm/s) and the masses (kg); “—” where a number could not be computed. 1 kg·cm²/s² is 10⁻⁴ J.</source>
        <translation>Ao longo dos eixos do diagrama da colisão: X (linha dos centros) ao longo da linha dos centros na colisão, Y (tangencial) ao longo da tangente. As somas sobre as duas bolas, calculadas como à mão a partir das componentes que o relatório de resultados mostra (cm/s) e das massas (kg); “—” onde um número não pôde ser calculado. 1 kg·cm²/s² é 10⁻⁴ J.</translation>
    </message>
    <message>
        <source>momentum along X, the line of centres, in kilogram centimetres per second</source>
        <extracomment>Read by a screen reader, followed by the column&apos;s name.</extracomment>
        <translation>quantidade de movimento ao longo de X, a linha dos centros, em quilogramas centímetros por segundo</translation>
    </message>
    <message>
        <source>momentum along Y, the tangent, in kilogram centimetres per second</source>
        <translation>quantidade de movimento ao longo de Y, a tangente, em quilogramas centímetros por segundo</translation>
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
        <translation>Copiar link desta configuração</translation>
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
        <translation>área de desenho</translation>
    </message>
    <message>
        <source>The two balls on their tracks, ball 1 red and ball 2 cyan, with their velocity arrows; after a collision, the vector diagram of the collision.</source>
        <extracomment>What a screen reader says of the drawing.</extracomment>
        <translation>As duas bolas em suas trajetórias, a bola 1 vermelha e a bola 2 ciano, com suas setas de velocidade; depois de uma colisão, o diagrama vetorial da colisão.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the information window or the momentum window.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>On a touch screen: tap a ball to make it larger, touch and hold it for half a second to make it smaller, and drag it with a finger to a new position.</source>
        <extracomment>A line of the information on study mode, after the mouse&apos;s: the same with a finger.</extracomment>
        <translation>Numa tela sensível ao toque: toque numa bola para aumentá-la, mantenha o dedo sobre ela por meio segundo para diminuí-la e arraste-a com o dedo para uma nova posição.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Said (to a screen reader too) when the picture or the results are on the clipboard.</extracomment>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>The browser did not allow copying here.</source>
        <translation>O navegador não permitiu copiar aqui.</translation>
    </message>
    <message>
        <source>The link to this set-up is copied.</source>
        <translation>O link desta configuração foi copiado.</translation>
    </message>
    <message>
        <source>The link to this set-up:</source>
        <extracomment>Above the link in a box to copy it from by hand, where the browser does not let the page copy.</extracomment>
        <translation>O link desta configuração:</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>What the page shows after QUIT, since a page cannot close its tab.</extracomment>
        <translation>O programa foi encerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button after QUIT that opens the program again.</extracomment>
        <translation>Começar de novo</translation>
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
        <translation>Antes da colisão:</translation>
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
        <translation>Depois da colisão:</translation>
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
        <translation>ângulo ( v1, v1&apos; ) = %1°</translation>
    </message>
    <message>
        <source>angle ( v2, v2&apos; ) = %1 °</source>
        <extracomment>The angle in degrees (%1) through which ball 2&apos;s velocity turned in the collision.</extracomment>
        <translation>ângulo ( v2, v2&apos; ) = %1°</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>the platform &quot;%1&quot; given with -platform could not be started</source>
        <extracomment>%1 is the platform named on the command line.</extracomment>
        <translation>não foi possível iniciar a plataforma “%1” indicada com -platform</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; named by QT_QPA_PLATFORM could not be started</source>
        <translation>não foi possível iniciar a plataforma “%1” indicada em QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why no display could be opened (the reasons below too): the variable DISPLAY is empty.</extracomment>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; did not accept a connection</source>
        <translation>a tela X “%1” não aceitou a conexão</translation>
    </message>
    <message>
        <source>elastic-collision: no display could be opened: %1.
Elastic Collision is a program with a window: start it from the desktop&apos;s application menu, or
from a terminal of the desktop session (over ssh: connect with ssh -X).</source>
        <extracomment>Printed when the program is started where it cannot open a window. %1 says why; keep the program&apos;s name elastic-collision and &quot;ssh -X&quot; as they are.</extracomment>
        <translation>elastic-collision: não foi possível abrir nenhuma tela: %1.
Elastic Collision é um programa com janela: inicie-o pelo menu de aplicativos da área de trabalho, ou
por um terminal da sessão gráfica (por ssh: conecte-se com ssh -X).</translation>
    </message>
    <message>
        <source>Qt reported:</source>
        <extracomment>Printed below the message above, before the messages of Qt&apos;s own.</extracomment>
        <translation>Qt informou:</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, so no Wayland display can be found</source>
        <translation>XDG_RUNTIME_DIR não está definida, então nenhuma tela Wayland pode ser encontrada</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; did not accept a connection</source>
        <translation>a tela Wayland “%1” não aceitou a conexão</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform is not installed (the package qt6-wayland)</source>
        <translation>a plataforma Wayland do Qt não está instalada (o pacote qt6-wayland)</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; found no screen</source>
        <translation>a plataforma “%1” não encontrou nenhuma tela</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no window on a screen of this computer</source>
        <translation>a plataforma “%1” não mostra janela em nenhuma tela deste computador</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Two reasons why no display could be opened, one after the other.</extracomment>
        <translation>%1, e %2</translation>
    </message>
</context>
</TS>
