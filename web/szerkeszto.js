// The description's editor: a text area with line numbers beside it, where
// warned lines and the refused line are marked.
(function () {
  'use strict';
  if (typeof document === 'undefined') return;
  const oldal = (self.relsemaOldal = self.relsemaOldal || {});

  // Returns {jelol(jelek), kurzorSora()}: jelek maps a line (1-based) to
  // 'figyelt' or 'hibas'; kurzorSora gives the line the caret is on.
  oldal.szerkeszto = function (terulet, sorszamok) {
    let jelek = new Map();
    let sorokSzama = -1;
    let jelKulcs = '';

    function rajzol() {
      const n = terulet.value.split('\n').length;
      const kulcs = [...jelek].join(';');
      if (n === sorokSzama && kulcs === jelKulcs) return;
      sorokSzama = n;
      jelKulcs = kulcs;
      let html = '';
      for (let i = 1; i <= n; ++i) {
        const jel = jelek.get(i);
        // The mark is a symbol as well as a colour.
        html += jel === undefined ? `<div>${i}</div>` :
          `<div class="${jel}">${jel === 'hibas' ? '✗' : '!'} ${i}</div>`;
      }
      sorszamok.innerHTML = html;
      sorszamok.scrollTop = terulet.scrollTop;
    }

    terulet.addEventListener('input', rajzol);
    terulet.addEventListener('scroll', () => { sorszamok.scrollTop = terulet.scrollTop; });
    rajzol();

    return {
      jelol(ujJelek) {
        jelek = ujJelek;
        rajzol();
      },
      rajzol,
      kurzorSora() {
        const eleje = terulet.value.slice(0, terulet.selectionStart);
        return eleje.split('\n').length;
      },
    };
  };
})();
