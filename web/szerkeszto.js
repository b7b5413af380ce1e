// The description's editor: a text area with line numbers beside it, where
// warned lines and the refused line are marked.
// Takes nothing; puts szerkeszto: {letrehoz}.
(function () {
  'use strict';
  const EGYSZERU = 64 * 1024;

  // Returns {jelol(jelek), rajzol(), kurzorSora()} for the text area terulet
  // and the element sorszamok beside it: jelek maps a line (1-based) to
  // 'figyelt' or 'hibas'; rajzol redraws the numbers after the text was set;
  // kurzorSora gives the line the caret is on.
  function letrehoz(terulet, sorszamok) {
    let jelek = new Map();
    let sorokSzama = -1;
    let jelKulcs = '';

    function rajzol() {
      // Past EGYSZERU characters the text area is a plain one: numbering
      // its lines would cost more than typing in it.
      const egyszeru = terulet.value.length > EGYSZERU;
      sorszamok.hidden = egyszeru;
      if (egyszeru) {
        sorokSzama = -1;
        return;
      }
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
        const v = terulet.value;
        let n = 1;
        for (let i = v.indexOf('\n'); i >= 0 && i < terulet.selectionStart; i = v.indexOf('\n', i + 1)) ++n;
        return n;
      },
    };
  }

  self.relsemaOldal.szerkeszto = Object.freeze({ letrehoz });
})();
