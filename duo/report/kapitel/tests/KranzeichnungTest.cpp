#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/Checked.h"
#include "core/Feldwert.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Kranzeichnung.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "duo/tests/Stabdateifaelle.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using platform::DrawOp;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::duo::bericht::test::zeilen;
using torvel::duo::bericht::test::zeilentext;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

// The clear height OS of the sample's end carriage record.
void lichtehöhe(const Kapiteltest& t, const std::string& wert) {
    const fs::path p = t.db() / "ZKopftr2" / "ZKT2 450x300";
    auto z = zeilen(lies(p));
    z[13] = wert;
    schreibe(p, zeilentext(z));
}

// Whether an arc has radius r on the page, to the 1:M label's rounding of the scale.
bool radius(const DrawOp& op, double r) { return std::abs(op.rx - r) < r * 0.003; }

// The arcs of radius r and line width w.
int räder(const platform::RecorderOutput& r, double rad, int w) {
    int n = 0;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Arc))
        if (radius(op, rad) && op.drawWidth == w) ++n;
    return n;
}

// The scale the views are drawn in, as their label states it: mm on the page per mm.
double maßstab(const platform::RecorderOutput& r) {
    const DrawOp* label = r.findText("M = 1:", true);
    return label ? 1 / std::stod(label->text.substr(6)) : 0;
}

}  // namespace

// In a run the sketch takes the run's end carriage, trolley and girder records: each file
// damaged after the run's read changes nothing in the run and ends the sketch outside it.
TEST(Kranzeichnung, TheRunsRecordsGiveTheModel) {
    Kapiteltest t("Zweiträger", 1);
    const auto vorher = kranmodelllesen(t.z);
    ASSERT_TRUE(vorher);
    for (const fs::path& datei :
         {t.db() / "ZKopftr2" / "ZKT2 450x300", t.db() / "ZKatze" / "ZK 20t", t.akt() / "Girder"}) {
        SCOPED_TRACE(datei);
        const std::string inhalt = lies(datei);
        t.z.dateien = std::make_shared<duo::Berichtsdateien>(
            duo::berichtsdateienlesen(t.akt(), duo::Datenbankordner(t.db()), t.z.kranform()));
        schreibe(datei, "x\r\n");
        const auto imlauf = kranmodelllesen(t.z);
        ASSERT_TRUE(imlauf);
        EXPECT_EQ(imlauf->U, vorher->U);
        EXPECT_EQ(imlauf->D, vorher->D);
        EXPECT_EQ(imlauf->katzen[0].La, vorher->katzen[0].La);
        EXPECT_EQ(imlauf->katzen[0].Dt, vorher->katzen[0].Dt);
        EXPECT_EQ(imlauf->träger[0].HS, vorher->träger[0].HS);
        EXPECT_EQ(imlauf->träger[0].TO, vorher->träger[0].TO);
        EXPECT_EQ(imlauf->s, vorher->s);
        t.z.dateien.reset();
        EXPECT_FALSE(kranmodelllesen(t.z));
        schreibe(datei, inhalt);
    }
}

TEST(Kranzeichnung, ScaleOfTheSampleAndItsLabel) {
    Kapiteltest t("Zweiträger", 1);
    const auto m = kranmodelllesen(t.z);
    ASSERT_TRUE(m);
    // 165 / (2 x 350 + 4000) first; girder 1200 + trolley 250 high fit 85 mm; end carriage
    // 300 + P1 300 + trolley 2900 long do not fit 82 mm: s = 82 / 3500.
    EXPECT_FLOAT_EQ(m->s, 82.0f / 3500);
    EXPECT_FLOAT_EQ(m->Hz, 250 * 82.0f / 3500);
    EXPECT_FLOAT_EQ(m->c, 2000);
    EXPECT_FLOAT_EQ(m->Kh, 120);
    EXPECT_EQ(m->anschluss, 0);
    const auto& r = t.drucken(zeichnekranausgabe);
    // 1 / s = 42.68; drawn from the text margin the views reach 0.8 mm past the footer frame
    // and are drawn smaller: the label states the scale drawn, the end view's wheel (157.5 mm)
    // drawn with it, and the views end inside the frame.
    const auto* label = r.findText("M = 1:", true);
    ASSERT_TRUE(label);
    const double M = std::stod(label->text.substr(6));
    EXPECT_GE(M, 42.7);
    EXPECT_LT(M, 43.5);
    EXPECT_EQ(räder(r, 157.5 / M, 2), 2);
    const auto [links, rechts] = duo::bericht::test::strichbreite(r);
    EXPECT_NEAR(links, 20, 1e-6);
    EXPECT_LE(rechts, 195 + 1e-6);
    EXPECT_NEAR(label->pageX, 30, 1e-6);
    EXPECT_NEAR(label->pageY, 20, 1e-6);
    EXPECT_TRUE(r.findText("Kranzeichnung"));
    EXPECT_TRUE(r.findText("T1"));
    // The wheel's name stands above the end carriage's outline (a box from x 5 drawn 2 wide),
    // not over its top edge.
    const DrawOp* rad = r.findText("1.1");
    ASSERT_TRUE(rad);
    std::optional<DrawOp> kasten;
    for (const DrawOp& op : r.opsOf(DrawOp::Kind::Box))
        if (op.page == rad->page && std::abs(op.x - 5) < 1e-6 &&
            (!kasten || std::abs(op.pageY - rad->pageY) < std::abs(kasten->pageY - rad->pageY)))
            kasten = op;
    ASSERT_TRUE(kasten);
    platform::RecorderOutput mass;
    mass.setFontName(rad->fontName);
    mass.setFontSize(rad->fontSize);
    EXPECT_LE(rad->pageY + mass.TextHeight("1.1"), std::min(kasten->pageY, kasten->pageY2));
}

TEST(Kranzeichnung, ScaleRuleLimits) {
    const auto modell = [](float U, float R, float HS, float K2, float L9, float Bk, float P,
                           float länge) {
        Kranmodell m;
        m.U = U;
        m.R = R;
        m.träger[0].HS = HS;
        m.K2 = K2;
        m.katzen[0].L9 = L9;
        m.Bk = Bk;
        m.P1 = m.P2 = P;
        m.katzen[0].L2 = länge;
        kranmaßstab(m);
        return m;
    };
    // A short end carriage and a light crane: 165 mm for the whole end carriage.
    EXPECT_FLOAT_EQ(modell(200, 2000, 400, 500, 300, 100, 100, 500).s, 165.0f / 2400);
    // A tall girder: HS s + Hz = 85 with Hz of the first scale.
    const float s0 = 165.0f / 2400;
    const auto hoch = modell(200, 2000, 3000, 500, 300, 100, 100, 500);
    EXPECT_FLOAT_EQ(hoch.s, 85 * s0 / (s0 * 3000 + 300 * s0));
    EXPECT_FLOAT_EQ(hoch.Hz, 300 * hoch.s);
    // A long trolley: end carriage, buffer and trolley fit 82 mm.
    EXPECT_FLOAT_EQ(modell(200, 2000, 400, 500, 300, 100, 100, 1300).s, 82.0f / 1500);
    // A trolley without height above the rail takes L7.
    auto m = modell(200, 2000, 400, 500, -1, 100, 100, 500);
    m.katzen[0].L7 = 400;
    kranmaßstab(m);
    EXPECT_FLOAT_EQ(m.Hz, 400 * m.s);
}

TEST(Kranzeichnung, CraneWheelsAtEveryClearHeight) {
    // D 315, r 157.5: OS 80 shows the part below the underside; at OS = r the lower half;
    // at OS = D and above the whole wheel.
    const double pi = 3.141592, a80 = std::atan(77.5 / std::sqrt(157.5 * 157.5 - 77.5 * 77.5));
    const struct {
        const char* os;
        double start, span;
    } fälle[] = {{"80", a80 + pi, pi - 2 * a80},
                 {"157.5", pi, pi},
                 {"200", pi - std::atan(42.5 / std::sqrt(157.5 * 157.5 - 42.5 * 42.5)), 0},
                 {"315", 0, 2 * pi},
                 {"400", 0, 2 * pi}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.os);
        Kapiteltest t("Zweiträger", 1);
        lichtehöhe(t, f.os);
        const auto m = kranmodelllesen(t.z);
        ASSERT_TRUE(m);
        const auto& r = t.drucken(zeichnekranausgabe);
        int schwer = 0;
        for (const DrawOp& op : r.opsOf(DrawOp::Kind::Arc)) {
            if (!radius(op, 157.5 * maßstab(r)) || op.drawWidth != 2) continue;
            ++schwer;
            EXPECT_NEAR(op.start, f.start, 1e-4);
            if (f.span > 0) {
                EXPECT_NEAR(op.span, f.span, 1e-4);
            }
        }
        EXPECT_EQ(schwer, 2);  // both wheels of the end view
    }
}

TEST(Kranzeichnung, LeftOutWithoutItsData) {
    const struct {
        const char* fall;
        int16_t krantyp;
        std::function<void(const Kapiteltest&)> ändern;
    } fälle[] = {
        {"no crane data", 1, [](const Kapiteltest& t) { fs::remove(t.akt() / "Krandaten"); }},
        {"no end carriage", 1,
         [](const Kapiteltest& t) { fs::remove(t.db() / "ZKopftr2" / "ZKT2 450x300"); }},
        {"girder type below 10", 1,
         [](const Kapiteltest& t) {
             auto z = zeilen(lies(t.akt() / "Girder"));
             z[0] = "4";
             schreibe(t.akt() / "Girder", zeilentext(z));
         }},
        {"crane type 2 without coupling", 2,
         [](const Kapiteltest& t) {
             fs::copy_file(t.db() / "ZKopftr2" / "ZKT2 450x300",
                           t.db() / "ZKopftr4" / "ZKT2 450x300");
         }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        Kapiteltest t("Zweiträger", f.krantyp);
        f.ändern(t);
        EXPECT_FALSE(kranmodelllesen(t.z));
        const auto& r = t.drucken(zeichnekranausgabe);
        EXPECT_FALSE(r.findText("Kranzeichnung"));
    }
    // With its coupling crane type 2 draws both end-carriage boxes and four wheels.
    Kapiteltest t("Zweiträger", 2);
    fs::copy_file(t.db() / "ZKopftr2" / "ZKT2 450x300", t.db() / "ZKopftr4" / "ZKT2 450x300");
    schreibe(t.akt() / "koppel", "\"x\"\r\n1.1.2026\r\n0\r\n1000\r\n20\r\n100\r\n50\r\n");
    auto z = zeilen(lies(t.akt() / "Krandaten"));
    z[3] = "1500";
    schreibe(t.akt() / "Krandaten", zeilentext(z));
    const auto m = kranmodelllesen(t.z);
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->LS, 1000);
    const auto& r = t.drucken(zeichnekranausgabe);
    EXPECT_EQ(räder(r, 157.5 * maßstab(r), 2), 4);
}

TEST(Kranzeichnung, CouplingKindAndLengthAreItemsThreeAndFour) {
    Kapiteltest t("Zweiträger", 2);
    fs::copy_file(t.db() / "ZKopftr2" / "ZKT2 450x300", t.db() / "ZKopftr4" / "ZKT2 450x300");
    auto z = zeilen(lies(t.akt() / "Krandaten"));
    z[3] = "1500";
    schreibe(t.akt() / "Krandaten", zeilentext(z));
    for (const auto& [name, gut] : duo::test::stabbeispiele(t.ordner.path()))
        for (const duo::test::Stabfall& f : duo::test::stabfälle(name, gut)) {
            SCOPED_TRACE(f.name);
            schreibe(t.akt() / "Koppel", f.inhalt);
            // Items counted across lines; the kind has its fraction dropped. A missing or
            // unreadable one leaves the drawing out, later damage does not.
            const std::vector<std::string> posten = f.posten(1);
            const auto art = posten.size() >= 4 ? core::fieldFloat(posten[2]) : std::nullopt;
            const auto kt = art ? core::truncateTo<int>(*art) : std::nullopt;
            const auto LS = kt ? core::fieldFloat(posten[3]) : std::nullopt;
            const auto m = kranmodelllesen(t.z);
            ASSERT_EQ(m.has_value(), LS.has_value());
            if (!m) continue;
            EXPECT_EQ(m->kt, *kt);
            EXPECT_EQ(m->LS, *LS);
        }
    // The sample's coupling: a rod of 1000.
    fs::copy_file(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/Zweiträger8/Koppel",
                  t.akt() / "Koppel", fs::copy_options::overwrite_existing);
    const auto m = kranmodelllesen(t.z);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kt, 0);
    EXPECT_EQ(m->LS, 1000);
}

TEST(Kranzeichnung, PdfOfTheSample) {
    Kapiteltest t("Zweiträger", 1);
    const fs::path ziel = fs::path(TORVEL_BUILD_DIR) / "kapitel-pdf";
    fs::create_directories(ziel);
    t.pdf(zeichnekranausgabe, ziel / "kranzeichnung.pdf");
    EXPECT_TRUE(fs::exists(ziel / "kranzeichnung.pdf"));
}
