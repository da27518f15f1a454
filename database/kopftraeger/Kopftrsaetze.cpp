#include "database/kopftraeger/Kopftrsaetze.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Feldwert.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "sectioncalc/Tabellen.h"
#include "sectionengine/Querschnittsausgabe.h"

namespace torvel::database {

namespace fs = std::filesystem;

namespace {

// Eleven section values and five stiffener values.
constexpr int kopfwerte = 16;
constexpr int punktwerte = 7;

float zahlvon(const std::string& text) {
    return static_cast<float>(core::parseFileNumber(core::entferneleerzeichen(text)).value_or(0));
}

std::string punkt(const std::string& text) {
    std::string mit = text;
    std::replace(mit.begin(), mit.end(), ',', '.');
    return mit;
}

std::string einzel(float wert) { return core::numberTextSingle(wert); }

Satzzeile zeile(std::string text) { return {std::move(text), false}; }
Satzzeile zitat(std::string text) { return {std::move(text), true}; }
Satzzeile wahrheit(bool wert) { return {wert ? "#TRUE#" : "#FALSE#", false}; }

// Values von to bis of an output, as the engine wrote them.
void übernehmen(Satz& satz, const Motorausgabe& a, int von, int bis) {
    for (int k = von; k <= bis; ++k) satz.push_back(zeile(a.wert(k)));
}

bool istzahl(const std::string& text) {
    return core::entferneleerzeichen(text).empty() || core::parseFileNumber(text).has_value();
}

bool wahr(const std::string& text) { return text == "#TRUE#" || text == "True" || text == "-1"; }

}  // namespace

float Motorausgabe::zahl(int k) const { return zahlvon(wert(k)); }

Motorausgabe leseMotorausgabe(const fs::path& datei) {
    Motorausgabe a;
    auto ausgabe = section::querschnittsausgabelesen(datei);
    if (!ausgabe) return a;
    const bool fehler = ausgabe->fehlerform() || !ausgabe->kopfganz();
    a.stand = fehler ? Motorausgabe::Stand::Fehler : Motorausgabe::Stand::Gelesen;
    a.posten = std::move(ausgabe->posten);
    return a;
}

std::string auftragszahl(const std::string& text) { return einzel(zahlvon(punkt(text))); }

bool satzschreiben(const fs::path& datei, const Satz& satz) {
    core::SeqWriter schreiber(datei, core::SeqWriter::Mode::Atomic);
    if (!schreiber.isOpen()) return false;
    for (const Satzzeile& z : satz) {
        if (z.zitiert) {
            schreiber.field(z.text);
            schreiber.endRecord();
        } else {
            schreiber.line(z.text);
        }
    }
    return schreiber.close();
}

// --- Box end carriages ---

namespace {
enum Kastenspalte { L1, L2, d, H, B, TO, TU, TI, TA, P, OS, D };
}

std::vector<std::string> kastenauftrag(const Kastenkopftr& k) {
    const auto z = [&](int spalte) { return zahlvon(punkt(k.abmessung[spalte])); };
    return {"11",
            "0",
            einzel(z(B)),
            einzel(z(TO)),
            einzel(z(B)),
            einzel(z(TU)),
            einzel(z(H) - z(TO) - z(TU)),
            einzel(z(TI)),
            einzel(z(B) - z(TI) - z(TA)),
            einzel(z(TA)),
            "0",
            "1",
            "0"};
}

std::vector<std::string> dauftrag(const Kastenkopftr& k) {
    std::vector<std::string> zeilen{"101", "0"};
    for (int spalte = d; spalte <= TA; ++spalte)
        zeilen.push_back(auftragszahl(k.abmessung[spalte]));
    return zeilen;
}

bool mitDLauf(const Kastenkopftr& k) { return zahlvon(punkt(k.abmessung[d])) != 0; }

std::optional<Satz> kastensatz(const Kastenkopftr& k, const Motorausgabe& kasten,
                               const Motorausgabe* dschnitt) {
    // Stress points 2, 3, 6 and 7 of the box are values 24 to 37 and 52 to 65.
    if (kasten.stand != Motorausgabe::Stand::Gelesen || kasten.werte() < 65) return std::nullopt;
    if (dschnitt && (dschnitt->stand != Motorausgabe::Stand::Gelesen ||
                     dschnitt->werte() < kopfwerte + 4 * punktwerte))
        return std::nullopt;
    Satz satz{zeile(core::encodeCommas(k.bearbeiter)), zeile(k.datum), zeile("1")};
    for (int spalte = L1; spalte <= OS; ++spalte) satz.push_back(zeile(k.abmessung[spalte]));
    satz.push_back(zeile(k.rmin));
    satz.push_back(zeile(k.rmax));
    satz.push_back(wahrheit(k.anschluss == 0));
    satz.push_back(wahrheit(k.anschluss == 1));
    for (const std::string& masse : k.massen) satz.push_back(zeile(masse));
    satz.push_back(zeile("-2"));
    satz.push_back(zeile(k.abmessung[D]));
    satz.push_back(zeile(k.fy));
    satz.push_back(zitat(k.werkstoff));
    satz.push_back(zeile(k.naht1));
    satz.push_back(zeile(k.naht2));
    satz.push_back(zeile(k.durch1 ? "1" : "0"));
    satz.push_back(zeile(k.durch2 ? "1" : "0"));
    satz.push_back(zeile(kasten.wert(1)));
    satz.push_back(zeile(kasten.wert(5)));
    const auto kastenblock = [&] {
        übernehmen(satz, kasten, 1, 11);
        übernehmen(satz, kasten, 24, 37);
        übernehmen(satz, kasten, 52, 65);
    };
    if (dschnitt) {
        übernehmen(satz, *dschnitt, 1, 11);
        übernehmen(satz, *dschnitt, 17, dschnitt->werte());
    } else {
        kastenblock();
    }
    kastenblock();
    return satz;
}

std::optional<Kastenkopftr> leseKastenkopftr(const fs::path& datei) {
    return kastenkopftraus(kopftrfelderlesen(datei));
}

std::optional<Kastenkopftr> kastenkopftraus(const std::optional<Kopftrfelder>& satz) {
    Kopftrfolge l(satz);
    Kastenkopftr k;
    k.bearbeiter = core::decodeCommas(l.text());
    k.datum = l.text();
    l.text();
    for (int spalte = L1; spalte <= OS; ++spalte) k.abmessung[spalte] = l.text();
    k.rmin = l.text();
    k.rmax = l.text();
    const bool a = wahr(l.text());
    const bool b = wahr(l.text());
    // Both flags set: B, as the editor's option buttons take them in order.
    k.anschluss = b ? 1 : a ? 0 : 2;
    for (std::string& masse : k.massen) masse = l.text();
    k.abmessung[D] = "200";
    const std::string marke = l.text();
    k.alteform = !istzahl(marke);
    if (k.alteform) {
        k.werkstoff = marke;
    } else {
        k.abmessung[D] = l.text();
        k.fy = l.text();
        k.fysatz = k.fy;
        if (k.fy == "0") k.fy = "235";
        k.werkstoff = l.text();
    }
    k.naht1 = l.text();
    k.naht2 = l.text();
    for (float& wert : k.durchwert) wert = zahlvon(l.text());
    k.durch1 = k.durchwert[0] == 1;
    k.durch2 = k.durchwert[1] == 1;
    if (!l.gut()) return std::nullopt;
    return k;
}

namespace {

// Reads numbers field by field; a field that is no number ends the read as a missing one.
// A number of the section values: blanks aside, finite in single precision.
bool satzzahl(const std::string& text) {
    const auto wert = core::parseFileNumber(core::entferneleerzeichen(text));
    return wert && std::isfinite(*wert) && std::abs(*wert) <= 3.4e38;
}

class Zahlleser {
  public:
    explicit Zahlleser(Kopftrfolge& l) : l_(l) {}
    float zahl() {
        const std::string text = l_.text();
        if (!satzzahl(text)) ok_ = false;
        return ok_ ? static_cast<float>(*core::parseFileNumber(core::entferneleerzeichen(text)))
                   : 0.0f;
    }
    bool ok() const { return ok_ && l_.gut(); }

  private:
    Kopftrfolge& l_;
    bool ok_ = true;
};

// The engine's values from the area on; the shear centre always follows the angle.
Satzquerschnittswerte querschnittswerte(Zahlleser& z, bool mitSchubmittelpunkt) {
    Satzquerschnittswerte w;
    for (float* wert : {&w.A, &w.Ay, &w.Az, &w.It, &w.Iy, &w.Iz, &w.ys, &w.zs, &w.psi})
        *wert = z.zahl();
    if (mitSchubmittelpunkt) {
        w.ysmp = z.zahl();
        w.zsmp = z.zahl();
    }
    return w;
}

Spannungspunkt spannungspunkt(Zahlleser& z) {
    Spannungspunkt p{};
    for (float& wert : p) wert = z.zahl();
    return p;
}

}  // namespace

std::optional<Kastenquerschnitt> kastenquerschnittaus(const std::optional<Kopftrfelder>& satz) {
    Kopftrfolge l(satz);
    l.überspringen(21);
    // Records before the wheel data have no marker, no D and no strength value.
    if (istzahl(l.text())) l.überspringen(3);
    l.überspringen(4);
    Zahlleser z(l);
    Kastenquerschnitt k;
    k.hauptA = z.zahl();
    k.hauptIy = z.zahl();
    k.lauf = querschnittswerte(z, true);
    for (Spannungspunkt& p : k.punkte) p = spannungspunkt(z);
    if (!z.ok()) return std::nullopt;
    Zahlleser z2(l);
    const Satzquerschnittswerte haupt = querschnittswerte(z2, false);
    if (!z2.ok()) return k;
    k.haupt = haupt;
    z2.zahl();
    z2.zahl();
    std::array<Spannungspunkt, 4> punkte{};
    for (Spannungspunkt& p : punkte) p = spannungspunkt(z2);
    if (z2.ok()) k.hauptpunkte = punkte;
    return k;
}

std::optional<Satzquerschnitt> satzquerschnittaus(const std::optional<Kopftrfelder>& satz,
                                                  int ersteZeile, int punkte) {
    Kopftrfolge l(satz);
    l.überspringen(ersteZeile - 1);
    Zahlleser z(l);
    Satzquerschnitt q;
    q.werte = querschnittswerte(z, true);
    for (int i = 0; i < 5; ++i) z.zahl();
    for (int i = 0; i < punkte; ++i) q.punkte.push_back(spannungspunkt(z));
    if (!z.ok()) return std::nullopt;
    return q;
}

namespace {
// The first field of a box record's run values, after the main A and Iy.
std::size_t kastenlauffeld(const Kopftrfelder& satz) {
    const std::string* marke = satz.feld(21);
    return (marke && istzahl(*marke) ? 25 : 22) + 4 + 2;
}
}  // namespace

std::size_t kopftrmindestfelder(const Kopftrfelder& satz, Kopftrart art) {
    // Eleven section values, then five stiffener values or four stress points.
    if (art == Kopftrart::hprofil) return 21 + 11 + 5;
    if (art == Kopftrart::hänge) return 31 + 11 + 5;
    return kastenlauffeld(satz) + 11 + 4 * 7;
}

std::array<std::size_t, 4> rahmenquerschnittsfelder(const Kopftrfelder& satz, Kopftrart art) {
    // A, Ay, Az, It, Iy, Iz: A and the three moments.
    const auto felder = [](std::size_t a) {
        return std::array<std::size_t, 4>{a, a + 3, a + 4, a + 5};
    };
    if (art == Kopftrart::hprofil) return felder(21);
    if (art == Kopftrart::hänge) return felder(31);
    // As kastenquerschnittaus: the marker, D and strength value where the record has them, the
    // main A and Iy, the run's eleven values and four stress points, then the second block.
    const std::size_t lauf = kastenlauffeld(satz);
    const std::size_t haupt = lauf + 11 + 4 * 7;
    for (std::size_t i = haupt; i < haupt + 9; ++i)
        if (const std::string* f = satz.feld(i); !f || !satzzahl(*f)) return felder(lauf);
    return felder(haupt);
}

// --- H-profile end carriages ---

namespace {
enum Hprofspalte { hL1, hL2, hH, hB, hT, hS, hr, hP, hOS, hD };
}

std::vector<std::string> hprofauftrag(const Hprofkopftr& k) {
    std::vector<std::string> zeilen{"102", "0"};
    for (int spalte : {hH, hB, hS, hT, hr}) zeilen.push_back(auftragszahl(k.abmessung[spalte]));
    return zeilen;
}

std::optional<Satz> hprofsatz(const Hprofkopftr& k, const Motorausgabe& ausgabe) {
    if (ausgabe.stand != Motorausgabe::Stand::Gelesen ||
        ausgabe.werte() < kopfwerte + 6 * punktwerte)
        return std::nullopt;
    Satz satz{zeile(core::encodeCommas(k.bearbeiter)), zeile(k.datum), zeile("3")};
    for (const std::string& wert : k.abmessung) satz.push_back(zeile(wert));
    satz.push_back(zeile(k.rmin));
    satz.push_back(zeile(k.rmax));
    for (const std::string& masse : k.massen) satz.push_back(zeile(masse));
    satz.push_back(zitat(k.werkstoff));
    satz.push_back(zitat(k.serie));
    satz.push_back(zitat(k.größe));
    for (int wert = 1; wert <= ausgabe.werte(); ++wert)
        satz.push_back(zeile(einzel(ausgabe.zahl(wert))));
    return satz;
}

std::optional<Hprofkopftr> leseHprofkopftr(const fs::path& datei) {
    return hprofkopftraus(kopftrfelderlesen(datei));
}

std::optional<Hprofkopftr> hprofkopftraus(const std::optional<Kopftrfelder>& satz) {
    Kopftrfolge l(satz);
    Hprofkopftr k;
    k.bearbeiter = core::decodeCommas(l.text());
    k.datum = l.text();
    l.text();
    for (std::string& wert : k.abmessung) wert = l.text();
    k.rmin = l.text();
    k.rmax = l.text();
    for (std::string& masse : k.massen) masse = l.text();
    k.werkstoff = l.text();
    k.serie = l.text();
    k.größe = l.text();
    if (!l.gut()) return std::nullopt;
    return k;
}

// --- Suspension-crane end carriages ---

namespace {

constexpr int dimensionszeilen = 14;

// Grid columns of the profile values H, B, s, t, r and of their second places.
struct Profilspalten {
    int h, b, s, t, r;
    int b2, t2;  // BU, TU in position 0; -1 elsewhere
};
Profilspalten profilspalten(int16_t lage) {
    if (lage == 0) return {2, 3, 7, 4, 8, 5, 6};
    return {2, 3, 5, 4, 6, -1, -1};
}

bool mitProfil(const Hängekopftr& k) {
    if (k.lage == 0) return !k.serie.empty() && !k.größe.empty();
    return k.lage >= 2;
}

const std::string& zelle(const Hängekopftr& k, int spalte) {
    static const std::string leer;
    return spalte >= 0 && spalte < static_cast<int>(k.abmessung.size()) ? k.abmessung[spalte]
                                                                        : leer;
}

}  // namespace

int hängespalten(int16_t lage) { return lage == 2 ? 14 : lage == 3 ? 13 : 12; }

const char* hängeköpfe(int16_t lage) {
    switch (lage) {
        case 1:
            return "L1|L10|H|BO|TO|BU|TU|TS|AS|P|US|D";
        case 2:
            return "L1|L10|H|B|T|TS|r|Ta|L2|P|US|D|L3|L4";
        case 3:
            return "L1|L10|H|B|T|TS|r|L2|L3|P|US|D|L4";
        default:
            return "L1|L10|H|BO|TO|BU|TU|TS|r|P|US|D";
    }
}

int16_t hängecode(int16_t lage) {
    constexpr int16_t codes[] = {110, 1, 120, 121};
    return codes[std::clamp<int16_t>(lage, 0, 3)];
}

bool hängeprofilstimmt(const Hängekopftr& k, const Profilwerte& p) {
    const Profilspalten s = profilspalten(k.lage);
    bool gleich = zelle(k, s.h) == p[0] && zelle(k, s.b) == p[1] && zelle(k, s.s) == p[2] &&
                  zelle(k, s.t) == p[3] && zelle(k, s.r) == p[4];
    if (s.b2 >= 0) gleich = gleich && zelle(k, s.b2) == p[1] && zelle(k, s.t2) == p[3];
    return gleich;
}

std::optional<Profilwerte> hängeprofilwerte(const Hängekopftr& k) {
    if (!mitProfil(k) || (k.lage >= 2 && k.größe.empty())) return std::nullopt;
    const Profilspalten s = profilspalten(k.lage);
    return Profilwerte{zelle(k, s.h), zelle(k, s.b), zelle(k, s.s), zelle(k, s.t), zelle(k, s.r)};
}

float hängesteghöhe(const Hängekopftr& k) {
    const auto z = [&](int spalte) { return zahlvon(punkt(zelle(k, spalte))); };
    return z(2) - z(4) - z(6);
}

std::vector<std::string> hängeauftrag(const Hängekopftr& k) {
    // A negative entry is a constant; the box's engine takes its web height in place of H.
    constexpr int steg = 100;
    static const std::vector<std::vector<int>> spalten = {{2, 3, 7, 4, 8, 8, -20, 5, 7, 6},
                                                          {3, 4, 5, 6, steg, 7, 8},
                                                          {2, 3, 5, 4, 6, 7},
                                                          {2, 3, 5, 4, 6}};
    std::vector<std::string> zeilen{std::to_string(hängecode(k.lage)), "0"};
    for (int spalte : spalten[std::clamp<int16_t>(k.lage, 0, 3)]) {
        if (spalte == steg)
            zeilen.push_back(einzel(hängesteghöhe(k)));
        else
            zeilen.push_back(spalte < 0 ? std::to_string(-spalte) : punkt(zelle(k, spalte)));
    }
    zeilen.push_back("0");
    return zeilen;
}

std::optional<Satz> hängesatz(const Hängekopftr& k, const Profilwerte& profilwerte,
                              const Motorausgabe& ausgabe) {
    const bool rinne = k.lage >= 2;
    const int punkte = rinne ? 4 : k.lage == 0 ? 7 : 8;
    if (ausgabe.stand != Motorausgabe::Stand::Gelesen ||
        ausgabe.werte() < kopfwerte + punkte * punktwerte)
        return std::nullopt;
    Satz satz{zeile(core::encodeCommas(k.bearbeiter)), zeile(k.datum),
              zeile(std::to_string(k.lage))};
    for (int i = 0; i < dimensionszeilen; ++i) satz.push_back(zeile(zelle(k, i)));
    satz.push_back(zeile(k.rmin));
    satz.push_back(zeile(k.rmax));
    for (const std::string& masse : k.massen) satz.push_back(zeile(masse));

    std::string z24 = k.lage == 1 ? k.fy : rinne ? "U" : k.serie;
    std::string z25 = k.lage == 1 ? " " : k.größe;
    if (mitProfil(k) && !hängeprofilstimmt(k, profilwerte)) z24 = z25 = " ";
    satz.push_back(zeile(z24));
    satz.push_back(zeile(z25));
    satz.push_back(zitat(k.werkstoff));
    satz.push_back(zitat(k.werkstoffTA));
    satz.push_back(zeile(core::kommazupunkt(k.naht1)));
    satz.push_back(zeile(k.durch1 ? " 1" : " 0"));
    satz.push_back(zeile(core::kommazupunkt(k.lage == 2 ? k.fy : k.naht2)));
    satz.push_back(zeile(k.durch2 ? " 1" : " 0"));

    if (!rinne) {
        for (int wert = 1; wert <= ausgabe.werte(); ++wert)
            satz.push_back(zeile(einzel(ausgabe.zahl(wert))));
        return satz;
    }
    // Two channels back to back: areas and moments doubled, the engine's points halved
    // and mirrored. Values 9 to 16 stand in full whatever the sign of ZS, so the points
    // always begin at the same line.
    for (int wert = 1; wert <= 6; ++wert) satz.push_back(zeile(einzel(2 * ausgabe.zahl(wert))));
    for (int wert = 7; wert <= kopfwerte; ++wert) satz.push_back(zeile(einzel(ausgabe.zahl(wert))));
    for (bool gespiegelt : {false, true}) {
        for (int p = 0; p < 4; ++p) {
            for (int j = 1; j <= punktwerte; ++j) {
                const float wert = ausgabe.zahl(kopfwerte + p * punktwerte + j) * 0.5f;
                satz.push_back(zeile(einzel(gespiegelt && (j == 3 || j == 6) ? -wert : wert)));
            }
        }
    }
    return satz;
}

std::optional<Hängekopftr> leseHängekopftr(const fs::path& datei) {
    return hängekopftraus(kopftrfelderlesen(datei));
}

std::optional<Hängekopftr> hängekopftraus(const std::optional<Kopftrfelder>& satz) {
    Kopftrfolge l(satz);
    Hängekopftr k;
    k.bearbeiter = core::decodeCommas(l.text());
    k.datum = l.text();
    const float lage = zahlvon(l.text());
    if (!(lage >= 0 && lage <= 3)) return std::nullopt;
    k.lage = static_cast<int16_t>(lage);
    k.abmessung.resize(static_cast<std::size_t>(hängespalten(k.lage)));
    for (std::string& wert : k.abmessung) wert = l.text();
    l.überspringen(dimensionszeilen - hängespalten(k.lage));
    k.rmin = l.text();
    k.rmax = l.text();
    for (std::string& masse : k.massen) masse = l.text();
    const std::string z24 = l.text();
    const std::string z25 = l.text();
    if (k.lage == 1) k.fy = z24;
    if (k.lage == 0) k.serie = z24;
    if (k.lage != 1) k.profilreihe = z24 == " " ? std::string() : z24;
    if (k.lage != 1) k.größe = z25;
    k.werkstoff = l.text();
    k.werkstoffTA = l.text();
    k.naht1 = l.text();
    k.durchwert[0] = zahlvon(l.text());
    k.durch1 = k.durchwert[0] == 1;
    const std::string z30 = l.text();
    if (k.lage == 2) k.fy = z30;
    if (k.lage == 1) k.naht2 = z30;
    k.durchwert[1] = zahlvon(l.text());
    k.durch2 = k.durchwert[1] == 1;
    if (!l.gut()) return std::nullopt;
    k.fysatz = k.fy;
    if ((k.lage == 1 || k.lage == 2) && (k.fy.empty() || k.fy == "0")) k.fy = "235";
    // A dropped profile name is a blank.
    if (k.serie == " ") k.serie.clear();
    if (k.größe == " ") k.größe.clear();
    return k;
}

std::optional<int16_t> satzkennung(const fs::path& datei) {
    return satzkennung(kopftrfelderlesen(datei));
}

std::optional<int16_t> satzkennung(const std::optional<Kopftrfelder>& satz) {
    const std::string* lage = satz ? satz->feld(2) : nullptr;
    return lage ? core::fieldInt16(*lage) : std::nullopt;
}

std::optional<Profilwerte> profilsuchen(const fs::path& pathtext, const std::string& serie,
                                        const std::string& größe) {
    if (serie.empty()) return std::nullopt;
    return project::profillesen(pathtext, serie, größe);
}

}  // namespace torvel::database
