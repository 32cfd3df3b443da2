// A seeded stream of random user actions on the page: clicks on every control and menu item,
// keys of every kind in the boxes and on the page, hostile texts, the scroll bar, mouse and
// touch on the drawing, runs nested in runs. No action may end in an error of the page or the
// program, and afterwards RESET must still bring the start scene.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, fileUrl, openPage, labels, scenePoint } = require('./helpers');

const SEED = Number(process.env.PAGE_SOAK_SEED || 1213);
const ACTIONS = Number(process.env.PAGE_SOAK_ACTIONS || 600);

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// A small generator of its own, so that a seed replays its actions.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, pick: (list) => list[Math.floor(next() * list.length)], between: (a, b) => a + next() * (b - a) };
}

const TEXTS = ['', '-', '.', '1e999', '-1e-999', '3.5', '-0', '0', 'abc', '<b>x</b>', '12345678901234567890',
               '\u00B2\u2074', 'x'.repeat(5000), ' 7', '2e+3', 'NaN', 'Infinity', '0x10'];
const KEYS = ['Tab', 'Shift', 'Enter', 'Escape', 'Backspace', 'Delete', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown',
              'Home', 'End', 'F5', 'F6', 'F10', 'Alt', 'Digit4', 'Numpad7', 'Minus', 'Period', 'KeyA', ' '];

test(`${ACTIONS} random actions (seed ${SEED}) leave the page working`, { timeout: 900000 }, async () => {
  const random = generator(SEED);
  const page = await openPage(browser, fileUrl(), { width: 960, height: 700, touch: true });
  page.on('dialog', (d) => d.dismiss());
  const controls = ['#run', '#reset', '#run', '#vscroll .up', '#vscroll .down', '#vscroll .track', '#box0', '#box1',
                    '#box2', '#box3', '#menu-options', '#menu-info', '#menu-view'];
  const commands = ['study', 'problem', 'info1', 'info2', 'speed', 'pause', 'step', 'copyResults', 'momentum'];
  for (let i = 0; i < ACTIONS; i++) {
    const kind = random.pick(['click', 'click', 'command', 'key', 'key', 'text', 'mouse', 'touch', 'wait']);
    try {
      if (kind === 'click') {
        const el = await page.$(random.pick(controls));
        if (el) await el.click({ button: random.next() < 0.8 ? 'left' : 'right' }).catch(() => {});
      } else if (kind === 'command') {
        const command = random.pick(commands);
        await page.evaluate((c, n) => {
          const items = document.querySelectorAll(`[data-command="${c}"]`);
          if (items.length) items[n % items.length].click();
        }, command, Math.floor(random.next() * 4));
      } else if (kind === 'key') {
        await page.keyboard.press(random.pick(KEYS));
      } else if (kind === 'text') {
        const box = Math.floor(random.next() * 4);
        await page.$eval(`#box${box}`, (e, t) => {
          e.value = t;
          e.dispatchEvent(new Event('input'));
          e.dispatchEvent(new KeyboardEvent('keyup', { key: '5', code: 'Numpad5', keyCode: 101 }));
        }, random.pick(TEXTS));
      } else if (kind === 'mouse') {
        const at = await scenePoint(page, random.between(-50, 780), random.between(-260, 260));
        const to = await scenePoint(page, random.between(-50, 780), random.between(-260, 260));
        await page.mouse.move(at.x, at.y);
        await page.mouse.down({ button: random.pick(['left', 'left', 'right', 'middle']) });
        await page.mouse.move(to.x, to.y);
        await page.mouse.up({ button: 'left' }).catch(() => {});
        await page.mouse.up({ button: 'right' }).catch(() => {});
        await page.mouse.up({ button: 'middle' }).catch(() => {});
      } else if (kind === 'touch') {
        const at = await scenePoint(page, random.between(0, 730), random.between(-235, 235));
        await page.touchscreen.touchStart(at.x, at.y);
        if (random.next() < 0.5) await page.touchscreen.touchMove(at.x + random.between(-200, 200), at.y);
        if (random.next() < 0.3) await new Promise((r) => setTimeout(r, 600));
        await page.touchscreen.touchEnd();
      } else {
        await new Promise((r) => setTimeout(r, random.between(0, 60)));
      }
    } catch (e) {
      // an element gone from under the pointer (a menu closed) is no failure of the page
      if (!/not clickable|detached|not an Element|Node is either not visible/.test(String(e))) throw e;
    }
    assert.deepEqual(page.problems, [], `after action ${i} (${kind}), seed ${SEED}`);
  }
  // the program still answers: RESET in study mode gives the start radii
  await page.evaluate(() => document.querySelector('[data-command="study"]').click());
  await page.evaluate(() => document.getElementById('reset').click());
  const shown = (await labels(page)).slice(1, 3).map((l) => l.text);
  assert.deepEqual(shown, ['r1 = 2 cm', 'r2 = 2 cm']);
  assert.deepEqual(page.problems, []);
  await page.close();
});
