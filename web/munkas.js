// The engine off the main thread, so that a large description never holds
// the page up. In the worker (this same script, started from its own text)
// it answers requests; on the page, oldal.szamolo sends them and drops the
// answers to requests that a newer one has replaced. Where no worker can be
// started, the page's own module does the work.
(function () {
  'use strict';
  if (typeof document === 'undefined') {
    self.onmessage = (e) => {
      self.relsemaKesz.then((r) => {
        const { id, mit, bajtok, nyelv } = e.data;
        if (mit === 'szoveg') {
          self.postMessage({ id, szoveg: r.magyarazatSzoveg(bajtok, nyelv) });
          return;
        }
        const futtatas = r.futtat(bajtok);
        self.postMessage({ id, futtatas });
        const json = futtatas.allapot === 0 ? r.magyarazatJson(bajtok, nyelv) : null;
        self.postMessage({ id, json, vege: true });
      });
    };
    return;
  }

  const oldal = (self.relsemaOldal = self.relsemaOldal || {});

  // Returns {vizsgal(bajtok, nyelv, kezelo), szoveg(bajtok, nyelv)}. vizsgal
  // calls kezelo.futtatas({allapot, hiba, jelentes}) and then
  // kezelo.magyarazat(object or null), unless a later vizsgal came first.
  // szoveg returns a promise of the explanation's text.
  oldal.szamolo = function () {
    let url = null;
    let munkas = null;
    let sorszam = 0;
    let fuggo = null;  // the vizsgal still running: {id, bajtok, nyelv, kezelo}
    const szovegre = new Map();

    const helyben = (keres) => {
      const r = self.relsema;
      if (keres.mit === 'szoveg') return [{ szoveg: r.magyarazatSzoveg(keres.bajtok, keres.nyelv) }];
      const futtatas = r.futtat(keres.bajtok);
      return [{ futtatas }, {
        json: futtatas.allapot === 0 ? r.magyarazatJson(keres.bajtok, keres.nyelv) : null,
        vege: true,
      }];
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
      if (v.futtatas) {
        kezelo.futtatas(v.futtatas);
      } else {
        fuggo = null;
        kezelo.magyarazat(v.json === null ? null : JSON.parse(v.json)[0]);
      }
    }

    function indit() {
      try {
        url = url || URL.createObjectURL(new Blob([self.relsemaKod], { type: 'text/javascript' }));
        munkas = new Worker(url);
        munkas.onmessage = (e) => fogad(e.data);
        munkas.onerror = (e) => {
          e.preventDefault();
          munkas = null;
          // What the worker had not answered is done here instead.
          if (fuggo !== null) for (const v of helyben(fuggo)) fogad(Object.assign({ id: fuggo && fuggo.id }, v));
        };
      } catch (e) {
        munkas = null;
      }
    }
    if (self.relsemaKod) indit();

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
        // A worker busy with an answer nobody wants any more is replaced.
        if (fuggo !== null && munkas !== null) {
          munkas.terminate();
          for (const feloldas of szovegre.values()) feloldas(null);
          szovegre.clear();
          indit();
        }
        fuggo = { id: ++sorszam, mit: 'vizsgal', bajtok, nyelv, kezelo };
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
  };
})();
