// End-to-end: the reports, messages and exit statuses of the built program.

#include <dirent.h>

#include <algorithm>

#include "program.h"

namespace {

// Each case writes a description to d.txt, runs the program on it and expects exit status 0, no
// error text and exactly the given report bytes. The cases cover an empty input, a missing last
// newline, CRLF line ends, notes after a second empty line, a lone \r kept inside a name, and
// embedded NUL bytes.
TEST_F(Program, Jelentesek) {
  // leiras is the text written as the description; jelentes is the exact report expected for it.
  static const struct {
    std::string leiras, jelentes;
  } cases[] = {
      {"", "\r\n\r\n" + kOrzo + "\r\n"},
      {"A,B\n\nA->B\n", jelentes({"A,B", "", "A->B", ""}, true)},
      {"A,B\n\nA->B", jelentes({"A,B", "", "A->B"}, true)},
      {"A,B\r\n\r\nA->B\r\n", jelentes({"A,B", "", "A->B", ""}, true)},
      {"A,B\nB,C\n\nA->B\nB->C\n", jelentes({"A,B", "B,C", "", "A->B", "B->C", ""}, true)},
      {"\nA->B\n", jelentes({"", "A->B", ""}, false)},
      {"A,B\nB,C\n\nA->A\n", jelentes({"A,B", "B,C", "", "A->A", ""}, true)},
      {"\nA->A\n", jelentes({"", "A->A", ""}, true)},
      {"A,B\nA, B\n\nA->B\n B->B", jelentes({"A,B", "A, B", "", "A->B", " B->B"}, false)},
      {"A\rB\r\n\r\n", jelentes({"A\rB", "", ""}, true)},
      {"A,B\n\nA->B\n\nmegjegyzes\n", jelentes({"A,B", "", "A->B", "", "megjegyzes", ""}, true)},
      {"A,B\n\nA->B\n\x1a"
       "B->C\n",
       jelentes({"A,B", "", "A->B", ""}, true)},
      {"A,C\nB,C\n\nA,B->C\x1a\n", jelentes({"A,C", "B,C", "", "A,B->C"}, false)},
      // The byte-order mark is copied, but no part of the first name.
      {"\xef\xbb\xbf"
       "A,B\n\nA->B\n",
       jelentes({"\xef\xbb\xbf"
                 "A,B",
                 "", "A->B", ""},
                true)},
      {std::string("A\0,B\n\nA\0->B\n", 12),
       jelentes({std::string("A\0,B", 4), "", std::string("A\0->B", 5), ""}, true)},
  };
  // The same two files are reused for every case, so each run must overwrite the report left by
  // the one before; streaming c.leiras after each check names the failing case.
  for (const auto& c : cases) {
    kiir(ut("d.txt"), c.leiras);
    // allapot is the exit status and hiba the error text the run produced.
    const Futas f = futtat({ut("d.txt"), ut("r.txt")});
    EXPECT_EQ(f.allapot, 0) << c.leiras;
    EXPECT_EQ(f.hiba, "") << c.leiras;
    EXPECT_EQ(beolvas(ut("r.txt")), c.jelentes) << c.leiras;
  }
}

// LF and CRLF descriptions must give byte-identical reports, so the report's line ends do not
// depend on the input's.
TEST_F(Program, WindowsosEsUnixosSorvegEgyezik) {
  kiir(ut("lf.txt"), "A,B\nB,C\n\nA->C\n");
  kiir(ut("crlf.txt"), "A,B\r\nB,C\r\n\r\nA->C\r\n");
  ASSERT_EQ(futtat({ut("lf.txt"), ut("lf.out")}).allapot, 0);
  ASSERT_EQ(futtat({ut("crlf.txt"), ut("crlf.out")}).allapot, 0);
  EXPECT_EQ(beolvas(ut("lf.out")), beolvas(ut("crlf.out")));
  EXPECT_EQ(beolvas(ut("lf.out")), jelentes({"A,B", "B,C", "", "A->C", ""}, false));
}

// The description and the report may be the same file: the report replaces the description, with
// no error.
TEST_F(Program, UgyanazAFajl) {
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  const Futas f = futtat({ut("d.txt"), ut("d.txt")});
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(f.hiba, "");
  EXPECT_EQ(beolvas(ut("d.txt")), jelentes({"A,B", "", "A->B", ""}, true));
}

// The files of the folder, to see that no new file is left behind.
std::vector<std::string> fajlok(const std::string& mappa) {
  // Returns an empty list when the folder cannot be opened.
  std::vector<std::string> nevek;
  if (DIR* d = opendir(mappa.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string nev = e->d_name;
      // "." and ".." are always present, and "stderr" is left out of every before-and-after
      // comparison.
      if (nev != "." && nev != ".." && nev != "stderr") nevek.push_back(nev);
    }
    closedir(d);
  }
  // Sorted, so two listings compare equal whatever order readdir gives.
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

// A report that cannot be written whole leaves the old one, no new one and
// the description, which the same-file form overwrites, as they were. The
// disk fills up at 8 KiB (ulimit -f counts 512-byte blocks in sh).
TEST_F(Program, TeljesJelentesVagySemmi) {
  // Under Wine the shell's file size limit would also stop the emulator, so the test is skipped
  // there.
  if (windows_e()) GTEST_SKIP() << "the file size limit would stop Wine itself";
  std::string leiras = "A,B\n\n";
  // 2000 lines of "A->B" make the report about 12000 bytes with CRLF ends, well past the 8192-byte
  // limit set below.
  for (int i = 0; i < 2000; ++i) leiras += "A->B\n";
  const std::string regi = "regi jelentes\r\n";
  static const struct {
    const char* jelentes;
    bool letezett;
  } cases[] = {{"r.txt", true}, {"uj.txt", false}, {"d.txt", true}};
  for (const auto& c : cases) {
    kiir(ut("d.txt"), leiras);
    // Only the r.txt case has an old report; uj.txt must not exist beforehand and d.txt is the
    // same-file case.
    if (std::string(c.jelentes) == "r.txt") kiir(ut("r.txt"), regi);
    const std::vector<std::string> elotte = fajlok(mappa_);
    // Ignoring SIGXFSZ makes an oversized write fail with an error instead of killing the process,
    // so the program can report it; 16 blocks of 512 bytes is 8192 bytes.
    const Futas f = futtat({ut("d.txt"), ut(c.jelentes)}, "trap '' XFSZ; ulimit -f 16; ");
    EXPECT_EQ(f.allapot, 1) << c.jelentes;
    EXPECT_EQ(f.hiba, kHibasKimenet) << c.jelentes;
    // An unchanged listing shows that no temporary or partial file was left in the folder.
    EXPECT_EQ(fajlok(mappa_), elotte) << c.jelentes;
    EXPECT_EQ(letezik(ut(c.jelentes)), c.letezett) << c.jelentes;
    // Even in the same-file case the description must survive the failed write intact.
    EXPECT_EQ(beolvas(ut("d.txt")), leiras) << c.jelentes;
    if (std::string(c.jelentes) == "r.txt") {
      EXPECT_EQ(beolvas(ut("r.txt")), regi);
    }
  }
}

// Writers of one report that run at once leave one whole report.
TEST_F(Program, EgyszerreIrok) {
  // Four copies run at once on the same r.txt with 3000, 3500, 4000 and 4500 dependency lines.
  // Each finished report is therefore distinct, and a mix of two writers would match none of them.
  if (windows_e()) GTEST_SKIP() << "four Wine processes at once are slow";
  std::vector<std::string> vartak;
  std::string parancs;
  for (int k = 0; k < 4; ++k) {
    std::string leiras = "A,B\n\n";
    std::vector<std::string> sorok = {"A,B", ""};
    for (int i = 0; i < 3000 + 500 * k; ++i) leiras += "A->B\n", sorok.push_back("A->B");
    sorok.push_back("");
    std::string vart;
    for (const std::string& sor : sorok) vart += sor + "\r\n";
    // The expected report is built by hand: each line ends in CRLF, followed by an empty line and
    // the kOrzo line.
    vartak.push_back(vart + "\r\n" + kOrzo + "\r\n");
    kiir(ut("d" + std::to_string(k) + ".txt"), leiras);
    parancs += idezve(RELSEMA_PROGRAM) + " " + idezve(ut("d" + std::to_string(k) + ".txt")) + " " +
               idezve(ut("r.txt")) + " & ";
  }
  for (int kor = 0; kor < 20; ++kor) {
    // Each command ends in "&", so all four run in the background, and "wait" lets the shell
    // return only after they all finish.
    ASSERT_EQ(std::system((parancs + "wait").c_str()), 0);
    const std::string kapott = beolvas(ut("r.txt"));
    // The result must equal one whole expected report, never a blend; this is repeated over 20
    // rounds.
    EXPECT_NE(std::find(vartak.begin(), vartak.end(), kapott), vartak.end()) << kor;
  }
  // Five files: the four descriptions and r.txt, so no writer left a temporary file behind.
  EXPECT_EQ(fajlok(mappa_).size(), 5u);
}

// A report written anew gets the permissions that creating it gives; one
// that existed keeps its own.
TEST_F(Program, JelentesJogai) {
  if (windows_e()) GTEST_SKIP() << "POSIX permissions";
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  kiir(ut("r.txt"), "");
  // The existing report's 0640 must survive being rewritten.
  chmod(ut("r.txt").c_str(), 0640);
  ASSERT_EQ(futtat({ut("d.txt"), ut("r.txt")}).allapot, 0);
  // The new report must come out 0640, which is what umask 027 leaves of 0666.
  ASSERT_EQ(futtat({ut("d.txt"), ut("uj.txt")}, "umask 027; ").allapot, 0);
  struct stat st;
  ASSERT_EQ(stat(ut("r.txt").c_str(), &st), 0);
  // Masking with 07777 drops the file-type bits and keeps the permission and special bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(stat(ut("uj.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(beolvas(ut("r.txt")), jelentes({"A,B", "", "A->B", ""}, true));
}

TEST_F(Program, CsobolOlvas) {
  if (windows_e()) GTEST_SKIP() << "a pipe through /dev/stdin";
  const std::string leiras = "A,B\nB,C\n\nA->C\n";
  const std::string vart = jelentes({"A,B", "B,C", "", "A->C", ""}, false);
  kiir(ut("d.txt"), leiras);
  // A pipe cannot be reopened or measured, so reading /dev/stdin through one must give the same
  // report as the redirected file below.
  Futas f = futtat({"/dev/stdin", ut("r1.txt")}, "cat " + idezve(ut("d.txt")) + " | ");
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(beolvas(ut("r1.txt")), vart);
  f = futtat({"/dev/stdin", ut("r2.txt")}, "", "< " + idezve(ut("d.txt")));
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(beolvas(ut("r2.txt")), vart);
}

TEST_F(Program, OlvashatatlanLeirasNemEroltetiAJelentest) {
  mkdir(ut("mappa").c_str(), 0755);
  // A missing file and a folder must both be refused as descriptions.
  static const char* const leirasok[] = {"nincs.txt", "mappa"};
  for (const char* leiras : leirasok) {
    kiir(ut("r.txt"), "regi jelentes\r\n");
    // An unreadable description must leave an existing report untouched.
    const Futas f = futtat({ut(leiras), ut("r.txt")});
    EXPECT_EQ(f.allapot, 1) << leiras;
    EXPECT_EQ(f.hiba, kHibasBemenet) << leiras;
    EXPECT_EQ(beolvas(ut("r.txt")), "regi jelentes\r\n") << leiras;
    // It must also not create a report that did not exist before.
    const Futas g = futtat({ut(leiras), ut("uj.txt")});
    EXPECT_EQ(g.hiba, kHibasBemenet) << leiras;
    EXPECT_FALSE(letezik(ut("uj.txt"))) << leiras;
  }
}

TEST_F(Program, IrhatatlanJelentes) {
  mkdir(ut("mappa").c_str(), 0755);
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  // A missing parent folder, a folder in the report's place, and /dev/full, where writes fail,
  // must all give the output error.
  const std::string jelentesek[] = {ut("nincs/r.txt"), ut("mappa"), "/dev/full"};
  for (const std::string& r : jelentesek) {
    const Futas f = futtat({ut("d.txt"), r});
    EXPECT_EQ(f.allapot, 1) << r;
    EXPECT_EQ(f.hiba, kHibasKimenet) << r;
  }
}

TEST_F(Program, NyilNelkuliFuggoseg) {
  static const struct {
    std::string leiras;
    std::string sor;
  } cases[] = {
      {"A,B\n\nA->B\nAB\nB-C\n", "4"},
      {"A,B\r\n\r\nAB\r\n", "3"},
      {"\nA\n", "2"},
      {"A\rB\r\n\r\nA\r->B\r\nB\r\n", "4"},
  };
  for (const auto& c : cases) {
    kiir(ut("d.txt"), c.leiras);
    kiir(ut("r.txt"), "regi");
    const Futas f = futtat({ut("d.txt"), ut("r.txt")});
    EXPECT_EQ(f.allapot, 1) << c.leiras;
    EXPECT_EQ(f.hiba, kHibasFuggoseg + c.sor + ". sor)!") << c.leiras;
    // A refused description must leave the old report as it was.
    EXPECT_EQ(beolvas(ut("r.txt")), "regi") << c.leiras;
  }
}

// No operand, or only one, gives kKeves, and the one file named must stay unchanged.
TEST_F(Program, Operandusok) {
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  kiir(ut("harmadik.txt"), "marad");
  Futas f = futtat({});
  EXPECT_EQ(f.allapot, 1);
  EXPECT_EQ(f.hiba, kKeves);
  f = futtat({ut("d.txt")});
  EXPECT_EQ(f.allapot, 1);
  EXPECT_EQ(f.hiba, kKeves);
  EXPECT_EQ(beolvas(ut("d.txt")), "A,B\n\nA->B\n");

  // --help and --version alone print on standard output; with a second
  // operand they are file names, and alone anything else is too few.
  // The usage is in the locale's language.
  f = futtat({"--help"}, "LC_ALL=C ", ">" + idezve(ut("ki")));
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(f.hiba, "");
  // In the C locale the usage text is English and must start at offset 0.
  EXPECT_EQ(beolvas(ut("ki")).rfind("Usage: relsema DESCRIPTION REPORT", 0), 0u);
  f = futtat({"--help"}, "LC_ALL=hu_HU.UTF-8 ", ">" + idezve(ut("ki")));
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(
      beolvas(ut("ki")).rfind("Haszn\xc3\xa1lat: relsema LE\xc3\x8dR\xc3\x81S JELENT\xc3\x89S", 0),
      0u);
  f = futtat({"--version"}, "", ">" + idezve(ut("ki")));
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(beolvas(ut("ki")).substr(0, 13), "relsema 1.0.0");
  // Near spellings of --help are not options; alone, they count as too few operands.
  for (const char* egy : {"--hel", "-h", "--Help"}) {
    f = futtat({egy});
    EXPECT_EQ(f.allapot, 1) << egy;
    EXPECT_EQ(f.hiba, kKeves) << egy;
  }
  // Run inside the folder, "--help" with a second operand is read as a relative file name that
  // does not exist; the expected error text is compared byte for byte.
  f = futtat({"--help", ut("r.txt")}, "cd " + idezve(mappa_) + " && ");
  EXPECT_EQ(f.allapot, 1);
  EXPECT_EQ(f.hiba, "Hib\xe1s file!Hib\xe1s f\xe1jl!");

  // Operands past the second are ignored: the third file keeps its text and the fourth is never
  // created.
  f = futtat({ut("d.txt"), ut("r.txt"), ut("harmadik.txt"), ut("negyedik.txt")});
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(f.hiba, "");
  EXPECT_EQ(beolvas(ut("r.txt")), jelentes({"A,B", "", "A->B", ""}, true));
  EXPECT_EQ(beolvas(ut("harmadik.txt")), "marad");
  EXPECT_FALSE(letezik(ut("negyedik.txt")));
}

// Any name the system can hold, in folders too: Hungarian, Greek and CJK
// letters and blanks. Under Wine this checks the wide-character path.
TEST_F(Program, UnicodeUtvonalak) {
  const std::string mappa =
      ut("\xc3\x81rv\xc3\xadzt\xc5\xb1r\xc5\x91 t\xc3\xbck\xc3\xb6rf\xc3\xbar\xc3\xb3g\xc3\xa9p");
  // The folder name has spaces, so it is quoted for the shell.
  ASSERT_EQ(std::system(("mkdir -p " + idezve(mappa)).c_str()), 0);
  static const char* const nevek[][2] = {
      {"/le\xc3\xadr\xc3\xa1s \xc5\x91.txt", "/jelent\xc3\xa9s \xc5\xb1.txt"},
      {"/\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac.txt",
       "/\xe6\xbc\xa2\xe5\xad\x97 r.txt"},
  };
  // Each pair places a non-ASCII description and report name inside the non-ASCII folder.
  for (const auto& n : nevek) {
    kiir(mappa + n[0], "A,B\n\nA->B\n");
    const Futas f = futtat({mappa + n[0], mappa + n[1]});
    EXPECT_EQ(f.allapot, 0) << n[0];
    EXPECT_EQ(f.hiba, "") << n[0];
    EXPECT_EQ(beolvas(mappa + n[1]), jelentes({"A,B", "", "A->B", ""}, true)) << n[0];
  }
}

// Windows programs expand * and ? in their operands before counting them.
TEST_F(Program, JokerKarakterek) {
  // Only the Windows build is run with wildcard expansion, so the test is skipped elsewhere.
  if (!windows_e()) GTEST_SKIP() << "the Windows start-up expands wildcards";
  const std::string leiras = "A,B\n\nA->B\n";
  const std::string mappaban = "cd " + idezve(mappa_) + " && ";
  kiir(ut("a1.txt"), leiras);
  kiir(ut("a2.txt"), leiras);
  // One pattern, two files: the description and the report.
  Futas f = futtat({"a?.txt"}, mappaban);
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(f.hiba, "");
  const std::string jo = jelentes({"A,B", "", "A->B", ""}, true);
  // The expansion order is not assumed: either file may be the description, and then the other
  // must hold the report.
  EXPECT_TRUE((beolvas(ut("a1.txt")) == leiras && beolvas(ut("a2.txt")) == jo) ||
              (beolvas(ut("a2.txt")) == leiras && beolvas(ut("a1.txt")) == jo));

  // A pattern that matches nothing stays one operand, as typed.
  f = futtat({"nincs*.txt"}, mappaban);
  // With no match, the single literal operand counts as too few.
  EXPECT_EQ(f.allapot, 1);
  EXPECT_EQ(f.hiba, kKeves);
  kiir(ut("r.txt"), "regi");
  f = futtat({"nincs*.txt", "r.txt"}, mappaban);
  EXPECT_EQ(f.allapot, 1);
  // The literal pattern is read as a description name that does not exist, so the old report stays
  // in place.
  EXPECT_EQ(f.hiba, kHibasBemenet);
  EXPECT_EQ(beolvas(ut("r.txt")), "regi");
}

}  // namespace
