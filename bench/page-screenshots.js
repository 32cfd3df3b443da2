// The README's pictures of the page: after a study run from the start values, at device-pixel
// ratios 1 and 2 (docs/page.png, docs/page-2x.png), and the same in German and in Arabic with
// the View menu open (docs/page-de.png, docs/page-ar.png and their -2x). Usage:
// node bench/page-screenshots.js [FOLDER] (default docs/)
'use strict';
const path = require('path');
const { ROOT, launch, fileUrl, openPage, resultLines } = require('../tests/page/helpers');

const folder = process.argv[2] || path.join(ROOT, 'docs');

(async () => {
  const browser = await launch();
  const shots = [['', 'page'], ['?lang=de', 'page-de'], ['?lang=ar', 'page-ar']];
  for (const [query, name] of shots) {
    for (const [scale, suffix] of [[1, ''], [2, '-2x']]) {
      const page = await openPage(browser, fileUrl(query), { width: 900, height: 660, scale });
      await page.click('#run');
      await resultLines(page);
      if (query) await page.click('#menu-view');
      await new Promise((r) => setTimeout(r, 100));
      await page.screenshot({ path: path.join(folder, name + suffix + '.png') });
      await page.close();
    }
  }
  await browser.close();
})();
