// node web/kepernyokep.mjs: renders the page built in build-web/ with its
// first example, whose lost dependency is chosen with its derivation, and
// every fold of the whole analysis open (keys and normal forms, cover,
// proofs, counterexamples, the chase step by step, the two designs), and
// saves it as docs/oldal.png, the picture the README shows. Needs
// playwright-core (npm ci) and Debian's chromium.

import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const oldal = process.env.RELSEMA_OLDAL || path.join(gyoker, 'build-web/relsema.html');

const bongeszo = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  // A Hungarian browser, as the page opens in the browser's language.
  const lap = await bongeszo.newPage({ viewport: { width: 1000, height: 900 }, locale: 'hu-HU' });
  await lap.goto(pathToFileURL(oldal).href);
  await lap.evaluate(() => window.relsemaKesz);
  await lap.waitForFunction(() => document.querySelector('#eredmeny').dataset.allapot === 'kesz');
  await lap.click('#fuggosegek tbody tr.elveszett .valaszto');
  await lap.evaluate(() => { for (const d of document.querySelectorAll('#elemzesResz details')) d.open = true; });
  await lap.screenshot({ path: path.join(gyoker, 'docs/oldal.png'), fullPage: true });
} finally {
  await bongeszo.close();
}
