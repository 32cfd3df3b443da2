// Shared by the page's tests and figures: headless Chromium through puppeteer-core (from
// web/node_modules), the built page from file:// or from a small server on 127.0.0.1.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const puppeteer = require(path.join(ROOT, 'web', 'node_modules', 'puppeteer-core'));
const BUILD = process.env.PAGE_BUILD || path.join(ROOT, 'build-web');
const PAGE = path.join(BUILD, 'elastic-collision.html');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

// The browser speaks lang (its navigator.languages), American English unless told.
async function launch({ lang = 'en-US' } = {}) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', `--lang=${lang}`, `--accept-lang=${lang}`, '--font-render-hinting=none', '--disable-gpu', '--disable-extensions',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

// Serves build-web/ on 127.0.0.1 at a free port, as any static server would.
function serve(directory = BUILD) {
  return new Promise((resolve) => {
    const server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
      const file = path.join(directory, name);
      if (!file.startsWith(directory) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': file.endsWith('.html') ? 'text/html; charset=utf-8' : 'application/octet-stream' });
      fs.createReadStream(file).pipe(response);
    });
    server.listen(0, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/elastic-collision.html`;
      resolve({ url, close: () => new Promise((done) => server.close(done)) });
    });
  });
}

const fileUrl = (query = '') => 'file://' + PAGE + query;

// A page of the program, ready: the program has drawn its first picture.
async function openPage(browser, url, { width = 1000, height = 720, scale = 1, touch = false } = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: false });
  await page.goto(url);
  await page.waitForSelector('html[data-ready]', { timeout: 30000 });
  page.problems = problems;
  return page;
}

// The labels inside the drawing area as the page shows them: text, visible, place in CSS px.
async function labels(page) {
  return page.$$eval('#labels .label', (els) => els.map((e) => ({
    text: e.textContent, visible: e.style.display === 'block',
    left: parseFloat(e.style.left), top: parseFloat(e.style.top),
  })));
}

// The twelve result lines once a study run has ended in its report.
async function resultLines(page, timeout = 60000) {
  await page.waitForFunction(() => document.getElementById('label16').style.display === 'block', { timeout });
  return (await labels(page)).slice(5, 17).map((l) => l.text);
}

// A point of the drawing area, given in scene units, in the page's CSS pixels.
async function scenePoint(page, x, y) {
  return page.$eval('#picture', (el, x, y) => {
    const r = el.getBoundingClientRect();
    return { x: r.left + x * r.width / 730, y: r.top + (235 - y) * r.height / 470 };
  }, x, y);
}

module.exports = { ROOT, BUILD, PAGE, launch, serve, fileUrl, openPage, labels, resultLines, scenePoint };
