#include "duo/report/kranbahn/Kranbahnlasten.h"

#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/compute/kranbahn/Kranbahn.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Stabdateien.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kranbahn/Bahnlastklassen.h"
#include "duo/report/kranbahn/Lastbild.h"
#include "platform/Drawing.h"
#include "project/report/Bahnlasttabellen.h"

namespace torvel::duo {

using core::Krantyp;

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int16_t meldungDateifehlt = 21;
constexpr float tabellenbreite = 175;

std::string tabellenzahl(float wert) {
    return core::formatMaskSingle(wert, "###,###,###0.00", common::systemZahlenformat());
}

// A frame of n rows 8 mm high below the current print position with inner rules and the
// vertical rules at x; returns the top of the frame.
float tabellenrahmen(int n, std::initializer_list<float> senkrecht) {
    auto& a = ausgabe();
    const float y0 = static_cast<float>(a.CurrentY()) + 1;
    const float unten = y0 + 8.0f * static_cast<float>(n);
    a.setDrawWidth(common::strichstärke(2));
    a.Box(0, y0, tabellenbreite, unten);
    a.setDrawWidth(common::strichstärke(1));
    for (int k = 1; k < n; ++k) a.Line(0, y0 + 8.0f * k, tabellenbreite, y0 + 8.0f * k);
    for (const float x : senkrecht) a.Line(x, y0, x, unten);
    return y0;
}

void rechts(float x, float y, const std::string& text) {
    auto& a = ausgabe();
    a.setCurrentY(y);
    bericht::rechtsbündig(x, text);
}

// The table is done: the print position goes below it.
void tabellenende(float y0, int n) { ausgabe().setCurrentY(y0 + 8.0f * static_cast<float>(n) + 1); }

// Greek letters by the Symbol font at (x, y); the font comes back to Times New Roman.
float symboltext(float x, float y, const std::string& text) {
    auto& a = ausgabe();
    a.setFontName("Symbol");
    a.setCurrentX(x);
    a.setCurrentY(y);
    a.PrintOnLine(text);
    const float breite = static_cast<float>(a.TextWidth(text));
    a.setFontName("Times New Roman");
    return breite;
}

void kopfzeilen() {
    auto& a = ausgabe();
    project::bahnkapitelkopf(12);
    a.setFontSize(14);
    a.Print();
}

// The rows of radlast that the table prints: absent trolleys' rows are left out.
std::vector<size_t> gedruckteZeilen(int16_t anzahlkatzen) {
    std::vector<size_t> zeilen{0, 1};
    for (size_t i = 0; i < static_cast<size_t>(anzahlkatzen) && i < 3; ++i)
        zeilen.insert(zeilen.end(), {2 * i + 2, 2 * i + 3});
    zeilen.push_back(8);
    for (size_t i = 0; i < static_cast<size_t>(anzahlkatzen) && i < 3; ++i)
        zeilen.insert(zeilen.end(), {2 * i + 9, 2 * i + 10});
    zeilen.insert(zeilen.end(), {15, 16});
    return zeilen;
}

void radlasttabelle(const Kranbahndaten& d, const Kranbahnwerte& w) {
    auto& a = ausgabe();
    a.Print();
    if (core::hängekran(d.krantyp)) {
        a.setFontSize(12);
        a.Print(drucktext(375));
        a.setFontSize(14);
    }
    const bool acht = d.krantyp == Krantyp::zweiträgerAchtrad;
    const std::vector<size_t> zeilen = gedruckteZeilen(d.anzahlkatzen);
    const int n = static_cast<int>(zeilen.size()) + 1;
    const float y0 = acht ? tabellenrahmen(n, {59, 73.5f, 88, 102.5f, 117, 131.5f, 146, 160.5f})
                          : tabellenrahmen(n, {63, 91, 119, 147});
    common::druckexy(10, y0 + 1, drucktext(13));
    static const char* namen[] = {" R1.1", " R1.2", " R1.3", " R1.4",
                                  " R2.1", " R2.2", " R2.3", " R2.4"};
    static const char* namen4[] = {" R1.1", " R1.2", " R2.1", " R2.2"};
    for (int rad = 1; rad <= d.radanzahl; ++rad) {
        const float x = acht ? 60.5f + 14.5f * (rad - 1) : 70.0f + 28 * (rad - 1);
        common::druckexy(x, y0 + 1, acht ? namen[rad - 1] : namen4[rad - 1]);
    }
    for (size_t k = 1; k < static_cast<size_t>(n); ++k) {
        const size_t r = zeilen[k - 1];
        const float y = y0 + 1 + 8.0f * static_cast<float>(k);
        common::druckexy(1, y, drucktext(static_cast<int>(314 + r)));
        for (int rad = 1; rad <= d.radanzahl; ++rad)
            rechts(acht ? 58.5f + 14.5f * rad : 62.0f + 28 * rad, y,
                   tabellenzahl(w.radlast[static_cast<size_t>(rad)][r]));
    }
    tabellenende(y0, n);
    if (w.LAMFaktorMW > 0.05f) {
        a.setFontSize(10);
        common::druckexy(5, y0 + 1 + 8.0f * static_cast<float>(n), drucktext(481));
        a.setFontSize(14);
    }
}

void antriebsseitenkräfte(const Kranbahnwerte& w) {
    auto& a = ausgabe();
    a.Print(drucktext(21));
    const float y0 = tabellenrahmen(4, {85, 130});
    common::druckexy(1, y0 + 1, drucktext(27));
    common::druckexy(90, y0 + 1, drucktext(25));
    common::druckexy(135, y0 + 1, drucktext(26));
    const float J = w.führung != 0 && w.führungsmass > 0 ? w.führungsmass : w.radstand;
    for (size_t j = 1; j <= 3; ++j) {
        const float y = y0 + 1 + 8.0f * static_cast<float>(j);
        common::druckexy(10, y, drucktext(static_cast<int>(21 + j)));
        rechts(120, y, tabellenzahl(-w.mdreh[2 * j] / J));
        rechts(165, y, tabellenzahl(-w.mdreh[2 * j - 1] / J));
    }
    tabellenende(y0, 4);
}

void pufferzeile(float x, float y, float kraft, float weg) {
    auto& a = ausgabe();
    common::druckexy(x, y, "Pu = ");
    a.setCurrentY(y);
    common::druckewert(108, 1, kraft, "", " [kN]");
    a.setCurrentY(y);
    a.setCurrentX(122);
    common::druckewert(164, 1, weg, drucktext(29), " [mm]");
}

void pufferkräfte(const Kranbahndaten& d, const Kranbahnkräfte& k) {
    auto& a = ausgabe();
    a.Print();
    const float y1 = static_cast<float>(a.CurrentY());
    const std::string s = drucktext(28) + " V = " + core::strTextSingle(d.pufferv) + "% Vmax)";
    const float W = static_cast<float>(a.TextWidth(s));
    a.Print(s);
    pufferzeile(W + 3, y1, k.pufferkraft[0], k.pufferweg[0]);
    const float y2 = static_cast<float>(a.CurrentY());
    a.Print(drucktext(172));
    pufferzeile(W + 3, y2, k.pufferkraft[2], k.pufferweg[2]);
}

// Two values on one line: the first ending at 70, the second from x 90 ending at 160.
void wertepaar(float erster, int text1, float zweiter, int text2) {
    auto& a = ausgabe();
    const float y = static_cast<float>(a.CurrentY());
    common::druckewert(70, 1, erster, drucktext(text1), " [kN]");
    a.setCurrentY(y);
    a.setCurrentX(90);
    common::druckewert(160, 1, zweiter, drucktext(text2), " [kN]");
}

void schräglauf(const Kranbahndaten& d, const Kranbahnwerte& w) {
    auto& a = ausgabe();
    a.Print();
    const float y3 = static_cast<float>(a.CurrentY());
    const std::string t36 = drucktext(36);
    const float W36 = static_cast<float>(a.TextWidth(t36));
    a.Print(t36);
    const float x4 = W36 + symboltext(W36, y3 - 1, " m0 = ");
    common::druckexy(
        x4, y3, core::formatMaskSingle(w.reibwert0, "#0.0##", common::systemZahlenformat()) + ";");
    symboltext(x4 + 15, y3 - 1, "a =");
    common::druckexy(
        x4 + 24, y3,
        core::formatMaskSingle(w.schräglaufalpha, "#0.###0", common::systemZahlenformat()) + " )");
    a.Print(drucktext(27) + ", " + drucktext(286) + " Y-F");
    const bool acht = d.krantyp == Krantyp::zweiträgerAchtrad;
    const float y0 = acht ? tabellenrahmen(3, {55, 68, 81, 94, 107, 120, 133, 146, 159})
                          : tabellenrahmen(3, {55, 79, 103, 127, 151});
    static const char* namen8[] = {" Y-1.1", " Y-1.2", " Y-1.3", " Y-1.4", " Y-2.1",
                                   " Y-2.2", " Y-2.3", " Y-2.4", " Y-F"};
    static const char* namen4[] = {" Y-1.1", " Y-1.2", " Y-2.1", " Y-2.2", "Y-F"};
    const int spalten = d.radanzahl + 1;
    for (int u = 1; u <= spalten; ++u) {
        const float x = acht ? (u == 9 ? 161.0f : 55.0f + 13 * (u - 1)) : 60.0f + 24 * (u - 1);
        common::druckexy(x, y0 + 1, acht ? namen8[u - 1] : namen4[u - 1]);
    }
    for (size_t c = 1; c <= 2; ++c) {
        const float y = y0 + 1 + 8.0f * static_cast<float>(c);
        common::druckexy(1, y, drucktext(static_cast<int>(13 + 2 * c)));
        for (int u = 1; u <= spalten; ++u)
            rechts(acht ? 54.5f + 13 * u : 53.0f + 24 * u, y,
                   tabellenzahl(w.ykraft[1][c][static_cast<size_t>(u)]));
    }
    tabellenende(y0, 3);
}

void kapiteldrucken(const Kranbahndaten& d, const Kranbahnwerte& w, const Kranbahnkräfte& k) {
    auto& a = ausgabe();
    float y = 0;
    // Load sketch: the current line becomes y = 0 for the drawing.
    const float y0 = static_cast<float>(a.CurrentY());
    a.setScaleTop(a.ScaleTop() - y0);
    if (core::hängekran(d.krantyp))
        kranbahn::zeichnelastbildHK(w.führung, w.endstablast);
    else
        kranbahn::zeichnelastbild(d.krantyp, w.führung);
    a.setScaleTop(a.ScaleTop() + 20);
    a.setCurrentY(y0 + 42);
    radlasttabelle(d, w);
    a.Print();
    common::seitenumbruch(220, y);
    antriebsseitenkräfte(w);
    common::seitenumbruch(230, y);
    pufferkräfte(d, k);
    common::seitenumbruch(230, y);
    a.Print();
    wertepaar(w.fantr, 30, w.fbrems, 31);
    common::seitenumbruch(230, y);
    a.Print();
    a.Print(drucktext(32));
    common::druckewert(70, 1, k.pufferkraft[1], drucktext(33), " [kN]");
    wertepaar(k.fantrkatz, 34, k.fbremskatz, 35);
    common::seitenumbruch(230, y);
    schräglauf(d, w);
}

}  // namespace

float endstabfläche(const std::filesystem::path& pathakt, const core::Bytequelle& bytes) {
    const auto p = bericht::satzpfad(pathakt, "Endstab");
    const auto l = p ? stabdateifelder(*p, bytes) : std::nullopt;
    // Item 8, wherever the items before it stand.
    const std::string* A = l ? l->posten(8) : nullptr;
    return A ? core::textzuzahl(*A) : 0;
}

namespace {

bool endlich(const Kranbahnwerte& w) {
    const auto alle = [](const auto& feld, auto&& selbst) -> bool {
        for (const auto& x : feld) {
            if constexpr (std::is_floating_point_v<std::decay_t<decltype(x)>>) {
                if (!std::isfinite(x)) return false;
            } else if (!selbst(x, selbst)) {
                return false;
            }
        }
        return true;
    };
    return alle(w.radlast, alle) && alle(w.ykraft, alle) && alle(w.mdreh, alle) &&
           alle(w.pufferkr1991, alle) && alle(w.hakenanfahrmass, alle) && std::isfinite(w.fantr) &&
           std::isfinite(w.fbrems) && std::isfinite(w.LAMFaktorMW);
}

}  // namespace

void Kranbahnlasten(Berichtszustand& z, bool& ok, int16_t fall, Kranbahnwerte& w) {
    ok = true;
    const bool drucken = fall != 2;
    if (drucken) kopfzeilen();
    for (size_t rad = 1; rad <= 8; ++rad)
        for (size_t r = 0; r <= 16; ++r) w.radlast[rad][r] = 0;
    project::Bahnlastbasis b;
    kranbahn::bdlesenbahnlasten(z, b);
    w.span = b.span;
    w.schienenkopf = b.schienenkopf;
    w.reibwert0 = b.reibwert0;
    Kranbahndaten d;
    d.krantyp = z.kranform();
    const Datenbankordner db = bericht::datenbank(z);
    const auto dateien = laufdateien(z);
    const Kranbahnordner o{z.projekt.pathakt, z.projekt.pathtext, db.pathdbZkt2, db.pathdbZkt4,
                           db.pathdbHKkt,     db.pathdbHProfKT,   db.pathdbZk,   db.pathdbZHKk,
                           z.KtAsymm,         z.radstand1,        *dateien};
    if (!kranbahndatenlesen(o, d, w)) {
        common::messageausgeben(meldungDateifehlt);
        ok = false;
        return;
    }
    w.spurspiel = d.spurspiel;
    const bool geometrie = w.span > 0 && w.radstand > 0 &&
                           (d.krantyp != Krantyp::zweiträgerAchtrad || w.radstand1 > 0) &&
                           bahnbreite(d, w) > 0;
    if (!geometrie) {
        // Span or wheel base 0: the chapter ends through the run's chapter error.
        ok = false;
        throw std::domain_error("Kranbahnlasten: span or wheel base 0");
    }
    katzenzugverteilen(d, w);
    ergebniszeilen(
        d, w, core::hängekran(d.krantyp) ? endstabfläche(z.projekt.pathakt, berichtsbytes(z)) : 0);
    Kranbahnkräfte k;
    kranbahnkräfte(d, w, k);
    if (!endlich(w)) {
        ok = false;
        throw std::domain_error("Kranbahnlasten: no finite result");
    }
    if (drucken) kapiteldrucken(d, w, k);
}

}  // namespace torvel::duo
