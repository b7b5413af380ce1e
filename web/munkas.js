// The engine off the main thread, so that a large description never holds
// the page up. In the worker (this same script, started from its own text)
// valaszol answers requests; on the page, a szamolo sends them and drops the
// answers to requests that a newer one has replaced. Where no worker can be
// started, the page's own module does the work.
// Takes motor.kesz; puts munkas: {valaszol, szamolo}.
(function () {
  'use strict';
  const oldal = self.relsemaOldal;

  // The answers to a check, in the order they are shown: the counts (which
  // give the verdict), the program's own result, the whole explanation.
  function* valaszok(r, bajtok, nyelv) {
    const futtatas = r.futtatSzamokkal(bajtok);
    yield { szamok: futtatas.szamok };
    delete futtatas.szamok;
    yield { futtatas };
    yield { json: futtatas.allapot === 0 ? r.magyarazatJson(bajtok, nyelv) : null, vege: true };
  }

  // A fresh WebAssembly module runs its first large input at a fraction of
  // its speed, until the browser has optimised the busy functions; a chain
  // checked while the worker is idle anyway does that before any file comes.
  function bemelegit(r) {
    let s = '';
    for (let i = 1; i < 3000; ++i) s += `A${i},A${i + 1}\n`;
    s += 'A1,B\n\n';
    for (let i = 1; i < 3000; ++i) s += `A${i}->A${i + 1}\n`;
    const bajtok = new TextEncoder().encode(s + 'A2->B\n');
    for (let k = 0; k < 2; ++k) {
      r.futtatSzamokkal(bajtok);
      r.magyarazatJson(bajtok, 'hu');
    }
  }

  // The worker's side: from now on the page's requests are answered.
  function valaszol() {
    const bemelegitve = oldal.motor.kesz.then((r) => { bemelegit(r); return r; });
    self.onmessage = (e) => {
      bemelegitve.then((r) => {
        const { id, mit, bajtok, nyelv } = e.data;
        if (mit === 'szoveg') {
          self.postMessage({ id, szoveg: r.magyarazatSzoveg(bajtok, nyelv) });
          return;
        }
        for (const v of valaszok(r, bajtok, nyelv)) self.postMessage(Object.assign({ id }, v));
      });
    };
  }

  // Milliseconds after which a check still running is cut short by a newer
  // one; a new worker costs about this much to start and warm up.
  const CSERE = 300;

  // The page's side, with r the page's own engine, ready, and kod the text of
  // the page's script, which the worker is started from (null: no worker).
  // Returns {vizsgal(bajtok, nyelv, kezelo), szoveg(bajtok, nyelv)}. vizsgal
  // calls kezelo.szamok({orzott, osszes} or null), kezelo.futtatas({allapot,
  // hiba, jelentes}) and kezelo.magyarazat(object or null), in this order,
  // unless a later vizsgal came first.
  // szoveg returns a promise of the explanation's text.
  function szamolo(r, kod) {
    let url = null;
    let munkas = null;
    let sorszam = 0;
    let fuggo = null;  // the vizsgal still running: {id, bajtok, nyelv, kezelo}
    const szovegre = new Map();

    const helyben = (keres) => {
      if (keres.mit === 'szoveg') return [{ szoveg: r.magyarazatSzoveg(keres.bajtok, keres.nyelv) }];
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
        kezelo.szamok(v.szamok);
      } else if (v.futtatas) {
        kezelo.futtatas(v.futtatas);
      } else {
        fuggo = null;
        kezelo.magyarazat(v.json === null ? null : JSON.parse(v.json)[0]);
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

    return {
      vizsgal(bajtok, nyelv, kezelo) {
        // A worker long busy with an answer nobody wants any more is
        // replaced; a short wait is cheaper than a new worker.
        if (fuggo !== null && munkas !== null && performance.now() - fuggo.kuldve > CSERE) {
          munkas.terminate();
          for (const feloldas of szovegre.values()) feloldas(null);
          szovegre.clear();
          indit();
        }
        fuggo = { id: ++sorszam, mit: 'vizsgal', bajtok, nyelv, kezelo, kuldve: performance.now() };
        kuld(fuggo);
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
