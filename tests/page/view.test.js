// The View menu of the page: copying the results and the link through the clipboard, saving
// the picture as a PNG download, the momentum and energy window, and the pause as it shows.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, serve, openPage, resultLines } = require('./helpers');

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve();
  await browser.defaultBrowserContext().overridePermissions(new URL(server.url).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(async () => {
  await browser.close();
  await server.close();
});

const choose = (page, command) => page.evaluate((c) => document.querySelector(`[data-command="${c}"]`).click(), command);
const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

test('after a study run: the results on the clipboard as shown, the momentum window filled; RESET clears it', async () => {
  const page = await openPage(browser, server.url + '?v1=3&v2=-1&m1=1&m2=2.5&impact=0.8');
  assert.equal(await page.$eval('[data-command="copyResults"]', (e) => e.getAttribute('aria-disabled')), 'true');
  await page.click('#run');
  const lines = await resultLines(page);
  assert.equal(await page.$eval('[data-command="copyResults"]', (e) => e.getAttribute('aria-disabled')), 'false');
  await page.bringToFront();
  await choose(page, 'copyResults');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  assert.equal(await clipboard(page), lines.join('\n'));

  await choose(page, 'momentum');
  const cells = await page.$$eval('#momentum tbody td', (els) => els.map((e) => e.textContent));
  assert.equal(cells.length, 9);
  for (const cell of cells) assert.match(cell, /^-?\d+\.\d\d$/);
  // along the diagram's axes, as by hand from the components that the report shows: the
  // masses 1 and 2.5 and v1 ( a , b ), v2 ( c , d ) before, v1' and v2' after
  const components = (line) => line.match(/-?\d+(\.\d+)?/g).slice(-2).map(Number);
  const [[a, b], [c, d], [e], [g]] = [lines[1], lines[2], lines[6], lines[7]].map(components);
  // to hundredths, half away from zero, as the window rounds exact decimals
  const hundredths = (value) => (Math.sign(value) * Math.round(Math.abs(value) * 100 + 1e-6) / 100).toFixed(2);
  assert.deepEqual(cells.slice(0, 2), [hundredths(1 * a + 2.5 * c), hundredths(1 * e + 2.5 * g)]);
  assert.equal(cells[3], hundredths(1 * b + 2.5 * d));
  // kept within the report's rounding
  assert.ok(Math.abs(Number(cells[2])) <= 0.05, cells[2]);
  await page.click('#reset');
  assert.deepEqual(await page.$$eval('#momentum tbody td', (els) => els.map((e) => e.textContent)), Array(9).fill(''));
  assert.equal(await page.$eval('[data-command="copyResults"]', (e) => e.getAttribute('aria-disabled')), 'true');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the link to the set-up goes on the clipboard', async () => {
  const page = await openPage(browser, server.url + '?v1=1.25&impact=3');
  await page.bringToFront();
  await choose(page, 'copyLink');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  const link = new URL(await clipboard(page));
  assert.equal(link.searchParams.get('v1'), '1.25');
  assert.equal(link.searchParams.get('impact'), '3');
  assert.equal(link.searchParams.get('r1'), '2');
  await page.close();
});

test('Ctrl+S saves the picture as a PNG download of the canvas, with its texts', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'page-save-'));
  const page = await openPage(browser, server.url, { scale: 2 });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyS');
  await page.keyboard.up('Control');
  let files = [];
  for (let i = 0; i < 100 && files.length === 0; i++) {
    await new Promise((r) => setTimeout(r, 100));
    files = fs.readdirSync(folder).filter((f) => f.endsWith('.png'));
  }
  assert.equal(files.length, 1);
  assert.match(files[0], /^elastic-collision-\d{4}-\d\d-\d\d-\d{6}\.png$/);
  const png = fs.readFileSync(path.join(folder, files[0]));
  assert.deepEqual([...png.subarray(1, 4)], [0x50, 0x4e, 0x47]);
  // as wide as the canvas in device pixels
  const width = png.readUInt32BE(16);
  assert.equal(width, await page.$eval('#canvas', (c) => c.width));
  fs.rmSync(folder, { recursive: true, force: true });
  await page.close();
});

test('a pause shows in the title and above the picture, follows a new caption, and RUN ends it', async () => {
  // slow balls: the run lasts long enough to pause it, change the mode and run again
  const page = await openPage(browser, server.url + '?v1=0.5&v2=-0.25&impact=1.2', { scale: 2 });
  const note = () => page.$eval('#pauseNote', (e) => (e.hidden ? null : e.textContent));
  const pauseChecked = () => page.$eval('[data-command="pause"]', (e) => e.getAttribute('aria-checked'));
  const picture = () => page.evaluate(() => Module.HEAPU32[Module._PagePicture() >> 2]);
  assert.equal(await note(), null);
  assert.equal(await page.title(), 'ELASTIC COLLISION');

  await page.click('#run');
  await page.keyboard.press('F5');
  assert.equal(await note(), 'Paused \u2014 F5 continues, F6 steps');
  assert.equal(await page.title(), 'ELASTIC COLLISION \u2014 Paused');
  // the note lies above the picture, inside the frame, and is no part of the picture
  const [noteBox, pictureBox] = await page.$$eval('#pauseNote, #picture', (els) => els.map((e) => {
    const r = e.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, height: r.height };
  }));
  assert.ok(noteBox.height > 0 && noteBox.bottom <= pictureBox.top, JSON.stringify([noteBox, pictureBox]));
  const held = await picture();
  await new Promise((r) => setTimeout(r, 250));
  assert.equal(await picture(), held);

  // a mode command's caption keeps the mark while the pause lasts
  await choose(page, 'problem');
  assert.equal(await page.title(), 'THE COLLISION PROBLEM \u2014 Paused');
  assert.equal(await pauseChecked(), 'true');

  // RESET gives RUN back inside the run, and RUN ends the pause: whoever presses it wants
  // motion (the page handles a click at its next frame)
  await page.click('#reset');
  await page.waitForFunction(() => !document.getElementById('run').disabled, { timeout: 5000 });
  assert.equal(await pauseChecked(), 'true');
  await page.click('#run');
  await page.waitForFunction(() => document.querySelector('[data-command="pause"]').getAttribute('aria-checked') === 'false',
    { timeout: 5000 });
  assert.equal(await note(), null);
  assert.equal(await page.title(), 'THE COLLISION PROBLEM');
  await page.waitForFunction((v) => Module.HEAPU32[Module._PagePicture() >> 2] !== v, {}, held);
  assert.deepEqual(page.problems, []);
  await page.close();
});
