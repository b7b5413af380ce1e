// The engine's interface, on the page and in the page's worker (which runs
// this same script): self.relsemaKesz resolves to self.relsema once the
// WebAssembly module is ready.
//
//   relsema.futtat(bajtok)   -> {allapot, hiba, jelentes}
//   relsema.szamok(bajtok)   -> {orzott, osszes}: how many dependencies are
//     preserved, of how many; null when the program refuses the description
//   relsema.magyaraz(bajtok) -> {orzo, hibasSor, semak, fuggosegek}
//   relsema.magyarazat(bajtok, nyelv) -> the object relsema-magyaraz --json
//     gives for one file: {allapot, hiba, orzo, fuggosegek (with levezetes),
//     vesztesegmentes, javaslat, figyelmeztetesek}, or null when memory ran
//     out; with nyelv 'en' the warnings' texts are in English
//   relsema.magyarazatSzoveg(bajtok, nyelv) -> the text relsema-magyaraz
//     prints, or null when memory ran out
//
// bajtok is a Uint8Array holding a description file. hiba and jelentes are
// the program's bytes; in magyaraz the names are strings, decoded as UTF-8
// when the whole description is valid UTF-8, otherwise as Windows-1250.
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
        return Module['futtat'](bajtok, false);
      },
      szamok(bajtok) {
        return Module['futtat'](bajtok, true).szamok;
      },
      // futtat and szamok from one run of the engine: {allapot, hiba,
      // jelentes, szamok}.
      futtatSzamokkal(bajtok) {
        return Module['futtat'](bajtok, true);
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
      magyaraz(bajtok) {
        // The layout of the buffer is described at magyaraz in relsema_web.cpp.
        const b = Module['magyaraz'](bajtok);
        const d = dekodolo(bajtok);
        const nezet = new DataView(b.buffer, b.byteOffset, b.byteLength);
        let hely = 0;
        const szam = () => { hely += 4; return nezet.getUint32(hely - 4, true); };
        const lista = () => {
          const t = new Array(szam());
          for (let i = 0; i < t.length; ++i) {
            const hossz = szam();
            t[i] = d.decode(b.subarray(hely, hely + hossz));
            hely += hossz;
          }
          return t;
        };
        const itelet = szam();
        const hibasSor = szam();
        const semakSzama = szam();
        let semak = null;
        if (semakSzama !== 0xffffffff) {
          semak = [];
          for (let i = 0; i < semakSzama; ++i) semak.push(lista());
        }
        const fuggosegek = new Array(szam());
        for (let i = 0; i < fuggosegek.length; ++i) {
          const sor = szam();
          const orzott = szam() === 1;
          fuggosegek[i] = { sor, bal: lista(), jobb: lista(), orzott, elert: lista(), hianyzik: lista() };
        }
        return { orzo: itelet === 2 ? null : itelet === 1, hibasSor, semak, fuggosegek };
      },
      dekodolo,
    };
    kesz(self.relsema);
  };
})();
