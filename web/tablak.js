// The explanation of one dependency (its derivation step by step and the
// marks of each step in the table of components and attributes) and the
// chased tableau of the lossless-join test.
// Takes szovegek.t and sorok's ROVID, vedett and fuggosegSzovege; puts
// tablak: {levezetes, incidencia, tablo}.
(function () {
  'use strict';
  const t = self.relsemaOldal.szovegek.t;
  const { ROVID, vedett, fuggosegSzovege } = self.relsemaOldal.sorok;
  const LEPESEK = 40;
  const LEGTOBB = 40;

  // The names as one line of text, the first ones only when there are many.
  const rovid = (nevek) => nevek.length <= ROVID ? nevek.join(', ') :
    nevek.slice(0, ROVID).join(', ') + `, … (+${nevek.length - ROVID})`;

  // Fills lista with the steps of d's derivation, LEPESEK at a time.
  function levezetes(fej, lista, d) {
    fej.textContent = t('levezetesFej', d.sor, fuggosegSzovege(d), d.orzott);
    lista.textContent = '';
    const sorok = [t('kezdet', rovid(d.bal))];
    let meret = d.bal.length;
    for (const l of d.levezetes) {
      meret += l.hozzaad.length;
      sorok.push(t('lepes', l.komponens, rovid(l.hozzaad), meret));
    }
    const vege = d.orzott ? (d.levezetes.length === 0 ? t('trivialis') : t('vegeOrzott')) :
      t('vegeElveszett', rovid(d.hianyzik));
    let kesz = 0;
    const tovabb = () => {
      const meddig = Math.min(sorok.length, kesz + LEPESEK);
      let html = '';
      for (let k = kesz; k < meddig; ++k) html += '<li>' + vedett(sorok[k]) + '</li>';
      const gomb = lista.querySelector('.tobb');
      if (gomb !== null) gomb.remove();
      lista.insertAdjacentHTML('beforeend', html);
      kesz = meddig;
      if (kesz < sorok.length) {
        lista.insertAdjacentHTML('beforeend', '<li class="tobb"><button type="button">' +
            vedett(t('tobbLepes', sorok.length - kesz)) + '</button></li>');
        lista.querySelector('.tobb button').addEventListener('click', () => {
          tovabb();
          // The keyboard stays where it was: on the next such button.
          const kovetkezo = lista.querySelector('.tobb button');
          if (kovetkezo !== null) kovetkezo.focus();
        });
      } else {
        lista.insertAdjacentHTML('beforeend', '<li class="vege">' + vedett(vege) + '</li>');
      }
    };
    tovabb();
  }

  function attributumok(komponensek) {
    const latott = new Set();
    const sorrend = [];
    for (const R of komponensek) {
      for (const a of R) if (!latott.has(a)) { latott.add(a); sorrend.push(a); }
    }
    return sorrend;
  }

  // Draws the table of components and attributes with the marks of d (or
  // none). Returns false, drawing nothing, when the table would be too big.
  // m is the explanation: its komponensek are null when there are more
  // than the table is drawn for, and komponensSzam and attributumSzam count
  // them.
  function incidencia(tabla, megjegyzes, m, d) {
    const komponensek = m.komponensek || [];
    const oszlopok = attributumok(komponensek);
    if (m.komponensek === null || komponensek.length > LEGTOBB || oszlopok.length > LEGTOBB) {
      tabla.textContent = '';
      megjegyzes.textContent = t('tablaNagy', m.komponensSzam, m.attributumSzam);
      megjegyzes.hidden = false;
      return false;
    }
    megjegyzes.hidden = true;
    const bal = new Set(d ? d.bal : []);
    const hianyzik = new Set(d ? d.hianyzik : []);
    const elert = new Set(d ? d.elert : []);
    const hozzaadta = new Map();  // attribute -> [component's line, step]
    if (d) d.levezetes.forEach((l, k) => { for (const a of l.hozzaad) hozzaadta.set(a, [l.komponens, k + 1]); });
    const fejOsztaly = (a) => hianyzik.has(a) ? ' class="hianyzik"' : bal.has(a) ? ' class="bal"' : '';
    let html = '<caption>' + vedett(t('tablaFelirat')) + '</caption><thead><tr><td></td>';
    for (const a of oszlopok) html += `<th scope="col"${fejOsztaly(a)}>${vedett(a)}</th>`;
    html += '</tr></thead><tbody>';
    komponensek.forEach((R, i) => {
      const benne = new Set(R);
      html += `<tr><th scope="row">R${i + 1}</th>`;
      for (const a of oszlopok) {
        if (!benne.has(a)) { html += '<td></td>'; continue; }
        const h = hozzaadta.get(a);
        if (hianyzik.has(a)) html += '<td class="hianyzik">✗</td>';
        else if (bal.has(a)) html += '<td class="bal">X</td>';
        else if (h && h[0] === i + 1) html += `<td class="lepes">${h[1]}</td>`;
        else if (elert.has(a)) html += '<td class="elert">✓</td>';
        else html += '<td>·</td>';
      }
      html += '</tr>';
    });
    tabla.innerHTML = html + '</tbody>';
    return true;
  }

  // Draws the chased tableau; komponens is the 1-based row that became all
  // distinguished, or null.
  function tablo(tabla, tablazat, komponens) {
    let html = '<caption>' + vedett(t('tabloFelirat')) + '</caption><thead><tr><td></td>';
    for (const a of tablazat.oszlopok) html += `<th scope="col">${vedett(a)}</th>`;
    html += '</tr></thead><tbody>';
    tablazat.sorok.forEach((sor, r) => {
      const teljes = r + 1 === komponens;
      html += `<tr${teljes ? ' class="teljes"' : ''}><th scope="row">${teljes ? '✓ ' : ''}R${r + 1}</th>`;
      for (const s of sor) html += s === 0 ? '<td class="megkul">a</td>' : `<td>b${s}</td>`;
      html += '</tr>';
    });
    tabla.innerHTML = html + '</tbody>';
  }

  self.relsemaOldal.tablak = Object.freeze({ levezetes, incidencia, tablo });
})();
