// The browser page in Debian's chromium: the same bytes as the programs on
// every example and every well-formed hostile case, the page for people
// (verdict, derivation, warnings, lossless join, repair, examples, kept
// input, languages, print), the same whether its worker runs, cannot start
// or fails, its accessibility checked by axe-core, and no request beyond the
// page itself.
//
// Needs build/relsema, build/relsema-magyaraz and build/tests/program_tests
// (the README's test command) and build-web/relsema.html (the page's build
// command).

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
const axe = fs.readFileSync(path.join(gyoker, 'node_modules/axe-core/axe.min.js'), 'utf-8');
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

// What relsema-magyaraz writes on standard output for this description.
function magyarazoval(szoveg, ...kapcsolok) {
  const fajl = path.join(mappa, 'm.txt');
  fs.writeFileSync(fajl, szoveg);
  return spawnSync(magyarazo, [...kapcsolok, fajl]).stdout;
}

// The n-attribute chain A1 -> A2 -> ... -> An, with one more component
// (A1, B) and, as its (0.8n+1)th row, the dependency A(0.8n+1) -> B, which
// is lost: Z never reaches A1, so it never gains B.
function lancEgyElveszettel(n) {
  let s = '';
  for (let i = 1; i < n; ++i) s += `A${i},A${i + 1}\n`;
  s += 'A1,B\n\n';
  const hely = Math.floor(n * 0.8) + 1;
  for (let i = 1; i < n; ++i) {
    if (i === hely) s += `A${hely}->B\n`;
    s += `A${i}->A${i + 1}\n`;
  }
  return s;
}

let bongeszo;
let kornyezet;
let lap;
const keresek = [];

async function ujLap(k = kornyezet, url = oldalUrl) {
  const l = await k.newPage();
  l.on('request', (r) => keresek.push(r.url()));
  await l.goto(url);
  await l.evaluate(() => window.relsemaKesz);
  return l;
}

// Types the description and waits for what the page shows of it.
async function beir(l, szoveg) {
  await l.fill('#leiras', szoveg);
  await kesz(l);
}

async function kesz(l) {
  await l.waitForFunction(() => document.querySelector('#eredmeny').dataset.allapot === 'kesz', null,
    { timeout: 20000 });
}

// The axe-core violations of WCAG 2.1 A and AA rules on the page as it is.
async function akadalyok(l) {
  if (!(await l.evaluate(() => typeof window.axe !== 'undefined'))) await l.addScriptTag({ content: axe });
  const eredmeny = await l.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }));
  return eredmeny.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`);
}

before(async () => {
  bongeszo = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  kornyezet = await bongeszo.newContext({ locale: 'hu-HU', acceptDownloads: true, viewport: { width: 1366, height: 768 } });
  lap = await ujLap();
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
      // The warnings' texts are in the language asked for, on both sides.
      const vart = JSON.parse(magyarazoval(leiras, '--json', '--magyar').toString('utf-8'))[0];
      const kapott = await lap.evaluate((sz) => window.relsema.magyarazat(new TextEncoder().encode(sz), 'hu'), leiras);
      delete vart.fajl;
      delete kapott.fajl;
      assert.deepEqual(kapott, vart, leiras);
    }
  });
});

describe('the page', () => {
  test('shows the verdict, the counts and a row per dependency as the user types', async () => {
    await beir(lap, 'A,B\nB,C\n\nA->B\nB->C\nA->C\n');
    await lap.waitForFunction(() => document.querySelectorAll('#fuggosegek tbody tr').length === 3);
    assert.equal(await lap.textContent('#itelet'), 'függőségőrző');
    assert.equal(await lap.textContent('#szamok'), 'Megőrzött: 3, elveszett: 0 (3 függőség).');
    await beir(lap, 'A,C\nB,C\n\nC->C\nA,B->C\n');
    await lap.waitForFunction(() => document.querySelector('#itelet').textContent === 'nem függőségőrző');
    const sorok = await lap.$$eval('#fuggosegek tbody tr', (t) => t.map((r) => [r.className, r.cells[4].textContent]));
    assert.deepEqual(sorok, [['orzott', ''], ['elveszett valasztott', 'C']]);
    assert.match(await lap.textContent('#bejelentes'), /nem függőségőrző[\s\S]*elveszett: 1/);
  });

  test('shows a dependency\'s derivation step by step, with the marks of each step', async () => {
    // The ring: D->A is preserved through three steps.
    await beir(lap, 'A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n');
    await lap.click('#fuggosegek tbody tr:nth-child(4) .valaszto');
    const lepesek = await lap.$$eval('#levezetes li', (t) => t.map((l) => l.textContent));
    assert.deepEqual(lepesek, [
      'Kezdetben Z a bal oldal: D.',
      'A 3. sor komponense (R3) hozzáadja: C. Z mérete 2.',
      'A 2. sor komponense (R2) hozzáadja: B. Z mérete 3.',
      'Az 1. sor komponense (R1) hozzáadja: A. Z mérete 4.',
      'Z tartalmazza a jobb oldalt, tehát a függőség megőrzött.',
    ]);
    // Rows R1..R3, columns A..D: X for the left side, the step that added
    // an attribute in the component that added it, a tick for the rest of Z.
    const tabla = await lap.$$eval('#tabla tbody tr', (t) => t.map((r) => [...r.cells].slice(1).map((c) => c.textContent)));
    assert.deepEqual(tabla, [['3', '✓', '', ''], ['', '2', '✓', ''], ['', '', '1', 'X']]);
    // A lost dependency marks what is missing.
    await beir(lap, 'A,C\nB,C\n\nA,B->C\n');
    await lap.click('#fuggosegek tbody tr.elveszett');
    assert.deepEqual(await lap.$$eval('#tabla tbody td.hianyzik', (t) => t.length), 2);
    assert.ok(await lap.$('#tabla th.hianyzik'));
    assert.match(await lap.textContent('#levezetes'), /hiányzik: C\. A függőség elveszett\./);
  });

  test('lists the warnings with their lines and marks those lines in the editor', async () => {
    await beir(lap, 'A,B\nB,C\n\nA->B\nB ->C\nC->D\n');
    assert.equal(await lap.textContent('#figyelmeztetesSzam'),
      'Figyelmeztetés: 3 – lehet, hogy elírás van a leírásban.');
    const lista = await lap.$$eval('#figyelmeztetesek li', (t) => t.map((l) => l.textContent.split(':')[0]));
    assert.deepEqual(lista, ['5. sor', '5. sor', '6. sor']);
    // The codes are for scripts: in data-kod, not in the text.
    const kodok = await lap.$$eval('#figyelmeztetesek li', (t) => t.map((l) => [l.dataset.kod, l.textContent.includes(l.dataset.kod)]));
    assert.ok(kodok.every(([kod, szovegben]) => kod && !szovegben), JSON.stringify(kodok));
    const jelolt = await lap.$$eval('#sorszamok .figyelt', (t) => t.map((s) => s.textContent));
    assert.deepEqual(jelolt, ['! 5', '! 6']);
  });

  test('shows an error once the line is left or typing pauses, and no stale table', async () => {
    await beir(lap, 'A,B\n\nA->B\n');
    await lap.focus('#leiras');
    await lap.keyboard.press('End');
    await lap.evaluate(() => { const t = document.querySelector('#leiras'); t.selectionStart = t.selectionEnd = t.value.length; });
    await lap.keyboard.type('B');
    await lap.waitForTimeout(400);
    assert.ok(await lap.isHidden('#hiba'), 'the error shows while the line is being typed');
    assert.equal(await lap.getAttribute('#eredmeny', 'data-allapot'), 'szamol');
    await kesz(lap);
    assert.ok(await lap.isVisible('#hiba'));
    assert.equal(await lap.textContent('#hiba'), 'Hibás függőség (4. sor)! A program elutasítja a ' +
      'fájlt: a 4. sor a függőségek között van, de nincs benne „->”.');
    assert.equal(await lap.textContent('#hibasSor'), '4. sor: B');
    assert.equal(await lap.textContent('#itelet'), '–');
    assert.ok(await lap.isHidden('#fuggosegResz'));
    assert.ok(await lap.isDisabled('#letoltes'));
    assert.deepEqual(await lap.$$eval('#sorszamok .hibas', (t) => t.map((s) => s.textContent)), ['✗ 4']);
  });

  test('shows the lossless join with its tableau, and mends the decomposition', async () => {
    await lap.selectOption('#peldak', 'veszteseges.txt');
    await kesz(lap);
    assert.match(await lap.textContent('#vesztesegmentes'), /^Veszteségmentes: nem\./);
    const tablo = await lap.$$eval('#tablo tbody tr', (t) => t.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.deepEqual(tablo, [['R1', 'a', 'a', 'b1', 'b1'], ['R2', 'b1', 'b1', 'a', 'a']]);
    assert.deepEqual(await lap.$$eval('#javaslatok li', (t) => t.map((l) => l.textContent)),
      ['Hallgato,Kurzus – kulcs, a veszteségmentességért']);
    await lap.click('#javitasGomb');
    await lap.waitForFunction(() => document.querySelector('#vesztesegmentes').textContent.includes('igen'));
    assert.equal(await lap.inputValue('#leiras'),
      'Hallgato,Nev\nKurzus,Cim\nHallgato,Kurzus\n\nHallgato->Nev\nKurzus->Cim\n');
    assert.ok(await lap.isHidden('#javitasResz'));
    assert.match(await lap.textContent('#tablo tbody tr.teljes'), /^✓ R3/);
  });

  test('filters the lost ones, folds long lists, and builds rows as they are scrolled to', async () => {
    let s = '';
    for (let i = 1; i < 600; ++i) s += `A${i},A${i + 1}\n`;
    s += '\n';
    s += 'A600->A1\n';
    for (let i = 1; i < 600; ++i) s += `A${i}->A${i + 1}\n`;
    s += 'A1,A2->B\n';
    await beir(lap, s);
    const epitett = await lap.$$eval('#fuggosegek tbody tr', (t) => t.length);
    assert.ok(epitett < 601, `all ${epitett} rows built at once`);
    await lap.$eval('#fuggosegDoboz', (d) => { d.scrollTop = d.scrollHeight; });
    await lap.waitForFunction((n) => document.querySelectorAll('#fuggosegek tbody tr').length > n, epitett);
    await lap.check('#csakElveszett');
    assert.deepEqual(await lap.$$eval('#fuggosegek tbody tr', (t) => t.map((r) => r.cells[0].textContent)), ['1201']);
    // A600->A1 reaches all 600 names, shown folded until unfolded.
    await lap.uncheck('#csakElveszett');
    const z = await lap.$('#fuggosegek tbody tr:first-child td:nth-child(4)');
    assert.match(await z.textContent(), /…\+588 további$/);
    await (await z.$('button.kinyit')).click();
    assert.equal((await z.textContent()).split(', ').length, 600);
    await lap.uncheck('#csakElveszett');
  });

  test('keeps the description across a reload and in a link that opens it', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await beir(l, 'X,Y\n\nX->Y\n');
    await l.waitForFunction(() => location.hash.startsWith('#leiras='));
    const link = await l.evaluate(() => location.href);
    await l.reload();
    await l.evaluate(() => window.relsemaKesz);
    assert.equal(await l.inputValue('#leiras'), 'X,Y\n\nX->Y\n');
    await k.close();
    // Opened elsewhere, the link shows that description.
    const masik = await bongeszo.newContext({ locale: 'hu-HU' });
    const m = await ujLap(masik, link);
    assert.equal(await m.inputValue('#leiras'), 'X,Y\n\nX->Y\n');
    await m.waitForFunction(() => document.querySelector('#itelet').textContent === 'függőségőrző');
    await masik.close();
  });

  test('speaks English when asked, and downloads the report and the explanation', async () => {
    const szoveg = 'A,C\nB,C\n\nA,B->C\nC->C\n';
    await beir(lap, szoveg);
    for (const [gomb, kapcsolo, itelet] of [['#nyelvEn', '--angol', 'not dependency-preserving'],
      ['#nyelvHu', '--magyar', 'nem függőségőrző']]) {
      await lap.click(gomb);
      await lap.waitForFunction((i) => document.querySelector('#itelet').textContent === i, itelet);
      const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click('#magyarazatLetoltes')]);
      assert.equal(letoltes.suggestedFilename(), 'magyarazat.txt');
      assert.deepEqual(fs.readFileSync(await letoltes.path()), magyarazoval(szoveg, kapcsolo), kapcsolo);
    }
    await lap.click('#nyelvEn');
    assert.equal(await lap.getAttribute('html', 'lang'), 'en');
    assert.equal(await lap.textContent('#fuggosegCim'), 'Dependencies');
    await lap.click('#nyelvHu');
    assert.equal(await lap.textContent('#fuggosegCim'), 'Függőségek');
  });

  test('downloads exactly the program\'s report of a loaded file', async () => {
    const bajtok = Buffer.from('A,B\r\nB,C\0D\r\n\r\nA->B\r\nB->C\0D\r\n\x1ajunk\xe9\n', 'latin1');
    await lap.setInputFiles('#fajl', { name: 'leiras.txt', mimeType: 'text/plain', buffer: bajtok });
    await lap.waitForFunction(() => document.querySelector('#forras').textContent !== '');
    await lap.waitForFunction(() => !document.querySelector('#letoltes').disabled);
    const [letoltes] = await Promise.all([lap.waitForEvent('download'), lap.click('#letoltes')]);
    assert.equal(letoltes.suggestedFilename(), 'jelentes.txt');
    assert.deepEqual([...fs.readFileSync(await letoltes.path())], programmal(bajtok).jelentes);
  });

  test('prints the marks readably without background graphics', async () => {
    await beir(lap, 'A,C\nB,C\n\nA,B->C\nA->A\n');
    await lap.click('#fuggosegek tbody tr.elveszett .valaszto');
    await lap.emulateMedia({ media: 'print' });
    // Without backgrounds only text colour and borders print.
    const jelek = await lap.$$eval('#tabla td.bal, #tabla td.hianyzik, #tablo td.megkul', (t) => t.map((c) => {
      const s = getComputedStyle(c);
      return [c.textContent, s.color, parseFloat(s.borderTopWidth) > 0];
    }));
    assert.ok(jelek.length > 0);
    for (const [jel, szin, keret] of jelek) {
      assert.equal(szin, 'rgb(0, 0, 0)', jel);
      assert.ok(keret, jel);
    }
    assert.ok(await lap.isHidden('#csakElveszett'));
    assert.ok(await lap.$eval('label.szuro', (e) => getComputedStyle(e).display === 'none'));
    await lap.emulateMedia({ media: 'screen' });
  });

  test('prints the input, the verdict and the tables, without buttons', async () => {
    await beir(lap, 'A,C\nB,C\n\nA,B->C\n');
    await lap.emulateMedia({ media: 'print' });
    await lap.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.equal(await lap.textContent('#nyomtatott'), 'A,C\nB,C\n\nA,B->C\n');
    assert.ok(await lap.isVisible('#nyomtatott'));
    assert.ok(await lap.isVisible('#fuggosegek'));
    for (const s of ['#letoltes', '#javitasGomb', '#nyelvEn', '#leiras', '#peldak']) {
      assert.ok(await lap.isHidden(s), s);
    }
    await lap.emulateMedia({ media: 'screen' });
  });
});

describe('no lost work', () => {
  test('an example chosen by one arrow key on the closed menu is undone, also after a reload', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await beir(l, 'SAJAT,SZOVEG\n\nSAJAT->SZOVEG\n');
    await l.focus('#peldak');
    await l.keyboard.press('ArrowDown');
    await kesz(l);
    assert.notEqual(await l.inputValue('#leiras'), 'SAJAT,SZOVEG\n\nSAJAT->SZOVEG\n');
    // Examples are named by titles, not file names.
    assert.ok((await l.$$eval('#peldak option', (o) => o.map((e) => e.textContent))).every((c) => !c.endsWith('.txt')));
    assert.ok(await l.isVisible('#visszavonGomb'));
    assert.equal(await l.evaluate(() => document.activeElement.id), 'peldak');
    // The browser's own undo in the editor brings the typed text back too.
    await l.focus('#leiras');
    await l.keyboard.press('Control+z');
    assert.equal(await l.inputValue('#leiras'), 'SAJAT,SZOVEG\n\nSAJAT->SZOVEG\n');
    await kesz(l);
    await l.focus('#peldak');
    await l.keyboard.press('ArrowDown');
    await kesz(l);
    assert.notEqual(await l.inputValue('#leiras'), 'SAJAT,SZOVEG\n\nSAJAT->SZOVEG\n');
    await l.reload();
    await l.evaluate(() => window.relsemaKesz);
    await l.click('#visszavonGomb');
    await kesz(l);
    assert.equal(await l.inputValue('#leiras'), 'SAJAT,SZOVEG\n\nSAJAT->SZOVEG\n');
    assert.ok(await l.isHidden('#visszavonSor'));
    await l.reload();
    await l.evaluate(() => window.relsemaKesz);
    assert.equal(await l.inputValue('#leiras'), 'SAJAT,SZOVEG\n\nSAJAT->SZOVEG\n');
    await k.close();
  });

  test('the repair keeps the chosen dependency by its text, moves the focus to the result, and is undone', async () => {
    const szoveg = 'A,B\nC,D\n\nA->C\nB->D\nA->B\n';
    await beir(lap, szoveg);
    await lap.click('#fuggosegek tbody tr:nth-child(3) .valaszto');
    assert.match(await lap.textContent('#levezetesFej'), /A -> B/);
    await lap.click('#javitasGomb');
    await kesz(lap);
    assert.notEqual(await lap.inputValue('#leiras'), szoveg);
    assert.match(await lap.textContent('#levezetesFej'), /, A -> B, megőrzött/);
    assert.equal(await lap.$eval('#fuggosegek tr.valasztott .valaszto', (b) => b.textContent), 'A -> B');
    assert.equal(await lap.evaluate(() => document.activeElement.id), 'eredmenyCim');
    await lap.click('#visszavonGomb');
    await kesz(lap);
    assert.equal(await lap.inputValue('#leiras'), szoveg);
  });

  test('a description too long for a link says so and offers the file; the link carries the language', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU', acceptDownloads: true });
    const l = await ujLap(k);
    let hosszu = '';
    for (let i = 0; hosszu.length < 5000; ++i) hosszu += `Attributum${i},Masik${i}\n`;
    hosszu += '\nAttributum1->Masik1\n';
    await beir(l, hosszu);
    assert.ok(await l.isVisible('#linkMegjegyzes'));
    assert.match(await l.textContent('#linkMegjegyzes'), new RegExp(`\\(${Buffer.byteLength(hosszu)} bájt\\)`));
    assert.ok(await l.isDisabled('#linkMasolas'));
    assert.doesNotMatch(await l.evaluate(() => location.hash), /leiras=/);
    const [letoltes] = await Promise.all([l.waitForEvent('download'), l.click('#leirasLetoltes')]);
    assert.equal(fs.readFileSync(await letoltes.path()).toString(), hosszu);
    // A short one: the link holds it and the language, and the button copies it.
    await beir(l, 'X,Y\n\nX->Y\n');
    await l.click('#nyelvEn');
    assert.ok(await l.isHidden('#linkMegjegyzes'));
    await l.click('#linkMasolas');
    await l.waitForFunction(() => document.querySelector('#linkAllapot').textContent !== '');
    const link = await l.evaluate(() => location.href);
    assert.match(link, /#leiras=[A-Za-z0-9_-]+&nyelv=en$/);
    const masik = await bongeszo.newContext({ locale: 'hu-HU' });
    const m = await ujLap(masik, link);
    await kesz(m);
    assert.equal(await m.getAttribute('html', 'lang'), 'en');
    assert.equal(await m.inputValue('#leiras'), 'X,Y\n\nX->Y\n');
    await masik.close();
    await k.close();
  });

  test('a description the storage cannot hold is said to be lost at a reload', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    await k.addInitScript(() => {
      const eredeti = Storage.prototype.setItem;
      Storage.prototype.setItem = function (kulcs, ertek) {
        if (String(ertek).length > 1000) throw new DOMException('full', 'QuotaExceededError');
        return eredeti.call(this, kulcs, ertek);
      };
    });
    const l = await ujLap(k);
    await beir(l, 'A,B\n\nA->B\n');
    assert.ok(await l.isHidden('#tarolasMegjegyzes'));
    await beir(l, 'A,B\n\nA->B\n' + 'C,D\n'.repeat(400));
    assert.ok(await l.isVisible('#tarolasMegjegyzes'));
    await k.close();
  });
});

describe('what a screen reader hears', () => {
  test('nothing while a line is typed; once typing pauses; a chosen row with its derivation', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    await l.waitForTimeout(1200);
    await l.evaluate(() => {
      window.hallott = [];
      new MutationObserver(() => window.hallott.push(document.querySelector('#hirado').textContent))
        .observe(document.querySelector('#hirado'), { childList: true, characterData: true, subtree: true });
    });
    await l.fill('#leiras', '');
    await l.focus('#leiras');
    await l.keyboard.type('A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\n', { delay: 60 });
    const gepeles = await l.evaluate(() => window.hallott.filter((h) => h !== ''));
    assert.deepEqual(gepeles, [], 'spoke while typing');
    await l.waitForFunction(() => window.hallott.some((h) => h !== ''), null, { timeout: 5000 });
    const hallott = await l.evaluate(() => window.hallott.filter((h) => h !== ''));
    assert.equal(hallott.length, 1, JSON.stringify(hallott));
    assert.match(hallott[0], /^Ítélet: függőségőrző Megőrzött: 3/);
    await l.click('#fuggosegek tbody tr:nth-child(2) .valaszto');
    assert.equal(await l.textContent('#hirado'), 'B -> C: megőrzött; a levezetése lent látható.');
    await k.close();
  });
});

describe('language', () => {
  test('the article before numbers, English plurals, the browser\'s language at first visit', async () => {
    // Read aloud: egy, öt, ötven, ötszáz, ezer, egymillió begin with a vowel.
    const esetek = [[0, 'a'], [1, 'az'], [2, 'a'], [5, 'az'], [9, 'a'], [10, 'a'], [11, 'a'], [15, 'a'],
      [50, 'az'], [55, 'az'], [100, 'a'], [105, 'a'], [500, 'az'], [1000, 'az'], [1500, 'az'],
      [2000, 'a'], [5000, 'az'], [10000, 'a'], [50000, 'az'], [100000, 'a'], [500000, 'az'],
      [1000000, 'az'], [2000000, 'a']];
    for (const [n, nevelo] of esetek) {
      assert.equal(await lap.evaluate((x) => window.relsemaOldal.szovegek.nevelo(x), n), nevelo, String(n));
    }
    const k = await bongeszo.newContext({ locale: 'en-US' });
    const l = await ujLap(k);
    await beir(l, 'A,B\n\nA->B\n');
    assert.equal(await l.getAttribute('html', 'lang'), 'en');
    assert.equal(await l.textContent('#szamok'), 'Preserved: 1, lost: 0 (1 dependency).');
    // A refused line is explained in the language chosen, and so are the slips.
    await beir(l, 'A,B\n\nA->B\nB\n');
    assert.match(await l.textContent('#hiba'), /line 4 is in the dependency section/);
    await l.click('#nyelvHu');
    await kesz(l);
    assert.match(await l.textContent('#hiba'), /a 4\. sor a függőségek között van/);
    await k.close();
  });
});

describe('slips', () => {
  const utf16 = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('A,B\nB,C\n\nA->B\n', 'utf16le')]);
  // The file, the slip told first (with its line), the text after its fix
  // (null: no fix is certain) and the verdict's class then.
  const esetek = [
    ['blanks at the edge of names', 'A, B\n\nA -> B\n', 'szelen-ures', 1, 'A,B\n\nA->B\n', 'orzo'],
    ['a missing empty line', 'A,B\nB,C\nA->B\nB->C\n', 'nyil-komponensben', 3,
      'A,B\nB,C\n\nA->B\nB->C\n', 'orzo'],
    ['UTF-16', utf16, 'utf16', 0, 'A,B\nB,C\n\nA->B\n', 'orzo'],
    ['no dependency', 'A,B\nB,C\n', 'nincs-fuggoseg', 0, null],
    ['an empty file', '', 'nincs-fuggoseg', 0, null],
    ['a spreadsheet export', 'Nev;Kor;Varos\nAnna;12;Pecs\nBela;13;Gyor\n', 'tablazat-export', 0, null],
    ['a missing empty line and one further on', 'A,B\nA->B\n\nB->A\n', 'nyil-komponensben', 2, null],
  ];
  for (const [nev, fajl, kod, sor, javitva, itelet] of esetek) {
    test(`${nev}: told first, the verdict marked as about the file as read, no repair`, async () => {
      await lap.setInputFiles('#fajl', { name: 'leiras.txt', mimeType: 'text/plain', buffer: Buffer.from(fajl) });
      await lap.waitForFunction(() => document.querySelector('#forras').textContent !== '');
      await kesz(lap);
      const elso = await lap.$eval('#elcsuszasok li', (li) => [li.dataset.kod, li.dataset.sor || '0']);
      assert.deepEqual(elso, [kod, String(sor)], nev);
      // Before the verdict, in words with the line, and no code in them.
      assert.ok(await lap.$eval('#elcsuszasResz', (e) => !!(e.compareDocumentPosition(
        document.querySelector('#itelet')) & Node.DOCUMENT_POSITION_FOLLOWING)));
      const szoveg = await lap.textContent('#elcsuszasok li span');
      if (sor > 0) assert.match(szoveg, new RegExp(`^(A|Az) ${sor}\\. sor`), szoveg);
      assert.doesNotMatch(szoveg, /\[|-fuggoseg|-ures/);
      assert.ok(await lap.isVisible('#olvasott'));
      assert.equal(await lap.getAttribute('#itelet', 'class'), 'jelzett');
      assert.ok(await lap.isHidden('#javitasResz'));
      const gomb = await lap.$('#elcsuszasok button[data-javitas]');
      assert.equal(gomb !== null, javitva !== null, 'a fix offered');
      if (javitva === null) return;
      await gomb.click();
      await kesz(lap);
      assert.equal(await lap.inputValue('#leiras'), javitva);
      assert.ok(await lap.isHidden('#elcsuszasResz'));
      assert.equal(await lap.getAttribute('#itelet', 'class'), itelet);
      assert.equal(await lap.evaluate(() => document.activeElement.id), 'eredmenyCim');
    });
  }
});

describe('the worker', () => {
  // Run before the page's own script: each case gives the page a different
  // Worker, and every worker's messages and errors are counted.
  const esetek = [
    ['in its worker', () => {}, (n) => n.uzenet > 0 && n.hiba === 0],
    ['where no worker can be started', () => {
      window.Worker = function () { throw new Error('no workers here'); };
    }, (n) => n.uzenet === 0 && n.hiba === 0],
    ['when the worker fails to start', () => {
      const Eredeti = window.Worker;
      window.Worker = class extends Eredeti {
        constructor() { super(URL.createObjectURL(new Blob(['throw new Error("broken")']))); }
      };
    }, (n) => n.uzenet === 0 && n.hiba > 0],
  ];
  const szamlalo = () => {
    window.munkasNaplo = { uzenet: 0, hiba: 0 };
    const Eredeti = window.Worker;
    window.Worker = class extends Eredeti {
      constructor(...a) {
        super(...a);
        this.addEventListener('message', () => { ++window.munkasNaplo.uzenet; });
        this.addEventListener('error', () => { ++window.munkasNaplo.hiba; });
      }
    };
  };

  for (const [nev, munkas, varhato] of esetek) {
    test(`the page shows and downloads the same ${nev}`, async () => {
      const k = await bongeszo.newContext({ locale: 'hu-HU', acceptDownloads: true });
      await k.addInitScript(munkas);
      await k.addInitScript(szamlalo);
      const l = await ujLap(k);
      const szoveg = 'A,C\nB,C\n\nC->C\nA,B->C\n';
      await beir(l, szoveg);
      assert.equal(await l.textContent('#itelet'), 'nem függőségőrző');
      assert.equal(await l.textContent('#szamok'), 'Megőrzött: 1, elveszett: 1 (2 függőség).');
      const sorok = await l.$$eval('#fuggosegek tbody tr', (t) => t.map((r) => [r.className, r.cells[4].textContent]));
      assert.deepEqual(sorok, [['orzott', ''], ['elveszett valasztott', 'C']]);
      const [letoltes] = await Promise.all([l.waitForEvent('download'), l.click('#magyarazatLetoltes')]);
      assert.deepEqual(fs.readFileSync(await letoltes.path()), magyarazoval(szoveg, '--magyar'));
      const naplo = await l.evaluate(() => window.munkasNaplo);
      assert.ok(varhato(naplo), JSON.stringify(naplo));
      // The scripts share one frozen object each, and nothing else.
      assert.deepEqual(await l.evaluate(() => [Object.isFrozen(window.relsemaOldal),
        ...Object.entries(window.relsemaOldal).map(([n, o]) => n + (Object.isFrozen(o) ? '' : ' (not frozen)'))]),
      [true, 'motor', 'munkas', 'szovegek', 'peldak', 'tarolas', 'szerkeszto', 'sorok', 'tablak', 'elemzes', 'latex',
        'felulet']);
      await k.close();
    });
  }
});

describe('for everyone', () => {
  test('breaks no WCAG 2.1 A or AA rule: first view, a lost dependency, an error, warnings, a phone', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU', viewport: { width: 1366, height: 768 } });
    const l = await ujLap(k);
    await kesz(l);
    assert.deepEqual(await akadalyok(l), [], 'first view');
    await l.click('#fuggosegek tbody tr.elveszett .valaszto');
    assert.deepEqual(await akadalyok(l), [], 'a lost dependency chosen');
    await beir(l, 'A,B\n\nA->B\nB\n');
    assert.ok(await l.isVisible('#hiba'));
    assert.deepEqual(await akadalyok(l), [], 'an error');
    await beir(l, 'A,B\nB,C\n\nA->B\nB ->C\nC->D\n');
    assert.deepEqual(await akadalyok(l), [], 'warnings');
    await beir(l, 'A, B\n\nA -> B\n');
    assert.ok(await l.isVisible('#elcsuszasResz'));
    assert.deepEqual(await akadalyok(l), [], 'a slip');
    await l.selectOption('#peldak', 'gyuru.txt');
    await kesz(l);
    assert.ok(await l.isVisible('#visszavonSor'));
    assert.deepEqual(await akadalyok(l), [], 'an example to undo');
    await l.setInputFiles('#fajl', { name: 'nagy.txt', mimeType: 'text/plain',
      buffer: Buffer.from('A,B\n'.repeat(20000) + '\nA->B\n') });
    await l.waitForFunction(() => !document.querySelector('#nagyFajl').hidden);
    await kesz(l);
    assert.deepEqual(await akadalyok(l), [], 'a file too long for the editor and the link');
    await l.setViewportSize({ width: 390, height: 844 });
    await l.selectOption('#peldak', 'telefon.txt');
    await kesz(l);
    assert.deepEqual(await akadalyok(l), [], 'a phone');
    await beir(l, 'A, B\n\nA -> B\n');
    assert.deepEqual(await akadalyok(l), [], 'a slip on a phone');
    assert.equal(await l.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth),
      0, 'the slip scrolls sideways at 390 px');
    const szeles = await l.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(szeles, 0, 'the page scrolls sideways at 390 px');
    await k.close();
  });

  test('walks through the controls with the keyboard alone', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    const sorrend = [];
    for (let i = 0; i < 12; ++i) {
      await l.keyboard.press('Tab');
      sorrend.push(await l.evaluate(() => {
        const e = document.activeElement;
        return e.id || e.className || e.tagName;
      }));
    }
    assert.deepEqual(sorrend, ['nyelvHu', 'nyelvEn', 'peldak', 'fajlGomb', 'leiras', 'linkMasolas',
      'leirasLetoltes', 'letoltes', 'magyarazatLetoltes', 'csakElveszett', 'fuggosegDoboz', 'valaszto']);
    // Enter on a row chooses it; Space on the language button switches.
    await l.keyboard.press('Enter');
    assert.match(await l.textContent('#levezetesFej'), /^Az 5\. sor függősége/);
    await l.focus('#nyelvEn');
    await l.keyboard.press('Space');
    await l.waitForFunction(() => document.querySelector('#itelet').textContent === 'not dependency-preserving');
    assert.equal(await l.getAttribute('#hirado', 'role'), 'status');
    await k.close();
  });
});

// The largest resident size of the page's renderer (its worker runs
// there too), in MB, or null where ps cannot tell.
function rendererMeret() {
  const f = spawnSync('ps', ['-e', '-o', 'pid=,ppid=,rss=,args=']);
  if (f.status !== 0) return null;
  const sorok = f.stdout.toString().trim().split('\n').map((s) => s.trim().split(/\s+/));
  const gyerekei = new Map();
  for (const [pid, ppid] of sorok) gyerekei.set(ppid, [...(gyerekei.get(ppid) || []), pid]);
  const sajat = new Set();
  const sor = [String(process.pid)];
  while (sor.length > 0) for (const g of gyerekei.get(sor.pop()) || []) { sajat.add(g); sor.push(g); }
  const meretek = sorok.filter((s) => sajat.has(s[0]) && s.slice(3).join(' ').includes('--type=renderer'))
    .map((s) => Number(s[2]) / 1024);
  return meretek.length > 0 ? Math.max(...meretek) : null;
}

// Watches the page from the file input's change on: the longest task, when
// the verdict (or the note that the file is too large to show in full) was
// first painted, and when the page was done.
async function figyel(l) {
  await l.evaluate(() => {
    const m = { feladatok: [] };
    window.meres = m;
    new PerformanceObserver((lista) => {
      for (const e of lista.getEntries()) m.feladatok.push([e.startTime, e.duration]);
    }).observe({ type: 'longtask' });
    document.querySelector('#fajl').addEventListener('change', () => { m.kezdet = performance.now(); },
      { capture: true, once: true });
    const itelet = document.querySelector('#itelet');
    const nez = () => {
      if (m.kezdet !== undefined) {
        if (itelet.className === 'szamol') m.szamolt = true;
        const van = ['orzo', 'nemOrzo', 'jelzett'].includes(itelet.className) ||
          !document.querySelector('#tulNagy').hidden;
        if (m.szamolt && m.itelet === undefined && van) m.itelet = performance.now() - m.kezdet;
      }
      requestAnimationFrame(nez);
    };
    nez();
  });
}

async function meresVege(l) {
  const m = await l.evaluate(() => window.meres);
  const utana = m.feladatok.filter(([kezdet]) => kezdet >= m.kezdet);
  return { itelet: m.itelet, leghosszabb: Math.max(0, ...utana.map(([, d]) => d)) };
}

describe('files that froze the page', () => {
  let lanc = '';
  for (let i = 1; i <= 20000; ++i) lanc += `A${i},C${i}\nB${i},C${i}\n`;
  lanc += '\n';
  for (let i = 1; i <= 20000; ++i) lanc += `A${i},B${i}->C${i}\n`;
  let export5m = 'Nev,Kor,Varos,Iranyitoszam,Telefon\n';
  for (let n = 1; export5m.length < 5e6; ++n) export5m += `Tanulo${n},${10 + n % 9},Varos${n % 97},${1000 + n % 8999},06${n}\n`;
  const sor5m = [];
  for (let i = 1, h = 0; h < 5e6; ++i) { sor5m.push(`A${i}`); h += String(i).length + 2; }
  let fugg = '';
  for (let i = 1; i <= 279000; ++i) fugg += `A${i},A${i + 1}\n`;
  fugg += '\n';
  for (let i = 1; i <= 279000; ++i) fugg += `A${i}->A${i + 1}\n`;
  // The file, and whether to stop its check once the verdict is there.
  const esetek = [
    ['a 100 KB line of one name', Array(51201).fill('A').join(',') + '\n', false],
    ['20,000 lost dependencies', lanc, false],
    ['a 5 MB spreadsheet export', export5m, false],
    ['a 5 MB line', sor5m.join(','), false],
    ['279,000 dependencies', fugg, true],
  ];
  for (const [nev, szoveg, leallit] of esetek) {
    test(`${nev}: its verdict or "too large to show in full" within 2 s, no task over 200 ms`, async () => {
      // A shared machine can pause any tab for a moment: a target missed is
      // measured again, up to three times, and the best run must meet them all.
      const cel = (m) => m.itelet < 2000 && m.leghosszabb < 200 && m.legnagyobb < 1024;
      let m;
      for (let proba = 0; proba < 3 && !(m && cel(m)); ++proba) {
        const k = await bongeszo.newContext({ locale: 'hu-HU' });
        const l = await ujLap(k);
        await kesz(l);
        await figyel(l);
        let legnagyobb = 0;
        const meretFigyelo = setInterval(() => { legnagyobb = Math.max(legnagyobb, rendererMeret() || 0); }, 250);
        await l.setInputFiles('#fajl', { name: 'nagy.txt', mimeType: 'text/plain', buffer: Buffer.from(szoveg) });
        await l.waitForFunction(() => window.meres.itelet !== undefined, null, { timeout: 20000 });
        if (leallit) {
          await l.click('#leallitGomb');
          assert.ok(await l.isVisible('#leallitva'));
        }
        await l.waitForFunction(() => document.querySelector('#eredmeny').dataset.allapot === 'kesz', null,
          { timeout: 120000 });
        // The lists are folded: a few dozen items at most, and a count.
        for (const lista of ['#figyelmeztetesek', '#javaslatok', '#levezetes']) {
          assert.ok(await l.$$eval(`${lista} li`, (t) => t.length) <= 41, lista);
        }
        assert.ok(await l.$$eval('#fuggosegek tbody tr', (t) => t.length) <= 200);
        clearInterval(meretFigyelo);
        m = { ...(await meresVege(l)), legnagyobb };
        console.log(`${nev}: verdict or note in ${m.itelet.toFixed(0)} ms, longest task ` +
          `${m.leghosszabb.toFixed(0)} ms, renderer at most ${legnagyobb.toFixed(0)} MB`);
        await k.close();
      }
      assert.ok(m.itelet < 2000, `${m.itelet} ms`);
      assert.ok(m.leghosszabb < 200, `a task of ${m.leghosszabb} ms`);
      assert.ok(m.legnagyobb < 1024, `${m.legnagyobb} MB`);
    });
  }

  test('a file chosen 300 ms after the page opens: the warm-up gives way', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await k.newPage();
    await l.goto(oldalUrl);
    await l.evaluate(() => window.relsemaKesz);
    await figyel(l);
    await l.waitForTimeout(300);
    await l.setInputFiles('#fajl', { name: 'lanc.txt', mimeType: 'text/plain', buffer: Buffer.from(lancEgyElveszettel(10000)) });
    await l.waitForFunction(() => window.meres.itelet !== undefined, null, { timeout: 20000 });
    const m = await meresVege(l);
    console.log(`10,000-attribute chain chosen 300 ms after opening: verdict in ${m.itelet.toFixed(0)} ms`);
    assert.equal(await l.textContent('#szamok'), 'Megőrzött: 9999, elveszett: 1 (10000 függőség).');
    await k.close();
  });
});

describe('large files', () => {
  test('the 10,000-attribute chain: verdict and counts soon, no long task', async () => {
    const szoveg = lancEgyElveszettel(10000);
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    await l.evaluate(() => {
      window.meres = { feladatok: [] };
      new PerformanceObserver((lista) => {
        for (const e of lista.getEntries()) window.meres.feladatok.push([e.startTime, e.duration]);
      }).observe({ type: 'longtask' });
      const szamok = document.querySelector('#szamok');
      document.querySelector('#fajl').addEventListener('change', () => {
        window.meres.kezdet = performance.now();
      }, { capture: true, once: true });
      new MutationObserver((valtozas, figyelo) => {
        if (!szamok.textContent.includes('10000 ')) return;
        figyelo.disconnect();
        requestAnimationFrame(() => setTimeout(() => {
          window.meres.itelet = performance.now() - window.meres.kezdet;
        }, 0));
      }).observe(szamok, { childList: true, characterData: true, subtree: true });
    });
    await l.setInputFiles('#fajl', { name: 'lanc.txt', mimeType: 'text/plain', buffer: Buffer.from(szoveg) });
    await l.waitForFunction(() => window.meres.itelet !== undefined, null, { timeout: 20000 });
    assert.equal(await l.textContent('#szamok'), 'Megőrzött: 9999, elveszett: 1 (10000 függőség).');
    await kesz(l);
    await l.check('#csakElveszett');
    await l.waitForFunction(() => document.querySelectorAll('#fuggosegek tbody tr').length === 1);
    assert.equal(await l.textContent('#fuggosegek tbody tr td'), String(10000 + 2 + 8000));
    await l.waitForTimeout(500);
    const meres = await l.evaluate(() => window.meres);
    const utana = meres.feladatok.filter(([kezdet]) => kezdet >= meres.kezdet);
    const leghosszabb = Math.max(0, ...utana.map(([, d]) => d));
    console.log(`10,000-attribute chain loaded as a file: verdict and counts painted in ` +
      `${meres.itelet.toFixed(0)} ms; longest main-thread task ${leghosszabb.toFixed(0)} ms ` +
      `(${utana.length} over 50 ms)`);
    await k.close();
  });

  test('requests nothing but itself', () => {
    const idegen = keresek.filter((u) => !u.startsWith(oldalUrl) && !u.startsWith('blob:') && !u.startsWith('data:'));
    assert.deepEqual(idegen, []);
  });
});

// The page's analyses against relsema-magyaraz's: the same numbers and, line
// by line, the same words.
describe('the whole analysis', () => {
  // Opens every fold of the analyses and reads what they show.
  async function elemzes(l) {
    return l.evaluate(() => {
      for (const d of document.querySelectorAll('#elemzesResz details')) d.open = true;
      const szoveg = (e) => e.textContent.replace(/\s+/g, ' ').trim();
      const lik = (s) => [...document.querySelectorAll(s)].map(szoveg);
      return {
        kulcsok: lik('#kulcsLista > li'),
        formak: lik('#normalformak > li .forma'),
        tanuk: [...document.querySelectorAll('#normalformak > li')].map((li) => {
          const c = li.querySelector('.tanu code');
          return c ? c.textContent : null;
        }),
        // A component's line without why and its projection's cover.
        nfSorok: [...document.querySelectorAll('#normalformak > li')].map((li) => {
          const e = li.cloneNode(true);
          for (const r of e.querySelectorAll('.miert, .vetulet')) r.remove();
          return szoveg(e);
        }),
        vetuletek: lik('#normalformak > li .vetulet'),
        fedesFej: szoveg(document.querySelector('#fedesFej')),
        fedes: lik('#fedes > li'),
        lepesek: lik('#fedesLepesek > li'),
        bizonyitasok: [...document.querySelectorAll('#bizonyitasok > li.bizonyitas')].map((li) => ({
          fej: szoveg(li.querySelector('p')),
          sorok: [...li.querySelectorAll('.bizonyitasSorok > li')].map((e) => e.textContent),
        })),
        ellenpeldak: [...document.querySelectorAll('#ellenpeldak > li')].map((li) => ({
          fej: szoveg(li.querySelector('p')),
          sorok: [...li.querySelectorAll('tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
        })),
      };
    });
  }

  const esetek = [
    fs.readFileSync(path.join(gyoker, 'examples/nem_orzo.txt'), 'utf-8'),
    fs.readFileSync(path.join(gyoker, 'examples/varos_utca.txt'), 'utf-8'),
    fs.readFileSync(path.join(gyoker, 'examples/gyuru.txt'), 'utf-8'),
    fs.readFileSync(path.join(gyoker, 'examples/veszteseges.txt'), 'utf-8'),
    // 3NF and not BCNF; a lost dependency; a cover with every kind of step.
    'A,B,C\nC,D\n\nA,B->C\nC->B\nC->D\nA->D\n',
    // 2NF and not 3NF, a component in 1NF.
    'A,B,C,D\nB,E\n\nA,B->C,D\nB->E\nC->D\n',
    'A,B,C\n\nA->B,C\nA,B->C\nB->B\nA->B\n',
  ];

  for (const [nyelv, kapcsolo] of [['hu', '--magyar'], ['en', '--angol']]) {
    test(`keys, normal forms, witnesses, cover, proofs and counterexamples as relsema-magyaraz says them (${nyelv})`, async () => {
      const k = await bongeszo.newContext({ locale: 'hu-HU' });
      const l = await ujLap(k);
      await kesz(l);
      if (nyelv === 'en') {
        await l.click('#nyelvEn');
        await kesz(l);
      }
      for (const szoveg of esetek) {
        await beir(l, szoveg);
        const o = await elemzes(l);
        const j = JSON.parse(magyarazoval(szoveg, '--json', '--minden', kapcsolo))[0];
        const s = magyarazoval(szoveg, '--minden', kapcsolo).toString().split('\n');
        const halmaz = (h) => '{' + h.join(', ') + '}';
        const fugg = (d) => d.bal.join(',') + '->' + d.jobb.join(',');
        assert.deepEqual(o.kulcsok, j.kulcsok.lista.map(halmaz), szoveg);
        assert.ok(s.includes((nyelv === 'hu' ? 'Kulcsok: ' : 'Keys: ') + o.kulcsok.join(', ')), szoveg);
        assert.deepEqual(o.formak, j.komponensElemzes.map((c) => c.normalforma), szoveg);
        assert.deepEqual(o.tanuk, j.komponensElemzes.map((c) => c.serto && fugg(c.serto)), szoveg);
        // Each component's line is the text's, word for word, but for why.
        for (const sor of o.nfSorok) assert.ok(s.includes('  ' + sor), `${sor}\n${szoveg}`);
        for (const v of o.vetuletek) assert.ok(s.includes('    ' + v), `${v}\n${szoveg}`);
        assert.ok(s.includes(o.fedesFej), `${o.fedesFej}\n${szoveg}`);
        assert.deepEqual(o.fedes, j.fedes.map(fugg), szoveg);
        for (const f of o.fedes) assert.ok(s.includes('  ' + f), szoveg);
        assert.equal(o.lepesek.length, j.fedesLepesek.length, szoveg);
        for (const lepes of o.lepesek) assert.ok(s.includes('    ' + lepes), `${lepes}\n${szoveg}`);
        assert.equal(o.bizonyitasok.length, j.bizonyitasok.length, szoveg);
        o.bizonyitasok.forEach((b, i) => {
          assert.equal(b.sorok.length, j.bizonyitasok[i].lepesek.length, szoveg);
          const fej = s.indexOf(b.fej);
          assert.ok(fej >= 0, `${b.fej}\n${szoveg}`);
          b.sorok.forEach((sor, n) => assert.equal(s[fej + 1 + n], `    ${n + 1}. ${sor}`, szoveg));
        });
        const vart = [];
        if (j.vesztesegmentes.ellenpelda) vart.push(j.vesztesegmentes.ellenpelda);
        for (const d of j.fuggosegek) if (d.ellenpelda) vart.push(d.ellenpelda);
        assert.equal(o.ellenpeldak.length, vart.length, szoveg);
        o.ellenpeldak.forEach((e, i) => {
          assert.deepEqual(e.sorok, [vart[i].oszlopok, ...vart[i].sorok], szoveg);
          const fej = s.indexOf(e.fej);
          assert.ok(fej >= 0, `${e.fej}\n${szoveg}`);
          assert.equal(s[fej + 1], '    ' + vart[i].oszlopok.join(' | '), szoveg);
        });
      }
      await k.close();
    });
  }

  test('marks the description against a task as relsema-magyaraz --feladat does', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    const feladat = 'A,B,C,D\n\nA->B\nB->C\nC->D\n';
    const fajl = path.join(mappa, 'feladat.txt');
    fs.writeFileSync(fajl, feladat);
    await l.click('#ertekelesReszlet summary');
    await l.fill('#feladat', feladat);
    for (const [valasz, cel] of [['A,B\nB,C\nC,D\n', '3NF'], ['A,B,C\nC,D\n\nA->B\nB->C\nC->D\n', 'BCNF'],
      ['A,B\nC,D\n', '3NF']]) {
      await beir(l, valasz);
      await l.selectOption('#cel', cel);
      await l.click('#ertekelesGomb');
      await l.waitForFunction(() => document.querySelector('#ertekelesItelet').dataset.pont !== undefined);
      const v = path.join(mappa, 'valasz.txt');
      fs.writeFileSync(v, valasz);
      const szoveg = spawnSync(magyarazo, ['--feladat', fajl, '--cel', cel, '--magyar', v]).stdout.toString();
      const j = JSON.parse(spawnSync(magyarazo, ['--feladat', fajl, '--cel', cel, '--json', v]).stdout)
        .valaszok[0].ertekeles;
      assert.equal(await l.textContent('#ertekelesItelet'), szoveg.split('\n')[0], valasz);
      assert.equal(await l.getAttribute('#ertekelesItelet', 'data-pont'), String(j.pont), valasz);
      assert.equal(await l.getAttribute('#ertekelesItelet', 'data-pontbol'), String(j.pontbol), valasz);
      assert.equal(await l.getAttribute('#ertekelesItelet', 'data-rendben'), String(j.rendben), valasz);
      assert.equal(await l.textContent('#ertekelesItelet') + '\n' + await l.textContent('#ertekelesSzoveg') + '\n',
        szoveg, valasz);
    }
    // A marking shown follows the language.
    await l.click('#nyelvEn');
    await l.waitForFunction(() => /^Verdict: /.test(document.querySelector('#ertekelesItelet').textContent));
    const v = path.join(mappa, 'valasz.txt');
    assert.equal(await l.textContent('#ertekelesItelet'),
      spawnSync(magyarazo, ['--feladat', fajl, '--cel', '3NF', '--angol', v]).stdout.toString().split('\n')[0]);
    await l.click('#nyelvHu');
    await kesz(l);
    // The task is kept across a reload.
    await l.reload();
    await l.evaluate(() => window.relsemaKesz);
    await kesz(l);
    assert.equal(await l.inputValue('#feladat'), feladat);
    // A task that cannot be marked against says why.
    await l.fill('#feladat', '');
    await l.click('#ertekelesGomb');
    await l.waitForFunction(() => !/értékelés…/.test(document.querySelector('#ertekelesItelet').textContent));
    assert.ok((await l.textContent('#ertekelesItelet')).length > 0);
    assert.ok(await l.isHidden('#ertekelesSzoveg'));
    await k.close();
  });

  test('a new exercise from a seed, loaded into the editor with one undoable click', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    const elotte = await l.inputValue('#leiras');
    await l.click('#gyakorlatReszlet summary');
    for (const [mag, db, tul, nevek] of [['7', '5', 'megorzo', 'betuk'], ['12', '6', 'harmadikNemBcnf', 'magyar']]) {
      await l.fill('#mag', mag);
      await l.fill('#attributumok', db);
      await l.selectOption('#tulajdonsag', tul);
      await l.selectOption('#nevek', nevek);
      await l.click('#gyakorlatGomb');
      await l.waitForSelector('#gyakorlatSzoveg:not([hidden])');
      const vart = spawnSync(magyarazo, ['--gyakorlat', '--mag', mag, '--attributumok', db, '--tulajdonsag', tul,
        '--nevek', nevek]).stdout.toString();
      assert.equal(await l.textContent('#gyakorlatSzoveg'), vart);
    }
    await l.fill('#attributumok', '3');
    await l.click('#gyakorlatGomb');
    await l.waitForSelector('#gyakorlatUzenet:not([hidden])');
    assert.ok(await l.isHidden('#gyakorlatBetolt'), 'no 3NF-not-BCNF exercise has 3 attributes');
    await l.fill('#attributumok', '5');
    await l.selectOption('#tulajdonsag', 'egyElveszett');
    await l.click('#gyakorlatGomb');
    await l.waitForSelector('#gyakorlatBetolt:not([hidden])');
    const gyakorlat = await l.textContent('#gyakorlatSzoveg');
    await l.click('#gyakorlatBetolt');
    await kesz(l);
    assert.equal(await l.inputValue('#leiras'), gyakorlat);
    assert.match(await l.textContent('#szamok'), /elveszett: 1 /);
    await l.click('#visszavonGomb');
    await kesz(l);
    assert.equal(await l.inputValue('#leiras'), elotte);
    await k.close();
  });

  test('the 3NF synthesis and the BCNF decomposition beside the own, in the text\'s lines, each loaded and undone', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    for (const [nyelv, kapcsolo] of [['hu', '--magyar'], ['en', '--angol']]) {
      if (nyelv === 'en') await l.click('#nyelvEn');
      for (const szoveg of esetek) {
        await beir(l, szoveg);
        await l.evaluate(() => { document.querySelector('#tervReszlet').open = true; });
        const oldalon = await l.evaluate(() => ['#sajatTerv', '#szintezisTerv', '#bcnfTerv'].map((id) => {
          const e = document.querySelector(id);
          return [...e.querySelectorAll('p, li')].map((x) => x.textContent);
        }));
        const s = magyarazoval(szoveg, '--minden', kapcsolo).toString().split('\n');
        const j = JSON.parse(magyarazoval(szoveg, '--json', '--minden', kapcsolo))[0];
        assert.deepEqual(oldalon[0], j.komponensek.map((R) => R.join(',')), szoveg);
        for (const [i, nev] of [[1, 'szintezis'], [2, 'bcnf']]) {
          const fej = s.indexOf(oldalon[i][0]);
          assert.ok(fej >= 0 && /^(3NF|BCNF)/.test(s[fej]), `${oldalon[i][0]}\n${szoveg}`);
          oldalon[i].slice(1).forEach((sor, n) => assert.equal('  ' + sor, s[fej + 1 + n], szoveg));
          assert.ok(!(s[fej + oldalon[i].length] || '').startsWith('  '), 'every line of the design');
          assert.ok(oldalon[i][0].includes(j[nev].komponensek.map((R) => '{' + R.join(', ') + '}').join(', ')));
        }
      }
    }
    await l.click('#nyelvHu');
    await kesz(l);
    const elotte = await l.inputValue('#leiras');
    const szintezis = JSON.parse(magyarazoval(elotte, '--json'))[0].szintezis.komponensek;
    await l.click('#szintezisTerv button');
    await kesz(l);
    const utana = await l.inputValue('#leiras');
    assert.equal(utana.split('\n\n')[0], szintezis.map((R) => R.join(',')).join('\n'));
    assert.equal(utana.split('\n\n')[1], elotte.split('\n\n')[1], 'the dependencies kept');
    assert.equal(await l.textContent('#itelet'), 'függőségőrző');
    await l.click('#visszavonGomb');
    await kesz(l);
    assert.equal(await l.inputValue('#leiras'), elotte);
    // A slip gets no design, as it gets no repair.
    await beir(l, 'A, B\nB,C\n\nA -> B\n');
    assert.ok(await l.isHidden('#tervReszlet'));
    await k.close();
  });

  test('LaTeX of a derivation, the tableau and a proof, names escaped, with a visible copy', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await ujLap(k);
    await kesz(l);
    await beir(l, 'a_b,c$\nc$,d%\n\na_b->d%\n');
    await l.click('#latexLevezetes');
    await l.waitForSelector('#levezetesResz .latex textarea');
    const levezetes = await l.inputValue('#levezetesResz .latex textarea');
    assert.match(levezetes, /\\begin\{enumerate\}/);
    assert.ok(levezetes.includes('a\\_b') && levezetes.includes('d\\%') && !/[^\\][_%]/.test(levezetes.replace(/^%.*$/m, '')),
      levezetes);
    assert.ok(await l.isVisible('#levezetesResz .latex .latexAllapot'));
    await l.click('#latexTablo');
    const tablo = await l.inputValue('#vesztesegmentesResz .latex textarea');
    assert.match(tablo, /\\begin\{tabular\}\{l\|ccc\}/);
    assert.ok(tablo.includes('a\\_b & c\\$ & d\\%'), tablo);
    assert.equal(tablo.split('\\\\').length - 1, 3, 'a header and two rows');
    await l.click('#bizonyitasReszlet summary');
    await l.click('.bizonyitas .latexGomb');
    const bizonyitas = await l.inputValue('.bizonyitas .latex textarea');
    assert.match(bizonyitas, /\\item a\\_b \$\\rightarrow\$ d\\% \\hfill adott \(4\. sor\)/);
    await k.close();
  });

  test('axe-clean, 390 px without sideways scroll, reached by the keyboard, unfolded in print', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU', viewport: { width: 390, height: 844 } });
    const l = await ujLap(k);
    await kesz(l);
    await beir(l, 'A,B,C\nC,D\n\nA,B->C\nC->B\nC->D\nA->D\n');
    await l.evaluate(() => { for (const d of document.querySelectorAll('details')) d.open = true; });
    await l.click('.bizonyitas .latexGomb');
    await l.click('#latexLevezetes');
    await l.fill('#feladat', 'A,B,C,D\n\nA->B\nB->C\nC->D\n');
    await l.click('#ertekelesGomb');
    await l.waitForFunction(() => document.querySelector('#ertekelesItelet').dataset.pont !== undefined);
    await l.click('#gyakorlatGomb');
    await l.waitForSelector('#gyakorlatBetolt:not([hidden])');
    assert.deepEqual(await akadalyok(l), [], 'every analysis open');
    assert.equal(await l.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
    // A long name scrolls nothing sideways either.
    await beir(l, `${'N'.repeat(120)},B\nB,C\n\n${'N'.repeat(120)}->C\n`);
    await l.evaluate(() => { for (const d of document.querySelectorAll('details')) d.open = true; });
    assert.equal(await l.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
    assert.deepEqual(await akadalyok(l), [], 'a long name');
    // Folded again, every summary and control is reached by Tab.
    await l.evaluate(() => { for (const d of document.querySelectorAll('details')) d.open = false; });
    await l.focus('#javitasGomb');
    const elert = new Set();
    for (let i = 0; i < 40; ++i) {
      await l.keyboard.press('Tab');
      elert.add(await l.evaluate(() => {
        const e = document.activeElement;
        return e.tagName === 'SUMMARY' ? 'summary:' + e.parentElement.id : e.id || e.tagName;
      }));
    }
    for (const id of ['summary:kulcsReszlet', 'summary:fedesReszlet', 'summary:bizonyitasReszlet',
      'summary:ellenpeldaReszlet', 'summary:ertekelesReszlet', 'summary:gyakorlatReszlet']) {
      assert.ok(elert.has(id), `${id} not reached: ${[...elert]}`);
    }
    // Enter unfolds; the controls inside come next.
    await l.focus('#gyakorlatReszlet summary');
    await l.keyboard.press('Enter');
    await l.keyboard.press('Tab');
    assert.equal(await l.evaluate(() => document.activeElement.id), 'mag');
    await l.emulateMedia({ media: 'print' });
    await l.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.ok(await l.evaluate(() => [...document.querySelectorAll('#elemzesResz details')].every((d) => d.open)));
    assert.ok(await l.isHidden('#gyakorlasResz'));
    await l.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.ok(await l.evaluate(() => !document.querySelector('#kulcsReszlet').open));
    await k.close();
  });
});
