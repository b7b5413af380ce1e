// The engine's interface, on the page and in the page's worker (which runs
// this same script). It runs first and takes nothing from the other
// scripts; it makes self.relsemaOldal, where each script puts one object,
// and puts there motor: {kesz, szovegbol}. kesz resolves to the engine,
// relsema below, once the WebAssembly module is ready; szovegbol(bajtok)
// gives the description's text as the program reads its names: UTF-8 when
// the whole of it is valid UTF-8, otherwise Windows-1250. For scripts and
// tests outside the page, self.relsemaKesz is the same promise and
// self.relsema the same engine.
//
//   relsema.futtat(bajtok)   -> {allapot, hiba, jelentes}
//   relsema.futtatSzamokkal(bajtok) -> the same with szamok: {orzott,
//     osszes}, how many dependencies are preserved, of how many, null when
//     the program refuses the description; and elcsuszasok, the slips that
//     make the file read otherwise than meant: [{kod, sor, szam}], one a kind
//   relsema.magyarazat(bajtok, nyelv) -> the object relsema-magyaraz --json
//     gives for one file: {allapot, hiba, orzo, fuggosegek (with levezetes),
//     vesztesegmentes, javaslat, figyelmeztetesek}, or null when memory ran
//     out; with nyelv 'en' the warnings' texts are in English
//   relsema.magyarazatSzoveg(bajtok, nyelv) -> the text relsema-magyaraz
//     prints, or null when memory ran out
//   relsema.ertekel(feladat, valasz, cel, nyelv) -> the marking that
//     relsema-magyaraz --feladat gives for the answer's bytes against the
//     task's, cel '3NF' or 'BCNF': {allapot (0 marked, 1 the answer refused,
//     2 the task cannot be marked against), hiba, szoveg (its text),
//     ertekeles (the answer's "ertekeles" object of --json, or null)}
//   relsema.gyakorlat(mag, attributumok, tulajdonsag, nevek) -> the text of
//     relsema-magyaraz --gyakorlat's exercise, or null when none is made
//
// bajtok is a Uint8Array holding a description file. hiba and jelentes are
// the program's bytes.
(function () {
  'use strict';
  let keszre;
  const kesz = new Promise((feloldas) => { keszre = feloldas; });
  self.relsemaKesz = kesz;

  function szovegbol(bajtok) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bajtok);
    } catch (e) {
      return new TextDecoder('windows-1250').decode(bajtok);
    }
  }

  const utf8 = (b) => new TextDecoder('utf-8').decode(b);

  Module['onRuntimeInitialized'] = function () {
    self.relsema = {
      futtat(bajtok) {
        const e = Module['futtat'](bajtok);
        delete e.szamok;
        delete e.elcsuszasok;
        return e;
      },
      futtatSzamokkal(bajtok) {
        return Module['futtat'](bajtok);
      },
      magyarazat(bajtok, nyelv) {
        const b = Module['magyarazat'](bajtok, nyelv === 'en', true);
        return b === null ? null : JSON.parse(utf8(b))[0];
      },
      magyarazatSzoveg(bajtok, nyelv) {
        const b = Module['magyarazatSzoveg'](bajtok, nyelv === 'en');
        return b === null ? null : utf8(b);
      },
      ertekel(feladat, valasz, cel, nyelv) {
        const e = Module['ertekel'](feladat, valasz, cel === 'BCNF', nyelv === 'en');
        const json = utf8(e.json);
        const v = json === '' ? null : JSON.parse(json).valaszok[0];
        return { allapot: e.allapot, hiba: utf8(e.hiba), szoveg: utf8(e.szoveg),
          ertekeles: v && v.ertekeles ? v.ertekeles : null };
      },
      gyakorlat(mag, attributumok, tulajdonsag, nevek) {
        const b = Module['gyakorlat'](mag, attributumok, tulajdonsag, nevek);
        return b === null ? null : utf8(b);
      },
      // The JSON text of magyarazat and the lines relsema-magyaraz --minden
      // prints of the two designs, from one run: {json, tervek}, or null.
      magyarazatTervekkel(bajtok, nyelv, teljes) {
        const e = Module['magyarazatTervekkel'](bajtok, nyelv === 'en', teljes !== false);
        return e === null ? null : { json: utf8(e.json), tervek: utf8(e.tervek) };
      },
      // The JSON text of magyarazat, for the worker; without teljes only the
      // lost dependencies have their derivations.
      magyarazatJson(bajtok, nyelv, teljes) {
        const b = Module['magyarazat'](bajtok, nyelv === 'en', teljes !== false);
        return b === null ? null : utf8(b);
      },
    };
    keszre(self.relsema);
  };

  self.relsemaOldal = { motor: Object.freeze({ kesz, szovegbol }) };
})();
