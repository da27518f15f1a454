#include "solo/report/statik/Traegernachweis.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Umbruch.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "platform/Drawing.h"
#include "project/compute/Punktspannung.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Lokalspannungen.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Schnittkraftzeilen.h"
#include "project/report/Spannungsnachweise.h"
#include "solo/compute/statik/Statik.h"
#include "solo/compute/traeger/Traeger.h"
#include "solo/report/statik/Beulnachweise.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Lastfallausgabe.h"
#include "solo/report/statik/Nahtlinien.h"
#include "solo/report/statik/Statikzeilen.h"
#include "solo/report/statik/Steifennachweis.h"
#include "solo/report/statik/Vergleichsspannung.h"
#include "solo/report/statik/Winkellokalspannung.h"

namespace torvel::solo::statik {

using core::Krantyp;

using statikdruck::aus;
using statikdruck::text;
using statikdruck::umbruch;
using statikdruck::y;

namespace {

char buchstabe(int16_t gruppe) { return static_cast<char>('A' + gruppe - 1); }

constexpr int textSchräglauf = 495;  // the skewing row under B5's design forces

}  // namespace

std::string schräglaufkopf(const Schräglaufvariante& v) {
    return "B5  (" + text(173) + (v.richtung == 1 ? " + X)" : " - X)");
}

std::string schräglaufvariantetext(const Schräglaufvariante& v) {
    std::string s = "    " + text(v.lage == 1 ? 15 : 17);
    if (v.rollenwahl)
        s += ", " + text(286) + ": " + text(151) + " " + std::to_string(v.führungskraft);
    if (v.sinn < 0) s += ", " + text(494);
    return s;
}

std::string kombinationskopf(int16_t gruppe, int16_t lfindex, core::Krantyp krantyp,
                             int16_t kombizeile, bool wechsel) {
    const std::string g(1, buchstabe(gruppe));
    if (gruppe != 3) {
        const bool z15 = kombizeile == 15;
        const std::string n = std::to_string(lfindex);
        if (wechsel && lfindex != 1) return g + n + " (" + text(23) + (z15 ? " - X )" : " + X )");
        return g + n + " (" + text(22) + (z15 ? " + X)" : " - X)");
    }
    struct Kopf {
        const char* nummer;
        int text;
        const char* sonst;
        const char* z15;
        const char* z16;
    };
    static const Kopf köpfe[] = {{"3 ", 68, "", "", ""},
                                 {"3 ", 69, " )", " + X)", " - X)"},
                                 {"4 ", 70, " )", " - X)", " + X)"},
                                 {"6 ", 149, " )", " - X)", " + X)"},
                                 {"7 ", 148, "", "", ""}};
    if (lfindex < 3 || lfindex > 7) return g + std::to_string(lfindex);
    const Kopf& k = köpfe[lfindex - 3];
    const char* suffix = krantyp != core::Krantyp::einträgerWinkelkatze ? k.sonst
                         : kombizeile == 15                             ? k.z15
                                                                        : k.z16;
    return g + k.nummer + text(k.text) + suffix;
}

std::string kombinationskennung(int16_t gruppe, int16_t lfindex) {
    std::string nummer = lfindex == 5 && gruppe == 3 ? "4" : std::to_string(lfindex);
    if (gruppe == 2 && lfindex == 9) nummer = "5";
    if (gruppe == 3 && lfindex == 3) nummer = "3 (stat.)";
    if (gruppe == 3 && lfindex == 4) nummer = "3 (dyn.)";
    return text(360) + " " + text(361) + " " + std::string(1, buchstabe(gruppe)) + nummer;
}

void pufferwegausgabe(float pufferwegkr, float umax, const std::string& fehlertext0,
                      project::Berichtslauf& lauf) {
    umbruch(245);
    aus().Print();
    project::pufferwegausgabe(pufferwegkr, umax, "umax", lauf, fehlertext0);
}

project::Legendenfaktoren legendenfaktoren(const Statikkontext& k) {
    project::Legendenfaktoren f;
    f.anzahlkatzen = k.anzahlkatzen;
    f.fi2 = k.fi2;
    f.fi2c = k.fi2c;
    f.fi5ka = k.fi5ka;
    f.fi5kr = k.fi5kr;
    f.fipos = k.fipos;
    f.fiL = k.fiL;
    f.fi7 = k.fi7;
    f.hallenbetrieb = k.hallenbetrieb;
    f.risikobeiwert = k.risikobeiwert;
    return f;
}

namespace {

// What the proof printers take besides the context.
struct Trägerlauf {
    Statikkontext& k;
    project::Berichtslauf& lauf;
    std::string fehlertext0;  // the failure list's name of the combination proved
};

// A row of a table with its label at the left margin on the same line.
void zeilemitmarke(int marke, const Schnittkrafttabelle& t, int16_t zeile) {
    const float y0 = y();
    common::druckexy(0, y0, text(marke));
    schnittkraftzeile5(y0, t, zeile);
}

void kopf(const Statikkontext& k) {
    platform::DrawingOutput& a = aus();
    a.setFontSize(16);
    a.Print(text(40) + "  " + project::nachweismaske(k.xK + k.kragarm1, "####,###.0#") + " [mm]");
    a.setFontSize(10);
    if (static_cast<float>(k.nachweiskatze) != k.maßgebendekatze) a.Print(text(150));
    a.Print();
    a.setFontSize(12);
    a.Print(text(41));
    a.Print(text(242));
    a.Print(text(46));
    float yl = 0;
    lastfallausgabe(yl, k.anzahlkatzen, k.T);
    if (!k.hallenbetrieb) zeilemitmarke(66, k.T, 11);
    if (k.krantyp == Krantyp::einträgerHängekran) {
        zeilemitmarke(375, k.T, 13);
        zeilemitmarke(376, k.T, 14);
    }
    float x = 0, yy = y();
    teilsicherheitslegende(x, yy, k.krantyp);
}

void kopfzeile(const Statikkontext& k, const Kombinationsbeweis& b, const Beweisrichtung& r) {
    platform::DrawingOutput& a = aus();
    const int16_t gruppe = b.gruppe;
    if (gruppe == 3 && b.lfindex == 1) {
        const float y0 = y();
        const std::string s = std::string(1, buchstabe(gruppe)) + "1 (";
        a.PrintOnLine(s);
        const auto w1 = static_cast<float>(a.TextWidth(s));
        a.setFontName("Symbol");
        const auto w2 = static_cast<float>(a.TextWidth("F"));
        common::druckexy(w1, y0 - 0.3f, "F");
        a.setFontName("Times New Roman");
        common::druckexy(w1 + w2, y0, "2,c)");
        return;
    }
    if (b.schräglauf) {
        a.Print(schräglaufkopf(*b.schräglauf));
        a.setFontSize(12);
        a.Print(schräglaufvariantetext(*b.schräglauf));
        return;
    }
    const bool wechsel = b.stand.beschleunigungw != b.stand.accw;
    a.Print(kombinationskopf(gruppe, b.lfindex, k.krantyp, r.kombizeile, wechsel));
}

void legende(const Statikkontext& k, const Kombinationsbeweis& b, const Beweisrichtung& r) {
    project::Legendenfaktoren f = legendenfaktoren(k);
    f.fi7 = b.stand.fi7;
    const float s = r.richtungsfaktor;
    const int16_t lfindex = b.lfindex;
    if (lfindex == 1) {
        f.accA = s * k.acc;
        f.accB = s * b.stand.accw;
    } else {
        f.accA = s * k.beschleunigung;
        f.accB = s * b.stand.beschleunigungw;
    }
    const float lfc3 = b.stand.beschleunigunglfc3;
    f.accprobe = lfindex == 1 ? lfc3 : s * lfc3;
    f.accnot = lfindex == 1 ? k.notverz : s * k.notverz;
    faktorenlegende(b.gruppe, lfindex, f, feld, k.krantyp);
}

// B5 carries an axial force: its design row with N, and under it the skewing row by name.
void schräglaufkräfte(const Statikkontext& k, const Kombinationsbeweis& b, int16_t zeile) {
    const bool winkel = k.krantyp == Krantyp::einträgerWinkelkatze;
    if (winkel)
        project::schnittkraftkopf(3, 42, false);
    else
        schnittkraftkopfET(1);
    umbruch(260);
    const Zeilensicht t{b.T};
    if (winkel)
        project::trägerzeile(y(), t, b.R[static_cast<std::size_t>(zeile)], zeile);
    else
        project::schnittkraftzeile6(y(), t, zeile);
    const float erste = winkel ? 31.0f : 55.0f, abstand = winkel ? 23.5f : 24.0f;
    const float yz = project::zeilenname(text(textSchräglauf), erste, t(schräglaufzeile, 0));
    for (int c = 0; c < Schnittkrafttabelle::komponenten; ++c)
        project::kraftzahl(erste + abstand * static_cast<float>(c), yz, t(schräglaufzeile, c));
}

void bemessungskräfte(const Statikkontext& k, const Kombinationsbeweis& b,
                      const Beweisrichtung& r) {
    platform::DrawingOutput& a = aus();
    umbruch(250);
    a.setFontSize(12);
    const int16_t zeile = r.kombizeile;
    if (b.schräglauf) {
        schräglaufkräfte(k, b, zeile);
    } else {
        schnittkraftkopfET(k.krantyp == Krantyp::einträgerWinkelkatze ? 3 : 0);
        umbruch(260);
        if (k.krantyp != Krantyp::einträgerWinkelkatze)
            schnittkraftzeile5(y(), b.T, zeile);
        else
            schnittkraftzeileWK(y(), b.T, b.R[static_cast<std::size_t>(zeile)], zeile);
    }
    a.Print();
    common::kopfumbruch(258);
    if (k.krantyp != Krantyp::einträgerWinkelkatze || core::unterWinkelkatzträgern(k.qtyp))
        a.Print(text(48));
    else if (core::abWinkelkatzträgern(k.qtyp))
        a.Print(text(3));
}

// The von Mises lines of the point stresses s as v proved them; after A1 the stiffener check.
void vergleich(Trägerlauf& l, const project::Punktspannungen& s, const Trägervergleich& v,
               const Steifenprüfung& steifen) {
    Statikkontext& k = l.k;
    project::Berichtsziel ziel{l.lauf, l.fehlertext0, k.nurmax};
    if (v.geprüft) vergleichszeilen(vergleichswerte(k, s), v.befund, v.grenze, ziel);
    steifenzeilen(steifen, l.lauf);
}

// The buckling lines under text 58: rolled sections row by row, welded ones panel by panel.
void beulzeilen(Trägerlauf& l, const Trägerbeulbefund& b) {
    const Statikkontext& k = l.k;
    if (b.gewalzt) {
        project::iprofilbeulblock(b.profil, project::einträgerbeulen.gruppenüberschrift, l.lauf,
                                  l.fehlertext0);
        return;
    }
    project::Berichtsziel ziel{l.lauf, l.fehlertext0, k.nurmax};
    stegbeulblock(b.steg, ziel);
}

void beweise(Trägerlauf& l, const Kombinationsbeweis& b, const Beweisrichtung& r) {
    Statikkontext& k = l.k;
    platform::DrawingOutput& a = aus();
    project::Berichtsziel ziel{l.lauf, l.fehlertext0, k.nurmax};
    const project::Punktspannungen& s = r.spannungen;
    vergleich(l, s, r.vergleich, r.steifen);
    a.Print();
    umbruch(250);
    a.setFontSize(12);
    const Radkräfte& rk = r.radkraft;
    if (k.krantyp != Krantyp::einträgerWinkelkatze) {
        a.setFontSize(10);
        for (const auto& [t, wert] : {std::pair{55, rk.radkraft1}, std::pair{56, rk.radkraft2}}) {
            a.setCurrentX(20);
            a.Print(text(t) + "  " + project::nachweismaske(wert, "###0.0##") + " [kN]");
        }
        project::lokalzeilen(r.lokal, 3, ziel);
    }
    if (k.krantyp == Krantyp::einträgerWinkelkatze && core::unterWinkelkatzträgern(k.qtyp)) {
        a.setFontSize(10);
        a.setCurrentX(20);
        a.Print(text(300) + "  " + project::nachweismaske(rk.radkraft1, "###0.0##") + " [kN]");
        winkellokalzeilen(r.winkellokal, ziel);
    }
    umbruch(240);
    a.setFontSize(10);
    nahtblöcke(r.nähte, ziel);
    a.Print();
    umbruch(240);
    a.Print(text(58));
    beulzeilen(l, r.beulen);
    if (r.seitenverhältnismeldung) {
        a.setForeColor(platform::vbRed);
        a.Print(common::messagetextlesen(988));
        a.setForeColor(platform::vbBlack);
    }
    if (b.pufferweg) pufferwegausgabe(b.pufferweg->weg, b.pufferweg->grenze, l.fehlertext0, l.lauf);
}

// Each direction's block kept on one page with its tail (welds, buckling), as high as the
// block before it printed on one page, with a line to spare; höhe carries that height on.
void kombination(Statikkontext& k, project::Berichtslauf& lauf, const Kombinationsbeweis& b,
                 double& höhe) {
    platform::DrawingOutput& a = aus();
    Trägerlauf l{k, lauf};
    for (const Beweisrichtung& r : b.richtungen) {
        a.setFontSize(14);
        if (b.lfindex > 1) a.Print();
        umbruch(230);
        if (!r.bewiesen) continue;
        const common::Blockhalt halt(höhe > 0 ? höhe + 5 : 0);
        const double anfang = a.CurrentY();
        kopfzeile(k, b, r);
        legende(k, b, r);
        bemessungskräfte(k, b, r);
        l.fehlertext0 = kombinationskennung(b.gruppe, b.lfindex);
        beweise(l, b, r);
        if (a.CurrentY() > anfang) höhe = a.CurrentY() - anfang;
    }
}

// The girder's printers at a cantilever root: they print the root's findings the record
// carries.
class Trägerkragarmprüfer final : public Kragarmprüfer {
  public:
    Trägerkragarmprüfer(Statikkontext& k, project::Berichtslauf& lauf) : l{k, lauf} {}

    void spannungen(const Schnittkrafttabelle&, int16_t, bool,
                    const std::optional<Wurzelbefund>& wurzel,
                    project::Berichtsziel& ziel) override {
        l.fehlertext0 = ziel.fehlertext0;
        const Wurzelbefund& b = wurzel.value();
        vergleich(l, b.spannungen, b.vergleich, b.steifen);
    }
    void nähte(float, bool, const Kombinationszustand&, const std::optional<Wurzelbefund>& wurzel,
               project::Berichtsziel& ziel) override {
        nahtblöcke(wurzel.value().nähte, ziel);
    }
    void beulen(const std::optional<Wurzelbefund>& wurzel, project::Berichtsziel& ziel) override {
        l.fehlertext0 = ziel.fehlertext0;
        beulzeilen(l, wurzel.value().beulen);
    }

  private:
    Trägerlauf l;
};

}  // namespace

std::unique_ptr<Kragarmprüfer> kragarmprüfer(Statikkontext& k, project::Berichtslauf& lauf) {
    return std::make_unique<Trägerkragarmprüfer>(k, lauf);
}

void trägernachweis(Statikkontext& k, project::Berichtslauf& lauf) {
    const Trägerbemessung t = trägerbemessung(k);
    platform::DrawingOutput& a = aus();
    kopf(k);
    double höhe = 0;
    for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
        umbruch(220);
        a.setFontSize(14);
        a.Print();
        const Beweisgruppe& g = t.gruppen[static_cast<std::size_t>(gruppe - 1)];
        umbruch(220);
        {
            // The group's title (two lines) goes on with its first block where that moves on.
            const common::Blockhalt titel(höhe > 0 ? 2 * a.TextHeight() + höhe + 5 : 0);
            if (gruppe == 1) {
                a.Print(text(47));
                a.Print();
            } else if (gruppe == 2) {
                a.Print(text(65));
                if (g.beschleunigungnegativ) common::messageausgeben(190);
            } else {
                a.Print(text(67));
            }
        }
        for (const Kombinationsbeweis& b : t.kombinationen)
            if (b.gruppe == gruppe) kombination(k, lauf, b, höhe);
    }
}

}  // namespace torvel::solo::statik
