// The page for people: the description typed, chosen or loaded; the verdict
// and the counts; the warnings; a row per dependency and, for the chosen
// one, its derivation; the lossless-join test; the repair; the downloads.
// The engine runs in a worker (munkas.js); this file only shows its answers.
// Takes motor, munkas.szamolo, szovegek, peldak, tarolas, szerkeszto,
// sorok.fuggosegSorok and tablak; puts felulet: {indit}.
(function () {
  'use strict';
  const oldal = self.relsemaOldal;
  const { motor, munkas, szovegek, peldak, tarolas, tablak } = oldal;
  const t = szovegek.t;
  const $ = (id) => document.getElementById(id);
  // A text this long would cost the browser seconds to lay out in the text
  // area; its bytes are checked all the same.
  const HOSSZU = 64 * 1024;
  // How long typing must pause before an error on the line being typed shows.
  const SZUNET = 1000;
  const ALAP_PELDA = 'telefon.txt';

  let leiras = null;
  let szamolo = null;
  let szerkeszto = null;
  let sorok = null;
  // The bytes of a loaded file, used as they are until the text is edited.
  let fajlBajtok = null;
  let bajtok = new Uint8Array(0);
  let jelentes = null;
  let magyarazat = null;
  let elozo = null;  // the explanation shown before, to keep the choice
  let valasztott = -1;
  let idozito = 0;
  let hibaIdozito = 0;
  let utolsoBevitel = 0;

  const hibasSorSzama = (hiba) => { const m = /\((\d+)\. sor\)/.exec(hiba); return m ? Number(m[1]) : 0; };

  // After an error nothing of an earlier explanation stays on screen.
  function reszeketElrejt() {
    for (const id of ['figyelmeztetesResz', 'fuggosegResz', 'levezetesResz', 'vesztesegmentesResz',
      'javitasResz']) {
      $(id).hidden = true;
    }
  }

  function iteletet(orzo) {
    const itelet = $('itelet');
    if (orzo === null) {
      itelet.textContent = '–';
      itelet.className = '';
    } else {
      itelet.textContent = t(orzo ? 'orzo' : 'nemOrzo');
      itelet.className = orzo ? 'orzo' : 'nemOrzo';
    }
  }

  function hibat(hiba) {
    clearTimeout(hibaIdozito);
    const sor = hibasSorSzama(hiba);
    const mutat = () => {
      iteletet(null);
      $('szamok').textContent = '';
      $('figyelmeztetesSzam').hidden = true;
      $('hiba').hidden = false;
      $('hiba').textContent = hiba + t('hibaMagyarazat', sor);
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
      $('eredmeny').dataset.allapot = 'kesz';
    };
    // An error in the line still being typed waits for a pause.
    const hatraVan = utolsoBevitel + SZUNET - performance.now();
    if (fajlBajtok === null && hatraVan > 0 && szerkeszto.kurzorSora() === sor) {
      iteletet(null);
      $('itelet').textContent = '…';
      hibaIdozito = setTimeout(mutat, hatraVan);
    } else {
      mutat();
    }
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

  // The verdict and the counts come first; the rest when it is ready.
  function szamokra(sz) {
    if (sz === null) return;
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
      $('eredmeny').dataset.allapot = 'kesz';
      return;
    }
    figyelmeztetesek(m.figyelmeztetesek);
    $('fuggosegResz').hidden = m.fuggosegek.length === 0;
    // The chosen dependency stays chosen while its line does; else the
    // first lost one is.
    const regi = valasztott >= 0 && elozo !== null ? elozo.fuggosegek[valasztott] : undefined;
    const regiSor = regi === undefined ? undefined : regi.sor;
    let i = m.fuggosegek.findIndex((d) => d.sor === regiSor);
    if (i < 0) i = m.fuggosegek.findIndex((d) => !d.orzott);
    valasztott = -1;
    sorok.mutat(m.fuggosegek, $('csakElveszett').checked);
    $('levezetesResz').hidden = false;
    valaszt(i);
    vesztesegmentes(m);
    javitas(m);
    elozo = m;
    // For scripts and tests: what is shown belongs to the latest input.
    $('eredmeny').dataset.allapot = 'kesz';
  }

  function figyelmeztetesek(lista) {
    const szam = $('figyelmeztetesSzam');
    szam.hidden = lista.length === 0;
    szam.textContent = t('figyelmeztetesSzam', lista.length);
    $('figyelmeztetesResz').hidden = lista.length === 0;
    const ul = $('figyelmeztetesek');
    ul.textContent = '';
    const jelek = new Map();
    for (const f of lista) {
      const li = document.createElement('li');
      li.textContent = (f.sor > 0 ? t('sor', f.sor) : t('egeszFajl')) + ': ' + f.szoveg + ' [' + f.kod + ']';
      ul.appendChild(li);
      if (f.sor > 0) jelek.set(f.sor, 'figyelt');
    }
    szerkeszto.jelol(jelek);
  }

  function valaszt(i) {
    const m = magyarazat;
    valasztott = i;
    sorok.kijelol(i);
    const d = i >= 0 ? m.fuggosegek[i] : null;
    if (d === null) {
      $('levezetesFej').textContent = m.fuggosegek.length > 0 ? t('valassz') : '';
      $('levezetes').textContent = '';
    } else {
      tablak.levezetes($('levezetesFej'), $('levezetes'), d);
    }
    const van = tablak.incidencia($('tabla'), $('tablaMegjegyzes'), m.komponensek, d);
    $('tablaDoboz').hidden = !van;
    $('jelmagyarazat').hidden = !van || d === null;
  }

  function vesztesegmentes(m) {
    const v = m.vesztesegmentes;
    $('vesztesegmentesResz').hidden = false;
    $('vesztesegmentes').textContent = v.igen === null ? t('vmNemDontott') :
      v.igen ? t('vmIgen', v.komponens) :
      v.kimarad.length > 0 ? t('vmKimarad', v.kimarad.join(', ')) : t('vmNem');
    $('tabloDoboz').hidden = !v.tabla;
    if (v.tabla) tablak.tablo($('tablo'), v.tabla, v.komponens);
  }

  function javitas(m) {
    $('javitasResz').hidden = m.javaslat.length === 0;
    const ul = $('javaslatok');
    ul.textContent = '';
    for (const j of m.javaslat) {
      const li = document.createElement('li');
      li.textContent = j.komponens.join(',') + ' – ' +
          (j.fuggoseg === null ? t('javaslatKulcs') : t('javaslatFugg', j.fuggoseg));
      ul.appendChild(li);
    }
  }

  // Adds the suggested components after the last component line.
  function javit() {
    if (magyarazat === null || magyarazat.javaslat.length === 0) return;
    const szoveg = fajlBajtok !== null ? motor.szovegbol(fajlBajtok) : leiras.value;
    const vegzodes = szoveg.includes('\r\n') ? '\r\n' : '\n';
    const sorai = szoveg.split('\n');
    let ures = sorai.findIndex((s) => s === '' || s === '\r');
    if (ures < 0) ures = sorai.length;
    const ujak = magyarazat.javaslat.map((j) => j.komponens.join(',') + (vegzodes === '\r\n' ? '\r' : ''));
    sorai.splice(ures, 0, ...ujak);
    szovegetBeallit(sorai.join('\n'));
  }

  function ellenoriz() {
    clearTimeout(idozito);
    bajtok = fajlBajtok !== null ? fajlBajtok : new TextEncoder().encode(leiras.value);
    $('eredmeny').dataset.allapot = 'szamol';
    szamolo.vizsgal(bajtok, szovegek.nyelv(),
        { szamok: szamokra, futtatas: futtatasra, magyarazat: magyarazatra });
  }

  function szovegetBeallit(szoveg) {
    fajlBajtok = null;
    $('forras').textContent = '';
    leiras.value = szoveg;
    szerkeszto.rajzol();
    tarolas.leirastTarol(szoveg);
    ellenoriz();
  }

  async function betolt(fajl) {
    const b = new Uint8Array(await fajl.arrayBuffer());
    fajlBajtok = b;
    $('peldak').value = '';
    const hosszu = b.length > HOSSZU;
    const szoveg = hosszu ? '' : motor.szovegbol(b);
    leiras.value = szoveg;
    szerkeszto.rajzol();
    $('forras').textContent = t(hosszu ? 'forrasHosszu' : 'forras', fajl.name, b.length);
    if (hosszu) tarolas.linketTorol();
    else tarolas.leirastTarol(szoveg);
    ellenoriz();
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

  function nyelvet(nyelv) {
    szovegek.nyelvetValaszt(nyelv);
    tarolas.nyelvetTarol(nyelv);
    $('nyelvHu').setAttribute('aria-pressed', String(nyelv === 'hu'));
    $('nyelvEn').setAttribute('aria-pressed', String(nyelv === 'en'));
    szovegek.forditas();
    peldakMenu();
  }

  function peldakMenu() {
    const menu = $('peldak');
    const ertek = menu.value;
    menu.textContent = '';
    menu.appendChild(new Option(t('peldaValassz'), ''));
    for (const p of peldak) menu.appendChild(new Option(p[0], p[0]));
    menu.value = ertek;
  }

  // Brings the page to life once the engine is ready; kod is the text of the
  // page's script, for the worker (null: the page's own engine does the work).
  function indit(kod) {
    leiras = $('leiras');
    motor.kesz.then((r) => bekapcsol(r, kod));
  }

  function bekapcsol(r, kod) {
    szamolo = munkas.szamolo(r, kod);
    szerkeszto = oldal.szerkeszto.letrehoz(leiras, $('sorszamok'));
    sorok = oldal.sorok.fuggosegSorok($('fuggosegek'), $('fuggosegDoboz'), $('tovabbiSorok'), valaszt);
    const taroltNyelv = tarolas.taroltNyelv();
    nyelvet(taroltNyelv === 'en' ? 'en' : 'hu');
    const pelda = peldak.find((p) => p[0] === ALAP_PELDA);
    const linkben = tarolas.linkbol();
    const tarolt = tarolas.taroltLeiras();
    leiras.value = linkben !== null ? linkben : tarolt !== null ? tarolt : pelda ? pelda[1] : '';
    szerkeszto.rajzol();

    leiras.addEventListener('input', () => {
      fajlBajtok = null;
      utolsoBevitel = performance.now();
      $('eredmeny').dataset.allapot = 'szamol';
      $('forras').textContent = '';
      $('peldak').value = '';
      clearTimeout(idozito);
      idozito = setTimeout(() => {
        tarolas.leirastTarol(leiras.value);
        ellenoriz();
      }, 150);
    });
    // Leaving the line being typed shows its error at once.
    leiras.addEventListener('keyup', (e) => {
      if (e.key === 'Enter' || e.key.startsWith('Arrow')) utolsoBevitel = 0;
    });
    leiras.addEventListener('blur', () => { utolsoBevitel = 0; });
    $('peldak').addEventListener('change', (e) => {
      const pelda = peldak.find((p) => p[0] === e.target.value);
      if (pelda) {
        szovegetBeallit(pelda[1]);
        e.target.value = pelda[0];
      }
    });
    $('fajlGomb').addEventListener('click', () => $('fajl').click());
    $('fajl').addEventListener('change', (e) => {
      if (e.target.files.length > 0) betolt(e.target.files[0]);
      e.target.value = '';
    });
    $('csakElveszett').addEventListener('change', (e) => {
      if (magyarazat !== null) {
        sorok.mutat(magyarazat.fuggosegek, e.target.checked);
        sorok.kijelol(valasztott);
      }
    });
    $('javitasGomb').addEventListener('click', javit);
    $('nyelvHu').addEventListener('click', () => { nyelvet('hu'); ellenoriz(); });
    $('nyelvEn').addEventListener('click', () => { nyelvet('en'); ellenoriz(); });
    window.addEventListener('hashchange', () => {
      const szoveg = tarolas.linkbol();
      if (szoveg !== null && szoveg !== leiras.value) szovegetBeallit(szoveg);
    });
    window.addEventListener('beforeprint', () => {
      $('nyomtatott').textContent = fajlBajtok !== null && fajlBajtok.length > HOSSZU ?
        $('forras').textContent : leiras.value;
    });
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
