// The page for people: the description typed, chosen or loaded; a slip that
// makes the file read otherwise than meant, first, with its fix; the verdict
// and the counts; the warnings; a row per dependency and, for the chosen
// one, its derivation; the lossless-join test; the repair; one step of undo;
// the link and the downloads; what a screen reader is told.
// The engine runs in a worker (munkas.js); this file only shows its answers.
// The analyses (elemzes.js) with their LaTeX copies (latex.js), the
// marking of the description against a task and a new exercise from a seed.
// Takes motor, munkas.szamolo, szovegek, peldak, tarolas, szerkeszto,
// sorok (fuggosegSorok, hajtottLista, fuggosegSzovege), tablak, elemzes and
// latex; puts felulet: {indit}.
(function () {
  'use strict';
  const oldal = self.relsemaOldal;
  const { motor, munkas, szovegek, peldak, tarolas, tablak, latex } = oldal;
  const t = szovegek.t;
  const $ = (id) => document.getElementById(id);
  // A text longer than this is checked and kept but not put into the text
  // area unless asked: laying it out there costs the browser seconds.
  const HOSSZU = 64 * 1024;
  // How long typing must pause before an error on the line being typed
  // shows, and before the status region speaks.
  const SZUNET = 1000;
  // A check that takes longer than this hides the old answer and offers to
  // stop; a quicker one replaces it without a flicker.
  const LASSU = 250;
  // The worker gives the whole explanation up to this many bytes (munkas.js).
  const TELJESIG = 256 * 1024;
  const ALAP_PELDA = 'telefon.txt';
  // The slips whose mending is certain, and how.
  const JAVITASOK = {
    'szelen-ures': (szoveg) => szoveg.split('\n').map((sor) => {
      const cr = sor.endsWith('\r') ? '\r' : '';
      const torzs = cr ? sor.slice(0, -1) : sor;
      return torzs.split('->').map((r) => r.split(',').map((n) => n.replace(/^[ \t]+|[ \t]+$/g, ''))
        .join(',')).join('->') + cr;
    }).join('\n'),
    'nyil-komponensben': (szoveg) => {
      const sorai = szoveg.split('\n');
      const i = sorai.findIndex((s) => s.includes('->'));
      sorai.splice(i, 0, szoveg.includes('\r\n') ? '\r' : '');
      return sorai.join('\n');
    },
    'unicode-nyil': (szoveg) => szoveg.replace(/\u2192/g, '->'),
    utf16: (szoveg, b) => {
      let vegzodes = 'utf-16le';
      if (b[0] === 0xfe && b[1] === 0xff) vegzodes = 'utf-16be';
      else if (!(b[0] === 0xff && b[1] === 0xfe) && b.length > 1 && b[0] === 0 && b[1] !== 0) vegzodes = 'utf-16be';
      return new TextDecoder(vegzodes).decode(b);
    },
  };
  // The empty line goes in only where the file has none: with one elsewhere
  // it is not clear where the dependencies begin.
  const javithato = (kod, szoveg) => JAVITASOK[kod] !== undefined && (kod !== 'nyil-komponensben' ||
    !szoveg.replace(/\r/g, '').replace(/\n+$/, '').split('\n').includes(''));

  let leiras = null;
  let szamolo = null;
  let szerkeszto = null;
  let sorok = null;
  let figyLista = null;
  let javLista = null;
  let elemzes = null;
  // The exercise made last, for its load button.
  let gyakorlatSzoveg = null;
  // The bytes of a loaded file, used as they are until the text is edited,
  // and their text; a long one stays out of the text area.
  let fajlBajtok = null;
  let fajlSzoveg = '';
  let bajtok = new Uint8Array(0);
  let jelentes = null;
  let magyarazat = null;
  let elcsuszasok = [];
  let jelek = new Map();
  let valasztott = -1;
  // The chosen dependency's text: it stays chosen while a dependency of
  // that text is there, wherever its line moves.
  let valasztottKulcs = null;
  let eredmenyreFokusz = false;
  let idozito = 0;
  let hibaIdozito = 0;
  let lassuIdozito = 0;
  let hirIdozito = 0;
  let utolsoBevitel = 0;
  let visszavonas = null;  // {szoveg, uzenet}: the text before the last example or repair

  // The description's text now, in the text area or out of it.
  const aktualis = () => fajlBajtok !== null ? fajlSzoveg : leiras.value;
  const hibasSorSzama = (hiba) => { const m = /\((\d+)\. sor\)/.exec(hiba); return m ? Number(m[1]) : 0; };
  // True from a keystroke until its check is sent: an older answer arriving
  // meanwhile does not belong to the text on screen.
  let bevitelVar = false;
  const allapot = (a) => { $('eredmeny').dataset.allapot = a === 'kesz' && bevitelVar ? 'szamol' : a; };
  const jelzett = () => elcsuszasok.length > 0;
  const REGI = ['figyelmeztetesResz', 'fuggosegResz', 'levezetesResz', 'vesztesegmentesResz', 'javitasResz',
    'elemzesResz'];

  // After an error nothing of an earlier explanation stays on screen.
  function reszeketElrejt() {
    for (const id of REGI) {
      $(id).hidden = true;
      $(id).classList.remove('regi');
    }
  }

  function iteletet(orzo) {
    const itelet = $('itelet');
    $('olvasott').hidden = orzo === null || !jelzett();
    if (orzo === null) {
      itelet.textContent = '–';
      itelet.className = '';
    } else {
      itelet.textContent = t(orzo ? 'orzo' : 'nemOrzo');
      // A verdict on a slip is no confident green or red.
      itelet.className = jelzett() ? 'jelzett' : orzo ? 'orzo' : 'nemOrzo';
    }
  }

  // The status region speaks once typing has paused, and only of an answer
  // that is whole: never of a line still being typed.
  function hirdet(szoveg) {
    clearTimeout(hirIdozito);
    const hatraVan = utolsoBevitel + SZUNET - performance.now();
    if (hatraVan > 0) {
      hirIdozito = setTimeout(() => hirdet(szoveg), hatraVan);
      return;
    }
    $('hirado').textContent = szoveg;
  }

  function eredmenytHirdet() {
    const reszek = [];
    for (const e of $('elcsuszasok').querySelectorAll('li')) reszek.push(e.firstChild.textContent);
    for (const id of ['itelet', 'szamok', 'hiba', 'figyelmeztetesSzam', 'tulNagy']) {
      const e = $(id);
      if (!e.hidden && e.textContent !== '') reszek.push(id === 'itelet' ? t('itelet') + ' ' + e.textContent : e.textContent);
    }
    hirdet(reszek.join(' '));
  }

  function hibat(hiba) {
    clearTimeout(hibaIdozito);
    const sor = hibasSorSzama(hiba);
    const mutat = () => {
      elcsuszasok = [];
      $('elcsuszasResz').hidden = true;
      iteletet(null);
      $('szamok').textContent = '';
      $('figyelmeztetesSzam').hidden = true;
      $('hiba').hidden = false;
      $('hiba').textContent = hiba + t('hibaMagyarazat', sor, hiba);
      const hibasSor = $('hibasSor');
      if (sor > 0) {
        const sorai = motor.szovegbol(bajtok).split('\n');
        hibasSor.textContent = '';
        const jel = document.createElement('mark');
        jel.textContent = t('sor', sor) + ': ' + (sorai[sor - 1] || '').replace(/\r$/, '');
        hibasSor.appendChild(jel);
        hibasSor.hidden = false;
      }
      szerkeszto.jelol(new Map(sor > 0 ? [[sor, 'hibas']] : []));
      reszeketElrejt();
      allapot('kesz');
      eredmenytHirdet();
    };
    // An error in the line still being typed waits for a pause.
    const hatraVan = utolsoBevitel + SZUNET - performance.now();
    if (fajlBajtok === null && hatraVan > 0 && szerkeszto.kurzorSora() === sor) {
      $('itelet').textContent = '…';
      hibaIdozito = setTimeout(mutat, hatraVan);
    } else {
      mutat();
    }
  }

  // The slips, first, in words, each with its fix where one is certain;
  // the fix of a kind mends every line of that kind.
  function elcsuszastMutat(lista) {
    elcsuszasok = lista;
    const ul = $('elcsuszasok');
    ul.textContent = '';
    $('elcsuszasResz').hidden = lista.length === 0;
    $('nincsJavitas').hidden = true;
    const szoveg = aktualis();
    // A missing dependency is what the other slips lead to: it comes last.
    const sorrend = lista.slice().sort((a, b) => (a.kod === 'nincs-fuggoseg') - (b.kod === 'nincs-fuggoseg'));
    for (const e of sorrend) {
      const li = document.createElement('li');
      li.dataset.kod = e.kod;
      if (e.sor > 0) li.dataset.sor = String(e.sor);
      const p = document.createElement('span');
      p.textContent = t('elcs-' + e.kod, e.sor);
      li.appendChild(p);
      if (javithato(e.kod, szoveg)) {
        const gomb = document.createElement('button');
        gomb.type = 'button';
        gomb.dataset.javitas = e.kod;
        gomb.textContent = t('javit-' + e.kod, e.sor);
        li.appendChild(gomb);
      }
      ul.appendChild(li);
    }
  }

  function elcsuszastJavit(kod) {
    const eredeti = fajlBajtok !== null ? fajlBajtok : new TextEncoder().encode(leiras.value);
    const szoveg = aktualis();
    visszavonhato(t('visszavonElcsuszas'));
    eredmenyreFokusz = true;
    szovegetBeallit(JAVITASOK[kod](szoveg, eredeti));
  }

  function futtatasra(f) {
    jelentes = f.jelentes;
    $('letoltes').disabled = jelentes === null;
    $('magyarazatLetoltes').disabled = f.allapot !== 0;
    if (f.allapot !== 0) {
      magyarazat = null;
      hibat(new TextDecoder('windows-1250').decode(f.hiba));
      return;
    }
    clearTimeout(hibaIdozito);
    $('hiba').hidden = true;
    $('hibasSor').hidden = true;
  }

  // The slips and the verdict and the counts come first; the rest when it
  // is ready.
  function szamokra(sz, elcs) {
    if (sz === null) return;
    elcsuszastMutat(elcs);
    iteletet(sz.orzott === sz.osszes);
    $('szamok').textContent = t('szamok', sz.orzott, sz.osszes - sz.orzott, sz.osszes);
  }

  function magyarazatra(m) {
    magyarazat = m;
    if (m === null) {
      // A refused description has no explanation; hibat shows its error.
      if (jelentes === null) return;
      $('hiba').hidden = false;
      $('hiba').textContent = t('memoria');
      reszeketElrejt();
      return;
    }
    clearTimeout(lassuIdozito);
    for (const id of REGI) $(id).classList.remove('regi');
    $('tulNagy').hidden = m.teljes !== false;
    jelek = new Map();
    figyelmeztetesek(m);
    $('fuggosegResz').hidden = m.fuggosegek.length === 0;
    valasztott = -1;
    sorok.mutat(m.fuggosegek, $('csakElveszett').checked);
    $('levezetesResz').hidden = false;
    let i = valasztottKulcs === null ? -1 : m.fuggosegek.findIndex((d) => oldal.sorok.fuggosegSzovege(d) === valasztottKulcs);
    if (i < 0 && valasztottKulcs === null) i = m.fuggosegek.findIndex((d) => !d.orzott);
    valaszt(i, false);
    vesztesegmentes(m);
    javitas(m);
    elemzes.mutat(m, m.komponensek);
  }

  function listara(nev, elemek) {
    const m = magyarazat;
    if (m === null) return;
    if (nev === 'fuggosegek') {
      sorok.hozzaad(elemek, $('csakElveszett').checked);
      if (valasztott < 0 && valasztottKulcs !== null) {
        const i = m.fuggosegek.findIndex((d) => oldal.sorok.fuggosegSzovege(d) === valasztottKulcs);
        if (i >= 0) valaszt(i, false);
      }
    } else if (nev === 'figyelmeztetesek') {
      for (const f of elemek) if (f.sor > 0) jelek.set(f.sor, 'figyelt');
      figyLista.hozzaad(elemek);
    } else if (nev === 'javaslat') {
      javLista.hozzaad(elemek);
    } else {
      elemzes.lista(nev, elemek);
    }
  }

  function vegere() {
    clearTimeout(lassuIdozito);
    $('leallitGomb').hidden = true;
    if (jelentes === null) return;  // refused: hibat has shown it
    const m = magyarazat;
    if (m !== null) {
      if (valasztott < 0) {
        // The chosen text is gone: the first lost one is chosen.
        valasztottKulcs = null;
        const i = m.fuggosegek.findIndex((d) => !d.orzott);
        if (i >= 0) valaszt(i, false);
      }
      szerkeszto.jelol(jelek);
      elemzes.ellenpeldak();
    }
    // For scripts and tests: what is shown belongs to the latest input.
    allapot('kesz');
    eredmenytHirdet();
    if (eredmenyreFokusz) {
      eredmenyreFokusz = false;
      $('eredmenyCim').focus();
    }
  }

  function figyelmeztetesek(m) {
    const lista = m.figyelmeztetesek;
    const osszes = lista.length + (m.hatra ? m.hatra.figyelmeztetesek : 0);
    const szam = $('figyelmeztetesSzam');
    szam.hidden = osszes === 0;
    szam.textContent = t('figyelmeztetesSzam', osszes);
    $('figyelmeztetesResz').hidden = osszes === 0;
    for (const f of lista) if (f.sor > 0) jelek.set(f.sor, 'figyelt');
    figyLista.mutat(lista);
    szerkeszto.jelol(jelek);
  }

  function figyelmeztetesLi(f) {
    const li = document.createElement('li');
    // The code is for scripts, not for readers.
    li.dataset.kod = f.kod;
    li.textContent = (f.sor > 0 ? t('sor', f.sor) : t('egeszFajl')) + ': ' + f.szoveg;
    return li;
  }

  function valaszt(i, bejelent) {
    const m = magyarazat;
    valasztott = i;
    sorok.kijelol(i);
    const d = i >= 0 ? m.fuggosegek[i] : null;
    if (d !== null) valasztottKulcs = oldal.sorok.fuggosegSzovege(d);
    if (d === null) {
      $('levezetesFej').textContent = m.fuggosegek.length > 0 ? t('valassz') : '';
      $('levezetes').textContent = '';
    } else if (m.teljes === false && d.orzott) {
      $('levezetesFej').textContent = t('levezetesFej', d.sor, oldal.sorok.fuggosegSzovege(d), true);
      $('levezetes').innerHTML = '';
      const li = document.createElement('li');
      li.className = 'vege';
      li.textContent = t('nincsLevezetes');
      $('levezetes').appendChild(li);
    } else {
      tablak.levezetes($('levezetesFej'), $('levezetes'), d);
    }
    $('latexLevezetes').hidden = d === null || (m.teljes === false && d.orzott);
    const van = tablak.incidencia($('tabla'), $('tablaMegjegyzes'), m, d);
    $('tablaDoboz').hidden = !van;
    $('jelmagyarazat').hidden = !van || d === null;
    if (bejelent && d !== null) {
      utolsoBevitel = 0;
      hirdet(t('hirValasztas', oldal.sorok.fuggosegSzovege(d), d.orzott));
    }
  }

  function vesztesegmentes(m) {
    const v = m.vesztesegmentes;
    $('vesztesegmentesResz').hidden = false;
    $('vesztesegmentes').textContent = v.igen === null ? t('vmNemDontott') :
      v.igen ? t('vmIgen', v.komponens) :
      v.kimarad.length > 0 ? t('vmKimarad', v.kimarad.join(', ')) : t('vmNem');
    $('tabloDoboz').hidden = !v.tabla;
    $('latexTablo').hidden = !v.tabla;
    if (v.tabla) tablak.tablo($('tablo'), v.tabla, v.komponens);
  }

  function javaslatLi(j) {
    const li = document.createElement('li');
    li.textContent = j.komponens.join(',') + ' – ' +
        (j.fuggoseg === null ? t('javaslatKulcs') : t('javaslatFugg', j.fuggoseg));
    return li;
  }

  // No repair from a file with a slip: it would mend what the file did not
  // mean to say (and lock the slip in).
  function javitas(m) {
    const kellene = !m.orzo || m.vesztesegmentes.igen !== true;
    $('nincsJavitas').hidden = !(jelzett() && kellene);
    $('javitasResz').hidden = m.javaslat.length === 0 || jelzett();
    javLista.mutat(jelzett() ? [] : m.javaslat);
  }

  // Adds the suggested components after the last component line.
  function javit() {
    if (magyarazat === null || magyarazat.javaslat.length === 0 || jelzett()) return;
    const szoveg = aktualis();
    const vegzodes = szoveg.includes('\r\n') ? '\r\n' : '\n';
    const sorai = szoveg.split('\n');
    let ures = sorai.findIndex((s) => s === '' || s === '\r');
    if (ures < 0) ures = sorai.length;
    const ujak = magyarazat.javaslat.map((j) => j.komponens.join(',') + (vegzodes === '\r\n' ? '\r' : ''));
    sorai.splice(ures, 0, ...ujak);
    visszavonhato(t('visszavonJavitas'));
    eredmenyreFokusz = true;
    szovegetBeallit(sorai.join('\n'));
  }

  // The LaTeX of what gomb stands for, copied to the clipboard and shown in
  // a text area after gomb, from which it can be copied by hand.
  async function latexre(gomb, fajta, adat) {
    const m = magyarazat;
    if (m === null) return;
    let szoveg;
    if (fajta === 'levezetes') {
      if (valasztott < 0) return;
      szoveg = latex.levezetes(m.fuggosegek[valasztott]);
    } else if (fajta === 'tablo') {
      szoveg = latex.tablo(m.vesztesegmentes.tabla, m.vesztesegmentes.komponens);
    } else if (fajta === 'uldozes') {
      szoveg = latex.uldozes(m.vesztesegmentes.uldozes);
    } else {
      szoveg = latex.bizonyitas(adat.m, adat.b);
    }
    let hely = gomb.nextElementSibling;
    if (hely === null || !hely.classList.contains('latex')) {
      hely = document.createElement('div');
      hely.className = 'latex';
      const id = 'latex' + (++latexSzam);
      hely.innerHTML = `<p class="latexAllapot" role="status"></p><label for="${id}">${oldal.sorok.vedett(t('latexCimke'))}</label>` +
          `<textarea id="${id}" readonly rows="6" spellcheck="false" wrap="off"></textarea>`;
      gomb.after(hely);
    }
    const mezo = hely.querySelector('textarea');
    mezo.value = szoveg;
    let kesz = false;
    try {
      await navigator.clipboard.writeText(szoveg);
      kesz = true;
    } catch (e) {
      kesz = false;
    }
    hely.querySelector('.latexAllapot').textContent = t(kesz ? 'latexMasolva' : 'latexNemMasolva');
  }
  let latexSzam = 0;

  // The components of the editor's description replaced by komponensek, its
  // dependencies kept; undoable.
  function tervetBetolt(komponensek, mit) {
    const szoveg = aktualis();
    const cr = szoveg.includes('\r\n') ? '\r' : '';
    const sorai = szoveg.split('\n');
    const ures = sorai.findIndex((s) => s === '' || s === '\r');
    const maradek = ures < 0 ? [] : sorai.slice(ures);
    visszavonhato(t('visszavonTerv', mit));
    eredmenyreFokusz = true;
    szovegetBeallit(komponensek.map((R) => R.join(',') + cr).concat(maradek).join('\n'));
  }

  // The description in the editor marked, as an answer, against the task
  // in the second box.
  async function ertekel() {
    const itelet = $('ertekelesItelet');
    const pre = $('ertekelesSzoveg');
    itelet.textContent = t('ertekelesFolyik');
    delete itelet.dataset.rendben;
    delete itelet.dataset.pont;
    delete itelet.dataset.pontbol;
    pre.hidden = true;
    const enc = new TextEncoder();
    const sajat = ++ertekelesSzam;
    const v = await szamolo.egyeb({ mit: 'ertekel', feladat: enc.encode($('feladat').value),
      valasz: fajlBajtok !== null ? fajlBajtok : enc.encode(leiras.value), cel: $('cel').value,
      nyelv: szovegek.nyelv() });
    // Only the latest marking asked is shown.
    if (sajat !== ertekelesSzam) return;
    if (v === null) {
      itelet.textContent = t('ertekelesNincs');
      return;
    }
    if (v.allapot !== 0) {
      itelet.textContent = v.hiba;
      return;
    }
    const sorai = v.szoveg.replace(/\n$/, '').split('\n');
    itelet.textContent = sorai[0];
    if (v.ertekeles) {
      itelet.dataset.rendben = String(v.ertekeles.rendben);
      itelet.dataset.pont = String(v.ertekeles.pont);
      itelet.dataset.pontbol = String(v.ertekeles.pontbol);
    }
    pre.textContent = sorai.slice(1).join('\n');
    pre.hidden = false;
  }

  let ertekelesSzam = 0;
  let gyakorlatSzam = 0;

  async function gyakorlatot() {
    const mag = Math.trunc(Number($('mag').value));
    const attributumok = Math.trunc(Number($('attributumok').value));
    const uzenet = $('gyakorlatUzenet');
    const pre = $('gyakorlatSzoveg');
    gyakorlatSzoveg = null;
    $('gyakorlatBetolt').hidden = true;
    pre.hidden = true;
    const sajat = ++gyakorlatSzam;
    const szoveg = Number.isFinite(mag) && mag >= 0 ? await szamolo.egyeb({ mit: 'gyakorlat', mag,
      attributumok, tulajdonsag: $('tulajdonsag').value, nevek: $('nevek').value }) : null;
    if (sajat !== gyakorlatSzam) return;
    uzenet.hidden = szoveg !== null;
    if (szoveg === null) {
      uzenet.textContent = t('gyakorlatNincs');
      return;
    }
    gyakorlatSzoveg = { szoveg, mag };
    pre.textContent = szoveg;
    pre.hidden = false;
    $('gyakorlatBetolt').hidden = false;
  }

  function gyakorlatotBetolt() {
    if (gyakorlatSzoveg === null) return;
    visszavonhato(t('visszavonGyakorlat', gyakorlatSzoveg.mag));
    eredmenyreFokusz = true;
    $('peldak').value = '';
    szovegetBeallit(gyakorlatSzoveg.szoveg);
  }

  // Keeps the text now in the editor, to be brought back by one undo.
  function visszavonhato(uzenet) {
    const szoveg = aktualis();
    visszavonas = { szoveg, uzenet };
    tarolas.elozotTarol(szoveg);
    $('visszavonSzoveg').textContent = uzenet;
    $('visszavonSor').hidden = false;
  }

  function visszavonastElvet() {
    if (visszavonas === null) return;
    visszavonas = null;
    tarolas.elozotTarol(null);
    $('visszavonSor').hidden = true;
  }

  function visszavon() {
    if (visszavonas === null) return;
    const szoveg = visszavonas.szoveg;
    visszavonastElvet();
    $('peldak').value = '';
    szovegetBeallit(szoveg);
    hirdet(t('visszavonva'));
    leiras.focus();
  }

  function ellenoriz() {
    clearTimeout(idozito);
    bevitelVar = false;
    clearTimeout(hirIdozito);
    clearTimeout(lassuIdozito);
    bajtok = fajlBajtok !== null ? fajlBajtok : new TextEncoder().encode(leiras.value);
    allapot('szamol');
    // The old answer gives way at once: its verdict now, the rest when the
    // check is slow.
    const itelet = $('itelet');
    itelet.textContent = t('ellenorzes');
    itelet.className = 'szamol';
    $('olvasott').hidden = true;
    $('szamok').textContent = '';
    $('leallitva').hidden = true;
    // A description past the whole explanation's size says so at once.
    $('tulNagy').hidden = bajtok.length <= TELJESIG;
    $('elcsuszasResz').hidden = true;
    for (const id of REGI) $(id).classList.add('regi');
    lassuIdozito = setTimeout(() => {
      if ($('eredmeny').dataset.allapot !== 'szamol') return;
      $('figyelmeztetesSzam').hidden = true;
      reszeketElrejt();
      $('leallitGomb').hidden = false;
    }, LASSU);
    szamolo.vizsgal(bajtok, szovegek.nyelv(), {
      szamok: szamokra,
      futtatas: futtatasra,
      magyarazat: magyarazatra,
      lista: listara,
      vege: vegere,
    });
  }

  function leallit() {
    if (!szamolo.leallit()) return;
    clearTimeout(lassuIdozito);
    $('leallitGomb').hidden = true;
    $('leallitva').hidden = false;
    if ($('itelet').className === 'szamol') iteletet(null);
    for (const id of REGI) $(id).classList.remove('regi');
    allapot('kesz');
    hirdet(t('leallitva'));
    $('eredmenyCim').focus();
  }

  // What the link and storage hold of the text now in the editor, shown.
  function tarolastMutat(szoveg) {
    const e = tarolas.leirastTarol(szoveg, fajlBajtok !== null ? fajlBajtok.length : undefined);
    $('tarolasMegjegyzes').hidden = e.tarolva;
    $('linkMegjegyzes').hidden = e.linkben;
    if (!e.linkben) $('linkMegjegyzes').textContent = t('linkTulHosszu', e.bajtok);
    $('linkMasolas').disabled = !e.linkben;
  }

  // A long text is shown by a note in place of the text area, with a
  // button that puts it there all the same.
  function nagyMod(nagy, leirasa) {
    $('nagyFajl').hidden = !nagy;
    document.querySelector('.szerkeszto').hidden = nagy;
    if (nagy) {
      $('nagyFajlSzoveg').textContent = leirasa;
      leiras.value = '';
      szerkeszto.rajzol();
    }
  }

  function szovegetBeallit(szoveg) {
    $('forras').textContent = '';
    if (szoveg.length > HOSSZU) {
      fajlBajtok = new TextEncoder().encode(szoveg);
      fajlSzoveg = szoveg;
      nagyMod(true, t('nagySzoveg', fajlBajtok.length));
    } else {
      fajlBajtok = null;
      fajlSzoveg = '';
      nagyMod(false);
      szerkesztobeIr(szoveg);
      szerkeszto.rajzol();
    }
    tarolastMutat(szoveg);
    ellenoriz();
  }

  // Puts the text into the text area as an edit of the browser's, so that
  // its own undo brings the text before back; the focus stays where it was.
  let programbol = false;
  function szerkesztobeIr(szoveg) {
    if (leiras.value === szoveg) return;
    const fokusz = document.activeElement;
    programbol = true;
    try {
      leiras.focus({ preventScroll: true });
      leiras.select();
      if (!document.execCommand(szoveg === '' ? 'delete' : 'insertText', false, szoveg)) leiras.value = szoveg;
    } catch (e) {
      leiras.value = szoveg;
    } finally {
      programbol = false;
    }
    if (leiras.value !== szoveg) leiras.value = szoveg;
    leiras.setSelectionRange(0, 0);
    leiras.scrollTop = 0;
    if (fokusz && fokusz !== leiras && typeof fokusz.focus === 'function') fokusz.focus({ preventScroll: true });
    else if (fokusz !== leiras) leiras.blur();
  }

  async function betolt(fajl) {
    const b = new Uint8Array(await fajl.arrayBuffer());
    visszavonastElvet();
    fajlBajtok = b;
    $('peldak').value = '';
    const szoveg = motor.szovegbol(b);
    fajlSzoveg = szoveg;
    const nagy = szoveg.length > HOSSZU;
    nagyMod(nagy, t('forrasHosszu', fajl.name, b.length));
    if (!nagy) {
      leiras.value = szoveg;
      szerkeszto.rajzol();
    }
    $('forras').textContent = nagy ? '' : t('forras', fajl.name, b.length);
    ellenoriz();
    // Keeping a long text costs a task of its own, after the check is sent.
    setTimeout(() => { if (fajlSzoveg === szoveg) tarolastMutat(szoveg); }, 0);
  }

  // The long text put into the text area after all, on request.
  function szerkesztobe() {
    nagyMod(false);
    leiras.value = fajlSzoveg;
    szerkeszto.rajzol();
    leiras.focus();
  }

  function letolt(tartalom, nev, tipus) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([tartalom], { type: tipus }));
    a.download = nev;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  async function linketMasol() {
    const link = location.href;
    let kesz = false;
    try {
      await navigator.clipboard.writeText(link);
      kesz = true;
    } catch (e) {
      const ideiglenes = document.createElement('textarea');
      ideiglenes.value = link;
      ideiglenes.className = 'rejtett';
      document.body.appendChild(ideiglenes);
      ideiglenes.select();
      try { kesz = document.execCommand('copy'); } catch (f) { kesz = false; }
      ideiglenes.remove();
      $('linkMasolas').focus();
    }
    $('linkAllapot').textContent = kesz ? t('linkMasolva') : link;
  }

  function nyelvet(nyelv) {
    szovegek.nyelvetValaszt(nyelv);
    tarolas.nyelvetTarol(nyelv);
    $('nyelvHu').setAttribute('aria-pressed', String(nyelv === 'hu'));
    $('nyelvEn').setAttribute('aria-pressed', String(nyelv === 'en'));
    szovegek.forditas();
    peldakMenu();
    $('linkAllapot').textContent = '';
    if (!$('linkMegjegyzes').hidden) {
      $('linkMegjegyzes').textContent = t('linkTulHosszu', new TextEncoder().encode(aktualis()).length);
    }
  }

  function peldakMenu() {
    const menu = $('peldak');
    const ertek = menu.value;
    const cimek = t('peldaCimek');
    menu.textContent = '';
    menu.appendChild(new Option(t('peldaValassz'), ''));
    for (const p of peldak) menu.appendChild(new Option(cimek[p[0]] || p[0], p[0]));
    menu.value = ertek;
  }

  // Brings the page to life once the engine is ready; kod is the text of the
  // page's script, for the worker (null: the page's own engine does the work).
  function indit(kod) {
    leiras = $('leiras');
    // The worker starts (and warms up) while the page's own module does.
    motor.kesz.then((r) => bekapcsol(r, kod));
  }

  function bekapcsol(r, kod) {
    szamolo = munkas.szamolo(r, kod);
    szerkeszto = oldal.szerkeszto.letrehoz(leiras, $('sorszamok'));
    sorok = oldal.sorok.fuggosegSorok($('fuggosegek'), $('fuggosegDoboz'), $('tovabbiSorok'),
        (i) => valaszt(i, true));
    figyLista = oldal.sorok.hajtottLista($('figyelmeztetesek'), figyelmeztetesLi);
    javLista = oldal.sorok.hajtottLista($('javaslatok'), javaslatLi);
    elemzes = oldal.elemzes.letrehoz($, latexre, tervetBetolt);
    // The link is read before the language, whose keeping rewrites it.
    const linkben = tarolas.linkbol();
    const linkNyelve = tarolas.linkNyelve();
    const taroltNyelv = tarolas.taroltNyelv();
    nyelvet(linkNyelve || (taroltNyelv === 'en' || taroltNyelv === 'hu' ? taroltNyelv : szovegek.bongeszoNyelve()));
    const pelda = peldak.find((p) => p[0] === ALAP_PELDA);
    const tarolt = tarolas.taroltLeiras();
    const kezdo = linkben !== null ? linkben : tarolt !== null ? tarolt : pelda ? pelda[1] : '';
    if (kezdo.length > HOSSZU) {
      fajlBajtok = new TextEncoder().encode(kezdo);
      fajlSzoveg = kezdo;
      nagyMod(true, t('nagySzoveg', fajlBajtok.length));
    } else {
      leiras.value = kezdo;
      szerkeszto.rajzol();
    }
    tarolastMutat(kezdo);
    const elozo = tarolas.taroltElozo();
    if (elozo !== null && elozo !== kezdo) {
      visszavonas = { szoveg: elozo, uzenet: '' };
      $('visszavonSzoveg').textContent = '';
      $('visszavonSor').hidden = false;
    }

    leiras.addEventListener('input', () => {
      if (programbol) return;
      fajlBajtok = null;
      bevitelVar = true;
      utolsoBevitel = performance.now();
      clearTimeout(hirIdozito);
      allapot('szamol');
      $('forras').textContent = '';
      $('peldak').value = '';
      // Typing is undone by the browser's own undo.
      visszavonastElvet();
      clearTimeout(idozito);
      idozito = setTimeout(() => {
        tarolastMutat(leiras.value);
        ellenoriz();
      }, leiras.value.length > HOSSZU ? 600 : 150);
      if (fajlBajtok === null) fajlSzoveg = '';
    });
    // Leaving the line being typed shows its error at once.
    leiras.addEventListener('keyup', (e) => {
      if (e.key === 'Enter' || e.key.startsWith('Arrow')) utolsoBevitel = 0;
    });
    leiras.addEventListener('blur', () => { utolsoBevitel = 0; });
    $('peldak').addEventListener('change', (e) => {
      const pelda = peldak.find((p) => p[0] === e.target.value);
      if (pelda) {
        // The text replaced is kept for an undo: a closed menu changes at a
        // single arrow key.
        visszavonhato(t('visszavonPelda', e.target.selectedOptions[0].textContent));
        szovegetBeallit(pelda[1]);
        e.target.value = pelda[0];
      }
    });
    $('visszavonGomb').addEventListener('click', visszavon);
    $('fajlGomb').addEventListener('click', () => $('fajl').click());
    $('fajl').addEventListener('change', (e) => {
      if (e.target.files.length > 0) betolt(e.target.files[0]);
      e.target.value = '';
    });
    $('elcsuszasok').addEventListener('click', (e) => {
      const gomb = e.target.closest('button[data-javitas]');
      if (gomb !== null) elcsuszastJavit(gomb.dataset.javitas);
    });
    $('leallitGomb').addEventListener('click', leallit);
    $('csakElveszett').addEventListener('change', (e) => {
      if (magyarazat !== null) {
        sorok.mutat(magyarazat.fuggosegek, e.target.checked);
        sorok.kijelol(valasztott);
      }
    });
    $('javitasGomb').addEventListener('click', javit);
    $('latexLevezetes').addEventListener('click', (e) => latexre(e.currentTarget, 'levezetes'));
    $('latexTablo').addEventListener('click', (e) => latexre(e.currentTarget, 'tablo'));
    $('latexUldozes').addEventListener('click', (e) => latexre(e.currentTarget, 'uldozes'));
    $('ertekelesGomb').addEventListener('click', ertekel);
    // The task is kept across a reload, as the description is.
    $('feladat').value = tarolas.taroltFeladat() || '';
    if ($('feladat').value !== '') $('ertekelesReszlet').open = true;
    $('feladat').addEventListener('input', () => tarolas.feladatotTarol($('feladat').value));
    $('gyakorlatGomb').addEventListener('click', gyakorlatot);
    $('gyakorlatBetolt').addEventListener('click', gyakorlatotBetolt);
    // A marking shown is made again in the new language.
    const nyelvre = (ny) => {
      nyelvet(ny);
      ellenoriz();
      if (!$('ertekelesSzoveg').hidden) ertekel();
    };
    $('nyelvHu').addEventListener('click', () => nyelvre('hu'));
    $('nyelvEn').addEventListener('click', () => nyelvre('en'));
    $('linkMasolas').addEventListener('click', linketMasol);
    $('leirasLetoltes').addEventListener('click', () => {
      letolt(fajlBajtok !== null ? fajlBajtok : new TextEncoder().encode(leiras.value), 'leiras.txt',
          'text/plain;charset=utf-8');
    });
    window.addEventListener('hashchange', () => {
      const szoveg = tarolas.linkbol();
      const ny = tarolas.linkNyelve();
      if (ny !== null && ny !== szovegek.nyelv()) nyelvet(ny);
      if (szoveg !== null && szoveg !== aktualis()) szovegetBeallit(szoveg);
    });
    // Printed, every analysis is unfolded; afterwards as it was.
    let nyitva = [];
    window.addEventListener('afterprint', () => {
      for (const d of nyitva) d.open = false;
      nyitva = [];
    });
    window.addEventListener('beforeprint', () => {
      for (const d of document.querySelectorAll('#elemzesResz details:not([open])')) {
        d.open = true;
        nyitva.push(d);
      }
      $('nyomtatott').textContent = fajlBajtok !== null && fajlSzoveg.length > HOSSZU ?
        $('nagyFajlSzoveg').textContent : leiras.value;
    });
    $('szerkesztobe').addEventListener('click', szerkesztobe);
    const ejtes = $('ejtes');
    document.addEventListener('dragover', (e) => { e.preventDefault(); ejtes.hidden = false; });
    document.addEventListener('dragleave', () => { ejtes.hidden = true; });
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      ejtes.hidden = true;
      if (e.dataTransfer.files.length > 0) betolt(e.dataTransfer.files[0]);
    });
    $('letoltes').addEventListener('click', () => {
      if (jelentes !== null) letolt(jelentes, 'jelentes.txt', 'text/plain');
    });
    $('magyarazatLetoltes').addEventListener('click', async () => {
      const szoveg = await szamolo.szoveg(bajtok, szovegek.nyelv());
      if (szoveg !== null) letolt(new TextEncoder().encode(szoveg), 'magyarazat.txt', 'text/plain;charset=utf-8');
    });
    ellenoriz();
  }

  oldal.felulet = Object.freeze({ indit });
})();
