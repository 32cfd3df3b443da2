// The page of the browser edition: its elements, their layout at the size of the browser's
// window, the user's events (in a queue that the program handles in order), the picture on
// the canvas, the menus, the side windows, touch, and a set-up in the address.
//
// Nothing from the address or the input boxes is ever run or put in as markup: texts reach
// the page only as textContent, values and attributes.
(function () {
  'use strict';
  if (window.performance && performance.mark) performance.mark('page-script');

  // Every text of the page with its key in the catalogues (translations/*.ts): the desktop's
  // context and source where the desktop shows the same text, the context Page for the
  // page's own. lupdate finds them here; textOf() gives each in the page's language.
  function QT_TRANSLATE_NOOP(context, source) { return { context: context, source: source }; }
  var TEXTS = {
    // (a menu's letter after & opens it with Alt on the desktop; the page shows the name without it)
    options: QT_TRANSLATE_NOOP('MainWindow', '&Options'),
    study: QT_TRANSLATE_NOOP('MainWindow', 'Studying the Collosion'),
    problem: QT_TRANSLATE_NOOP('MainWindow', 'The Collision Problem'),
    info: QT_TRANSLATE_NOOP('MainWindow', '&Info'),
    info1: QT_TRANSLATE_NOOP('MainWindow', 'Info Studying the Collision'),
    info2: QT_TRANSLATE_NOOP('MainWindow', 'Info Collision Problem'),
    view: QT_TRANSLATE_NOOP('ClassroomMenu', '&View'),
    realTime: QT_TRANSLATE_NOOP('ClassroomMenu', 'Real time'),
    halfSpeed: QT_TRANSLATE_NOOP('ClassroomMenu', 'Half speed'),
    quarterSpeed: QT_TRANSLATE_NOOP('ClassroomMenu', 'Quarter speed'),
    oneTenth: QT_TRANSLATE_NOOP('ClassroomMenu', 'One tenth'),
    pause: QT_TRANSLATE_NOOP('ClassroomMenu', 'Pause'),
    step: QT_TRANSLATE_NOOP('ClassroomMenu', 'One step'),
    //: Above the picture while a run is paused.
    pauseNote: QT_TRANSLATE_NOOP('ClassroomMenu', 'Paused \u2014 F5 continues, F6 steps'),
    //: The window's title while a run is paused: %1 is its title otherwise.
    pausedTitle: QT_TRANSLATE_NOOP('ClassroomMenu', '%1 \u2014 Paused'),
    copyPicture: QT_TRANSLATE_NOOP('ClassroomMenu', 'Copy picture'),
    copyResults: QT_TRANSLATE_NOOP('ClassroomMenu', 'Copy results'),
    savePicture: QT_TRANSLATE_NOOP('ClassroomMenu', 'Save picture\u2026'),
    momentum: QT_TRANSLATE_NOOP('ClassroomMenu', 'Momentum and energy'),
    //: The View menu's item that puts the address of the set-up on the screen on the clipboard.
    copyLink: QT_TRANSLATE_NOOP('Page', 'Copy link to this set-up'),
    //: The key of "Save picture…" as the menu shows it (German keyboards say Strg).
    saveKey: QT_TRANSLATE_NOOP('Page', 'Ctrl+S'),
    quit: QT_TRANSLATE_NOOP('MainWindow', 'QUIT'),
    run: QT_TRANSLATE_NOOP('MainWindow', 'RUN'),
    reset: QT_TRANSLATE_NOOP('MainWindow', 'RESET'),
    v1Caption: QT_TRANSLATE_NOOP('MainWindow', 'V1 [cm/s]'),
    v2Caption: QT_TRANSLATE_NOOP('MainWindow', 'V2 [cm/s]'),
    m1Caption: QT_TRANSLATE_NOOP('MainWindow', 'm1 [kg]'),
    m2Caption: QT_TRANSLATE_NOOP('MainWindow', 'm2 [kg]'),
    scrollName: QT_TRANSLATE_NOOP('AccessibleTexts', 'impact parameter'),
    //: The scroll bar's value for a screen reader: the impact parameter in cm.
    scrollValue: QT_TRANSLATE_NOOP('Page', '%1 cm'),
    //: The drawing's name for a screen reader.
    pictureName: QT_TRANSLATE_NOOP('Page', 'drawing area'),
    //: What a screen reader says of the drawing.
    pictureDescription: QT_TRANSLATE_NOOP('Page', 'The two balls on their tracks, ball 1 red and ball 2 cyan, with ' +
      'their velocity arrows; after a collision, the vector diagram of the collision.'),
    //: The button that closes the information window or the momentum window.
    close: QT_TRANSLATE_NOOP('Page', 'Close'),
    studyInfoCaption: QT_TRANSLATE_NOOP('InfoTexts', 'INFORMATION: STUDYING THE ELASTIC COLLISION'),
    studyInfo1: QT_TRANSLATE_NOOP('InfoTexts',
      'You may change the radii by clicking on the balls: left or right mouse button.'),
    studyInfo2: QT_TRANSLATE_NOOP('InfoTexts', 'You can also use the mouse to drag each ball to a new position.'),
    //: A line of the information on study mode, after the mouse's: the same with a finger.
    touchInfo: QT_TRANSLATE_NOOP('Page', 'On a touch screen: tap a ball to make it larger, touch and hold it for ' +
      'half a second to make it smaller, and drag it with a finger to a new position.'),
    problemInfoCaption: QT_TRANSLATE_NOOP('InfoTexts', 'INFORMATION: THE PROBLEM'),
    problemInfo1: QT_TRANSLATE_NOOP('InfoTexts', 'Enter the impact parameter so, that the blue ball moves through ' +
      'the hole in the arc after the collision.'),
    problemInfo2: QT_TRANSLATE_NOOP('InfoTexts',
      'Then, adjust the parameters of the red ball in order to hit the yellow target.'),
    problemInfo3: QT_TRANSLATE_NOOP('InfoTexts', 'What parameter ( v1 or m1 ) has no influence on the outcome?'),
    problemInfo4: QT_TRANSLATE_NOOP('InfoTexts', 'Find out if the problem always a solution.'),
    decimalPoint: QT_TRANSLATE_NOOP('InfoTexts',
      'Type numbers with a decimal point, as in 1.5: a comma ends the number.'),
    momentumCaption: QT_TRANSLATE_NOOP('MomentumWindow', 'Momentum and energy'),
    before: QT_TRANSLATE_NOOP('MomentumWindow', 'before'),
    after: QT_TRANSLATE_NOOP('MomentumWindow', 'after'),
    difference: QT_TRANSLATE_NOOP('MomentumWindow', 'after \u2212 before'),
    momentumX: QT_TRANSLATE_NOOP('MomentumWindow', 'Momentum along X (center-center)\n[kg\u00B7cm/s]'),
    momentumY: QT_TRANSLATE_NOOP('MomentumWindow', 'Momentum along Y (tangential)\n[kg\u00B7cm/s]'),
    energy: QT_TRANSLATE_NOOP('MomentumWindow', 'Kinetic energy [kg\u00B7cm\u00B2/s\u00B2]'),
    momentumSource: QT_TRANSLATE_NOOP('MomentumWindow', 'Along the axes of the collision diagram: X (center-center) ' +
      'along the line of the centres at the collision, Y (tangential) along the tangent. The sums over both balls, ' +
      'worked out as by hand from the components that the results report shows (cm/s) and the masses (kg); ' +
      '\u201C\u2014\u201D where a number could not be computed. 1 kg\u00B7cm\u00B2/s\u00B2 is 10\u207B\u2074 J.'),
    momentumNothing: QT_TRANSLATE_NOOP('MomentumWindow', 'Run a collision in study mode: its momentum and energy ' +
      'show here when the results report appears.'),
    noResults: QT_TRANSLATE_NOOP('ClassroomMenu', 'No results yet: a study run ends with them.'),
    //: Said (to a screen reader too) when the picture or the results are on the clipboard.
    copied: QT_TRANSLATE_NOOP('Page', 'Copied.'),
    notCopied: QT_TRANSLATE_NOOP('Page', 'The browser did not allow copying here.'),
    linkCopied: QT_TRANSLATE_NOOP('Page', 'The link to this set-up is copied.'),
    //: Above the link in a box to copy it from by hand, where the browser does not let the page copy.
    linkShown: QT_TRANSLATE_NOOP('Page', 'The link to this set-up:'),
    //: What the page shows after QUIT, since a page cannot close its tab.
    ended: QT_TRANSLATE_NOOP('Page', 'The program has ended.'),
    //: The button after QUIT that opens the program again.
    startAgain: QT_TRANSLATE_NOOP('Page', 'Start again')
  };

  // The catalogue of the page's language (from CATALOGUES, the table made out of
  // translations/*.ts at build time), once the program has chosen it; English has none.
  var language = null;
  function own(object, key) { return Object.prototype.hasOwnProperty.call(object, key); }

  // A text of the page in its language: the catalogue's translation, or the English source;
  // a menu's name without the mark of its Alt key ("&Options", "\u9009\u9879(&O)").
  function textOf(key) {
    if (!own(TEXTS, key)) return '';
    var entry = TEXTS[key];
    var messages = language && own(language.messages, entry.context) ? language.messages[entry.context] : null;
    var text = messages && own(messages, entry.source) ? messages[entry.source] : entry.source;
    return text.replace(/\s*\(&[^&\s]\)/g, '').replace(/&(&?)/g, '$1');
  }

  // A template's placeholders %1, %2, ... filled with the values.
  function fill(template, values) {
    return template.replace(/%([1-9])/g, function (all, n) {
      var value = values[Number(n) - 1];
      return value === undefined ? all : value;
    });
  }

  // The lines of an information text; a translation adds how the boxes read decimals.
  function infoText(keys) {
    var lines = keys.map(textOf);
    if (textOf('decimalPoint') !== TEXTS.decimalPoint.source) lines.push(textOf('decimalPoint'));
    return lines.join('\r');
  }

  // The layout in twips (15 twips are one pixel at 100 %), from the top-left corner of the frame.
  var CLIENT = { width: 11880, height: 8490 };
  var FRAME = { width: 11655, height: 8295 };
  var PLACES = {
    caption0: [120, 240, 975, 255], box0: [1320, 240, 615, 360],
    caption1: [120, 600, 975, 255], box1: [1320, 600, 615, 360],
    caption2: [2640, 240, 735, 255], box2: [3600, 240, 615, 360],
    caption3: [2640, 600, 735, 255], box3: [3600, 600, 615, 360],
    run: [7320, 240, 1335, 495], reset: [8760, 240, 1335, 495], quit: [10200, 240, 1335, 495],
    vscroll: [240, 1050, 375, 7095], picture: [600, 1080, 10950, 7050],
    pauseNote: [4440, 765, 7095, 270]
  };
  var POINTS = { caption: 9.75, box: 9.75, button: 14.25, note: 9.75 };
  // A grown button's room on either side of its text.
  var BUTTON_MARGIN = 90;
  var AREA = { width: 730, halfHeight: 235 };
  // The labels inside the area: scene captions 0 to 4, result lines 5 to 16, axis captions 17, 18.
  var LABEL_SIZES = [];
  (function () {
    var i;
    for (i = 0; i < 5; i++) LABEL_SIZES.push([1095, 255, true]);
    for (i = 0; i < 12; i++) LABEL_SIZES.push([2535, 255, true]);
    LABEL_SIZES.push([1515, 255, false], [1275, 255, false]);
  })();
  var RESULT_FIRST = 5, RESULT_COUNT = 12;
  var MENU_BAR_HEIGHT = 25;
  var SCROLL = { max: 1000, small: 1, large: 10, start: 850 };
  var TOUCH_HOLD_MS = 500, TOUCH_SLOP = 8;

  // Event types of the program's queue (web/Page.cpp names them alike).
  var EV = { run: 1, reset: 2, quit: 3, study: 4, problem: 5, scroll: 6, keyUp: 7, boxText: 8, press: 9,
             release: 10 };
  var BUTTON_IDS = ['quit', 'run', 'reset'];  // Command1, Command2, Command3 in the order of Button

  var $ = function (id) { return document.getElementById(id); };
  var zoom = 1;
  // Whether the boxes grow to their texts: in a translation, not in the designed English.
  var growing = false;
  // made: the program has made the page; ready: it has loaded the scene and takes events
  var made = false, ready = false, handling = false, endedState = false;
  var queue = [];
  var labels = [];
  var labelState = [];
  var boxes = [$('box0'), $('box1'), $('box2'), $('box3')];

  // ---- texts ---------------------------------------------------------------------------------------

  function applyTexts() {
    document.querySelectorAll('[data-text]').forEach(function (el) {
      el.textContent = textOf(el.getAttribute('data-text'));
      var key = el.getAttribute('data-key');
      if (key) {
        var span = document.createElement('span');
        span.className = 'key';
        span.textContent = el.hasAttribute('data-key-text') ? textOf(el.getAttribute('data-key-text')) : key;
        el.appendChild(span);
        el.setAttribute('aria-keyshortcuts', key.replace('Ctrl', 'Control'));
      }
    });
    document.querySelectorAll('[data-label]').forEach(function (el) {
      el.setAttribute('aria-label', textOf(el.getAttribute('data-label')));
    });
    $('menu-view').parentNode.querySelector('[data-command="copyResults"]').title = textOf('noResults');
  }

  // The user's languages, most wanted first: ?lang= in the address (a language tag), then
  // the browser's.
  function languages() {
    var browser = navigator.languages && navigator.languages.length ? navigator.languages.slice()
                                                                    : [navigator.language || 'en'];
    var asked = new URLSearchParams(location.search).get('lang');
    if (asked && asked.length <= 64 && /^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$/.test(asked)) {
      return [asked.replace(/_/g, '-')].concat(browser);
    }
    return browser;
  }

  // How the user's locale writes numbers: its ten digits and its decimal separator.
  function localeNumbers() {
    var numbers = { digits: '0123456789', separator: '.' };
    try {
      var format = new Intl.NumberFormat(languages(), { useGrouping: false });
      var digits = '';
      for (var d = 0; d < 10; d++) digits += format.format(d);
      numbers.digits = digits;
      var parts = format.formatToParts(1.5);
      for (var i = 0; i < parts.length; i++) if (parts[i].type === 'decimal') numbers.separator = parts[i].value;
    } catch (e) { /* the digits 0 to 9 with a point */ }
    return numbers;
  }

  // The language of the page: the program chooses the catalogue for the user's languages and
  // takes its messages for the core's lines, before it makes the page.
  function chooseLanguage() {
    var catalogues = (typeof CATALOGUES === 'object' && CATALOGUES && CATALOGUES.languages) || [];
    var codes = catalogues.map(function (l) { return l.code; });
    var code = withText(languages().join('\n'), function (tags) {
      return withText(codes.join('\n'), function (list) { return UTF8ToString(Module._PageChooseLanguage(tags, list)); });
    });
    language = catalogues[codes.indexOf(code)] || null;
    if (!language) return;
    withText(language.code, function (c) { Module._PageBeginCatalogue(c); });
    Object.keys(language.messages).forEach(function (context) {
      var messages = language.messages[context];
      withText(context, function (c) {
        Object.keys(messages).forEach(function (source) {
          withText(source, function (s) {
            withText(messages[source], function (t) { Module._PageAddMessage(c, s, t); });
          });
        });
      });
    });
  }

  // The page in its language: its lang, its direction (the menus and the side windows lay
  // out from the right in Arabic; the drawing does not mirror) and every text.
  function takeLanguage() {
    var root = document.documentElement;
    root.lang = language ? language.code.replace(/_/g, '-') : 'en';
    if (language && language.direction === 'rtl') root.dir = 'rtl';
    else root.removeAttribute('dir');
    growing = language !== null;
    applyTexts();
  }

  // ---- layout --------------------------------------------------------------------------------------

  function px(twips) { return twips / 15 * zoom; }

  // The whole form at the largest size that fits the window, keeping its proportions; the
  // frame is placed as the desktop places it in its window: centred across, a third down.
  function layout() {
    var ratio = window.devicePixelRatio || 1;
    var freeW = window.innerWidth, freeH = window.innerHeight - MENU_BAR_HEIGHT;
    zoom = Math.max(0.2, Math.min(freeW / (CLIENT.width / 15), freeH / (CLIENT.height / 15)));
    var frameW = px(FRAME.width), frameH = px(FRAME.height);
    var left = Math.round((freeW - frameW) / 2 * ratio) / ratio;
    var top = MENU_BAR_HEIGHT + Math.round((freeH - frameH) / 3 * ratio) / ratio;
    var frame = $('frame');
    frame.style.left = left + 'px';
    frame.style.top = top + 'px';
    frame.style.width = frameW + 'px';
    frame.style.height = frameH + 'px';
    frame.style.fontSize = (8.25 * 4 / 3 * zoom) + 'px';
    Object.keys(PLACES).forEach(function (id) {
      var p = PLACES[id], el = $(id);
      el.style.left = px(p[0]) + 'px';
      el.style.top = px(p[1]) + 'px';
      el.style.width = px(p[2]) + 'px';
      el.style.height = px(p[3]) + 'px';
      var kind = id.indexOf('caption') === 0 ? 'caption' : (id.indexOf('box') === 0 ? 'box' :
        (id === 'pauseNote' ? 'note' : 'button'));
      el.style.fontSize = (POINTS[kind] * 4 / 3 * zoom) + 'px';
      if (kind === 'note') el.style.lineHeight = px(p[3]) + 'px';
    });
    if (growing) fitTexts();
    layoutScrollBar();
    layoutPicture(ratio);
    labels.forEach(function (el, i) { placeLabelElement(i); });
  }

  // A box whose translated text is wider than laid out grows to it, into the room beside it:
  // the buttons to the left (their row keeps its right edge and its gaps), the captions of
  // the input boxes to the right (the labels in the drawing: placeLabelElement).
  function fitTexts() {
    var row = ['run', 'reset', 'quit'];
    var right = px(PLACES.quit[0] + PLACES.quit[2]);
    for (var i = row.length - 1; i >= 0; i--) {
      var el = $(row[i]), p = PLACES[row[i]];
      var width = Math.max(px(p[2]), naturalWidth(el) + px(2 * BUTTON_MARGIN));
      el.style.width = width + 'px';
      el.style.left = (right - width) + 'px';
      if (i > 0) right = right - width - px(p[0] - PLACES[row[i - 1]][0] - PLACES[row[i - 1]][2]);
    }
    ['caption0', 'caption1', 'caption2', 'caption3'].forEach(function (id) {
      var el = $(id);
      el.style.width = Math.max(px(PLACES[id][2]), naturalWidth(el)) + 'px';
    });
  }

  // How wide an element's text is on one line, with its borders and padding.
  function naturalWidth(el) {
    var kept = el.style.width;
    el.style.width = 'max-content';
    var width = el.getBoundingClientRect().width;
    el.style.width = kept;
    return Math.ceil(width);
  }

  // The canvas covers the drawing area in whole device pixels, so that its pixels are the
  // screen's: crisp at every device-pixel ratio and zoom.
  var canvasPixels = { width: 0, height: 0, ratio: 1 };
  function layoutPicture(ratio) {
    var picture = $('picture'), canvas = $('canvas');
    var rect = picture.getBoundingClientRect();
    var deviceLeft = Math.round(rect.left * ratio), deviceTop = Math.round(rect.top * ratio);
    var width = Math.max(1, Math.round((rect.left + rect.width) * ratio) - deviceLeft);
    var height = Math.max(1, Math.round((rect.top + rect.height) * ratio) - deviceTop);
    canvas.style.left = (deviceLeft / ratio - rect.left) + 'px';
    canvas.style.top = (deviceTop / ratio - rect.top) + 'px';
    canvas.style.width = (width / ratio) + 'px';
    canvas.style.height = (height / ratio) + 'px';
    if (canvas.width !== width || canvas.height !== height || canvasPixels.ratio !== ratio) {
      canvas.width = width;
      canvas.height = height;
      canvasPixels = { width: width, height: height, ratio: ratio };
      paintedVersion = -1;
    }
  }

  // ---- labels inside the area ----------------------------------------------------------------------

  function makeLabels() {
    var holder = $('labels');
    for (var i = 0; i < LABEL_SIZES.length; i++) {
      var el = document.createElement('div');
      el.className = 'label' + (LABEL_SIZES[i][2] ? ' bold' : '');
      el.id = 'label' + i;
      holder.appendChild(el);
      labels.push(el);
      labelState.push({ left: 0, top: AREA.halfHeight, visible: false, text: '' });
    }
  }

  function placeLabelElement(i) {
    var el = labels[i], s = labelState[i], size = LABEL_SIZES[i];
    var perUnit = px(PLACES.picture[2]) / AREA.width;
    el.style.left = Math.round(s.left * perUnit) + 'px';
    el.style.top = Math.round((AREA.halfHeight - s.top) * perUnit) + 'px';
    // grown to its text in a translation, from its left edge
    el.style.width = growing ? 'max-content' : px(size[0]) + 'px';
    el.style.minWidth = growing ? px(size[0]) + 'px' : '';
    el.style.height = px(size[1]) + 'px';
    el.style.fontSize = (9.75 * 4 / 3 * zoom) + 'px';
    el.style.display = s.visible ? 'block' : 'none';
  }

  // ---- the program's queue -------------------------------------------------------------------------

  // An event for the program, handled at once: between two passes of a run in progress, as
  // the desktop handles events in a run's yield.
  function post(type, values, text) {
    if (endedState || !ready) return;
    queue.push({ type: type, values: values || [], text: text === undefined ? null : text });
    if (handling) return;
    handling = true;
    try { Module._PageHandleEvents(); } finally { handling = false; }
  }

  // ---- the runs' time ------------------------------------------------------------------------------

  var frameTime = 0, frameInterval = 1000 / 60, clockOffset = null;

  // The passes that are due at this animation frame. The program's refreshes are whole
  // multiples of the refresh period on its clock; the page's clock puts the frames a quarter
  // period after them, so that each pass has its turn at the frame it belongs to.
  function advanceRuns(time) {
    if (clockOffset === null) clockOffset = time - frameInterval / 4;
    Module._PageAdvance(time - clockOffset + 1000, 1000 / frameInterval);
  }

  var page = {
    nextEvent: function (values, textOut) {
      var e = queue.shift();
      if (!e) return 0;
      for (var i = 0; i < 3; i++) HEAPF32[(values >> 2) + i] = e.values[i] === undefined ? 0 : e.values[i];
      var ptr = 0;
      if (e.text !== null) {
        var n = lengthBytesUTF8(e.text) + 1;
        ptr = Module._malloc(n);
        stringToUTF8(e.text, ptr, n);
      }
      HEAP32[textOut >> 2] = ptr;
      return e.type;
    },
    setBoxText: function (box, text) { if (boxes[box]) boxes[box].value = text; },
    enableBox: function (box, enabled) { if (boxes[box]) boxes[box].disabled = !enabled; },
    enableButton: function (button, enabled) {
      var el = $(BUTTON_IDS[button]);
      if (!el) return;
      if (!enabled && document.activeElement === el) moveFocusFrom(el);
      el.disabled = !enabled;
    },
    focusButton: function (button) {
      var el = $(BUTTON_IDS[button]);
      if (el && !el.disabled) el.focus();
    },
    setCaption: function (caption) {
      caption_ = caption;
      showTitle();
    },
    placeLabel: function (i, left, top) {
      if (!labelState[i]) return;
      labelState[i].left = left;
      labelState[i].top = top;
      placeLabelElement(i);
    },
    showLabel: function (i, visible) {
      if (!labelState[i]) return;
      labelState[i].visible = visible;
      labels[i].style.display = visible ? 'block' : 'none';
      if (i >= RESULT_FIRST && i < RESULT_FIRST + RESULT_COUNT) updateCopyResults();
    },
    labelText: function (i, text) {
      if (!labelState[i]) return;
      labelState[i].text = text;
      // a carriage return starts a new line
      labels[i].textContent = text.replace(/\r\n?/g, '\n');
    },
    // RUN started a run: a pause ends, since whoever presses RUN wants motion.
    runStarted: function () { if (paused) setPaused(false); },
    runEnded: function (momentumLines) {
      if (momentumLines) showMomentumValues(momentumLines.split('\n'));
      updateCopyResults();
    },
    sceneReset: function () {
      clearMomentumValues();
      updateCopyResults();
    },
    ended: function () {
      endedState = true;
      queue.length = 0;
      closeMenus();
      ['info', 'momentum'].forEach(function (id) { $(id).hidden = true; });
      $('menubar').hidden = true;
      $('frame').hidden = true;
      $('ended').hidden = false;
      $('start-again').focus();
      document.title = textOf('ended');
    }
  };
  Module.page = page;

  // A disabled button gives its focus on to the next control, as a desktop window does.
  function moveFocusFrom(el) {
    var order = focusOrder();
    var i = order.indexOf(el);
    for (var k = 1; k <= order.length; k++) {
      var next = order[(i + k) % order.length];
      if (next !== el && !next.disabled) { next.focus(); return; }
    }
  }

  function focusOrder() {
    return [$('vscroll'), $('quit'), boxes[0], boxes[1], boxes[2], boxes[3], $('run'), $('reset')];
  }

  // ---- the picture ---------------------------------------------------------------------------------

  var paintedVersion = -1;
  // What the figures read (bench/page-figures.js): pictures painted and refreshes seen.
  var stats = { paints: 0, refreshes: 0 };
  Module.pageStats = stats;

  function colour(packed) {
    var c = Math.max(0, Math.min(0xffffff, packed | 0));
    return '#' + ('000000' + c.toString(16)).slice(-6);
  }

  // Paints the latest picture on the canvas if it changed since the one painted last.
  function paintPicture() {
    if (!ready) return;
    var header = Module._PagePicture();
    if (!header) return;
    var version = HEAPU32[header >> 2];
    if (version === paintedVersion) return;
    paintedVersion = version;
    var count = HEAPU32[(header >> 2) + 1];
    var strokes = HEAPU32[(header >> 2) + 2] >> 2;
    drawStrokes($('canvas').getContext('2d'), canvasPixels.width, canvasPixels.height, count, strokes);
    if (stats.paints++ === 0 && count > 0 && window.performance && performance.mark) performance.mark('first-picture');
  }

  var FAR = 1e6;
  function clampFar(v) { return Math.max(-FAR, Math.min(FAR, v)); }

  // The strokes in device pixels: scene x from 0 to 730 and y from 235 down to -235 across the
  // canvas; line widths in device-independent pixels, as whole device pixels; lines of odd
  // width on the centres of pixels, of even width between them, so that level and upright
  // lines are crisp and the strokes of an arrowhead, a scene unit apart, close up.
  function drawStrokes(ctx, width, height, count, at) {
    // device pixels per scene unit, which is one device-independent pixel at 100 %
    var sx = width / AREA.width, sy = height / (2 * AREA.halfHeight);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, width, height);
    ctx.lineCap = 'butt';
    for (var i = 0; i < count; i++, at += 10) {
      var kind = HEAPF32[at];
      var lineWidth = Math.max(1, Math.ceil(HEAPF32[at + 7] * sx - 1e-6));
      var offset = lineWidth % 2 === 1 ? 0.5 : 0;
      var snap = function (v) { return Math.round(clampFar(v) - offset) + offset; };
      ctx.lineWidth = lineWidth;
      ctx.setLineDash(HEAPF32[at + 8] === 1 ? [lineWidth, 2 * lineWidth] : []);
      ctx.strokeStyle = colour(HEAPF32[at + 6]);
      var x = HEAPF32[at + 1] * sx, y = (AREA.halfHeight - HEAPF32[at + 2]) * sy;
      ctx.beginPath();
      if (kind === 1) {
        ctx.moveTo(snap(x), snap(y));
        ctx.lineTo(snap(HEAPF32[at + 3] * sx), snap((AREA.halfHeight - HEAPF32[at + 4]) * sy));
        ctx.stroke();
      } else if (kind === 2 || kind === 3) {
        var r = HEAPF32[at + 3] * sx;
        if (!(r >= 0) || r > FAR) continue;
        if (kind === 2) {
          ctx.arc(snap(x), snap(y), r, 0, 2 * Math.PI);
          var fill = HEAPF32[at + 9];
          if (fill >= 0) { ctx.fillStyle = colour(fill); ctx.fill(); }
        } else {
          // counter-clockwise as seen, y up: the canvas's angles turn the other way
          var start = HEAPF32[at + 4], end = HEAPF32[at + 5];
          if (!isFinite(start) || !isFinite(end) || end === start) continue;
          ctx.arc(snap(x), snap(y), r, -start, -end, end > start);
        }
        ctx.stroke();
      }
    }
    ctx.setLineDash([]);
  }

  function frame(time) {
    if (frameTime > 0) {
      var d = time - frameTime;
      if (d > 4 && d < 100) frameInterval = frameInterval * 0.9 + d * 0.1;
    }
    frameTime = time;
    stats.refreshes++;
    advanceRuns(time);
    paintPicture();
    if (!endedState) requestAnimationFrame(frame);
  }

  // ---- the scroll bar ------------------------------------------------------------------------------

  var scrollValue = SCROLL.start;
  var bar = $('vscroll'), up = bar.querySelector('.up'), down = bar.querySelector('.down');
  var track = bar.querySelector('.track'), thumb = bar.querySelector('.thumb');
  var geometry = { arrow: 0, track: 0, thumb: 0 };

  function layoutScrollBar() {
    var h = px(PLACES.vscroll[3]), w = px(PLACES.vscroll[2]);
    var arrow = Math.min(w, h / 3);
    geometry = { arrow: arrow, track: h - 2 * arrow, thumb: Math.max(8, Math.min(w, (h - 2 * arrow) / 4)) };
    up.style.top = '0px'; up.style.height = arrow + 'px';
    down.style.bottom = '0px'; down.style.height = arrow + 'px';
    track.style.top = arrow + 'px'; track.style.height = geometry.track + 'px';
    thumb.style.height = geometry.thumb + 'px';
    showScrollValue();
  }

  function showScrollValue() {
    thumb.style.top = ((geometry.track - geometry.thumb) * scrollValue / SCROLL.max) + 'px';
    bar.setAttribute('aria-valuenow', String(scrollValue));
    if (made) {
      var cm = UTF8ToString(Module._PageTwoDecimals((SCROLL.max - scrollValue) / 100));
      bar.setAttribute('aria-valuetext', fill(textOf('scrollValue'), [cm]));
    }
  }

  function setScrollValue(value) {
    value = Math.max(0, Math.min(SCROLL.max, Math.round(value)));
    if (value === scrollValue) return;
    scrollValue = value;
    showScrollValue();
    post(EV.scroll, [value]);
  }

  bar.addEventListener('keydown', function (e) {
    var moves = { ArrowUp: -SCROLL.small, ArrowDown: SCROLL.small, ArrowLeft: -SCROLL.small, ArrowRight: SCROLL.small,
                  PageUp: -SCROLL.large, PageDown: SCROLL.large };
    if (e.key in moves) setScrollValue(scrollValue + moves[e.key]);
    else if (e.key === 'Home') setScrollValue(0);
    else if (e.key === 'End') setScrollValue(SCROLL.max);
    else return;
    e.preventDefault();
  });

  var repeat = null;
  function stopRepeat() { if (repeat) { clearTimeout(repeat); repeat = null; } }
  function repeating(action) {
    action();
    var again = function () { if (action() !== false) repeat = setTimeout(again, 50); };
    repeat = setTimeout(again, 300);
  }

  bar.addEventListener('pointerdown', function (e) {
    if (e.button !== 0) return;
    e.preventDefault();
    bar.focus();
    bar.setPointerCapture(e.pointerId);
    stopRepeat();
    if (e.target === up) repeating(function () { setScrollValue(scrollValue - SCROLL.small); });
    else if (e.target === down) repeating(function () { setScrollValue(scrollValue + SCROLL.small); });
    else if (e.target === thumb) {
      var start = e.clientY, from = scrollValue;
      var move = function (m) {
        var span = (geometry.track - geometry.thumb) * (bar.getBoundingClientRect().height / px(PLACES.vscroll[3]));
        if (span > 0) setScrollValue(from + (m.clientY - start) / span * SCROLL.max);
      };
      bar.onpointermove = move;
    } else {
      var target = e.clientY;
      repeating(function () {
        var rect = thumb.getBoundingClientRect();
        if (target < rect.top) setScrollValue(scrollValue - SCROLL.large);
        else if (target > rect.bottom) setScrollValue(scrollValue + SCROLL.large);
        else return false;
        return true;
      });
    }
  });
  function endBarPress() { stopRepeat(); bar.onpointermove = null; }
  bar.addEventListener('pointerup', endBarPress);
  bar.addEventListener('pointercancel', endBarPress);
  bar.addEventListener('lostpointercapture', endBarPress);
  bar.addEventListener('wheel', function (e) {
    e.preventDefault();
    setScrollValue(scrollValue + (e.deltaY > 0 ? 3 : -3) * SCROLL.small);
  }, { passive: false });

  // ---- the drawing area: mouse and touch -----------------------------------------------------------

  var picture = $('picture');

  // A pointer position in scene units, as on the desktop: the area's size stands for the
  // scene's extent.
  function sceneAt(e) {
    var rect = picture.getBoundingClientRect();
    return [(e.clientX - rect.left) * AREA.width / rect.width,
            AREA.halfHeight - (e.clientY - rect.top) * 2 * AREA.halfHeight / rect.height];
  }

  function buttonCode(button) { return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0; }

  // A finger: a tap is the left button (the ball grows), touching and holding still for half
  // a second the right button (the ball shrinks), a drag the left button held and released
  // where the finger leaves the glass (the ball grows and moves there).
  var touch = null;

  picture.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
    try { picture.setPointerCapture(e.pointerId); } catch (err) { /* not captured */ }
    var at = sceneAt(e);
    if (e.pointerType === 'touch') {
      if (touch) return;  // one finger at a time
      touch = { id: e.pointerId, x: e.clientX, y: e.clientY, at: at, pressed: false };
      touch.timer = setTimeout(function () {
        if (!touch || touch.pressed) return;
        touch.pressed = true;
        touch.held = true;
        post(EV.press, [2, at[0], at[1]]);
      }, TOUCH_HOLD_MS);
      return;
    }
    post(EV.press, [buttonCode(e.button), at[0], at[1]]);
    showPointerShape(e);
  });

  // A closed hand while a ball is picked up, an open hand over a ball that a press would pick
  // up, the usual arrow elsewhere.
  function showPointerShape(e) {
    if (!ready || e.pointerType === 'touch') return;
    var at = sceneAt(e);
    var shape = Module._PagePointerShape(at[0], at[1]);
    picture.style.cursor = shape === 2 ? 'grabbing' : shape === 1 ? 'grab' : '';
  }

  picture.addEventListener('pointermove', function (e) {
    showPointerShape(e);
    if (touch && e.pointerId === touch.id && !touch.pressed &&
        Math.hypot(e.clientX - touch.x, e.clientY - touch.y) > TOUCH_SLOP) {
      clearTimeout(touch.timer);
      touch.pressed = true;
      post(EV.press, [1, touch.at[0], touch.at[1]]);
    }
  });

  function endTouch(e, cancelled) {
    clearTimeout(touch.timer);
    if (!touch.pressed && !cancelled) post(EV.press, [1, touch.at[0], touch.at[1]]);
    var at = sceneAt(e);
    post(EV.release, [at[0], at[1]]);
    touch = null;
  }

  picture.addEventListener('pointerup', function (e) {
    if (e.pointerType === 'touch') {
      if (touch && e.pointerId === touch.id) endTouch(e, false);
      return;
    }
    var at = sceneAt(e);
    post(EV.release, [at[0], at[1]]);
    showPointerShape(e);
  });
  picture.addEventListener('pointercancel', function (e) {
    if (touch && e.pointerId === touch.id) endTouch(e, true);
  });
  picture.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // ---- the input boxes and the buttons -------------------------------------------------------------

  // The key code of a key released in a box: the keypad's digits are 96 to 105, and no
  // other key has one of those codes.
  function keyCode(e) {
    if (/^Numpad[0-9]$/.test(e.code) && /^[0-9]$/.test(e.key)) return 96 + Number(e.key);
    var code = e.keyCode || 0;
    return code >= 96 && code <= 105 ? 0 : code;
  }

  boxes.forEach(function (box, i) {
    box.addEventListener('input', function () { post(EV.boxText, [i], box.value); });
    box.addEventListener('keyup', function (e) { post(EV.keyUp, [i, keyCode(e)], box.value); });
  });

  $('run').addEventListener('click', function () { post(EV.run); });
  $('reset').addEventListener('click', function () { post(EV.reset); });
  $('quit').addEventListener('click', function () { post(EV.quit); });
  $('start-again').addEventListener('click', function () { location.reload(); });

  // ---- menus ---------------------------------------------------------------------------------------

  var menus = Array.prototype.slice.call(document.querySelectorAll('#menubar .menu'));
  var openMenu = null, focusBeforeMenus = null;

  function items(menu) {
    return Array.prototype.slice.call(menu.querySelectorAll('.item'));
  }

  function open(menu, focusFirst) {
    if (openMenu && openMenu !== menu) closeMenus(true);
    if (!focusBeforeMenus) focusBeforeMenus = document.activeElement;
    openMenu = menu;
    menu.querySelector('.items').classList.add('open');
    menu.querySelector('.title').setAttribute('aria-expanded', 'true');
    if (menu.querySelector('[data-command="copyResults"]')) updateCopyResults();
    if (focusFirst) items(menu)[0].focus();
    else menu.querySelector('.title').focus();
  }

  function closeMenus(keepFocus) {
    menus.forEach(function (m) {
      m.querySelector('.items').classList.remove('open');
      m.querySelector('.title').setAttribute('aria-expanded', 'false');
    });
    openMenu = null;
    if (!keepFocus) {
      var back = focusBeforeMenus;
      focusBeforeMenus = null;
      if (back && back.focus && document.contains(back)) back.focus();
      else if (document.activeElement && document.activeElement.closest('#menubar')) document.activeElement.blur();
    }
  }

  menus.forEach(function (menu, index) {
    var title = menu.querySelector('.title');
    title.addEventListener('mousedown', function (e) { e.preventDefault(); });
    title.addEventListener('click', function () {
      if (openMenu === menu) closeMenus();
      else open(menu, false);
    });
    title.addEventListener('mouseenter', function () { if (openMenu && openMenu !== menu) open(menu, false); });
    title.addEventListener('keydown', function (e) {
      if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') { open(menu, true); e.preventDefault(); }
      else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        var next = menus[(index + (e.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length];
        if (openMenu) open(next, true);
        else next.querySelector('.title').focus();
        e.preventDefault();
      } else if (e.key === 'Escape') { closeMenus(); e.preventDefault(); }
    });
    items(menu).forEach(function (item, i) {
      item.addEventListener('mousedown', function (e) { e.preventDefault(); });
      item.addEventListener('mouseenter', function () { item.focus(); });
      item.addEventListener('click', function () { choose(item); });
      item.addEventListener('keydown', function (e) {
        var list = items(menu);
        if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
          list[(i + (e.key === 'ArrowDown' ? 1 : list.length - 1)) % list.length].focus();
        } else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
          open(menus[(index + (e.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length], true);
        } else if (e.key === 'Enter' || e.key === ' ') {
          choose(item);
        } else if (e.key === 'Escape') {
          closeMenus();
        } else if (e.key === 'Tab') {
          closeMenus();
          return;
        } else {
          return;
        }
        e.preventDefault();
        e.stopPropagation();
      });
    });
  });

  document.addEventListener('pointerdown', function (e) {
    if (openMenu && !e.target.closest('#menubar')) closeMenus(true);
  });

  function choose(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    var command = item.getAttribute('data-command');
    closeMenus();
    COMMANDS[command](item);
  }

  var COMMANDS = {
    study: function () { post(EV.study); },
    problem: function () { post(EV.problem); },
    info1: function () {
      showInfo(textOf('studyInfoCaption'), infoText(['studyInfo1', 'studyInfo2', 'touchInfo']));
    },
    info2: function () {
      showInfo(textOf('problemInfoCaption'), infoText(['problemInfo1', 'problemInfo2', 'problemInfo3', 'problemInfo4']));
    },
    speed: function (item) {
      document.querySelectorAll('[data-command="speed"]').forEach(function (other) {
        other.setAttribute('aria-checked', String(other === item));
      });
      Module._PageSetPassMilliseconds(Number(item.getAttribute('data-ms')));
    },
    pause: function () { setPaused(!paused); },
    step: function () { if (paused) Module._PageStep(); },
    copyPicture: copyPicture,
    copyResults: copyResults,
    savePicture: savePicture,
    momentum: function () { showWindow($('momentum'), 'lowerRight', $('momentum-note')); },
    copyLink: copyLink
  };

  var paused = false;
  // While paused, the page's title and a line above the picture say so.
  function setPaused(on) {
    paused = on;
    Module._PageSetPaused(on ? 1 : 0);
    var item = document.querySelector('[data-command="pause"]');
    item.setAttribute('aria-checked', String(on));
    document.querySelector('[data-command="step"]').setAttribute('aria-disabled', String(!on));
    $('pauseNote').hidden = !on;
    showTitle();
  }

  // The window's caption as the program set it last; the title adds the pause's mark to it.
  var caption_ = '';
  function showTitle() {
    if (endedState) return;
    document.title = paused ? fill(textOf('pausedTitle'), [caption_]) : caption_;
  }

  // ---- keys of the whole page ----------------------------------------------------------------------

  var altAlone = false;
  document.addEventListener('keydown', function (e) {
    if (endedState) return;
    altAlone = e.key === 'Alt' && !e.repeat;
    if (e.key === 'F5' || e.key === 'F6' || (e.key === 's' && (e.ctrlKey || e.metaKey) && !e.altKey)) {
      // the browser's own reload and save are not this program's keys
      e.preventDefault();
      if (e.repeat && e.key !== 'F6') return;
      if (e.key === 'F5') COMMANDS.pause();
      else if (e.key === 'F6') COMMANDS.step();
      else savePicture();
      return;
    }
    if (e.key === 'F10') {
      e.preventDefault();
      if (openMenu) closeMenus();
      else open(menus[0], true);
      return;
    }
    if (e.key === 'Escape') {
      var win = e.target.closest && e.target.closest('.window');
      if (win) { hideWindow(win); e.preventDefault(); }
    }
  }, true);
  document.addEventListener('keyup', function (e) {
    if (e.key === 'Alt' && altAlone) {
      e.preventDefault();
      if (openMenu) closeMenus();
      else { focusBeforeMenus = document.activeElement; menus[0].querySelector('.title').focus(); }
    }
    altAlone = false;
  });

  // ---- side windows --------------------------------------------------------------------------------

  function showWindow(win, place, focusTarget) {
    var wasHidden = win.hidden;
    win.hidden = false;
    win.style.zIndex = String(++topWindow);
    if (wasHidden) {
      var frameRect = $('frame').getBoundingClientRect();
      var w = win.offsetWidth, h = win.offsetHeight;
      var left = place === 'lowerRight' ? frameRect.right - w - 8 : frameRect.left + (frameRect.width - w) / 2;
      var top = place === 'lowerRight' ? frameRect.bottom - h - 8 : frameRect.top + (frameRect.height - h) / 2;
      win.style.left = Math.max(0, Math.min(window.innerWidth - w, left)) + 'px';
      win.style.top = Math.max(MENU_BAR_HEIGHT, Math.min(window.innerHeight - h, top)) + 'px';
    }
    focusTarget.focus();
  }
  var topWindow = 20;

  function hideWindow(win) {
    win.hidden = true;
    var back = $('vscroll');
    back.focus();
  }

  document.querySelectorAll('.window').forEach(function (win) {
    win.querySelector('.close').addEventListener('click', function () { hideWindow(win); });
    win.addEventListener('pointerdown', function () { win.style.zIndex = String(++topWindow); });
    var bar = win.querySelector('.titlebar');
    bar.addEventListener('pointerdown', function (e) {
      if (e.target.closest('.close')) return;
      var startX = e.clientX, startY = e.clientY, left = win.offsetLeft, top = win.offsetTop;
      bar.setPointerCapture(e.pointerId);
      bar.onpointermove = function (m) {
        win.style.left = Math.max(0, Math.min(window.innerWidth - 40, left + m.clientX - startX)) + 'px';
        win.style.top = Math.max(0, Math.min(window.innerHeight - 20, top + m.clientY - startY)) + 'px';
      };
    });
    bar.addEventListener('pointerup', function () { bar.onpointermove = null; });
  });

  function showInfo(caption, text) {
    $('info-caption').textContent = caption;
    var body = $('info-text');
    body.textContent = text.replace(/\r/g, '\n');
    body.style.width = px(9135) + 'px';
    body.style.minHeight = px(2655) + 'px';
    body.style.fontSize = (12 * 4 / 3 * zoom) + 'px';
    showWindow($('info'), 'middle', body);
  }

  function momentumCells() {
    return Array.prototype.slice.call(document.querySelectorAll('#momentum tbody td'));
  }

  function showMomentumValues(lines) {
    momentumCells().forEach(function (cell, i) { cell.textContent = lines[i] || ''; });
    $('momentum-note').textContent = textOf('momentumSource');
  }

  function clearMomentumValues() {
    momentumCells().forEach(function (cell) { cell.textContent = ''; });
    $('momentum-note').textContent = textOf('momentumNothing');
  }

  // ---- copy, save, link ----------------------------------------------------------------------------

  function say(text) { $('status').textContent = text; }

  function resultsText() {
    var lines = [];
    for (var i = RESULT_FIRST; i < RESULT_FIRST + RESULT_COUNT; i++) {
      if (!labelState[i].visible) return '';
      lines.push(labelState[i].text);
    }
    return lines.join('\n');
  }

  function updateCopyResults() {
    var item = document.querySelector('[data-command="copyResults"]');
    var shown = resultsText() !== '';
    item.setAttribute('aria-disabled', String(!shown));
    item.title = shown ? '' : textOf('noResults');
  }

  // The drawing with its texts, as an image in the canvas's device pixels.
  function pictureCanvas() {
    paintPicture();
    var source = $('canvas');
    var out = document.createElement('canvas');
    out.width = source.width;
    out.height = source.height;
    var ctx = out.getContext('2d');
    ctx.drawImage(source, 0, 0);
    var perUnit = source.width / AREA.width;
    var scale = source.width / px(PLACES.picture[2]);
    for (var i = 0; i < labels.length; i++) {
      var s = labelState[i];
      if (!s.visible) continue;
      var size = LABEL_SIZES[i];
      var left = Math.round(s.left * perUnit), top = Math.round((AREA.halfHeight - s.top) * perUnit);
      var w = labels[i].getBoundingClientRect().width * scale, h = px(size[1]) * scale;
      ctx.fillStyle = '#ffffff';
      ctx.fillRect(left, top, w, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(left, top, w, h);
      ctx.clip();
      ctx.fillStyle = '#000000';
      ctx.textBaseline = 'top';
      ctx.textAlign = 'left';
      ctx.font = (size[2] ? 'bold ' : '') + (9.75 * 4 / 3 * zoom * scale) + 'px Arial, "Liberation Sans", sans-serif';
      s.text.split(/\r\n?/).forEach(function (line, k) {
        // each line reads in the direction of its first letter, as on the screen
        ctx.direction = rightToLeft(line) ? 'rtl' : 'ltr';
        ctx.fillText(line, left, top + k * h + h * 0.1);
      });
      ctx.restore();
    }
    return out;
  }

  // Whether a line's first letter (or mark of direction) is of a script written from the right.
  function rightToLeft(line) {
    var first = /[\p{L}\u200E\u200F]/u.exec(line);
    return first !== null && /[\u200F\p{Script=Arabic}\p{Script=Hebrew}]/u.test(first[0]);
  }

  function copyPicture() {
    try {
      pictureCanvas().toBlob(function (blob) {
        if (!blob || !navigator.clipboard || !window.ClipboardItem) { say(textOf('notCopied')); return; }
        navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).then(
          function () { say(textOf('copied')); }, function () { say(textOf('notCopied')); });
      }, 'image/png');
    } catch (e) { say(textOf('notCopied')); }
  }

  function copyText(text, done) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) { say(textOf('notCopied')); return Promise.resolve(false); }
    return navigator.clipboard.writeText(text).then(function () { say(done); return true; },
                                                    function () { say(textOf('notCopied')); return false; });
  }

  function copyResults() {
    var text = resultsText();
    if (text) copyText(text, textOf('copied'));
  }

  function savePicture() {
    pictureCanvas().toBlob(function (blob) {
      if (!blob) return;
      var stamp = new Date();
      var two = function (n) { return ('0' + n).slice(-2); };
      var name = 'elastic-collision-' + stamp.getFullYear() + '-' + two(stamp.getMonth() + 1) + '-' +
        two(stamp.getDate()) + '-' + two(stamp.getHours()) + two(stamp.getMinutes()) + two(stamp.getSeconds()) + '.png';
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 10000);
    }, 'image/png');
  }

  // The address of this page with the set-up as it stands: the four boxes' texts, the
  // impact parameter in cm, and the radii and places of the balls in cm, or problem mode.
  function setUpLink() {
    var params = new URLSearchParams();
    ['v1', 'v2', 'm1', 'm2'].forEach(function (name, i) { params.set(name, boxes[i].value); });
    params.set('impact', ((SCROLL.max - scrollValue) / 100).toString());
    if (Module._PageSceneNumber(4) === 1) {
      params.set('mode', 'problem');
    } else {
      ['r1', 'r2', 'x1', 'x2'].forEach(function (name, i) {
        params.set(name, UTF8ToString(Module._PageSceneCentimetres(i)));
      });
    }
    var lang = new URLSearchParams(location.search).get('lang');
    if (lang) params.set('lang', lang);
    return location.href.split(/[?#]/)[0] + '?' + params.toString();
  }

  function copyLink() {
    var link = setUpLink();
    copyText(link, textOf('linkCopied')).then(function (copied) {
      if (!copied) window.prompt(textOf('linkShown'), link);
    });
  }
  Module.setUpLink = setUpLink;

  // ---- start ---------------------------------------------------------------------------------------

  function withText(text, call) {
    if (text === null || text === undefined) return call(0);
    var n = lengthBytesUTF8(text) + 1;
    var ptr = Module._malloc(n);
    stringToUTF8(text, ptr, n);
    try { return call(ptr); } finally { Module._free(ptr); }
  }

  // Only the set-up's own names are read; their values go where a user's typing would go.
  function start() {
    if (window.performance && performance.mark) performance.mark('program-ready');
    var query = new URLSearchParams(location.search);
    var get = function (name) {
      var v = query.get(name);
      return v === null ? null : v.slice(0, 32767);
    };
    var numbers = localeNumbers();
    chooseLanguage();
    withText(numbers.digits, function (digits) {
      withText(numbers.separator, function (separator) { Module._PageCreate(digits, separator); });
    });
    made = true;
    takeLanguage();
    var starts = ['2', '-2', '2', '2'];
    ['v1', 'v2', 'm1', 'm2'].forEach(function (name, i) {
      var text = get(name);
      if (text === null) text = starts[i];
      boxes[i].value = text;
      withText(text, function (p) { Module._PageTakeBoxText(i, p); });
    });
    var impact = get('impact');
    if (impact !== null) {
      // the impact parameter in cm, read as an input box reads a number: 0 to 10 cm
      var m = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/.exec(impact);
      var cm = m ? Number(m[0]) : 0;
      if (!isFinite(cm)) cm = cm > 0 ? 10 : 0;
      scrollValue = Math.max(0, Math.min(SCROLL.max, Math.round(SCROLL.max - cm * 100)));
    }
    Module._PageTakeScrollValue(scrollValue);
    showScrollValue();
    var problem = (get('mode') || '').toLowerCase() === 'problem';
    withText(get('r1') || '', function (r1) {
      withText(get('r2') || '', function (r2) {
        withText(get('x1') || '', function (x1) {
          withText(get('x2') || '', function (x2) { Module._PageLoad(problem ? 1 : 0, r1, r2, x1, x2); });
        });
      });
    });
    clearMomentumValues();
    ready = true;
    layout();
    paintPicture();
    $('vscroll').focus();
    requestAnimationFrame(frame);
    document.documentElement.setAttribute('data-ready', 'true');
  }

  makeLabels();
  layout();
  window.addEventListener('resize', layout);
  if (window.matchMedia) {
    var watchRatio = function () {
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function () { layout(); watchRatio(); }, { once: true });
    };
    watchRatio();
  }
  Module.onRuntimeInitialized = start;
})();
