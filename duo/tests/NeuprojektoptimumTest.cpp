// A project made new through the pages (K16-20) and projects made from it on the base-data and
// crane-data pages: the optimiser's answer, taken over on the Optimum page, passes every girder
// line of the whole report.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/tests/Pdfdruck.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/Optimierungsseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Basisdatenseite.h"
#include "project/tests/Rundlaufhilfen.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using platform::test::press;
using test::Duoinstallation;

// A failure line of the girders' own proofs ("Hauptträger 1, Lastkombination A1 ..."), not of
// their connection to the end carriages, the end carriages or the crane wheels.
bool trägerzeile(const std::string& z) {
    return z.rfind("Hauptträger ", 0) == 0 && z.find("Anschluss") == std::string::npos;
}

// The whole report's failure lines of the girders and its text.
struct Berichtsbefund {
    std::vector<std::string> träger;
    std::string text;
};

class Neuprojekt : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& e : fs::directory_iterator(fs::path(TORVEL_SOURCE_DIR) / "duo" / "report" /
                                                    "tests" / "K16-20"))
            fs::copy(e.path(), inst.projekt() / e.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Every answer taken over comes from a run of the test.
        fs::remove(inst.projekt() / "optimierung" / "Girder12.dat");
        f = project::test::rundlaufstarten<ZProjekt>(inst, gebiet_, "C", "Engineer",
                                                     {{TORVELOPTDUO_PROGRAMM, "TORVELOPTDUO"},
                                                      {TORVELCALC_PROGRAMM, "TORVELCALC"},
                                                      {NETSOLVE_PROGRAMM, "NETSOLVE"}});
        ASSERT_TRUE(f);
        project::test::keinfehler(inst.dialoge);
    }
    void TearDown() override {
        f.reset();
        gebiet_.reset();
    }
    QPushButton* taste(int i) { return f->control<QPushButton>("tastenreihe", i); }
    // The Optimum page, opened by its tab where another page is shown.
    Optimierungsseite& seite() {
        Optimierungsseite& o = f->optimierungsseite();
        if (!o.Frame_optimierung->isVisible()) press(taste(3));
        EXPECT_TRUE(o.Frame_optimierung->isVisible());
        return o;
    }

    // Span and capacity typed on the base-data page, the trolley chosen on the crane-data page,
    // each accepted as a person does.
    void kranändern(const char* spannweite, const char* tragfähigkeit, const char* katze) {
        press(taste(0));
        project::Form0& basis = *f->Form0();
        bedienung::typeInto(basis.Basisdatenwert[0], tragfähigkeit);
        bedienung::typeInto(basis.Basisdatenwert[1], spannweite);
        press(basis.Übernehmen);
        for (const auto& d : inst.dialoge.shown()) std::cout << "  base data: " << d.text << "\n";
        inst.dialoge.clear();
        press(taste(2));
        Krandatenseite& k = f->krandatenseite();
        bedienung::choose(k.KranKatzCombo[0], katze);
        press(f->Übernehmen);
        for (const auto& d : inst.dialoge.shown()) std::cout << "  crane data: " << d.text << "\n";
        inst.dialoge.clear();
    }

    // Every form the rail position offers, its rules saved from the panel's defaults; the forms.
    std::vector<int> regelnspeichern(int ort) {
        Optimierungsseite& o = seite();
        for (const auto& e : fs::directory_iterator(inst.projekt() / "optimierung")) {
            const std::string name = e.path().filename().string();
            if (name.rfind("regel", 0) == 0 || name.rfind("Girder", 0) == 0) fs::remove(e.path());
        }
        o.SchienenortOption[static_cast<std::size_t>(ort)]->click();
        std::vector<int> formen;
        for (int i = 0; i < o.Querschnitt_Regeln->count(); ++i)
            formen.push_back(o.Querschnitt_Regeln->itemData(i).toInt());
        for (int code : formen) {
            o.Querschnitt_Regeln->setCurrentIndex(o.Querschnitt_Regeln->findData(code));
            EXPECT_EQ(o.Querschnitt_Regeln->currentData().toInt(), code);
            o.Regelspeichercommand->click();
            project::test::keinfehler(inst.dialoge);
        }
        return formen;
    }

    void optimieren() {
        Optimierungsseite& o = seite();
        const auto vorher = std::chrono::steady_clock::now();
        o.OpStart->click();
        ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
        project::test::keinfehler(inst.dialoge);
        std::cout
            << "  optimiser run: "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - vorher).count()
            << " s\n";
    }

    // The answer of `code` taken over by the page's button, then the whole report printed.
    Berichtsbefund übernehmenunddrucken(int code, int ort = 0) {
        Optimierungsseite& o = seite();
        // The page comes back with the first rail position's forms.
        if (o.Querschnitt_Regeln->findData(code) < 0)
            o.SchienenortOption[static_cast<std::size_t>(ort)]->click();
        EXPECT_TRUE(fs::exists(inst.projekt() / "optimierung" /
                               ("Girder" + std::to_string(code) + ".dat")));
        const int zeile = o.Querschnitt_Regeln->findData(code);
        EXPECT_GE(zeile, 0);
        if (zeile < 0) return {};
        o.ErgebnisOption[static_cast<std::size_t>(zeile)]->click();
        o.ErgebnisCommand2->click();
        project::test::keinfehler(inst.dialoge);
        EXPECT_EQ(f->qtyp.wert(), code);
        press(taste(6));
        Form1* bericht = f->Form1();
        EXPECT_TRUE(bericht);
        if (!bericht) return {};
        const project::test::Kapiteldruck d = project::test::kapiteldrucken(
            *bericht, inst.dialoge, inst.projekt() / ("Bericht" + std::to_string(code) + ".pdf"),
            {15});
        EXPECT_TRUE(fs::exists(inst.projekt() / "Girder"));
        Berichtsbefund b;
        for (const std::string& z : d.fehler)
            if (trägerzeile(z)) b.träger.push_back(z);
        b.text = d.text;
        return b;
    }

    Duoinstallation inst{"K16-20"};
    std::unique_ptr<ZProjekt> f;
    std::optional<project::test::Gebietsumgebung> gebiet_;
};

// Form 12 with the rule panel's defaults as the project holds them: before, the answer
// (top flange 550 x 10, webs 1100 x 6, welds 3/3) failed the top-flange weld at point 3 in A1
// (σv 233.967 > fw 213.6) and C3 and the web-2 panel in C4, both girders.
TEST_F(Neuprojekt, TheOptimumTakenOverPassesEveryGirderLineOfTheWholeReport) {
    seite().SchienenortOption[0]->click();
    optimieren();
    ASSERT_FALSE(HasFatalFailure());
    const Berichtsbefund b = übernehmenunddrucken(12);
    ASSERT_GT(b.text.size(), 10000u);
    for (const std::string& z : b.träger) std::cout << "  girder: " << z << "\n";
    EXPECT_EQ(b.träger, std::vector<std::string>{});
}

// A crane made from K16-20 on the base-data and crane-data pages.
struct Neukran {
    const char* name;
    const char* spannweite;
    const char* tragfähigkeit;  // kN
    const char* katze;
};
void PrintTo(const Neukran& k, std::ostream* o) { *o << k.name; }

class Neuprojektformen : public Neuprojekt,
                         public ::testing::WithParamInterface<std::tuple<Neukran, int>> {};

// Every form of a rail position (over web 1, over the middle, on a rolled top chord) run with
// its rules' defaults, each answer taken over in turn and the whole report printed: no girder
// line fails. Before, the top-flange weld of the 2025 edition was proved at a throat the answer
// did not get, the two-web forms left the normal force out of their stresses, and with the rail
// over the middle web 1's wheel-load interaction took web 2's reduction factor.
TEST_P(Neuprojektformen, EveryOfferedAnswerPassesItsReport) {
    const auto& [kran, ort] = GetParam();
    kranändern(kran.spannweite, kran.tragfähigkeit, kran.katze);
    const std::vector<int> formen = regelnspeichern(ort);
    ASSERT_FALSE(formen.empty());
    optimieren();
    ASSERT_FALSE(HasFatalFailure());
    for (int code : formen) {
        SCOPED_TRACE(code);
        if (!fs::exists(inst.projekt() / "optimierung" /
                        ("Girder" + std::to_string(code) + ".dat"))) {
            std::cout << "  form " << code << ": no answer\n";
            continue;
        }
        const Berichtsbefund b = übernehmenunddrucken(code, ort);
        std::cout << "  form " << code << ": " << b.träger.size() << " failing girder lines\n";
        for (const std::string& z : b.träger) std::cout << "  form " << code << ": " << z << "\n";
        EXPECT_EQ(b.träger, std::vector<std::string>{});
    }
}

// Span and trolley the samples do not have: a long span with the light trolley, a short one.
const Neukran neukrane[] = {{"K10-25", "25000", "100", "ZK 10t"},
                            {"K10-16", "16000", "100", "ZK 10t"}};
INSTANTIATE_TEST_SUITE_P(Krane, Neuprojektformen,
                         ::testing::Combine(::testing::ValuesIn(neukrane),
                                            ::testing::Values(0, 1, 2)));

}  // namespace
}  // namespace torvel::duo
