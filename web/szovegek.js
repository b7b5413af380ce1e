// The page's texts in Hungarian and English, and the language chosen, which
// belongs to this file alone: nyelv() gives it, nyelvetValaszt(nyelv) sets
// it ('hu' or 'en'). t(kulcs, ...ertekek) gives a text in the chosen
// language; forditas() puts the chosen language into every element marked
// data-sz (its text) or data-sz-cimke (its aria-label).
// nevelo(n) gives the Hungarian article before the number n; bongeszoNyelve()
// the language the browser asks for, of the two.
// Takes nothing; puts szovegek: {nyelv, nyelvetValaszt, t, forditas, nevelo,
// bongeszoNyelve}.
(function () {
  'use strict';

  // The Hungarian article before a number, as it is read aloud: "az" when
  // the reading begins with a vowel. It begins with the number's first group
  // of three digits: one digit read as egy (1) or öt (5), two or three
  // beginning with öt- (50-59, 500-599); ten, twenty, a hundred (tíz, húsz,
  // száz) and the rest begin with a consonant. A leading group of 1 before
  // more groups is read ezer or egymillió: a vowel as well.
  function nevelo(n) {
    const jegyek = String(Math.trunc(Math.abs(Number(n))));
    const elso = jegyek.slice(0, ((jegyek.length - 1) % 3) + 1);
    return elso[0] === '5' || elso === '1' ? 'az' : 'a';
  }
  const Nevelo = (n) => nevelo(n) === 'az' ? 'Az' : 'A';
  // "az 5. sor", "a 2. sor".
  const sorNevelovel = (n) => `${nevelo(n)} ${n}. sor`;
  const SorNevelovel = (n) => `${Nevelo(n)} ${n}. sor`;
  const angolTobbes = (n, egy, tobb) => `${n} ${n === 1 ? egy : tobb}`;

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
    ellenorzes: 'ellenőrzés…',
    leallitas: 'Leállítás',
    leallitva: 'A vizsgálat leállítva; a fenti rész az eddig kapott választ mutatja.',
    olvasott: 'a fájlról úgy, ahogy beolvasva lett',
    elcsuszasCim: 'Elcsúszás a leírásban',
    // What the file reads as, in plain words, by the slip's code.
    'elcs-nincs-fuggoseg': () => 'A fájlból egyetlen függőség sem olvasható be, így nincs mit ' +
        'vizsgálni: az ítélet semmit sem mond.',
    'elcs-nyil-komponensben': (sor) => `${SorNevelovel(sor)}ban „->” áll, mégis komponensként ` +
        'olvasódik: hiányzik az üres sor a komponensek és a függőségek között.',
    'elcs-nyil-a-vege-utan': (sor) => `${SorNevelovel(sor)} egy második üres sor után áll, ezért ` +
        'a program nem olvassa be: a függőségek közt nem lehet üres sor.',
    'elcs-szelen-ures': (sor) => `${SorNevelovel(sor)}ban egy név szóközzel kezdődik vagy ` +
        'végződik, és a szóköz a név része: „A, B” két neve „A” és „ B”, és „A -> B” nem ugyanarra ' +
        'a B-re vonatkozik.',
    'elcs-utf16': () => 'A fájl UTF-16 kódolású: a program bájtonként olvassa, így minden betű ' +
        'mellé egy láthatatlan nulla kerül, és egyik név sem az, aminek látszik.',
    'elcs-pontosvesszo': (sor) => `${SorNevelovel(sor)}ban pontosvessző van: a neveket ` +
        'vesszővel kell elválasztani, a pontosvessző a név része lesz.',
    'elcs-unicode-nyil': (sor) => `${SorNevelovel(sor)}ban „→” áll „->” helyett, így az nem ` +
        'függőségként olvasódik.',
    'elcs-tablazat-export': () => 'A fájl táblázatnak (CSV vagy táblázatkezelő exportja) ' +
        'látszik, nem leírásnak: a sorait komponensekként olvassa a program.',
    'javit-szelen-ures': 'Szóközök levágása a nevek széléről',
    'javit-nyil-komponensben': (sor) => `Üres sor beszúrása ${sorNevelovel(sor)} elé`,
    'javit-utf16': 'Átalakítás UTF-16-ról',
    'javit-unicode-nyil': 'A „→” cseréje „->”-re',
    nincsJavitas: 'Amíg a leírásban elcsúszás van, javaslat nem készül: abból, amit a fájl nem ' +
        'akart mondani, félrevezetne.',
    figyelmeztetesSzam: (n) => `Figyelmeztetés: ${n} – lehet, hogy elírás van a leírásban.`,
    hibaMagyarazat: (n) => n ? ` A program elutasítja a fájlt: ${sorNevelovel(n)} a függőségek ` +
        'között van, de nincs benne „->”.' : '',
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
    tobbet: (k, n) => `Még ${k} megjelenítése (${n} van hátra)`,
    becsuk: 'kevesebb',
    levezetesCim: 'Levezetés',
    valassz: 'Válasszon egy függőséget a táblázatból: itt jelenik meg a levezetése.',
    levezetesFej: (sor, f, orzott) => `${SorNevelovel(sor)} függősége, ${f}, ` +
        (orzott ? 'megőrzött.' : 'elveszett.'),
    kezdet: (x) => `Kezdetben Z a bal oldal: ${x}.`,
    lepes: (k, uj, n) => `${SorNevelovel(k)} komponense (R${k}) hozzáadja: ${uj}. Z mérete ${n}.`,
    nincsLevezetes: 'A megőrzött függőségek levezetése ennél a leírásnál túl nagy ahhoz, hogy itt ' +
        'teljes egészében megjelenjen; az elveszetteké látható.',
    tulNagy: 'Túl nagy ahhoz, hogy itt teljes egészében megjelenjen: a megőrzött függőségek ' +
        'levezetése kimarad.',
    hirValasztas: (f, orzott) => `${f}: ${orzott ? 'megőrzött' : 'elveszett'}; a levezetése lent látható.`,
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
    javaslatFugg: (n) => `${sorNevelovel(n)} függőségéért`,
    javaslatKulcs: 'kulcs, a veszteségmentességért',
    javitasGomb: 'Hozzáadás és újra ellenőrzés',
    forras: (nev, n) => `${nev} (${n} bájt, változatlanul)`,
    forrasHosszu: (nev, n) => `${nev}: ${n} bájt, változatlanul ellenőrizve. Ekkora szöveget a ` +
        'böngésző másodpercekig rendezne el a szerkesztőben, ezért nincs ott; a gombbal mégis oda ' +
        'kerül (ott sorszámok nélkül, egyszerű szövegmezőként).',
    nagySzoveg: (n) => `A leírás ${n} bájt: ekkora szöveget a böngésző másodpercekig rendezne el a ` +
        'szerkesztőben, ezért nincs ott, de ezt ellenőrzi és tartja meg; a gombbal mégis oda kerül.',
    szerkesztobe: 'Betöltés a szerkesztőbe (néhány másodpercig tarthat)',
    visszavonPelda: (nev) => `A leírás helyére ez a példa került: ${nev}.`,
    visszavonJavitas: 'A javítás hozzáadta a javasolt komponenseket.',
    visszavonElcsuszas: 'Az elcsúszás javítása megváltoztatta a leírást.',
    visszavonGomb: 'Visszavonás',
    visszavonva: 'Visszavonva: az előző leírás visszaállt.',
    linkMasolas: 'Link másolása',
    linkMasolva: 'A link a vágólapra került.',
    linkTulHosszu: (n) => `A leírás (${n} bájt) túl hosszú egy linkhez, amely legfeljebb 4096 ` +
        'bájtot visz: töltse le fájlként, és azt küldje el.',
    leirasLetoltese: 'Leírás letöltése',
    taroloTele: 'Ez a leírás nem fér el a böngésző tárolójában: újratöltés után nem lesz meg. ' +
        'Töltse le, ha meg akarja tartani.',
    peldaCimek: {
      'egyszeru.txt': 'Egyszerű felbontás',
      'ekezetes.txt': 'Ékezetes nevek',
      'gyuru.txt': 'Gyűrű: körbeérő függőségek',
      'lakcim.txt': 'Lakcím',
      'nem_orzo.txt': 'Nem függőségőrző felbontás',
      'telefon.txt': 'Telefonkönyv',
      'varos_utca.txt': 'Város, utca, irányítószám',
      'veszteseges.txt': 'Veszteséges összekapcsolás',
    },
    ejtes: 'Engedje el a fájlt',
    // The analyses, in relsema-magyaraz's words.
    elemzesCim: 'Elemzés',
    kulcsokCim: 'Kulcsok és normálformák',
    kulcsSor: (l, teljes) => 'Kulcsok: ' + l + (teljes ? '' : ' (a keret elfogyott: lehet több kulcs is)'),
    normalformak: 'Normálformák:',
    nfSor: (n) => `${n}. sor:`,
    nemDolt: 'nem dőlt el',
    nfKulcsok: (l, teljes) => '; kulcsok: ' + l + (teljes ? '' : ' (a keret elfogyott)'),
    serti: (forma, f) => `; a ${forma} feltételét sérti: ${f}`,
    mert: (forma, bal, jobb) => forma === 'BCNF' ? `(a bal oldal, {${bal}}, nem szuperkulcsa a komponensnek)` :
      forma === '3NF' ? `(a bal oldal, {${bal}}, nem szuperkulcs, és ${jobb} nem elsődleges attribútum)` :
        `(${jobb} nem elsődleges attribútum, és egy kulcs valódi részétől, {${bal}}, függ)`,
    vetulet: 'vetület:',
    vetuletUres: ' nincs nem triviális függősége',
    reszleges: ' (részleges: a keret elfogyott)',
    leggyengebb: (f) => `(a leggyengébb: ${f})`,
    fedesCim: 'Minimális fedés',
    fedesFej: (n) => `Minimális fedés: ${n} függőség`,
    lepesek: 'lépések:',
    fedesLepes: (sor, f, fajta, a) => `${sor}. sor: ${f}` + ({
      felbontas: ': a jobb oldal attribútumonként szétválasztva',
      trivialis: `: triviális (${a} a bal oldalon van), elhagyva`,
      foloslegesAttributum: `: ${a} fölösleges a bal oldalon, elhagyva`,
      redundans: ': a többiből következik, elhagyva',
    })[fajta],
    bizonyitasokCim: 'Bizonyítások',
    bizonyitas: (f) => `Bizonyítás: ${f}`,
    szabaly: (sz) => ({ adott: 'adott', reflexivitas: 'reflexivitás', bovites: 'bővítés',
      tranzitivitas: 'tranzitivitás', unio: 'unió', felbontas: 'felbontás' })[sz] || sz,
    adottSor: (n) => ` (${n}. sor)`,
    ellenpeldakCim: 'Ellenpéldák',
    ellenpeldaFugg: (n) => `Ellenpélda ${nevelo(n)} ${n}. sor függőségére (két sor, Z-n egyeznek):`,
    ellenpeldaVm: 'Ellenpélda a veszteségmentességre (az üldözött tábla):',
    sokOszlop: (n) => `(${n} oszlop; a letöltött magyarázat JSON-ja adja)`,
    nincsEllenpelda: 'Nincs ellenpélda: minden függőség megőrzött, és az összekapcsolás veszteségmentes.',
    nincsElemzes: 'Ennél a leírásnál a kulcsok, a normálformák és a fedés itt nem jelennek meg: túl nagy.',
    tervekCim: '3NF-szintézis és BCNF-felbontás',
    szintezisCim: '3NF-szintézis',
    bcnfCim: 'BCNF-felbontás',
    sajatCim: 'A saját felbontás',
    tervElveszett: (sor, f) => `elveszett: ${sor}. sor: ${f}`,
    tervNincsElveszett: 'nem vész el függőség',
    tervBetolt: (mit) => `${mit} betöltése a szerkesztőbe`,
    visszavonTerv: (mit) => `A leírás helyére ez került: ${mit}.`,
    latexGomb: 'LaTeX másolása',
    latexLevezetes: 'A levezetés LaTeX-másolása',
    latexTablo: 'A tábla LaTeX-másolása',
    latexBizonyitas: (n) => `${Nevelo(n)} ${n}. bizonyítás LaTeX-másolása`,
    uldozesCim: 'Üldözés lépésenként',
    uldozesFej: 'Üldözés lépésenként (a: kitüntetett; bN: az N. sor saját jele):',
    uldozesKezdo: 'kezdő tábla:',
    uldozesVegso: 'végső tábla:',
    uldozesKezdoDoboz: 'Az üldözés kezdő táblája',
    uldozesVegsoDoboz: 'Az üldözés végső táblája',
    uldozesNincsLepes: 'nincs lépés',
    // One step, as relsema-magyaraz --minden writes it after its number;
    // sz(x) writes a symbol.
    uldozesLepes: (l, f, sz) => `${f} (${sorNevelovel(l.sor)}): R${l.sorok[0]} és R${l.sorok[1]} ` +
        `egyezik a bal oldalon, így a jobb oldal ${l.oszlop} oszlopában ${sz(l.regi)} helyébe ` +
        `${sz(l.uj)} lép (változott: ${l.valtozott.map((r) => 'R' + r).join(', ')})`,
    uldozesIgen: (k) => `R${k} csupa kitüntetett: veszteségmentes`,
    uldozesNem: 'egyik sor sem csupa kitüntetett: nem veszteségmentes',
    uldozesNincs: (u) => u.ok === 'tablaMerete' ?
      `Üldözés lépésenként: nincs megmutatva (${u.mennyi} komponens vagy attribútum, legfeljebb ` +
        `${u.hatar} mutatható)` :
      `Üldözés lépésenként: nincs megmutatva (túllépné a ${u.hatar} összevetéses keretet)`,
    latexUldozes: 'Az üldözés LaTeX-másolása',
    latexCimke: 'LaTeX (jelölje ki és másolja, ha a vágólap nem érhető el)',
    latexMasolva: 'A LaTeX a vágólapra került.',
    latexNemMasolva: 'A vágólap nem érhető el: másolja ki a lenti mezőből.',
    gyakorlasCim: 'Gyakorlás',
    ertekelesCim: 'Megoldás értékelése egy feladat szerint',
    ertekelesBevezeto: 'A leírás mezőben álló felbontást, mint megoldást, a feladat relációja és ' +
        'függőségei szerint értékeli, ahogy a relsema-magyaraz --feladat.',
    feladatCimke: 'Feladat (komponensek, üres sor, függőségek)',
    celCimke: 'Cél:',
    ertekelesGomb: 'Értékelés',
    ertekelesFolyik: 'értékelés…',
    ertekelesItelet: (jo, pont, ossz) => `${jo ? 'helyes' : 'nem helyes'}, ${ossz} ellenőrzésből ${pont} teljesül`,
    ertekelesNincs: 'Az értékelés nem készült el; próbálja újra.',
    gyakorlatCim: 'Új gyakorlat',
    magCimke: 'Mag:',
    attrCimke: 'Attribútumok:',
    tulCimke: 'Tulajdonság:',
    nevekCimke: 'Nevek:',
    tul_megorzo: 'függőségőrző és veszteségmentes',
    tul_egyElveszett: 'pontosan egy függőség elvész',
    tul_veszteseges: 'veszteséges',
    tul_harmadikNemBcnf: '3NF, de nem BCNF',
    nev_betuk: 'betűk',
    nev_magyar: 'magyar szavak',
    nev_angol: 'angol szavak',
    gyakorlatGomb: 'Gyakorlat készítése',
    gyakorlatNincs: 'Ebből a magból ezzel a mérettel nem készült ilyen gyakorlat; próbáljon más magot vagy méretet.',
    gyakorlatBetolt: 'A gyakorlat betöltése a szerkesztőbe',
    gyakorlatFeladatba: 'A gyakorlat a feladat mezőbe',
    visszavonGyakorlat: (mag) => `A leírás helyére a ${mag}. mag gyakorlata került.`,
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
    szamok: (o, e, n) => `Preserved: ${o}, lost: ${e} (${angolTobbes(n, 'dependency', 'dependencies')}).`,
    ellenorzes: 'checking…',
    leallitas: 'Stop',
    leallitva: 'The check was stopped; what is above is the answer as far as it came.',
    olvasott: 'about the file as it was read',
    elcsuszasCim: 'A slip in the description',
    'elcs-nincs-fuggoseg': () => 'No dependency could be read from the file, so there is nothing ' +
        'to check: the verdict says nothing.',
    'elcs-nyil-komponensben': (sor) => `Line ${sor} holds "->" but is read as a component: the ` +
        'empty line between the components and the dependencies is missing.',
    'elcs-nyil-a-vege-utan': (sor) => `Line ${sor} comes after a second empty line, so it is not ` +
        'read: the dependencies cannot have an empty line among them.',
    'elcs-szelen-ures': (sor) => `On line ${sor} a name begins or ends with a blank, and the blank ` +
        'is part of the name: "A, B" names "A" and " B", and "A -> B" is not about the same B.',
    'elcs-utf16': () => 'The file is UTF-16: the program reads it byte by byte, so an invisible ' +
        'zero stands beside every letter and no name is what it looks like.',
    'elcs-pontosvesszo': (sor) => `Line ${sor} holds a semicolon: names are separated by commas, ` +
        'and the semicolon becomes part of a name.',
    'elcs-unicode-nyil': (sor) => `Line ${sor} holds "→" in place of "->", so it is not read as a ` +
        'dependency.',
    'elcs-tablazat-export': () => 'The file looks like a table (a CSV or spreadsheet export), not ' +
        'a description: the program reads its lines as components.',
    'javit-szelen-ures': 'Trim the blanks at the edges of names',
    'javit-nyil-komponensben': (sor) => `Insert the empty line before line ${sor}`,
    'javit-utf16': 'Convert from UTF-16',
    'javit-unicode-nyil': 'Replace "→" with "->"',
    nincsJavitas: 'While the description holds a slip no repair is made: one of what the file did ' +
        'not mean to say would mislead.',
    figyelmeztetesSzam: (n) => `${angolTobbes(n, 'warning', 'warnings')} – the description may hold a slip.`,
    hibaMagyarazat: (n, hiba) => n ? ` The program refuses the file: line ${n} is in the dependency ` +
        'section but has no "->".' : /mem/i.test(hiba || '') ? ' (The program ran out of memory.)' :
      /f(á|a)jl|file/i.test(hiba || '') ? ' (The program cannot read the file.)' : '',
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
    tobbet: (k, n) => `Show ${k} more (${n} left)`,
    becsuk: 'less',
    levezetesCim: 'Derivation',
    valassz: 'Choose a dependency in the table: its derivation appears here.',
    levezetesFej: (sor, f, orzott) => `The dependency on line ${sor}, ${f}, is ` +
        (orzott ? 'preserved.' : 'lost.'),
    kezdet: (x) => `Z starts as the left side: ${x}.`,
    lepes: (k, uj, n) => `The component on line ${k} (R${k}) adds ${uj}. Z now has ${n}.`,
    nincsLevezetes: 'The derivations of the preserved dependencies are too large to show in full ' +
        'for this description; those of the lost ones are shown.',
    tulNagy: 'Too large to show in full: the derivations of the preserved dependencies are left out.',
    hirValasztas: (f, orzott) => `${f}: ${orzott ? 'preserved' : 'lost'}; its derivation is shown below.`,
    vegeOrzott: 'Z holds the right side, so the dependency is preserved.',
    vegeElveszett: (m) => `No component adds more to Z, and ${m} is missing. The dependency is lost.`,
    trivialis: 'The right side lies within the left side: the dependency is trivial and always preserved.',
    tobbLepes: (n) => n === 1 ? 'Show the other step' : `Show the other ${n} steps`,
    tablaFelirat: 'Components (rows) and attributes (columns); the marks show the chosen ' +
        'dependency\'s derivation.',
    tablaDoboz: 'The table of components and attributes',
    tablaNagy: (k, a) => 'The table of components and attributes is drawn for up to 40 components ' +
        `and 40 attributes; this description has ${angolTobbes(k, 'component', 'components')} and ` +
        `${angolTobbes(a, 'attribute', 'attributes')}.`,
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
    forras: (nev, n) => `${nev} (${angolTobbes(n, 'byte', 'bytes')}, as they are)`,
    forrasHosszu: (nev, n) => `${nev}: ${n} bytes, checked as they are. The browser would take ` +
        'seconds to lay out this much text in the editor, so it is not there; the button puts it ' +
        'there all the same (as a plain text box without line numbers).',
    nagySzoveg: (n) => `The description is ${n} bytes: the browser would take seconds to lay out ` +
        'this much text in the editor, so it is not there, but it is checked and kept; the button ' +
        'puts it there all the same.',
    szerkesztobe: 'Put it into the editor (may take a few seconds)',
    visszavonPelda: (nev) => `The description was replaced by this example: ${nev}.`,
    visszavonJavitas: 'The repair added the suggested components.',
    visszavonElcsuszas: 'Mending the slip changed the description.',
    visszavonGomb: 'Undo',
    visszavonva: 'Undone: the previous description is back.',
    linkMasolas: 'Copy link',
    linkMasolva: 'The link is on the clipboard.',
    linkTulHosszu: (n) => `The description (${n} bytes) is too long for a link, which carries at ` +
        'most 4096 bytes: download it as a file and send that.',
    leirasLetoltese: 'Download the description',
    taroloTele: 'This description does not fit in the browser\'s storage: it will be gone after a ' +
        'reload. Download it to keep it.',
    peldaCimek: {
      'egyszeru.txt': 'A simple decomposition',
      'ekezetes.txt': 'Names with accents',
      'gyuru.txt': 'A ring of dependencies',
      'lakcim.txt': 'Home address',
      'nem_orzo.txt': 'A decomposition that loses a dependency',
      'telefon.txt': 'Phone book',
      'varos_utca.txt': 'City, street, postcode',
      'veszteseges.txt': 'A lossy join',
    },
    ejtes: 'Drop the file',
    elemzesCim: 'Analysis',
    kulcsokCim: 'Keys and normal forms',
    kulcsSor: (l, teljes) => 'Keys: ' + l + (teljes ? '' : ' (the budget ran out: there may be more)'),
    normalformak: 'Normal forms:',
    nfSor: (n) => `line ${n}:`,
    nemDolt: 'not decided',
    nfKulcsok: (l, teljes) => '; keys: ' + l + (teljes ? '' : ' (the budget ran out)'),
    serti: (forma, f) => `; breaks ${forma}: ${f}`,
    mert: (forma, bal, jobb) => forma === 'BCNF' ? `(its left side, {${bal}}, is not a superkey of the component)` :
      forma === '3NF' ? `(its left side, {${bal}}, is not a superkey, and ${jobb} is not a prime attribute)` :
        `(${jobb} is not a prime attribute and depends on a proper part of a key, {${bal}})`,
    vetulet: 'projection:',
    vetuletUres: ' no nontrivial dependency',
    reszleges: ' (partial: the budget ran out)',
    leggyengebb: (f) => `(the weakest: ${f})`,
    fedesCim: 'Minimal cover',
    fedesFej: (n) => `Minimal cover: ${angolTobbes(n, 'dependency', 'dependencies')}`,
    lepesek: 'steps:',
    fedesLepes: (sor, f, fajta, a) => `line ${sor}: ${f}` + ({
      felbontas: ': the right side split, one attribute each',
      trivialis: `: trivial (${a} is on the left side), dropped`,
      foloslegesAttributum: `: ${a} is extraneous on the left side, removed`,
      redundans: ': redundant, it follows from the others; dropped',
    })[fajta],
    bizonyitasokCim: 'Proofs',
    bizonyitas: (f) => `Proof: ${f}`,
    szabaly: (sz) => ({ adott: 'given', reflexivitas: 'reflexivity', bovites: 'augmentation',
      tranzitivitas: 'transitivity', unio: 'union', felbontas: 'decomposition' })[sz] || sz,
    adottSor: (n) => ` (line ${n})`,
    ellenpeldakCim: 'Counterexamples',
    ellenpeldaFugg: (n) => `Counterexample to the dependency on line ${n} (two rows that agree on Z):`,
    ellenpeldaVm: 'Counterexample to the lossless join (the chased tableau):',
    sokOszlop: (n) => `(${n} columns; the downloaded explanation's JSON gives it)`,
    nincsEllenpelda: 'No counterexample: every dependency is preserved and the join is lossless.',
    nincsElemzes: 'For this description the keys, normal forms and cover are not shown here: it is too large.',
    tervekCim: '3NF synthesis and BCNF decomposition',
    szintezisCim: '3NF synthesis',
    bcnfCim: 'BCNF decomposition',
    sajatCim: 'Your own decomposition',
    tervElveszett: (sor, f) => `lost: line ${sor}: ${f}`,
    tervNincsElveszett: 'no dependency is lost',
    tervBetolt: (mit) => `Load the ${mit} into the editor`,
    visszavonTerv: (mit) => `The description was replaced by the ${mit}.`,
    latexGomb: 'Copy as LaTeX',
    latexLevezetes: 'Copy the derivation as LaTeX',
    latexTablo: 'Copy the tableau as LaTeX',
    latexBizonyitas: (n) => `Copy proof ${n} as LaTeX`,
    uldozesCim: 'The chase step by step',
    uldozesFej: 'The chase step by step (a: distinguished; bN: row N\'s own symbol):',
    uldozesKezdo: 'starting tableau:',
    uldozesVegso: 'final tableau:',
    uldozesKezdoDoboz: 'The chase\'s starting tableau',
    uldozesVegsoDoboz: 'The chase\'s final tableau',
    uldozesNincsLepes: 'no steps',
    uldozesLepes: (l, f, sz) => `${f} (line ${l.sor}): R${l.sorok[0]} and R${l.sorok[1]} agree on ` +
        `the left side, so in column ${l.oszlop}, ${sz(l.uj)} replaces ${sz(l.regi)} ` +
        `(changed: ${l.valtozott.map((r) => 'R' + r).join(', ')})`,
    uldozesIgen: (k) => `R${k} is all distinguished: lossless join`,
    uldozesNem: 'no row is all distinguished: not a lossless join',
    uldozesNincs: (u) => u.ok === 'tablaMerete' ?
      `The chase step by step: not shown (${u.mennyi} components or attributes, at most ${u.hatar} ` +
        'are shown)' :
      `The chase step by step: not shown (it would pass its budget of ${u.hatar} comparisons)`,
    latexUldozes: 'Copy the chase as LaTeX',
    latexCimke: 'LaTeX (select and copy it if the clipboard is not available)',
    latexMasolva: 'The LaTeX is on the clipboard.',
    latexNemMasolva: 'The clipboard is not available: copy it from the box below.',
    gyakorlasCim: 'Practice',
    ertekelesCim: 'Mark an answer against a task',
    ertekelesBevezeto: 'Marks the decomposition in the description box, as an answer, against the ' +
        'relation and dependencies of the task, as relsema-magyaraz --feladat does.',
    feladatCimke: 'Task (components, an empty line, dependencies)',
    celCimke: 'Target:',
    ertekelesGomb: 'Mark',
    ertekelesFolyik: 'marking…',
    ertekelesItelet: (jo, pont, ossz) => `${jo ? 'correct' : 'not correct'}, ${pont} of ${ossz} checks hold`,
    ertekelesNincs: 'The marking did not finish; try again.',
    gyakorlatCim: 'New exercise',
    magCimke: 'Seed:',
    attrCimke: 'Attributes:',
    tulCimke: 'Property:',
    nevekCimke: 'Names:',
    tul_megorzo: 'preserving and lossless',
    tul_egyElveszett: 'exactly one dependency lost',
    tul_veszteseges: 'lossy',
    tul_harmadikNemBcnf: '3NF but not BCNF',
    nev_betuk: 'letters',
    nev_magyar: 'Hungarian words',
    nev_angol: 'English words',
    gyakorlatGomb: 'Make the exercise',
    gyakorlatNincs: 'No such exercise came from this seed and size; try another seed or size.',
    gyakorlatBetolt: 'Load the exercise into the editor',
    gyakorlatFeladatba: 'Put the exercise into the task box',
    visszavonGyakorlat: (mag) => `The description was replaced by the exercise of seed ${mag}.`,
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

  // The language a first visit gets: Hungarian for a browser that asks for
  // it, English for any other.
  function bongeszoNyelve() {
    const kert = (navigator.languages && navigator.languages.length > 0) ? navigator.languages :
      [navigator.language || ''];
    for (const n of kert) {
      const elotag = String(n).toLowerCase().slice(0, 2);
      if (elotag === 'hu') return 'hu';
      if (elotag === 'en') return 'en';
    }
    return 'en';
  }

  self.relsemaOldal.szovegek = Object.freeze({ nyelv: () => valasztott, nyelvetValaszt, t, forditas,
    nevelo, bongeszoNyelve });
})();
