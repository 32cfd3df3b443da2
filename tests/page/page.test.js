// The browser edition in headless Chromium: the page from file:// and from a server, its
// runs, a set-up from the address, the drawing at several device-pixel ratios, the mouse,
// touch and the keyboard.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, serve, fileUrl, openPage, labels, resultLines, scenePoint } = require('./helpers');

// The worked example: the start values with the impact parameter 15.
const WORKED_EXAMPLE = [
  'Before the collision :',
  'v1 (1.85 , 0.75)  cm/s',
  'v2 ( -1.85 , -0.75 )  cm/s',
  'v1 = 2.00 cm/s',
  'v2 = 2.00 cm/s',
  'After the collision :',
  "v1' ( -1.85 , 0.75 )  cm/s",
  "v2' ( 1.85 , -0.75 )  cm/s",
  "v1' = 2.00 cm/s",
  "v2' = 2.00 cm/s",
  "angle ( v1, v1' ) = 135.75 \u00B0",
  "angle ( v2, v2' ) = 135.75 \u00B0",
];

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser.close();
  await server.close();
});

// The scene captions (distance of the tracks, the radii) as the page shows them.
async function sceneCaptions(page) {
  return (await labels(page)).slice(0, 3).map((l) => l.text);
}

// A label's left edge in scene units.
async function labelLeft(page, index) {
  const perUnit = await page.$eval('#picture', (el) => el.getBoundingClientRect().width / 730);
  return (await labels(page))[index].left / perUnit;
}

async function boxTexts(page) {
  return page.$$eval('.box', (els) => els.map((e) => e.value));
}

for (const [where, url] of [['file://', () => fileUrl()], ['a server on 127.0.0.1', () => server.url]]) {
  test(`a default run from ${where} shows the twelve result lines of the worked example`, async () => {
    const page = await openPage(browser, url());
    assert.deepEqual(await sceneCaptions(page), ['d = 1.5 cm', 'r1 = 2 cm', 'r2 = 2 cm']);
    await page.click('#run');
    assert.deepEqual(await resultLines(page), WORKED_EXAMPLE);
    assert.equal(await page.$eval('#run', (b) => b.disabled), true);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('a set-up in the address opens the page in it', async () => {
  const page = await openPage(browser, fileUrl('?v1=3&v2=-1&m1=1&m2=4&impact=0.5&r1=2.5&r2=1.5&x1=10&x2=60'));
  assert.deepEqual(await boxTexts(page), ['3', '-1', '1', '4']);
  assert.equal(await page.$eval('#vscroll', (e) => e.getAttribute('aria-valuenow')), '950');
  assert.deepEqual(await sceneCaptions(page), ['d = 0.5 cm', 'r1 = 2.5 cm', 'r2 = 1.5 cm']);
  // the radius captions stand on the balls, flush with their left sides: x - r
  assert.ok(Math.abs((await labelLeft(page, 1)) - (100 - 25)) < 0.6);
  assert.ok(Math.abs((await labelLeft(page, 2)) - (600 - 15)) < 0.6);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('bad values in the address are read as typed ones and never become markup', async () => {
  let dialogs = 0;
  const hostile = '<img src=x onerror="window.hit=1">';
  const query = '?v1=' + encodeURIComponent(hostile) + '&v2=1e999&m1=&impact=abc&r1=-5&r2=7.44&x1=1e99&x2=-3' +
    '&unknown=' + encodeURIComponent('<script>window.hit=2</script>');
  const opened = await openPage(browser, fileUrl(query));
  opened.on('dialog', async (d) => { dialogs++; await d.dismiss(); });
  assert.deepEqual(await boxTexts(opened), [hostile, '1e999', '', '2']);
  assert.equal(await opened.evaluate(() => document.querySelectorAll('img, #labels script').length), 0);
  assert.equal(await opened.evaluate(() => window.hit), undefined);
  // "abc" reads as 0 cm; a negative radius as 0; 7.44 cm as 74 scene units; 1e99 cm does not
  // fit a place, which stays; -3 cm is a place left of the area
  assert.equal(await opened.$eval('#vscroll', (e) => e.getAttribute('aria-valuenow')), '1000');
  assert.deepEqual(await sceneCaptions(opened), ['d = 0 cm', 'r1 = 0 cm', 'r2 = 7.4 cm']);
  assert.ok(Math.abs((await labelLeft(opened, 1)) - 40) < 0.6);
  assert.ok(Math.abs((await labelLeft(opened, 2)) - (-30 - 74)) < 0.6);
  // RUN and RESET with these values act as with typed ones
  await opened.click('#run');
  await opened.click('#reset');
  assert.deepEqual(await sceneCaptions(opened), ['d = 0 cm', 'r1 = 2 cm', 'r2 = 2 cm']);
  assert.equal(dialogs, 0);
  assert.deepEqual(opened.problems, []);
  await opened.close();
});

test('the language in the address gives the decimal separator of the numbers shown', async () => {
  const page = await openPage(browser, fileUrl('?lang=de&impact=1.25&r1=2.1'));
  assert.deepEqual(await sceneCaptions(page), ['d = 1,25 cm', 'r1 = 2,1 cm', 'r2 = 2 cm']);
  // a language that is no language name is left for the browser's
  const other = await openPage(browser, fileUrl('?lang=' + encodeURIComponent('"><x') + '&impact=1.25'));
  assert.equal((await sceneCaptions(other))[0], 'd = 1.25 cm');
  await page.close();
  await other.close();
});

test('problem mode from the address, and the link to a set-up opens that set-up again', async () => {
  const problem = await openPage(browser, fileUrl('?mode=problem&v1=5&impact=1.25'));
  assert.equal(await problem.title(), 'THE COLLISION PROBLEM');
  assert.deepEqual(await problem.$$eval('.box', (els) => els.map((e) => e.disabled)), [false, true, false, true]);
  const problemLink = await problem.evaluate(() => Module.setUpLink());
  assert.match(problemLink, /mode=problem/);
  await problem.close();

  const study = await openPage(browser, fileUrl('?v1=1.5&v2=-2.5&m1=3&m2=0.5&impact=2.34&r1=3.1&r2=1.2&x1=15.5&x2=42'));
  const link = await study.evaluate(() => Module.setUpLink());
  const again = await openPage(browser, link);
  assert.deepEqual(await boxTexts(again), ['1.5', '-2.5', '3', '0.5']);
  assert.equal(await again.$eval('#vscroll', (e) => e.getAttribute('aria-valuenow')), '766');
  assert.deepEqual(await labels(again), await labels(study));
  await study.close();
  await again.close();
});

// Ball 1's arrow from (40, 15) to (120, 15): its head is 12 scene units long and 6 wide at its
// base, built of strokes a scene unit apart, which must close up into a solid triangle.
for (const scale of [1, 1.5, 2]) {
  test(`arrowheads are solid at a device-pixel ratio of ${scale}`, async () => {
    const page = await openPage(browser, fileUrl(), { width: 1100, height: 800, scale });
    const gaps = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const perUnit = canvas.width / 730;
      const ctx = canvas.getContext('2d');
      const data = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      const magenta = (x, y) => {
        const i = (y * canvas.width + x) * 4;
        return data[i] > 200 && data[i + 1] < 80 && data[i + 2] > 200;
      };
      const shaftY = Math.floor((235 - 15) * perUnit);
      const missing = [];
      // from 2 to 10 units behind the tip, a unit's worth above and below the shaft's row
      for (let x = Math.ceil((120 - 10) * perUnit); x <= Math.floor((120 - 2) * perUnit); x++) {
        for (let dy = -Math.floor(perUnit * 0.5); dy <= Math.floor(perUnit * 0.5); dy++) {
          if (!magenta(x, shaftY + dy)) missing.push([x, shaftY + dy]);
        }
      }
      return { missing, width: canvas.width, css: canvas.getBoundingClientRect().width };
    });
    assert.deepEqual(gaps.missing, []);
    // the canvas has a device pixel for each of the screen's
    assert.ok(Math.abs(gaps.width - gaps.css * scale) <= 1, JSON.stringify(gaps));
    await page.close();
  });
}

test('the mouse grows, shrinks and moves the balls where the pointer is, at any size of the page', async () => {
  const page = await openPage(browser, fileUrl(), { width: 1400, height: 900 });
  // an open hand over a ball that a press would pick up, the usual arrow elsewhere
  const cursor = () => page.$eval('#picture', (e) => e.style.cursor);
  const over = await scenePoint(page, 690 - 18, 3);
  await page.mouse.move(over.x, over.y);
  assert.equal(await cursor(), 'grab');
  const beside = await scenePoint(page, 690 - 25, 3);
  await page.mouse.move(beside.x, beside.y);
  assert.equal(await cursor(), '');
  // a right press inside ball 2 near its rim shrinks it; a left press and release moves ball 1
  const rim = await scenePoint(page, 690 - 19, 0);
  await page.mouse.click(rim.x, rim.y, { button: 'right' });
  const from = await scenePoint(page, 40, 15);
  const to = await scenePoint(page, 333, 15);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 4 });
  await page.mouse.up();
  assert.deepEqual(await sceneCaptions(page), ['d = 1.5 cm', 'r1 = 2.1 cm', 'r2 = 1.9 cm']);
  assert.ok(Math.abs((await labelLeft(page, 1)) - (333 - 21)) < 0.6);
  // just outside a ball's rim: nothing
  const outside = await scenePoint(page, 690 - 19.5, 0);
  await page.mouse.click(outside.x, outside.y, { button: 'right' });
  assert.equal((await sceneCaptions(page))[2], 'r2 = 1.9 cm');
  await page.close();
});

test('a finger drags a ball, a tap grows it and touching and holding shrinks it', async () => {
  const page = await openPage(browser, fileUrl(), { width: 900, height: 600, touch: true });
  const ball2 = await scenePoint(page, 690, 0);
  const target = await scenePoint(page, 505, 30);
  await page.touchscreen.touchStart(ball2.x, ball2.y);
  await page.touchscreen.touchMove((ball2.x + target.x) / 2, ball2.y);
  await page.touchscreen.touchMove(target.x, target.y);
  await page.touchscreen.touchEnd();
  let captions = await sceneCaptions(page);
  assert.equal(captions[2], 'r2 = 2.1 cm');
  assert.ok(Math.abs((await labelLeft(page, 2)) - (505 - 21)) < 0.6);

  const ball1 = await scenePoint(page, 40, 15);
  await page.touchscreen.tap(ball1.x, ball1.y);
  await page.touchscreen.tap(ball1.x, ball1.y);
  assert.equal((await sceneCaptions(page))[1], 'r1 = 2.2 cm');
  await page.touchscreen.touchStart(ball1.x, ball1.y);
  await new Promise((r) => setTimeout(r, 800));
  await page.touchscreen.touchEnd();
  captions = await sceneCaptions(page);
  assert.equal(captions[1], 'r1 = 2.1 cm');
  // the hold did not move the ball
  assert.ok(Math.abs((await labelLeft(page, 1)) - (40 - 21)) < 0.6);
  await page.close();
});

test('the keyboard: the Tab order of the controls, F5 and F6 in a run, Escape closes a side window', async () => {
  const page = await openPage(browser, fileUrl());
  const order = [await page.evaluate(() => document.activeElement.id)];
  for (let i = 0; i < 7; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['vscroll', 'quit', 'box0', 'box1', 'box2', 'box3', 'run', 'reset']);

  // Page Down on the scroll bar: 10 steps, 0.1 cm
  await page.focus('#vscroll');
  await page.keyboard.press('PageDown');
  await page.keyboard.press('ArrowUp');
  assert.equal((await sceneCaptions(page))[0], 'd = 1.41 cm');

  await page.click('#run');
  await page.keyboard.press('F5');
  const picture = () => page.evaluate(() => Module.HEAPU32[Module._PagePicture() >> 2]);
  await new Promise((r) => setTimeout(r, 150));
  const held = await picture();
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await picture(), held);
  await page.keyboard.press('F6');
  await page.waitForFunction((v) => Module.HEAPU32[Module._PagePicture() >> 2] !== v, {}, held);
  await page.keyboard.press('F5');

  await page.evaluate(() => document.querySelector('[data-command="info2"]').click());
  assert.equal(await page.$eval('#info', (e) => e.hidden), false);
  assert.equal(await page.$eval('#info-caption', (e) => e.textContent), 'INFORMATION: THE PROBLEM');
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#info', (e) => e.hidden), true);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The colour of the canvas at a scene point.
async function colourAt(page, x, y) {
  return page.evaluate(async (x, y) => {
    // the picture reaches the canvas at the next animation frame
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const canvas = document.getElementById('canvas');
    const perUnit = canvas.width / 730;
    const d = canvas.getContext('2d').getImageData(Math.floor(x * perUnit), Math.floor((235 - y) * perUnit), 1, 1).data;
    return [d[0], d[1], d[2]];
  }, x, y);
}

test('a digit of the keypad in V1 takes the new speed at once, a digit of the main row does not', async () => {
  const page = await openPage(browser, fileUrl());
  // ball 1's arrow runs from x 40 to 120 on its track at y 15; at 140 there is only the track
  const track = [180, 255, 180];
  assert.deepEqual(await colourAt(page, 140, 15), track);
  await page.focus('#box0');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Digit3');
  assert.equal(await page.$eval('#box0', (e) => e.value), '3');
  assert.deepEqual(await colourAt(page, 140, 15), track);
  await page.keyboard.press('Backspace');
  // the keypad's 3 typing its digit (the test's keyboard has it so with Shift held, as a
  // real one with Num Lock on)
  await page.keyboard.down('Shift');
  await page.keyboard.press('Numpad3');
  await page.keyboard.up('Shift');
  assert.equal(await page.$eval('#box0', (e) => e.value), '3');
  // 3 cm/s: an arrow of 120 scene units, from 40 to 160, in the keypad's colour for ball 1
  assert.deepEqual(await colourAt(page, 140, 15), [0, 0, 255]);
  assert.deepEqual(await colourAt(page, 170, 15), track);
  await page.close();
});

test('the information on study mode says how to reach the radii by touch', async () => {
  const page = await openPage(browser, fileUrl());
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  const text = await page.$eval('#info-text', (e) => e.textContent);
  assert.equal(await page.$eval('#info-caption', (e) => e.textContent), 'INFORMATION: STUDYING THE ELASTIC COLLISION');
  assert.match(text, /left or right mouse button\.\nYou can also use the mouse/);
  assert.match(text, /touch and hold it/);
  await page.close();
});

test('QUIT in the middle of a run shows the ended state and nothing acts any more', async () => {
  const page = await openPage(browser, fileUrl());
  await page.click('#run');
  await new Promise((r) => setTimeout(r, 200));
  await page.click('#quit');
  assert.equal(await page.$eval('#ended', (e) => e.hidden), false);
  assert.equal(await page.$eval('#frame', (e) => e.hidden), true);
  await page.keyboard.press('F5');
  assert.deepEqual(page.problems, []);
  await page.close();
});
