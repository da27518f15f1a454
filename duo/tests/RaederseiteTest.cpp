// The wheel page of the fatigue tab on the sample double-girder project (one trolley "ZK 20t"):
// opening, preconditions, the trolley rows, the scaling inputs and the way to the stress
// history.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "common/tests/Pdfdruck.h"
#include "core/Zahltext.h"
#include "duo/compute/raeder/Katzradauftrag.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Raederseite.h"
#include "duo/pages/ZProjekt.h"
#include "duo/report/Berichtsfenster.h"
#include "duo/tests/Duoinstallation.h"
#include "platform/tests/Bedienung.h"
#include "platform/tests/LayoutCheck.h"
#include "project/files/Basisdatei.h"
#include "project/files/Katzwege.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "rules/Ermuedung.h"

using torvel::platform::test::press;

namespace torvel::duo {
namespace {

using test::bytesOf;
using test::Duoinstallation;
using test::fertigdatei;
using test::ohnekopf;
using test::writeBytes;
namespace fs = std::filesystem;

std::string T(int16_t n) { return Duoinstallation::text(n); }

// The one-trolley case computed again from the formulas, in double precision, apart from the
// code under test: equivalent payload, wheel loads and their shift, the trolley's timing and
// the crane's phase, rolling contacts per revolution and per rail point (following the
// trolley), sc = cycles · Σ n (F/Fmax)^(10/3) / 6.4·10^6.
struct Nachrechnung {
    double rad = 0, schiene = 0;
};
Nachrechnung nachrechnen(const Katzradeingaben& e) {
    const Katzradkatze& k = e.katzen[0];
    const double P = k.lastwert / 100.0, cap = e.tragfähigkeit;
    double Qe = std::cbrt(e.kQ) * P;
    if (std::fabs(P - cap) > 0.01 * cap && !e.kollektiv.empty()) {
        double f = 0, l3 = 0;
        for (const auto& [L, a] : e.kollektiv)
            if (L <= P) f += a, l3 += std::pow(L, 3) * a;
        Qe = std::cbrt(l3 / f);
    }
    const double lam = k.katzlam, last = k.lastwert, acc = e.acc;
    const double h = (lam / 100 + Qe) / ((last + lam) / 100);
    double G[5], Q[5], dG[5], dQ[5], Fmax = 0;
    for (int w = 1; w <= 4; ++w) {
        const int a = w <= 2 ? 1 : 3, v = w <= 2 ? 1 : -1;
        const int c = k.R[w][3] > k.R[w][2] ? 3 : 2;
        G[w] = k.R[w][1];
        Q[w] = k.R[w][c];
        dG[w] = v * k.katzmasse * k.katzL7 / e.katzspur * k.R[w][1] / (k.R[a][1] + k.R[a + 1][1]) /
                1000;
        dQ[w] = v * (last + lam) * k.KatzL9 / e.katzspur * k.R[w][c] / (k.R[a][c] + k.R[a + 1][c]) /
                1000;
        Fmax = std::max(Fmax, G[w] + Q[w] + std::fabs(dG[w] + dQ[w]) * acc);
    }
    const double aT = e.accka * 1000.0, vT = e.vmaxka / 60.0 * 1000, tT = vT / aT, sT = vT * tT / 2;
    const double aK = e.acc * 1000.0, vK = e.vmax / 60.0 * 1000, W = e.kranweg * 1000.0;
    double taK = vK / aK, tcK = (W - vK * taK) / vK;
    if (vK * taK > W) taK = std::sqrt(W / aK), tcK = 0;
    const auto zeit = [&](double s, double x) {
        if (x <= 0 || x > s + 1e-3) return 0.0;
        if (s >= 2 * sT + 1) {
            if (x < sT) return std::sqrt(2 * x / aT);
            if (x <= s - sT) return tT + (x - sT) / vT;
            return 2 * tT + (s - 2 * sT) / vT - std::sqrt(2 * std::max(0.0, s - x) / aT);
        }
        if (x < s / 2) return std::sqrt(2 * x / aT);
        return 2 * std::sqrt(s / aT) - std::sqrt(2 * std::max(0.0, s - x) / aT);
    };
    const auto phase = [&](double t) {
        if ((taK < t && t < taK + tcK) || t > 2 * taK + tcK) return 0;
        return t < taK ? 1 : -1;
    };
    const double U = k.katzraddm * 3.141592, schritt = e.span / 101.0;
    const int a1 =
        static_cast<int>(std::nearbyint(-std::fabs(k.radort1 - k.radort2) / 2 / schritt));
    double rad[5] = {}, schiene[2][101] = {};
    for (const auto& q : e.fahrten[0]) {
        double summe = 0;
        for (const auto& z : e.fahrten[0]) summe += z[3];
        const double n = e.prozent ? q[3] / 100.0 : q[3] / summe;
        for (int leer = 0; leer <= 1; ++leer) {
            const double von = q[leer], nach = q[leer + 1], s = std::fabs(nach - von);
            const int richtung = leer ? -1 : 1;
            const auto F = [&](int w, int z, bool amrad) {
                if (!leer) return G[w] + 0.95 * h * Q[w] + acc * z * (dG[w] + 0.95 * h * dQ[w]);
                const double anteil = lam / (last + lam);
                return G[w] + Q[w] * anteil + acc * z * ((amrad ? dG[w] : 0) + dQ[w] * anteil);
            };
            const long N = std::lround(s / U);
            for (long i = 0; i <= N; ++i)
                for (int w = 1; w <= 4; ++w)
                    rad[w] += n * std::pow(F(w, richtung * phase(zeit(s, i * U)), true), 10.0 / 3);
            const bool aufwärts = leer ? nach > von : nach >= von;
            long p1 = std::lround(von / schritt + a1), p2 = std::lround(von / schritt - a1);
            long m = std::lround(s / schritt);
            if (aufwärts) {
                p1 = std::max(p1, 0L);
                if (m + p2 > 100) m = 100 - p2;
            } else {
                p2 = std::min(p2, 100L);
                if (p1 - m < 0) m = p1;
            }
            for (long i = 0; i <= m; ++i) {
                const int z = richtung * phase(zeit(s, i * schritt));
                for (int w = 1; w <= 4; ++w) {
                    const long punkt = (w % 2 ? p1 : p2) + (aufwärts ? i : -i);
                    if (punkt >= 0 && punkt <= 100)
                        schiene[w <= 2 ? 0 : 1][punkt] += n * std::pow(F(w, z, false), 10.0 / 3);
                }
            }
        }
    }
    Nachrechnung r;
    const double bezug = std::pow(Fmax, 10.0 / 3) * 6.4e6 / (e.arbeitsspiele * 1000);
    for (int w = 1; w <= 4; ++w) r.rad = std::max(r.rad, rad[w] / bezug);
    for (const auto& seite : schiene)
        for (double wert : seite) r.schiene = std::max(r.schiene, wert / bezug);
    r.rad = std::max(r.rad, 0.008);
    return r;
}

class Raederseite_ : public ::testing::Test {
  protected:
    Raederseite_() : inst("Zweiträger") {}

    // A stress history of combination "1" in per cent, and a trolley-wheel file unless the
    // sample has one (the calculations look only for its presence).
    void vorbereiten(bool mitWegen = true) {
        if (!fs::exists(inst.projekt() / "Katzrad"))
            writeBytes(inst.projekt() / "Katzrad", "\"Torvel\"\r\n");
        if (!mitWegen) return;
        project::Katzwege w;
        w.bearbeiter = "Torvel";
        w.datum = "17.12.2026";
        w.einheit = 1;
        w.kombinationen[0] = {
            {{"3000", "9000"}, {"15000", "12000"}, {"3000", "9000"}, {"60", "40"}}};
        ASSERT_TRUE(project::schreibeKatzwege(inst.projekt() / "katzwege", w));
    }
    void öffnen(std::initializer_list<int> fertig = {0, 1, 2, 5, 10}) {
        writeBytes(inst.projekt() / "fertig", fertigdatei(fertig));
        fenster.reset();
        inst.übergeben("Meier, Anna");
        fenster = std::make_unique<ZProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        press(fenster->tastenreihe(4));
        inst.dialoge.clear();
        press(fenster->tastenreihe(41));
    }
    Raederseite& s() { return fenster->räderseite(); }
    std::string sc(int i) { return s().SmWert[i]->text().toStdString(); }
    std::string klasse(int i) { return s().SCombo[i]->currentText().toStdString(); }
    // Typed key by key and left by a click into another scaling box: Tab goes on into the sc
    // boxes, which ask first about a stored stress history.
    void eingeben(int i, const std::string& text) {
        bedienung::typeOnly(s().ADKrRad[i], text);
        bedienung::enter(s().ADKrRad[i == 1 ? 2 : 1]);
    }

    Duoinstallation inst;
    std::unique_ptr<ZProjekt> fenster;
};

TEST_F(Raederseite_, WithoutWheelFilesThePageDoesNotOpen) {
    fs::remove(inst.projekt() / "Kranrad");
    fs::remove(inst.projekt() / "Katzrad");
    öffnen();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(342)});
    EXPECT_TRUE(s().Frame_Kranradermüdung->isHidden());
    EXPECT_TRUE(fenster->tastenreihe(41)->isHidden());
    EXPECT_TRUE(fenster->tastenreihe(42)->isHidden());
}

TEST_F(Raederseite_, OpeningComputesTheTrolleyRows) {
    vorbereiten();
    fs::remove(inst.projekt() / "Kranrad");
    öffnen();
    EXPECT_TRUE(inst.dialoge.texts().empty());
    EXPECT_FALSE(s().Frame_Kranradermüdung->isHidden());
    EXPECT_FALSE(s().Frame_Katzradermüdung->isHidden());
    EXPECT_TRUE(s().Frame_Kranradermüdung1->isHidden());  // no Kranrad
    EXPECT_EQ(s().LabelKR[8]->text().toStdString(), "Katze T1");
    EXPECT_FALSE(s().SmWert[8]->isHidden());
    EXPECT_TRUE(s().SmWert[9]->isHidden());
    EXPECT_TRUE(s().SCombo[10]->isHidden());
    // The rows take the value and its wheel class; the rows of absent trolleys keep theirs.
    for (int i : {7, 8}) {
        const float wert = std::stof(sc(i));
        EXPECT_GT(wert, 0.008f) << i;
        EXPECT_EQ(klasse(i), rules::scklassentext(wert)) << i;
    }
    // The sample stores no sc for the trolleys it does not have.
    EXPECT_EQ(sc(9), "");
    EXPECT_EQ(klasse(9), "");
    EXPECT_EQ(s().ADKrRad[1]->text().toStdString(), "1");
    EXPECT_EQ(s().ADKrRad[2]->text().toStdString(), "100");
    EXPECT_FALSE(fenster->z.change);
    // A second opening does not number the trolleys again.
    ASSERT_TRUE(s().verlassen());
    press(fenster->tastenreihe(41));
    EXPECT_EQ(s().LabelKR[8]->text().toStdString(), "Katze T1");
}

Katzradauftrag beispielauftrag(const fs::path& projekt, const fs::path& texte) {
    project::Basisdaten b;
    project::basisdatenlesen(projekt / "Basisdaten", b);
    Katzradauftrag a;
    a.pathakt = projekt;
    a.pathtext = texte;
    a.krantyp = core::Krantyp::zweiträger;
    a.span = core::textzuzahl(b.wert[1]);
    a.basis.tragfähigkeit = core::textzuzahl(b.wert[0]);
    a.basis.arbeitsspiele = core::textzuzahl(b.wert[2]);
    a.basis.kQ = core::textzuzahl(b.wert[3]);
    a.basis.kranweg = core::textzuzahl(b.wert[4]);
    for (std::size_t j = 0; j < b.stufenlast.size(); ++j)
        a.basis.kollektiv.emplace_back(core::textzuzahl(b.stufenlast[j]),
                                       core::textzuzahl(b.stufenanteil[j]));
    return a;
}

TEST_F(Raederseite_, SampleProjectAgainstTheFormulas) {
    vorbereiten();
    öffnen();
    Katzradauftrag a = beispielauftrag(inst.projekt(), inst.daten() / "TEXTE");
    a.prozent = true;
    a.fahrten[0] = {{3000, 15000, 3000, 60}, {9000, 12000, 9000, 40}};
    const Katzradlesung l =
        katzradeingaben(a, fenster->db, berichtsdateienlesen(a.pathakt, fenster->db, a.krantyp));
    ASSERT_TRUE(l.eingaben);
    const Nachrechnung n = nachrechnen(*l.eingaben);
    // Single against double precision over a few hundred contacts: 0.5 %.
    EXPECT_NEAR(std::stod(sc(8)), n.rad, 0.005 * n.rad);
    EXPECT_NEAR(std::stod(sc(7)), n.schiene, 0.005 * n.schiene);
    EXPECT_EQ(klasse(8), rules::scklassentext(static_cast<float>(n.rad)));
    EXPECT_EQ(klasse(7), rules::scklassentext(static_cast<float>(n.schiene)));
}

// The sample's stress history as entered below, in working cycles a day.
const std::vector<project::Fahrtwerte> beispielwege = {{3000, 15000, 3000, 60},
                                                       {9000, 12000, 9000, 40}};

TEST_F(Raederseite_, SampleWheelHistoryThroughThePage) {
    fs::remove(inst.projekt() / "KranradSmc");
    vorbereiten(false);
    öffnen();
    press(s().KranradErmüdungsCommand);
    project::Spannungsverlaufseite& sv = fenster->ermüdungsseite().spannungsverlauf();
    ASSERT_TRUE(sv.sichtbar());
    for (const project::Fahrtwerte& q : beispielwege) {
        for (int i = 0; i < 4; ++i) sv.Katzkoordinaten[i]->setText(QString::number(q[i]));
        press(sv.SpannungsverlaufCommand);
        ASSERT_TRUE(sv.spannungsverlaufok) << inst.dialoge.texts().back();
    }
    press(fenster->Übernehmen);  // takes the history and computes
    EXPECT_FALSE(sv.sichtbar());
    press(fenster->Übernehmen);  // stores the page
    ASSERT_TRUE(fs::exists(inst.projekt() / "KranradSmc"));
    const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
    ASSERT_TRUE(l.ok);
    EXPECT_GT(std::stof(sc(8)), 0.008f);
    EXPECT_FLOAT_EQ(l.smc[5], std::stof(sc(8)));
    EXPECT_EQ(l.smcklasse[5], klasse(8));
    EXPECT_FLOAT_EQ(l.smc[4], std::stof(sc(7)));
}

TEST_F(Raederseite_, ShippedSampleHistoryAgainstTheFormulas) {
    const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
    ASSERT_TRUE(l.ok);
    // The sample's own trolley paths: 1600 → 16150 → 1600 mm, 40 working cycles a day.
    const auto wege = project::leseKatzwege(inst.projekt() / "katzwege");
    ASSERT_TRUE(wege);
    EXPECT_EQ(wege->einheit, 0);
    EXPECT_EQ(wege->kombinationen[0],
              (project::Fahrtliste{{{"1600"}, {"16150"}, {"1600"}, {"40"}}}));
    Katzradauftrag a = beispielauftrag(inst.projekt(), inst.daten() / "TEXTE");
    a.fahrten[0] = {{1600, 16150, 1600, 40}};
    Datenbankordner db(inst.datenbank());
    const Katzradlesung lesung =
        katzradeingaben(a, db, berichtsdateienlesen(a.pathakt, db, a.krantyp));
    ASSERT_TRUE(lesung.eingaben);
    const Nachrechnung n = nachrechnen(*lesung.eingaben);
    // The stored texts hold five decimals; single against double precision: 0.5 %.
    EXPECT_NEAR(l.smc[5], n.rad, 0.005 * n.rad);
    EXPECT_NEAR(l.smc[4], n.schiene, 0.005 * n.schiene);
    EXPECT_EQ(l.smcklasse[5], rules::scklassentext(static_cast<float>(n.rad)));
    EXPECT_EQ(l.smcklasse[4], rules::scklassentext(static_cast<float>(n.schiene)));
}

// The trolley-wheel inputs come from the files read once: with the crane data, the trolley
// records and the girder gone after the read they are what they were, to the wheel loads of each
// trolley; a new read finds nothing to compute.
TEST_F(Raederseite_, TrolleyWheelInputsTakeTheFilesReadOnce) {
    Katzradauftrag a = beispielauftrag(inst.projekt(), inst.daten() / "TEXTE");
    a.fahrten[0] = {{1600, 16150, 1600, 40}};
    const Datenbankordner db(inst.datenbank());
    const Berichtsdateien dateien = berichtsdateienlesen(a.pathakt, db, a.krantyp);
    const Katzradlesung vorher = katzradeingaben(a, db, dateien);
    ASSERT_TRUE(vorher.eingaben);
    ASSERT_FALSE(dateien.katzdateien.dateien.empty());
    for (const auto& [datei, katze] : dateien.katzdateien.dateien)
        ASSERT_TRUE(fs::remove(datei)) << datei;
    ASSERT_TRUE(fs::remove(a.pathakt / "Krandaten"));
    ASSERT_TRUE(fs::remove(a.pathakt / "Girder"));

    const Katzradlesung nachher = katzradeingaben(a, db, dateien);
    ASSERT_TRUE(nachher.eingaben);
    EXPECT_EQ(nachher.eingaben->anzahlkatzen, vorher.eingaben->anzahlkatzen);
    for (int t = 0; t < vorher.eingaben->anzahlkatzen; ++t) {
        EXPECT_EQ(nachher.eingaben->katzen[t].R, vorher.eingaben->katzen[t].R) << t;
        EXPECT_EQ(nachher.eingaben->katzen[t].katzmasse, vorher.eingaben->katzen[t].katzmasse);
    }
    const Nachrechnung v = nachrechnen(*vorher.eingaben), n = nachrechnen(*nachher.eingaben);
    EXPECT_EQ(n.rad, v.rad);
    EXPECT_EQ(n.schiene, v.schiene);
    EXPECT_FALSE(katzradeingaben(a, db, berichtsdateienlesen(a.pathakt, db, a.krantyp)).eingaben);
}

// The shipped wheel history is the one the page writes from the sample's own trolley paths,
// crane wheels and status as it opens and accepts (apart from editor and date).
TEST_F(Raederseite_, ShippedHistoryIsTheOneThePageWrites) {
    const fs::path beispiel = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger";
    const std::string geliefert = bytesOf(beispiel / "KranradSmc");
    fs::remove(inst.projekt() / "KranradSmc");
    inst.übergeben("Torvel");
    fenster = std::make_unique<ZProjekt>();
    ASSERT_TRUE(fenster->laden());
    fenster->show();
    press(fenster->tastenreihe(4));
    inst.dialoge.clear();
    press(fenster->tastenreihe(41));
    press(fenster->Übernehmen);
    for (const auto& d : inst.dialoge.shown()) ADD_FAILURE() << d.text;
    EXPECT_EQ(ohnekopf(bytesOf(inst.projekt() / "KranradSmc")), ohnekopf(geliefert));
    if (const char* ordner = std::getenv("TORVEL_BEISPIELDATEIEN"))
        fs::copy_file(inst.projekt() / "KranradSmc", fs::path(ordner) / "KranradSmc",
                      fs::copy_options::overwrite_existing);
}

TEST_F(Raederseite_, PreconditionsLeaveThePageUnchanged) {
    struct Fall {
        std::initializer_list<int> fertig;
        bool wege;
        std::vector<int16_t> meldungen;
    };
    const Fall fälle[] = {
        {{1, 2, 5, 10}, true, {21}},  // base data not accepted
        {{0, 2, 5, 10}, true, {21}},  // drives
        {{0, 1, 5, 10}, true, {21}},  // crane data
        {{0, 1, 2, 10}, true, {}},    // girder 1: silent, before message 21
        {{1, 10}, true, {}},         {{0, 1, 2, 5, 10}, false, {}},  // no stress history: silent
    };
    // The crane wheels have their own preconditions; no stored page.
    fs::remove(inst.projekt() / "Kranrad");
    fs::remove(inst.projekt() / "KranradSmc");
    for (const Fall& f : fälle) {
        fs::remove(inst.projekt() / "katzwege");
        vorbereiten(f.wege);
        öffnen(f.fertig);
        std::vector<std::string> texte;
        for (int16_t m : f.meldungen) texte.push_back(T(m));
        EXPECT_EQ(inst.dialoge.texts(), texte);
        // Nothing computed: the rows the page offers hold no sc.
        EXPECT_EQ(sc(7), "");
        EXPECT_EQ(sc(8), "");
        EXPECT_EQ(klasse(8), "");
    }
}

// Accept with shown sc rows emptied names each by its caption in one message 15, puts the focus
// on the first and writes nothing. Rows hidden (no rollers, one trolley) that only the program
// can leave empty keep the file's own rows: the Accept after the shown rows are typed again
// writes byte for byte what an Accept of the untouched page writes. No stress history is
// stored, so the focus brings no question.
TEST_F(Raederseite_, AcceptNamesEveryEmptiedShownRowAndKeepsTheHiddenRows) {
    fs::remove(inst.projekt() / "katzwege");
    öffnen();
    ASSERT_FALSE(s().SmWert[6]->isVisible());
    ASSERT_FALSE(s().SmWert[9]->isVisible());
    ASSERT_TRUE(s().SmWert[8]->isVisible());
    const fs::path datei = inst.projekt() / "KranradSmc";
    const std::string geliefert = bytesOf(datei);
    press(fenster->Übernehmen);
    const std::string unberührt = bytesOf(datei);
    // The sample's rows: the untouched Accept changes nothing but the head.
    EXPECT_EQ(ohnekopf(unberührt), ohnekopf(geliefert));

    öffnen();
    const std::string vorher = bytesOf(datei);
    const QString schiene = s().SmWert[5]->text(), katze = s().SmWert[8]->text();
    for (int i : {5, 6, 8, 9, 10}) s().SmWert[i]->clear();
    inst.dialoge.clear();
    press(fenster->Übernehmen);
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(15) + " Kranschiene, Katze T1"});
    EXPECT_EQ(bytesOf(datei), vorher);
    EXPECT_TRUE(s().SmWert[5]->hasFocus());

    s().SmWert[5]->setText(schiene);
    s().SmWert[8]->setText(katze);
    inst.dialoge.clear();
    press(fenster->Übernehmen);
    EXPECT_TRUE(inst.dialoge.texts().empty());
    EXPECT_EQ(ohnekopf(bytesOf(datei)), ohnekopf(unberührt));
    // The hidden boxes show what the file kept.
    for (int i : {6, 9, 10}) EXPECT_EQ(sc(i), "") << i;
}

TEST_F(Raederseite_, ScalingInputs) {
    vorbereiten();
    öffnen();
    const float rad = std::stof(sc(8));
    // Two trolley wheels halve the shown trolley row only.
    eingeben(3, "2");
    EXPECT_NEAR(std::stof(sc(8)), rad / 2, 1e-4);
    EXPECT_EQ(klasse(8), rules::scklassentext(std::stof(sc(8))));
    EXPECT_EQ(sc(9), "");
    // Crane wheels 1 → 2 halve the crane-wheel row, runway 100 → 50 % halves the rail row.
    s().SmWert[4]->setText("0.5");
    s().SmWert[5]->setText("0.25");
    eingeben(1, "2");
    EXPECT_EQ(sc(4), "0.2500");
    EXPECT_EQ(klasse(4), "Sc5");  // 0.25 is the upper bound of Sc5
    eingeben(2, "50");
    EXPECT_EQ(sc(5), "0.12500");
    EXPECT_EQ(klasse(5), "Sc4");
    EXPECT_FALSE(fenster->z.change);
    EXPECT_TRUE(inst.dialoge.texts().empty());

    // Refused inputs give their message and the old text.
    struct Fall {
        int i;
        std::string text, bleibt;
        int16_t meldung;
    };
    const Fall fälle[] = {{1, "2.5", "2", 2},
                          {1, "0", "2", 2},
                          {2, "101", "50", 2},
                          {1, "", "2", 2},
                          {3, "x", "2", 1},
                          // Beyond single precision: no number.
                          {1, "1e39", "2", 1},
                          {3, "1e39", "2", 1}};
    for (const Fall& f : fälle) {
        inst.dialoge.clear();
        eingeben(f.i, f.text);
        EXPECT_EQ(s().ADKrRad[f.i]->text().toStdString(), f.bleibt) << f.text;
        EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(f.meldung)}) << f.text;
    }
    inst.dialoge.clear();
    eingeben(2, "1,5");
    EXPECT_TRUE(inst.dialoge.texts().empty());
    EXPECT_NEAR(std::stof(sc(5)), 0.125 * 1.5 / 50, 1e-5);
    // Leaving after scaling alone asks nothing.
    EXPECT_TRUE(s().verlassen());
}

TEST_F(Raederseite_, RechneLeadsToTheStressHistoryAndAnEditedBoxHoldsThePage) {
    vorbereiten();
    öffnen();
    press(s().KranradErmüdungsCommand);
    EXPECT_TRUE(fenster->ermüdungsseite().spannungsverlauf().sichtbar());
    press(fenster->Verwerfen);
    EXPECT_FALSE(fenster->ermüdungsseite().spannungsverlauf().sichtbar());
    // Choosing a class writes its upper bound, once the stored history is given up.
    inst.dialoge.clear();
    inst.dialoge.queueAnswer(platform::vbYes);
    bedienung::chooseRow(s().SCombo[7], 4);
    EXPECT_EQ(sc(7), "0.125");
    EXPECT_FALSE(fs::exists(inst.projekt() / "katzwege"));
    EXPECT_TRUE(fenster->z.change);
    inst.dialoge.clear();
    EXPECT_FALSE(s().verlassen());
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{T(9)});
}

// The structure page's accept of a stress history reruns the wheel calculations as well.
TEST_F(Raederseite_, StructurePageAcceptOfTheStressHistoryRerunsTheWheels) {
    vorbereiten();
    fs::remove(inst.projekt() / "KranradSmc");
    writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 5, 10}));
    inst.übergeben("Meier, Anna");
    fenster = std::make_unique<ZProjekt>();
    ASSERT_TRUE(fenster->laden());
    press(fenster->tastenreihe(4));
    press(fenster->tastenreihe(42));
    ASSERT_FALSE(fs::exists(inst.projekt() / "KranradSmc"));
    press(fenster->ermüdungsseite().Ermüdungscommand1);
    project::Spannungsverlaufseite& sv = fenster->ermüdungsseite().spannungsverlauf();
    ASSERT_TRUE(sv.sichtbar());
    press(fenster->Übernehmen);
    EXPECT_FALSE(sv.sichtbar());
    EXPECT_TRUE(fenster->z.change);
    const project::Radsmclesung l = project::Radsmcrücklesen(inst.projekt());
    ASSERT_TRUE(l.ok);
    EXPECT_GT(l.smc[5], 0.008f);
    EXPECT_FLOAT_EQ(l.smc[5], std::stof(sc(8)));
    EXPECT_EQ(l.smcklasse[5], klasse(8));
}

// The sample as a new project meets the wheel page: no stress history (the structure page
// accepted with an empty one writes katzwege without a motion) and no KranradSmc. The page
// offers no sc: the shown rows stay empty with no class and a note says why; KranradSmc holds
// no sc. The whole report then proves no wheel on an sc nobody chose: crane wheels and the
// trolley each say they are not proved and why, and each counts as a failure.
TEST_F(Raederseite_, WithoutStressHistoryNoScIsOfferedAndTheReportProvesNoWheelFatigue) {
    fs::remove(inst.projekt() / "katzwege");
    fs::remove(inst.projekt() / "KranradSmc");
    vorbereiten(false);
    ASSERT_TRUE(project::schreibeKatzwege(inst.projekt() / "katzwege", project::Katzwege{}));
    öffnen();
    EXPECT_EQ(inst.dialoge.texts(), std::vector<std::string>{});
    for (int i : {4, 5, 7, 8}) {
        ASSERT_TRUE(s().SmWert[i]->isVisible()) << i;
        EXPECT_EQ(sc(i), "") << i;
        EXPECT_EQ(s().SCombo[i]->currentIndex(), -1) << i;
    }
    ASSERT_TRUE(s().Spannungsverlaufhinweis->isVisible());
    EXPECT_NE(s().Spannungsverlaufhinweis->text().toStdString().find("Kein Spannungsverlauf"),
              std::string::npos);
    std::string leer;
    for (int z = 0; z < 14; ++z) leer += "\r\n";
    EXPECT_EQ(ohnekopf(bytesOf(inst.projekt() / "KranradSmc")), leer + "1\r\n100\r\n1\r\n");
    fenster.reset();

    // The sample's own status: every chapter of its report.
    fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger" / "fertig",
                  inst.projekt() / "fertig", fs::copy_options::overwrite_existing);
    fs::copy_file(NETSOLVE_PROGRAMM, inst.exefiles() / "NETSOLVE");
    inst.übergeben("Meier, Anna");
    ZProjekt f;
    ASSERT_TRUE(f.laden());
    press(f.tastenreihe(6));
    Form1* bericht = f.Form1();
    ASSERT_NE(bericht, nullptr);
    bericht->ausdruckframeoption[2]->click();
    bericht->Ausgabencheck[15]->click();
    const fs::path pdf = inst.daten() / "Bericht.pdf";
    inst.dialoge.queueText(pdf.string());
    bericht->Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = common::test::pdftext(pdf);
    const std::string grund = "nicht nachgewiesen: Radermüdung, kein sc";
    std::size_t n = 0;
    for (auto a = text.find(grund); a != std::string::npos; a = text.find(grund, a + 1)) ++n;
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(text.find("sc = 0.008 "), std::string::npos);
    const auto& fehler = bericht->bericht.fehlerliste;
    EXPECT_EQ(std::count_if(fehler.begin(), fehler.end(),
                            [&](const std::string& e) { return e.find(grund) != std::string::npos; }),
              2);
}

TEST_F(Raederseite_, LayoutFitsInEveryLanguage) {
    vorbereiten();
    for (const char* sprache : {"D", "E", "F"}) {
        writeBytes(inst.projekt() / "fertig", fertigdatei({0, 1, 2, 5, 10}));
        fenster.reset();
        inst.übergeben("Meier, Anna", sprache);
        fenster = std::make_unique<ZProjekt>();
        ASSERT_TRUE(fenster->laden());
        fenster->show();
        press(fenster->tastenreihe(4));
        press(fenster->tastenreihe(41));
        // Both part frames and the guide-roller row shown, as with every wheel file.
        s().Frame_Kranradermüdung1->show();
        s().Frame_Frollen->show();
        EXPECT_EQ(platform::test::layoutFaults(fenster.get()), std::vector<std::string>{})
            << sprache;
        if (const char* ordner = std::getenv("TORVEL_SCREENSHOTS"))
            fenster->grab().save(
                QString::fromStdString(std::string(ordner) + "/raeder_" + sprache + ".png"));
        fenster->z.change = false;
        fenster->hide();
    }
}

}  // namespace
}  // namespace torvel::duo
