// The "Optimum" tab driven through its controls on the sample double-girder project, with
// stand-in optimisers: the order file, the cases in order, the rows and the cheapest one, the
// take-over, abort, leave and close; the view of a result on the recorder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/tests/Pdfdruck.h"
#include "common/tests/Testordner.h"
#include "core/Fortran.h"
#include "duo/Ergebnisansicht.h"
#include "duo/Optimierungsseite.h"
#include "duo/ZProjekt.h"
#include "duo/tests/Duoinstallation.h"
#include "optimiser/DuoEingabe.h"
#include "platform/Process.h"
#include "platform/RecorderOutput.h"
#include "platform/tests/LayoutCheck.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::Duoinstallation;
using test::writeBytes;

class Optimum : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(OPTIMIERER_ERSATZ, inst.exefiles() / "TORVELOPTDUO");
        for (const auto& e : fs::directory_iterator(opt()))
            if (e.path().filename().string().rfind("regel", 0) == 0) fs::remove(e.path());
        f = std::make_unique<ZProjekt>();
        ASSERT_TRUE(f->laden());
        f->show();
    }
    fs::path opt() const { return inst.projekt() / "optimierung"; }
    Optimierungsseite& s() { return f->optimierungsseite(); }
    void modus(int code, const std::string& m) {
        writeBytes(opt() / ("ersatz" + std::to_string(code) + ".modus"), m);
        writeBytes(opt() / ("regelwerte" + std::to_string(code) + ".dat"), "x");
    }
    // Runs until no case is watched any more.
    void bisfertig() {
        for (int i = 0; i < 200 && s().progressTimer1->isActive(); ++i) QTest::qWait(50);
        EXPECT_FALSE(s().progressTimer1->isActive());
    }
    std::vector<std::string> protokoll() {
        std::ifstream in(opt() / "ersatz.log");
        std::vector<std::string> codes;
        std::string code, pid;
        while (in >> code >> pid) codes.push_back(code);
        return codes;
    }
    int zeile(int code) { return s().Querschnitt_Regeln->findData(code); }
    std::string text(QLabel* l) { return l->text().toStdString(); }

    Duoinstallation inst{"Zweiträger"};
    std::unique_ptr<ZProjekt> f;
};

TEST_F(Optimum, RunShowsTheCasesInOrderAndPreselectsTheCheapest) {
    modus(11, "ok 2000");
    modus(13, "status -2");
    modus(17, "ok 1500");
    f->tastenreihe_Click(3);
    ASSERT_TRUE(s().Frame_optimierung->isVisible());
    EXPECT_EQ(s().Optimierungsliste->count(), 4);
    EXPECT_TRUE(s().Optimierungsliste->isVisible());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});

    s().OpStart->click();
    EXPECT_TRUE(s().Frame_Optimierung2->isVisible());
    EXPECT_FALSE(s().Frame_optimierung1->isVisible());
    bisfertig();
    EXPECT_EQ(protokoll(), (std::vector<std::string>{"11", "13", "17"}));

    // The order file of the sample project, as the optimiser reads it.
    optimiser::duo::Regelwerte r;
    r.QUERSCHNITTSTYP = 11;
    optimiser::duo::Auftragswerte a;
    core::ListInput in(opt() / "auftragswerte0.dat");
    ASSERT_NO_THROW(optimiser::duo::AUFTRAGSWERTELESEN(in, r, a));
    EXPECT_EQ(a.KRANTYP, 1);
    EXPECT_FLOAT_EQ(a.TRAEGERLAENGE, 18000);

    const int z11 = zeile(11), z13 = zeile(13), z17 = zeile(17);
    ASSERT_GE(z11, 0);
    EXPECT_EQ(text(s().ergebnislabel[z11]), s().Querschnitt_Regeln->itemText(z11).toStdString());
    EXPECT_EQ(text(s().kostenlabel[z11]), "2.000,00");
    EXPECT_EQ(text(s().ergebnislabel[z13]), "Fehler/Error  -2");
    EXPECT_EQ(text(s().kostenlabel[z13]), "--");
    EXPECT_FALSE(s().ErgebnisOption[z13]->isVisible());
    EXPECT_EQ(text(s().kostenlabel[z17]), "1.500,00");
    EXPECT_TRUE(s().ErgebnisOption[z17]->isChecked());
    EXPECT_FALSE(s().Optimierungsabbruch->isVisible());
    EXPECT_TRUE(s().ErgebnisCommand2->isVisible());
    EXPECT_EQ(platform::test::layoutFaults(f.get()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(opt() / "ZOPTRückgabefile0.dat"));
    EXPECT_TRUE(inst.dialoge.shown().empty()) << inst.dialoge.texts().front();

    // Take-over without the result file: the project stays as it was.
    writeBytes(inst.projekt() / "Girder2", "zwei\r\n");
    const std::string girder = bytesOf(inst.projekt() / "Girder");
    const std::string fertig = bytesOf(inst.projekt() / "fertig");
    s().ErgebnisCommand2->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(317)));
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), girder);
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder2"), "zwei\r\n");
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertig);

    writeBytes(opt() / "Girder17.dat", "   17\r\n     0\r\n   600\r\n");
    s().ErgebnisCommand2->click();
    EXPECT_EQ(bytesOf(inst.projekt() / "Girder"), bytesOf(opt() / "Girder17.dat"));
    EXPECT_FALSE(fs::exists(inst.projekt() / "Girder2"));
    EXPECT_TRUE(f->fertigvektor[5]);
    EXPECT_FALSE(f->fertigvektor[6]);
    EXPECT_FALSE(s().Frame_optimierung->isVisible());
}

TEST_F(Optimum, AbortLeaveAndCloseEndTheOptimiser) {
    modus(11, "haengen");
    f->tastenreihe_Click(3);
    s().OpStart->click();
    QTest::qWait(200);
    std::int64_t id = s().lauf().prozessid();
    ASSERT_TRUE(platform::isProcessRunning(id));
    EXPECT_TRUE(s().Optimierungsabbruch->isVisible());
    QTest::qWait(300);  // the window stays usable while it runs
    s().Optimierungsabbruch->click();
    EXPECT_FALSE(platform::isProcessRunning(id));
    EXPECT_FALSE(s().Frame_optimierung->isVisible());

    // Leave while a case runs, answering no: the optimiser runs on unwatched; the next start
    // ends it.
    inst.dialoge.queueAnswer(platform::vbYes);  // 61 after the abort: nothing left to end
    f->tastenreihe_Click(3);
    s().OpStart->click();
    QTest::qWait(200);
    id = s().lauf().prozessid();
    ASSERT_TRUE(platform::isProcessRunning(id));
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbNo);
    f->tastenreihe_Click(5);
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(61)));
    EXPECT_FALSE(s().progressTimer1->isActive());
    EXPECT_TRUE(platform::isProcessRunning(id));
    f->tastenreihe_Click(3);
    s().OpStart->click();
    QTest::qWait(200);
    EXPECT_FALSE(platform::isProcessRunning(id));
    id = s().lauf().prozessid();
    ASSERT_TRUE(platform::isProcessRunning(id));

    // The window goes: no optimiser it started runs on.
    f.reset();
    EXPECT_FALSE(platform::isProcessRunning(id));
}

TEST_F(Optimum, NoRuleFileAndAStaleReturnFile) {
    f->tastenreihe_Click(3);
    EXPECT_FALSE(s().Optimierungsliste->isVisible());
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(185)));
    EXPECT_EQ(s().optimierungsfall, 0);

    modus(11, "ok 5");
    fs::create_directories(opt() / "ZOPTRückgabefile0.dat" / "gesperrt");
    inst.dialoge.clear();
    s().OpStart->click();
    EXPECT_TRUE(inst.dialoge.wasShown(Duoinstallation::text(315)));
    EXPECT_TRUE(protokoll().empty());
    EXPECT_FALSE(s().progressTimer1->isActive());
}

// A result file of the optimiser: code 15 with its diaphragms and a plain rail, or code 115
// with an A45 rail and a rolled top chord; 17 stress points.
std::string girderdatei(int code) {
    const bool h = code == 115;
    std::vector<std::string> z = {std::to_string(code),
                                  "0",
                                  h ? "300" : "600",
                                  h ? "20" : "25",
                                  h ? "500" : "600",
                                  "25",
                                  h ? "1000" : "1400",
                                  "10",
                                  h ? "400" : "500",
                                  "12",
                                  "0"};
    if (h)
        for (const char* w : {"300", "300", "11", "19", "27"}) z.push_back(w);
    z.insert(z.end(), {"0", h ? "10" : "8", h ? "2500" : "2000", "55", h ? "-45" : "50", "5", "4",
                       "0", "20", "5"});
    for (int i = 0; i < 4; ++i) z.push_back(" \"S355J2\"");
    z.insert(z.end(), {"30", "-355", "1", "1"});
    if (h) z.insert(z.end(), {" \"HEB 300\"", " \"\"", " \"S355J2\""});
    z.insert(z.end(), {" \"Torvel\"", " 17.12.2026", " ", std::to_string(code), "0.0E+00"});
    const char* werte[] = {h ? "0.30000000E+05" : "0.37800000E+05",
                           "0.85E+04",
                           "0.16E+05",
                           "0.30E+10",
                           "0.96E+10",
                           "0.13E+10",
                           "0.0",
                           "-0.69000000E+03",
                           "0.0",
                           "0.0",
                           "0.70000000E+03"};
    for (const char* w : werte) z.push_back(w);
    for (int i = 0; i < 5; ++i) z.push_back("0");
    for (int p = 1; p <= 17; ++p)
        for (int j = 1; j <= 7; ++j) z.push_back(std::to_string(p * 1e-5 + j * 1e-7));
    std::string t;
    for (const auto& s : z) t += s + "\r\n";
    return t;
}

TEST_F(Optimum, ViewOfResultsOnTheRecorder) {
    common::test::Gebietsschema englisch{QLocale::English, QLocale::UnitedStates};
    struct Fall {
        int code;
        double masse;  // kg/m by hand
    };
    // 15: 37800·7.85/1000 + 50·55·7.85/1000 (rail not acting) + 1400·500·8·(1000/2000)·7.85/10⁶
    // 115: 30000·7.85/1000 + 2820·7.85/1000 (A45 from the list) + 1000·400·10·0.4·7.85/10⁶
    const Fall fälle[] = {{15, 296.73 + 21.5875 + 21.98}, {115, 235.5 + 22.137 + 12.56}};
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.code);
        const fs::path datei = opt() / ("Girder" + std::to_string(fall.code) + ".dat");
        writeBytes(datei, girderdatei(fall.code));
        const auto g = ergebnisdateilesen(datei);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->code, fall.code);
        EXPECT_EQ(g->punkte.size(), 17u);
        EXPECT_FLOAT_EQ(g->ZS, 690);
        EXPECT_FLOAT_EQ(g->ZM, 700);
        EXPECT_EQ(g->fy, 355);
        const Ergebnisschiene sch = ergebnisschiene(*g, inst.daten() / "TEXTE");
        EXPECT_NEAR(metermasse(*g, sch), fall.masse, 0.01);

        auto recorder = std::make_unique<platform::RecorderOutput>();
        platform::RecorderOutput* rec = recorder.get();
        common::druckersetzen(std::move(recorder));
        common::ausgabestart(2950, false, *f);
        rec->clear();
        ASSERT_TRUE(ergebnisansicht(*g, {inst.daten() / "TEXTE", "D", true}));
        const std::string m = core::formatMask(fall.masse, "###,###,##0.0");
        EXPECT_TRUE(rec->findText(m, true)) << m;
        for (int p = 1; p <= 17; ++p) EXPECT_TRUE(rec->findText("P" + std::to_string(p))) << p;
        EXPECT_TRUE(rec->findText("YM   = "));
        EXPECT_TRUE(rec->findText(common::drucktext(9)));  // the rail does not act
        EXPECT_TRUE(inst.dialoge.shown().empty());
    }
}

}  // namespace
}  // namespace torvel::duo

namespace torvel::duo {
namespace {

TEST_F(Optimum, ViewPrintsOnePageAsPdf) {
    const fs::path datei = opt() / "Girder115.dat";
    writeBytes(datei, girderdatei(115));
    const auto g = ergebnisdateilesen(datei);
    ASSERT_TRUE(g);
    const fs::path pdf = inst.projekt() / "Ansicht.pdf";
    common::druckerwählen("PDF", pdf);
    common::ausgabestart(2950, false, *f);
    ASSERT_TRUE(ergebnisansicht(*g, {inst.daten() / "TEXTE", "D", true}));
    common::ausgabeende(false);
    common::druckersetzen(nullptr);
    const std::string text = common::test::pdftext(pdf);
    for (const char* t : {"P17", "Sigma-X", "HEB 300", "Metergewicht", "270,2"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace
}  // namespace torvel::duo

namespace torvel::duo {
namespace {

TEST(OptimumSprachen, CaptionsFitInEveryLanguage) {
    for (const char* sprache : {"D", "E", "F"}) {
        SCOPED_TRACE(sprache);
        Duoinstallation inst{"Zweiträger"};
        inst.übergeben("Meier, Anna", sprache);
        ZProjekt f;
        ASSERT_TRUE(f.laden());
        f.show();
        f.tastenreihe_Click(3);
        Optimierungsseite& s = f.optimierungsseite();
        ASSERT_TRUE(s.Frame_optimierung->isVisible());
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
        EXPECT_NE(s.OpStart->text().toStdString(), "Optstart");
        // The run frame with every row, heading and button on show.
        s.Frame_optimierung1->hide();
        s.Frame_Optimierung2->show();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 s.Optimierungsabbruch, s.OptimierungsLabel[0], s.OptimierungsLabel[1],
                 s.OptimierungsLabel[2], s.ErgebnisCommand1, s.ErgebnisCommand2})
            w->show();
        for (int r = 0; r <= 10; ++r) {
            s.ergebnislabel[r]->setText(
                QStringLiteral("Kasten Schiene über 1/2 H-Profil, St1, St2, St3, St4"));
            s.kostenlabel[r]->setText(QStringLiteral("123.456,78"));
            for (QWidget* w : std::initializer_list<QWidget*>{s.ergebnislabel[r], s.kostenlabel[r],
                                                              s.ErgebnisOption[r]})
                w->show();
        }
        EXPECT_EQ(platform::test::layoutFaults(&f), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace torvel::duo
