// The stress-history page on a bare window: travel limits from small trolley records, the
// take-over of motions, the cycle unit, and katzwege written and loaded.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "platform/tests/Bedienung.h"
#include "project/compute/Basisregeln.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "project/tests/Testhauptfenster.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;

// Record lines 1 to 13: editor, date, orientation flag, geometry values 1 to 10.
std::string katzsatz(int flag, std::array<int, 10> geometrie) {
    std::string s = "Torvel\r\n16.12.2026\r\n" + std::to_string(flag) + "\r\n";
    for (int g : geometrie) s += std::to_string(g) + "\r\n";
    return s;
}

class Spannungsverlaufseite_ : public ::testing::Test {
  protected:
    Spannungsverlaufseite_() {
        std::string meldungen;
        for (int n = 1; n <= 200; ++n)
            meldungen += std::to_string(n) + ",\"M" + std::to_string(n) + "\"\r\n";
        test::schreibe(h.z.pathtext / "ZProjektMessages.D", meldungen);
        common::messagedateisetzen(h.z.pathtext / "ZProjektMessages.D");
        ordner = h.z.pathakt.parent_path() / "ZKatze";
        fs::create_directories(ordner);
        // Length 300 + 1800 + 300 = 2400, reference point line 13: 1200.
        test::schreibe(ordner / "K1",
                       katzsatz(0, {300, 1800, 300, 700, 500, 900, 600, 1200, 200, 1200}));
        // Parallel: length 1400, reference point (600 + 800) / 2 = 700.
        test::schreibe(ordner / "K2", katzsatz(1, {200, 1000, 200, 0, 600, 800, 0, 0, 0, 5000}));
        // Another flag: reference point 0, length 700.
        test::schreibe(ordner / "K3", katzsatz(2, {100, 500, 100, 0, 0, 0, 0, 0, 0, 900}));
        Spannungsverlaufvariante v;
        v.spannweite = [] { return 20000.0f; };
        v.kollektivleer = [this] { return kollektivleer; };
        v.katzpuffer = [] { return std::array<float, 2>{500, 400}; };
        v.katzordner = [this] { return ordner; };
        v.kopfzeigen = [this](const std::string& b, const std::string& d) { kopf = b + "|" + d; };
        fenster.setFormSize(13605, 10500);
        seite = std::make_unique<Spannungsverlaufseite>(fenster, h, v);
        // Its boxes are checked only where a person can reach them.
        fenster.show();
    }
    void katzen(int n) {
        h.katzen.anzahlkatzen = static_cast<int16_t>(n);
        const char* namen[3] = {"K1", "K2", "K3"};
        for (int t = 0; t < 3; ++t) h.katzen.katzname[t] = t < n ? namen[t] : "0";
    }
    void eingabe(const std::string& a, const std::string& b, const std::string& c,
                 const std::string& n) {
        const std::string t[4] = {a, b, c, n};
        for (int i = 0; i < 4; ++i) s().Katzkoordinaten[i]->setText(QString::fromStdString(t[i]));
        bedienung::press(s().SpannungsverlaufCommand);
    }
    std::vector<std::string> liste(int i) {
        std::vector<std::string> t;
        for (int j = 0; j < s().Koordinatenliste0[i]->count(); ++j)
            t.push_back(s().Koordinatenliste0[i]->item(j)->text().toStdString());
        return t;
    }
    static std::string L(std::string w) { return Listformat(w); }
    Spannungsverlaufseite& s() { return *seite; }

    test::Testhauptfenster h;
    platform::Form fenster;
    fs::path ordner;
    bool kollektivleer = false;
    std::string kopf;
    std::unique_ptr<Spannungsverlaufseite> seite;
};

TEST_F(Spannungsverlaufseite_, TravelLimitsFromTheTrolleyRecords) {
    // Span 20000, P1 500, P2 400; w = 2400, 1400, 700; c = 1200, 700, 0.
    struct Fall {
        int n;
        std::vector<std::pair<float, float>> grenzen;
        std::vector<int> optionen;
    };
    const Fall fälle[] = {
        {1, {{1700, 18400}}, {}},
        {2, {{1700, 17000}, {3600, 18900}}, {0, 1, 3}},
        {3, {{1700, 16300}, {3600, 18200}, {4300, 18900}}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Fall& f : fälle) {
        katzen(f.n);
        ASSERT_TRUE(s().spannungsverlaufstart(0));
        EXPECT_TRUE(s().sichtbar());
        for (int t = 0; t < f.n; ++t) {
            EXPECT_FLOAT_EQ(s().katzgrenzen[t].unten, f.grenzen[t].first) << f.n << " " << t;
            EXPECT_FLOAT_EQ(s().katzgrenzen[t].oben, f.grenzen[t].second) << f.n << " " << t;
        }
        for (int k = 0; k < 6; ++k) {
            const bool soll = std::count(f.optionen.begin(), f.optionen.end(), k) > 0;
            EXPECT_EQ(!s().katzoption[k]->isHidden(), soll) << f.n << " " << k;
        }
    }
    // "1+2+3" stands midway between trolleys 1 and 3: (1700 + 4300) / 2 up to (16300 + 18900) / 2.
    s().katzoption[5]->setChecked(true);
    eingabe("2999", "5000", "5000", "1");
    EXPECT_EQ(h.meldungen().back(), "M58 < " + common::zahlAlsText(3000));
    eingabe("3000", "17600", "3000", "1");
    EXPECT_TRUE(s().spannungsverlaufok);
    eingabe("3000", "17601", "3000", "1");
    EXPECT_EQ(h.meldungen().back(), "M58 > " + common::zahlAlsText(17600));
}

TEST_F(Spannungsverlaufseite_, OpeningRefusals) {
    katzen(0);
    EXPECT_TRUE(s().spannungsverlaufstart(0));
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{"M57"});
    EXPECT_FALSE(s().sichtbar());

    h.dialoge.clear();
    katzen(2);
    kollektivleer = true;
    EXPECT_FALSE(s().spannungsverlaufstart(0));
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{"M60"});
    EXPECT_TRUE(s().spannungsverlaufstart(1));  // preparing asks for no collective

    // A record that cannot be read that far: the file-missing box, the page stays closed.
    h.dialoge.clear();
    test::schreibe(ordner / "K2", "Torvel\r\n16.12.2026\r\n0\r\n200\r\n");
    kollektivleer = false;
    EXPECT_FALSE(s().spannungsverlaufstart(0));
    EXPECT_FALSE(s().sichtbar());
    ASSERT_EQ(h.meldungen().size(), 1u);
    EXPECT_EQ(h.meldungen()[0], "File " + (ordner / "K2").string() + " fehlt/missing!");
}

TEST_F(Spannungsverlaufseite_, TakeOverReplacesAppendsAndDeletes) {
    katzen(1);
    ASSERT_TRUE(s().spannungsverlaufstart(0));
    eingabe("2500", "9000", "2500", "20");
    eingabe("3000", "12000", "2500", "5,5");
    EXPECT_EQ(liste(3), (std::vector<std::string>{L("20"), L("5.5")}));
    // The same positions with new cycles: replaced, now at the end.
    eingabe("2500", "9000", "2500", "7");
    EXPECT_EQ(liste(0), (std::vector<std::string>{L("3000"), L("2500")}));
    EXPECT_EQ(liste(3), (std::vector<std::string>{L("5.5"), L("7")}));
    EXPECT_EQ(s().Koordinatenliste0[0]->height(), platform::twipsToPixels(330 * 3));
    // "0" deletes without the limit test; "0.0" only after it.
    eingabe("9", "9000", "2500", "0.0");
    EXPECT_EQ(h.meldungen().back(), "M58 < " + common::zahlAlsText(1700));
    EXPECT_EQ(liste(0).size(), 2u);
    eingabe("3000", "12000", "2500", "0");
    EXPECT_EQ(liste(1), std::vector<std::string>{L("9000")});
    EXPECT_TRUE(s().Katzkoordinaten[0]->text().isEmpty());
    // An incomplete entry is refused; an empty one is accepted and changes nothing.
    h.dialoge.clear();
    eingabe("2500", "", "2500", "1");
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{"M16"});
    EXPECT_FALSE(s().spannungsverlaufok);
    eingabe("", "", "", "");
    EXPECT_TRUE(s().spannungsverlaufok);
    EXPECT_EQ(liste(0).size(), 1u);
}

// A box left refuses what the take-over refuses, with the same message: a position beyond the
// travel with the limit it passes, a share above 100 per cent, a sign alone; the box shows its
// own value again, the last it took. With cycles "0" positions beyond the travel stand, and the
// take-over deletes the motion there.
TEST_F(Spannungsverlaufseite_, BoxesLeftRefuseWhatTheTakeOverRefuses) {
    katzen(1);  // travel 500 + 1200 = 1700 up to 20000 - 2400 + 1200 - 400 = 18400
    Katzwege datei;
    datei.einheit = 1;
    datei.kombinationen[0] = {{{"1000"}, {"9000"}, {"2500"}, {"10"}}};
    ASSERT_TRUE(schreibeKatzwege(h.datei("katzwege"), datei));
    ASSERT_TRUE(s().spannungsverlaufstart(0));
    ASSERT_TRUE(s().prozent());
    const auto& k = s().Katzkoordinaten;
    // Typed and left for another position box: Tab from the cycles would take the motion over.
    const auto tippen = [&](int i, const std::string& text) {
        bedienung::typeOnly(k[i], text);
        platform::test::moveFocusTo(k[i == 0 ? 1 : 0]);
    };
    const std::string eigen[4] = {"2500", "9000", "2500", "40"};
    for (int i : {3, 0, 1, 2}) tippen(i, eigen[i]);
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{});
    struct Fall {
        int box;
        const char* text;
        std::string meldung;
    };
    const Fall fälle[] = {{0, "1699", "M58 < " + common::zahlAlsText(1700)},
                          {1, "18400.5", "M58 > " + common::zahlAlsText(18400)},
                          {2, "-3000", "M58 < " + common::zahlAlsText(1700)},
                          {3, "100.5", "M2"},
                          {0, "-", "M1"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.text);
        h.dialoge.clear();
        tippen(f.box, f.text);
        EXPECT_EQ(h.meldungen(), std::vector<std::string>{f.meldung});
        for (int i = 0; i < 4; ++i) EXPECT_EQ(k[i]->text().toStdString(), eigen[i]) << i;
    }
    h.dialoge.clear();
    bedienung::press(s().SpannungsverlaufCommand);
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(liste(0), (std::vector<std::string>{L("1000"), L("2500")}));
    // Emptied by the take-over: a refusal now gives back the empty box, not the motion taken.
    for (int i = 0; i < 4; ++i) {
        h.dialoge.clear();
        tippen(i, "x");
        EXPECT_EQ(h.meldungen(), std::vector<std::string>{"M1"}) << i;
        EXPECT_TRUE(k[i]->text().isEmpty()) << i << " " << k[i]->text().toStdString();
    }

    // The stored motion at 1000, before the travel begins, deleted; the emptied boxes are left
    // without a message.
    h.dialoge.clear();
    for (int i : {3, 0, 1, 2}) tippen(i, i == 3 ? "0" : datei.kombinationen[0][i][0]);
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(k[0]->text(), QStringLiteral("1000"));
    bedienung::press(s().SpannungsverlaufCommand);
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{});
    EXPECT_EQ(liste(0), std::vector<std::string>{L("2500")});
}

TEST_F(Spannungsverlaufseite_, PerCentOverAHundredReturnsTheListsAsTheyWere) {
    katzen(2);
    ASSERT_TRUE(s().spannungsverlaufstart(0));
    s().SpannungsverlaufOption1[1]->setChecked(true);
    eingabe("2000", "9000", "2000", "101");
    EXPECT_EQ(h.meldungen().back(), "M2");
    eingabe("2000", "9000", "2000", "60");
    ASSERT_TRUE(s().spannungsverlaufok);
    s().katzoption[3]->setChecked(true);  // "1+2": 2650 up to 17950
    eingabe("4000", "8000", "4000", "30");
    ASSERT_TRUE(s().spannungsverlaufok);
    // Replacing the 30 by 50 gives 110 %: refused, the 30 stays as it was.
    eingabe("4000", "8000", "4000", "50");
    EXPECT_EQ(h.meldungen().back(), "M32");
    EXPECT_FALSE(s().spannungsverlaufok);
    EXPECT_EQ(liste(3), std::vector<std::string>{L("30")});
    EXPECT_EQ(s().Katzkoordinaten[3]->text(), QStringLiteral("50"));
    bedienung::press(s().Spannungsverlaufverwurf);
    EXPECT_TRUE(s().Katzkoordinaten[3]->text().isEmpty());
    ASSERT_TRUE(s().katzwegeschreiben());
    const auto wege = leseKatzwege(h.datei("katzwege"));
    ASSERT_TRUE(wege);
    EXPECT_EQ(wege->einheit, 1);
    EXPECT_EQ(wege->kombinationen[0][3], std::vector<std::string>{"60"});
    EXPECT_EQ(wege->kombinationen[3][3], std::vector<std::string>{"30"});
    EXPECT_EQ(kopf, "Meier, Anna|" + common::heute());
}

TEST_F(Spannungsverlaufseite_, UnitChangeAsksBeforeEmptyingTheLists) {
    katzen(2);
    ASSERT_TRUE(s().spannungsverlaufstart(0));
    eingabe("2000", "9000", "2000", "12");
    s().katzoption[1]->setChecked(true);
    eingabe("4000", "9000", "4000", "3");
    h.dialoge.clear();
    h.dialoge.queueAnswer(platform::vbNo);
    s().SpannungsverlaufOption1[1]->setChecked(true);
    EXPECT_EQ(h.meldungen(), std::vector<std::string>{"M59"});
    EXPECT_TRUE(s().SpannungsverlaufOption1[0]->isChecked());
    EXPECT_EQ(liste(3), std::vector<std::string>{L("3")});
    EXPECT_FALSE(h.z.noentry);

    h.dialoge.queueAnswer(platform::vbYes);
    s().SpannungsverlaufOption1[1]->setChecked(true);
    EXPECT_TRUE(liste(3).empty());
    EXPECT_EQ(s().Spannungsverlauflabel[5]->text(), s().SpannungsverlaufOption1[1]->text());
    for (const auto& f : s().fahrten()) EXPECT_TRUE(f.empty());
}

TEST_F(Spannungsverlaufseite_, LoadingReplacesAllSixCombinations) {
    katzen(3);
    Katzwege datei;
    datei.bearbeiter = "Kurz, B.";
    datei.datum = "01.02.2026";
    datei.einheit = 1;
    datei.überlagert = false;
    datei.kombinationen[0] = {{{"2500"}, {"9000"}, {"2500"}, {"40"}}};
    ASSERT_TRUE(schreibeKatzwege(h.datei("katzwege"), datei));
    // Motions in memory that the file does not hold.
    s().speicher[1] = {{{"5000"}, {"6000"}, {"5000"}, {"10"}}};
    s().speicher[5] = {{{"7000"}, {"8000"}, {"7000"}, {"10"}}};
    ASSERT_TRUE(s().spannungsverlaufstart(1));
    EXPECT_FALSE(s().sichtbar());
    EXPECT_EQ(kopf, "Kurz, B.|01.02.2026");
    EXPECT_TRUE(s().SpannungsverlaufOption1[1]->isChecked());
    EXPECT_FALSE(s().Spannungsverlaufcheck->isChecked());
    EXPECT_EQ(liste(0), std::vector<std::string>{L("2500")});
    const auto f = s().fahrten();
    EXPECT_EQ(f[0], (std::vector<Fahrtwerte>{{2500, 9000, 2500, 40}}));
    for (int c = 1; c < 6; ++c) EXPECT_TRUE(f[c].empty()) << c;

    // No file: no motions at all.
    fs::remove(h.datei("katzwege"));
    s().speicher[2] = {{{"5000"}, {"6000"}, {"5000"}, {"10"}}};
    ASSERT_TRUE(s().spannungsverlaufstart(1));
    for (const auto& c : s().fahrten()) EXPECT_TRUE(c.empty());
}

TEST_F(Spannungsverlaufseite_, WritesTheFileOrKeepsTheOldOne) {
    katzen(1);
    ASSERT_TRUE(s().spannungsverlaufstart(0));
    eingabe("2500", "9000", "2500", "20");
    eingabe("3000", "12000", "2500", "5,5");
    ASSERT_TRUE(s().katzwegeschreiben());
    EXPECT_EQ(test::lies(h.datei("katzwege")),
              "Meier?? Anna\r\n" + common::heute() +
                  "\r\n 0 \r\n 1 \r\n 2 \r\n2500\r\n3000\r\n9000\r\n12000\r\n2500\r\n2500\r\n"
                  "20\r\n5.5\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");

    // A project folder that cannot take the file: a message, nothing written.
    const fs::path vorher = h.z.pathakt;
    h.z.pathakt = vorher / "fehlt";
    h.dialoge.clear();
    EXPECT_FALSE(s().katzwegeschreiben());
    EXPECT_EQ(h.meldungen(),
              std::vector<std::string>{"M102 " + (h.z.pathakt / "katzwege").string()});
    h.z.pathakt = vorher;
}

}  // namespace
}  // namespace torvel::project
