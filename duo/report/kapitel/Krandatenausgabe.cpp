#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Krandatenleser.h"
#include "duo/report/Kranplan.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/files/Krandatenfolge.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::duo::bericht {

using core::Krantyp;

namespace {

namespace fs = std::filesystem;
using common::ausgabe;
using common::drucktext;

std::string mm(const std::string& wert) { return wert + " [mm]"; }

void beix(float x, const std::string& text) {
    ausgabe().setCurrentX(x);
    ausgabe().Print(text);
}

void kopfblock(const Berichtszustand& z, const std::string& span, const std::string& last) {
    auto& a = ausgabe();
    a.setCurrentY(85);
    a.Print(drucktext(111) + "  " + mm(span));
    if (core::hängekran(z.kranform())) a.Print();
    a.Print(drucktext(275) + " =  " + last + " [kN]");
}

void abmessungen(const Berichtszustand& z, const std::array<std::string, 4>& k) {
    auto& a = ausgabe();
    const std::string radstand1 = core::numberTextSingle(z.radstand1);
    a.setCurrentY(85);
    beix(90, drucktext(112) + "      " + mm(k[0]));
    if (core::hängekran(z.kranform())) {
        const double y = a.CurrentY();
        beix(0, drucktext(124) + " S1 =     " + mm(k[1]));
        a.setCurrentY(y);
        beix(90, drucktext(124) + " S2 =      " + mm(k[2]));
        if (z.KtAsymm) beix(90, drucktext(247) + "     " + mm(radstand1));
        beix(90, drucktext(238) + "   " + mm(k[3]));
        a.Print();
        return;
    }
    if (core::textzuzahl(k[1]) != 0)
        beix(90, drucktext(z.kranform() == Krantyp::zweiträger ? 247 : 241) + "     " + mm(k[1]));
    beix(90, drucktext(238) + "   " + mm(k[3]));
    a.Print();
    if (core::mitObenlaufkatze(z.kranform())) {
        beix(0, drucktext(239) + "   " + mm(k[2]));
    } else if (z.kranform() == Krantyp::zweiträgerKopfträgerUnten) {
        if (z.KtAsymm) a.Print(drucktext(247) + "     " + mm(radstand1));
        a.Print();
        const double y = a.CurrentY();
        const double x = a.TextWidth(drucktext(113));
        a.PrintOnLine(drucktext(113));
        a.setFontName("Symbol");
        a.setCurrentX(x);
        a.setCurrentY(y - 0.5);
        a.PrintOnLine("a");
        a.setFontName("Times New Roman");
        a.setCurrentX(x + 2);
        a.setCurrentY(y);
        a.Print("  =  " + k[2] + project::gradeinheit());
    }
}

int16_t katzenliste(project::Krandatenwerte& f, const core::Krandatensatz& s) {
    auto& a = ausgabe();
    zwischenüberschrift(drucktext(115));
    a.Print();
    int16_t anzahl = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = f.text(s.katzen, 3 * i);
        f.flag(s.katzen, 3 * i + 1);
        const bool minus = f.flag(s.katzen, 3 * i + 2);
        if (name == "0") continue;
        ++anzahl;
        a.Print(name + " (T" + std::to_string(i + 1) + ")   " + drucktext(116) +
                (minus ? " -Y" : " +Y"));
    }
    return anzahl;
}

void kranskizze(Berichtszustand& z, int16_t anzahl) {
    auto& a = ausgabe();
    const double y = a.CurrentY();
    std::string ktname;
    int16_t dateiflag = 1, führung = 0;
    float r0 = 0, r1 = 0;
    krandatenwertelesen(laufdateien(z)->kransatz, ktname, dateiflag, führung, r0, r1);
    sucheKtAtyp(datenbank(z), z.kranform(), ktname, z.ktanschluss, berichtsbytes(z));
    a.setScaleTop(a.ScaleTop() - 20);
    a.setScaleLeft(common::skizzenrand);
    a.Print();
    common::skizzeamrand([&] {
        if (core::hängekran(z.kranform()))
            ZeichneDGHKran(anzahl, z.KtAsymm);
        else
            ZeichneDGKran(anzahl, z.kranform(), z.ktanschluss, z.KtAsymm);
    });
    a.setScaleTop(a.ScaleTop() + 20);
    a.setScaleLeft(-20);
    a.Print();
    a.setCurrentY(y);
}

// One mass record: its name line, then girder, mass and coordinates on the next line.
void massenzeile(const std::string& kopf, const std::string& träger, float masse, float xmasse,
                 const std::string& einheit, const std::vector<std::pair<float, float>>& spalten,
                 const std::vector<std::string>& namen, const std::vector<float>& werte) {
    auto& a = ausgabe();
    a.Print(kopf);
    const double y = a.CurrentY();
    a.setCurrentX(3);
    a.PrintOnLine("(" + träger + "):");
    rechtsbündig(xmasse, maskenzahl(masse, 3));
    a.PrintOnLine(einheit);
    for (std::size_t s = 0; s < spalten.size(); ++s) {
        a.setCurrentY(y);
        a.setCurrentX(spalten[s].first);
        a.PrintOnLine(namen[s]);
        rechtsbündig(spalten[s].second, maskenzahl(werte[s], 3));
    }
    a.Print(" [mm]");
}

// The items of row i of a mass table, none beyond the rows read.
std::vector<std::string> zeilenfelder(const core::Krandatensatz& s,
                                      const std::optional<std::vector<core::Massenzeile>>& tabelle,
                                      int i) {
    const std::vector<core::Massenzeile>& zeilen = tabelle ? *tabelle : s.angefangen;
    if (i >= static_cast<int>(zeilen.size())) return {};
    std::vector<std::string> felder{zeilen[i].text};
    felder.insert(felder.end(), zeilen[i].werte.begin(), zeilen[i].werte.end());
    return felder;
}

void massen(project::Krandatenwerte& f, const core::Krandatensatz& s) {
    auto& a = ausgabe();
    float y = 0;
    const int16_t p = f.anzahl(s.einzelanzahl);
    if (p > 0) {
        a.setScaleLeft(-18);
        a.Print();
        a.setFontSize(14);
        a.Print(drucktext(117));
        a.setScaleLeft(-20);
        a.Print();
    }
    for (int i = 1; i <= p && f.gut(); ++i) {
        common::seitenumbruch(258, y);
        const auto z = zeilenfelder(s, s.einzelmassen, i - 1);
        const std::string name = f.text(z, 0), träger = f.text(z, 1);
        const float m = f.zahl(z, 2), X = f.zahl(z, 3), Y = f.zahl(z, 4), Z = f.zahl(z, 5);
        massenzeile("Mp" + std::to_string(i) + ": " + name, träger, m, 29, " [kg]",
                    {{44, 69}, {76, 103}, {112, 133}}, {"X = ", "Y = ", "Z = "}, {X, Y, Z});
    }
    const int16_t q = f.anzahl(s.streckenanzahl);
    if (q > 0) {
        common::seitenumbruch(245, y);
        zwischenüberschrift(drucktext(118));
        a.Print();
    }
    for (int i = 1; i <= q && f.gut(); ++i) {
        common::seitenumbruch(258, y);
        const auto z = zeilenfelder(s, s.streckenmassen, i - 1);
        const std::string name = f.text(z, 0), träger = f.text(z, 1);
        const float m = f.zahl(z, 2), X = f.zahl(z, 3), Y0 = f.zahl(z, 4), Y1 = f.zahl(z, 5),
                    Z = f.zahl(z, 6);
        massenzeile("Mu" + std::to_string(i) + ": " + name, träger, m, 25, " [kg/m]",
                    {{44, 70}, {76, 103}, {109, 139}, {144, 166}},
                    {"X = ", "Y0 = ", "Y1 = ", "Z = "}, {X, Y0, Y1, Z});
    }
}

void kopfträger(const Berichtszustand& z, project::Krandatenwerte& f,
                const core::Krandatensatz& s) {
    auto& a = ausgabe();
    float y = 0;
    common::seitenumbruch(245, y);
    const std::string name = f.text(s.kopfträger);
    if (name.empty()) return;
    a.setFontSize(14);
    zwischenüberschrift(drucktext(119) + "  " + name);
    for (std::size_t k = 0; k < 3; ++k)
        if (f.flag(s.schluss, k)) beix(10, drucktext(120 + static_cast<int>(k)));
    // The buffer stops and the height follow the guide flags.
    const auto puffer = static_cast<std::size_t>(krandatenblöcke.führungsflags);
    const auto p = pufferteilen(f.text(s.schluss, puffer));
    a.setCurrentY(a.CurrentY() + 5);
    a.Print(drucktext(109) + " P1  =  " + p[0] + " ;  P2 = " + p[1] + " [mm]");
    const std::string h = f.text(s.schluss, puffer + 1);
    if (z.kranform() == Krantyp::zweiträgerKopfträgerUnten) {
        a.setCurrentY(a.CurrentY() + 5);
        a.Print(drucktext(279) + " H = " + mm(h));
    }
}

}  // namespace

void krandatenausgabe(Berichtszustand& z) {
    kapitelüberschrift(110);
    auto& a = ausgabe();
    a.setScaleLeft(-20);
    a.setFontSize(14);
    std::string last, span;
    tragfähigkeitundspannweite(z, last, span);
    kopfblock(z, span, last);

    const fs::path datei = krandatenpfad(z.projekt.pathakt);
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return;
    // A file that cannot be opened prints as an empty one.
    const core::Krandatensatz s = laufdateien(z)->kransatz.value_or(core::Krandatensatz{});
    project::Krandatenwerte f;
    std::array<std::string, 4> k;
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = f.text(s.kopf, core::Krandatensatz::wertbeginn + i);
    abmessungen(z, k);
    const int16_t anzahl = katzenliste(f, s);
    kranskizze(z, anzahl);
    massen(f, s);
    kopfträger(z, f, s);
}

}  // namespace torvel::duo::bericht
