#include "solo/files/Girder.h"

#include <cmath>
#include <set>

#include "core/Feldwert.h"
#include "core/FileBytes.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "project/files/Girderpfad.h"
#include "sectionengine/Querschnittsausgabe.h"
#include "statics/Schienenliste.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

constexpr double dichte = 7.85, g = 9.81, grad = 0.0174533;

// A typed number with "," or "."; 0 for none.
float zahl(const std::string& text) { return core::girderfeldzahl(text).value_or(0); }

// ------------------------------------------------------------------------------ reading

// What the reader keeps of the page values beyond the outputs.
struct Seitenrest {
    float schottdicke = 0;
    std::optional<float> hs;
};

// Where a welded girder's material list QuMatCombo(index) goes: the angle trolley's first
// name stored is werkstoff1.
std::string& werkstoffziel(Trägerdaten& d, core::Krantyp krantyp, int16_t index) {
    const bool wk = krantyp == core::Krantyp::einträgerWinkelkatze;
    if (index == 0) return d.werkstoff[wk ? 1 : 0];
    if (index == 1) return d.werkstoff[wk ? 0 : 1];
    return d.werkstoff[static_cast<std::size_t>(index - 2)];
}

// How much of a welded girder's file a reader needs whole: head and page values, the section
// values too, or everything.
enum class Teil { seite, querschnitt, alles };

// A girder's file through its description (core::Einträgerlesung for a welded girder,
// core::Walzträgerlesung for a rolled one): the outputs in file order, each number as the file
// holds it. False when the part needed is short or a value before the girder name is no number
// (the values before it stay); after the name such a value keeps the caller's.
template <class Lesung>
class Satzleser {
  public:
    explicit Satzleser(Lesung l) : l_(std::move(l)), felder_(felder(l_)) {}
    // The fields are known by their addresses.
    Satzleser(const Satzleser&) = delete;
    Satzleser& operator=(const Satzleser&) = delete;
    const auto& satz() const { return l_.satz; }
    bool gelesen(const void* feld) const { return felder_.count(feld) != 0; }
    void zahl(float& ziel, const std::string& feld) {
        if (kaputt_ || !gelesen(&feld)) return;
        if (const auto z = core::girderfeldzahl(feld))
            ziel = *z;
        else if (!nachsichtig_)
            kaputt_ = true;
    }
    void text(std::string& ziel, const std::string& feld) {
        if (!kaputt_ && gelesen(&feld)) ziel = feld;
    }
    void nachsichtig() { nachsichtig_ = true; }
    bool kaputt() const { return kaputt_; }
    core::Girderstand stand() const { return l_.stand; }

  private:
    static std::set<const void*> felder(core::Einträgerlesung& l) {
        return core::einträgerfelder(l);
    }
    static std::set<const void*> felder(core::Walzträgerlesung& l) {
        return core::walzträgerfelder(l);
    }
    Lesung l_;
    std::set<const void*> felder_;
    bool kaputt_ = false, nachsichtig_ = false;
};
using Geschweißtleser = Satzleser<core::Einträgerlesung>;
using Walzleser = Satzleser<core::Walzträgerlesung>;

// Head and page values: the engine input (for the angle trolley with the second web, the rail
// flag, the H-profile's texts, the diaphragm spacing), the stiffener rows, diaphragm and weld
// values, materials, the weld metal and the weld options.
void seitelesen(Geschweißtleser& l, core::Krantyp krantyp, Trägerdaten& d, Seitenrest& r) {
    const core::Einträgersatz& s = l.satz();
    const bool wk = krantyp == core::Krantyp::einträgerWinkelkatze;
    d.qtyp0 = static_cast<int16_t>(s.code);
    const std::pair<float*, const std::string*> kopf[] = {
        {&d.stegwinkel, &s.winkel}, {&d.ogurtbreite, &s.BO}, {&d.ogurtdicke, &s.TO},
        {&d.ugurtbreite, &s.BU},    {&d.ugurtdicke, &s.TU},  {&d.steghöhe, &s.HS},
        {&d.stegdicke, &s.TS1},     {&d.schottbreite, &s.AS}};
    for (const auto& [ziel, feld] : kopf) l.zahl(*ziel, *feld);
    d.steg2höhe = d.steghöhe;
    d.steg2dicke = d.stegdicke;
    if (wk) {
        l.zahl(d.steg2dicke, s.TS2);
        if (core::abWinkelkatzträgern(s.code)) l.zahl(d.steg2höhe, s.HS2);
        if (l.gelesen(&s.mittragend)) d.schienemittragend = static_cast<int16_t>(s.mittragend);
        if (s.profilteil())
            for (std::size_t i = 0; i < d.hwert.size(); ++i) l.text(d.hwert[i], s.hwert[i]);
    }
    for (std::size_t j = 0; j < s.steifen.size(); ++j) {
        if (l.gelesen(&s.steifen[j].k)) d.st0[j][0] = static_cast<float>(s.steifen[j].k);
        for (std::size_t i = 0; i < 4; ++i) l.zahl(d.st0[j][i + 1], s.steifen[j].werte[i]);
    }
    if (s.halbprofilcode()) {
        l.zahl(d.hprofilhöhe, s.halbprofil[0]);
        l.zahl(d.hprofilsteg, s.halbprofil[1]);
    }
    l.zahl(d.schottabstand, s.schottabstand);
    l.zahl(r.schottdicke, s.schottdicke);
    l.zahl(d.amassog, s.amassog);
    l.zahl(d.amassug, s.amassug);
    // Shmass; for the angle trolley the effective weld stands in its place.
    l.zahl(d.shmass, wk ? s.naht : s.shmass);
    if (wk) {
        l.zahl(d.schienenhöhe, s.schienenhöhe);
        l.zahl(d.schienenbreite, s.schienenbreite);
    }
    for (int16_t i : {0, 1, 4, 5})
        if (wk || i < 2)
            l.text(werkstoffziel(d, krantyp, i),
                   s.werkstoff[static_cast<std::size_t>(i < 2 ? i : i - 2)]);
    if (!s.fy.empty()) l.zahl(d.fybrnaht, s.fy);
    if (l.gelesen(&s.doppelkehlnaht)) d.doppelkehlnaht = static_cast<int16_t>(s.doppelkehlnaht);
    if (l.gelesen(&s.ugurtnaht)) d.ugurtnaht = static_cast<int16_t>(s.ugurtnaht);
    if (l.gelesen(&s.gammasm)) d.gammasmugwert = zahl(s.gammasm);
    if (wk && core::unterWinkelkatzträgern(s.code) && l.gelesen(&s.hmass)) r.hs = zahl(s.hmass);
    if (s.profilteil()) l.text(d.werkstoff[4], s.profilwerkstoff);
}

// The area and the second moments of the engine's results.
struct Querwerte {
    float A = 0, iy = 0, iz = 0;
};

// Girder name and date (a file from before the name holds neither), then the engine's results:
// the section values, the five stiffener values into the first places of the rows of st0, the
// stress points.
template <class Leser>
void nachspannlesen(Leser& l, const std::string& heute, Trägerdaten& d, Querwerte& q) {
    const auto& s = l.satz();
    if (!s.ohnename && l.gelesen(&s.name)) {
        if (!s.name.empty()) d.Trägername = s.name;
        d.qudatum = core::girderdatum(s.datum) ? s.datum : heute;
        l.nachsichtig();
    }
    if (s.werte.size() < 9) return;
    float ay = 0, az = 0, zs = d.zs;
    float* const ziele[] = {&q.A, &ay, &az, &d.ait, &q.iy, &q.iz, &d.ys, &zs, &d.apsi};
    for (std::size_t i = 0; i < 9; ++i) l.zahl(*ziele[i], s.werte[i]);
    d.zs = std::abs(zs);
    d.ysmp = d.ys;
    d.zsmp = d.zs;
    if (zs < 0 && s.werte.size() == 11) {
        l.zahl(d.ysmp, s.werte[9]);
        l.zahl(d.zsmp, s.werte[10]);
    }
    for (std::size_t i = 0; i < 5; ++i)
        if (l.gelesen(&s.arten[i])) d.st0[i][0] = static_cast<float>(s.arten[i]);
    d.ehs.clear();
    for (const auto& p : s.punkte) {
        if (d.ehs.size() == ehszeilen) return;
        std::array<float, 7> punkt{};
        for (std::size_t i = 0; i < 7; ++i) l.zahl(punkt[i], p[i]);
        d.ehs.push_back(punkt);
    }
}

// Whether the part needed was read whole (a stress point beyond the table's is damage).
template <class Leser>
bool ganzgelesen(const Leser& l, Teil teil, const Trägerdaten& d) {
    if (l.kaputt()) return false;
    const core::Girderstand stand = l.stand();
    const auto& s = l.satz();
    switch (teil) {
        case Teil::seite:
            return stand > core::Girderstand::kopf;
        case Teil::querschnitt:
            return s.werte.size() >= 9 && l.gelesen(&s.werte.back());
        case Teil::alles:
            return stand == core::Girderstand::ganz && s.punkte.size() == d.ehs.size();
    }
    return false;
}

// A rolled girder's values: the profile (for 110 the lower one's flange), its materials and
// the parallel-flange flag.
void walzseitelesen(Walzleser& l, Trägerdaten& d) {
    const core::Walzträgersatz& s = l.satz();
    d.qtyp0 = static_cast<int16_t>(s.code);
    const auto& p = s.profil;
    const std::pair<float*, const std::string*> profil[] = {{&d.trägerhöhe, &p[0]},
                                                            {&d.ogurtbreite, &p[1]},
                                                            {&d.stegdicke, &p[2]},
                                                            {&d.ogurtdicke, &p[3]}};
    for (const auto& [ziel, feld] : profil) l.zahl(*ziel, *feld);
    d.ugurtbreite = d.ogurtbreite;
    d.ugurtdicke = d.ogurtdicke;
    if (s.unterprofil()) {
        l.zahl(d.ugurtbreite, s.unten[2]);
        l.zahl(d.ugurtdicke, s.unten[4]);
    }
    d.steghöhe = d.trägerhöhe - d.ogurtdicke - d.ugurtdicke;
    l.text(d.werkstoff[0], s.werkstoff[0]);
    d.werkstoff[1] = d.werkstoff[0];
    if (s.unterprofil()) l.text(d.werkstoff[1], s.werkstoff[1]);
    if (l.gelesen(&s.parallelflansch)) d.parallelflansch = static_cast<int16_t>(s.parallelflansch);
}

Trägerlesestand gewalztableiten(const Trägerauftrag& a, Trägerdaten& d, float A) {
    d.stegwinkel = d.amassug = d.amassog = d.schottbreite = d.shmass = 0;
    d.ugurtnaht = d.doppelkehlnaht = 0;
    d.gammasmugwert = 1.0f;
    d.npu = 6;
    const double L = double{a.span} - a.ktrbreite;
    if (L == 0) return Trägerlesestand::nullteiler;
    const double m = A * L * dichte / 1e6;
    d.metergewicht = m * g / L;
    return Trägerlesestand::gelesen;
}

Trägerlesestand geschweißtableiten(const Trägerauftrag& a, Trägerdaten& d, float A,
                                   const Seitenrest& r) {
    d.npu = static_cast<int16_t>(d.ehs.size());
    const bool wk = a.krantyp == core::Krantyp::einträgerWinkelkatze;
    const double L = double{a.span} - a.ktrbreite;
    if (L == 0 || d.schottabstand == 0) return Trägerlesestand::nullteiler;
    double fläche = A;
    if (wk && d.schienemittragend == 0)
        // A rail of the list is stored as its height and its negated size.
        fläche += d.schienenbreite < 0 ? project::listenschienenfläche(a.pathtext, d.schienenbreite)
                                       : double{d.schienenhöhe} * d.schienenbreite;
    double m = fläche * L * dichte / 1e6;
    double n = a.span / double{d.schottabstand};
    if (a.krantyp == core::Krantyp::einträgerHängekran) n += 2;
    const double alpha = d.stegwinkel * grad;
    if (wk)
        m += dichte * n * r.schottdicke * d.schottbreite * d.steg2höhe / 1e6;
    else
        m += dichte * n * r.schottdicke * (d.schottbreite + std::sin(alpha) * d.steghöhe) *
             d.steghöhe / 1e6;
    d.metergewicht = m * g / L;
    if (wk) {
        d.trägerhöhe = d.steg2höhe + d.ugurtdicke + d.ogurtdicke + d.schienenhöhe;
        if (core::unterWinkelkatzträgern(d.qtyp0) && r.hs) d.steg2höhe = *r.hs;
    } else {
        d.trägerhöhe =
            static_cast<float>(std::cos(alpha) * d.steghöhe + d.ugurtdicke + d.ogurtdicke);
    }
    // The bottom of a rolled-web girder is half a rolled profile.
    if (core::gewalzterSteg(d.qtyp0)) d.trägerhöhe += d.hprofilhöhe - d.ugurtdicke;
    return Trägerlesestand::gelesen;
}

// ------------------------------------------------------------------------------ writing

bool leerodernull(const std::string& text) { return text.empty() || text == "0"; }

// Message 22: implausible proportions of a welded box of crane types 0 and 2.
bool plausibilitätswarnung(const Girderseite& s) {
    if (s.krantyp == core::Krantyp::einträgerWinkelkatze || gewalztergirder(s.krantyp, s.qtyp) ||
        core::gewalzterSteg(s.qtyp) || core::walzstegbandende(s.qtyp))
        return false;
    const float bu = zahl(s.Abmessung[2]), tu = zahl(s.Abmessung[3]);
    const float steg = zahl(s.Abmessung[5]), bs = zahl(s.Abmessung[7]);
    // No bottom flange is as implausible as a bad ratio.
    if (tu == 0) return true;
    const float r = steg / tu;
    return (bu - bs - 2 * steg) * 8 < bu || r < 0.15f || r > 0.8f || steg > 12;
}

// The angle trolley's rail: as typed for "A-Sch", else height and negated size from the list.
std::string schienenwert(const Girderseite& s, int16_t i, const fs::path& pathtext) {
    if (s.ASchiene == "A-Sch" && core::überUntergurtkästen(s.qtyp))
        return core::kommazupunkt(s.Abmessung[i == 0 ? 10 : 11]);
    const auto werte = project::leseASchiene(pathtext, s.ASchiene);
    if (!werte) return "0";
    return core::numberTextSingle(i == 0 ? project::schienenwert(*werte, 3)
                                         : -project::schienenwert(*werte, 0));
}

class Seitenschreiber {
  public:
    Seitenschreiber(core::SeqWriter& w, const Girderseite& s, const fs::path& pathtext,
                    Girderschreiben& e)
        : w_(w), s_(s), pathtext_(pathtext), e_(e) {}

    void schreibe(const Girderzeile& z) {
        if (z.feld == Girderfeld::Nahtmaterial) {
            nahtmaterial(z);
            return;
        }
        const std::string wert = text(z);
        if (z.zitiert)
            zitat(wert);
        else
            w_.line(wert);
    }

    void zitat(std::string_view t) {
        w_.field(t);
        w_.endRecord();
    }

  private:
    // The value of a line as the file holds it; numbers typed with "," get a ".".
    std::string text(const Girderzeile& z) {
        const auto i = static_cast<std::size_t>(z.index);
        const auto ziffer = [](bool wert) { return std::string(wert ? "1" : "0"); };
        switch (z.feld) {
            case Girderfeld::Abmessung: {
                const std::string wert = i == 6 && !s_.Abmessung6sichtbar ? "0" : s_.Abmessung[i];
                if (z.pflichtlabel >= 0 && leerodernull(wert)) fehlt(z.pflichtlabel);
                return core::kommazupunkt(wert);
            }
            case Girderfeld::Schienenwert:
                return schienenwert(s_, z.index, pathtext_);
            case Girderfeld::QuMatCombo:
                return s_.QuMatCombo[i];
            case Girderfeld::doppelkehlnaht:
                return ziffer(s_.doppelkehlnaht);
            case Girderfeld::ugurtnaht:
                return ziffer(s_.ugurtnaht);
            case Girderfeld::ComboUG:
                return s_.ComboUG;
            case Girderfeld::GammasmUG:
                return s_.GammasmUG;
            case Girderfeld::Combo1:
                return s_.Combo1[i];
            case Girderfeld::Profilname:
                return s_.Combo1[s_.Combo1[0] == "IPE" ? 6 : 1];
            case Girderfeld::Trägername:
                return s_.Trägername;
            case Girderfeld::Typ:
                return s_.Typ;
            case Girderfeld::CheckParallelflansch:
                return ziffer(s_.CheckParallelflansch);
            case Girderfeld::Nahtmaterial:
                break;
        }
        return {};
    }

    // Checked with either edition; stored after the marker -1 only when it matters.
    void nahtmaterial(const Girderzeile& z) {
        const std::string& wert = s_.Abmessung[static_cast<std::size_t>(z.index)];
        if (wert == "0" || (wert.empty() && s_.v2025)) fehlt(z.pflichtlabel);
        if (s_.v2025 && zahl(wert) != 235) {
            w_.line("-1");
            w_.line(core::kommazupunkt(wert));
        }
    }

    void fehlt(int16_t label) {
        e_.vollständig = false;
        e_.meldungen.push_back({16, label});
    }

    core::SeqWriter& w_;
    const Girderseite& s_;
    const fs::path& pathtext_;
    Girderschreiben& e_;
};

// The engine input of this section, whole and of the page's code.
bool eingabepasst(const std::string& bytes, const Girderseite& s) {
    if (gewalztergirder(s.krantyp, s.qtyp)) {
        const core::Walzträgerlesung l = core::walzträgersatzlesen(bytes, false);
        return l.satz.code == s.qtyp.wert() && l.sätze == core::walzträgereingabe(l.satz);
    }
    const core::Einträgerlesung l =
        core::einträgersatzlesen(bytes, s.krantyp == core::Krantyp::einträgerWinkelkatze);
    return l.satz.code == s.qtyp.wert() && l.sätze == core::einträgereingabe(l.satz);
}

// A whole result by the girder file's rules: code and tangent any text, every later item a
// number; the shear centre only after a negative centroid line, then the five stiffener values
// and whole stress points, at most ehszeilen.
bool ganzesergebnis(const std::vector<std::string>& posten) {
    namespace l = section::ausgabelayout;
    std::size_t i = l::querschnittswerte;
    const auto zahlen = [&](std::size_t anzahl) {
        for (const std::size_t ende = i + anzahl; i < ende; ++i)
            if (i >= posten.size() || !core::girderfeldzahl(posten[i])) return false;
        return true;
    };
    if (!zahlen(l::schubmittelpunkt - l::querschnittswerte)) return false;
    const bool schubmittelpunkt = *core::girderfeldzahl(posten[l::zs]) < 0;
    if ((schubmittelpunkt && !zahlen(2)) || !zahlen(l::steifen)) return false;
    const std::size_t rest = posten.size() - i;
    return rest % l::punktwerte == 0 && rest / l::punktwerte <= ehszeilen && zahlen(rest);
}

// The engine output's items, when it holds a whole result.
std::optional<std::vector<std::string>> ergebnisfelder(const fs::path& datei) {
    auto ausgabe = section::querschnittsausgabelesen(datei);
    if (!ausgabe || !ganzesergebnis(ausgabe->posten)) return std::nullopt;
    return std::move(ausgabe->posten);
}

}  // namespace

bool gewalztergirder(core::Krantyp krantyp, core::Querschnittscode qtyp) {
    return krantyp != core::Krantyp::einträgerWinkelkatze && core::walzträgercode(qtyp, false);
}

std::vector<Girderzeile> seitenwerte(core::Krantyp krantyp, core::Querschnittscode q) {
    using F = Girderfeld;
    std::vector<Girderzeile> z;
    const auto plus = [&z](Girderzeile zeile, bool gilt = true) {
        if (gilt) z.push_back(zeile);
    };
    if (gewalztergirder(krantyp, q)) {
        for (const F feld : {F::Combo1, F::Profilname, F::Trägername, F::Typ})
            plus({feld, 0, true});
        plus({F::QuMatCombo, 2, true});
        plus({F::CheckParallelflansch});
        plus({F::QuMatCombo, 3, true}, core::gewalztesHProfil(q));
        return z;
    }
    const bool wk = krantyp == core::Krantyp::einträgerWinkelkatze;
    plus({F::Abmessung, 8, false, 8});
    plus({F::Abmessung, 9, false, 9}, !wk);
    plus({F::Abmessung, 12, false, 12});
    plus({F::Abmessung, 13, false, 13});
    plus({F::Abmessung, 15, false, 15}, !wk && !core::gewalzterSteg(q));
    plus({F::Abmessung, 6}, wk);
    plus({F::Schienenwert, 0}, wk);
    plus({F::Schienenwert, 1}, wk);
    for (int16_t i : {0, 1}) plus({F::QuMatCombo, i, true});
    for (int16_t i : {4, 5}) plus({F::QuMatCombo, i, true}, wk);
    plus({F::Nahtmaterial, 21, false, 22});
    plus({F::doppelkehlnaht});
    plus({F::ugurtnaht});
    const bool untergurt = !wk || core::unterWinkelkatzträgern(q);
    plus({F::ComboUG, 0, true}, untergurt);
    plus({F::GammasmUG, 0, true}, untergurt);
    plus({F::Abmessung, 18, false, 18}, wk && core::unterWinkelkatzträgern(q));
    for (int16_t i : {2, 3})
        plus({F::Combo1, i, true}, core::gewalzterSteg(q) || core::mitHProfil(q));
    plus({F::QuMatCombo, 6, true}, core::mitHProfil(q));
    return z;
}

std::optional<int16_t> Girderschreiben::fertig5() const {
    if (stand != Stand::geschrieben) return std::nullopt;
    return static_cast<int16_t>(vollständig ? -1 : 0);
}

Girderschreiben girderschreiben(const fs::path& pathakt, const fs::path& pathben,
                                const fs::path& pathtext, const Girderseite& s) {
    Girderschreiben e;
    if (plausibilitätswarnung(s)) e.meldungen.push_back({22, -1});
    const auto eingabe = core::readFileBytes(pathben / "Übergabe0.dat");
    const auto ergebnis = ergebnisfelder(pathben / "Übergabe1.dat");
    if (!eingabe || !ergebnis || !eingabepasst(*eingabe, s)) return e;

    e.vollständig = true;
    core::SeqWriter w(project::girderpfad(pathakt), core::SeqWriter::Mode::Atomic);
    w.bytes(*eingabe);
    if (!eingabe->empty() && eingabe->back() != '\n') w.bytes("\r\n");
    Seitenschreiber seite(w, s, pathtext, e);
    for (const Girderzeile& z : seitenwerte(s.krantyp, s.qtyp)) seite.schreibe(z);

    w.line(core::encodeCommas(s.bearbeiter));
    // A name with a comma or a quote stands in quotes, or it would read as two values.
    if (s.Trägername.find_first_of(",\"") != std::string::npos)
        seite.zitat(s.Trägername);
    else
        w.line(s.Trägername);
    w.line(s.datum);
    // Results too small to tell from rounding are written as 0.
    for (const std::string& feld : *ergebnis) w.line(std::fabs(zahl(feld)) < 1e-9f ? "0" : feld);

    if (w.close()) {
        e.stand = Girderschreiben::Stand::geschrieben;
    } else {
        e.stand = Girderschreiben::Stand::nichtgeschrieben;
        e.vollständig = false;
        std::erase_if(e.meldungen, [](const Girdermeldung& m) { return m.nummer == 16; });
    }
    return e;
}

Trägerlesestand trägerlesen(const Trägerauftrag& a, Trägerdaten& d) {
    const auto bytes = a.girder(project::girderpfad(a.pathakt));
    if (!bytes) return Trägerlesestand::fehlt;
    core::Einträgerlesung geschweißt =
        core::einträgersatzlesen(*bytes, a.krantyp == core::Krantyp::einträgerWinkelkatze);
    float A = 0;
    Seitenrest rest;
    const auto code = girderfeldcode(*bytes);
    const bool gewalzt = code && gewalztergirder(a.krantyp, *code);
    if (gewalzt) {
        Walzleser w(core::walzträgersatzlesen(*bytes, false));
        walzseitelesen(w, d);
        Querwerte q;
        nachspannlesen(w, a.heute, d, q);
        if (!ganzgelesen(w, Teil::alles, d)) return Trägerlesestand::beschädigt;
        A = q.A;
    } else {
        Geschweißtleser g(std::move(geschweißt));
        d.fybrnaht = 235;
        d.gammasmugwert = 0.95f;
        seitelesen(g, a.krantyp, d, rest);
        Querwerte q;
        nachspannlesen(g, a.heute, d, q);
        if (!ganzgelesen(g, Teil::alles, d)) return Trägerlesestand::beschädigt;
        A = q.A;
    }
    const double metergewicht = d.metergewicht;
    const float trägerhöhe = d.trägerhöhe, steg2höhe = d.steg2höhe;
    const Trägerlesestand stand =
        gewalzt ? gewalztableiten(a, d, A) : geschweißtableiten(a, d, A, rest);
    if (stand == Trägerlesestand::gelesen &&
        !(std::isfinite(d.metergewicht) && std::isfinite(d.trägerhöhe))) {
        // Numbers too large for a weight mark a damaged file: no derived value is kept.
        d.metergewicht = metergewicht;
        d.trägerhöhe = trägerhöhe;
        d.steg2höhe = steg2höhe;
        return Trägerlesestand::beschädigt;
    }
    return stand;
}

std::optional<core::Querschnittscode> girdercodelesen(const fs::path& datei) {
    const auto bytes = core::readFileBytes(datei);
    return bytes ? girdercode(*bytes) : std::nullopt;
}

std::optional<core::Querschnittscode> girdercode(const std::string& bytes) {
    const core::Girderkopf kopf = core::girderkopflesen(bytes);
    const auto code = kopf.code ? core::fieldInt16(*kopf.code) : std::nullopt;
    return code ? std::optional<core::Querschnittscode>(*code) : std::nullopt;
}

std::optional<core::Querschnittscode> girderfeldcode(const std::string& bytes) {
    const core::Girderkopf kopf = core::girderkopflesen(bytes);
    const auto code = kopf.code ? core::girderfeldganz(*kopf.code) : std::nullopt;
    return code ? std::optional<core::Querschnittscode>(*code) : std::nullopt;
}

std::optional<Girderschiene> girderschienelesen(const fs::path& pathakt,
                                                const core::Bytequelle& girder) {
    const fs::path pfad = project::girderpfad(pathakt);
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) return std::nullopt;
    const auto bytes = girder(pfad);
    if (!bytes) return std::nullopt;
    Geschweißtleser g(core::einträgersatzlesen(*bytes, true));
    Trägerdaten d;
    Seitenrest rest;
    seitelesen(g, core::Krantyp::einträgerWinkelkatze, d, rest);
    if (!ganzgelesen(g, Teil::seite, d)) return std::nullopt;
    return Girderschiene{std::fabs(d.schienenbreite), d.ogurtbreite, d.stegdicke, d.schottbreite};
}

std::optional<Metergewichtlesung> metergewichtlesen(const fs::path& pathakt,
                                                    const fs::path& pathtext, core::Krantyp krantyp,
                                                    const core::Bytequelle& girder) {
    const fs::path pfad = project::girderpfad(pathakt);
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) return std::nullopt;
    const auto bytes = girder(pfad);
    if (!bytes) return std::nullopt;
    Trägerdaten d;
    Metergewichtlesung m;
    Seitenrest rest;
    core::Einträgerlesung geschweißt =
        core::einträgersatzlesen(*bytes, krantyp == core::Krantyp::einträgerWinkelkatze);
    const auto code = girderfeldcode(*bytes);
    if (!code) return std::nullopt;
    m.qtyp = *code;
    m.kasten = !gewalztergirder(krantyp, *code);
    if (!m.kasten) {
        Walzleser w(core::walzträgersatzlesen(*bytes, false));
        walzseitelesen(w, d);
        Querwerte q;
        nachspannlesen(w, {}, d, q);
        if (!ganzgelesen(w, Teil::querschnitt, d)) return std::nullopt;
        m.werte = {q.iy, q.iz, q.A};
        return m;
    }
    Geschweißtleser g(std::move(geschweißt));
    d.fybrnaht = -1;
    seitelesen(g, krantyp, d, rest);
    Querwerte q;
    nachspannlesen(g, {}, d, q);
    if (!ganzgelesen(g, Teil::querschnitt, d)) return std::nullopt;
    project::Metergewichtwerte& w = m.werte;
    w = {q.iy, q.iz, q.A};

    if (krantyp == core::Krantyp::einträgerWinkelkatze && d.schienemittragend == 0) {
        // A rail of the list is stored as its height and its negated size.
        if (d.schienenbreite > 0) w.A += d.schienenbreite * d.schienenhöhe;
        if (d.schienenbreite < 0) w.A += project::listenschienenfläche(pathtext, d.schienenbreite);
    }
    const float a = d.stegwinkel * 0.0174533f;
    const float h = d.steghöhe;
    w.Vd = (h * std::sin(a) + d.schottbreite) * (h * std::cos(a)) * rest.schottdicke;
    w.sd = d.schottabstand;
    m.ys = d.ys;
    m.zs = d.zs;
    m.apsi = d.apsi;
    m.ysmp = d.ysmp;
    m.zsmp = d.zsmp;
    if (d.fybrnaht >= 0) m.fybrnaht = d.fybrnaht;
    return m;
}

Freigang freigangprüfen(const Girderseite& s, float q, int16_t o, float hwert1) {
    const auto v = [&s](std::size_t i) { return zahl(s.Abmessung[i]); };
    if (o == 0) return v(19) + v(10) + v(1) > q ? Freigang::meldung178 : Freigang::frei;
    if (core::vorWalzprofilen(s.qtyp) && (v(0) + v(7)) / 2 > q) return Freigang::meldung178;
    if (core::jenseitsBlechkasten(s.qtyp)) {
        if (s.Combo1[2].empty() || s.Combo1[3].empty()) return Freigang::profilfehlt;
        if (hwert1 / 2 + v(0) > q) return Freigang::meldung178;
    }
    return Freigang::frei;
}

}  // namespace torvel::solo
