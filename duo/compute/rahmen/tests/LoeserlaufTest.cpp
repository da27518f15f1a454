#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "core/tests/TempDir.h"
#include "duo/compute/rahmen/Rahmenberechnung.h"
#include "duo/compute/rahmen/tests/Rahmenfall.h"

namespace torvel::rahmen {
namespace {

namespace fs = std::filesystem;

std::string inhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// What the analysis hands its solver start, as the start found it.
struct Aufruf {
    fs::path exefiles, eingabe, lösung;
    std::chrono::milliseconds frist{};
    bool eingabegleichsystem = false, lösungda = true;
};

// The start hook's answers that take no input: the analysis fails with the message of its
// answer and leaves no input for a later solver.
TEST(Loeserlauf, StartThatDoesNotTakeTheInputEndsTheAnalysis) {
    const struct {
        std::optional<Lösereingang> antwort;  // none: no start hook
        int meldung;
        const char* text;
    } faelle[] = {
        {std::nullopt, MELDUNG_LÖSERSTART, ""},
        {Lösereingang::nichtgestartet, MELDUNG_LÖSERSTART, ""},
        {Lösereingang::nichtgenommen, 0, "Fehler 1 in NETSOLVE"},
    };
    for (const auto& f : faelle) {
        core::test::TempDir dir;
        test::Installation inst(dir.path(), "-");
        Löserordner& o = inst.umgebung.löser;
        o.frist = std::chrono::milliseconds(1234);
        const fs::path ben = o.pathben;
        std::ofstream(ben / "Übergabe3.dat") << " 65 67\n";
        std::optional<Aufruf> aufruf;
        if (f.antwort)
            o.start = [&](const fs::path& exefiles, const fs::path& eingabe, const fs::path& lösung,
                          std::chrono::milliseconds frist) {
                aufruf = Aufruf{exefiles,
                                eingabe,
                                lösung,
                                frist,
                                inhalt(eingabe) == inhalt(ben / "Übergabe4.dat"),
                                fs::exists(lösung)};
                return *f.antwort;
            };
        Rahmenargumente a = test::beispielkran(1);
        auto t = std::make_unique<Rahmentabellen>();
        const Rahmenlauf lauf = rahmenberechnung(a, *t, inst.umgebung);
        EXPECT_FALSE(lauf.rechnungok) << f.text;
        EXPECT_EQ(lauf.fehler.meldung, f.meldung) << f.text;
        EXPECT_EQ(lauf.fehler.text, f.text);
        EXPECT_FALSE(t->gefüllt);
        EXPECT_FALSE(fs::exists(ben / "Übergabe2.dat")) << f.text;
        EXPECT_FALSE(fs::exists(ben / "Übergabe3.dat")) << f.text;
        EXPECT_TRUE(fs::exists(ben / "Übergabe4.dat")) << f.text;
        ASSERT_EQ(aufruf.has_value(), f.antwort.has_value());
        if (aufruf) {
            EXPECT_EQ(aufruf->exefiles, dir.path() / "exefiles");
            EXPECT_EQ(aufruf->eingabe, ben / "Übergabe2.dat");
            EXPECT_EQ(aufruf->lösung, ben / "Übergabe3.dat");
            EXPECT_EQ(aufruf->frist, std::chrono::milliseconds(1234));
            EXPECT_TRUE(aufruf->eingabegleichsystem);
            EXPECT_FALSE(aufruf->lösungda);  // the stale solution is gone before the start
        }
    }
}

}  // namespace
}  // namespace torvel::rahmen
