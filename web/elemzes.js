// The analyses of the explanation in relsema-magyaraz's words: the keys and
// each component's normal form (a badge, the dependency that breaks the
// next form up and why, the projection's cover), the minimal cover with its
// steps, the proofs with numbered lines, the counterexample relations as
// small tables, the lossless join's chase step by step, and the 3NF
// synthesis and BCNF decomposition beside the description's own. Every list is folded past a few dozen items.
// Takes szovegek.t and sorok (vedett, hajtottLista); puts elemzes:
// {letrehoz}.
(function () {
  'use strict';
  const oldal = self.relsemaOldal;
  const t = oldal.szovegek.t;
  const { vedett, hajtottLista } = oldal.sorok;
  // A counterexample wider than this is not drawn, as the text does not.
  const OSZLOPOK = 40;

  const halmaz = (l) => '{' + l.join(', ') + '}';
  const fugg = (bal, jobb) => bal.join(',') + '->' + jobb.join(',');
  const kovetkezo = (f) => f === '3NF' ? 'BCNF' : f === '2NF' ? '3NF' : '2NF';
  const RANG = { '1NF': 1, '2NF': 2, '3NF': 3, BCNF: 4 };

  function elem(nev, osztaly, szoveg) {
    const e = document.createElement(nev);
    if (osztaly) e.className = osztaly;
    if (szoveg !== undefined) e.textContent = szoveg;
    return e;
  }

  // A small relation: its columns and rows of symbols, as a table in a
  // scrollable region named cimke.
  function relacio(oszlopok, sorok, cimke) {
    if (oszlopok.length > OSZLOPOK) return elem('p', '', t('sokOszlop', oszlopok.length));
    const doboz = elem('div', 'doboz');
    doboz.tabIndex = 0;
    doboz.setAttribute('role', 'region');
    doboz.setAttribute('aria-label', cimke);
    let html = '<table class="relacio"><thead><tr>';
    for (const a of oszlopok) html += `<th scope="col">${vedett(a)}</th>`;
    html += '</tr></thead><tbody>';
    for (const sor of sorok) {
      html += '<tr>';
      for (const s of sor) html += `<td>${vedett(String(s))}</td>`;
      html += '</tr>';
    }
    doboz.innerHTML = html + '</tbody></table>';
    return doboz;
  }


  // reszek: the elements by id (the function $ of the page). latexre(gomb,
  // fajta, adat) is called when a LaTeX button is pressed; betolt(komponensek,
  // mit) when a design is loaded into the editor. Returns {mutat(m, sajat),
  // lista(nev, elemek), ellenpeldak(m)}.
  function letrehoz($, latexre, betolt) {
    const kulcsLista = hajtottLista($('kulcsLista'), (k) => elem('li', '', halmaz(k)));

    const nfLista = hajtottLista($('normalformak'), (k) => {
      const li = elem('li');
      li.dataset.sor = String(k.sor);
      li.appendChild(document.createTextNode(t('nfSor', k.sor) + ' '));
      const jel = elem('span', 'forma', k.normalforma === null ? t('nemDolt') : k.normalforma);
      jel.dataset.forma = k.normalforma === null ? '?' : k.normalforma;
      li.appendChild(jel);
      li.appendChild(document.createTextNode(t('nfKulcsok', k.kulcsok.map(halmaz).join(', '), k.teljes)));
      if (k.serto) {
        const f = fugg(k.serto.bal, k.serto.jobb);
        const tanu = elem('span', 'tanu');
        tanu.appendChild(document.createTextNode(t('serti', kovetkezo(k.normalforma), '')));
        tanu.appendChild(elem('code', '', f));
        li.appendChild(tanu);
        li.appendChild(elem('span', 'miert', ' ' + t('mert', kovetkezo(k.normalforma),
            k.serto.bal.join(', '), k.serto.jobb.join(','))));
      }
      const v = elem('div', 'vetulet', t('vetulet') + (k.fuggosegek.length === 0 ? t('vetuletUres') :
        ' ' + k.fuggosegek.map((d) => fugg(d.bal, d.jobb)).join('; ')) + (k.teljes ? '' : t('reszleges')));
      li.appendChild(v);
      return li;
    });

    const fedesLista = hajtottLista($('fedes'), (d) => elem('li', '', fugg(d.bal, d.jobb)));
    const lepesLista = hajtottLista($('fedesLepesek'), (l) => {
      const li = elem('li', '', t('fedesLepes', l.sor, fugg(l.bal, l.jobb), l.fajta, l.attributum));
      li.dataset.fajta = l.fajta;
      return li;
    });

    let m = null;
    const bizLista = hajtottLista($('bizonyitasok'), (b, i) => {
      const li = elem('li', 'bizonyitas');
      const fedes = m.fedes[b.fedes - 1];
      li.appendChild(elem('p', '', t('bizonyitas', fedes ? fugg(fedes.bal, fedes.jobb) : '')));
      const ol = elem('ol', 'bizonyitasSorok');
      const sorLista = hajtottLista(ol, (l) => {
        let s = fugg(l.bal, l.jobb) + '  ' + t('szabaly', l.szabaly);
        if (l.szabaly === 'adott') s += t('adottSor', l.sor);
        if (l.hivatkozas.length > 0) s += ' (' + l.hivatkozas.join(', ') + ')';
        return elem('li', '', s);
      });
      li.appendChild(ol);
      sorLista.mutat(b.lepesek);
      const gomb = elem('button', 'latexGomb', t('latexBizonyitas', i + 1));
      gomb.type = 'button';
      gomb.addEventListener('click', () => latexre(gomb, 'bizonyitas', { m, b }));
      li.appendChild(gomb);
      return li;
    });

    const epLista = hajtottLista($('ellenpeldak'), (e) => {
      const li = elem('li');
      const cim = e.sor === 0 ? t('ellenpeldaVm') : t('ellenpeldaFugg', e.sor);
      li.appendChild(elem('p', '', cim));
      li.appendChild(relacio(e.oszlopok, e.sorok, cim));
      return li;
    });

    function ellenpeldak() {
      const lista = [];
      if (m.vesztesegmentes.ellenpelda) lista.push(Object.assign({ sor: 0 }, m.vesztesegmentes.ellenpelda));
      for (const d of m.fuggosegek) if (d.ellenpelda) lista.push(Object.assign({ sor: d.sor }, d.ellenpelda));
      $('nincsEllenpelda').hidden = lista.length > 0;
      epLista.mutat(lista);
    }

    // The chase step by step: the starting tableau, the steps (folded as the
    // other lists), the final one with its all-distinguished row marked,
    // and the verdict, each in the text's words; or why it is not shown.
    const szimbolum = (x) => x === 0 ? 'a' : 'b' + x;
    function uldozesTablo(tabla, u, sorok, komponens) {
      let html = '<thead><tr><td></td>';
      for (const a of u.oszlopok) html += `<th scope="col">${vedett(a)}</th>`;
      html += '</tr></thead><tbody>';
      sorok.forEach((sor, r) => {
        const teljes = r + 1 === komponens;
        html += `<tr${teljes ? ' class="teljes"' : ''}><th scope="row">R${r + 1}</th>`;
        for (const x of sor) html += x === 0 ? '<td class="megkul">a</td>' : `<td>${szimbolum(x)}</td>`;
        html += '</tr>';
      });
      tabla.innerHTML = html + '</tbody>';
    }
    const uldozesLista = hajtottLista($('uldozesLepesek'), (l) => {
      const li = elem('li', '', t('uldozesLepes', l, fugg(l.bal, l.jobb), szimbolum));
      li.dataset.sor = String(l.sor);
      return li;
    });
    function uldozes() {
      const u = m.vesztesegmentes.uldozes;
      $('uldozesReszlet').hidden = !u;
      if (!u) return;
      $('uldozesNincs').hidden = u.mutatva;
      $('uldozesTartalom').hidden = !u.mutatva;
      if (!u.mutatva) {
        $('uldozesNincs').textContent = t('uldozesNincs', u);
        return;
      }
      uldozesTablo($('uldozesKezdo'), u, u.kezdo, null);
      $('uldozesNincsLepes').hidden = u.lepesek.length > 0;
      uldozesLista.mutat(u.lepesek);
      uldozesTablo($('uldozesVegso'), u, u.vegso, u.komponens);
      $('uldozesItelet').textContent = u.komponens === null ? t('uldozesNem') : t('uldozesIgen', u.komponens);
    }

    // A design of the library beside the description's own: the lines the
    // text gives of it (its components, what it loses, its steps and
    // checks) and a button that loads it.
    function terv(id, cim, x, sorok) {
      const hely = $(id);
      hely.textContent = '';
      hely.hidden = !x;
      if (!x) return;
      hely.appendChild(elem('h4', '', cim));
      hely.appendChild(elem('p', 'tervFej', (sorok || [])[0] || ''));
      const ul = elem('ul', 'tervSorok');
      for (const sor of (sorok || []).slice(1)) ul.appendChild(elem('li', '', sor.trim()));
      hely.appendChild(ul);
      const gomb = elem('button', 'tervGomb', t('tervBetolt', cim));
      gomb.type = 'button';
      gomb.disabled = !Array.isArray(x.komponensek) || x.komponensek.length === 0;
      gomb.addEventListener('click', () => betolt(x.komponensek, cim));
      hely.appendChild(gomb);
    }

    return {
      // Shows the analyses of the explanation m (the worker's, with
      // kulcsLista), sajat the description's components.
      mutat(uj, sajat) {
        m = uj;
        const van = m.komponensElemzes !== undefined && m.teljes !== false;
        $('elemzesResz').hidden = false;
        $('nincsElemzes').hidden = van;
        for (const id of ['kulcsReszlet', 'fedesReszlet', 'bizonyitasReszlet']) $(id).hidden = !van;
        if (van) {
          // "Kulcsok: {A, B}, {C}", the budget's note after the keys.
          $('kulcsSor').textContent = t('kulcsSor', '', true).trim();
          $('kulcsKeret').textContent = m.kulcsok.teljes ? '' : t('kulcsSor', '', false).slice(t('kulcsSor', '', true).length);
          kulcsLista.mutat(m.kulcsLista);
          nfLista.mutat(m.komponensElemzes);
          let leg = null;
          for (const k of m.komponensElemzes) {
            if (k.normalforma === null) { leg = '?'; break; }
            if (leg === null || RANG[k.normalforma] < RANG[leg]) leg = k.normalforma;
          }
          $('kulcsOsszegzes').textContent = leg === null ? '' : t('leggyengebb', leg);
          $('fedesFej').textContent = t('fedesFej', m.fedes.length + (m.hatra.fedes || 0));
          fedesLista.mutat(m.fedes);
          $('fedesLepesFej').hidden = m.fedesLepesek.length === 0;
          lepesLista.mutat(m.fedesLepesek);
          bizLista.mutat(m.bizonyitasok);
        }
        ellenpeldak();
        uldozes();
        // None for a file read otherwise than meant: the text gives none either.
        const tervek = !!(m.szintezis || m.bcnf) && (m.tervSorok || []).length > 0;
        $('tervReszlet').hidden = !tervek;
        if (tervek) {
          const s = $('sajatTerv');
          s.textContent = '';
          s.appendChild(elem('h4', '', t('sajatCim')));
          const ul = elem('ul', 'komponensLista');
          for (const R of sajat || []) ul.appendChild(elem('li', '', R.join(',')));
          s.appendChild(ul);
          const blokkok = (m.tervSorok || []).slice();
          terv('szintezisTerv', t('szintezisCim'), m.szintezis, m.szintezis ? blokkok.shift() : null);
          terv('bcnfTerv', t('bcnfCim'), m.bcnf, m.bcnf ? blokkok.shift() : null);
        }
      },
      // A further batch of one of the lists.
      lista(nev, elemek) {
        if (m === null) return;
        if (nev === 'kulcsLista') kulcsLista.hozzaad(elemek);
        else if (nev === 'komponensElemzes') nfLista.hozzaad(elemek);
        else if (nev === 'fedes') fedesLista.hozzaad(elemek);
        else if (nev === 'fedesLepesek') { $('fedesLepesFej').hidden = false; lepesLista.hozzaad(elemek); }
        else if (nev === 'bizonyitasok') bizLista.hozzaad(elemek);
      },
      // Once every dependency has come: their counterexamples.
      ellenpeldak() { if (m !== null) ellenpeldak(); },
    };
  }

  oldal.elemzes = Object.freeze({ letrehoz });
})();
