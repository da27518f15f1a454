#include "solo/Krandaten.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/Feldwert.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/SeqText.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using project::Krandatenfolge;
using project::mitpunkt;

namespace {

// A typed number for the file: "," as ".", an empty input as 0.
std::string zahltext(const std::string& text) { return text.empty() ? "0" : mitpunkt(text); }

std::string bisPunkt(const std::string& text) { return text.substr(0, text.find('.')); }

// The leading number of a text, 0 when it starts with none.
double führendezahl(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string zahl;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) zahl += text[i++];
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c))
            zahl += text[i];
        else if (text[i] == '.' && !punkt) {
            punkt = true;
            zahl += '.';
        } else
            break;
    }
    return core::parseFileNumber(zahl).value_or(0);
}

// A number taken into an Integer: rounded half to even; false beyond 16 bits.
bool ganzzahl(float wert, int16_t& ziel) {
    const double gerundet = core::roundHalfEven(wert);
    if (!(gerundet >= std::numeric_limits<int16_t>::min() &&
          gerundet <= std::numeric_limits<int16_t>::max()))
        return false;
    ziel = static_cast<int16_t>(gerundet);
    return true;
}

// The numbers of a mass row after its name.
template <std::size_t N>
std::array<float, N> massenwerte(Krandatenfolge& f) {
    f.text();
    std::array<float, N> zeile{};
    for (float& wert : zeile) wert = f.zahl();
    return zeile;
}

std::vector<project::Massenzeile> belegteZeilen(const Massengrid& g) {
    std::vector<project::Massenzeile> zeilen;
    for (int j = 1; j <= 9; ++j) {
        if (!g.zeilebelegt(j)) continue;
        const auto& z = g.zelle[static_cast<std::size_t>(j)];
        zeilen.push_back({z[1], std::vector<std::string>(z.begin() + 2, z.end())});
    }
    return zeilen;
}

// Fills the page value by value; false at the first value that cannot be read.
struct Seitenfüllung {
    Krandatenfolge& f;

    bool text(std::string& ziel) {
        std::string t = f.text();
        if (f.gut) ziel = t;
        return f.gut;
    }
    bool flag(bool& ziel) {
        const bool wert = f.flag();
        if (f.gut) ziel = wert;
        return f.gut;
    }
    bool grid(Massengrid& g) {
        const int16_t n = f.anzahl();
        for (int j = 1; f.gut && j <= n; ++j) {
            if (j > 9) return false;  // the grid has no row for it
            auto& zeile = g.zelle[static_cast<std::size_t>(j)];
            for (std::size_t c = 1; c < zeile.size(); ++c)
                if (!text(zeile[c])) return false;
        }
        return f.gut;
    }
};

bool seitelesen(Krandatenfolge& f, Kranprojekt& p, Krandatenseite& s,
                const std::function<void()>& kopfträgerklick) {
    Seitenfüllung l{f};
    std::string bearbeiter;
    if (!l.text(bearbeiter)) return false;
    s.namebearbeiter = core::decodeCommas(bearbeiter);
    if (!l.text(s.Datum)) return false;
    for (int i = 0; i < 3; ++i)
        if (!l.text(s.Krandaten[static_cast<std::size_t>(i)])) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!l.text(s.KranKatzCombo[i]) || !l.flag(s.RichtungsOption0[2 * i]) ||
            !l.flag(s.RichtungsOption0[2 * i + 1]))
            return false;
    for (Massengrid& g : s.Flexgrid)
        if (!l.grid(g)) return false;

    p.noentry = true;
    bool gelesen = l.text(s.KopfträgerCombo);
    if (gelesen && kopfträgerklick) kopfträgerklick();
    for (std::size_t i = 0; gelesen && i < 3; ++i) gelesen = l.flag(s.Führungsoption[i]);
    p.noentry = false;
    if (!gelesen) return false;

    if (!l.text(s.Krandaten[3])) return false;
    if (p.krantyp == 0) {
        s.AsymKt = führendezahl(s.Krandaten[3]) != 0;
        if (!s.AsymKt) s.Krandaten[3].clear();
    }
    std::string puffer;
    if (!l.text(puffer)) return false;
    const std::size_t punkt = puffer.find('.');
    s.Krandaten[4] = puffer.substr(0, punkt);
    s.Krandaten[5] = punkt == std::string::npos ? puffer : puffer.substr(punkt + 1);
    if (!l.text(s.Krandaten[6])) return false;
    std::string asym;
    if (!l.text(asym)) return false;
    if (asym != "0" && !asym.empty()) {
        s.AsymKt = true;
        p.KtAsymm = true;
        s.Krandaten[7] = asym;
    }
    return true;
}

}  // namespace

bool Massengrid::zeilebelegt(int zeile) const {
    const auto& z = zelle[static_cast<std::size_t>(zeile)];
    for (std::size_t c = 1; c < z.size(); ++c)
        if (!z[c].empty()) return true;
    return false;
}

fs::path krandatenpfad(const fs::path& pathakt) { return pathakt / "Krandaten"; }

bool krandatenspeichern(Kranprojekt& p, Krandatenseite& s, const std::string& heute) {
    for (std::string& name : s.KranKatzCombo)
        if (name.empty()) name = "0";
    if (s.KopfträgerCombo.empty()) s.KopfträgerCombo = "0";
    // A "," typed as the decimal sign would end the field on reading.
    s.Krandaten[4] = bisPunkt(mitpunkt(s.Krandaten[4]));
    s.Krandaten[5] = bisPunkt(mitpunkt(s.Krandaten[5]));

    core::SeqWriter w(krandatenpfad(p.pathakt), core::SeqWriter::Mode::Atomic);
    w.line(core::encodeCommas(p.bearbeiter));
    w.line(heute);
    for (int i = 0; i < krandatenblöcke.werte; ++i)
        w.line(mitpunkt(s.Krandaten[static_cast<std::size_t>(i)]));
    for (std::size_t i = 0; i < 3; ++i) {
        project::Katzplatz k{s.KranKatzCombo[i], s.RichtungsOption0[2 * i],
                             s.RichtungsOption0[2 * i + 1]};
        project::katzplatzschreiben(w, k);
    }
    project::massenschreiben(w, belegteZeilen(s.Flexgrid[0]),
                             krandatenblöcke.einzelmassefelder - 1);
    project::massenschreiben(w, belegteZeilen(s.Flexgrid[1]),
                             krandatenblöcke.streckenmassefelder - 1);
    w.field(std::string_view(s.KopfträgerCombo)).endRecord();
    for (const bool f : s.Führungsoption) w.field(f).endRecord();
    w.line(mitpunkt(s.Krandaten[3]));
    w.line(s.Krandaten[4] + "." + s.Krandaten[5]);
    w.line(zahltext(s.Krandaten[6]));
    w.line(p.krantyp == 2 && s.Krandaten7sichtbar ? zahltext(s.Krandaten[7]) : std::string("0"));
    if (!w.close()) return false;
    s.Datum = heute;
    p.change = false;
    s.Frame_Krandaten = false;
    return true;
}

void krandatenset(Kranprojekt& p, Krandatenseite& s, const std::function<void()>& kopfträgerklick) {
    p.change = false;
    auto r = project::krandatei(krandatenpfad(p.pathakt));
    if (!r) return;
    Krandatenfolge f{*r};
    seitelesen(f, p, s, kopfträgerklick);
    p.change = false;
}

void krandatenleeren(Kranprojekt& p, Krandatenseite& s) {
    for (int i = 0; i < 3; ++i) s.Krandaten[static_cast<std::size_t>(i)].clear();
    s.KranKatzCombo = {"0", "0", "0"};
    s.RichtungsOption0 = {true, false, true, false, true, false};
    for (Massengrid& g : s.Flexgrid)
        for (std::size_t j = 1; j <= 9; ++j)
            for (std::size_t c = 1; c < g.zelle[j].size(); ++c) g.zelle[j][c].clear();
    s.KopfträgerCombo = "0";
    s.Führungsoption = {true, false, false};
    s.Frame_Krandaten = false;
    p.change = false;
}

project::Katzenwahl suchekatze(const fs::path& pathakt) {
    return project::suchekatze(krandatenpfad(pathakt), krandatenblöcke);
}

Kopfträgerwahl suchektname(const fs::path& pathakt) {
    Kopfträgerwahl wahl;
    const auto satz = core::krandatensatzlesen(krandatenpfad(pathakt), krandatenblöcke);
    if (!satz) return wahl;
    const std::string* radstand = core::Krandatensatz::feld(satz->kopf, 2);
    wahl.radstand = project::eingabezahl(radstand ? *radstand : std::string());
    wahl.ktname = satz->kopfträger.value_or(std::string());
    const bool benannt = wahl.ktname != "0" && !wahl.ktname.empty();
    const std::string* erstesflag = core::Krandatensatz::feld(satz->schluss, 0);
    const std::optional<bool> spurkränze =
        benannt && erstesflag ? core::fieldBool(*erstesflag) : std::nullopt;
    wahl.ok = spurkränze.has_value();
    wahl.fall3 = wahl.ok && !*spurkränze ? 1 : 0;
    return wahl;
}

void kranlesenstatikET(const Kranprojekt& p, Kranstatik& w) {
    w.kragarm1 = 0;
    w.kragarm2 = 0;
    w.ok = false;
    auto r = project::krandatei(krandatenpfad(p.pathakt));
    if (!r) return;
    Krandatenfolge f{*r};
    f.überspringen(2);
    w.radstand = f.zahl();
    const float wert1 = f.zahl();
    if (p.krantyp == 1 || p.krantyp == 2)
        if (!ganzzahl(wert1, w.kragarm1)) return;
    w.spurspiel = f.zahl();

    const fs::path& katzordner = p.krantyp == 1 ? p.pathdbwk : p.pathdbek;
    // The named trolleys close up over empty slots, as suchekatze gives them.
    w.anzahlkatzen = 0;
    for (std::string& name : w.katzname) name = "0";
    for (std::size_t i = 0; i < 3 && f.gut; ++i) {
        const std::string name = f.text();
        const bool benannt = f.gut && name != "0";
        const auto n = static_cast<std::size_t>(w.anzahlkatzen);
        if (benannt) {
            w.katzname[n] = name;
            ++w.anzahlkatzen;
            std::error_code fehler;
            if (!core::isSinglePathComponent(name) ||
                !fs::is_regular_file(katzordner / name, fehler))
                return;
        }
        const bool plus = f.flag(), minus = f.flag();
        if (!benannt) continue;
        if (plus) w.katzrichtung[n] = 1;
        if (minus) w.katzrichtung[n] = 2;
    }

    w.anzahlpunktmassen = f.anzahl();
    for (int b = 0; f.gut && b < w.anzahlpunktmassen; ++b) {
        const auto& zeile = w.punktmassen.emplace_back(massenwerte<4>(f));
        w.gesamtmasse += zeile[0];
    }
    w.anzahlvertMassen = f.anzahl();
    for (int b = 0; f.gut && b < w.anzahlvertMassen; ++b) {
        const auto& zeile = w.vertMassen.emplace_back(massenwerte<5>(f));
        // mass per metre over the loaded length in millimetres
        w.gesamtmasse += (zeile[3] - zeile[2]) * zeile[0] / 1000;
    }
    w.ktname = f.text();
    for (int16_t g = 0; g < 3; ++g)
        if (f.flag()) w.führung = g;
    const float r1 = f.zahl();
    w.pufferstop = f.text();
    w.Hkorrwert = f.zahl();
    w.Asymwert = f.zahl();
    // Masses that add up beyond single precision are damage, never an infinite sum.
    w.ok = f.gut && ganzzahl(r1, w.kragarm2) && std::isfinite(w.gesamtmasse);
}

}  // namespace torvel::solo
