#include "duo/report/ermuedung/Radermuedung.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "core/Zahltext.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Raddateien.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/Kranradwerte.h"
#include "duo/report/statik/Kranradstatik.h"
#include "platform/Drawing.h"
#include "project/compute/Ermuedungsfestigkeit.h"
#include "project/files/KranradSmc.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Nahtnachweiskopf.h"
#include "statics/Radfaktoren.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::ermuedung {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;

namespace {

constexpr int16_t textKranräder = 440, textLaufrad = 443, textSchiene = 445, textFehler = 366;
constexpr int16_t textParameter = 411, textKatzschiene = 204, textFührungsrollen = 465;
constexpr int16_t textKatzräder = 478, textKatze = 87, textNullwert = 399;
constexpr int16_t textRäder = 459, textGrenzkraft = 460, textRadkraft = 461, textAnteil = 462;
constexpr int16_t keineRaddaten = 248;  // message: trolley without wheel data
constexpr float γcf = 1.1f, m = 10.0f / 3;

float zahl(const std::string& text) { return core::textzuzahl(text); }

bool vorhanden(const fs::path& datei) {
    std::error_code f;
    return fs::is_regular_file(core::resolveNoCase(datei), f);
}

std::string kn(float wert, const char* maske) { return project::nachweismaske(wert, maske); }

// Text 411, then each part's text with its sc and class.
void scblock(const project::Radsmclesung& s,
             std::initializer_list<std::pair<int16_t, std::size_t>> teile) {
    auto& a = ausgabe();
    a.setFontSize(18);
    a.Print(drucktext(textParameter));
    a.setFontSize(14);
    for (const auto& [text, i] : teile) {
        const float y = static_cast<float>(a.CurrentY());
        a.Print(drucktext(text));
        druckexy(70, y,
                 "sc =  " + common::zahlAlsText(s.smc[i]) + "      (" + s.smcklasse[i] + ")");
    }
}

// A proof whose sc values are not all above 0 is not made: its line says why.
bool ohnesc(project::Berichtsziel& ziel, std::initializer_list<float> sc) {
    if (std::ranges::all_of(sc, [](float v) { return v > 0; })) return false;
    ausgabe().setFontSize(14);
    project::nichtnachgewiesen(ziel.lauf, ziel.fehlertext0, project::textOhneSc);
    return true;
}

// γcf with its index, then the rest of the line.
void γzeile(const std::string& rest) {
    const float y = static_cast<float>(ausgabe().CurrentY());
    float x = 0;
    common::druckesymbol("g", "cf", x, y);
    druckexy(x, y, rest);
}

std::string fftzeile(float fft, const char* abstand) {
    return std::string("  = 1.1     ;   m = 10/3") + abstand + ";    fft = " + kn(fft, "#0.0##");
}

void grenzzeile(int16_t text, std::optional<float> FRd, const char* maske) {
    ausgabe().Print(drucktext(textGrenzkraft) + " " + drucktext(text) +
                    "  FRd,f = " + (FRd ? kn(*FRd, maske) + " [kN]" : drucktext(textNullwert)));
}

// The design force against its limit; a limit or force that could not be formed fails with
// text 399 in place of the comparison.
void vergleich(project::Berichtsziel& ziel, std::optional<float> F, std::optional<float> FRd,
               const char* maske) {
    auto& a = ausgabe();
    const float Fwert = F.value_or(NAN);
    const bool mitF = std::isfinite(Fwert);
    const std::string kopf = drucktext(textRadkraft) + "  ";
    if (mitF && FRd) {
        const bool erfüllt = Fwert <= *FRd;
        a.Print(kopf + kn(Fwert, maske) + (erfüllt ? "  <  " : "  >  ") + kn(*FRd, maske));
        if (erfüllt) return;
    } else {
        a.Print(kopf + (mitF ? kn(Fwert, maske) + "  " : std::string()) + drucktext(textNullwert));
    }
    project::nachweisfehlerblock(ziel, textFehler);
}

// The trolley paths, once, when a combination has a first start point.
void katzwegeausgabe(const project::Katzwege& wege) {
    for (const project::Fahrtliste& liste : wege.kombinationen)
        if (!liste[0].empty() && !liste[0][0].empty()) {
            project::katzwegetabelle(wege, false);
            return;
        }
}

void führungsrollen(Berichtszustand& z, project::Berichtsziel& ziel, const project::Radsmclesung& s,
                    const Kranradkontakt& k) {
    auto& a = ausgabe();
    float y = static_cast<float>(a.CurrentY());
    common::seitenumbruch(200, y);
    a.setFontSize(20);
    if (y > 50) {
        a.Print("");
        a.Print("");
    }
    a.Print(drucktext(textFührungsrollen));
    if (ohnesc(ziel, {s.smc[3]})) return;
    scblock(s, {{textFührungsrollen, 3}});
    a.Print("");
    γzeile(fftzeile(k.fft[2], "     "));
    const auto FRd = grenzkontaktkraft(k.FRolle, k.fft[2], s.smc[3]);
    grenzzeile(textFührungsrollen, FRd, "####0.0##");
    a.Print("");
    vergleich(ziel, z.Frollenmax, FRd, "####0.0##");
}

void kranräder(Berichtszustand& z, const Radermüdungsdaten& d, const project::Radsmclesung& s) {
    auto& a = ausgabe();
    const std::string fehlertext0 = drucktext(textKranräder);
    project::Berichtsziel ziel{z, fehlertext0};
    float y = static_cast<float>(a.CurrentY());
    common::seitenumbruch(170, y);
    a.setFontSize(20);
    if (y > 100 && d.nahtdatenvorhanden) a.Print("");
    a.Print("");
    a.Print(drucktext(textKranräder));
    if (ohnesc(ziel, {s.smc[1], s.smc[2]})) {
        if (d.führung != 0 && statik::kranradlesen(z)) führungsrollen(z, ziel, s, {});
        return;
    }
    scblock(s, {{textKranräder, 1}, {textSchiene, 2}});
    if (!d.nahtdatenvorhanden && d.wege) katzwegeausgabe(*d.wege);
    a.setFontSize(14);
    a.Print("");
    a.Print(drucktext(textRäder) + "  " + common::zahlAlsText(s.ADKrRadwert[1]));
    a.Print(drucktext(textAnteil) + "  " + common::zahlAlsText(s.ADKrRadwert[2]) + " %");

    const Kranradkontakt k = kranradkontaktlesen(z);
    const auto schiene = grenzkontaktkraft(k.FSchiene, k.fft[1], s.smc[2]);
    const auto rad = grenzkontaktkraft(k.FRad, k.fft[1], s.smc[1]);
    γzeile(fftzeile(k.fft[1], "    "));
    grenzzeile(textLaufrad, rad, "#####.0##");
    grenzzeile(textSchiene, schiene, "#####.0##");
    if (core::hängekran(z.kranform())) {
        z.Fradmax = z.Fradmax / 2;
        if (d.ktl10 != 0) z.Fradmax = z.Fradmax / 2;
    }
    a.Print("");
    vergleich(ziel, z.Fradmax, project::Katzradermüdungsgrenzen{0, rad, schiene}.kleinere(),
              "#####.0##");
    if (d.führung != 0 && statik::kranradlesen(z)) führungsrollen(z, ziel, s, k);
}

void katzrad(Berichtszustand& z, const Radermüdungsdaten& d, const project::Radsmclesung& s,
             project::Berichtsziel& ziel, const bericht::Katzradträger& träger,
             const std::optional<bericht::Katzradwerte>& rad, int j) {
    auto& a = ausgabe();
    const std::size_t n = static_cast<std::size_t>(j) + 1;
    a.setFontSize(18);
    a.Print("");
    float y = 0;
    common::seitenumbruch(200, y);
    a.Print(drucktext(textKatze) + " T" + std::to_string(n));
    if (ohnesc(ziel, {s.smc[4 + n], s.smc[4]})) return;
    scblock(s, {{textKatzräder, 4 + n}, {textKatzschiene, 4}});
    a.Print("");
    a.Print(drucktext(textRäder) + "  " + common::zahlAlsText(s.ADKrRadwert[3]));

    const auto nachweis = katzradnachweis(d, s, träger, rad, z.kranform(), j);
    if (!nachweis) {
        a.Print(common::messagetextlesen(keineRaddaten));
        return;
    }
    const project::Katzradermüdungsgrenzen g =
        project::katzradermüdungsgrenzen(nachweis->e, träger.bh);
    γzeile(fftzeile(g.fft, "    "));
    grenzzeile(textKatzräder, g.FRdrad, "#####.0##");
    grenzzeile(textSchiene, g.FRdschiene, "#####.0##");
    z.Fradmax = nachweis->F.value_or(0);
    a.Print("");
    vergleich(ziel, nachweis->F, g.kleinere(), "#####.0##");
}

void katzräder(Berichtszustand& z, const Radermüdungsdaten& d, const project::Radsmclesung& s) {
    auto& a = ausgabe();
    const auto dateien = laufdateien(z);
    const auto träger = bericht::trägerlesenkatzrad(*dateien, bericht::datenbank(z), z.kranform());
    const auto rad = bericht::katzradlesen(z.projekt.pathakt, z.projekt.pathdb / "Material",
                                           z.kranform(), *dateien);
    const std::string fehlertext0 = drucktext(textKatzräder);
    project::Berichtsziel ziel{z, fehlertext0};
    a.setFontSize(20);
    if (a.CurrentY() > 50) a.Print("");
    float y = static_cast<float>(a.CurrentY());
    common::seitenumbruch(170, y);
    a.Print(drucktext(textKatzräder));
    const int anzahl = std::clamp<int>(träger.anzahl, 0, 3);
    for (int j = 0; j < anzahl; ++j) katzrad(z, d, s, ziel, träger, rad, j);
}

}  // namespace

Kranradkontakt kranradkontaktlesen(Berichtszustand& z) {
    const statik::Kranradsatz s = statik::kranradsatzlesen(z);
    const bericht::Dsgwerte& g = s.g;
    const Kranraddaten& d = s.d;
    Kranradkontakt k;
    if (!s.radblock) return k;
    k.gelesen = true;
    const core::Krantyp krantyp = z.kranform();
    project::Kranradkontakteingaben e;
    e.werkstoff = d.radwerkstoffart;
    e.hbwRad = zahl(d.hbwRad);
    e.hbwSchiene = zahl(d.hbwSchiene);
    e.Dw = g.Dradalt;
    e.b = statik::kranradkontaktbreite(krantyp, d, g.kopfbreitealt);
    e.unsauber = d.oberfläche == 1;
    e.führung = g.führungalt;
    e.spurspiel = g.spurspielalt;
    e.radstand = s.radstand;
    e.bh = core::hängekran(krantyp) ? zahl(d.b) : g.kopfbreitealt;
    e.führungsweite = g.führungsweite;
    e.radtoleranz = zahl(d.radtoleranz);
    if (g.führungalt != 0 && d.mitFührungsrollen) {
        const Führungsrollendaten& r = d.führung;
        // The roller's width W, as the static proof takes it.
        e.rolle = {r.werkstoffart - 3, zahl(r.hbw), zahl(r.dw), zahl(r.b), zahl(r.w), zahl(d.r3)};
    }
    const project::Kranradkontaktwerte w = project::kranradkontaktwerte(e);
    k.fft[1] = w.faktor1.value_or(0);
    k.fft[2] = w.faktor2;
    k.FRad = w.Frad;
    k.FSchiene = w.Fschiene;
    k.FRolle = w.Frolle;
    return k;
}

std::optional<Katzradnachweis> katzradnachweis(const Radermüdungsdaten& d,
                                               const project::Radsmclesung& s,
                                               const bericht::Katzradträger& träger,
                                               const std::optional<bericht::Katzradwerte>& rad,
                                               core::Krantyp krantyp, int j) {
    const auto t = static_cast<std::size_t>(j);
    const auto& katze = träger.katzen[t];
    const auto* satz = rad ? &rad->satz[t] : nullptr;
    if (!katze || !satz || !*satz || (*satz)->hbw == 0) return std::nullopt;
    Katzradnachweis k;
    project::Katzradermüdungseingaben& e = k.e;
    e.schieneaufträger = !(core::mitHängekatze(krantyp));
    e.werkstoff = (*satz)->werkstoffgruppe;
    e.hbwRad = (*satz)->hbw;
    e.hbwSchiene = rad->schienenhbw;
    e.D = katze->D;
    e.B = zahl((*satz)->B);
    e.r3w = zahl((*satz)->r3w);
    e.punktkontakt = rad->kontakt == 1;
    e.r3 = zahl(rad->r3);
    e.führung = katze->führung;
    e.spiel = katze->spiel;
    e.führungsbasis = katze->führungsbasis;
    e.radtoleranz = zahl(rad->radtoleranz);
    e.unsauber = rad->umgebung == 1;
    e.scRad = s.smc[5 + t];
    e.scSchiene = s.smc[4];
    k.F = katzradkraft(*katze, d, krantyp, j);
    return k;
}

std::vector<std::optional<Katzradnachweis>> katzradnachweise(const fs::path& pathakt,
                                                             const Datenbankordner& db,
                                                             const fs::path& pathdbmaterial,
                                                             core::Krantyp krantyp,
                                                             const Radermüdungsdaten& d) {
    std::vector<std::optional<Katzradnachweis>> v;
    const project::Radsmclesung s = project::Radsmcrücklesen(pathakt);
    if (!s.ok || !vorhanden(pathakt / "Katzrad")) return v;
    const Berichtsdateien dateien = berichtsdateienlesen(pathakt, db, krantyp);
    const auto träger = bericht::trägerlesenkatzrad(dateien, db, krantyp);
    const auto rad = bericht::katzradlesen(pathakt, pathdbmaterial, krantyp, dateien);
    const int anzahl = std::clamp<int>(träger.anzahl, 0, 3);
    for (int j = 0; j < anzahl; ++j) v.push_back(katzradnachweis(d, s, träger, rad, krantyp, j));
    return v;
}

std::optional<float> katzradkraft(const bericht::Laufkatzwerte& katze, const Radermüdungsdaten& d,
                                  core::Krantyp krantyp, int j) {
    const auto t = static_cast<std::size_t>(j);
    if (d.katzspur == 0) return std::nullopt;
    const auto& R = katze.lasten;  // R[kind][wheel]
    const double a = d.verz > d.acc ? d.verz : d.acc;
    const double eigen = double(d.katzL7[t]) * d.katzmasse[t] / d.katzspur;
    const double last = (double(d.lastwert[t]) + d.katzlam[t]) * d.KatzL9[t] / d.katzspur;
    float Fmax = 0;
    for (std::size_t w = 1; w <= 4; ++w) {
        const std::size_t partner = w % 2 == 1 ? w + 1 : w - 1;
        const float G = R[1][w];
        const std::size_t art = R[2][w] >= R[3][w] ? 2 : 3;
        const float L = R[art][w];
        const double Gsumme = double(G) + R[1][partner];
        const double Lsumme = double(L) + R[art][partner];
        if (Gsumme == 0 || Lsumme == 0) return std::nullopt;
        const double ΔG = eigen * G / Gsumme / 1000;
        const double ΔL = last * L / Lsumme / 1000;
        const auto Rt = static_cast<float>(std::fabs(a * ΔG) + (double(L) + G) + std::fabs(a * ΔL));
        if (Rt > Fmax) Fmax = Rt;
    }
    float F = static_cast<float>(double(Fmax) * d.risikowert);
    if (core::mitHängekatze(krantyp) && d.katzLa[t] > 0) F = F / 2;
    if (!std::isfinite(F)) return std::nullopt;
    return F;
}

void radermüdung(Berichtszustand& z, const Radermüdungsdaten& d) {
    // Without the wheel page's values every sc reads 0: each wheel proof says it is not made.
    const project::Radsmclesung s = project::Radsmcrücklesen(z.projekt.pathakt);
    if (vorhanden(z.projekt.pathakt / "Kranrad")) kranräder(z, d, s);
    if (vorhanden(z.projekt.pathakt / "Katzrad")) katzräder(z, d, s);
}

}  // namespace torvel::duo::ermuedung
