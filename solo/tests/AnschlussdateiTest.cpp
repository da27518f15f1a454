// The connection files the samples ship: each written from the page's inputs through the
// checks, the bolt values and the shared writer, and compared byte for byte; the web
// connection line of section types 100 to 200.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "project/files/Anschlussdatei.h"
#include "project/pages/Anschlusseingaben.h"
#include "solo/report/kapitel/Anschlussausgabe.h"
#include "solo/tests/Soloinstallation.h"

namespace fs = std::filesystem;
using namespace torvel;
using project::Anschlussseite;
using project::KtAnschluss;

namespace {

const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";

struct Seite {
    Anschlussseite s;
    std::array<int16_t, 5> codes{};
    int16_t gurtdurch = 0, stegdurch = 0, nahtnw = 0, gleit = 0, eineSpalte = 0;
    bool steganschlussleer = false;  // girder of section type 100 to 200
};

// What the page's accept hands the writer.
KtAnschluss datei(Seite& p) {
    for (std::size_t i = 0; i < 5; ++i)
        p.s.listen[i] = common::combotextlesen(static_cast<int16_t>(i + 5), p.codes[i]);
    const project::Anschlussbefund b = project::prüfeanschluss(p.s, project::einträgerregeln);
    EXPECT_TRUE(b.bestanden()) << b.meldung;
    KtAnschluss a;
    a.satz.bearbeiter = "Administrator";
    a.satz.datum = "18.12.2026";
    const int16_t richtung = p.s.ktanschluss == 1 ? 1 : 0;
    a.satz.code = {p.s.variante, richtung, static_cast<int16_t>(p.s.gewinde ? 1 : 0)};
    a.gurtnaht = p.s.daten[2];
    a.stegnaht = p.s.daten[3];
    a.gurtdurch = p.gurtdurch;
    a.stegdurch = p.stegdurch;
    a.steganschluss = p.s.daten[7];
    a.steganschlussleer = p.steganschlussleer;
    a.nahtmaterial = p.s.daten[8];
    a.nahtnw = p.nahtnw;
    if (p.s.variante == 4) return a;
    a.satz.löcher = *p.s.löcher;
    if (p.s.löcher2) a.satz.löcher2 = *p.s.löcher2;
    a.satz.nureineSpalte = p.eineSpalte;
    a.satz.maße = p.s.maße;
    a.listen = p.codes;
    a.gleit = p.gleit;
    a.vorspannung = core::textzuzahl(p.s.daten[4]);
    const auto w = project::rechneschraubenwerte(project::schraubeneingaben(p.s));
    EXPECT_TRUE(w.ok());
    a.werte = w.werte;
    return a;
}

// The underslung-trolley sample: variant A with nuts, three and two pairs: M24 10.9 in
// normal holes preloaded to 220 kN, the bolt columns 320 and 220 apart, 8 mm flange welds of
// weld metal 460 (M20 8.8 at 100 kN in oversized holes, with the columns 200 and 120 apart,
// slip and are overloaded under the girder's end moments; 5 mm flange welds of weld metal
// 235 are overstressed).
Seite sample() {
    Seite p;
    p.s.variante = 2;
    p.s.zweiSpalten = true;
    p.s.ktanschluss = 0;
    p.s.krantyp = core::Krantyp::einträgerUntergurtkatze;
    p.s.v2025 = true;
    p.s.löcher = std::vector<std::string>{"-100", "0", "100"};
    p.s.löcher2 = std::vector<std::string>{"-50", "50"};
    p.s.köpfe = {"BL", "BLm", "HS", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "tw"};
    p.s.maße = {"320", "220", "300", "24", "26", "40", "20", "48", "20", "20", "4"};
    p.s.daten = {"3", "2", "8", "4", "220", "", "", "0", "460"};
    p.codes = {2, 1, 4, 2, 1};
    return p;
}

// The suspension crane: variant B screwed into a thread, "Y-Richt", one column of two pairs:
// M24 preloaded to 200 kN (below FV,max 232.274), the pairs 200 apart across the HEB 300
// girder (50 to its flange edges) and the columns 160 across the HEB 240 end carriage: 40 from
// its flange edges, above 1.2 dh = 31.2, and the plate BL + 2 dw = 232 within its 240. At
// 160 kN the bolts slip in C6 (37.314 > 37.171).
Seite hängekran() {
    Seite p;
    p.s.variante = 1;
    p.s.gewinde = true;
    p.s.ktanschluss = 1;
    p.s.krantyp = core::Krantyp::einträgerHängekran;
    p.s.v2025 = true;
    p.s.löcher = std::vector<std::string>{"-100", "100"};
    p.s.köpfe = {"BL", "M", "dh", "dw", "L2", "Lk", "Tc", "TI", "dS", "tS", "tw"};
    p.s.maße = {"160", "24", "26", "36", "24", "30", "0", "30", "30", "8", "2"};
    p.s.daten = {"2", "", "", "", "200", "", "", "", "235"};
    p.codes = {2, 2, 4, 2, 1};
    p.steganschlussleer = true;  // its girder is of section type 102
    return p;
}

// The suspension crane on cantilevers: the other suspension crane's bolts; its box girder
// (section type 3) writes the web-connection line.
Seite hängekrankragarm() {
    Seite p = hängekran();
    p.s.maße[0] = "260";
    p.s.daten = {"2", "", "", "", "160", "", "", "0", "235"};
    p.steganschlussleer = false;
    return p;
}

// The angle-trolley crane: welded.
Seite winkelkatzkran() {
    Seite p;
    p.s.variante = 4;
    p.s.ktanschluss = 2;
    p.s.krantyp = core::Krantyp::einträgerWinkelkatze;
    p.s.v2025 = true;
    p.s.daten = {"", "", "6", "5", "", "", "", "0", "235"};
    p.nahtnw = 1;
    return p;
}

}  // namespace

TEST(Anschlussdatei, SamplesShipTheirConnectionAsThePageWritesIt) {
    platform::ensureApplication();
    platform::ScriptedDialogs dialoge;
    common::combodateisetzen(daten / "TEXTE" / "Combo.D");
    struct Fall {
        const char* projekt;
        Seite (*seite)();
    };
    core::test::TempDir tmp;
    for (const Fall& f :
         {Fall{"sample", sample}, Fall{"Hängekran", hängekran},
          Fall{"Hängekran Kragarm", hängekrankragarm}, Fall{"Winkelkatzkran", winkelkatzkran}}) {
        SCOPED_TRACE(f.projekt);
        Seite p = f.seite();
        const fs::path ziel = tmp.path() / f.projekt;
        ASSERT_TRUE(project::anschlussschreiben(ziel, datei(p)));
        solo::test::beispielzurückschreiben(ziel, f.projekt, "KtAnschluss");
        EXPECT_EQ(solo::test::bytesOf(ziel),
                  solo::test::bytesOf(daten / "EPROJEKTE" / f.projekt / "KtAnschluss"));
    }
    // The suspension crane's file carries its flag line (0) after the coordinates.
    const std::string h = solo::test::bytesOf(daten / "EPROJEKTE" / "Hängekran" / "KtAnschluss");
    EXPECT_NE(h.find("\r\n1.11\r\n2\r\n-100\r\n100\r\n 0 \r\n 11 \r\n160\r\n"), std::string::npos);
}

TEST(Anschlussdatei, WebConnectionLineEmptyForSectionTypes100To200) {
    struct Fall {
        int16_t qtyp;
        bool leer;
    };
    for (const Fall& f : {Fall{99, false}, Fall{100, true}, Fall{150, true}, Fall{200, true},
                          Fall{201, false}, Fall{11, false}})
        EXPECT_EQ(solo::ohnesteganschluss(f.qtyp), f.leer) << f.qtyp;
}
