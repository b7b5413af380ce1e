// The lossless join's chase step by step on the page: the starting tableau,
// every step and the final tableau with the numbers relsema-magyaraz --json
// gives and the words its --minden text prints, in both languages; folded
// past a few dozen steps; a LaTeX copy; axe-clean, keyboard-usable, 390 px
// without sideways scroll.
//
// Needs build/relsema-magyaraz and build-web/relsema.html.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const magyarazo = path.join(gyoker, 'build/relsema-magyaraz');
const oldalUrl = pathToFileURL(process.env.RELSEMA_OLDAL || path.join(gyoker, 'build-web/relsema.html')).href;
const axe = fs.readFileSync(path.join(gyoker, 'node_modules/axe-core/axe.min.js'), 'utf-8');
const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'relsema-uldozes-'));

function magyarazoval(szoveg, ...kapcsolok) {
  const fajl = path.join(mappa, 'm.txt');
  fs.writeFileSync(fajl, szoveg);
  return spawnSync(magyarazo, [...kapcsolok, fajl]).stdout.toString();
}

// A chain of n components Ai,Ai+1 with the dependencies both ways: a chase
// of many steps.
function lanc(n) {
  let s = '';
  for (let i = 1; i <= n; ++i) s += `A${i},A${i + 1}\n`;
  s += '\n';
  for (let i = 1; i <= n; ++i) s += `A${i + 1}->A${i}\nA${i}->A${i + 1}\n`;
  return s;
}

const esetek = [
  fs.readFileSync(path.join(gyoker, 'examples/nem_orzo.txt'), 'utf-8'),
  fs.readFileSync(path.join(gyoker, 'examples/veszteseges.txt'), 'utf-8'),
  // Lossless in two steps; a right side of two columns.
  'A,B\nB,C\nA,D\n\nB->C\nA->D\nC,D->A\n',
  'A,B\nA,C\nC,D,E\n\nA->B,C\nC->D,E\n',
  // Lossy with shared b's; an attribute in no component.
  'A,B\nC,D\nB,D\n\nB->C\nD->A\n',
  'A,B\nB,C\n\nB->D\n',
  lanc(30),
];

let bongeszo;

async function lapot(k) {
  const l = await k.newPage();
  await l.goto(oldalUrl);
  await l.evaluate(() => window.relsemaKesz);
  await kesz(l);
  return l;
}

async function kesz(l) {
  await l.waitForFunction(() => document.querySelector('#eredmeny').dataset.allapot === 'kesz', null,
    { timeout: 20000 });
}

async function beir(l, szoveg) {
  await l.fill('#leiras', szoveg);
  await kesz(l);
}

async function akadalyok(l) {
  if (!(await l.evaluate(() => typeof window.axe !== 'undefined'))) await l.addScriptTag({ content: axe });
  const eredmeny = await l.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }));
  return eredmeny.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`);
}

// What the chase's view shows, every step unfolded.
async function uldozes(l) {
  await l.evaluate(() => { document.querySelector('#uldozesReszlet').open = true; });
  while (await l.isVisible('#uldozesLepesek .tobbGomb button')) await l.click('#uldozesLepesek .tobbGomb button');
  return l.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const tabla = (id) => [...$(id).querySelectorAll('tr')].map((tr) => [...tr.cells].map((c) => c.textContent));
    return {
      rejtett: $('uldozesReszlet').hidden,
      nincs: $('uldozesNincs').hidden ? null : $('uldozesNincs').textContent,
      fej: document.querySelector('#uldozesTartalom [data-sz="uldozesFej"]').textContent,
      kezdo: tabla('uldozesKezdo'),
      vegso: tabla('uldozesVegso'),
      teljes: [...$('uldozesVegso').querySelectorAll('tr.teljes th')].map((th) => th.textContent),
      lepesek: [...$('uldozesLepesek').children].filter((li) => !li.classList.contains('tobbGomb'))
        .map((li) => ({ sor: Number(li.dataset.sor), szoveg: li.textContent })),
      nincsLepes: !$('uldozesNincsLepes').hidden,
      itelet: $('uldozesItelet').textContent,
    };
  });
}

before(async () => {
  bongeszo = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await bongeszo?.close();
  fs.rmSync(mappa, { recursive: true, force: true });
});

describe('the chase step by step', () => {
  for (const [nyelv, kapcsolo] of [['hu', '--magyar'], ['en', '--angol']]) {
    test(`shows relsema-magyaraz's tableaux, steps and verdict in its words and numbers (${nyelv})`, async () => {
      const k = await bongeszo.newContext({ locale: nyelv === 'hu' ? 'hu-HU' : 'en-GB' });
      const l = await lapot(k);
      for (const szoveg of esetek) {
        await beir(l, szoveg);
        const o = await uldozes(l);
        const j = JSON.parse(magyarazoval(szoveg, '--json', kapcsolo))[0];
        const u = j.vesztesegmentes.uldozes;
        const s = magyarazoval(szoveg, '--minden', kapcsolo).split('\n');
        assert.ok(u.mutatva, szoveg);
        assert.equal(o.rejtett, false, szoveg);
        assert.equal(o.nincs, null, szoveg);
        // The numbers: the console's symbols and rows, the lossless join's verdict.
        const szim = (x) => x === 0 ? 'a' : 'b' + x;
        const vart = (sorok) => [['', ...u.oszlopok], ...sorok.map((sor, r) => [`R${r + 1}`, ...sor.map(szim)])];
        assert.deepEqual(o.kezdo, vart(u.kezdo), szoveg);
        assert.deepEqual(o.vegso, vart(u.vegso), szoveg);
        assert.equal(u.komponens === null, j.vesztesegmentes.igen === false, szoveg);
        assert.deepEqual(o.teljes, u.komponens === null ? [] : [`R${u.komponens}`], szoveg);
        assert.deepEqual(o.lepesek.map((x) => x.sor), u.lepesek.map((x) => x.sor), szoveg);
        assert.equal(o.nincsLepes, u.lepesek.length === 0, szoveg);
        // The words: each line as the text prints it (the text shows the first 40 steps).
        const fej = s.indexOf(o.fej);
        assert.ok(fej >= 0, `${o.fej}\n${szoveg}`);
        const cimke = (c, n) => c.padEnd(1 + String(n).length);
        const tablaSorai = (t) => t.map((sor) => '    ' + cimke(sor[0], t.length - 1) + ' | ' + sor.slice(1).join(' | '));
        assert.deepEqual(s.slice(fej + 2, fej + 2 + o.kezdo.length), tablaSorai(o.kezdo), szoveg);
        let i = fej + 2 + o.kezdo.length;
        o.lepesek.slice(0, 40).forEach((lepes, n) => assert.equal(s[i + n], `  ${n + 1}. ${lepes.szoveg}`, szoveg));
        i += Math.min(o.lepesek.length, 40) + (o.lepesek.length > 40 || o.lepesek.length === 0 ? 1 : 0);
        assert.deepEqual(s.slice(i + 1, i + 1 + o.vegso.length), tablaSorai(o.vegso), szoveg);
        assert.equal(s[i + 1 + o.vegso.length], '  ' + o.itelet, szoveg);
      }
      // Past the size it is shown for, it says so in the text's words.
      let nagy = '';
      for (let r = 1; r <= 41; ++r) nagy += `A,B${r}\n`;
      await beir(l, nagy + '\nA->B1\n');
      const o = await uldozes(l);
      assert.ok(o.nincs && magyarazoval(nagy + '\nA->B1\n', '--minden', kapcsolo).split('\n').includes(o.nincs), o.nincs);
      assert.ok(await l.isHidden('#uldozesTartalom'));
      await k.close();
    });
  }

  test('folds past a few dozen steps, and copies the chase as LaTeX', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU' });
    const l = await lapot(k);
    await beir(l, lanc(30));
    await l.evaluate(() => { document.querySelector('#uldozesReszlet').open = true; });
    const osszes = JSON.parse(magyarazoval(lanc(30), '--json'))[0].vesztesegmentes.uldozes.lepesek.length;
    assert.ok(osszes > 40, String(osszes));
    assert.equal(await l.locator('#uldozesLepesek > li:not(.tobbGomb)').count(), 30);
    await l.focus('#uldozesLepesek .tobbGomb button');
    await l.keyboard.press('Enter');
    assert.equal(await l.locator('#uldozesLepesek > li:not(.tobbGomb)').count(), Math.min(osszes, 130));

    await beir(l, 'a_b,c$\nc$,d%\n\nc$->d%\n');
    await l.evaluate(() => { document.querySelector('#uldozesReszlet').open = true; });
    await l.click('#latexUldozes');
    const latex = await l.inputValue('#uldozesReszlet .latex textarea');
    assert.equal((latex.match(/\\begin\{tabular\}\{l\|ccc\}/g) || []).length, 2, latex);
    assert.ok(latex.includes('a\\_b & c\\$ & d\\%'), latex);
    assert.match(latex, /\\item c\\\$ \$\\rightarrow\$ d\\% \(a 4\. sor\): R1 és R2 .* \$b_\{1\}\$ helyébe \$a\$ lép/);
    assert.match(latex, /\$\\checkmark\$ \$R_\{1\}\$ & \$a\$ & \$a\$ & \$a\$/);
    assert.ok(latex.trimEnd().endsWith('R1 csupa kitüntetett: veszteségmentes'), latex);
    await k.close();
  });

  test('axe-clean, 390 px without sideways scroll, reached by the keyboard', async () => {
    const k = await bongeszo.newContext({ locale: 'hu-HU', viewport: { width: 390, height: 844 } });
    const l = await lapot(k);
    for (const szoveg of [esetek[3], `${'N'.repeat(120)},B\nB,C\n\n${'N'.repeat(120)}->C\nB->${'N'.repeat(120)}\n`, lanc(30)]) {
      await beir(l, szoveg);
      await l.evaluate(() => { for (const d of document.querySelectorAll('details')) d.open = true; });
      await l.click('#latexUldozes');
      assert.deepEqual(await akadalyok(l), [], szoveg);
      assert.equal(await l.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0, szoveg);
    }
    // Folded, its summary is reached by Tab and Enter unfolds it; inside,
    // the tableaux' regions and the LaTeX button come next.
    await beir(l, esetek[3]);
    await l.evaluate(() => { for (const d of document.querySelectorAll('details')) d.open = false; });
    await l.focus('#ellenpeldaReszlet summary');
    await l.keyboard.press('Tab');
    assert.equal(await l.evaluate(() => document.activeElement.parentElement.id), 'uldozesReszlet');
    await l.keyboard.press('Enter');
    const elert = [];
    for (let i = 0; i < 3; ++i) {
      await l.keyboard.press('Tab');
      elert.push(await l.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label')));
    }
    assert.deepEqual(elert, ['Az üldözés kezdő táblája', 'Az üldözés végső táblája', 'latexUldozes']);
    await k.close();
  });
});
