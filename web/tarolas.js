// The description kept across a reload (in the browser's storage) and in
// the address's fragment, so that the address is a link to it; the link
// carries the language too. Nothing is sent anywhere: a fragment never
// leaves the browser. The language chosen, and the text an example or a
// repair replaced (for its undo), and the task that answers are marked
// against, are kept in storage as well.
// Takes nothing; puts tarolas: {LINKBEN, linkbol, linkNyelve, leirastTarol,
// taroltLeiras, taroltNyelv, nyelvetTarol, elozotTarol, taroltElozo,
// feladatotTarol, taroltFeladat}.
(function () {
  'use strict';
  const KULCS = 'relsema.leiras';
  const NYELV = 'relsema.nyelv';
  const ELOZO = 'relsema.elozo';
  const FELADAT = 'relsema.feladat';
  const ELOTAG = '#leiras=';
  const NYELVBEN = '&nyelv=';
  // Longer descriptions make addresses that mail and chat programs break.
  const LINKBEN = 4096;
  let nyelv = null;
  let leirasResz = '';  // the fragment's description part, ELOTAG and all, or ''

  function base64url(bajtok) {
    let s = '';
    for (let i = 0; i < bajtok.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bajtok.subarray(i, i + 0x8000));
    }
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The fragment's parts: {leiras (base64url or null), nyelv (or null)}.
  function reszei() {
    const h = location.hash;
    const m = /^#(?:leiras=([A-Za-z0-9_-]*))?(?:&?nyelv=(hu|en))?$/.exec(h);
    return m ? { leiras: m[1] === undefined ? null : m[1], nyelv: m[2] || null } : { leiras: null, nyelv: null };
  }

  // Returns the description in the address's fragment, or null.
  function linkbol() {
    const b64 = reszei().leiras;
    if (b64 === null) return null;
    try {
      const s = atob(b64.replace(/-/g, '+').replace(/_/g, '/'));
      const bajtok = new Uint8Array(s.length);
      for (let i = 0; i < s.length; ++i) bajtok[i] = s.charCodeAt(i);
      return new TextDecoder('utf-8', { fatal: true }).decode(bajtok);
    } catch (e) {
      return null;
    }
  }

  const tarolt = (kulcs) => { try { return localStorage.getItem(kulcs); } catch (e) { return null; } };
  const tarol = (kulcs, ertek) => {
    try {
      if (ertek === null) localStorage.removeItem(kulcs);
      else localStorage.setItem(kulcs, ertek);
      return true;
    } catch (e) {
      // Full or switched off: nothing half-written stays.
      try { localStorage.removeItem(kulcs); } catch (f) { /* off */ }
      return false;
    }
  };

  function cimetIr() {
    const cel = leirasResz + (nyelv === null ? '' : (leirasResz === '' ? '#nyelv=' : NYELVBEN) + nyelv);
    if (cel !== location.hash && !(cel === '' && location.hash === '')) {
      history.replaceState(null, '', location.pathname + location.search + cel);
    }
  }

  // Keeps the description in storage and, when it is short enough, in the
  // address; a longer one leaves the address without it. Returns {tarolva,
  // linkben, bajtok}: whether storage took it, whether the link holds it,
  // and its length in UTF-8 bytes.
  // bajtSzam, when given, is that length.
  function leirastTarol(szoveg, bajtSzam) {
    const tarolva = tarol(KULCS, szoveg);
    const bajtok = szoveg.length > LINKBEN ? null : new TextEncoder().encode(szoveg);
    const hossz = bajtok !== null ? bajtok.length : bajtSzam !== undefined ? bajtSzam :
      new TextEncoder().encode(szoveg).length;
    const linkben = hossz <= LINKBEN;
    leirasResz = linkben ? ELOTAG + base64url(bajtok) : '';
    cimetIr();
    return { tarolva, linkben, bajtok: hossz };
  }

  self.relsemaOldal.tarolas = Object.freeze({
    LINKBEN,
    linkbol,
    linkNyelve: () => reszei().nyelv,
    leirastTarol,
    taroltLeiras: () => tarolt(KULCS),
    taroltNyelv: () => tarolt(NYELV),
    nyelvetTarol(ny) {
      nyelv = ny;
      tarol(NYELV, ny);
      cimetIr();
    },
    // The text that an example or a repair replaced, or null once it is
    // no longer to be brought back.
    elozotTarol: (szoveg) => tarol(ELOZO, szoveg),
    taroltElozo: () => tarolt(ELOZO),
    // The marking's task; false when storage refuses it.
    feladatotTarol: (szoveg) => tarol(FELADAT, szoveg),
    taroltFeladat: () => tarolt(FELADAT),
  });
})();
