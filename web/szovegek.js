// The page's texts in Hungarian and English, and the language chosen, which
// belongs to this file alone: nyelv() gives it, nyelvetValaszt(nyelv) sets
// it ('hu' or 'en'). t(kulcs, ...ertekek) gives a text in the chosen
// language; forditas() puts the chosen language into every element marked
// data-sz (its text) or data-sz-cimke (its aria-label).
// Takes nothing; puts szovegek: {nyelv, nyelvetValaszt, t, forditas}.
(function () {
  'use strict';

  const hu = {
    cim: 'relsema – függőségőrzés vizsgálata',
    bevezeto: 'Megőrzi-e a felbontás a funkcionális függőségeket? Írja be, válassza ki vagy húzza ' +
        'ide a leírást: soronként egy komponens (vesszővel elválasztott attribútumok), egy üres sor, ' +
        'majd soronként egy függőség (A,B->C). A leírás nem hagyja el a gépet.',
    leirasCim: 'Leírás',
    pelda: 'Példa:',
    peldaValassz: '— válasszon —',
    fajlMegnyitasa: 'Fájl megnyitása…',
    eredmenyCim: 'Eredmény',
    itelet: 'Ítélet:',
    orzo: 'függőségőrző',
    nemOrzo: 'nem függőségőrző',
    szamok: (o, e, n) => `Megőrzött: ${o}, elveszett: ${e} (${n} függőség).`,
    figyelmeztetesSzam: (n) => `Figyelmeztetés: ${n} – lehet, hogy elírás van a leírásban.`,
    hibaMagyarazat: () => '',
    memoria: 'A magyarázathoz elfogyott a memória.',
    jelentesLetoltese: 'Jelentés letöltése',
    magyarazatLetoltese: 'Magyarázat letöltése',
    figyelmeztetesek: 'Figyelmeztetések',
    sor: (n) => `${n}. sor`,
    egeszFajl: 'a fájl egésze',
    fuggosegekCim: 'Függőségek',
    csakElveszett: 'csak az elveszettek',
    fuggosegekFelirat: 'A függőségek: válasszon egyet a levezetéséhez.',
    fuggosegDoboz: 'A függőségek táblázata',
    oszlopSor: 'Sor',
    oszlopFuggoseg: 'Függőség',
    oszlopAllapot: 'Állapot',
    oszlopZ: 'Elért halmaz (Z)',
    oszlopHianyzik: 'Hiányzik',
    orzott: 'megőrzött',
    elveszett: 'elveszett',
    kinyit: (n) => `+${n} további`,
    becsuk: 'kevesebb',
    levezetesCim: 'Levezetés',
    valassz: 'Válasszon egy függőséget a táblázatból: itt jelenik meg a levezetése.',
    levezetesFej: (sor, f, orzott) => `A ${sor}. sor függősége, ${f}, ` +
        (orzott ? 'megőrzött.' : 'elveszett.'),
    kezdet: (x) => `Kezdetben Z a bal oldal: ${x}.`,
    lepes: (k, uj, n) => `A ${k}. sor komponense (R${k}) hozzáadja: ${uj}. Z mérete ${n}.`,
    vegeOrzott: 'Z tartalmazza a jobb oldalt, tehát a függőség megőrzött.',
    vegeElveszett: (m) => `Z-hez egyik komponens sem ad többet, és hiányzik: ${m}. A függőség elveszett.`,
    trivialis: 'A jobb oldal a bal oldal része: a függőség triviális, mindig megőrzött.',
    tobbLepes: (n) => `A további ${n} lépés megjelenítése`,
    tablaFelirat: 'Komponensek (sorok) és attribútumok (oszlopok); a jelek a választott függőség ' +
        'levezetését mutatják.',
    tablaDoboz: 'A komponensek és attribútumok táblázata',
    tablaNagy: (k, a) => 'A komponensek és attribútumok táblázata legfeljebb 40 komponensre és ' +
        `40 attribútumra készül; ebben a leírásban ${k} komponens és ${a} attribútum van.`,
    jelBal: 'a bal oldal attribútuma',
    jelLepes: 'ebben a lépésben adta Z-hez ez a komponens',
    jelElert: 'Z-ben van',
    jelHianyzik: 'a jobb oldalról hiányzik Z-ből',
    jelResz: 'a komponens része',
    vesztesegmentesCim: 'Veszteségmentes összekapcsolás',
    vmIgen: (k) => `Veszteségmentes: igen. Az R${k} sora (${k}. sor) csupa megkülönböztetett ` +
        'szimbólum (a) lett.',
    vmNem: 'Veszteségmentes: nem. Egyik sor sem lett csupa megkülönböztetett szimbólum.',
    vmKimarad: (l) => `Veszteségmentes: nem. Ezek az attribútumok egyik komponensben sincsenek: ${l}.`,
    vmNemDontott: 'Veszteségmentes: a vizsgálat korlátján belül nem dőlt el.',
    tabloFelirat: 'A kikövetkeztetett táblázat: soronként egy komponens; a a megkülönböztetett ' +
        'szimbólum, az oszlopon belül egyforma b-k egyenlővé tett szimbólumok.',
    tabloDoboz: 'A kikövetkeztetett táblázat',
    javitasCim: 'Javítás',
    javitasBevezeto: 'Ezeket a komponenseket érdemes hozzáadni:',
    javaslatFugg: (n) => `a ${n}. sor függőségéért`,
    javaslatKulcs: 'kulcs, a veszteségmentességért',
    javitasGomb: 'Hozzáadás és újra ellenőrzés',
    forras: (nev, n) => `${nev} (${n} bájt, változatlanul)`,
    forrasHosszu: (nev, n) => `${nev} (${n} bájt, változatlanul; túl hosszú ahhoz, hogy itt ` +
        'szerkeszthető legyen)',
    ejtes: 'Engedje el a fájlt',
  };

  const en = {
    cim: 'relsema – checking dependency preservation',
    bevezeto: 'Does the decomposition preserve the functional dependencies? Type, choose or drop ' +
        'the description here: one component per line (attributes separated by commas), an empty ' +
        'line, then one dependency per line (A,B->C). The description never leaves this computer.',
    leirasCim: 'Description',
    pelda: 'Example:',
    peldaValassz: '— choose —',
    fajlMegnyitasa: 'Open a file…',
    eredmenyCim: 'Result',
    itelet: 'Verdict:',
    orzo: 'dependency-preserving',
    nemOrzo: 'not dependency-preserving',
    szamok: (o, e, n) => `Preserved: ${o}, lost: ${e} (${n} dependencies).`,
    figyelmeztetesSzam: (n) => `Warnings: ${n} – the description may hold a slip.`,
    hibaMagyarazat: (n) => n ? ` The program refuses the file: line ${n} is in the dependency ` +
        'section but has no "->".' : '',
    memoria: 'Memory ran out for the explanation.',
    jelentesLetoltese: 'Download the report',
    magyarazatLetoltese: 'Download the explanation',
    figyelmeztetesek: 'Warnings',
    sor: (n) => `line ${n}`,
    egeszFajl: 'the whole file',
    fuggosegekCim: 'Dependencies',
    csakElveszett: 'only the lost ones',
    fuggosegekFelirat: 'The dependencies: choose one to see its derivation.',
    fuggosegDoboz: 'The table of dependencies',
    oszlopSor: 'Line',
    oszlopFuggoseg: 'Dependency',
    oszlopAllapot: 'Status',
    oszlopZ: 'Reached set (Z)',
    oszlopHianyzik: 'Missing',
    orzott: 'preserved',
    elveszett: 'lost',
    kinyit: (n) => `+${n} more`,
    becsuk: 'less',
    levezetesCim: 'Derivation',
    valassz: 'Choose a dependency in the table: its derivation appears here.',
    levezetesFej: (sor, f, orzott) => `The dependency on line ${sor}, ${f}, is ` +
        (orzott ? 'preserved.' : 'lost.'),
    kezdet: (x) => `Z starts as the left side: ${x}.`,
    lepes: (k, uj, n) => `The component on line ${k} (R${k}) adds ${uj}. Z now has ${n}.`,
    vegeOrzott: 'Z holds the right side, so the dependency is preserved.',
    vegeElveszett: (m) => `No component adds more to Z, and ${m} is missing. The dependency is lost.`,
    trivialis: 'The right side lies within the left side: the dependency is trivial and always preserved.',
    tobbLepes: (n) => `Show the other ${n} steps`,
    tablaFelirat: 'Components (rows) and attributes (columns); the marks show the chosen ' +
        'dependency\'s derivation.',
    tablaDoboz: 'The table of components and attributes',
    tablaNagy: (k, a) => 'The table of components and attributes is drawn for up to 40 components ' +
        `and 40 attributes; this description has ${k} components and ${a} attributes.`,
    jelBal: 'an attribute of the left side',
    jelLepes: 'added to Z by this component in this step',
    jelElert: 'in Z',
    jelHianyzik: 'of the right side, missing from Z',
    jelResz: 'part of the component',
    vesztesegmentesCim: 'Lossless join',
    vmIgen: (k) => `Lossless: yes. The row of R${k} (line ${k}) became all distinguished symbols (a).`,
    vmNem: 'Lossless: no. No row became all distinguished symbols.',
    vmKimarad: (l) => `Lossless: no. These attributes are in no component: ${l}.`,
    vmNemDontott: 'Lossless: not decided within the test\'s bound.',
    tabloFelirat: 'The chased tableau: a row per component; a is the distinguished symbol, and ' +
        'equal b\'s within a column are symbols the chase made equal.',
    tabloDoboz: 'The chased tableau',
    javitasCim: 'Repair',
    javitasBevezeto: 'Components worth adding:',
    javaslatFugg: (n) => `for the dependency on line ${n}`,
    javaslatKulcs: 'a key, for the lossless join',
    javitasGomb: 'Add them and check again',
    forras: (nev, n) => `${nev} (${n} bytes, as they are)`,
    forrasHosszu: (nev, n) => `${nev} (${n} bytes, as they are; too long to edit here)`,
    ejtes: 'Drop the file',
  };

  const szotar = { hu, en };
  let valasztott = 'hu';

  function nyelvetValaszt(nyelv) {
    if (!Object.prototype.hasOwnProperty.call(szotar, nyelv)) throw new RangeError(`no texts in ${nyelv}`);
    valasztott = nyelv;
  }

  function t(kulcs, ...ertekek) {
    const sz = szotar[valasztott][kulcs];
    return typeof sz === 'function' ? sz(...ertekek) : sz;
  }

  function forditas() {
    document.documentElement.lang = valasztott;
    document.title = t('cim');
    for (const e of document.querySelectorAll('[data-sz]')) e.textContent = t(e.dataset.sz);
    for (const e of document.querySelectorAll('[data-sz-cimke]')) {
      e.setAttribute('aria-label', t(e.dataset.szCimke));
    }
  }

  self.relsemaOldal.szovegek = Object.freeze({ nyelv: () => valasztott, nyelvetValaszt, t, forditas });
})();
