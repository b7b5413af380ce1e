// The table of dependencies: a row per dependency, built in batches as the
// table is scrolled to its end, so that no long table is laid out at once;
// a filter for the lost ones; long name lists folded. What tablak.js shares
// with it (HTML escaping, a dependency's text, the folded lists' length) is
// here too.
// Takes szovegek.t; puts sorok: {ROVID, vedett, fuggosegSzovege,
// fuggosegSorok, hajtottLista}.
(function () {
  'use strict';
  const t = self.relsemaOldal.szovegek.t;

  const JELEK = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
  const vedett = (s) => s.replace(/[&<>"]/g, (c) => JELEK[c]);
  // How many names a folded list shows.
  const ROVID = 12;
  const ADAG = 200;
  // A list shows this many items at first, and this many more at each press.
  const ELSO = 30;
  const TOVABBI = 100;

  // A list folded past ELSO items: ul gets an li per item, made by
  // elemLi(item, index), and after them a button that shows TOVABBI more,
  // with how many are left. Returns {mutat(items), hozzaad(more items)};
  // the items are not copied, so hozzaad adds to the same array.
  function hajtottLista(ul, elemLi) {
    let elemek = [];
    let kesz = 0;
    const gombSor = document.createElement('li');
    gombSor.className = 'tobbGomb';
    const gomb = document.createElement('button');
    gomb.type = 'button';
    gombSor.appendChild(gomb);
    gomb.addEventListener('click', () => {
      rajzol(kesz + TOVABBI);
      if (gombSor.isConnected) gomb.focus();
      else if (ul.lastElementChild) ul.lastElementChild.setAttribute('tabindex', '-1');
    });
    function rajzol(meddig) {
      meddig = Math.min(meddig, elemek.length);
      gombSor.remove();
      const tar = document.createDocumentFragment();
      for (let i = kesz; i < meddig; ++i) tar.appendChild(elemLi(elemek[i], i));
      ul.appendChild(tar);
      kesz = meddig;
      if (kesz < elemek.length) {
        gomb.textContent = t('tobbet', Math.min(TOVABBI, elemek.length - kesz), elemek.length - kesz);
        ul.appendChild(gombSor);
      }
    }
    return {
      mutat(ujak) {
        elemek = ujak;
        kesz = 0;
        ul.textContent = '';
        rajzol(ELSO);
      },
      hozzaad(ujak) {
        for (const e of ujak) elemek.push(e);
        if (kesz >= ELSO) {
          if (kesz < elemek.length) rajzol(kesz);
        } else {
          rajzol(ELSO);
        }
      },
    };
  }

  const fuggosegSzovege = (d) => d.bal.join(',') + ' -> ' + d.jobb.join(',');

  // The names, the first ROVID of them with a control to unfold the rest.
  function nevek(lista) {
    if (lista.length <= ROVID) return vedett(lista.join(', '));
    return '<span class="rovid">' + vedett(lista.slice(0, ROVID).join(', ')) + ', …</span>' +
        `<button type="button" class="kinyit" aria-expanded="false">${t('kinyit', lista.length - ROVID)}</button>`;
  }

  // Unfolds or folds the name list whose control was pressed: lista is the
  // full list.
  function kinyit(gomb, lista) {
    const cella = gomb.parentElement;
    if (gomb.getAttribute('aria-expanded') === 'true') {
      cella.innerHTML = nevek(lista);
    } else {
      cella.innerHTML = '<div class="hosszu">' + vedett(lista.join(', ')) + '</div>' +
          `<button type="button" class="kinyit" aria-expanded="true">${t('becsuk')}</button>`;
    }
    cella.querySelector('.kinyit').focus();
  }

  // Returns {mutat(fuggosegek, csakElveszett), kijelol(i)}. valaszt(i) is
  // called when the user chooses the dependency at index i.
  function fuggosegSorok(tabla, doboz, jelzo, valaszt) {
    const tbody = tabla.tBodies[0];
    // Rows come as the table is scrolled, or at a press of this button.
    const gomb = document.createElement('button');
    gomb.type = 'button';
    gomb.className = 'tobbGomb';
    gomb.hidden = true;
    jelzo.appendChild(gomb);
    gomb.addEventListener('click', () => tovabb());
    let fuggosegek = [];
    let indexek = [];
    let kesz = 0;
    let valasztott = -1;

    function sor(i) {
      const d = fuggosegek[i];
      const f = vedett(fuggosegSzovege(d));
      return `<tr class="${d.orzott ? 'orzott' : 'elveszett'}${i === valasztott ? ' valasztott' : ''}" data-i="${i}">` +
          `<td>${d.sor}</td><td><button type="button" class="valaszto" aria-pressed="${i === valasztott}">${f}</button></td>` +
          `<td>${d.orzott ? '✓ ' + t('orzott') : '✗ ' + t('elveszett')}</td>` +
          `<td>${nevek(d.elert)}</td><td>${nevek(d.hianyzik)}</td></tr>`;
    }

    function tovabb() {
      if (kesz >= indexek.length) return;
      const vege = Math.min(indexek.length, kesz + ADAG);
      let html = '';
      for (let k = kesz; k < vege; ++k) html += sor(indexek[k]);
      tbody.insertAdjacentHTML('beforeend', html);
      kesz = vege;
      gombot();
    }

    function gombot() {
      const hatra = indexek.length - kesz;
      gomb.hidden = hatra <= 0;
      if (hatra > 0) gomb.textContent = t('tobbet', Math.min(ADAG, hatra), hatra);
    }

    // Observing afresh reports the marker's state again, so batches follow
    // one another while the marker stays in view.
    const figyelo = new IntersectionObserver((bejegyzesek) => {
      if (!bejegyzesek.some((b) => b.isIntersecting) || kesz >= indexek.length) return;
      tovabb();
      figyelo.unobserve(jelzo);
      figyelo.observe(jelzo);
    }, { root: doboz, rootMargin: '400px' });
    figyelo.observe(jelzo);

    tbody.addEventListener('click', (e) => {
      const gomb = e.target.closest('button.kinyit');
      const tr = e.target.closest('tr');
      if (tr === null) return;
      const i = Number(tr.dataset.i);
      if (gomb !== null) {
        const oszlop = gomb.closest('td').cellIndex;
        kinyit(gomb, oszlop === 3 ? fuggosegek[i].elert : fuggosegek[i].hianyzik);
        return;
      }
      valaszt(i);
    });

    return {
      mutat(ujak, csakElveszett) {
        if (ujak !== fuggosegek) valasztott = -1;
        fuggosegek = ujak;
        indexek = [];
        for (let i = 0; i < ujak.length; ++i) if (!csakElveszett || !ujak[i].orzott) indexek.push(i);
        tbody.textContent = '';
        kesz = 0;
        tovabb();
        gombot();
        figyelo.unobserve(jelzo);
        figyelo.observe(jelzo);
      },
      // More dependencies at the end of the array mutat was given, which
      // they are added to.
      hozzaad(ujak, csakElveszett) {
        for (const d of ujak) {
          fuggosegek.push(d);
          if (!csakElveszett || !d.orzott) indexek.push(fuggosegek.length - 1);
        }
        if (kesz < ADAG) tovabb();
        gombot();
      },
      kijelol(i) {
        valasztott = i;
        for (const tr of tbody.querySelectorAll('tr.valasztott')) {
          tr.classList.remove('valasztott');
          tr.querySelector('.valaszto').setAttribute('aria-pressed', 'false');
        }
        const tr = tbody.querySelector(`tr[data-i="${i}"]`);
        if (tr !== null) {
          tr.classList.add('valasztott');
          tr.querySelector('.valaszto').setAttribute('aria-pressed', 'true');
        }
      },
    };
  }

  self.relsemaOldal.sorok = Object.freeze({ ROVID, vedett, fuggosegSzovege, fuggosegSorok, hajtottLista });
})();
