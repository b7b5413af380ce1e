// The engine off the main thread, so that a large description never holds
// the page up. In the worker (this same script, started from its own text)
// valaszol answers requests; on the page, a szamolo sends them and drops the
// answers to requests that a newer one has replaced. Where no worker can be
// started, the page's own module does the work.
// Takes motor.kesz; puts munkas: {valaszol, szamolo}.
(function () {
  'use strict';
  const oldal = self.relsemaOldal;

  // A description past this many bytes gets the explanation the text
  // gives (derivations of the lost dependencies only): the whole one would
  // take more memory and time than a tab has.
  const TELJESIG = 256 * 1024;
  // Long lists cross to the page in batches of this many, each its own
  // message, so that no one message costs the page a long task to take in.
  const ADAG = 2000;
  // The most components, and attributes, that the page draws a table of.
  const KEVES = 40;

  // The answers to a check, in the order they are shown: the counts (which
  // give the verdict) and the slips, the program's own result, the
  // explanation without its long lists, then those lists in batches, and
  // last {vege: true}.
  function* valaszok(r, bajtok, nyelv) {
    const futtatas = r.futtatSzamokkal(bajtok);
    yield { szamok: futtatas.szamok, elcsuszasok: futtatas.elcsuszasok };
    delete futtatas.szamok;
    delete futtatas.elcsuszasok;
    yield { futtatas };
    const e = futtatas.allapot === 0 ? r.magyarazatTervekkel(bajtok, nyelv, bajtok.length <= TELJESIG) : null;
    const json = e === null ? null : e.json;
    if (json === null) {
      yield { magyarazat: null };
      yield { vege: true };
      return;
    }
    const egesz = JSON.parse(json)[0];
    // What the page shows, and no more: a message's every byte is taken in
    // on the page's own thread.
    const m = {};
    m.teljes = bajtok.length <= TELJESIG;
    // The analyses (keys, normal forms, cover, proofs, designs) only with
    // the whole explanation: past it the page does not show them.
    const nevek = ['allapot', 'hiba', 'orzo', 'fuggosegek', 'vesztesegmentes', 'javaslat',
      'javaslatTeljes', 'figyelmeztetesek'];
    if (m.teljes) {
      nevek.push('fedes', 'fedesLepesek', 'bizonyitasok', 'kulcsok', 'elsodlegesek', 'komponensElemzes',
        'szintezis', 'bcnf');
    }
    for (const nev of nevek) if (egesz[nev] !== undefined) m[nev] = egesz[nev];
    // The designs' lines as the text gives them: a block each, from its
    // unindented first line, the 3NF synthesis first.
    m.tervSorok = [];
    if (m.teljes) {
      for (const sor of e.tervek.split('\n')) {
        if (sor === '') continue;
        if (!sor.startsWith(' ')) m.tervSorok.push([]);
        if (m.tervSorok.length > 0) m.tervSorok[m.tervSorok.length - 1].push(sor);
      }
    }
    // The table of components and attributes is drawn for a few only.
    const attributumok = new Set();
    for (const R of egesz.komponensek) for (const a of R) attributumok.add(a);
    m.komponensSzam = egesz.komponensek.length;
    m.attributumSzam = attributumok.size;
    m.komponensek = m.komponensSzam <= KEVES && m.attributumSzam <= KEVES ? egesz.komponensek : null;
    const listak = { fuggosegek: m.fuggosegek, figyelmeztetesek: m.figyelmeztetesek, javaslat: m.javaslat };
    // The analyses' long lists follow in batches too.
    for (const nev of ['fedes', 'fedesLepesek', 'bizonyitasok', 'komponensElemzes']) {
      if (Array.isArray(m[nev])) listak[nev] = m[nev];
    }
    if (m.kulcsok) {
      m.kulcsLista = m.kulcsok.lista;
      m.kulcsok = { teljes: m.kulcsok.teljes };
      listak.kulcsLista = m.kulcsLista;
    }
    m.hatra = {};
    for (const nev in listak) {
      m[nev] = listak[nev].slice(0, ADAG);
      m.hatra[nev] = listak[nev].length - m[nev].length;
    }
    yield { magyarazat: m };
    for (const nev in listak) {
      for (let i = ADAG; i < listak[nev].length; i += ADAG) {
        yield { lista: nev, elemek: listak[nev].slice(i, i + ADAG) };
      }
    }
    yield { vege: true };
  }

  // The marking of an answer and the making of an exercise: k is
  // {mit: 'ertekel', feladat, valasz, cel, nyelv} or {mit: 'gyakorlat',
  // mag, attributumok, tulajdonsag, nevek}; the answer is the engine's.
  function egyeb(r, k) {
    if (k.mit === 'ertekel') return r.ertekel(k.feladat, k.valasz, k.cel, k.nyelv);
    return r.gyakorlat(k.mag, k.attributumok, k.tulajdonsag, k.nevek);
  }

  // A fresh WebAssembly module runs its first large input at a fraction of
  // its speed, until the browser has optimised the busy functions; small
  // chains checked while the worker is idle do that before any file comes.
  // Each is its own task, and a request waiting stops them: a check never
  // waits for more than one.
  function bemelegitoLepes(r, k) {
    let s = '';
    const n = 300 + 100 * k;
    for (let i = 1; i < n; ++i) s += `A${i},A${i + 1}\n`;
    s += 'A1,B\n\n';
    for (let i = 1; i < n; ++i) s += `A${i}->A${i + 1}\n`;
    const bajtok = new TextEncoder().encode(s + 'A2->B\n');
    r.futtatSzamokkal(bajtok);
    r.magyarazatTervekkel(bajtok, 'hu', true);
  }
  const BEMELEGITO_LEPESEK = 12;

  // The worker's side: from now on the page's requests are answered, each
  // answer its own message.
  function valaszol() {
    let motor = null;
    const varo = [];
    let lepes = 0;
    const valaszolj = (keres) => {
      const id = keres.id;
      if (keres.mit === 'szoveg') {
        self.postMessage({ id, szoveg: motor.magyarazatSzoveg(keres.bajtok, keres.nyelv) });
        return;
      }
      if (keres.mit === 'egyeb') {
        self.postMessage({ id, szoveg: egyeb(motor, keres.bajtok) });
        return;
      }
      for (const v of valaszok(motor, keres.bajtok, keres.nyelv)) self.postMessage(Object.assign({ id }, v));
    };
    const tovabb = () => {
      if (motor === null) return;
      while (varo.length > 0) valaszolj(varo.shift());
      if (lepes < BEMELEGITO_LEPESEK) {
        bemelegitoLepes(motor, lepes++);
        setTimeout(tovabb, 0);
      }
    };
    oldal.motor.kesz.then((r) => { motor = r; setTimeout(tovabb, 0); });
    self.onmessage = (e) => {
      varo.push(e.data);
      if (motor !== null) setTimeout(tovabb, 0);
    };
  }

  // Milliseconds after which a check still running is cut short by a newer
  // one; a new worker costs about this much to start and warm up.
  const CSERE = 300;

  // The page's side, with r the page's own engine, ready, and kod the text of
  // the page's script, which the worker is started from (null: no worker).
  // Returns {vizsgal(bajtok, nyelv, kezelo), leallit(), szoveg(bajtok,
  // nyelv)}. vizsgal calls kezelo.szamok({orzott, osszes} or null,
  // elcsuszasok), kezelo.futtatas({allapot, hiba, jelentes}),
  // kezelo.magyarazat(object or null), kezelo.lista(name, items) for each
  // further batch of one of its lists, and kezelo.vege(), in this order,
  // unless a later vizsgal or leallit came first. leallit stops the check
  // still running (a new worker takes the old one's place); it returns
  // false when none was running.
  // szoveg returns a promise of the explanation's text; egyeb(k) one of the
  // marking or the exercise that k asks (egyeb below).
  function szamolo(r, kod) {
    let url = null;
    let munkas = null;
    let sorszam = 0;
    let fuggo = null;  // the vizsgal still running: {id, bajtok, nyelv, kezelo}
    const szovegre = new Map();

    const helyben = (keres) => {
      if (keres.mit === 'szoveg') return [{ szoveg: r.magyarazatSzoveg(keres.bajtok, keres.nyelv) }];
      if (keres.mit === 'egyeb') return [{ szoveg: egyeb(r, keres.bajtok) }];
      return [...valaszok(r, keres.bajtok, keres.nyelv)];
    };

    function fogad(v) {
      if (v.szoveg !== undefined) {
        const feloldas = szovegre.get(v.id);
        szovegre.delete(v.id);
        if (feloldas) feloldas(v.szoveg);
        return;
      }
      if (fuggo === null || v.id !== fuggo.id) return;
      const kezelo = fuggo.kezelo;
      if (v.szamok !== undefined) {
        kezelo.szamok(v.szamok, v.elcsuszasok || []);
      } else if (v.futtatas) {
        kezelo.futtatas(v.futtatas);
      } else if (v.magyarazat !== undefined) {
        kezelo.magyarazat(v.magyarazat);
      } else if (v.lista) {
        kezelo.lista(v.lista, v.elemek);
      } else {
        fuggo = null;
        kezelo.vege();
      }
    }

    function indit() {
      try {
        url = url || URL.createObjectURL(new Blob([kod], { type: 'text/javascript' }));
        munkas = new Worker(url);
        munkas.onmessage = (e) => fogad(e.data);
        munkas.onerror = (e) => {
          e.preventDefault();
          munkas = null;
          // What the worker had not answered is done here instead.
          for (const feloldas of szovegre.values()) feloldas(null);
          szovegre.clear();
          const keres = fuggo;
          if (keres !== null) for (const v of helyben(keres)) fogad(Object.assign({ id: keres.id }, v));
        };
      } catch (e) {
        munkas = null;
      }
    }
    if (kod) indit();

    function kuld(keres) {
      if (munkas === null) {
        // Answered in a later task, as the worker would be.
        setTimeout(() => { for (const v of helyben(keres)) fogad(Object.assign({ id: keres.id }, v)); }, 0);
        return;
      }
      munkas.postMessage({ id: keres.id, mit: keres.mit, bajtok: keres.bajtok, nyelv: keres.nyelv });
    }

    function ujMunkas() {
      munkas.terminate();
      for (const feloldas of szovegre.values()) feloldas(null);
      szovegre.clear();
      indit();
    }

    return {
      leallit() {
        if (fuggo === null) return false;
        fuggo = null;
        if (munkas !== null) ujMunkas();
        return true;
      },
      vizsgal(bajtok, nyelv, kezelo) {
        // A worker long busy with an answer nobody wants any more is
        // replaced; a short wait is cheaper than a new worker.
        if (fuggo !== null && munkas !== null && performance.now() - fuggo.kuldve > CSERE) ujMunkas();
        fuggo = { id: ++sorszam, mit: 'vizsgal', bajtok, nyelv, kezelo, kuldve: performance.now() };
        kuld(fuggo);
      },
      // A promise of egyeb's answer to k, off the page's thread.
      egyeb(k) {
        const keres = { id: ++sorszam, mit: 'egyeb', bajtok: k };
        return new Promise((feloldas) => {
          szovegre.set(keres.id, feloldas);
          kuld(keres);
        });
      },
      szoveg(bajtok, nyelv) {
        const keres = { id: ++sorszam, mit: 'szoveg', bajtok, nyelv };
        return new Promise((feloldas) => {
          szovegre.set(keres.id, feloldas);
          kuld(keres);
        });
      },
    };
  }

  oldal.munkas = Object.freeze({ valaszol, szamolo });
})();
