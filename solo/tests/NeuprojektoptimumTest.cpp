// Single-girder projects made from the sample on the base-data and crane-data pages, as a person
// makes a new crane: every answer the Optimum page offers, taken over by its button, passes the
// girder's own proofs of the report (statics, fatigue, functionality).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/tests/Bedienung.h"
#include "project/pages/Basisdatenseite.h"
#include "project/tests/Rundlaufhilfen.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Kranseite.h"
#include "solo/pages/Optimierungsseite.h"
#include "solo/pages/Querschnittsseite.h"
#include "solo/report/Berichtsfenster.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using test::Soloinstallation;

// A crane made from the sample: span, capacity and the trolleys of the crane-data page ("keine" for
// none, as the German page shows it).
struct Neukran {
    const char* name;
    const char* spannweite;
    const char* tragfähigkeit;  // kN
    const char* katze1;
    const char* katze2;
};
void PrintTo(const Neukran& k, std::ostream* o) { *o << k.name; }

class SoloNeuprojekt : public ::testing::TestWithParam<Neukran> {
  protected:
    void SetUp() override {
        f = project::test::rundlaufstarten<EProjekt>(
            inst, gebiet_, "C", "Engineer",
            {{TORVELOPTSOLO_PROGRAMM, "TORVELOPTSOLO"}, {TORVELCALC_PROGRAMM, "TORVELCALC"}});
        ASSERT_TRUE(f);
        keinfehler();
    }
    void TearDown() override {
        f.reset();
        gebiet_.reset();
    }
    QPushButton* taste(int i) { return f->control<QPushButton>("tastenreihe", i); }
    void keinfehler() { project::test::keinfehler(inst.dialoge); }
    fs::path opt() const { return inst.projekt() / "optimierung"; }
    void zeigen(const char* seite) {
        for (const auto& d : inst.dialoge.shown())
            std::cout << "  " << seite << ": " << d.text << "\n";
        inst.dialoge.clear();
    }

    // Capacity and span typed on the base-data page, the trolleys chosen on the crane-data page,
    // each accepted.
    void kranändern(const Neukran& k) {
        taste(0)->click();
        project::Form0& basis = *f->Form0();
        bedienung::typeInto(basis.Basisdatenwert[0], k.tragfähigkeit);
        // A span shorter than the sample's 16 m asks, as its box is left, whether the trolley
        // paths and the crane data's masses may go: yes.
        if (std::stof(k.spannweite) < 16000) inst.dialoge.queueAnswer(platform::vbYes);
        bedienung::typeInto(basis.Basisdatenwert[1], k.spannweite);
        basis.Übernehmen->click();
        zeigen("base data");
        taste(2)->click();
        Kranseite& s = f->kranseite();
        bedienung::choose(s.KranKatzCombo[0], k.katze1);
        bedienung::choose(s.KranKatzCombo[1], k.katze2);
        f->Übernehmen->click();
        zeigen("crane data");
        // The span the page accepted is the project's.
        const std::string basisdaten = test::bytesOf(inst.projekt() / "Basisdaten");
        EXPECT_NE(basisdaten.find(std::string("\n") + k.spannweite + "\r"), std::string::npos)
            << basisdaten.substr(0, 80);
    }

    // Every form of the page saved from its rule panel's defaults; the forms.
    std::vector<int> regelnspeichern() {
        for (const auto& e : fs::directory_iterator(opt())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("regel", 0) == 0 || name.rfind("Girder", 0) == 0) fs::remove(e.path());
        }
        taste(3)->click();
        Optimierungsseite& o = f->optimierungsseite();
        std::vector<int> formen;
        for (int i = 0; i < o.Querschnitt_Regeln->count(); ++i)
            formen.push_back(o.Querschnitt_Regeln->itemData(i).toInt());
        for (int code : formen) {
            o.Querschnitt_Regeln->setCurrentIndex(o.Querschnitt_Regeln->findData(code));
            EXPECT_EQ(o.Querschnitt_Regeln->currentData().toInt(), code);
            o.Regelspeichercommand->click();
            keinfehler();
        }
        return formen;
    }

    // The run of the forms whose rule files the folder holds.
    void optimieren() {
        Optimierungsseite& o = f->optimierungsseite();
        ASSERT_TRUE(o.OpStart->isVisibleTo(f.get()));
        o.OpStart->click();
        ASSERT_TRUE(project::test::laufabwarten(o.progressTimer1));
        keinfehler();
    }

    // The answer of `code` taken over by the page's button, the section computed again and the
    // girder's chapters printed: its failure lines, without those of connection and end
    // carriage. Nothing when the page offers no answer for the form.
    std::optional<std::vector<std::string>> übernehmenunddrucken(int code) {
        Optimierungsseite& o = f->optimierungsseite();
        const int zeile = o.zeilevon(code);
        if (zeile < 0) return std::nullopt;
        QRadioButton* wahl = o.ErgebnisOption[static_cast<std::size_t>(zeile)];
        if (!wahl->isVisibleTo(f.get())) {
            const auto r = static_cast<std::size_t>(zeile);
            std::cout << "  form " << code
                      << " not offered: " << o.kostenlabel[r]->text().toStdString() << " "
                      << o.kostenlabel[r]->toolTip().toStdString() << " (answer file "
                      << fs::exists(opt() / ("Girder" + std::to_string(code) + ".dat")) << ")\n";
            return std::nullopt;
        }
        wahl->click();
        o.ErgebnisCommand2->click();
        keinfehler();
        taste(5)->click();
        taste(51)->click();
        Querschnittsseite& s = f->querschnittsseite();
        EXPECT_EQ(s.qtyp.wert(), code);
        const std::string name = "Form" + std::to_string(code);
        project::test::rechnenunddrucken(*f, s, inst.dialoge, inst.projekt() / (name + "q.pdf"));
        if (!f->Form1()) return std::vector<std::string>{"no report window"};
        const project::test::Kapiteldruck d = project::test::kapiteldrucken(
            *f->Form1(), inst.dialoge, inst.projekt() / (name + ".pdf"), {8, 9, 10});
        const auto [nachbarn, träger] =
            project::test::fremdefehler(d.fehler, {"Anschluss Kopfträger", "Kopfträger"});
        for (const std::string& z : nachbarn)
            std::cout << "  form " << code << ", connection or end carriage: " << z << "\n";
        return träger;
    }

    Soloinstallation inst;
    std::unique_ptr<EProjekt> f;
    std::optional<project::test::Gebietsumgebung> gebiet_;
};

// Each form run alone with its rules as the panel saved them, its answer taken over and the
// girder's chapters printed: no girder line fails.
TEST_P(SoloNeuprojekt, EveryOfferedAnswerPassesItsReport) {
    kranändern(GetParam());
    const std::vector<int> formen = regelnspeichern();
    ASSERT_FALSE(formen.empty());
    // The saved rules, so that each form runs alone.
    std::map<std::string, std::string> regeln;
    for (const auto& e : fs::directory_iterator(opt()))
        if (e.path().filename().string().rfind("regel", 0) == 0)
            regeln[e.path().filename().string()] = test::bytesOf(e.path());
    int angeboten = 0;
    for (int code : formen) {
        SCOPED_TRACE(code);
        const std::string n = std::to_string(code);
        for (const auto& e : fs::directory_iterator(opt())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("regel", 0) == 0 || name.rfind("Girder", 0) == 0) fs::remove(e.path());
        }
        for (const std::string& name : {"regelwerte" + n + ".dat", "regelWstwerte" + n + ".dat"}) {
            ASSERT_TRUE(regeln.count(name)) << name;
            test::writeBytes(opt() / name, regeln[name]);
        }
        taste(3)->click();
        optimieren();
        ASSERT_FALSE(HasFatalFailure());
        const auto träger = übernehmenunddrucken(code);
        if (!träger) continue;
        ++angeboten;
        std::cout << "  form " << code << ": " << träger->size() << " failing girder lines\n";
        for (const std::string& z : *träger) std::cout << "  form " << code << ": " << z << "\n";
        EXPECT_EQ(*träger, std::vector<std::string>{});
    }
    // A table whose forms all go unanswered proves nothing.
    EXPECT_GT(angeboten, 0);
}

// A trolley and a span the sample does not have: the 5 t crane of 16 m with the 5 t trolley
// alone, and the same on a short span.
const Neukran neukrane[] = {{"E5-16", "16000", "49.05", "EK 5t", "keine"},
                            {"E5-12", "12000", "49.05", "EK 5t", "keine"}};
INSTANTIATE_TEST_SUITE_P(Krane, SoloNeuprojekt, ::testing::ValuesIn(neukrane));

}  // namespace
}  // namespace torvel::solo
