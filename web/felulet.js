// The page for people: the description in a text area or from a file, the
// verdict as the user types, a row per dependency, the incidence table, and
// the report to download.
(function () {
  'use strict';
  const PELDA = 'Nev,Varos\nVaros,Iranyitoszam\nNev,Telefon\n\n' +
      'Nev->Varos\nVaros->Iranyitoszam\nNev->Iranyitoszam\nTelefon,Varos->Nev\n';
  const $ = (id) => document.getElementById(id);
  const leiras = $('leiras');
  // The bytes of a loaded file, used as they are until the text is edited.
  let fajlBajtok = null;
  let jelentes = null;
  let idozito = 0;
  const ELSO = 200;
  const HOSSZU = 64 * 1024;
  const SZELET = 250;
  let szelet = 0;

  const szoveg = (tomb) => tomb.join(', ');
  const JELEK = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
  const vedett = (s) => s.replace(/[&<>"]/g, (c) => JELEK[c]);

  function tablazat(m, valasztott) {
    const tabla = $('tabla');
    tabla.textContent = '';
    const attributumok = [];
    const latott = new Set();
    for (const R of m.semak || []) {
      for (const a of R) if (!latott.has(a)) { latott.add(a); attributumok.push(a); }
    }
    const lathato = m.semak !== null && m.semak.length > 0 && attributumok.length <= 40;
    tabla.hidden = !lathato;
    $('tablaCim').hidden = !lathato;
    if (!lathato) return;
    const bal = new Set(valasztott ? valasztott.bal : []);
    const elert = new Set(valasztott ? valasztott.elert : []);
    const hianyzik = new Set(valasztott ? valasztott.hianyzik : []);
    const osztaly = (a) => hianyzik.has(a) ? 'hianyzik' : bal.has(a) ? 'bal' : elert.has(a) ? 'elert' : '';
    const fej = document.createElement('tr');
    fej.appendChild(document.createElement('th'));
    for (const a of attributumok) {
      const th = document.createElement('th');
      th.textContent = a;
      th.className = osztaly(a);
      fej.appendChild(th);
    }
    tabla.appendChild(fej);
    m.semak.forEach((R, i) => {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.textContent = 'R' + (i + 1);
      tr.appendChild(th);
      const benne = new Set(R);
      for (const a of attributumok) {
        const td = document.createElement('td');
        if (benne.has(a)) { td.textContent = 'a'; td.className = osztaly(a); }
        tr.appendChild(td);
      }
      tabla.appendChild(tr);
    });
  }

  function mutat(bajtok) {
    clearTimeout(szelet);
    const r = window.relsema;
    const f = r.futtat(bajtok);
    jelentes = f.jelentes;
    $('letoltes').disabled = jelentes === null;
    const itelet = $('itelet');
    const hiba = $('hiba');
    const hibasSor = $('hibasSor');
    const tbody = $('fuggosegek').tBodies[0];
    tbody.textContent = '';
    hibasSor.hidden = true;
    if (f.allapot !== 0) {
      itelet.textContent = '–';
      itelet.className = '';
      hiba.hidden = false;
      hiba.textContent = new TextDecoder('windows-1250').decode(f.hiba);
      const m = /\((\d+)\. sor\)/.exec(hiba.textContent);
      if (m) {
        const sorok = r.dekodolo(bajtok).decode(bajtok).split('\n');
        const n = Number(m[1]);
        hibasSor.textContent = '';
        const jel = document.createElement('mark');
        jel.textContent = n + '. sor: ' + (sorok[n - 1] || '');
        hibasSor.appendChild(jel);
        hibasSor.hidden = false;
      }
      tablazat({ semak: null }, null);
      return;
    }
    hiba.hidden = true;
    const m = r.magyaraz(bajtok);
    itelet.textContent = m.orzo ? 'függőségörző' : 'nem függőségörző';
    itelet.className = m.orzo ? 'orzo' : 'nemOrzo';
    // One string of rows is far quicker to show than a node at a time.
    const sorok = m.fuggosegek.map((d) => '<tr class="' + (d.orzott ? 'orzott' : 'elveszett') + '">' +
        '<td>' + d.sor + '</td><td>' + vedett(d.bal.join(',') + ' -> ' + d.jobb.join(',')) +
        '</td><td>' + (d.orzott ? 'megőrzött' : 'elveszett') + '</td><td>' +
        vedett(szoveg(d.elert)) + '</td><td>' + vedett(szoveg(d.hianyzik)) + '</td></tr>');
    // The first rows at once, the rest in slices, so that typing is never
    // held up by a long table; new input drops the slices still to come.
    tbody.innerHTML = sorok.slice(0, ELSO).join('');
    const kovetkezo = (i) => {
      if (i >= sorok.length) return;
      szelet = setTimeout(() => {
        tbody.insertAdjacentHTML('beforeend', sorok.slice(i, i + SZELET).join(''));
        kovetkezo(i + SZELET);
      }, 0);
    };
    kovetkezo(ELSO);
    tbody.onclick = (e) => {
      const tr = e.target.closest('tr.elveszett');
      if (tr === null) return;
      for (const s of tbody.querySelectorAll('.valasztott')) s.classList.remove('valasztott');
      tr.classList.add('valasztott');
      tablazat(m, m.fuggosegek[tr.sectionRowIndex]);
    };
    tablazat(m, null);
  }

  function frissit() {
    clearTimeout(idozito);
    idozito = setTimeout(() => {
      mutat(fajlBajtok !== null ? fajlBajtok : new TextEncoder().encode(leiras.value));
    }, 150);
  }

  async function betolt(fajl) {
    const bajtok = new Uint8Array(await fajl.arrayBuffer());
    fajlBajtok = bajtok;
    // A long text would cost the browser seconds to lay out; the bytes are
    // checked all the same.
    const hosszu = bajtok.length > HOSSZU;
    leiras.value = hosszu ? '' : window.relsema.dekodolo(bajtok).decode(bajtok);
    $('forras').textContent = fajl.name + ' (' + bajtok.length + ' bájt, változatlanul' +
        (hosszu ? '; túl hosszú ahhoz, hogy itt szerkeszthető legyen' : '') + ')';
    mutat(bajtok);
  }

  window.relsemaKesz.then(() => {
    leiras.value = PELDA;
    leiras.addEventListener('input', () => {
      fajlBajtok = null;
      $('forras').textContent = '';
      frissit();
    });
    $('fajl').addEventListener('change', (e) => {
      if (e.target.files.length > 0) betolt(e.target.files[0]);
    });
    const ejtes = $('ejtes');
    document.addEventListener('dragover', (e) => { e.preventDefault(); ejtes.hidden = false; });
    document.addEventListener('dragleave', () => { ejtes.hidden = true; });
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      ejtes.hidden = true;
      if (e.dataTransfer.files.length > 0) betolt(e.dataTransfer.files[0]);
    });
    $('letoltes').addEventListener('click', () => {
      if (jelentes === null) return;
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([jelentes], { type: 'text/plain' }));
      a.download = 'jelentes.txt';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    });
    mutat(new TextEncoder().encode(leiras.value));
  });
})();
