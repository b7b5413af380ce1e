// The browser page in Debian's chromium: the same bytes as the program on
// every example and every well-formed hostile case, the interface for
// people, and no request beyond the page itself.
//
// Needs build/relsema and build/tests/program_tests (the README's test
// command) and build-web/relsema.html (the page's build command).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const program = process.env.RELSEMA_PROGRAM_UTJA || path.join(gyoker, 'build/relsema');
const magyarazo = path.join(gyoker, 'build/relsema-magyaraz');
const oldal = process.env.RELSEMA_OLDAL || path.join(gyoker, 'build-web/relsema.html');
const oldalUrl = pathToFileURL(oldal).href;
const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'relsema-oldal-'));

// The program's status, standard error and report (null when it writes
// none) for a description of these bytes.
function programmal(bajtok) {
  const leiras = path.join(mappa, 'leiras.txt');
  const jelentes = path.join(mappa, 'jelentes.txt');
  fs.writeFileSync(leiras, bajtok);
  fs.rmSync(jelentes, { force: true });
  const f = spawnSync(program, [leiras, jelentes]);
  return {
    allapot: f.status,
    hiba: [...f.stderr],
    jelentes: fs.existsSync(jelentes) ? [...fs.readFileSync(jelentes)] : null,
  };
}

function lanc(n) {
  let s = '';
  for (let i = 1; i < n; ++i) s += `A${i},A${i + 1}\n`;
  s += '\n';
  for (let i = 1; i < n; ++i) s += `A${i}->A${i + 1}\n`;
  return s + `A${n}->A1\n`;
}

let bongeszo;
let lap;
const keresek = [];

before(async () => {
  bongeszo = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const kornyezet = await bongeszo.newContext({ acceptDownloads: true });
  lap = await kornyezet.newPage();
  lap.on('request', (r) => keresek.push(r.url()));
  await lap.goto(oldalUrl);
  await lap.evaluate(() => window.relsemaKesz);
});

after(async () => {
  await bongeszo?.close();
  fs.rmSync(mappa, { recursive: true, force: true });
});

describe('relsema.futtat', () => {
  test('gives the program\'s bytes on every example and hostile case', async () => {
    const esetek = fs.mkdtempSync(path.join(mappa, 'esetek-'));
    execFileSync(path.join(gyoker, 'build/tests/program_tests'),
      ['--gtest_filter=Ellenseges.Kicsik:Ellenseges.VeletlenSzemet'],
      { env: { ...process.env, RELSEMA_ESETEK: esetek }, stdio: 'ignore' });
    const fajlok = [
      ...fs.readdirSync(path.join(gyoker, 'examples')).map((f) => path.join(gyoker, 'examples', f)),
      ...fs.readdirSync(esetek).map((f) => path.join(esetek, f)),
    ];
    assert.ok(fajlok.length > 20, `only ${fajlok.length} cases`);
    for (const fajl of fajlok) {
      const bajtok = fs.readFileSync(fajl);
      const oldalon = await lap.evaluate((b) => {
        const e = window.relsema.futtat(new Uint8Array(b));
        return { allapot: e.allapot, hiba: [...e.hiba], jelentes: e.jelentes && [...e.jelentes] };
      }, [...bajtok]);
      assert.deepEqual(oldalon, programmal(bajtok), fajl);
    }
  });
});

describe('relsema.magyarazat', () => {
  test('gives what relsema-magyaraz --json gives, but for the file name', async () => {
    const leirasok = ['A,C\nB,C\n\nA,B->C\n', 'A, B\n\nA->B\nA->C->D\n',
      'N\u00e9v,V\u00e1ros\nV\u00e1ros,Ir\u00e1ny\u00edt\u00f3sz\u00e1m\n\nN\u00e9v->V\u00e1ros\n',
      'A,B\n\nA->B\nzagyva\n'];
    for (const leiras of leirasok) {
      const fajl = path.join(mappa, 'm.txt');
      fs.writeFileSync(fajl, leiras);
      const f = spawnSync(magyarazo, ['--json', fajl]);
      const vart = JSON.parse(f.stdout.toString('utf-8'))[0];
      const kapott = await lap.evaluate((sz) => window.relsema.magyarazat(new TextEncoder().encode(sz)), leiras);
      delete vart.fajl;
      delete kapott.fajl;
      assert.deepEqual(kapott, vart, leiras);
    }
  });
});

describe('the page', () => {
  test('shows the verdict and a row per dependency as the user types', async () => {
    await lap.fill('#leiras', 'A,B\nB,C\n\nA->B\nB->C\nA->C\n');
    await lap.waitForFunction(() => document.querySelectorAll('#fuggosegek tbody tr').length === 3);
    assert.equal(await lap.textContent('#itelet'), 'függőségörző');
    await lap.fill('#leiras', 'A,C\nB,C\n\nC->C\nA,B->C\n');
    await lap.waitForFunction(() => document.querySelector('#itelet').textContent === 'nem függőségörző');
    const sorok = await lap.$$eval('#fuggosegek tbody tr', (t) => t.map((r) => [r.className, r.cells[4].textContent]));
    assert.deepEqual(sorok, [['orzott', ''], ['elveszett', 'C']]);
    // Choosing the lost dependency marks it in the incidence table.
    await lap.click('#fuggosegek tbody tr.elveszett');
    assert.ok(await lap.$('#tabla th.hianyzik'));
  });

  test('shows the message and no verdict for a line without an arrow', async () => {
    await lap.fill('#leiras', 'A,B\n\nA->B\nB\n');
    await lap.waitForFunction(() => !document.querySelector('#hiba').hidden);
    assert.equal(await lap.textContent('#hiba'), 'Hibás függőség (4. sor)!');
    assert.equal(await lap.textContent('#hibasSor'), '4. sor: B');
    assert.equal(await lap.textContent('#itelet'), '–');
    assert.equal(await lap.$$eval('#fuggosegek tbody tr', (t) => t.length), 0);
    assert.ok(await lap.isDisabled('#letoltes'));
  });

  test('downloads exactly the program\'s report of a loaded file', async () => {
    const bajtok = Buffer.from('A,B\r\nB,C\0D\r\n\r\nA->B\r\nB->C\0D\r\n\x1ajunk\xe9\n', 'latin1');
    await lap.setInputFiles('#fajl', { name: 'leiras.txt', mimeType: 'text/plain', buffer: bajtok });
    await lap.waitForFunction(() => document.querySelector('#forras').textContent !== '');
    await lap.waitForFunction(() => !document.querySelector('#letoltes').disabled);
    const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click('#letoltes')]);
    assert.equal(letoltes.suggestedFilename(), 'jelentes.txt');
    const kapott = fs.readFileSync(await letoltes.path());
    assert.deepEqual([...kapott], programmal(bajtok).jelentes);
  });

  test('decides and explains the 10,000-attribute chain', async () => {
    const szoveg = lanc(10000);
    const motor = await lap.evaluate((sz) => {
      const bajtok = new TextEncoder().encode(sz);
      const kezdet = performance.now();
      window.relsema.futtat(bajtok);
      const m = window.relsema.magyaraz(bajtok);
      return { ido: performance.now() - kezdet, orzo: m.orzo, sorok: m.fuggosegek.length };
    }, szoveg);
    assert.deepEqual([motor.orzo, motor.sorok], [true, 10000]);
    await lap.fill('#leiras', '');
    await lap.waitForFunction(() => document.querySelector('#fuggosegek').tBodies[0].rows.length === 0);
    // Times in the page: from the file's arrival to the first frame painted
    // with the verdict and rows, and to the last row.
    await lap.evaluate(() => {
      window.meres = {};
      const itelet = document.querySelector('#itelet');
      const sorok = document.querySelector('#fuggosegek').tBodies[0].rows;
      document.querySelector('#fajl').addEventListener('change', () => {
        window.meres.kezdet = performance.now();
      }, { capture: true, once: true });
      new MutationObserver((valtozas, figyelo) => {
        if (itelet.textContent !== 'függőségörző' || sorok.length === 0) return;
        figyelo.disconnect();
        requestAnimationFrame(() => setTimeout(() => {
          window.meres.elso = performance.now() - window.meres.kezdet;
        }, 0));
      }).observe(document.body, { childList: true, characterData: true, subtree: true });
    });
    await lap.setInputFiles('#fajl', { name: 'lanc.txt', mimeType: 'text/plain', buffer: Buffer.from(szoveg) });
    await lap.waitForFunction(() => document.querySelector('#fuggosegek').tBodies[0].rows.length === 10000,
      null, { polling: 50 });
    const meres = await lap.evaluate(() => ({ ...window.meres, mind: performance.now() - window.meres.kezdet }));
    const elso = meres.elso.toFixed(0);
    const mind = meres.mind.toFixed(0);
    console.log(`10,000-attribute chain: engine ${motor.ido.toFixed(0)} ms; loaded as a file, ` +
      `verdict and first rows shown in ${elso} ms, all 10,000 rows in ${mind} ms`);
  });

  test('requests nothing but itself', () => {
    const idegen = keresek.filter((u) => u !== oldalUrl && !u.startsWith('blob:') && !u.startsWith('data:'));
    assert.deepEqual(idegen, []);
  });
});
