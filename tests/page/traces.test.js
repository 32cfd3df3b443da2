// The same scripted sessions (tests/trace) in the native build and in the browser build:
// every scene record, label text, control and drawing call of their traces must be the same.
// The hand-made sessions are compared in full, a sweep of generated set-ups (speeds, masses,
// impact, radii and places, problem mode with fixed random draws, nested runs, QUIT) by one
// hash of each session's whole trace.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFile } = require('child_process');
const fs = require('fs');
const path = require('path');
const { ROOT, BUILD, launch } = require('./helpers');

const NATIVE = process.env.TRACE_PROGRAM ||
  [path.join(ROOT, 'build-core', 'tests', 'trace_runs'), path.join(ROOT, 'build', 'tests', 'trace_runs')]
    .find((p) => fs.existsSync(p));
const SWEEP = { count: Number(process.env.TRACE_SWEEP || 2000), seed: 20261213 };

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

function native(args) {
  assert.ok(NATIVE, 'the native trace_runs is built (build-core/tests/trace_runs)');
  return new Promise((resolve, reject) => {
    execFile(NATIVE, args, { maxBuffer: 1 << 30, encoding: 'utf8' }, (error, stdout) => {
      if (error) reject(error);
      else resolve(stdout);
    });
  });
}

async function inTheBrowser(args) {
  const page = await browser.newPage();
  const query = args.map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto('file://' + path.join(BUILD, 'trace_runs.html') + '?' + query);
  await page.waitForSelector('html[data-exit]', { timeout: 600000 });
  const exit = await page.$eval('html', (e) => e.getAttribute('data-exit'));
  const lines = await page.evaluate(() => Module.traceLines);
  await page.close();
  assert.equal(exit, '0');
  return lines.map((l) => l + '\n').join('');
}

function firstDifference(a, b) {
  const x = a.split('\n');
  const y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); i++) {
    if (x[i] !== y[i]) return `line ${i + 1}:\n  native:  ${x[i]}\n  browser: ${y[i]}`;
  }
  return 'none';
}

test('the hand-made sessions trace alike, call for call, in both builds', { timeout: 900000 }, async () => {
  const [expected, actual] = await Promise.all([native(['--calls']), inTheBrowser(['--calls'])]);
  assert.ok(expected.length > 100000, 'the sessions have their traces');
  assert.ok(actual === expected, firstDifference(expected, actual));
});

test(`a sweep of ${SWEEP.count} generated sessions traces alike in both builds`, { timeout: 1800000 }, async () => {
  const args = ['--digest', '--sweep', String(SWEEP.count), String(SWEEP.seed)];
  const [nativeText, browserText] = await Promise.all([native(args), inTheBrowser(args)]);
  const expected = nativeText.trim().split('\n');
  const actual = browserText.trim().split('\n');
  assert.equal(expected.length, SWEEP.count);
  const differing = expected.filter((line, i) => line !== actual[i]);
  assert.deepEqual(differing, [], `${differing.length} sessions differ, e.g. ${differing.slice(0, 5).join(', ')}`);
});
