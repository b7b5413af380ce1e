// The description kept across a reload (in the browser's storage) and in
// the address's fragment, so that the address is a link to it. Nothing is
// sent anywhere: a fragment never leaves the browser. The language chosen
// is kept in storage as well.
// Takes nothing; puts tarolas: {linkbol, linketTorol, leirastTarol,
// taroltLeiras, taroltNyelv, nyelvetTarol}.
(function () {
  'use strict';
  const KULCS = 'relsema.leiras';
  const NYELV = 'relsema.nyelv';
  const ELOTAG = '#leiras=';
  // Longer descriptions make addresses that mail and chat programs break.
  const LINKBEN = 4096;

  function base64url(bajtok) {
    let s = '';
    for (let i = 0; i < bajtok.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bajtok.subarray(i, i + 0x8000));
    }
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // Returns the description in the address's fragment, or null.
  function linkbol() {
    if (!location.hash.startsWith(ELOTAG)) return null;
    try {
      const b64 = location.hash.slice(ELOTAG.length).replace(/-/g, '+').replace(/_/g, '/');
      const s = atob(b64);
      const bajtok = new Uint8Array(s.length);
      for (let i = 0; i < s.length; ++i) bajtok[i] = s.charCodeAt(i);
      return new TextDecoder('utf-8', { fatal: true }).decode(bajtok);
    } catch (e) {
      return null;
    }
  }

  const tarolt = (kulcs) => { try { return localStorage.getItem(kulcs); } catch (e) { return null; } };
  const tarol = (kulcs, ertek) => { try { localStorage.setItem(kulcs, ertek); } catch (e) { /* full or off */ } };

  // For a description too long to keep: the address no longer names one.
  function linketTorol() {
    if (location.hash.startsWith(ELOTAG)) history.replaceState(null, '', location.pathname + location.search);
  }

  // Keeps the description in storage and, when it is short enough, in the
  // address; a longer one leaves the address without a fragment.
  function leirastTarol(szoveg) {
    tarol(KULCS, szoveg);
    const bajtok = new TextEncoder().encode(szoveg);
    const cel = bajtok.length <= LINKBEN ? ELOTAG + base64url(bajtok) : '';
    if (cel !== location.hash && !(cel === '' && location.hash === '')) {
      history.replaceState(null, '', location.pathname + location.search + cel);
    }
  }

  self.relsemaOldal.tarolas = Object.freeze({
    linkbol,
    linketTorol,
    leirastTarol,
    taroltLeiras: () => tarolt(KULCS),
    taroltNyelv: () => tarolt(NYELV),
    nyelvetTarol: (nyelv) => tarol(NYELV, nyelv),
  });
})();
