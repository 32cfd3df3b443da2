// Figures of the browser edition in headless Chromium on this machine (not a test): the
// transfer size of the one file, the time from navigation to the first picture, the frames
// shown while a run goes, and the processor time of the browser's processes per second of
// animation. Usage: node bench/page-figures.js [REPETITIONS]
'use strict';
const fs = require('fs');
const zlib = require('zlib');
const path = require('path');
const { launch, serve, fileUrl, openPage, PAGE } = require('../tests/page/helpers');

const repetitions = Number(process.argv[2] || 5);
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Processor time (user + system, in seconds) of a process and all its descendants.
function treeCpuSeconds(rootPid) {
  const ticks = 100;  // USER_HZ on Linux
  const stats = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const text = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(name), { ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]) });
    } catch (e) { /* gone */ }
  }
  let total = 0;
  const visit = (pid) => {
    const s = stats.get(pid);
    if (!s) return;
    total += s.cpu;
    for (const [child, c] of stats) if (c.ppid === pid) visit(child);
  };
  visit(rootPid);
  return total / ticks;
}

(async () => {
  const html = fs.readFileSync(PAGE);
  const gzipped = zlib.gzipSync(html, { level: 9 }).length;
  const server = await serve();
  const firstPicture = { file: [], served: [] };
  const programReady = { file: [], served: [] };
  const fps = [], paintsPerRefresh = [], refreshRate = [], cpu = [];
  for (let r = 0; r < repetitions; r++) {
    const browser = await launch();
    for (const [kind, url] of [['file', fileUrl()], ['served', server.url]]) {
      const page = await openPage(browser, url);
      await page.waitForFunction(() => performance.getEntriesByName('first-picture').length > 0);
      const marks = await page.evaluate(() => ['program-ready', 'first-picture'].map(
        (name) => performance.getEntriesByName(name)[0].startTime));
      programReady[kind].push(marks[0]);
      firstPicture[kind].push(marks[1]);
      await page.close();
    }
    // a paced study run from the start values: 4 s of it, from 0.5 s after RUN
    const page = await openPage(browser, fileUrl());
    await page.click('#run');
    await sleep(500);
    const before = await page.evaluate(() => ({ ...Module.pageStats, t: performance.now() }));
    const cpuBefore = treeCpuSeconds(browser.process().pid);
    await sleep(4000);
    const cpuAfter = treeCpuSeconds(browser.process().pid);
    const after = await page.evaluate(() => ({ ...Module.pageStats, t: performance.now() }));
    const seconds = (after.t - before.t) / 1000;
    fps.push((after.paints - before.paints) / seconds);
    refreshRate.push((after.refreshes - before.refreshes) / seconds);
    paintsPerRefresh.push((after.paints - before.paints) / (after.refreshes - before.refreshes));
    cpu.push((cpuAfter - cpuBefore) / seconds);
    await browser.close();
  }
  await server.close();
  const ms = (x) => x.toFixed(0) + ' ms';
  console.log(`The page: ${path.relative(process.cwd(), PAGE)}, medians of ${repetitions}`);
  console.log(`  size of the one file:                 ${(html.length / 1024).toFixed(1)} kB, gzip -9 ${(gzipped / 1024).toFixed(1)} kB`);
  console.log(`  navigation to the program's start:    file:// ${ms(median(programReady.file))}, served ${ms(median(programReady.served))}`);
  console.log(`  navigation to the first picture:      file:// ${ms(median(firstPicture.file))}, served ${ms(median(firstPicture.served))}`);
  console.log(`  load average of the machine meanwhile: ${require('os').loadavg()[0].toFixed(1)} on ${require('os').cpus().length} cores`);
  console.log(`  refreshes per second (headless):      ${median(refreshRate).toFixed(1)}`);
  console.log(`  pictures painted per second in a run: ${median(fps).toFixed(1)} (${(100 * median(paintsPerRefresh)).toFixed(1)} % of the refreshes)`);
  console.log(`  processor time of the browser's processes per second of animation: ${(100 * median(cpu)).toFixed(1)} %`);
})();
