// The crane-data page "Kran" driven through its controls on the seed database: lists per
// crane type, the value rules, the trolley and end-carriage choices, the grid cell editor,
// accept and discard.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/Grid.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/pages/Zelleneditor.h"
#include "solo/pages/Anschlussseite.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Kranseite.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;
using platform::test::chooseFromList;
using platform::test::clickCell;
using platform::test::moveFocusTo;
using platform::test::press;
using test::bytesOf;
using test::fertigdatei;
using test::Soloinstallation;
using test::writeBytes;

std::string T(int16_t n) { return Soloinstallation::text(n); }

std::string zeilen(std::initializer_list<std::string> werte) {
    std::string text;
    for (const std::string& w : werte) text += w + "\r\n";
    return text;
}

std::vector<std::string> einträge(const QComboBox* liste) {
    std::vector<std::string> namen;
    for (int i = 0; i < liste->count(); ++i) namen.push_back(liste->itemText(i).toStdString());
    return namen;
}

// The sample project (span 16000, capacity 150) as the crane type, with the given status
// entries and crane data.
class Kranseite_ : public ::testing::Test {
  protected:
    explicit Kranseite_(const std::string& projekt = "sample", std::string benutzer = "Meier, Anna")
        : inst(projekt), benutzer_(std::move(benutzer)) {
        // The crane data alone: the samples' stress history would add its own questions.
        fs::remove(inst.projekt() / "katzwege");
    }
    void wählen(QComboBox* liste, const std::string& name) {
        chooseFromList(liste, name);
        moveFocusTo(fenster->Übernehmen);
    }
    void öffnen(int16_t krantyp = 0, std::initializer_list<int> fertig = {0, 1, 10},
                std::optional<std::string> krandaten = std::nullopt) {
        std::string basis = bytesOf(inst.projekt() / "Basisdaten");
        // Lines 3 to 5: the crane-type flags.
        std::size_t pos = 0;
        for (int i = 0; i < 2; ++i) pos = basis.find("\r\n", pos) + 2;
        std::string typen;
        for (int t = 0; t < 3; ++t) typen += t == krantyp ? "#TRUE#\r\n" : "#FALSE#\r\n";
        std::size_t ende = pos;
        for (int i = 0; i < 3; ++i) ende = basis.find("\r\n", ende) + 2;
        writeBytes(inst.projekt() / "Basisdaten", basis.replace(pos, ende - pos, typen));
        writeBytes(inst.projekt() / "fertig", fertigdatei(fertig));
        if (krandaten)
            writeBytes(inst.projekt() / "Krandaten", *krandaten);
        else
            fs::remove(inst.projekt() / "Krandaten");
        // Without crane data the project has no wheel files yet.
        if (!krandaten) fs::remove(inst.projekt() / "Kranrad");
        fenster.reset();
        inst.übergeben(benutzer_, sprache);
        fenster = std::make_unique<EProjekt>();
        ASSERT_TRUE(fenster->laden()) << ::testing::PrintToString(inst.dialoge.texts());
        fenster->show();
        taste(2);
        inst.dialoge.clear();
    }
    Kranseite& s() { return fenster->kranseite(); }
    // Typed key by key and left with Tab: true when the value stayed.
    bool eingeben(int i, const std::string& text) {
        bedienung::typeInto(s().Krandaten[i], text);
        return wert(i) == text;
    }
    std::string wert(int i) { return s().Krandaten[i]->text().toStdString(); }
    // Chosen from the list with the mouse, and the focus moved on.
    void katzewählen(int k, const std::string& name) { wählen(s().KranKatzCombo[k], name); }
    std::string katze(int k) { return s().KranKatzCombo[k]->currentText().toStdString(); }
    void kopfträgerwählen(const std::string& name) { wählen(s().KopfträgerCombo, name); }
    std::string kopfträger() { return s().KopfträgerCombo->currentText().toStdString(); }
    void führung(int i) { press(s().Führungsoption[i]); }
    void taste(int index) { press(fenster->tastenreihe(index)); }
    void übernehmen() { press(fenster->Übernehmen); }
    bool sichtbar(QWidget* w) { return w->isVisibleTo(fenster.get()); }
    bool gezeigt(int16_t n) { return inst.dialoge.wasShown(T(n)); }
    std::string krandaten() { return bytesOf(inst.projekt() / "Krandaten"); }
    fs::path db() { return inst.daten() / "DATENBANK"; }
    project::Zelleneditor& editor() { return s().zelleneditor(); }
    QLineEdit* box() { return editor().textfeld(); }
    void klick(int g, int zeile, int spalte) { clickCell(s().Flexgrid[g], zeile, spalte); }

    Soloinstallation inst;
    std::unique_ptr<EProjekt> fenster;
    std::string sprache = "D";  // of the hand-over

  private:
    std::string benutzer_;
};

TEST_F(Kranseite_, ListsAndInputsFollowTheCraneType) {
    öffnen(0);
    EXPECT_EQ(einträge(s().KranKatzCombo[0]),
              (std::vector<std::string>{"keine", "EK 10t Schwinge", "EK 3.2t", "EK 5t"}));
    // Box folder first, then the H-profile folder, each in name order.
    EXPECT_EQ(einträge(s().KopfträgerCombo),
              (std::vector<std::string>{"keine", "KT 300x200", "KT 300x200 S355", "KT 400x250 C",
                                        "HP HEA 400", "HP HEB 300", "HP IPE 400"}));
    EXPECT_EQ(s().Spannweite->text().toStdString(), "16000");
    EXPECT_EQ(wert(1), "90");
    EXPECT_FALSE(sichtbar(s().Krandaten[3]));
    EXPECT_FALSE(sichtbar(s().Krandaten[6]));
    EXPECT_TRUE(sichtbar(s().Richtungsframe1[0]));
    EXPECT_TRUE(sichtbar(s().AsymKt));
    EXPECT_EQ(s().Krankatzlabel[2]->text().toStdString(), "Katze T3");
    EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{});

    öffnen(1);
    EXPECT_EQ(einträge(s().KranKatzCombo[1]),
              (std::vector<std::string>{"keine", "WK 10t", "WK 5t"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wert(i), "") << i;
    EXPECT_FALSE(sichtbar(s().Richtungsframe1[0]));
    EXPECT_FALSE(sichtbar(s().Kranlabel2_1));
    EXPECT_FALSE(sichtbar(s().AsymKt));
    EXPECT_FALSE(sichtbar(s().Krandaten[6]));
    EXPECT_EQ(s().Kranlabel9->text().toStdString(), "SR=");
    EXPECT_EQ(s().Kranlabel20->text().toStdString(), "H =");

    öffnen(2);
    EXPECT_EQ(einträge(s().KopfträgerCombo),
              (std::vector<std::string>{"keine", "HK HEB 240", "HK Kasten 300x250", "HK U 180",
                                        "HK U 200 Platte"}));
    EXPECT_EQ(wert(1), "0");
    EXPECT_TRUE(sichtbar(s().Krandaten[6]));
    EXPECT_FALSE(sichtbar(s().Führungsoption[2]));
    EXPECT_TRUE(sichtbar(s().InfoCommand15));
    EXPECT_EQ(s().Führungsoption[1]->text(), s().FrollenLabel->text());
    EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{});
}

// The main window's switches reach the page: the suspension crane's H input from the start,
// the underslung crane's when the main window shows it, never the angle trolley's; "asymm"
// hidden when the main window hides it.
TEST_F(Kranseite_, MainWindowSwitchesShowTheHInputAndHideAsymm) {
    öffnen(2);
    EXPECT_TRUE(fenster->z.Hkorrektursichtbar);
    EXPECT_TRUE(sichtbar(s().Krandaten[6]));
    öffnen(0);
    EXPECT_FALSE(sichtbar(s().Krandaten[6]));
    fenster->Hkorrekturzeigen();
    EXPECT_TRUE(sichtbar(s().Krandaten[6]));
    EXPECT_TRUE(sichtbar(s().InfoCommand17));
    EXPECT_TRUE(sichtbar(s().AsymKt));
    fenster->AsymKtverbergen();
    EXPECT_FALSE(sichtbar(s().AsymKt));
    EXPECT_FALSE(fenster->z.AsymKtsichtbar);
    öffnen(1);
    fenster->Hkorrekturzeigen();
    EXPECT_FALSE(sichtbar(s().Krandaten[6]));
}

TEST_F(Kranseite_, AsymmetricEndCarriageIsWhatTheFileSays) {
    const auto datei = [](const std::string& r1, const std::string& asym) {
        return zeilen({"Torvel",  "17.12.2026", "2500",  "0",       "20",      "\"0\"",
                       "#TRUE#",  "#FALSE#",    "\"0\"", "#TRUE#",  "#FALSE#", "\"0\"",
                       "#TRUE#",  "#FALSE#",    " 0 ",   " 0 ",     "\"0\"",   "#TRUE#",
                       "#FALSE#", "#FALSE#",    r1,      "500.400", "0",       asym});
    };
    öffnen(2, {0, 1, 10}, datei("0", "120"));
    EXPECT_TRUE(s().AsymKt->isChecked());
    EXPECT_TRUE(s().KtAsymm);
    EXPECT_TRUE(sichtbar(s().Krandaten[7]));
    EXPECT_EQ(wert(7), "120");
    taste(0);
    writeBytes(inst.projekt() / "Krandaten", datei("0", "0"));
    taste(2);
    EXPECT_FALSE(s().AsymKt->isChecked());
    EXPECT_FALSE(s().KtAsymm);
    EXPECT_FALSE(sichtbar(s().Krandaten[7]));

    öffnen(0, {0, 1, 10}, datei("800", "0"));
    EXPECT_TRUE(s().KtAsymm);
    EXPECT_TRUE(sichtbar(s().Krandaten[3]));
    EXPECT_EQ(wert(3), "800");
    taste(0);
    writeBytes(inst.projekt() / "Krandaten", datei("", "0"));
    taste(2);
    EXPECT_FALSE(s().KtAsymm);
    EXPECT_FALSE(sichtbar(s().Krandaten[3]));
}

TEST_F(Kranseite_, InputRulesRefuseAndRestore) {
    öffnen(0);
    // Angle: above 90 gives 13 and "90"; 0 passes the angle check and is refused by 12.
    EXPECT_FALSE(eingeben(1, "95"));
    EXPECT_EQ(wert(1), "90");
    EXPECT_TRUE(gezeigt(13));
    inst.dialoge.clear();
    EXPECT_FALSE(eingeben(1, "0"));
    EXPECT_EQ(wert(1), "90");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(12)});
    EXPECT_FALSE(eingeben(1, "abc"));
    EXPECT_EQ(wert(1), "90");
    EXPECT_TRUE(eingeben(4, "0"));
    // The H input shows with a box end carriage of type A.
    kopfträgerwählen("KT 300x200");
    EXPECT_TRUE(eingeben(6, "0"));
    // A "," becomes ".".
    eingeben(2, "12,5");
    EXPECT_EQ(wert(2), "12.5");

    // Asymmetric end carriage: R1 must stay below R.
    press(s().AsymKt);
    EXPECT_TRUE(sichtbar(s().Krandaten[3]));
    EXPECT_EQ(s().Kranlabel20->text().toStdString(), "R1=");
    EXPECT_TRUE(eingeben(3, "1200"));  // R empty: no comparison
    EXPECT_TRUE(eingeben(0, "3000"));
    inst.dialoge.clear();
    EXPECT_FALSE(eingeben(3, "3000"));
    EXPECT_EQ(wert(3), "1200");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(2)});
    EXPECT_FALSE(eingeben(0, "1200"));
    EXPECT_EQ(wert(0), "3000");
    press(s().AsymKt);
    EXPECT_FALSE(sichtbar(s().Krandaten[3]));
    EXPECT_EQ(wert(3), "");

    // Raising a buffer dimension while trolley paths are stored warns; lowering does not.
    writeBytes(inst.projekt() / "katzwege", "x\r\n");
    ASSERT_TRUE(eingeben(4, "500"));
    inst.dialoge.clear();
    EXPECT_TRUE(eingeben(4, "600"));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(276)});
    inst.dialoge.clear();
    EXPECT_TRUE(eingeben(4, "550"));
    EXPECT_TRUE(inst.dialoge.shown().empty());

    bedienung::enter(s().Spannweite);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(35)});

    öffnen(2);
    EXPECT_TRUE(eingeben(1, "0"));
    EXPECT_TRUE(eingeben(3, "0"));
    inst.dialoge.clear();
    EXPECT_FALSE(eingeben(3, "-1"));
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(12)});
}

TEST_F(Kranseite_, AcceptThroughTheControlsWritesCopiesSetsEntryTwoAndLogs) {
    öffnen(0);
    fs::remove(inst.projekt() / "Krandaten");
    ASSERT_TRUE(eingeben(0, "2500"));
    ASSERT_TRUE(eingeben(2, "20"));
    ASSERT_TRUE(eingeben(4, "500"));
    ASSERT_TRUE(eingeben(5, "400"));
    katzewählen(0, "EK 5t");
    press(s().RichtungsOption0[1]);
    kopfträgerwählen("KT 300x200");
    // Box end carriage of type A: the H correction is offered.
    EXPECT_TRUE(sichtbar(s().Krandaten[6]));
    EXPECT_TRUE(s().Hkorrektur);
    EXPECT_EQ(s().ktanschluss, 0);
    führung(1);
    for (int c = 1; c <= 5; ++c)
        s().Flexgrid[0]->setTextMatrix(
            2, c, std::vector<std::string>{"Kabine", "500", "0", "8000", "0"}[c - 1]);
    EXPECT_TRUE(fenster->z.change);
    übernehmen();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << ::testing::PrintToString(inst.dialoge.texts());
    EXPECT_FALSE(fenster->z.change);
    EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
    // clang-format off
    EXPECT_EQ(krandaten(), zeilen({"Meier?? Anna", heute(), "2500", "90", "20",
                                   "\"EK 5t\"", "#FALSE#", "#TRUE#",
                                   "\"0\"", "#TRUE#", "#FALSE#",
                                   "\"0\"", "#TRUE#", "#FALSE#",
                                   " 1 ", "\"Kabine\"", "500", "0", "8000", "0",
                                   " 0 ",
                                   "\"KT 300x200\"", "#FALSE#", "#TRUE#", "#FALSE#",
                                   "", "500.400", "0", "0"}));
    // clang-format on
    EXPECT_EQ(bytesOf(inst.projekt() / "KT 300x200"), bytesOf(db() / "Kopftr" / "KT 300x200"));
    EXPECT_EQ(bytesOf(inst.projekt() / "EK 5t"), bytesOf(db() / "EKatze" / "EK 5t"));
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
    const std::string zeile = "\"Kran Meier  Anna " + heute() + "\"\r\n";
    EXPECT_EQ(bytesOf(inst.projekt() / "sample.log"), zeile);

    // An unchanged accept only logs: no file written, no record copied.
    const std::string vorher = krandaten();
    fs::remove(inst.projekt() / "EK 5t");
    taste(2);
    EXPECT_EQ(katze(0), "EK 5t");
    EXPECT_TRUE(s().RichtungsOption0[1]->isChecked());
    EXPECT_TRUE(s().Führungsoption[1]->isChecked());
    EXPECT_EQ(s().Flexgrid[0]->TextMatrix(1, 1), "Kabine");
    übernehmen();
    EXPECT_EQ(krandaten(), vorher);
    EXPECT_FALSE(fs::exists(inst.projekt() / "EK 5t"));
    EXPECT_EQ(bytesOf(inst.projekt() / "sample.log"), zeile + zeile);

    // At the next start the copies come back.
    öffnen(0, {0, 1, 2, 10}, vorher);
    EXPECT_EQ(bytesOf(inst.projekt() / "EK 5t"), bytesOf(db() / "EKatze" / "EK 5t"));
}

// The shipped sample holds what the page writes for its crane, the records it names and
// entry 2; its data pass the check without a message.
// A text still in its box when Accept is pressed (the focus never left it, as when the window
// came back active after a message) meets the box's own limits before anything is written: its
// message and the focus in it, the text kept for correcting, the file as it was.
TEST_F(Kranseite_, AcceptMeetsATextTheLeaveCheckHasNotMet) {
    const std::string datei = bytesOf(inst.projekt() / "Krandaten");
    öffnen(0, {0, 1, 2, 10}, datei);
    const struct {
        int box;
        const char* text;
        int16_t meldung;
    } fälle[] = {{0, "abc", 1}, {2, "1e999", 1}, {2, "nan", 1}, {2, "-5", 12}, {0, "0", 12}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(std::string(f.text));
        QLineEdit* box = s().Krandaten[f.box];
        platform::test::focusByClick(box);
        box->selectAll();
        platform::test::typeText(box, f.text);
        inst.dialoge.clear();
        fenster->Übernehmen->click();
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(f.meldung)});
        EXPECT_EQ(box->text(), f.text);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(krandaten(), datei);
        EXPECT_TRUE(sichtbar(s().Frame_Krandaten));
    }
}

TEST_F(Kranseite_, SampleCraneDataAreWhatThePageWrites) {
    const fs::path sample = fs::path(TORVEL_SOURCE_DIR) / "data" / "EPROJEKTE" / "sample";
    const std::string geliefert = bytesOf(sample / "Krandaten");
    öffnen(0, {0, 1, 10});
    ASSERT_TRUE(eingeben(0, "2500"));
    ASSERT_TRUE(eingeben(2, "20"));
    ASSERT_TRUE(eingeben(4, "500"));
    ASSERT_TRUE(eingeben(5, "400"));
    katzewählen(0, "EK 10t Schwinge");
    katzewählen(1, "EK 5t");
    press(s().RichtungsOption0[3]);
    kopfträgerwählen("KT 300x200 S355");
    ASSERT_TRUE(eingeben(6, "0"));
    führung(1);
    const std::vector<std::vector<std::string>> massen = {
        {"Kabine", "800", "0", "3000", "0"}, {"Laufsteg", "60", "0", "0", "16000", "0"}};
    for (int g = 0; g < 2; ++g)
        for (std::size_t c = 0; c < massen[g].size(); ++c)
            s().Flexgrid[g]->setTextMatrix(1, static_cast<int>(c) + 1, massen[g][c]);
    übernehmen();
    EXPECT_TRUE(inst.dialoge.shown().empty()) << ::testing::PrintToString(inst.dialoge.texts());
    // Lines 1 and 2 are the user and the date of the entry.
    const auto abZeile3 = [](const std::string& t) {
        return t.substr(t.find("\r\n", t.find("\r\n") + 2) + 2);
    };
    EXPECT_EQ(abZeile3(krandaten()), abZeile3(geliefert));
    // Entry 5: the shipped girder counts as accepted on the section page.
    EXPECT_EQ(bytesOf(sample / "fertig"), fertigdatei({0, 1, 2, 4, 5, 10}));
    for (const auto& [ordner, name] : std::vector<std::pair<std::string, std::string>>{
             {"EKatze", "EK 10t Schwinge"}, {"EKatze", "EK 5t"}, {"Kopftr", "KT 300x200 S355"}})
        EXPECT_EQ(bytesOf(sample / name),
                  bytesOf(fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / ordner / name))
            << name;
}

// A shipped sample whose crane data are entered anew on the page by the editor its files
// name: the accept passes the check without a message and leaves in the project folder what
// the sample ships, apart from the dates.
template <const char* projekt>
class Musterkran : public Kranseite_ {
  protected:
    Musterkran() : Kranseite_(projekt, "Administrator"), name_(projekt) {}
    static fs::path daten() { return fs::path(TORVEL_SOURCE_DIR) / "data"; }
    fs::path geliefert() const { return daten() / "EPROJEKTE" / name_; }
    fs::path log() const { return inst.projekt() / (name_ + ".log"); }
    // The records the crane names, each as (database folder, name).
    using Sätze = std::vector<std::pair<std::string, std::string>>;

    // The project as it was before its crane data: no file, no record copies, entry 2 clear
    // and the log without the crane line.
    void leeröffnen(int16_t krantyp, const Sätze& sätze) {
        for (const auto& [ordner, name] : sätze) fs::remove(inst.projekt() / name);
        const std::string ganz = bytesOf(geliefert() / (name_ + ".log"));
        const std::size_t letzte = ganz.rfind("\r\n", ganz.size() - 3);
        ASSERT_NE(letzte, std::string::npos);
        logvorher_ = ganz.substr(0, letzte + 2);
        logzeile_ = ganz.substr(letzte + 2);
        // The crane line ends with the date of the shipped accept.
        ASSERT_GT(logzeile_.size(), 13u);
        datum_ = logzeile_.substr(logzeile_.size() - 13, 10);
        writeBytes(log(), logvorher_);
        öffnen(krantyp, {0, 1, 10});
    }
    // Row 1 of each mass grid, columns from 1.
    void massen(const std::vector<std::string>& einzeln, const std::vector<std::string>& verteilt) {
        for (int g = 0; g < 2; ++g) {
            const auto& zeile = g == 0 ? einzeln : verteilt;
            for (std::size_t c = 0; c < zeile.size(); ++c)
                s().Flexgrid[g]->setTextMatrix(1, static_cast<int>(c) + 1, zeile[c]);
        }
    }
    std::string mitHeute(std::string text) const {
        const std::string h = heute();
        for (std::size_t pos = text.find(datum_); pos != std::string::npos;
             pos = text.find(datum_, pos + h.size()))
            text.replace(pos, datum_.size(), h);
        return text;
    }
    void übernehmenwiegeliefert(const Sätze& sätze) {
        übernehmen();
        EXPECT_TRUE(inst.dialoge.shown().empty()) << ::testing::PrintToString(inst.dialoge.texts());
        const std::string datei = bytesOf(geliefert() / "Krandaten");
        for (const std::string& d : {std::string("Krandaten"), name_ + ".log"})
            test::beispielzurückschreiben(inst.projekt() / d, name_, d);
        for (const auto& [ordner, name] : sätze)
            test::beispielzurückschreiben(inst.projekt() / name, name_, name);
        EXPECT_EQ(krandaten(), mitHeute(datei));
        // Entry 4 of the shipped status comes from the connection page (AnschlussseiteTest).
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
        EXPECT_EQ(logzeile_, "\"Kran Administrator " + datum_ + "\"\r\n");
        EXPECT_EQ(bytesOf(log()), logvorher_ + mitHeute(logzeile_));
        for (const auto& [ordner, name] : sätze) {
            SCOPED_TRACE(name);
            const std::string satz = bytesOf(daten() / "DATENBANK" / ordner / name);
            ASSERT_FALSE(satz.empty());
            EXPECT_EQ(bytesOf(geliefert() / name), satz);
            EXPECT_EQ(bytesOf(inst.projekt() / name), satz);
        }

        // Opened again as shipped, the page holds the same crane: a changed accept writes the
        // same file, again without a message.
        öffnen(core::krantypnummer(fenster->z.krantyp), {0, 1, 2, 10}, datei);
        fenster->z.change = true;
        inst.dialoge.clear();
        übernehmen();
        EXPECT_TRUE(inst.dialoge.shown().empty()) << ::testing::PrintToString(inst.dialoge.texts());
        EXPECT_EQ(krandaten(), mitHeute(datei));
        EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
    }

  private:
    std::string name_, logvorher_, logzeile_, datum_;
};

constexpr char winkelkatzkran[] = "Winkelkatzkran";
constexpr char hängekran[] = "Hängekran";
using Winkelkatzkrandaten = Musterkran<winkelkatzkran>;
using Hängekrandaten = Musterkran<hängekran>;
constexpr char hängekrankragarm[] = "Hängekran Kragarm";
using HängekranKragarmdaten = Musterkran<hängekrankragarm>;

// 5 t angle-trolley crane of 14 m span: end carriages "KT 400x250 C" (wheel base 2000 to
// 4000) at R 3000, the girder SR 1200 along it (below R), H 1050; wheel flanges with 20 mm
// play, end stops 300 mm from both end carriages; a switch cabinet near end 1 and a walkway
// along the girder. "WK 5t" holds 5000 (50 kN), the capacity is 50 kN: no warning.
TEST_F(Winkelkatzkrandaten, ShippedCraneDataAreWhatThePageWrites) {
    const Sätze sätze = {{"WKatze", "WK 5t"}, {"Kopftr", "KT 400x250 C"}};
    leeröffnen(1, sätze);
    for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{
             {0, "3000"}, {1, "1200"}, {2, "20"}, {3, "1050"}, {4, "300"}, {5, "300"}})
        ASSERT_TRUE(eingeben(i, t)) << i;
    katzewählen(0, "WK 5t");
    kopfträgerwählen("KT 400x250 C");
    EXPECT_TRUE(s().Führungsoption[0]->isChecked());
    massen({"Schaltschrank", "250", "0", "1000", "0"}, {"Laufsteg", "80", "0", "0", "14000", "0"});
    übernehmenwiegeliefert(sätze);
}

// 5 t suspension crane, girder 10 m long: overhangs S1 = S2 = 500 beyond the runways (their
// sum below the length), end carriages "HK HEB 240" (wheel base 1500 to 3500) at R 1800 with
// guide rollers and 10 mm play, no H correction, end stops 200 mm from the girder ends; a
// control box near end 1 and a festoon cable along the girder. "EK 5t": 50 kN on 50.
TEST_F(Hängekrandaten, ShippedCraneDataAreWhatThePageWrites) {
    const Sätze sätze = {{"EKatze", "EK 5t"}, {"HKopftr", "HK HEB 240"}};
    leeröffnen(2, sätze);
    for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{
             {0, "1800"}, {1, "500"}, {2, "10"}, {3, "500"}, {4, "200"}, {5, "200"}, {6, "0"}})
        ASSERT_TRUE(eingeben(i, t)) << i;
    katzewählen(0, "EK 5t");
    kopfträgerwählen("HK HEB 240");
    führung(1);
    massen({"Schaltkasten", "60", "0", "500", "0"},
           {"Schleppleitung", "5", "0", "0", "10000", "0"});
    übernehmenwiegeliefert(sätze);
}

// 5 t suspension crane, girder 12 m long on runways 7.5 m apart: overhangs S1 = 2500 and
// S2 = 2000, end carriages "HK Kasten 300x250" (wheel base 2000 to 4000) at R 2500 with guide
// rollers and 10 mm play, no H correction, end stops 200 mm from the girder ends; a control
// box on cantilever 1 and a festoon cable along the girder. "EK 5t": 50 kN on 50.
TEST_F(HängekranKragarmdaten, ShippedCraneDataAreWhatThePageWrites) {
    const Sätze sätze = {{"EKatze", "EK 5t"}, {"HKopftr", "HK Kasten 300x250"}};
    leeröffnen(2, sätze);
    for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{
             {0, "2500"}, {1, "2500"}, {2, "10"}, {3, "2000"}, {4, "200"}, {5, "200"}, {6, "0"}})
        ASSERT_TRUE(eingeben(i, t)) << i;
    katzewählen(0, "EK 5t");
    kopfträgerwählen("HK Kasten 300x250");
    führung(1);
    massen({"Schaltkasten", "60", "0", "1000", "0"},
           {"Schleppleitung", "5", "0", "0", "12000", "0"});
    übernehmenwiegeliefert(sätze);
}

// Overhangs S1 + S2 reaching the span of 12000 refuse the accept: message 230, nothing stored,
// entry 2 of the complete crane data kept, the focus in S1 to mend them.
TEST_F(HängekranKragarmdaten, OverhangsReachingTheSpanStoreNothingAndFocusS1) {
    const std::string datei = bytesOf(inst.projekt() / "Krandaten");
    öffnen(2, {0, 1, 2, 10}, datei);
    ASSERT_EQ(wert(3), "2000");
    ASSERT_TRUE(eingeben(1, "10000"));
    übernehmen();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(230)});
    EXPECT_EQ(krandaten(), datei);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 2, 10}));
    EXPECT_TRUE(fenster->fertigvektor[2]);
    EXPECT_TRUE(sichtbar(s().Frame_Krandaten));
    EXPECT_TRUE(s().Krandaten[1]->hasFocus());
}

// An empty trolley slot or end carriage shows the language's word for none, never the "0"
// the file holds for it; chosen from the list it stands for none again.
TEST_F(Kranseite_, EmptySlotsShowTheWordForNoneAndAreStoredAsZero) {
    const std::string datei = zeilen(
        {"Torvel", "17.12.2026", "2500",    "90",      "20",     "\"EK 5t\"", "#TRUE#", "#FALSE#",
         "\"0\"",  "#TRUE#",     "#FALSE#", "\"0\"",   "#TRUE#", "#FALSE#",   " 0 ",    " 0 ",
         "\"0\"",  "#TRUE#",     "#FALSE#", "#FALSE#", "",       "500.400",   "0",      "0"});
    for (const auto& [sprache_, wort] : std::vector<std::pair<std::string, std::string>>{
             {"D", "keine"}, {"E", "none"}, {"F", "aucun"}}) {
        SCOPED_TRACE(sprache_);
        sprache = sprache_;
        öffnen(0, {0, 1, 10}, datei);
        EXPECT_EQ(katze(0), "EK 5t");
        EXPECT_EQ(katze(1), wort);
        EXPECT_EQ(katze(2), wort);
        EXPECT_EQ(kopfträger(), wort);
        EXPECT_EQ(einträge(s().KranKatzCombo[0]).front(), wort);
        EXPECT_EQ(einträge(s().KopfträgerCombo).front(), wort);
        // A trolley chosen and taken back, an end carriage chosen: slots 2 and 3 hold none.
        katzewählen(1, "EK 3.2t");
        katzewählen(1, wort);
        EXPECT_EQ(katze(1), wort);
        kopfträgerwählen("KT 300x200");
        inst.dialoge.clear();
        übernehmen();
        EXPECT_TRUE(inst.dialoge.shown().empty()) << ::testing::PrintToString(inst.dialoge.texts());
        const std::string gespeichert = krandaten();
        EXPECT_NE(gespeichert.find("\"EK 5t\"\r\n#TRUE#\r\n#FALSE#\r\n\"0\"\r\n#TRUE#\r\n"
                                   "#FALSE#\r\n\"0\"\r\n"),
                  std::string::npos)
            << gespeichert;
        EXPECT_EQ(gespeichert.find(wort), std::string::npos);
        // Opened again, the stored slots show the word again.
        taste(2);
        EXPECT_EQ(katze(1), wort);
        EXPECT_EQ(kopfträger(), "KT 300x200");
    }
}

TEST_F(Kranseite_, AcceptStopsOnCheckFailuresAndDiscardEmptiesThePage) {
    // The end carriage named by the file is gone from the database: nothing is stored.
    const std::string datei =
        zeilen({"Torvel",  "17.12.2026", "2500",  "90",      "20",         "\"EK 5t\"",
                "#TRUE#",  "#FALSE#",    "\"0\"", "#TRUE#",  "#FALSE#",    "\"0\"",
                "#TRUE#",  "#FALSE#",    " 0 ",   " 0 ",     "\"KT weg\"", "#TRUE#",
                "#FALSE#", "#FALSE#",    "",      "500.400", "0",          "0"});
    öffnen(0, {0, 1, 10}, datei);
    EXPECT_EQ(kopfträger(), "KT weg");
    fenster->z.change = true;
    übernehmen();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(994) + " KT weg"});
    EXPECT_EQ(krandaten(), datei);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 10}));
    EXPECT_TRUE(fenster->z.change);
    EXPECT_FALSE(fs::exists(inst.projekt() / "sample.log"));
    // Choosing it again from the list is not possible; another record is looked up.
    inst.dialoge.clear();
    kopfträgerwählen("KT 300x200");
    EXPECT_TRUE(inst.dialoge.shown().empty());

    // Leaving with changes is refused; discard empties the inputs and leaves the file.
    taste(0);
    EXPECT_EQ(inst.dialoge.texts().back(), T(9));
    EXPECT_EQ(fenster->z.tastenindex, 2);
    press(fenster->Verwerfen);
    EXPECT_FALSE(fenster->z.change);
    EXPECT_FALSE(sichtbar(s().Frame_Krandaten));
    EXPECT_EQ(wert(0), "");
    EXPECT_EQ(katze(0), "keine");
    EXPECT_EQ(kopfträger(), "keine");
    EXPECT_EQ(krandaten(), datei);
}

TEST_F(Kranseite_, CompleteCraneDataWithARecordInNeitherPlaceGoBackToTheLauncher) {
    const std::string datei =
        zeilen({"Torvel",  "17.12.2026", "2500",  "90",      "20",         "\"EK 5t\"",
                "#TRUE#",  "#FALSE#",    "\"0\"", "#TRUE#",  "#FALSE#",    "\"0\"",
                "#TRUE#",  "#FALSE#",    " 0 ",   " 0 ",     "\"KT weg\"", "#TRUE#",
                "#FALSE#", "#FALSE#",    "",      "500.400", "0",          "0"});
    writeBytes(inst.projekt() / "Krandaten", datei);
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 10}));
    fs::remove(inst.projekt() / "EK 5t");
    EProjekt zurück;
    EXPECT_FALSE(zurück.laden());
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(990)});
    EXPECT_FALSE(fs::exists(inst.projekt() / "EK 5t"));
}

TEST_F(Kranseite_, AngleTrolleysMustShareTheirOrientationAndSuitTheGirder) {
    // A "Parallel" angle trolley: line 31 holds 1 and two values follow line 32.
    std::string parallel = bytesOf(inst.daten() / "DATENBANK" / "WKatze" / "WK 5t");
    std::size_t pos = 0;
    for (int i = 0; i < 30; ++i) pos = parallel.find("\r\n", pos) + 2;
    const std::size_t ende = parallel.find("\r\n", pos);
    parallel.replace(pos, ende - pos, "1");
    pos = parallel.find("\r\n", parallel.find("\r\n", pos) + 2) + 2;
    parallel.insert(pos, "120\r\n80\r\n");
    writeBytes(db() / "WKatze" / "WK P", parallel);

    öffnen(1);
    katzewählen(0, "WK 5t");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    katzewählen(1, "WK P");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(71)});
    EXPECT_EQ(katze(1), "keine");

    // With a girder accepted, its section type decides.
    for (const auto& [code, meldung] :
         std::vector<std::pair<std::string, int16_t>>{{"15", 72}, {"205", 0}, {"115", 72}}) {
        SCOPED_TRACE(code);
        writeBytes(inst.projekt() / "Girder", code + "\r\n1\r\n");
        öffnen(1, {0, 1, 5, 10});
        katzewählen(0, "WK 5t");
        if (meldung) {
            EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(meldung)});
            EXPECT_EQ(katze(0), "keine");
        } else {
            EXPECT_TRUE(inst.dialoge.shown().empty());
            EXPECT_EQ(katze(0), "WK 5t");
        }
    }
    // A parallel trolley suits a base box section.
    öffnen(1, {0, 1, 5, 10});
    katzewählen(0, "WK P");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    EXPECT_EQ(katze(0), "WK P");

    // Without an accepted girder no fit is checked.
    öffnen(1, {0, 1, 10});
    katzewählen(0, "WK 5t");
    EXPECT_TRUE(inst.dialoge.shown().empty());
}

TEST_F(Kranseite_, EmptiedTrolleySlotDeletesTheTravelPathsAtOnce) {
    öffnen(0);
    katzewählen(1, "EK 5t");
    writeBytes(inst.projekt() / "katzwege", "x\r\n");
    katzewählen(1, "keine");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(160)});
    EXPECT_FALSE(fs::exists(inst.projekt() / "katzwege"));
}

TEST_F(Kranseite_, EndCarriageOfAnotherConnectionTypeAsksBeforeDeletingTheConnection) {
    const fs::path anschluss = inst.projekt() / "KtAnschluss";
    öffnen(0, {0, 1, 4, 10});
    kopfträgerwählen("KT 300x200");  // type A
    writeBytes(anschluss, "x\r\n");
    // What the connection page shows of that file.
    Anschlussseite& a = fenster->anschlussseite();
    const auto gefüllt = [&a] {
        return a.Anschlussdaten[0]->text() == "3" && a.Anschlussdaten[4]->text() == "90" &&
               a.Flexgrid6->TextMatrix(1, 1) == "-100";
    };
    a.Anschlussdaten[0]->setText("3");
    a.Anschlussdaten[4]->setText("90");
    a.Flexgrid6->setTextMatrix(1, 1, "-100");
    // A to C (KT 400x250 C, neither flag): a difference of 2 asks nothing.
    kopfträgerwählen("KT 400x250 C");
    EXPECT_TRUE(inst.dialoge.shown().empty());
    // C to B (H profile): question 68; no restores the old end carriage.
    inst.dialoge.queueAnswer(platform::vbNo);
    kopfträgerwählen("HP HEB 300");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(68)});
    EXPECT_EQ(kopfträger(), "KT 400x250 C");
    EXPECT_EQ(s().ktanschluss, 2);
    EXPECT_TRUE(fs::exists(anschluss));
    EXPECT_TRUE(gefüllt());
    inst.dialoge.queueAnswer(platform::vbYes);
    kopfträgerwählen("HP HEB 300");
    EXPECT_FALSE(fs::exists(anschluss));
    // The connection page is emptied with its file; the crane data count as changed.
    EXPECT_TRUE(a.Anschlussdaten[0]->text().isEmpty());
    EXPECT_TRUE(a.Anschlussdaten[4]->text().isEmpty());
    EXPECT_TRUE(a.Flexgrid6->TextMatrix(1, 1).empty());
    EXPECT_TRUE(fenster->z.change);
    EXPECT_EQ(kopfträger(), "HP HEB 300");
    EXPECT_EQ(s().ktanschluss, 1);
    EXPECT_EQ(bytesOf(inst.projekt() / "fertig"), fertigdatei({0, 1, 10}));
}

TEST_F(Kranseite_, SuspensionEndCarriageOfAnotherClassAsksBeforeDeletingTheCraneWheels) {
    const fs::path kranrad = inst.projekt() / "Kranrad";
    // The first block holds 19 values for the suspension crane; guide-roller data follow.
    std::string block;
    for (int i = 0; i < 19; ++i) block += "1\r\n";
    öffnen(2);
    kopfträgerwählen("HK HEB 240");  // position 0
    writeBytes(kranrad, block);
    // Without data after the first block nothing is asked.
    kopfträgerwählen("HK U 180");  // position 3
    EXPECT_TRUE(inst.dialoge.shown().empty());
    writeBytes(kranrad, block + "2\r\n");
    // Both above 1: nothing asked.
    kopfträgerwählen("HK U 200 Platte");  // position 2
    EXPECT_TRUE(inst.dialoge.shown().empty());
    inst.dialoge.queueAnswer(platform::vbNo);
    kopfträgerwählen("HK Kasten 300x250");  // position 1
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(79)});
    EXPECT_EQ(kopfträger(), "HK U 200 Platte");
    EXPECT_TRUE(fs::exists(kranrad));
    inst.dialoge.queueAnswer(platform::vbYes);
    kopfträgerwählen("HK Kasten 300x250");
    EXPECT_EQ(kopfträger(), "HK Kasten 300x250");
    EXPECT_FALSE(fs::exists(kranrad));

    // The "?" buttons by crane type and connection.
    inst.dialoge.clear();
    press(s().InfoCommand15);
    press(s().InfoCommand17);
    EXPECT_EQ(inst.dialoge.texts(), (std::vector<std::string>{T(250), T(171)}));
    // Without the sample's connection, which a change of connection type would ask about.
    fs::remove(inst.projekt() / "KtAnschluss");
    öffnen(0);
    kopfträgerwählen("HP HEB 300");  // type B
    press(s().InfoCommand17);
    kopfträgerwählen("KT 300x200");  // type A
    press(s().InfoCommand17);
    EXPECT_EQ(inst.dialoge.texts(), (std::vector<std::string>{T(172), T(170)}));
}

TEST_F(Kranseite_, GuideKindChangeDeletesCraneWheelsOnlyWhenAcceptedDifferent) {
    const fs::path kranrad = inst.projekt() / "Kranrad";
    öffnen(0);
    ASSERT_TRUE(eingeben(0, "2500"));
    ASSERT_TRUE(eingeben(2, "20"));
    ASSERT_TRUE(eingeben(4, "500"));
    ASSERT_TRUE(eingeben(5, "400"));
    katzewählen(0, "EK 5t");
    kopfträgerwählen("KT 300x200");
    übernehmen();  // stored with wheel flanges
    ASSERT_TRUE(inst.dialoge.shown().empty()) << ::testing::PrintToString(inst.dialoge.texts());
    writeBytes(kranrad, "x\r\n");
    taste(2);
    inst.dialoge.clear();
    führung(1);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(242)});
    // Switched back before the accept: the stored kind stays, so does the file.
    führung(0);
    übernehmen();
    EXPECT_TRUE(fs::exists(kranrad));
    EXPECT_EQ(s().ereignisse.führungstag, "0");
    // A discarded switch leaves the mark; an unchanged accept keeps the file.
    taste(2);
    führung(2);
    press(fenster->Verwerfen);
    taste(2);
    übernehmen();
    EXPECT_TRUE(fs::exists(kranrad));
    // Accepted with guide rollers: the file goes.
    taste(2);
    führung(1);
    übernehmen();
    EXPECT_FALSE(fs::exists(kranrad));
}

TEST_F(Kranseite_, CellEditorKeysAndChecksOfTheMassGrids) {
    öffnen(0);
    klick(0, 5, 5);
    ASSERT_TRUE(box()->isVisible());
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(s().Flexgrid[0]->Row(), 6);
    EXPECT_EQ(s().Flexgrid[0]->Col(), 1);
    klick(0, 9, 5);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_FALSE(box()->isVisible());

    // Column 2: a mass of 0 shows 12 and the cell keeps its text, a mass above 0 is taken;
    // column 3: "x" restores the cell's text.
    klick(0, 1, 2);
    QTest::keyClicks(box(), "0");
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(12)});
    EXPECT_EQ(s().Flexgrid[0]->TextMatrix(1, 2), "");
    QTest::keyClicks(box(), "5");
    EXPECT_EQ(s().Flexgrid[0]->TextMatrix(1, 2), "5");
    s().Flexgrid[0]->setTextMatrix(1, 3, "7");
    klick(0, 1, 3);
    box()->setCursorPosition(1);
    QTest::keyClicks(box(), "x");
    EXPECT_EQ(s().Flexgrid[0]->TextMatrix(1, 3), "7");

    // Right with the caret inside the text moves the caret, at its end the cell.
    s().Flexgrid[0]->setTextMatrix(1, 1, "Kabine");
    klick(0, 1, 1);
    box()->setCursorPosition(2);
    QTest::keyClick(box(), Qt::Key_Right);
    EXPECT_EQ(s().Flexgrid[0]->Col(), 1);
    EXPECT_EQ(box()->cursorPosition(), 3);
    box()->setCursorPosition(6);
    QTest::keyClick(box(), Qt::Key_Right);
    EXPECT_EQ(s().Flexgrid[0]->Col(), 2);
    // Left stops at column 1.
    klick(0, 1, 1);
    box()->setCursorPosition(0);
    QTest::keyClick(box(), Qt::Key_Left);
    EXPECT_EQ(s().Flexgrid[0]->Col(), 1);
    EXPECT_TRUE(fenster->z.change);
}

}  // namespace
}  // namespace torvel::solo
