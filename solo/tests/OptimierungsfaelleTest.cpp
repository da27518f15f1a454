// The single-girder optimiser runs on the shared run controller, against stand-in optimisers
// that answer as each case's mode file says.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/tests/TempDir.h"
#include "platform/Process.h"
#include "project/files/Regeldateien.h"
#include "solo/pages/Optimierungsfaelle.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using project::Optimierungslauf;

// The underslung-trolley and suspension types share one optimiser program, the angle trolley has
// its own. The table rows below use the crane type as a number, which core::einträgerkrantyp turns
// into the enum.
TEST(Optimierungsfaelle, OptimiserRangesAndNextCase) {
    EXPECT_EQ(optimierungsvariante(core::Krantyp::einträgerUntergurtkatze).optimierer,
              "TORVELOPTSOLO");
    EXPECT_EQ(optimierungsvariante(core::Krantyp::einträgerHängekran).optimierer, "TORVELOPTSOLO");
    EXPECT_EQ(optimierungsvariante(core::Krantyp::einträgerWinkelkatze).optimierer, "TORVELOPTANG");
    EXPECT_EQ(optimierungsvariante(core::Krantyp::einträgerWinkelkatze).übergabedatei,
              "EOPTÜbergabe.dat");
    EXPECT_EQ(optimierungsvariante(core::Krantyp::einträgerUntergurtkatze).rückgabedatei,
              "EOPTRückgabefile0.dat");

    // Expected start of a run: the offset (versatz) and the first case counted from it (erster).
    // The offset depends on strebe and schienenort for type 1 alone here: strebe 0 gives 210 or
    // 220, strebe 1 gives 10 or 110. The type 0 row passes strebe 5 and still gets offset 0.
    struct Bereich {
        int16_t krantyp;
        int strebe, schienenort;
        int16_t versatz;
        int erster;
    };
    for (const Bereich& b : std::vector<Bereich>{{0, 5, 1, 0, 1},
                                                 {2, 0, 2, 0, 1},
                                                 {1, 0, 1, 210, 0},
                                                 {1, 0, 2, 220, 1},
                                                 {1, 1, 1, 10, 1},
                                                 {1, 1, 2, 110, 1}}) {
        const auto f = fallbereich(core::einträgerkrantyp(b.krantyp), b.strebe, b.schienenort);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->versatz, b.versatz);
        EXPECT_EQ(f->erster, b.erster);
    }
    // For the angle trolley a strebe of 2 has no range, so the optional is empty and must be
    // tested before it is read.
    EXPECT_FALSE(fallbereich(core::Krantyp::einträgerWinkelkatze, 2, 1));

    // Whether a run may look for another case after this code. Codes ending in 9 close their
    // range, as 9, 19, 119, 219 and 229 show; 210 is followed by nothing either, although it is
    // the first code of its range.
    struct Folge {
        int16_t krantyp;
        int code;
        bool folgt;
    };
    for (const Folge& f : std::vector<Folge>{{0, 8, true},
                                             {0, 9, false},
                                             {2, 1, true},
                                             {1, 211, true},
                                             {1, 219, false},
                                             {1, 210, false},
                                             {1, 18, true},
                                             {1, 19, false},
                                             {1, 118, true},
                                             {1, 119, false},
                                             {1, 228, true},
                                             {1, 229, false}})
        EXPECT_EQ(fallfolgt(core::einträgerkrantyp(f.krantyp), f.code), f.folgt)
            << f.krantyp << " " << f.code;
}

TEST(Optimierungsfaelle, TransferFolderAndResultFiles) {
    EXPECT_TRUE(übergabeordnerlesbar("/home/a b/Projekt/optimierung"));
    EXPECT_FALSE(übergabeordnerlesbar("/home/a,b/optimierung"));
    EXPECT_TRUE(übergabeordnerlesbar("/" + std::string(254, 'x')));  // 256 with the "/"
    // One character more than the line above: 256 in the path and 257 with the closing "/", which
    // is over the limit.
    EXPECT_FALSE(übergabeordnerlesbar("/" + std::string(255, 'x')));

    core::test::TempDir t;
    // The names differ in case and in the ending .dat. The check below compares with the name as
    // stored on disk, so a path merely put together from the code would not pass.
    for (const char* name : {"Girder5", "Girder12.dat", "girder215", "GIRDER3"})
        test::writeBytes(t.path() / name, "1\r\n");
    fs::create_directories(t.path() / "Girder7");  // a folder is no result
    for (const auto& [code, name] : std::vector<std::pair<int, std::string>>{
             {5, "Girder5"}, {12, "Girder12.dat"}, {215, "girder215"}, {3, "GIRDER3"}}) {
        const auto p = ergebnisdatei(t.path(), code);
        ASSERT_TRUE(p) << code;
        EXPECT_EQ(p->filename(), name);
    }
    // Code 7 has only the folder made above and code 6 has nothing; both give an empty optional.
    EXPECT_FALSE(ergebnisdatei(t.path(), 7));
    EXPECT_FALSE(ergebnisdatei(t.path(), 6));
}

class Solofaelle : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(o.pathopt);
        // The folder must exist before the loop, as copy_file does not create the directories of
        // its target.
        fs::create_directories(o.exefiles);
        for (const char* programm : {"TORVELOPTSOLO", "TORVELOPTANG"})
            fs::copy_file(OPTIMIERER_ERSATZ, o.exefiles / programm);
    }
    void modus(int code, const std::string& m) {
        test::writeBytes(o.pathopt / ("ersatz" + std::to_string(code) + ".modus"), m);
        test::writeBytes(project::regelwertepfad(o.pathopt, code), "x");
    }
    // The codes and states of a whole run, case after case.
    std::vector<std::pair<int, int16_t>> lauf(int16_t krantyp, const Fallbereich& b) {
        Optimierungslauf l(optimierungsvariante(core::einträgerkrantyp(krantyp)), o);
        std::vector<std::pair<int, int16_t>> gesehen;
        int ab = b.erster;
        // The controller picks the next case that can run, from ab onwards; any result other than
        // gestartet ends the run.
        while (l.starten(b.versatz, ab) == Optimierungslauf::Start::gestartet) {
            std::optional<project::Rückgabe> r;
            // Polls every 100 ms, at most 100 times, so a case has about 10 s to end. After that
            // the test fails and leaves the loop instead of waiting forever.
            for (int i = 0; i < 100 && !r; ++i) {
                std::this_thread::sleep_for(100ms);
                r = l.beobachten();
            }
            if (!r) {
                ADD_FAILURE() << "case " << l.code() << " did not end";
                break;
            }
            gesehen.emplace_back(l.code(), r->status);
            if (!fallfolgt(core::einträgerkrantyp(krantyp), l.code())) break;
            // fall() counts from the offset as ab does, unlike code(): with offset 210, code 215
            // is case 5 and the search goes on at 6.
            ab = l.fall() + 1;
        }
        return gesehen;
    }
    std::string log() { return test::bytesOf(o.pathopt / "ersatz.log"); }

    // t must stay declared before o, whose paths are built from t.path(). The blank in "pro jekt"
    // makes each run deal with a folder name that the transfer file has to rewrite.
    core::test::TempDir t;
    Optimierungslauf::Ordner o{t.path() / "pro jekt" / "optimierung", t.path() / "ben",
                               t.path() / "inst" / "exefiles"};
};

TEST_F(Solofaelle, UnderslungTrolleyCasesInOrder) {
    modus(2, "ok 1.5");
    modus(5, "status -1");
    modus(7, "status -3");
    modus(8, "absturz");
    using V = std::vector<std::pair<int, int16_t>>;
    // Neither a negative status nor a crash stops the run: after -1 and -3 the next case still
    // starts, and the crash is recorded as ohneRückgabe. Code 8 allows a successor, but the search
    // from 9 finds none, so the transfer file read below is still that of 8.
    EXPECT_EQ(lauf(0, *fallbereich(core::Krantyp::einträgerUntergurtkatze, 0, 1)),
              (V{{2, 0}, {5, -1}, {7, -3}, {8, project::ohneRückgabe}}));
    // The transfer file of the last case: the folder with its blanks as "?", the code in
    // print form.
    EXPECT_EQ(test::bytesOf(o.pathben / "EOPTÜbergabe.dat"),
              platform::blanksToQuestionMarks(o.pathopt.string()) + "/\r\n 8 \r\n");
}

// An angle-trolley crane with two cells: after 215 the search looks at the eleven codes that
// follow, so 222 runs although it belongs to the other rail position; TORVELOPTANG runs.
TEST_F(Solofaelle, AngleTrolleyRunGoesOnAcrossTheRailPositions) {
    modus(215, "ok 3");
    modus(222, "ok 2");
    // With this program gone, the two cases can only be answered by TORVELOPTANG.
    fs::remove(o.exefiles / "TORVELOPTSOLO");
    using V = std::vector<std::pair<int, int16_t>>;
    EXPECT_EQ(lauf(1, *fallbereich(core::Krantyp::einträgerWinkelkatze, 0, 1)),
              (V{{215, 0}, {222, 0}}));
    const std::string l = log();
    EXPECT_EQ(l.substr(0, 4), "215 ");
    // The line break before the number ties the match to the start of a later log line, so 222 ran
    // after 215.
    EXPECT_NE(l.find("\n222 "), std::string::npos);
}

TEST_F(Solofaelle, AbortEndsAHangingOptimiser) {
    modus(3, "haengen");
    Optimierungslauf l(optimierungsvariante(core::Krantyp::einträgerHängekran), o);
    ASSERT_EQ(l.starten(0, 1), Optimierungslauf::Start::gestartet);
    // Kept now because the process is looked up again after beenden.
    const auto id = l.prozessid();
    std::this_thread::sleep_for(300ms);
    // An empty result alone could mean several things; together with the process check it shows
    // that the case is still running.
    EXPECT_FALSE(l.beobachten());
    EXPECT_TRUE(platform::isProcessRunning(id));
    l.beenden();
    EXPECT_FALSE(platform::isProcessRunning(id));
    // An aborted case yields no result at all, whereas a crashed one is reported with
    // ohneRückgabe.
    EXPECT_FALSE(l.beobachten());
}

}  // namespace
}  // namespace torvel::solo
