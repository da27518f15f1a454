#include "solo/report/kapitel/Krandatenausgabe.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Checked.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Krandaten.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/Deckblatt.h"
#include "solo/report/Kranplan.h"

namespace torvel::solo {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }
const std::string& t(int16_t n) { return common::drucktext(n); }

// An item the file holds; one it does not hold, as in a file that ends early, is an error
// of the chapter.
const std::string& feld(const std::string* f) {
    if (!f) throw std::runtime_error("Krandaten");
    return *f;
}
const std::string& feld(const std::vector<std::string>& block, std::size_t i) {
    return feld(core::Krandatensatz::feld(block, i));
}
const std::string& feld(const std::optional<std::string>& f) { return feld(f ? &*f : nullptr); }

float zahl(const std::string& f) { return core::textzuzahl(f); }
// A stored Boolean: "#TRUE#" or a number other than 0.
bool wahr(const std::string& f) { return f == "#TRUE#" || core::textzuzahl(f) != 0; }

// The rows a mass count stands for as this chapter takes it: its fraction dropped, none below
// zero; a count beyond any whole number stands for none and ends the blocks.
std::optional<int> zeilenanzahl(std::string_view anzahl) {
    const auto n = core::truncateTo<int>(core::textzuzahl(anzahl));
    if (!n) return std::nullopt;
    return std::max(*n, 0);
}

// The rows of a mass table, an error where the count is missing or stands for none.
int anzahl(const std::optional<std::string>& text) {
    const auto n = zeilenanzahl(feld(text));
    if (!n) throw std::runtime_error("Krandaten");
    return *n;
}

// Row i of a mass table; of one the file breaks off in, the rows it holds.
const core::Massenzeile& zeile(const core::Krandatensatz& s,
                               const std::optional<std::vector<core::Massenzeile>>& tabelle,
                               int i) {
    const std::vector<core::Massenzeile>& zeilen = tabelle ? *tabelle : s.angefangen;
    if (i >= static_cast<int>(zeilen.size())) throw std::runtime_error("Krandaten");
    return zeilen[static_cast<std::size_t>(i)];
}

std::string str(float v) { return core::strTextSingle(v); }

// A text at x on the line whose height is y.
void bei(double y, double x, const std::string& text) {
    a().setCurrentY(y);
    a().setCurrentX(x);
    a().Print(text);
}

// A sub-heading at the heading origin, followed by a blank line.
void unterkopf(int16_t text) {
    a().setScaleLeft(-18);
    a().Print();
    a().Print(t(text));
    a().setScaleLeft(-20);
    a().Print();
}

// Label at x and value right-aligned at rechts, on the line of height y.
void wert(double y, float x, const std::string& label, float rechts, float v,
          const std::string& einheit) {
    a().setCurrentY(y);
    a().setCurrentX(x);
    common::druckewert(rechts, 3, v, label, einheit);
}

void kopf() {
    project::kapitelschrift(20, 18);
    a().setCurrentY(0);
    a().Print();
    a().Print(t(110));
    a().setScaleLeft(-20);
    a().setFontSize(14);
    a().Print();
}

void winkelzeile(const std::string& alpha) {
    a().Print();
    const double y = a().CurrentY();
    const std::string t113 = t(113);
    a().Print(t113);
    const std::string schrift = a().FontName();
    a().setFontName("Symbol");
    const double breite = a().TextWidth(t113);
    bei(y - 0.5, breite, "a");
    a().setFontName(schrift);
    bei(y, breite + 2, "  =  " + alpha + project::gradeinheit());
}

// Each slot: its name, the "+ Y" flag, the "- Y" flag.
int16_t katzen(const core::Krandatensatz& s) {
    unterkopf(115);
    a().setCurrentY(a().CurrentY() - 5);
    int16_t gedruckt = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(krandatenblöcke.katzen); ++k) {
        const std::string& name = feld(s.katzen, 3 * k);
        const bool minus = wahr(feld(s.katzen, 3 * k + 2));
        if (name == "0") continue;
        a().Print(name + " (T" + std::to_string(k + 1) + ")   " + t(116) + (minus ? " -Y" : " +Y"));
        ++gedruckt;
    }
    return gedruckt;
}

void punktmassen(const core::Krandatensatz& s) {
    const int n = anzahl(s.einzelanzahl);
    if (n < 1) return;
    unterkopf(117);
    for (int i = 1; i <= n; ++i) {
        float y = 0;
        common::seitenumbruch(258, y);
        const core::Massenzeile& z = zeile(s, s.einzelmassen, i - 1);
        const std::string& name = z.text;
        const float m = zahl(feld(z.werte, 0)), x = zahl(feld(z.werte, 1)),
                    yp = zahl(feld(z.werte, 2)), zp = zahl(feld(z.werte, 3));
        a().Print("Mp" + std::to_string(i) + ": " + name);
        const double h = a().CurrentY();
        wert(h, 10, "", 20, m, " [kg]");
        wert(h, 38, "X = ", 63, x, "");
        wert(h, 71, "Y = ", 99, yp, "");
        wert(h, 106, "Z = ", 130, zp, " [mm]");
    }
}

void streckenmassen(const core::Krandatensatz& s) {
    const int m = anzahl(s.streckenanzahl);
    if (m <= 0) return;
    float y = 0;
    common::seitenumbruch(245, y);
    unterkopf(118);
    for (int i = 1; i <= m; ++i) {
        common::seitenumbruch(258, y);
        const core::Massenzeile& z = zeile(s, s.streckenmassen, i - 1);
        const std::string& name = z.text;
        const float q = zahl(feld(z.werte, 0)), x = zahl(feld(z.werte, 1)),
                    y0 = zahl(feld(z.werte, 2)), y1 = zahl(feld(z.werte, 3)),
                    zp = zahl(feld(z.werte, 4));
        a().Print("Mu" + std::to_string(i) + ": " + name);
        const double h = a().CurrentY();
        wert(h, 10, "", 20, q, " [kg/m]");
        wert(h, 40, "X = ", 65, x, "");
        wert(h, 71, "Y0 = ", 101, y0, "");
        wert(h, 106, "Y1 = ", 137, y1, "");
        wert(h, 140, "Z = ", 162, zp, " [mm]");
    }
}

// The guide text of the last guide flag set (1 to 3, 0 none).
void führung(core::Krantyp krantyp, int g) {
    int16_t text = 0;
    if (krantyp != core::Krantyp::einträgerHängekran)
        text = static_cast<int16_t>(119 + g);
    else if (g == 1)
        text = 120;
    else if (g == 2)
        text = 123;
    if (text == 0) return;
    a().setCurrentX(10);
    a().Print(t(text));
}

// The end carriage's name, then the tail: the guide flags, a number, the buffer stops, the
// height correction.
void kopfträger(Berichtszustand& z, const Berichtsdateien& dateien, const core::Krandatensatz& s) {
    float y = 0;
    common::seitenumbruch(245, y);
    z.Hkorrektur = false;
    const std::string& name = feld(s.kopfträger);
    if (name == "0" || name.empty()) return;
    a().setScaleLeft(-18);
    a().Print();
    a().Print(t(119) + "  " + name);
    a().setScaleLeft(-20);
    const auto flags = static_cast<std::size_t>(krandatenblöcke.führungsflags);
    int g = 0;
    for (std::size_t k = 0; k < flags; ++k)
        if (wahr(feld(s.schluss, k))) g = static_cast<int>(k + 1);
    führung(z.krantyp, g);
    const std::size_t pufferfeld = flags + static_cast<std::size_t>(krandatenblöcke.zahlenvortext);
    const std::string& puffer = feld(s.schluss, pufferfeld);
    const size_t punkt = puffer.find('.');
    const std::string p1 = punkt == std::string::npos ? puffer : puffer.substr(0, punkt);
    const std::string p2 = punkt == std::string::npos ? puffer : puffer.substr(punkt + 1);
    a().setCurrentY(a().CurrentY() + 5);
    a().Print(t(109) + " P1  =  " + p1 + " ;  P2 = " + p2 + " [mm]");
    if (z.krantyp == core::Krantyp::einträgerUntergurtkatze) {
        if (const auto art = sucheKtAtyp(dateien, {z.pathdbkt, z.pathdbHprofKt, z.pathdbhkt}, name))
            z.ktanschluss = art->anschluss;
        z.Hkorrektur = true;
    }
    const float hkorr = zahl(feld(s.schluss, pufferfeld + 1));
    if (z.Hkorrektur || z.krantyp == core::Krantyp::einträgerHängekran) {
        common::seitenumbruch(280, y);
        a().Print();
        a().Print(t(273) + "  H = " + common::zahlAlsText(hkorr) + " [mm]");
    }
}

void skizze(const Berichtszustand& z, int16_t katzen) {
    a().setScaleLeft(common::skizzenrand);
    a().Print();
    a().setScaleTop(a().ScaleTop() - 20);
    common::skizzeamrand([&] {
        if (z.krantyp == core::Krantyp::einträgerUntergurtkatze)
            ZeichneEKran(katzen, z.ktanschluss, z.Hkorrektur, z.KtAsymm);
        if (z.krantyp == core::Krantyp::einträgerWinkelkatze) ZeichneWKKran(katzen);
        if (z.krantyp == core::Krantyp::einträgerHängekran) ZeichneEHKran(katzen, z.KtAsymm);
    });
    a().setScaleTop(a().ScaleTop() + 20);
    a().setScaleLeft(-20);
    a().setFontName("Times New Roman");
    a().setFontSize(14);
    a().Print();
}

}  // namespace

void krandatenausgabeET(Berichtszustand& z) {
    kopf();
    const auto dateien = laufdateien(z);
    std::string tragfähigkeit, spannweite;
    bdlesendeckblatt(*dateien, tragfähigkeit, spannweite);
    const Kranprojekt p = kranprojekt(z);
    Kranstatik w;
    kranlesenstatikET(p, dateien->kransatz, w);
    if ((z.krantyp == core::Krantyp::einträgerUntergurtkatze && w.kragarm2 != 0) ||
        (z.krantyp == core::Krantyp::einträgerHängekran && w.Asymwert > 0))
        z.KtAsymm = true;

    a().setCurrentY(70);
    const double y3 = a().CurrentY();
    a().Print(t(111) + "  " + spannweite + " [mm]");
    const auto satz = krandatensatz(*dateien, zeilenanzahl);
    if (!satz) return;
    const std::size_t w0 = core::Krandatensatz::wertbeginn;
    const std::string &radstand = feld(satz->kopf, w0), &wert4 = feld(satz->kopf, w0 + 1),
                      &spurspiel = feld(satz->kopf, w0 + 2);
    const double y4 = a().CurrentY();
    bei(y3, 90, t(112) + "   " + radstand + " [mm]");
    a().setCurrentY(y4);
    if (z.KtAsymm && (z.krantyp == core::Krantyp::einträgerUntergurtkatze ||
                      z.krantyp == core::Krantyp::einträgerHängekran))
        a().Print(
            t(310) + "  R1  = " +
            str(z.krantyp == core::Krantyp::einträgerUntergurtkatze ? w.kragarm2 : w.Asymwert) +
            " [mm]");
    if (z.krantyp == core::Krantyp::einträgerWinkelkatze) {
        bei(a().CurrentY(), 90, "  SR  = " + str(core::textzuzahl(wert4)) + " [mm]");
        bei(a().CurrentY(), 90, "  H  = " + str(w.kragarm2) + " [mm]");
    }
    if (z.krantyp == core::Krantyp::einträgerHängekran) {
        const double y = a().CurrentY();
        a().Print(t(124) + "  S1  = " + str(w.kragarm1) + " [mm]");
        bei(y, 90, t(124) + "  S2  = " + str(w.kragarm2) + " [mm]");
    }
    const double y9 = a().CurrentY();
    a().setCurrentX(90);
    a().Print(t(238) + "   " + spurspiel + " [mm]");
    bei(y9, 0, t(280) + " =   " + tragfähigkeit + " [kN]");
    a().Print();
    if (z.krantyp == core::Krantyp::einträgerUntergurtkatze) winkelzeile(wert4);

    const int16_t gedruckt = katzen(*satz);
    punktmassen(*satz);
    streckenmassen(*satz);
    kopfträger(z, *dateien, *satz);
    skizze(z, gedruckt);
}

}  // namespace torvel::solo
