// LaTeX for a write-up: a dependency's derivation, the chased tableau, the
// chase step by step and a proof, in the page's words, every name with
// LaTeX's special characters escaped. Each function returns the LaTeX text.
// Takes szovegek.t and sorok.fuggosegSzovege; puts latex: {vedett,
// levezetes, tablo, bizonyitas, uldozes}.
(function () {
  'use strict';
  const oldal = self.relsemaOldal;
  const t = oldal.szovegek.t;

  const KULONLEGES = {
    '\\': '\\textbackslash{}', '{': '\\{', '}': '\\}', $: '\\$', '&': '\\&', '#': '\\#',
    '^': '\\textasciicircum{}', _: '\\_', '%': '\\%', '~': '\\textasciitilde{}',
  };
  // The text with LaTeX's special characters escaped, and its arrows as
  // LaTeX's.
  const vedett = (s) => String(s).replace(/[\\{}$&#^_%~]/g, (c) => KULONLEGES[c])
    .replace(/->/g, '$\\rightarrow$').replace(/→/g, '$\\rightarrow$');
  const fugg = (bal, jobb) => vedett(bal.join(',')) + ' $\\rightarrow$ ' + vedett(jobb.join(','));
  const lista = (elemek) => '\\begin{enumerate}\n' + elemek.map((e) => '  \\item ' + e + '\n').join('') +
      '\\end{enumerate}\n';

  // d: a dependency of the explanation, with its derivation.
  function levezetes(d) {
    const sorok = [vedett(t('kezdet', d.bal.join(', ')))];
    let meret = d.bal.length;
    for (const l of d.levezetes) {
      meret += l.hozzaad.length;
      sorok.push(vedett(t('lepes', l.komponens, l.hozzaad.join(', '), meret)));
    }
    const vege = d.orzott ? (d.levezetes.length === 0 ? t('trivialis') : t('vegeOrzott')) :
      t('vegeElveszett', d.hianyzik.join(', '));
    return '% ' + vedett(t('levezetesFej', d.sor, oldal.sorok.fuggosegSzovege(d), d.orzott)) + '\n' +
        lista(sorok) + vedett(vege) + '\n';
  }

  // tabla: the explanation's vesztesegmentes.tabla; komponens the row that
  // became all distinguished, or null.
  function tablo(tabla, komponens) {
    let s = '% ' + vedett(t('tabloFelirat')) + '\n\\begin{tabular}{l|' + 'c'.repeat(tabla.oszlopok.length) + '}\n';
    s += '  & ' + tabla.oszlopok.map(vedett).join(' & ') + ' \\\\ \\hline\n';
    tabla.sorok.forEach((sor, r) => {
      const nev = (r + 1 === komponens ? '$\\checkmark$ ' : '') + `$R_{${r + 1}}$`;
      s += '  ' + nev + ' & ' + sor.map((x) => x === 0 ? '$a$' : `$b_{${x}}$`).join(' & ') + ' \\\\\n';
    });
    return s + '\\end{tabular}\n';
  }

  // b: one of the explanation's proofs, of m's cover; a given line has the
  // file's line of its dependency as sor.
  function bizonyitas(m, b) {
    const f = m.fedes[b.fedes - 1];
    const sorok = b.lepesek.map((l) => {
      let s = fugg(l.bal, l.jobb) + ' \\hfill ' + vedett(t('szabaly', l.szabaly));
      if (l.szabaly === 'adott') s += vedett(t('adottSor', l.sor));
      if (l.hivatkozas.length > 0) s += ' (' + l.hivatkozas.join(', ') + ')';
      return s;
    });
    return '% ' + vedett(t('bizonyitas', f.bal.join(',') + '->' + f.jobb.join(','))) +
        '\n' + lista(sorok);
  }

  // u: the explanation's vesztesegmentes.uldozes, shown: the starting
  // tableau, the steps in the page's words with their symbols as LaTeX's,
  // the final tableau and the verdict.
  function uldozes(u) {
    const szim = (x) => x === 0 ? '$a$' : `$b_{${x}}$`;
    const tabla = (sorok, komponens) => {
      let s = '\\begin{tabular}{l|' + 'c'.repeat(u.oszlopok.length) + '}\n';
      s += '  & ' + u.oszlopok.map(vedett).join(' & ') + ' \\\\ \\hline\n';
      sorok.forEach((sor, r) => {
        const nev = (r + 1 === komponens ? '$\\checkmark$ ' : '') + `$R_{${r + 1}}$`;
        s += '  ' + nev + ' & ' + sor.map(szim).join(' & ') + ' \\\\\n';
      });
      return s + '\\end{tabular}\n';
    };
    // The dependency and the symbols go in as marks that escaping leaves
    // alone, and come out as LaTeX's.
    const jel = (x) => `\u0001${x}\u0002`;
    const lepesek = u.lepesek.map((l) => vedett(t('uldozesLepes', l, '\u0003', jel))
      .replace('\u0003', () => fugg(l.bal, l.jobb)).replace(/\u0001(\d+)\u0002/g, (_, x) => szim(Number(x))));
    let s = '% ' + vedett(t('uldozesFej')) + '\n% ' + vedett(t('uldozesKezdo')) + '\n' + tabla(u.kezdo, null);
    s += lepesek.length > 0 ? lista(lepesek) : vedett(t('uldozesNincsLepes')) + '\n';
    s += '% ' + vedett(t('uldozesVegso')) + '\n' + tabla(u.vegso, u.komponens);
    return s + vedett(u.komponens === null ? t('uldozesNem') : t('uldozesIgen', u.komponens)) + '\n';
  }

  oldal.latex = Object.freeze({ vedett, levezetes, tablo, bizonyitas, uldozes });
})();
