// The README's pictures of the page: after a study run from the start values, at device-pixel
// ratios 1 and 2 (docs/page.png, docs/page-2x.png). Usage: node bench/page-screenshots.js
'use strict';
const path = require('path');
const { ROOT, launch, fileUrl, openPage, resultLines } = require('../tests/page/helpers');

(async () => {
  const browser = await launch();
  for (const [scale, name] of [[1, 'page.png'], [2, 'page-2x.png']]) {
    const page = await openPage(browser, fileUrl(), { width: 900, height: 660, scale });
    await page.click('#run');
    await resultLines(page);
    await new Promise((r) => setTimeout(r, 100));
    await page.screenshot({ path: path.join(ROOT, 'docs', name) });
    await page.close();
  }
  await browser.close();
})();
