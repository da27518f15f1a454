#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "common/Druckausgabe.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/report/Berichtsablauf.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Dateitext.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using database::Hängeskizze;
using platform::DrawOp;
using torvel::duo::Berichtszustand;
using torvel::duo::bericht::test::gedruckt;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::duo::bericht::test::zeilen;
using torvel::duo::bericht::test::zeilentext;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

using Ops = std::vector<DrawOp>;

// The operations of one sketch drawn on a fresh recorder.
Ops skizze(const std::function<void()>& zeichnen) {
    Kapiteltest t("HängeZ", 3);
    return t.drucken([&](Berichtszustand&) { zeichnen(); }).ops();
}

bool text(const Ops& ops, const std::string& t, double x = NAN, double y = NAN) {
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.text == t &&
            (std::isnan(x) || (std::abs(op.x - x) < 1e-6 && std::abs(op.y - y) < 1e-6)))
            return true;
    return false;
}

// A line between the two points, in either direction.
bool linie(const Ops& ops, double x1, double y1, double x2, double y2) {
    const auto gleich = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Line) continue;
        if ((gleich(op.x, x1) && gleich(op.y, y1) && gleich(op.x2, x2) && gleich(op.y2, y2)) ||
            (gleich(op.x, x2) && gleich(op.y, y2) && gleich(op.x2, x1) && gleich(op.y2, y1)))
            return true;
    }
    return false;
}

bool rechteck(const Ops& ops, double xa, double ya, double xb, double yb) {
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Box && std::abs(op.x - xa) < 1e-6 &&
            std::abs(op.y - ya) < 1e-6 && std::abs(op.x2 - xb) < 1e-6 &&
            std::abs(op.y2 - yb) < 1e-6)
            return true;
    return false;
}

// Vertical lines from y1 to y2 (girder webs).
int stege(const Ops& ops, double y1, double y2) {
    int n = 0;
    for (const DrawOp& op : ops)
        n += op.kind == DrawOp::Kind::Line && op.x == op.x2 && op.y == y1 && op.y2 == y2;
    return n;
}

// Right end of the sketch (the footer left out).
double xmax(const Ops& ops) {
    double x = -1e9;
    for (const DrawOp& op : ops)
        if (op.pageY > 100)
            continue;
        else if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Box)
            x = std::max({x, op.x, op.x2});
        else if (op.kind == DrawOp::Kind::Arc)
            x = std::max(x, op.x + op.rx);
    return x;
}

}  // namespace

TEST(Haengeskizzen, BelowTheRunwayByGuideGirderAndBogie) {
    const Ops flansch = skizze([] { database::zeichnehktkasten(0, 0, {0, true, 0}); });
    EXPECT_TRUE(linie(flansch, 5, 15, 105, 15));
    EXPECT_FALSE(rechteck(flansch, 12, 14, 16, 16));
    EXPECT_FALSE(text(flansch, "Mf"));
    EXPECT_FALSE(rechteck(flansch, 157, 14, 162, 16));  // no rollers in the bogie either
    EXPECT_TRUE(text(flansch, "BO", 128, 24.5));        // H section: BO on the blank dimension
    EXPECT_TRUE(text(flansch, "r", 129.75, 30));
    EXPECT_FALSE(text(flansch, "AS"));
    EXPECT_TRUE(text(flansch, "L10"));
    EXPECT_NEAR(xmax(flansch), 182, 1e-6);  // the bogie's second wheel, no rollers

    const Ops rollen = skizze([] { database::zeichnehktkasten(1, 1, {1, true, 0}); });
    EXPECT_FALSE(linie(rollen, 5, 15, 105, 15));
    for (auto [xa, xb] : {std::pair{5, 12}, {16, 24}, {28, 82}, {86, 94}, {98, 105}})
        EXPECT_TRUE(linie(rollen, xa, 15, xb, 15)) << xa;
    for (double x : {12, 24, 82, 94}) EXPECT_TRUE(rechteck(rollen, x, 14, x + 4, 16)) << x;
    EXPECT_TRUE(text(rollen, "Mf", 5, 6));
    EXPECT_TRUE(text(rollen, "AS", 132.5, 29.2));
    EXPECT_TRUE(text(rollen, "TS", 123, 29.5));
    EXPECT_TRUE(linie(rollen, 130.8, 20.5, 130.8, 35.5));  // four webs of the box
    EXPECT_FALSE(text(rollen, "L10"));                     // bogie flag 1: no detail
    EXPECT_LT(xmax(rollen), 157);

    // Another guide value draws no flange line and no rollers.
    const Ops keine = skizze([] { database::zeichnehktkasten(0, 1, {2, true, 0}); });
    EXPECT_FALSE(linie(keine, 5, 15, 105, 15));
    EXPECT_FALSE(linie(keine, 28, 15, 82, 15));
    EXPECT_FALSE(text(keine, "Mf"));

    // Girder stubs: two webs per girder up to code 100, one above.
    const Ops zwei = skizze([] { database::zeichnehktkasten(0, 1, {0, true, 100}); });
    const Ops eins = skizze([] { database::zeichnehktkasten(0, 1, {0, true, 101}); });
    EXPECT_TRUE(rechteck(zwei, 25, 37, 45, 39));
    EXPECT_TRUE(rechteck(zwei, 65, 37, 85, 39));
    EXPECT_EQ(stege(zwei, 39, 43), 8);
    EXPECT_TRUE(linie(zwei, 28, 39, 28, 43));
    EXPECT_EQ(stege(eins, 39, 43), 4);
    EXPECT_TRUE(linie(eins, 74, 39, 74, 43));
    // The editor's sketch keeps its one girder and its rollers.
    const Ops editor = skizze([] { database::zeichnehktkasten(0, 1); });
    EXPECT_TRUE(rechteck(editor, 45, 37, 65, 39));
    EXPECT_EQ(stege(editor, 39, 43), 2);
    EXPECT_TRUE(text(editor, "Mf"));
}

TEST(Haengeskizzen, BesideTheRunwayByPositionGuideAndGirder) {
    const Ops platte = skizze([] { database::zeichnehktprofil(0, 2, {1, true, 0}); });
    EXPECT_TRUE(text(platte, "Ta"));
    EXPECT_TRUE(linie(platte, 124, 12, 124, 40));
    EXPECT_TRUE(linie(platte, 124.5, 13, 124.5, 39));
    EXPECT_TRUE(text(platte, "L2"));
    EXPECT_TRUE(text(platte, "L4   "));
    EXPECT_TRUE(text(platte, "Mf", 13, 18));
    EXPECT_TRUE(rechteck(platte, 9, 26, 13, 28));
    EXPECT_TRUE(linie(platte, 103, 27, 115, 27));
    EXPECT_TRUE(text(platte, "L10"));
    EXPECT_TRUE(text(platte, "R", 170, 20));
    // Two frames with the girders below them, H between them, US on the right.
    for (double x : {31, 49, 65, 83}) EXPECT_TRUE(linie(platte, x, 12, x, 40)) << x;
    EXPECT_TRUE(linie(platte, 31, 13, 49, 13));
    EXPECT_TRUE(linie(platte, 53, 12, 53, 40) || linie(platte, 53, 12, 53, 23.5));
    EXPECT_TRUE(text(platte, "Mk", 111, 16));
    EXPECT_TRUE(text(platte, "Mh", 41, 26));
    EXPECT_EQ(stege(platte, 42, 46), 8);

    const Ops rinne = skizze([] { database::zeichnehktprofil(1, 3, {0, true, 120}); });
    EXPECT_FALSE(text(rinne, "Ta"));
    EXPECT_FALSE(linie(rinne, 124, 12, 124, 40));
    EXPECT_TRUE(linie(rinne, 124, 12, 124, 13));
    EXPECT_TRUE(linie(rinne, 156, 39, 156, 40));
    for (const char* t : {"L2", "L4   ", "Mf", "L10"}) EXPECT_FALSE(text(rinne, t)) << t;
    EXPECT_FALSE(rechteck(rinne, 9, 26, 13, 28));
    // Flange stubs and the flange level through the body in both cases.
    EXPECT_TRUE(linie(rinne, 1, 35, 7, 35));
    EXPECT_TRUE(linie(rinne, 107, 35, 113, 35));
    EXPECT_EQ(stege(rinne, 42, 46), 4);
    EXPECT_TRUE(linie(rinne, 39, 42, 39, 46));
    EXPECT_LT(xmax(rinne), 163);

    // The editor's layout: one frame, one girder, L4 inside the body.
    const Ops editor = skizze([] { database::zeichnehktprofil(1, 2); });
    EXPECT_TRUE(linie(editor, 48, 12, 48, 40));
    EXPECT_FALSE(linie(editor, 31, 12, 31, 40));
    EXPECT_TRUE(text(editor, "L4"));
    EXPECT_TRUE(text(editor, "Mk", 111, 24));
}

namespace {

// A suspension end-carriage page of the test installation, with the database's print texts.
struct Hängeseite : Kapiteltest {
    Hängeseite() : Kapiteltest("HängeZ", 3) {
        common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                "DatenbankPrinttxt.D");
        z.projekt.V2025 = false;
    }
    double scaletop = NAN;  // the output's top right after the page
    const platform::RecorderOutput& seite(const std::string& name, int16_t fall3,
                                          float radstand = 4000) {
        return drucken([&](Berichtszustand& z) {
            HKTDatenausgabe(z, name, fall3, radstand);
            scaletop = common::ausgabe().ScaleTop();
        });
    }
    // One line of a record (1-based).
    void satzzeile(const std::string& name, std::size_t zeile, const std::string& wert) {
        const fs::path p = db() / "HKopftr" / name;
        auto z = zeilen(lies(p));
        z.at(zeile - 1) = wert;
        schreibe(p, zeilentext(z));
    }
};

// The value printed on the line of a label, right of it.
const DrawOp* wert(const platform::RecorderOutput& r, const std::string& label) {
    const DrawOp* l = r.findText(label);
    if (!l) return nullptr;
    const DrawOp* beste = nullptr;
    for (const DrawOp& op : r.ops())
        if (op.kind == DrawOp::Kind::Text && op.page == l->page &&
            std::abs(op.pageY - l->pageY) < 1e-6 && op.pageX > l->pageX &&
            (!beste || op.pageX < beste->pageX))
            beste = &op;
    return beste;
}

double zahl(const platform::RecorderOutput& r, const std::string& label) {
    const DrawOp* w = wert(r, label);
    return w ? gedruckt(w->text) : NAN;
}

bool irgendwo(const platform::RecorderOutput& r, const std::string& teil) {
    return r.findText(teil, true) != nullptr;
}

// Value i (0..5) of point p of the stress table, read back from its printed form.
double spannung(const platform::RecorderOutput& r, int p, int i) {
    const std::string name = "P" + std::to_string(p);
    for (const DrawOp& op : r.ops()) {
        if (op.kind != DrawOp::Kind::Text || op.text != name || op.fontSize != 10) continue;
        std::vector<const DrawOp*> zeile;
        for (const DrawOp& w : r.ops())
            if (w.kind == DrawOp::Kind::Text && w.page == op.page &&
                std::abs(w.pageY - op.pageY) < 1e-6 && w.pageX > op.pageX + 1)
                zeile.push_back(&w);
        std::sort(zeile.begin(), zeile.end(),
                  [](const DrawOp* a, const DrawOp* b) { return a->pageX < b->pageX; });
        if (static_cast<int>(zeile.size()) <= i) return NAN;
        std::string t = zeile[static_cast<std::size_t>(i)]->text;
        for (char& c : t)
            if (c == ',') c = '.';
        return std::stod(t);
    }
    return NAN;
}

void keinUnendlich(const platform::RecorderOutput& r) {
    for (const std::string& t : r.texts())
        for (const char* schlecht : {"inf", "nan", "NaN", "INF"})
            EXPECT_EQ(t.find(schlecht), std::string::npos) << t;
}

}  // namespace

TEST(HKTDatenausgabe, BoxBelowTheRunwayWithGuideRollers) {
    Hängeseite t;
    const auto& r = t.seite("HK Kasten 300x250", 1);
    const DrawOp* titel = r.findText("Kopfträger   HK Kasten 300x250");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->fontSize, 20);
    EXPECT_NEAR(titel->pageX, 15, 1e-6);
    // The sketch 20 mm lower, its leftmost stroke at the text margin and its right end inside
    // the footer frame: "Mr" at (9, 0) right of the margin, at the sketch's top.
    const auto [links, rechts] = duo::bericht::test::strichbreite(r);
    EXPECT_NEAR(links, 20, 1e-6);
    EXPECT_LE(rechts, 195 + 1e-6);
    const DrawOp* mr = r.findText("Mr");
    ASSERT_TRUE(mr);
    EXPECT_GT(mr->pageX, 20);
    EXPECT_NEAR(mr->pageY, 20, 1e-6);
    EXPECT_TRUE(r.findText("Mf"));
    EXPECT_TRUE(r.findText("L10"));  // L10 = 700: the bogie

    // Dimensions as stored, R from the crane data; L3/L4 are not part of this position.
    const DrawOp* l1 = r.findText("L1    =");
    ASSERT_TRUE(l1);
    EXPECT_NEAR(l1->pageX, 20, 1e-6);
    const std::vector<std::pair<std::string, double>> maße = {
        {"L1    =", 200}, {"H     =", 300}, {"TO    =", 12},  {"TU    =", 12},
        {"AS    =", 160}, {"US    =", 80},  {"R     =", 4000}};
    for (const auto& [label, soll] : maße) EXPECT_DOUBLE_EQ(zahl(r, label), soll) << label;
    EXPECT_FALSE(r.findText("L3    ="));
    EXPECT_FALSE(r.findText("L4    ="));
    const DrawOp* l10 = r.findText("L10    =");
    ASSERT_TRUE(l10);
    EXPECT_NEAR(l10->pageX, 90, 1e-6);
    EXPECT_EQ(gedruckt(wert(r, "L10    =")->text), 700);
    // Masses with Mf (guide rollers).
    EXPECT_EQ(zahl(r, "Mr    ="), 60);
    EXPECT_EQ(zahl(r, "Mk    ="), 15);
    EXPECT_EQ(zahl(r, "Mh    ="), 20);
    EXPECT_EQ(zahl(r, "Mf    ="), 15);
    EXPECT_TRUE(r.findText("Werkstoff:  S355J2 , EN 10025-2"));
    // Welds of the 2012 edition with their kind.
    EXPECT_TRUE(r.findText("Schweißnaht U-Profil / Platte"));
    EXPECT_TRUE(r.findText("    TO-TS: 4.0 [mm]  durchgeschweißt"));
    EXPECT_TRUE(r.findText("    TU-TS: 4.0 [mm]  Kehlnaht"));
    // The 300 mm box: A = 2 x 250 x 12 + 2 x 8 x (300 - 12 - 12) = 10416 mm2; mass per metre
    // A x 7.85 / 1000 = 81.7656 kg/m; Iy = 2 x 250 x 12^3/12 + 2 x 3000 x 144^2
    // + 2 x 8 x 276^3/12 = 152520768 mm4, printed to the record's seven digits.
    const DrawOp* masse = r.findText("Masse je Meter    =");
    ASSERT_TRUE(masse);
    EXPECT_NEAR(gedruckt(wert(r, "Masse je Meter    =")->text), 81.77, 0.005);
    EXPECT_NEAR(zahl(r, "Fläche A = "), 10416, 0.05);
    EXPECT_NEAR(zahl(r, "IY    = "), 1.525208e8, 0.05);
    EXPECT_NEAR(zahl(r, "AZ    = "), 4502.94, 0.05);
    // ZS = |-144| + TU / 2 = 144 + 6: half the height of the symmetric box.
    EXPECT_NEAR(zahl(r, "ZS    = "), 150, 1e-3);
    EXPECT_FALSE(r.findText("YS    = "));
    // Eight points; P1's normal stress 1 / A x 1000 = 0.0960061.
    for (int p = 1; p <= 8; ++p) EXPECT_TRUE(r.findText("P" + std::to_string(p))) << p;
    EXPECT_NEAR(spannung(r, 1, 0), 1000 / 10416.0, 1e-6);
    EXPECT_NEAR(spannung(r, 8, 0), 1000 / 10416.0, 1e-6);
    EXPECT_FALSE(r.findText("P9"));
    EXPECT_TRUE(irgendwo(r, "Sigma-X"));
    keinUnendlich(r);
    EXPECT_NEAR(t.scaletop, 0, 1e-9);
}

TEST(HKTDatenausgabe, ChannelsBesideTheRunwayWithWheelFlanges) {
    Hängeseite t;
    const auto& r = t.seite("HK U 200 Platte", 0, 3200);
    // Sketch 15 mm lower: "Mr" at (85, 20) of its own coordinates, drawn from the margin and
    // shrunk to the frame about its top; no guide rollers, no L2 dimension.
    const DrawOp* mr = r.findText("Mr");
    ASSERT_TRUE(mr);
    EXPECT_NEAR(mr->y, 20, 1e-6);
    EXPECT_LE(mr->pageY, 35 + 1e-6);
    const auto [links, rechts] = duo::bericht::test::strichbreite(r);
    EXPECT_NEAR(links, 20, 1e-6);
    EXPECT_LE(rechts, 195 + 1e-6);
    EXPECT_FALSE(r.findText("Mf"));
    EXPECT_FALSE(r.findText("L2"));
    EXPECT_TRUE(r.findText("Ta"));
    // Row 8 without L2, row 12 without L4, no Mf; the profile designation beside row 2.
    EXPECT_FALSE(r.findText("L2    ="));
    EXPECT_EQ(zahl(r, "P     ="), 180);
    EXPECT_EQ(zahl(r, "L3    ="), 100);
    EXPECT_FALSE(r.findText("L4    ="));
    EXPECT_FALSE(r.findText("Mf    ="));
    EXPECT_EQ(zahl(r, "R     ="), 3200);
    EXPECT_DOUBLE_EQ(zahl(r, "T     ="), 11.5);
    const DrawOp* h = r.findText("H     =");
    const DrawOp* u = r.findText("U200");
    ASSERT_TRUE(h && u);
    EXPECT_NEAR(u->pageY, h->pageY, 1e-6);
    EXPECT_NEAR(u->pageX, 155, 1e-6);
    const DrawOp* ta = r.findText("(Ta):  S235JR , EN 10025-2");
    ASSERT_TRUE(ta);
    EXPECT_NEAR(ta->pageX, 100, 1e-6);
    // One weld, a fillet weld.
    EXPECT_TRUE(r.findText("    U-TA: 4.0 [mm]  Kehlnaht"));
    EXPECT_FALSE(irgendwo(r, "TO-TS"));
    // A of both channels: 10084.14 x 7.85 / 1000 = 79.16 kg/m, not twice that.
    EXPECT_NEAR(zahl(r, "Masse je Meter    ="), 79.16, 0.005);
    // ZS = |-94.25| + T / 2 = 94.25 + 5.75.
    EXPECT_NEAR(zahl(r, "ZS    = "), 100, 1e-3);
    EXPECT_NEAR(spannung(r, 1, 1), 0.3358897, 1e-6);
    EXPECT_NEAR(spannung(r, 8, 0), 9.916558e-2, 1e-7);
    keinUnendlich(r);
}

TEST(HKTDatenausgabe, EditionWeldFlagsAndYieldStrength) {
    Hängeseite t;
    t.z.projekt.V2025 = true;
    common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "DatenbankPrinttxt.D");
    const std::string fy = common::drucktext(229);
    ASSERT_FALSE(fy.empty());
    {
        const auto& r = t.seite("HK Kasten 300x250", 1);
        EXPECT_TRUE(r.findText("Schweißnaht U-Profil / Platte   ;   " + fy + "  355.0 [N/mm**2] "));
        EXPECT_TRUE(r.findText("    TO-TS: 4.0 [mm]  "));
        EXPECT_TRUE(r.findText("    TU-TS: 4.0 [mm]  "));
    }
    // Stored fy 0 prints 235; a flag 2 with a size and the 2012 edition gives no line, a
    // size 0 its size alone.
    t.z.projekt.V2025 = false;
    t.satzzeile("HK Kasten 300x250", 24, "0");
    t.satzzeile("HK Kasten 300x250", 29, " 2");
    t.satzzeile("HK Kasten 300x250", 30, "0");
    {
        const auto& r = t.seite("HK Kasten 300x250", 1);
        EXPECT_FALSE(irgendwo(r, "TO-TS"));
        EXPECT_TRUE(r.findText("    TU-TS: 0.0 [mm]  "));
        EXPECT_TRUE(r.findText("Schweißnaht U-Profil / Platte"));
    }
    t.z.projekt.V2025 = true;
    const auto& r = t.seite("HK Kasten 300x250", 1);
    EXPECT_TRUE(r.findText("Schweißnaht U-Profil / Platte   ;   " + fy + "  235.0 [N/mm**2] "));
}

TEST(HKTDatenausgabe, HProfileAndOpenChannelsByBogieAndGuide) {
    Hängeseite t;
    {
        const auto& r = t.seite("HK HEB 240", 0);
        EXPECT_TRUE(r.findText("HEB240"));
        EXPECT_NEAR(spannung(r, 6, 0), 9.435247e-2, 1e-7);
        EXPECT_TRUE(std::isnan(spannung(r, 7, 0)));  // six points
        EXPECT_NEAR(zahl(r, "ZS    = "), 111.5 + 17 / 2.0, 1e-3);
        EXPECT_NEAR(zahl(r, "Masse je Meter    ="), 10598.56 * 7.85 / 1000, 0.005);
        EXPECT_FALSE(irgendwo(r, "TO-TS"));  // no weld lines
    }
    // L10 = 0: no bogie and no L10 entry; guide rollers: L4 alone in row 12.
    {
        const auto& r = t.seite("HK U 180", 1);
        EXPECT_FALSE(r.findText("L10"));
        EXPECT_FALSE(r.findText("L10    ="));
        EXPECT_TRUE(r.findText("L2"));
        EXPECT_EQ(zahl(r, "L2    ="), 150);
        const DrawOp* l4 = r.findText("L4    =");
        ASSERT_TRUE(l4);
        EXPECT_EQ(gedruckt(wert(r, "L4    =")->text), 80);
        EXPECT_NEAR(l4->pageX, 20, 1e-6);
        EXPECT_EQ(zahl(r, "Mf    ="), 8);
        EXPECT_FALSE(r.findText("Ta"));
    }
    {
        const auto& r = t.seite("HK U 180", 0);
        EXPECT_FALSE(r.findText("L4    ="));
        EXPECT_FALSE(r.findText("L2    ="));
        EXPECT_EQ(zahl(r, "L3    ="), 100);
    }
    // L10 < 0: no sketch, the negative value printed.
    t.satzzeile("HK U 180", 5, "-5");
    const auto& r = t.seite("HK U 180", 1);
    EXPECT_FALSE(r.findText("Mr"));
    EXPECT_EQ(zahl(r, "L10    ="), -5);
    EXPECT_NEAR(t.scaletop, 0, 1e-9);
}

TEST(HKTDatenausgabe, GirderStubsFollowTheProjectsGirder) {
    Hängeseite t;
    const auto webs = [&] { return stege(t.seite("HK Kasten 300x250", 1).ops(), 39, 43); };
    EXPECT_EQ(webs(), 8);  // no Girder: two webs per girder
    schreibe(t.akt() / "Girder", "-110\r\n0\r\n");
    t.z.trägerqtyp = 5;  // what an earlier chapter left does not count
    EXPECT_EQ(webs(), 4);
    schreibe(t.akt() / "Girder", "35\r\n0\r\n");
    t.z.trägerqtyp = 110;
    EXPECT_EQ(webs(), 8);
}

TEST(HKTDatenausgabe, FaultsEndThePageWithPrintererror) {
    Hängeseite t;
    {
        const auto& r = t.seite("kein Satz", 1);
        EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
        EXPECT_TRUE(r.findText("Kopfträger   kein Satz"));
        EXPECT_FALSE(r.findText("Abmessungen [mm]"));
        EXPECT_FALSE(r.findText("L1    ="));
    }
    // H = 0 fails when the section is scaled: what came before stays.
    t.dialoge.clear();
    t.satzzeile("HK HEB 240", 6, "0");
    {
        const auto& r = t.seite("HK HEB 240", 0);
        EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
        EXPECT_TRUE(r.findText("Querschnittswerte"));
        EXPECT_TRUE(r.findText("Masse je Meter    ="));
        EXPECT_FALSE(r.findText("Pt."));
        EXPECT_NEAR(t.scaletop, 0, 1e-9);
    }
    // A short record and a value beyond single precision: no page body, no inf.
    t.dialoge.clear();
    const fs::path p = t.db() / "HKopftr" / "HK U 180";
    auto z = zeilen(lies(p));
    z.resize(40);
    schreibe(p, zeilentext(z));
    t.seite("HK U 180", 1);
    EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
    t.dialoge.clear();
    t.satzzeile("HK Kasten 300x250", 32, "1E+39");
    keinUnendlich(t.seite("HK Kasten 300x250", 1));
    EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
    t.dialoge.clear();
    t.satzzeile("HK HEB 240", 6, "240");
    t.satzzeile("HK HEB 240", 3, "7");
    t.seite("HK HEB 240", 0);
    EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
}

// In a report run the page prints the run's read of the record and takes the girder stubs from
// the run's read of Girder: both changed after that read print as before, while the page outside
// the run finds the record short.
TEST(HKTDatenausgabe, PrintsTheRunsReadOfTheRecordAndTheGirder) {
    Hängeseite t;
    const std::string name = "HK Kasten 300x250";
    schreibe(t.akt() / "Girder", "-110\r\n0\r\n");
    const auto& vorher = t.seite(name, 1);
    const std::vector<std::string> texte = vorher.texts();
    EXPECT_EQ(stege(vorher.ops(), 39, 43), 4);
    t.z.dateien = std::make_shared<duo::Berichtsdateien>(duo::berichtsdateienlesen(
        t.akt(), duo::Datenbankordner(t.db()), core::Krantyp::zweiträgerHängekran));
    ASSERT_EQ(t.z.dateien->kopfträgerdatei, t.db() / "HKopftr" / name);
    schreibe(t.akt() / "Girder", "35\r\n0\r\n");
    auto z = zeilen(lies(t.db() / "HKopftr" / name));
    z.resize(40);
    schreibe(t.db() / "HKopftr" / name, zeilentext(z));

    const auto& imlauf = t.seite(name, 1);
    EXPECT_EQ(imlauf.texts(), texte);
    EXPECT_EQ(stege(imlauf.ops(), 39, 43), 4);
    EXPECT_TRUE(t.dialoge.shown().empty());
    t.z.dateien.reset();
    t.seite(name, 1);
    EXPECT_TRUE(t.dialoge.wasShown("Printererror"));
}

// In a report run the strut pages print the run's read of Endstab and Koppel: the file cut after
// that read prints as before, while the page outside the run finds it damaged.
TEST(Stabseiten, PrintTheRunsReadOfTheStrutFiles) {
    struct Fall {
        const char* projekt;
        int16_t krantyp;
        const char* datei;
        void (*seite)(Berichtszustand&);
    };
    for (const Fall& f : {Fall{"HängeZ", 3, "Endstab", endstabausgabe},
                          Fall{"Zweiträger8", 2, "Koppel", koppelausgabe}}) {
        SCOPED_TRACE(f.datei);
        Kapiteltest t(f.projekt, f.krantyp);
        const std::vector<std::string> texte = t.drucken(f.seite).texts();
        t.z.dateien = std::make_shared<duo::Berichtsdateien>(duo::berichtsdateienlesen(
            t.akt(), duo::Datenbankordner(t.db()), core::zweiträgerkrantyp(f.krantyp)));
        auto z = zeilen(lies(t.akt() / f.datei));
        z.resize(6);
        schreibe(t.akt() / f.datei, zeilentext(z));

        EXPECT_EQ(t.drucken(f.seite).texts(), texte);
        t.z.dateien.reset();
        EXPECT_THROW(t.drucken(f.seite), std::exception);
    }
}

// The strut's title is its name in the print language, whatever the window shows.
TEST(Stabseiten, EndStrutTitleInThePrintLanguage) {
    for (const auto& [sprache, titel] :
         {std::pair{"D", "Querstab"}, {"E", "Crossbar"}, {"F", "Traverse"}}) {
        Kapiteltest t("HängeZ", 3);
        common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                                (std::string("ZProjektPrinttxt.") + sprache));
        const auto& r = t.drucken(endstabausgabe);
        const DrawOp* kopf = r.findText(titel);
        ASSERT_TRUE(kopf) << sprache;
        EXPECT_EQ(kopf->fontSize, 20);
    }
}

TEST(Stabseiten, EndStrutRolledProfileAndWeldedBox) {
    Kapiteltest t("HängeZ", 3);
    {
        double top = NAN, links = NAN;
        const auto& r = t.drucken([&](Berichtszustand& z) {
            endstabausgabe(z);
            top = common::ausgabe().ScaleTop();
            links = common::ausgabe().ScaleLeft();
        });
        EXPECT_NEAR(top, 0, 1e-9);
        EXPECT_NEAR(links, -20, 1e-9);
        const DrawOp* titel = r.findText("Querstab");
        ASSERT_TRUE(titel);
        EXPECT_EQ(titel->fontSize, 20);
        EXPECT_NEAR(titel->pageX, 18, 1e-6);
        // Series, two blanks and size; the two profile dimensions are not printed.
        const DrawOp* profil = r.findText("HEB  200");
        ASSERT_TRUE(profil);
        EXPECT_EQ(profil->fontSize, 14);
        EXPECT_FALSE(r.findText("Abmessungen [mm]"));
        EXPECT_FALSE(r.findText("H  = "));
        EXPECT_NEAR(zahl(r, "Fläche A = "), 7808.1, 1e-6);
        // Printed in single precision, as the section values of the other pages.
        EXPECT_NEAR(zahl(r, "IY    = "), 5.513475e7, 4);
        EXPECT_NEAR(zahl(r, "IZ    = "), 2.001033e7, 4);
        EXPECT_NEAR(zahl(r, "IT    = "), 468807.3, 0.05);
        EXPECT_EQ(zahl(r, "AY    = "), 5000);
        EXPECT_EQ(zahl(r, "AZ    = "), 1800);
        const DrawOp* a = wert(r, "Fläche A = ");
        EXPECT_EQ(a->text, "7808.1 [mm**2]");
        EXPECT_TRUE(r.findText("Schubflächen"));
        EXPECT_FALSE(r.opsOf(DrawOp::Kind::Line).empty());  // the strut's sketch
    }
    // A welded box, one dimension with a decimal comma: tg is the second value of the file.
    auto z = zeilen(lies(t.akt() / "Endstab"));
    z[2] = "0";
    z[3] = "\"8,5\"";
    z[4] = "\"12.5\"";
    z[5] = "\"300\"";
    z[6] = "\"200\"";
    schreibe(t.akt() / "Endstab", zeilentext(z));
    const auto& r = t.drucken(endstabausgabe);
    EXPECT_TRUE(r.findText("Abmessungen [mm]"));
    EXPECT_DOUBLE_EQ(zahl(r, "tg = "), 12.5);
    EXPECT_DOUBLE_EQ(zahl(r, "ts = "), 8.5);
    EXPECT_EQ(zahl(r, "H  = "), 300);
    EXPECT_EQ(zahl(r, "B  = "), 200);
    EXPECT_FALSE(r.findText("HEB  200"));
    EXPECT_NEAR(zahl(r, "Fläche A = "), 7808.1, 1e-6);
}

TEST(Stabseiten, CouplingRodAndPlate) {
    Kapiteltest t("Zweiträger8", 2);
    {
        const auto& r = t.drucken(koppelausgabe);
        EXPECT_TRUE(r.findText("Koppelstäbe"));
        const std::vector<std::pair<std::string, double>> maße = {
            {"LS   =", 1000}, {"t   =", 12}, {"H   =", 250}, {"B   =", 200}};
        for (const auto& [label, soll] : maße) EXPECT_EQ(zahl(r, label), soll) << label;
        EXPECT_EQ(wert(r, "LS   =")->text, "1000.0");
        EXPECT_FALSE(r.findText("BP   ="));
        EXPECT_EQ(zahl(r, "Fläche A = "), 10224);
        EXPECT_EQ(zahl(r, "IT    = "), 112790200);
    }
    auto z = zeilen(lies(t.akt() / "Koppel"));
    z[2] = "\"1\"";
    z[3] = "\"1800,5\"";
    z[4] = "\"300\"";
    z[5] = "\"20\"";
    z[6] = "\"0\"";
    schreibe(t.akt() / "Koppel", zeilentext(z));
    const auto& r = t.drucken(koppelausgabe);
    EXPECT_DOUBLE_EQ(zahl(r, "LS   ="), 1800.5);
    EXPECT_EQ(zahl(r, "BP   ="), 300);
    EXPECT_EQ(zahl(r, "TP   ="), 20);
    EXPECT_FALSE(r.findText("t   ="));
    EXPECT_EQ(zahl(r, "AY    = "), 4000);
}

TEST(Stabseiten, MissingFileGivesTheTitleAloneDamagedFileThrows) {
    Kapiteltest t("Zweiträger8", 2);
    fs::remove(t.akt() / "Koppel");
    {
        const auto& r = t.drucken(koppelausgabe);
        ASSERT_FALSE(r.texts().empty());
        EXPECT_EQ(r.texts().front(), "Koppelstäbe");
        for (const char* t : {"Abmessungen [mm]", "LS   =", "Fläche A = "})
            EXPECT_FALSE(r.findText(t)) << t;
    }
    Kapiteltest h("HängeZ", 3);
    auto z = zeilen(lies(h.akt() / "Endstab"));
    z.resize(6);
    schreibe(h.akt() / "Endstab", zeilentext(z));
    EXPECT_THROW(h.drucken(endstabausgabe), std::exception);
}

namespace {

// The chapters of the boxes through the report run onto the current output.
void lauf(Kapiteltest& t, std::initializer_list<int> boxen) {
    duo::Berichtsauswahl w;
    for (int b : boxen) w.box[static_cast<std::size_t>(b)] = true;
    const duo::Kapitelprozeduren p = duo::kapitelprozeduren();
    duo::Berichtsablauf a(t.z, t.fenster, w, p);
    a.vorbereiten();
    a.kapiteldrucken();
}

// The sample's status flags as the report window reads them.
void statuslesen(Kapiteltest& t) {
    const auto z = zeilen(lies(t.akt() / "fertig"));
    for (std::size_t i = 0; i < t.z.statusvektor.size() && i < z.size(); ++i)
        t.z.statusvektor[i] = z[i] == "-1";
}

// The text of a PDF file, runs of blanks as one.
std::string pdflesen(const fs::path& pdf) {
    QProcess leser;
    leser.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    if (!leser.waitForFinished(20000)) return {};
    const std::string text = leser.readAllStandardOutput().toStdString();
    std::string t;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == ' ' && i > 0 && text[i - 1] == ' ')) t += text[i];
    return t;
}

}  // namespace

TEST(Haengeseiten, SuspensionSamplePrintsEndCarriageAndEndStrutToPdf) {
    Kapiteltest t("HängeZ", 3);
    statuslesen(t);
    ASSERT_TRUE(t.z.statusvektor[7]);
    {
        const auto& r = t.drucken([&](Berichtszustand&) { lauf(t, {3, 5}); });
        EXPECT_TRUE(r.findText("Kopfträger   HK Kasten 300x250"));
        // R of the crane data; guided by the wheel flanges, so no Mf.
        EXPECT_EQ(zahl(r, "R     ="), 5000);
        EXPECT_FALSE(r.findText("Mf    ="));
        const DrawOp* strut = r.findText("HEB  200");
        ASSERT_TRUE(strut);
        // The end strut follows the girder's section pages of chapter 5.
        const DrawOp* träger = r.findText("HT 500", true);
        ASSERT_TRUE(träger);
        EXPECT_GT(träger->page, r.findText("Kopfträger   HK Kasten 300x250")->page);
        EXPECT_GT(strut->page, träger->page);
        EXPECT_EQ(t.z.inhaltseite[3], 1);
        EXPECT_TRUE(t.z.fehlerliste.empty());
        EXPECT_FALSE(t.dialoge.wasShown("Printererror"));
    }
    const fs::path ziel = fs::path(TORVEL_BUILD_DIR) / "kapitel-pdf";
    fs::create_directories(ziel);
    const fs::path pdf = ziel / "haengekopftraeger.pdf";
    fs::remove(pdf);
    t.pdf([&](Berichtszustand&) { lauf(t, {3, 5}); }, pdf);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdflesen(pdf);
    for (const char* soll : {"Kopfträger HK Kasten 300x250", "Abmessungen [mm]", "Massen [kg]",
                             "Werkstoff: S355J2 , EN 10025-2", "81.77 [kg/m]", "Sigma-X",
                             "Querstab", "HEB 200", "7808.1 [mm**2]"})
        EXPECT_NE(text.find(soll), std::string::npos) << soll << "\n" << text;
    // A carriage beside the runway with guide rollers on a page of its own.
    common::drucktextelesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "DatenbankPrinttxt.D");
    const fs::path neben = ziel / "haengekopftraeger-neben.pdf";
    fs::remove(neben);
    t.pdf([](Berichtszustand& z) { HKTDatenausgabe(z, "HK U 200 Platte", 1, 3000); }, neben);
    const std::string seite = pdflesen(neben);
    for (const char* soll : {"U200", "(Ta): S235JR , EN 10025-2", "U-TA: 4.0 [mm]", "79.16 [kg/m]"})
        EXPECT_NE(seite.find(soll), std::string::npos) << soll << "\n" << seite;
}

TEST(Haengeseiten, EightWheelCraneGetsTheCouplingPageInItsEndCarriageChapter) {
    Kapiteltest t("Zweiträger8", 2);
    statuslesen(t);
    const auto& r = t.drucken([&](Berichtszustand&) { lauf(t, {3}); });
    const DrawOp* koppel = r.findText("Koppelstäbe");
    ASSERT_TRUE(koppel);
    EXPECT_LT(koppel->pageY, 30);  // at the top of a page of its own
    EXPECT_EQ(zahl(r, "LS   ="), 1000);
    // Without its flag no coupling page.
    t.z.statusvektor[7] = false;
    EXPECT_FALSE(t.drucken([&](Berichtszustand&) { lauf(t, {3}); }).findText("Koppelstäbe"));
    // A damaged file ends in a failure line; the run goes on.
    t.z.statusvektor[7] = true;
    schreibe(t.akt() / "Koppel", "x\r\n");
    t.drucken([&](Berichtszustand&) { lauf(t, {3}); });
    ASSERT_EQ(t.z.fehlerliste.size(), 1u);
    EXPECT_NE(t.z.fehlerliste[0].find("Kopfträgerdaten"), std::string::npos) << t.z.fehlerliste[0];
}
