// The engine's interface, on the page and in the page's worker (which runs
// this same script): self.relsemaKesz resolves to self.relsema once the
// WebAssembly module is ready.
//
//   relsema.futtat(bajtok)   -> {allapot, hiba, jelentes}
//   relsema.futtatSzamokkal(bajtok) -> the same with szamok: {orzott,
//     osszes}, how many dependencies are preserved, of how many; null when
//     the program refuses the description
//   relsema.magyarazat(bajtok, nyelv) -> the object relsema-magyaraz --json
//     gives for one file: {allapot, hiba, orzo, fuggosegek (with levezetes),
//     vesztesegmentes, javaslat, figyelmeztetesek}, or null when memory ran
//     out; with nyelv 'en' the warnings' texts are in English
//   relsema.magyarazatSzoveg(bajtok, nyelv) -> the text relsema-magyaraz
//     prints, or null when memory ran out
//
// bajtok is a Uint8Array holding a description file. hiba and jelentes are
// the program's bytes.
(function () {
  'use strict';
  let kesz;
  self.relsemaKesz = new Promise((feloldas) => { kesz = feloldas; });
  // The worker is started from the text of this very script.
  if (typeof document !== 'undefined' && document.currentScript) {
    self.relsemaKod = document.currentScript.textContent;
  }

  function dekodolo(bajtok) {
    try {
      new TextDecoder('utf-8', { fatal: true }).decode(bajtok);
      return new TextDecoder('utf-8');
    } catch (e) {
      return new TextDecoder('windows-1250');
    }
  }

  const utf8 = (b) => new TextDecoder('utf-8').decode(b);

  Module['onRuntimeInitialized'] = function () {
    self.relsema = {
      futtat(bajtok) {
        const e = Module['futtat'](bajtok);
        delete e.szamok;
        return e;
      },
      futtatSzamokkal(bajtok) {
        return Module['futtat'](bajtok);
      },
      magyarazat(bajtok, nyelv) {
        const b = Module['magyarazat'](bajtok, nyelv === 'en');
        return b === null ? null : JSON.parse(utf8(b))[0];
      },
      magyarazatSzoveg(bajtok, nyelv) {
        const b = Module['magyarazatSzoveg'](bajtok, nyelv === 'en');
        return b === null ? null : utf8(b);
      },
      // The JSON text of magyarazat, for the worker to hand over whole.
      magyarazatJson(bajtok, nyelv) {
        const b = Module['magyarazat'](bajtok, nyelv === 'en');
        return b === null ? null : utf8(b);
      },
      dekodolo,
    };
    kesz(self.relsema);
  };
})();
