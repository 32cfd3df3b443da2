// The page in the learner's language: the catalogue chosen from ?lang= and the browser's
// languages, the page's texts and the core's lines from it with numbers in the language's
// style, every shown text through the catalogue, Arabic from the right with a drawing that
// does not mirror, and boxes that hold their translated texts.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, fileUrl, openPage, labels, resultLines } = require('./helpers');

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

// What the page says of itself and a few of its texts: a button, an item of the page's own,
// the caption of the diagram's normal axis, the title.
async function speech(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.getAttribute('dir'),
    title: document.title,
    run: document.getElementById('run').textContent,
    copyLink: document.querySelector('[data-command="copyLink"]').textContent,
    axis: document.getElementById('label17').textContent,
  }));
}

// After a run from the start values: the normal and tangential components of v1 and the angle
// through which v1 turned.
async function linesAfterARun(page) {
  await page.click('#run');
  const lines = await resultLines(page);
  return [lines[1], lines[10]];
}

// The browser speaks American English; the address asks for another language or none.
const ADDRESSES = [
  ['no language in the address: English, as designed', '',
    { lang: 'en', dir: null, title: 'ELASTIC COLLISION', run: 'RUN', copyLink: 'Copy link to this set-up',
      axis: 'X  (center-center)' },
    ['v1 (1.85 , 0.75)  cm/s', "angle ( v1, v1' ) = 135.75 \u00B0"]],
  ['German', '?lang=de',
    { lang: 'de', dir: null, title: 'ELASTISCHER STOSS', run: 'START',
      copyLink: 'Link zu diesem Versuchsaufbau kopieren', axis: 'X  (Zentrallinie)' },
    ['v1 (1,85 ; 0,75)  cm/s', "Winkel ( v1, v1' ) = 135,75\u00B0"]],
  // the template keeps its " ; ", the Swiss locale's point is the separator
  ['German of Switzerland', '?lang=de-CH',
    { lang: 'de', dir: null, title: 'ELASTISCHER STOSS', run: 'START',
      copyLink: 'Link zu diesem Versuchsaufbau kopieren', axis: 'X  (Zentrallinie)' },
    ['v1 (1.85 ; 0.75)  cm/s', "Winkel ( v1, v1' ) = 135.75\u00B0"]],
  ['Arabic, from the right, its numbers in its own digits', '?lang=ar',
    { lang: 'ar', dir: 'rtl', title: '\u0627\u0644\u062A\u0635\u0627\u062F\u0645 \u0627\u0644\u0645\u0631\u0646',
      run: '\u062A\u0634\u063A\u064A\u0644',
      copyLink: '\u0646\u0633\u062E \u0631\u0627\u0628\u0637 \u0647\u0630\u0627 \u0627\u0644\u0625\u0639\u062F\u0627\u062F',
      axis: 'X  (\u062E\u0637 \u0627\u0644\u0645\u0631\u0643\u0632\u064A\u0646)' },
    ['\u200Fv1 ( \u0661\u066B\u0668\u0665 \u060C \u0660\u066B\u0667\u0665 ) cm/s',
      "\u0627\u0644\u0632\u0627\u0648\u064A\u0629 ( v1\u060C v1'\u200E ) = \u0661\u0663\u0665\u066B\u0667\u0665\u00B0"]],
  ['Simplified Chinese from a tag with a script', '?lang=zh-Hans-CN',
    { lang: 'zh-CN', dir: null, title: '\u5F39\u6027\u78B0\u649E', run: '\u8FD0\u884C',
      copyLink: '\u590D\u5236\u6B64\u5B9E\u9A8C\u8BBE\u7F6E\u7684\u94FE\u63A5', axis: 'X  \uFF08\u8FDE\u5FC3\u7EBF\uFF09' },
    ['v1 (1.85 , 0.75)  cm/s', "\u5939\u89D2 ( v1, v1' ) = 135.75\u00B0"]],
  ['Russian, with its units', '?lang=ru-RU',
    { lang: 'ru', dir: null, title: '\u0423\u041F\u0420\u0423\u0413\u0418\u0419 \u0423\u0414\u0410\u0420',
      run: '\u041F\u0423\u0421\u041A',
      copyLink: '\u041A\u043E\u043F\u0438\u0440\u043E\u0432\u0430\u0442\u044C \u0441\u0441\u044B\u043B\u043A\u0443 ' +
        '\u043D\u0430 \u044D\u0442\u0443 \u0443\u0441\u0442\u0430\u043D\u043E\u0432\u043A\u0443',
      axis: 'X  (\u043B\u0438\u043D\u0438\u044F \u0446\u0435\u043D\u0442\u0440\u043E\u0432)' },
    ['v1 (1,85 ; 0,75)  \u0441\u043C/\u0441', "\u0443\u0433\u043E\u043B ( v1, v1' ) = 135,75\u00B0"]],
  ['Spanish', '?lang=es',
    { lang: 'es', dir: null, title: 'CHOQUE EL\u00C1STICO', run: 'INICIAR',
      copyLink: 'Copiar enlace a esta configuraci\u00F3n', axis: 'X  (l\u00EDnea de centros)' },
    ['v1 (1,85 ; 0,75)  cm/s', "\u00E1ngulo ( v1, v1' ) = 135,75\u00B0"]],
  // the language of Portugal has no catalogue of its own: Brazil's, with Portugal's numbers
  ['Portuguese of Portugal, written as a locale name', '?lang=pt_PT',
    { lang: 'pt-BR', dir: null, title: 'COLIS\u00C3O EL\u00C1STICA', run: 'INICIAR',
      copyLink: 'Copiar link desta configura\u00E7\u00E3o', axis: 'X  (linha dos centros)' },
    ['v1 (1,85 ; 0,75)  cm/s', "\u00E2ngulo ( v1, v1' ) = 135,75\u00B0"]],
  // no catalogue for Italian, nor for the browser's English: English texts, Italian numbers,
  // as the desktop in English on an Italian locale
  ['a language without a catalogue', '?lang=it',
    { lang: 'en', dir: null, title: 'ELASTIC COLLISION', run: 'RUN', copyLink: 'Copy link to this set-up',
      axis: 'X  (center-center)' },
    ['v1 (1,85 , 0,75)  cm/s', "angle ( v1, v1' ) = 135,75 \u00B0"]],
];

for (const [name, query, expected, lines] of ADDRESSES) {
  test(`the page in the language of the address: ${name}`, async () => {
    const page = await openPage(browser, fileUrl(query));
    assert.deepEqual(await speech(page), expected);
    assert.deepEqual(await linesAfterARun(page), lines);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

// Hostile values for ?lang=: the browser's language (English here) instead, nothing run.
const HOSTILE = [
  '"><img src=x onerror="window.hit=1">',
  'de<script>window.hit=2</script>',
  'de\nar',
  '__proto__',
  'constructor',
  'de' + '-ab'.repeat(40),
  'x'.repeat(100000),
  '\u0000de',
  'ar-\u202E',
];

test('a hostile language in the address leaves the page in the browser\'s language', async () => {
  for (const value of HOSTILE) {
    let dialogs = 0;
    const page = await openPage(browser, fileUrl('?lang=' + encodeURIComponent(value)));
    page.on('dialog', async (d) => { dialogs++; await d.dismiss(); });
    const said = await speech(page);
    assert.deepEqual([said.lang, said.dir, said.title, said.run], ['en', null, 'ELASTIC COLLISION', 'RUN'],
      JSON.stringify(value.slice(0, 40)));
    assert.deepEqual((await labels(page)).slice(0, 1).map((l) => l.text), ['d = 1.5 cm']);
    assert.equal(await page.evaluate(() => window.hit), undefined);
    assert.equal(await page.evaluate(() => document.querySelectorAll('img, #labels script').length), 0);
    await page.click('#run');
    await resultLines(page);
    assert.equal(dialogs, 0);
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});

test('the browser\'s languages choose the catalogue, the address before them', async () => {
  const cases = [
    // browser's languages, address, language, title, RUN, v1 after a run
    ['fr-FR', '', 'fr', 'CHOC \u00C9LASTIQUE', 'LANCER', 'v1 (1,85 ; 0,75)  cm/s'],
    ['fr-FR', '?lang=de', 'de', 'ELASTISCHER STOSS', 'START', 'v1 (1,85 ; 0,75)  cm/s'],
    ['fr-FR', '?lang=en', 'en', 'ELASTIC COLLISION', 'RUN', 'v1 (1.85 , 0.75)  cm/s'],
    // the first language that has a catalogue
    ['it-IT,es-MX,de', '', 'es', 'CHOQUE EL\u00C1STICO', 'INICIAR', 'v1 (1,85 ; 0,75)  cm/s'],
    // English before a language with a catalogue stops the search
    ['en-GB,de', '', 'en', 'ELASTIC COLLISION', 'RUN', 'v1 (1.85 , 0.75)  cm/s'],
  ];
  for (const [browserLanguages, query, lang, title, run, line] of cases) {
    const speaking = await launch({ lang: browserLanguages });
    try {
      const page = await openPage(speaking, fileUrl(query));
      const said = await speech(page);
      assert.deepEqual([said.lang, said.title, said.run], [lang, title, run], browserLanguages + ' ' + query);
      assert.equal((await linesAfterARun(page))[0], line, browserLanguages + ' ' + query);
      assert.deepEqual(page.problems, []);
    } finally {
      await speaking.close();
    }
  }
});

// A catalogue "xx" in which every text is its source behind "@@", put in place of the built
// one's table before the page's script reads it: every text that the page shows must then
// come with "@@", or it did not come through the catalogue.
async function pseudoPage() {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  await page.setViewport({ width: 1000, height: 720 });
  await page.evaluateOnNewDocument(() => {
    let table;
    Object.defineProperty(window, 'CATALOGUES', {
      configurable: false,
      get: () => table,
      set: (built) => {
        const messages = {};
        for (const [context, texts] of Object.entries(built.languages[0].messages)) {
          messages[context] = {};
          for (const source of Object.keys(texts)) messages[context][source] = '@@' + source;
        }
        messages.Numbers = { '0123456789': '0123456789', '.': '.', '-': '-' };
        messages.QGuiApplication = { QT_LAYOUT_DIRECTION: 'LTR' };
        table = { source: 'en', languages: [{ code: 'xx', name: 'xx', direction: 'ltr', messages }] };
      },
    });
  });
  await page.goto(fileUrl('?lang=xx'));
  await page.waitForSelector('html[data-ready]', { timeout: 30000 });
  page.problems = problems;
  return page;
}

// Every text on the page (hidden ones too) and every text for a screen reader that does not
// begin with "@@": key names, numbers and the close button's cross are no texts to translate.
async function untranslated(page) {
  return page.evaluate(() => {
    const found = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const node = walker.currentNode;
      if (node.parentElement.closest('script, style')) continue;
      // the information's lines are texts of their own; elsewhere a text may have lines
      const texts = node.parentElement.id === 'info-text' ? node.textContent.split('\n') : [node.textContent];
      for (const line of texts) {
        const text = line.trim();
        if (text && !text.startsWith('@@') && !/^(F5|F6|\u2715|-?[\d.]+)$/.test(text)) {
          found.push(`${node.parentElement.id || node.parentElement.className}: ${text}`);
        }
      }
    }
    for (const attribute of ['aria-label', 'aria-valuetext', 'title']) {
      for (const el of document.querySelectorAll(`[${attribute}]`)) {
        const text = el.getAttribute(attribute);
        if (text && !text.startsWith('@@')) found.push(`${el.id || el.className} ${attribute}: ${text}`);
      }
    }
    if (!document.title.startsWith('@@')) found.push(`title: ${document.title}`);
    return found;
  });
}

test('every text that the page shows comes through the catalogue', async () => {
  const page = await pseudoPage();
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'xx');
  assert.deepEqual(await untranslated(page), []);
  await page.click('#run');
  await page.waitForFunction(() => document.getElementById('label16').style.display === 'block');
  await page.evaluate(() => document.querySelector('[data-command="momentum"]').click());
  assert.deepEqual(await untranslated(page), []);
  for (const info of ['info1', 'info2']) {
    await page.evaluate((c) => document.querySelector(`[data-command="${c}"]`).click(), info);
    assert.deepEqual(await untranslated(page), []);
  }
  // a translation adds how the boxes read decimals to the information
  assert.match(await page.$eval('#info-text', (e) => e.textContent), /\n@@Type numbers with a decimal point/);
  await page.evaluate(() => document.querySelector('[data-command="problem"]').click());
  assert.deepEqual(await untranslated(page), []);
  await page.click('#quit');
  assert.deepEqual(await untranslated(page), []);
  assert.equal(await page.title(), '@@The program has ended.');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The places of the frame's controls and the labels, and the drawing's pixels.
async function geometry(page) {
  return page.evaluate(() => {
    const rect = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    const canvas = document.getElementById('canvas');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 0;
    for (let i = 0; i < pixels.length; i++) hash = (hash * 31 + pixels[i]) | 0;
    return {
      frame: ['vscroll', 'picture', 'box0', 'box3', 'caption0'].map((id) => rect(document.getElementById(id))),
      quitRight: document.getElementById('quit').getBoundingClientRect().right,
      labelLefts: Array.from(document.querySelectorAll('#labels .label')).map((l) => l.style.left),
      canvas: [canvas.width, canvas.height, hash],
    };
  });
}

// How much of what the program drew in magenta and blue (the diagram's arrows) the screen
// shows in the same place: the page's screenshot of the canvas against the canvas's pixels.
async function drawingAsShown(page) {
  const clip = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const png = await page.screenshot({ encoding: 'base64', clip });
  return page.evaluate(async (png) => {
    const drawn = document.getElementById('canvas');
    const own = drawn.getContext('2d').getImageData(0, 0, drawn.width, drawn.height).data;
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = drawn.width;
    canvas.height = drawn.height;
    const ctx = canvas.getContext('2d');
    ctx.drawImage(image, 0, 0, drawn.width, drawn.height);
    const screen = ctx.getImageData(0, 0, drawn.width, drawn.height).data;
    const kind = (d, i) => (d[i] > 200 && d[i + 1] < 80 && d[i + 2] > 200 ? 1 : d[i] < 80 && d[i + 1] < 80 && d[i + 2] > 200 ? 2 : 0);
    let coloured = 0, same = 0;
    for (let i = 0; i < own.length; i += 4) {
      const k = kind(own, i);
      if (k === 0) continue;
      coloured++;
      if (kind(screen, i) === k) same++;
    }
    return { coloured: coloured > 100, shown: same / Math.max(1, coloured) };
  }, png);
}

// The menu Options and the opened View menu, in CSS pixels.
async function menus(page) {
  return page.evaluate(() => {
    const title = document.getElementById('menu-options').getBoundingClientRect();
    document.getElementById('menu-view').click();
    const view = document.getElementById('menu-view').getBoundingClientRect();
    const items = document.querySelector('#menu-view + .items').getBoundingClientRect();
    return { optionsLeft: title.left, optionsRight: title.right, width: window.innerWidth,
             viewLeft: view.left, viewRight: view.right, itemsLeft: items.left, itemsRight: items.right };
  });
}

test('Arabic lays the menus out from the right; the frame and the drawing do not mirror', async () => {
  const seen = {};
  for (const query of ['', '?lang=ar']) {
    const page = await openPage(browser, fileUrl(query));
    await page.click('#run');
    await resultLines(page);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    seen[query] = { geometry: await geometry(page), drawing: await drawingAsShown(page), menus: await menus(page),
                    boxDirection: await page.$eval('#box0', (e) => getComputedStyle(e).direction) };
    await page.close();
  }
  const [ltr, rtl] = [seen[''], seen['?lang=ar']];
  assert.deepEqual(rtl.geometry, ltr.geometry);
  // on the screen too, the diagram's arrows where the program drew them
  for (const seenIn of [ltr, rtl]) {
    assert.equal(seenIn.drawing.coloured, true);
    assert.ok(seenIn.drawing.shown > 0.9, JSON.stringify(seenIn.drawing));
  }
  // Options first from the left, or from the right; a menu opens below its title from that side
  assert.equal(ltr.menus.optionsLeft, 0);
  assert.equal(rtl.menus.optionsRight, rtl.menus.width);
  assert.ok(rtl.menus.optionsLeft > rtl.menus.viewRight);
  assert.equal(ltr.menus.itemsLeft, ltr.menus.viewLeft);
  assert.equal(rtl.menus.itemsRight, rtl.menus.viewRight);
  // the boxes take their numbers from the left, as the desktop's
  assert.deepEqual([ltr.boxDirection, rtl.boxDirection], ['ltr', 'ltr']);
});

// Whether each text of the frame and the drawing fits its box and the boxes keep apart: the
// buttons in a row right of the input boxes, each caption left of its box, the result lines
// inside the drawing.
async function faultsOfFit(page) {
  return page.evaluate(() => {
    const faults = [];
    const rect = (el) => el.getBoundingClientRect();
    const textWidth = (el) => {
      const range = document.createRange();
      range.selectNodeContents(el);
      return range.getBoundingClientRect().width;
    };
    const shown = ['run', 'reset', 'quit', 'caption0', 'caption1', 'caption2', 'caption3']
      .map((id) => document.getElementById(id))
      .concat(Array.from(document.querySelectorAll('#labels .label')).filter((l) => l.style.display === 'block'));
    for (const el of shown) {
      if (textWidth(el) > rect(el).width + 0.5) faults.push(`${el.id} cuts "${el.textContent}"`);
    }
    const [run, reset, quit] = ['run', 'reset', 'quit'].map((id) => rect(document.getElementById(id)));
    if (!(rect(document.getElementById('box3')).right <= run.left && run.right <= reset.left &&
          reset.right <= quit.left)) faults.push('the buttons overlap');
    for (let i = 0; i < 4; i++) {
      if (rect(document.getElementById('caption' + i)).right > rect(document.getElementById('box' + i)).left) {
        faults.push(`caption${i} overlaps its box`);
      }
    }
    const picture = rect(document.getElementById('picture'));
    for (const label of shown.slice(7).filter((l) => Number(l.id.slice(5)) >= 5 && Number(l.id.slice(5)) < 17)) {
      if (rect(label).right > picture.right) faults.push(`${label.id} leaves the drawing`);
    }
    return faults;
  });
}

for (const code of ['en', 'ar', 'de', 'es', 'fr', 'pt-BR', 'ru', 'zh-CN']) {
  test(`every text of the frame and the drawing fits its box: ${code}`, async () => {
    const page = await openPage(browser, fileUrl('?lang=' + code + '&mode=problem'), { width: 900, height: 660 });
    assert.deepEqual(await faultsOfFit(page), []);
    await page.evaluate(() => document.querySelector('[data-command="study"]').click());
    await page.click('#run');
    await resultLines(page);
    assert.deepEqual(await faultsOfFit(page), []);
    await page.close();
  });
}

test('in English every box has its designed size', async () => {
  const page = await openPage(browser, fileUrl(), { width: 1000, height: 720 });
  await page.click('#run');
  await resultLines(page);
  const sizes = await page.evaluate(() => {
    const zoom = document.getElementById('frame').getBoundingClientRect().width / (11655 / 15);
    const twips = (el) => Math.round(el.getBoundingClientRect().width / zoom * 15);
    return ['run', 'reset', 'quit', 'caption0', 'caption2', 'label5', 'label17', 'label18']
      .map((id) => twips(document.getElementById(id)));
  });
  assert.deepEqual(sizes, [1335, 1335, 1335, 975, 735, 2535, 1515, 1275]);
  await page.close();
});
