// The same script runs on the page and, started from its own text, in the
// page's worker; this, the last of the scripts, is the one place that tells
// the two apart. The others only define what they put on
// self.relsemaOldal, touching nothing of the page while they run, so in the
// worker they cost next to nothing and wait unused.
// Takes munkas.valaszol and felulet.indit; puts nothing.
(function () {
  'use strict';
  // Every script has put its object: none is replaced from now on.
  const oldal = Object.freeze(self.relsemaOldal);
  if (typeof document === 'undefined') {
    oldal.munkas.valaszol();
    return;
  }
  // Only while this script runs does the page say which script it is.
  oldal.felulet.indit(document.currentScript ? document.currentScript.textContent : null);
})();
