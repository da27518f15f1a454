#include "database/katzen/Katzdaten.h"

#include "core/Checked.h"
#include "core/Feldfolge.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/Tabellendatei.h"

namespace torvel::database {

namespace {

constexpr double erdbeschleunigung = 9.81;

class Zeilen {
  public:
    explicit Zeilen(const std::filesystem::path& datei)
        : w_(datei, core::SeqWriter::Mode::Atomic) {}
    void text(const std::string& text) { w_.line(text); }
    void zahl(const std::string& text) { w_.line(core::kommazupunkt(text)); }
    void null() { w_.line(" 0 "); }
    void falsch() { w_.line("False"); }
    void wert(float v) { w_.line(core::numberTextSingle(v)); }
    void flag(bool v) { w_.line(v ? "#TRUE#" : "#FALSE#"); }
    void zitat(const std::string& text) {
        w_.field(std::string_view(text));
        w_.endRecord();
    }
    void ganz(int v) { w_.line(std::to_string(v)); }
    void ganzMitLeer(int v) { w_.line(" " + std::to_string(v) + " "); }
    bool schließen() { return w_.close(); }

  private:
    core::SeqWriter w_;
};

float zahl(const std::string& text) { return zahlwert(text); }

// Masses of the record: dead mass, load-handling devices, hoist load.
struct Massen {
    float eigen, lam, last;
};
Massen massen(const Katzeingaben& e) {
    return {zahl(e.werte[1]), zahl(e.werte[2]), zahl(e.werte[3])};
}

// The six loads of the two axles from the dead mass and the two hook positions, in kg.
std::optional<Radlasten> achslasten(const Katzeingaben& e) {
    const float l1 = zahl(e.maße[0]), l2 = zahl(e.maße[1]);
    if (!(l2 > 0)) return std::nullopt;
    const Massen m = massen(e);
    const float eigen = zahl(e.maße[3]) - l1;
    const float p1 = zahl(e.maße[4]) - l1;
    const float p2 = zahl(e.maße[5]) - l1;
    const float t = (m.last + m.lam) / l2;
    Radlasten r{};
    r[1] = (l2 - eigen) * m.eigen / l2;
    r[2] = eigen * m.eigen / l2;
    r[3] = t * (l2 - p1);
    r[4] = t * p1;
    r[5] = t * (l2 - p2);
    r[6] = t * p2;
    return r;
}

}  // namespace

const char* katzordner(Katzenart art) {
    switch (art) {
        case Katzenart::hängekran:
            return "HK2TKatze";
        case Katzenart::einschienen:
            return "EKatze";
        case Katzenart::zweischienen:
            return "ZKatze";
        case Katzenart::winkel:
            return "WKatze";
    }
    return "";
}

int16_t Katzdatensatz::betriebsindex() const {
    for (int16_t i = 0; i < 3; ++i)
        if (betrieb[i]) return i;
    return 0;
}

std::optional<Radlasten> rechneekatzradlasten(const Katzeingaben& e) {
    std::optional<Radlasten> r = achslasten(e);
    if (!r) return r;
    for (int i = 1; i <= 6; ++i)
        (*r)[i] = static_cast<float>((*r)[i] * erdbeschleunigung * 0.5 / 1000);
    return r;
}

std::optional<Radlasten> rechnewkatzradlasten(const Katzeingaben& e) {
    std::optional<Radlasten> r = achslasten(e);
    if (!r) return r;
    for (int i = 1; i <= 6; ++i) (*r)[i] = static_cast<float>((*r)[i] * erdbeschleunigung / 1000);
    // Moments about the rail of the support: loads times the lever arms L8 and L10.
    const float l8 = zahl(e.maße[7]), l10 = zahl(e.maße[9]);
    for (int i = 1; i <= 6; ++i) (*r)[i + 6] = (*r)[i] * (i <= 2 ? l8 : l10);
    return r;
}

std::optional<Radlasten> rechnezkatzradlasten(const Katzeingaben& e, Katzenart art) {
    const float a = zahl(e.maße[1]);
    const float b = zahl(e.maße[spalteSk]);
    if (!(a > 0) || !(b > 0)) return std::nullopt;
    const float l1 = zahl(e.maße[0]);
    const float l4 = zahl(e.maße[3]), l5 = zahl(e.maße[4]), l6 = zahl(e.maße[5]);
    const float l8 = zahl(e.maße[7]), l10 = zahl(e.maße[9]);
    const Massen m = massen(e);
    const float last = m.lam + m.last;
    struct Lage {
        float masse, x, y;
    };
    const bool parallel = e.anordnung == 1;
    const Lage lagen[3] = {
        {m.eigen, l8 - l1, l4},
        parallel ? Lage{last, l5 - l1, l10} : Lage{last, l10 - l1, l5},
        parallel ? Lage{last, l6 - l1, l10} : Lage{last, l10 - l1, l6},
    };
    const double f = erdbeschleunigung / 1000 / b / a;
    const double teil = art == Katzenart::hängekran ? 0.5 : 1.0;
    Radlasten r{};
    for (int k = 0; k < 3; ++k) {
        const Lage& l = lagen[k];
        const float anteile[4] = {l.masse * (a - l.x) * (b - l.y), l.masse * l.x * (b - l.y),
                                  l.masse * (a - l.x) * l.y, l.masse * l.x * l.y};
        for (int j = 0; j < 4; ++j) {
            const float last_f = static_cast<float>(anteile[j] * f);
            r[1 + 4 * k + j] = static_cast<float>(last_f * teil);
        }
    }
    return r;
}

std::optional<Radlasten> radlasten(const Katzeingaben& e, Katzenart art) {
    switch (art) {
        case Katzenart::einschienen:
            return rechneekatzradlasten(e);
        case Katzenart::winkel:
            return rechnewkatzradlasten(e);
        default:
            return rechnezkatzradlasten(e, art);
    }
}

bool schreibeKatze(const std::filesystem::path& datei, Katzenart art, const Katzeingaben& e) {
    const std::optional<Radlasten> r = radlasten(e, art);
    if (!r) return false;
    Zeilen z(datei);
    z.text(e.bearbeiter);
    z.text(e.datum);
    const bool zweischienig = art == Katzenart::zweischienen || art == Katzenart::hängekran;
    int lastenzahl = 12;
    if (zweischienig) {
        z.ganz(e.anordnung == 1 ? 1 : 0);
        for (int i = 0; i < 10; ++i) z.zahl(e.maße[i]);
        z.zahl(e.maße[spalteSk]);
        z.zahl(e.maße[spalteD]);
        if (art == Katzenart::hängekran) {
            z.zahl(e.maße[spalteLi]);
            z.zahl(e.maße[spalteLa]);
        }
        z.null();
        z.null();
        for (int i = 1; i <= 16; ++i) z.zahl(e.werte[i]);
        z.null();
        z.null();
    } else {
        const int spalten = art == Katzenart::winkel ? 12 : 11;
        for (int i = 0; i < spalten; ++i) z.zahl(e.maße[i]);
        if (art == Katzenart::einschienen) z.null();
        for (int i = 1; i <= 16; ++i) z.zahl(e.werte[i]);
        if (art == Katzenart::winkel) {
            z.text(e.anordnung == 1 ? "1" : "0");
            z.null();
            if (e.anordnung == 1) {
                z.zahl(e.werte[17]);
                z.zahl(e.werte[18]);
            }
        } else {
            z.null();
            z.null();
            lastenzahl = 6;
        }
    }
    for (int i = 1; i <= lastenzahl; ++i) z.wert((*r)[i]);
    for (int i = 0; i < 3; ++i) z.flag(e.betrieb == i);
    z.falsch();
    z.falsch();
    z.zitat(e.hubklasse);
    z.zitat(e.antriebsklasse);
    z.ganz(e.antriebsart);
    if (art == Katzenart::zweischienen) {
        z.ganzMitLeer(e.führung);
        for (const std::string& wert : e.führungswerte) z.zahl(wert);
    } else if (art != Katzenart::hängekran) {
        z.zitat("");
        z.zitat("");
    }
    return z.schließen();
}

std::optional<Katzdatensatz> leseKatze(const std::filesystem::path& datei, Katzenart art) {
    const auto felder = core::felderlesen(datei);
    if (!felder) return std::nullopt;
    core::Feldfolge f(*felder);
    Katzdatensatz k;
    k.bearbeiter = f.text();
    k.datum = f.text();
    int lastenzahl = 12;
    if (art == Katzenart::zweischienen || art == Katzenart::hängekran) {
        k.anordnung = f.ganz();
        for (int i = 0; i < 10; ++i) k.maße[i] = f.zahl();
        k.maße[spalteSk] = f.zahl();
        k.maße[spalteD] = f.zahl();
        if (art == Katzenart::hängekran) {
            k.maße[spalteLi] = f.zahl();
            k.maße[spalteLa] = f.zahl();
        }
        f.überspringen(2);
        for (int i = 1; i <= 16; ++i) k.werte[i] = f.zahl();
        f.überspringen(2);
    } else {
        for (int i = 0; i < 12; ++i) k.maße[i] = f.zahl();
        for (int i = 1; i <= 18; ++i) k.werte[i] = f.zahl();
        if (art == Katzenart::winkel) {
            const auto anordnung = core::truncateTo<int16_t>(k.werte[17]);
            if (!anordnung) return std::nullopt;
            k.anordnung = *anordnung;
            if (k.anordnung == 1) {
                k.werte[17] = f.zahl();
                k.werte[18] = f.zahl();
            } else {
                k.werte[17] = k.werte[18] = 0;
            }
        } else {
            k.maße[spalteHmax] = 0;
            lastenzahl = 6;
        }
    }
    for (int i = 1; i <= lastenzahl; ++i) k.radlasten[i] = f.zahl();
    for (bool& flag : k.betrieb) flag = f.flag();
    f.flag();
    f.flag();
    k.hubklasse = f.text();
    k.antriebsklasse = f.text();
    k.antriebsart = f.ganz();
    if (art == Katzenart::zweischienen) {
        k.führung = f.ganz();
        for (std::string& wert : k.führungswerte) wert = f.text();
    }
    if (!f.gut()) return std::nullopt;
    return k;
}

}  // namespace torvel::database
