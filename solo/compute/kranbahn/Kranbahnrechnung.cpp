/*
 * Works out what a crane's wheels put on its two runways, from the project's files and the trolley
 * and end-carriage databases. kranbahnrechnen runs the steps in a fixed order over one shared
 * Bahnlauf, which collects inputs and masses, while the results build up in Kranbahnergebnis and
 * Kranbahndruckwerte. Column 0 of the wheel-load table starts as masses in kg and becomes kN in
 * eigenlast; the trolleys then fill columns 1 to 4, and 5 and 6 are formed from these. A step that
 * can't go on throws Abbruch, which kranbahnrechnen turns into its return value, so the helpers
 * need no error returns.
 */
#include "solo/compute/kranbahn/Kranbahnrechnung.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "core/Feldwert.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/compute/Kranbahnkraefte.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Basisdatei.h"
#include "project/files/Girderpfad.h"
#include "project/files/Krandatenfolge.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "statics/Schienenliste.h"

namespace torvel::solo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

constexpr float dichte = 7.85f / 1000000;  // kg per mm³
// Degrees to radians, for the angles the files give in degrees.
constexpr float gradbogen = 0.0174533f;
constexpr float erde = 9.81f / 1000;  // kN per kg

// Leaves the run by the failure path of its kind.
struct Abbruch {
    // fehlerimmer is used where the end-carriage record or the girder file can't be found, fehler
    // for the other failures.
    Kranbahnstand stand;
};
[[noreturn]] void abbrechen(Kranbahnstand stand = Kranbahnstand::fehler) { throw Abbruch{stand}; }

// Divides in double and narrows the quotient to float. A zero denominator ends the run here, so
// callers needn't test it first.
float teile(double zähler, double nenner) {
    if (nenner == 0) abbrechen();
    return static_cast<float>(zähler / nenner);
}

// The overload with an error code doesn't throw on a file system error; such a path counts as no
// file.
bool istdatei(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

// A record read item by item; an item missing or of the wrong kind ends the run.
// A field read as a number or a whole number; missing or no number, it ends the run.
float zahlfeld(const std::string* feld) {
    const std::optional<float> v = feld ? core::fieldFloat(*feld) : std::nullopt;
    if (!v) abbrechen();
    return *v;
}
int16_t ganzfeld(const std::string* feld) {
    // Rounds to the nearest whole number, in the default rounding mode with halves to the even
    // one: 2.5 gives 2, 3.5 gives 4.
    const float v = std::nearbyint(zahlfeld(feld));
    // The range is tested before the cast, since converting a float outside int16_t is undefined.
    // Written as a negated condition it also catches NaN, for which both comparisons are false.
    if (!(v >= -32768.0f && v <= 32767.0f)) abbrechen();
    return static_cast<int16_t>(v);
}

// An end-carriage record taken item by item; a missing or damaged item ends the run.
struct Satz {
    // Must stay declared before folge: members are initialised in this order, and folge is built
    // from felder. The constructor body then ends the run on an empty record before an item is
    // taken.
    const std::optional<database::Kopftrfelder> felder;
    database::Kopftrfolge folge;
    explicit Satz(std::optional<database::Kopftrfelder> satz)
        : felder(std::move(satz)), folge(felder) {
        if (!felder) abbrechen();
    }
    // No copies, and therefore no implicit moves either: the reading position belongs to one
    // object, and a record is read through it from front to back.
    Satz(const Satz&) = delete;
    Satz& operator=(const Satz&) = delete;
    std::string text() {
        const std::string* feld = folge.nächstes();
        if (!feld) abbrechen();
        return *feld;
    }
    float zahl() { return zahlfeld(folge.nächstes()); }
    bool flag() {
        const std::string* feld = folge.nächstes();
        const std::optional<bool> v = feld ? core::fieldBool(*feld) : std::nullopt;
        if (!v) abbrechen();
        return *v;
    }
    int16_t ganz() { return ganzfeld(folge.nächstes()); }
    // Skips n items of whatever content; they must exist. zahlen skips too, but also demands that
    // each item is a number.
    void texte(int n) {
        for (int i = 0; i < n; ++i) text();
    }
    void zahlen(int n) {
        for (int i = 0; i < n; ++i) zahl();
    }
};

// The crane-data file; missing, it ends the run.
core::Krandatensatz krandatensatz(const Kranbahnauftrag& a) {
    if (!a.dateien->kransatz) abbrechen();
    return *a.dateien->kransatz;
}

// An item of the file; one the file does not hold, or of the wrong kind, ends the run.
const std::string& feld(const std::vector<std::string>& block, std::size_t i) {
    const std::string* wert = core::Krandatensatz::feld(block, i);
    if (!wert) abbrechen();
    return *wert;
}
float zahl(const std::string& text) {
    const std::optional<float> wert = core::fieldFloat(text);
    if (!wert) abbrechen();
    return *wert;
}
bool flag(const std::string& text) {
    const std::optional<bool> wert = core::fieldBool(text);
    if (!wert) abbrechen();
    return *wert;
}
template <class T>
const T& vorhanden(const std::optional<T>& wert) {
    if (!wert) abbrechen();
    return *wert;
}

bool istzahl(const std::string& text) { return core::parseFileNumber(text).has_value(); }

// Everything a run works with besides the results.
struct Bahnlauf {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    float spannweite = 0, schienenkopf = 0, mue0 = 0, ktanschlussmasse = 0;
    float kranwert1 = 0, kranwert2 = 0, überstand1 = 0, überstand2 = 0;
    // radabstand1 is the girder's distance from the first wheel of an end carriage. The two
    // factors split trolley loads between the first and second wheel; they stay 1 and 1 for a
    // girder in the middle.
    float radabstand1 = 0, radfaktor1 = 1, radfaktor2 = 1, exzentrizität = 0, stützweite = 0;
    float trägermasse = 0, kranmasse = 0;
    // Masses in kg that sit directly on wheels 1 to 4, gathered by kopfträgerzweit and antriebe.
    // They join the wheel loads late, after the frame correction. Index 0 is unused.
    std::array<float, 5> radmasse{};
    float ktrbreite = 0, kthöhe = 0, ktlänge = 0, iykt = 0, itträger = 0;
    int16_t anschlussart = 0, kttyp = 0;
    std::string ktname;
    // Indexed 1 and 2 by runway, unlike the trolley arrays below, which are indexed by slot from
    // 0.
    std::array<float, 3> katzabstand{};
    // "0" marks an empty slot.
    std::array<std::string, 3> katzname{"0", "0", "0"};
    std::array<int16_t, 3> katzrichtung{};
    int16_t anzahlkatzen = 0;
    int16_t antriebsindex = 0, starreführung = 0, mkoppelung = 0;
    float vmax = 0, acc = 0, verz = 0, vmaxka = 0, accka = 0, verzka = 0, fantrka = 0, fbremska = 0,
          fnotaus = 0, fpumax = 0, Umax = 0, schi = 0, fpumaxka = 0, umaxka = 0, schika = 0,
          puffergewichtka = 0, antriebsmasse = 0, vpuffer = 0;
    // Trolleys by slot.
    std::array<float, 3> katzlänge{}, achsabstand1{}, achsabstand2{}, hakenmass1{}, hakenmass2{},
        lamanteil{};
    // By slot, then entry: 1 and 2 are the trolley's own axle loads, 3 and 4 the hoist load in one
    // position, 5 and 6 in the other. The moments follow the same layout and are filled for
    // einträgerWinkelkatze only.
    std::array<std::array<float, 7>, 3> katzradlast{}, katzradmoment{};
    float katzmasse = 0, lammasse = 0, hubmasse = 0;
};

void basisdaten(const Kranbahnauftrag& a, Bahnlauf& w) {
    project::Basisdaten b;
    basisdatenlesen(*a.dateien, b);
    w.spannweite = core::textzuzahl(b.wert[1]);
    w.schienenkopf = core::textzuzahl(b.wert[8]);
    w.mue0 = core::textzuzahl(b.wert[9]);
    w.ktanschlussmasse = 0;
    // Suspension cranes and ktanschluss 1 keep the mass at 0, and the connection file isn't
    // consulted for them.
    if (a.krantyp != Krantyp::einträgerHängekran && a.ktanschluss != 1)
        w.ktanschlussmasse = project::anschlussmasselesen(a.pathakt, bytequelle(*a.dateien));
}

// Takes the head values that the girder's mass needs, before the rest of the crane data. kranwert1
// changes its meaning with the crane type: the overhang at runway 1 for a suspension crane, the
// girder's distance from the first wheel for einträgerWinkelkatze, and the angle of the girder's
// sloped ends for einträgerUntergurtkatze.
void krandatenerst(const core::Krandatensatz& k, const Kranbahnauftrag& a, Bahnlauf& w,
                   Kranbahnergebnis& e) {
    e.radstand = zahl(feld(k.kopf, 2));
    w.kranwert1 = zahl(feld(k.kopf, 3));
    w.kranwert2 = zahl(feld(k.kopf, 4));
    w.radabstand1 = e.radstand / 2;
    if (a.krantyp == Krantyp::einträgerHängekran) w.überstand1 = w.kranwert1;
    if (a.krantyp == Krantyp::einträgerWinkelkatze) w.radabstand1 = w.kranwert1;
}

// Height, width and connection kind of the end carriage, before the girder is read.
void kopfträgererst(const core::Krandatensatz& k, const Kranbahnauftrag& a, Bahnlauf& w) {
    const auto satz = kopftrsatz(a.db, suchektname(k).ktname);
    if (!satz) abbrechen(Kranbahnstand::fehlerimmer);
    Satz s(kopftrfelder(*a.dateien, satz->datei));
    s.texte(2);
    if (!satz->hprofil) {
        w.anschlussart = s.ganz();
        s.zahlen(3);
        w.kthöhe = s.zahl();
        w.ktrbreite = s.zahl();
        s.texte(8);
        // The two flags override the kind read above. With both set 1 wins, with neither the kind
        // from the record stays.
        if (s.flag()) w.anschlussart = 0;
        if (s.flag()) w.anschlussart = 1;
    } else {
        // An H-profile record has one number less before the height, so these three include the
        // item that the other branch reads as the kind. kopfträgerzweit reads the same layout with
        // kttyp 3.
        s.zahlen(3);
        w.kthöhe = s.zahl();
        w.ktrbreite = s.zahl();
        w.anschlussart = 1;
    }
}

// A rolled profile fills only h, t and A besides the code. k1 stays -1 unless the girder is welded
// and the crane is einträgerWinkelkatze, so the rail mass, added for k1 0, can't appear elsewhere.
// A negative ws names a rail of the list instead of giving a width.
struct Trägerwerte {
    core::Querschnittscode code;
    int16_t k1 = -1;
    float h = 0, t = 0, A = 0, alpha = 0, b = 0, td = 0, sd = 0, hs = 0, ws = 0;
};

// The girder file through its description, a rolled profile's or a welded girder's: lies(satz,
// wert) with wert a number the file held; a missing or damaged one ends the computation, as
// does a file without the engine's section values.
template <class Lesung, class Lies>
void girderlesen(Lesung l, std::set<const void*> (*felder)(Lesung&), Lies lies) {
    const std::set<const void*> da = felder(l);
    // Tested before lies runs, because the callers index werte up to 6 without a check of their
    // own.
    if (l.satz.werte.size() < 9) abbrechen();
    // A field counts as read when its address is in the set. lies must therefore take the record
    // and its strings by reference: a copied string has another address and would end the run.
    lies(l.satz, [&da](const std::string& feld) {
        const auto wert = core::girderfeldzahl(feld);
        if (!da.count(&feld) || !wert) abbrechen();
        return *wert;
    });
}

// Chooses the reader by the profile code at the head of the file. The torsion value and the
// eccentricity go straight into the run, the rest is returned for the mass and the rail. A file
// that isn't there ends the run with fehlerimmer, one that can't be read with fehler.
Trägerwerte trägerdatei(const Kranbahnauftrag& a, Bahnlauf& w) {
    const fs::path datei = project::girderpfad(a.pathakt);
    if (!istdatei(datei)) abbrechen(Kranbahnstand::fehlerimmer);
    const auto bytes = girderquelle(*a.dateien)(datei);
    if (!bytes) abbrechen();
    Trägerwerte g;
    const core::Girderkopf kopf = core::girderkopflesen(*bytes);
    g.code = ganzfeld(kopf.code ? &*kopf.code : nullptr);
    if (core::walzträgercode(g.code, false)) {
        girderlesen(core::walzträgersatzlesen(*bytes, false), core::walzträgerfelder,
                    [&](const core::Walzträgersatz& s, auto wert) {
                        g.h = wert(s.profil[0]);
                        // trägermasse cuts t twice per sloped end, as for two webs. Half the
                        // thickness makes a rolled profile's single one count once.
                        g.t = wert(s.profil[2]) * 0.5f;
                        g.A = wert(s.werte[0]);
                        w.itträger = wert(s.werte[3]);
                    });
        return g;
    }
    const bool winkel = a.krantyp == Krantyp::einträgerWinkelkatze;
    girderlesen(core::einträgersatzlesen(*bytes, winkel), core::einträgerfelder,
                [&](const core::Einträgersatz& s, auto wert) {
                    g.alpha = wert(s.winkel);
                    g.h = wert(s.HS);
                    g.t = wert(s.TS1);
                    g.b = wert(s.AS);
                    if (winkel) g.k1 = static_cast<int16_t>(s.mittragend);
                    g.td = wert(s.schottdicke);
                    g.sd = wert(s.schottabstand);
                    if (winkel) {
                        g.hs = wert(s.schienenhöhe);
                        g.ws = wert(s.schienenbreite);
                    }
                    g.A = wert(s.werte[0]);
                    w.itträger = wert(s.werte[3]);
                    // Only this crane type gets an eccentricity; for the others it stays 0 and
                    // drops out of eigenlast and radlastausgleichen.
                    if (winkel) w.exzentrizität = (g.t + g.b) / 2 + wert(s.werte[6]);
                });
    return g;
}

// The girder's mass with its diaphragms, less the sloped ends.
Trägerwerte trägermasse(const Kranbahnauftrag& a, Bahnlauf& w) {
    w.trägermasse = 0;
    const Trägerwerte g = trägerdatei(a, w);
    const bool gewalzt = core::walzträgercode(g.code, false);
    if (!gewalzt) {
        // The number of diaphragms is left as a fraction. A span of 20 000 with a spacing of 2 000
        // gives 10, and 12 for a suspension crane with its two extra ones. A spacing of 0 ends the
        // run.
        double nd = teile(w.spannweite, g.sd);
        if (a.krantyp == Krantyp::einträgerHängekran) nd += 2;
        // The mean width of the trapezoid between the webs: b at one edge, b + 2·h·tan(alpha) at
        // the other, so b + h·tan(alpha) on average.
        w.trägermasse += static_cast<float>(g.h * (g.b + g.h * std::tan(g.alpha * gradbogen)) *
                                            g.td * nd * dichte);
    }
    // Kind 0 ends the girder at the flanks of the end carriages, kind 1 carries it across their
    // full width; half a width at each end makes one whole ktrbreite. Other kinds keep the plain
    // span.
    float L = w.spannweite;
    if (a.krantyp != Krantyp::einträgerHängekran) {
        if (w.anschlussart == 0) L = w.spannweite - w.ktrbreite;
        if (w.anschlussart == 1) L = w.spannweite + w.ktrbreite;
    }
    w.trägermasse += g.A * L * dichte;
    // 90 degrees means straight ends. Otherwise a triangle of depth d and length s is cut from
    // both webs at both ends: 4 · s·d/2 · t = 2·s·d·t. With kind 0, h 1 000, kthöhe 600 and 45
    // degrees, d and s are both 400; at t 6 this takes off 1 920 000 mm³, about 15.1 kg. s is
    // capped at a third of the span so that flat angles don't eat up the girder.
    if (a.krantyp == Krantyp::einträgerUntergurtkatze && w.kranwert1 != 90) {
        float d = g.h / 2;
        if (w.anschlussart == 0) d = w.kthöhe >= g.h ? 0 : g.h - w.kthöhe;
        const float s = std::min(std::tan((90 - w.kranwert1) * gradbogen) * d, w.spannweite / 3);
        w.trägermasse -= 2 * s * d * g.t * dichte;
    }
    return g;
}

// Masses on the girder shared onto the runway sides: m1, M1 (side 1), m2, M2 (side 2).
struct Seitenlasten {
    double m1 = 0, M1 = 0, m2 = 0, M2 = 0;
    // r is the share that goes to side 2, x the distance from the middle of the wheelbase towards
    // the second wheel. For m 100, x 500, r 0.25 side 1 gets m1 75 and M1 -37 500; on a wheelbase
    // of 2 000 that is 18.75 on wheel 1 and 56.25 on wheel 2.
    void masse(double m, double x, double r) {
        m2 += m * r;
        M2 -= m * x * r;
        m1 += m * (1 - r);
        M1 -= m * x * (1 - r);
    }
};

// Needs the girder's values and the connection kind, so it runs after kopfträgererst and
// trägermasse. It fills column 0 with the masses listed in the crane data by assignment, so it
// must also come before eigenlast, which adds to that column.
void krandatenzweit(const core::Krandatensatz& k, const Kranbahnauftrag& a, Bahnlauf& w,
                    Kranbahnergebnis& e, const Trägerwerte& g) {
    // The values are dropped; reading them only makes sure that each is present and a number.
    for (int i = 0; i < krandatenblöcke.werte; ++i)
        zahl(feld(k.kopf, 2 + static_cast<std::size_t>(i)));
    // Later loops run over the first anzahlkatzen slots, so they rely on filled slots standing
    // before empty ones.
    w.anzahlkatzen = 0;
    for (size_t f = 0; f < 3; ++f) {
        w.katzname[f] = feld(k.katzen, 3 * f);
        if (w.katzname[f] != "0") ++w.anzahlkatzen;
        if (flag(feld(k.katzen, 3 * f + 1))) w.katzrichtung[f] = 1;
        if (flag(feld(k.katzen, 3 * f + 2))) w.katzrichtung[f] = 2;
    }
    // The listed x values count from the girder. dx moves them to the middle of the wheelbase,
    // where Seitenlasten measures from; it is 0 for the crane types whose girder is taken in the
    // middle here.
    const float dx =
        a.krantyp == Krantyp::einträgerWinkelkatze ? w.radabstand1 - e.radstand / 2 : 0;
    Seitenlasten l;
    // A point mass: mass, x, y, then z; a distributed one: mass per metre, x, y1, y2, then z.
    for (const core::Massenzeile& m : vorhanden(k.einzelmassen)) {
        const float masse = zahl(m.werte[0]);
        const float x = zahl(m.werte[1]) + dx;
        const float y = zahl(m.werte[2]);
        l.masse(masse, x, teile(y, w.spannweite));
    }
    for (const core::Massenzeile& m : vorhanden(k.streckenmassen)) {
        const float q = zahl(m.werte[0]);
        const float x = zahl(m.werte[1]) + dx;
        const float y1 = zahl(m.werte[2]);
        const float y2 = zahl(m.werte[3]);
        // Acts as one mass at the middle of its length. 50 kg per metre from 2 000 to 6 000 is 200
        // kg at 4 000; on a span of 20 000 a fifth, 40 kg, goes to side 2 and 160 kg to side 1.
        l.masse((y2 - y1) * q / 1000, x, teile((y1 + y2) / 2, w.spannweite));
    }
    if (a.krantyp == Krantyp::einträgerWinkelkatze && g.k1 == 0) {
        float L = w.spannweite;
        if (w.anschlussart == 0) L = w.spannweite - w.ktrbreite;
        if (w.anschlussart == 1) L = w.spannweite + w.ktrbreite;
        float mr = 0;
        if (g.ws > 0) mr = g.ws * g.hs * L * 7.85f / 2 / 1000000;
        // A rail of the list is stored as its negated size: "A" and the size name it.
        if (g.ws < 0)
            mr = project::listenschienenfläche(a.pathtext, g.ws) * L * 7.85f / 2 / 1000000;
        // mr is already half the rail, so both sides take it whole. The rail lies over the girder,
        // hence dx as its lever.
        l.m1 += mr;
        l.m2 += mr;
        l.M1 -= dx * mr;
        l.M2 -= dx * mr;
    }
    auto& R = e.radlast;
    // Still kg here; eigenlast converts. Half of a side's mass goes to each wheel, and the moment
    // shifts load from one wheel to the other without changing the side's sum.
    R[1][0] = static_cast<float>(l.m1 / 2 + l.M1 / e.radstand);
    R[2][0] = static_cast<float>(l.m1 / 2 - l.M1 / e.radstand);
    R[3][0] = static_cast<float>(l.m2 / 2 + l.M2 / e.radstand);
    R[4][0] = static_cast<float>(l.m2 / 2 - l.M2 / e.radstand);
    w.ktname = vorhanden(k.kopfträger);
    // With several flags set the last one wins; with none the value the caller passed in stays.
    for (int16_t i = 0; i < 3; ++i)
        if (flag(feld(k.schluss, static_cast<std::size_t>(i)))) e.führung = i;
    // The tail after the guide flags: R1, the buffer stops, a number, the asymmetry.
    const float w4 = zahl(feld(k.schluss, 3));
    const std::string abstände = feld(k.schluss, 4);
    zahl(feld(k.schluss, 5));
    const float wH = zahl(feld(k.schluss, 6));
    // The fourth item serves two crane types: R1 for einträgerUntergurtkatze, the overhang at
    // runway 2 for a suspension crane, whose R1 is the seventh item. A value of 0 means a
    // symmetric end carriage.
    const bool asym = (a.krantyp == Krantyp::einträgerUntergurtkatze && w4 != 0) ||
                      (a.krantyp == Krantyp::einträgerHängekran && wH != 0);
    if (asym) {
        const float R1 = a.krantyp == Krantyp::einträgerUntergurtkatze ? w4 : wH;
        e.KtAsymm = true;
        e.radstandR1 = w.radabstand1 = R1;
        // The wheel nearer the girder takes more, and the factors still add up to 2. R1 1 000 on a
        // wheelbase of 3 000 gives 1.333 for the first wheel and 0.667 for the second.
        w.radfaktor2 = 2 * R1 / e.radstand;
        w.radfaktor1 = 2 * (1 - R1 / e.radstand);
    } else if (a.krantyp == Krantyp::einträgerWinkelkatze) {
        // Here the two factors add up to 1, not 2: each axle load is split between the wheels
        // instead of going to both.
        w.radfaktor2 = w.kranwert1 / e.radstand;
        w.radfaktor1 = 1 - w.kranwert1 / e.radstand;
    }
    // Two stops share one field with a point between them, so it is kept as text: "120.80" means
    // 120 at runway 1 and 80 at runway 2, not a decimal number. Without a point the value holds
    // for both.
    const size_t punkt = abstände.find('.');
    if (punkt != std::string::npos) {
        w.katzabstand[1] = core::textzuzahl(abstände.substr(0, punkt));
        w.katzabstand[2] = core::textzuzahl(abstände.substr(punkt + 1));
    } else {
        w.katzabstand[1] = w.katzabstand[2] = core::textzuzahl(abstände);
    }
    if (a.krantyp == Krantyp::einträgerHängekran) w.überstand2 = w4;
    // The span between the supports: 20 000 with overhangs of 1 500 at both ends leaves 17 000.
    w.stützweite = a.krantyp == Krantyp::einträgerHängekran
                       ? w.spannweite - w.überstand1 - w.überstand2
                       : w.spannweite;
}

void allenrädern(Bahnlauf& w, float m) {
    for (size_t j = 1; j <= 4; ++j) w.radmasse[j] += m;
}

// Guide width, beam mass per wheel and Iy of the end carriage named in the crane data.
void kopfträgerzweit(const Kranbahnauftrag& a, Bahnlauf& w, Kranbahnergebnis& e) {
    fs::path datei;
    bool hängekran = a.krantyp == Krantyp::einträgerHängekran;
    if (hängekran) {
        // The name comes from the crane data and must be a single path component, so it can't lead
        // out of the folder. Otherwise datei stays empty and the run ends below.
        if (core::isSinglePathComponent(w.ktname) && istdatei(a.db.pathdbhkt / w.ktname))
            datei = a.db.pathdbhkt / w.ktname;
    } else if (const auto satz = kopftrsatz(a.db, w.ktname)) {
        datei = satz->datei;
    }
    if (datei.empty()) abbrechen(Kranbahnstand::fehlerimmer);
    Satz s(kopftrfelder(*a.dateien, datei));
    s.texte(2);
    w.kttyp = s.ganz();
    w.anschlussart = w.kttyp;
    const float R = e.radstand;
    if (!hängekran) {
        e.führungsmass = 2 * s.zahl() + R;
        w.ktlänge = 2 * s.zahl() + R;
        if (w.kttyp != 3) s.zahl();
        w.kthöhe = s.zahl();
        w.ktrbreite = s.zahl();
        std::array<std::string, 8> t;
        // The loop consumes all eight texts even where they go unused, because the items after
        // them depend on the position.
        for (auto& x : t) x = s.text();
        // In this case the overhang counts inwards: 2·R - (2·z + R) = R - 2·z. For R 2 000 and z
        // 200 the length changes from 2 400 to 1 600.
        if (w.kttyp == 3 && core::textzuzahl(t[4]) < core::textzuzahl(t[5]))
            w.ktlänge = 2 * R - w.ktlänge;
        if (w.kttyp == 3) {
            w.anschlussart = 1;
        } else {
            if (s.flag()) w.anschlussart = 0;
            if (s.flag()) w.anschlussart = 1;
        }
        // The compiler may run the two reads in either order; only their sum is used, so it makes
        // no difference.
        allenrädern(w, s.zahl() + s.zahl());
        const float führungsrollen = s.zahl();
        // The rollers sit on one end carriage only, so just the two wheels of the guided runway
        // carry them.
        if (e.führung == 1) w.radmasse[1] += führungsrollen, w.radmasse[2] += führungsrollen;
        if (e.führung == 2) w.radmasse[3] += führungsrollen, w.radmasse[4] += führungsrollen;
        const std::string text = s.text();
        // The record's length varies: how many texts lie before the section area depends on the
        // kind and on whether the text just read is a number.
        s.texte(w.kttyp == 3 ? 2 : (istzahl(text) ? 7 : 4));
        // Half the beam's mass for each of its two wheels: 10 000 mm² over 3 000 mm is 235.5 kg,
        // so 117.75 kg per wheel.
        allenrädern(w, s.zahl() * 7.85f * w.ktlänge / 1000000 * 0.5f);
        if (w.kttyp == 3) s.zahlen(3);
        w.iykt = s.zahl();
        return;
    }
    w.ktlänge = 2 * s.zahl() + R;
    std::array<float, 16> el{};
    for (size_t i = 1; i <= 15; ++i) el[i] = s.zahl();
    e.führungsmass = R;
    // Kinds 2 and 3 keep their guide distance in different items; the others use the wheelbase
    // itself.
    if (w.anschlussart == 2) e.führungsmass = 2 * el[8] + R;
    if (w.anschlussart == 3) e.führungsmass = 2 * el[7] + R;
    const float p1 = s.zahl(), p2 = s.zahl(), p3 = s.zahl();
    // p1 counts four times when the first item is set and twice otherwise, p2 once, p3 twice.
    // Unlike above, the sum including the guide parts goes to all four wheels, whichever runway is
    // guided.
    float mk = (el[1] != 0 ? 4 : 2) * p1 + p2 + 2 * p3;
    const float gr = s.zahl();
    if (e.führung != 0) mk += (w.anschlussart <= 1 ? 4 : 2) * gr;
    s.texte(8);
    mk += s.zahl() * 7.85f * w.ktlänge / 1000000 / 2;
    allenrädern(w, mk);
    s.zahlen(3);
    w.iykt = s.zahl();
}

// Loads the drive and buffer values for the later steps and puts the masses of buffers and drives
// on the wheels. Must run before radlastenvervollständigen, which adds radmasse to the loads.
void antriebe(const Kranbahnauftrag& a, Bahnlauf& w, Kranbahnergebnis& e) {
    project::Antriebsdaten d;
    if (!project::antriebsdatenlesen(
             regulärbytes(bytequelle(*a.dateien), a.pathakt / "Antriebsdaten"), d)
             .ok())
        abbrechen();
    w.antriebsindex = d.anordnung;
    w.starreführung = d.lastführung;
    w.mkoppelung = d.koppelung;
    using W = project::Antriebswert;
    const auto v = [&](size_t i) { return core::textzuzahl(d.wert[i]); };
    w.vmax = v(W::vmax), w.acc = v(W::acc), w.verz = v(W::verz), e.fantr = v(W::fantr),
    e.fbrems = v(W::fbrems);
    w.vmaxka = v(W::vmaxka), w.accka = v(W::accka), w.verzka = v(W::verzka),
    w.fantrka = v(W::fantrka), w.fbremska = v(W::fbremska);
    w.fnotaus = v(W::fnotaus);
    w.fpumax = v(W::fpumax), w.Umax = v(W::uMax), w.schi = v(W::schi);
    allenrädern(w, v(W::puffergewicht));
    e.fi7kr = v(W::kranpufferbeiwert);
    w.fpumaxka = v(W::fpumaxka), w.umaxka = v(W::umaxka), w.schika = v(W::schika),
    w.puffergewichtka = v(W::katzpuffergewicht);
    e.fi5kr = v(W::fi5kr);
    w.antriebsmasse = v(W::antriebsmasse);
    w.vpuffer = v(W::vpuffer);
    // Arrangement 0 drives all wheels, 1 the first wheel of both end carriages, 2 the second.
    if (w.antriebsindex == 0) allenrädern(w, w.antriebsmasse);
    if (w.antriebsindex == 1) w.radmasse[1] += w.antriebsmasse, w.radmasse[3] += w.antriebsmasse;
    if (w.antriebsindex == 2) w.radmasse[2] += w.antriebsmasse, w.radmasse[4] += w.antriebsmasse;
}

// Half the girder with its attached masses goes to each runway, split between the wheels by the
// lever rule. For 1 000 kg, a wheelbase of 2 000 and the girder's axis at 1 100, the first wheel
// gets 225 kg and the second 275 kg.
void eigenlast(Bahnlauf& w, Kranbahnergebnis& e) {
    auto& R = e.radlast;
    const float G = w.trägermasse + w.ktanschlussmasse + w.puffergewichtka * w.anzahlkatzen;
    const float x1 = G / 2 * teile(e.radstand - w.radabstand1 - w.exzentrizität, e.radstand);
    const float x2 = G / 2 * teile(w.radabstand1 + w.exzentrizität, e.radstand);
    R[1][0] += x1;
    R[3][0] += x1;
    R[2][0] += x2;
    R[4][0] += x2;
    // Summed before the conversion below, because the buffer calculation takes the crane's mass in
    // kg.
    w.kranmasse = R[1][0] + R[2][0] + R[3][0] + R[4][0];
    for (size_t j = 1; j <= 4; ++j) R[j][0] = R[j][0] * erde;
}

void katzenlesen(const Kranbahnauftrag& a, Bahnlauf& w, Kranbahnergebnis& e) {
    w.katzmasse = w.lammasse = w.hubmasse = 0;
    for (size_t f = 0; f < static_cast<size_t>(w.anzahlkatzen) && f < 3; ++f) {
        if (w.katzname[f] == "0") continue;
        if (!core::isSinglePathComponent(w.katzname[f])) abbrechen();
        const auto k = katzsatz(a.db, a.krantyp, w.katzname[f], *a.dateien);
        if (!k) abbrechen();
        w.achsabstand1[f] = k->maße[0];
        w.katzlänge[f] = k->maße[0] + k->maße[1] + k->maße[2];
        w.achsabstand2[f] = k->maße[0] + k->maße[1];
        // Turns the trolley round, measuring its axles from the other end. With parts 200, 800 and
        // 300 the axles at 200 and 1 000 of 1 300 move to 1 100 and 300, so axle 1 is then the
        // farther one.
        if (w.katzrichtung[f] == 2) {
            w.achsabstand1[f] = w.katzlänge[f] - w.achsabstand1[f];
            w.achsabstand2[f] = w.katzlänge[f] - w.achsabstand2[f];
        }
        w.hakenmass1[f] = k->maße[4];
        w.hakenmass2[f] = k->maße[5];
        const float mL = k->werte[2], mQ = k->werte[3];
        w.katzmasse += k->werte[1];
        w.lammasse += mL;
        w.hubmasse += mL + mQ;
        // The lifting attachment's share of the whole hoist load: 100 kg with a payload of 900 kg
        // gives 0.1. katzenstellen uses it to count the attachment with the trolley's dead load.
        w.lamanteil[f] = teile(mL, mQ + mL);
        e.fi2[f] = k->werte[8];
        e.fi3[f] = k->werte[10];
        for (size_t i = 1; i <= 6; ++i) {
            w.katzradlast[f][i] = k->radlasten[i];
            if (a.krantyp == Krantyp::einträgerWinkelkatze)
                w.katzradmoment[f][i] = k->radlasten[i + 6];
        }
    }
    // The divisor is the payload alone. Without trolleys it is 0 and the run ends here.
    e.LAMFaktorMW = teile(w.lammasse, w.hubmasse - w.lammasse);
}

// The trolleys against one runway: seite 1 stands the train from runway 1, 2 from runway 2.
void katzenstellen(const Kranbahnauftrag& a, Bahnlauf& w, Kranbahnergebnis& e, int seite) {
    auto& R = e.radlast;
    const float E = w.spannweite;
    const size_t tot = seite == 1 ? 1 : 3, hub = tot + 1;
    float katzlage = w.katzabstand[static_cast<size_t>(seite)];
    if (a.krantyp != Krantyp::einträgerHängekran) katzlage += w.ktrbreite / 2;
    const int n = w.anzahlkatzen;
    for (int schritt = 0; schritt < n; ++schritt) {
        // From runway 2 the last trolley comes first, so the order on the girder stays the same.
        const size_t i = static_cast<size_t>(seite == 1 ? schritt : n - 1 - schritt);
        if (seite == 2) {
            // Overwrites the axle positions in the run: from here on they count from runway 2. So
            // runway 2 must be placed once and after runway 1; a second call would turn them back.
            w.achsabstand1[i] = w.katzlänge[i] - w.achsabstand1[i];
            w.achsabstand2[i] = w.katzlänge[i] - w.achsabstand2[i];
        }
        const float F = katzlage, a1 = w.achsabstand1[i], a2 = w.achsabstand2[i];
        // Shares of an axle pair, F + a from the approached runway, on that runway and on the
        // other one.
        const auto angefahren = [&](float P1, float P2) {
            // Lever rule for a simple beam. With E 10 000, F 1 000 and an axle at 200, a load of
            // 10 gives 8.8 on the approached runway and 1.2 on the other.
            return (E - F - a1) * P1 / E + (E - F - a2) * P2 / E;
        };
        const auto gegenüber = [&](float P1, float P2) {
            return (F + a1) * P1 / E + (F + a2) * P2 / E;
        };
        const auto seite1 = [&](float P1, float P2) {
            return seite == 1 ? angefahren(P1, P2) : gegenüber(P1, P2);
        };
        const auto seite2 = [&](float P1, float P2) {
            return seite == 1 ? gegenüber(P1, P2) : angefahren(P1, P2);
        };
        const auto& kl = w.katzradlast[i];
        const auto& km = w.katzradmoment[i];
        const auto verteilen = [&](size_t c, float P1, float P2, float faktor) {
            const float D1 = seite1(P1, P2), D2 = seite2(P1, P2);
            R[1][c] += D1 * w.radfaktor1 * faktor;
            R[3][c] += D2 * w.radfaktor1 * faktor;
            R[2][c] += D1 * w.radfaktor2 * faktor;
            R[4][c] += D2 * w.radfaktor2 * faktor;
        };
        // A torsional moment loads one wheel and relieves the other by the same amount, moment
        // over wheelbase, so the runway's sum doesn't change.
        const auto paar = [&](size_t c, float P1, float P2, float faktor) {
            const float T1 = seite1(P1, P2) / e.radstand * faktor;
            const float T2 = seite2(P1, P2) / e.radstand * faktor;
            R[1][c] += T1;
            R[2][c] -= T1;
            R[3][c] += T2;
            R[4][c] -= T2;
        };
        const bool winkel = a.krantyp == Krantyp::einträgerWinkelkatze;
        verteilen(tot, kl[1], kl[2], 1);
        if (winkel) paar(tot, km[1], km[2], 1);
        // The hoist-load position that loads the axle nearer the runway more; situation 2 on a tie.
        size_t ls = 0;
        // a1 >= a2 means that axle 2 is the one nearer the runway, so its loads decide. ls then
        // shifts the index to entries 3 and 4 or to 5 and 6.
        if (a1 >= a2)
            ls = kl[4] > kl[6] ? 0 : 2;
        else
            ls = kl[3] > kl[5] ? 0 : 2;
        const float lambda = w.lamanteil[i];
        // A hoist axle load of 30 with lambda 0.1 puts 27 in the payload column and 3 in the
        // trolley column, before the lever rule and the wheel factors.
        verteilen(hub, kl[3 + ls], kl[4 + ls], 1 - lambda);
        verteilen(tot, kl[3 + ls], kl[4 + ls], lambda);
        if (winkel) {
            paar(hub, km[3 + ls], km[4 + ls], 1 - lambda);
            paar(tot, km[3 + ls], km[4 + ls], lambda);
        }
        // The next trolley starts where this one ends.
        katzlage += w.katzlänge[i];
    }
}

// The hook approach of the trolley nearest runway seite.
void hakenanfahrmass(const Kranbahnauftrag& a, const Bahnlauf& w, Kranbahnergebnis& e, int seite) {
    const size_t s = static_cast<size_t>(seite);
    float katzlage = w.katzabstand[s];
    if (a.krantyp != Krantyp::einträgerHängekran) katzlage += w.ktrbreite / 2;
    const size_t k = seite == 1 ? 0 : static_cast<size_t>(w.anzahlkatzen - 1);
    const float L = w.katzlänge[k], h1 = w.hakenmass1[k], h2 = w.hakenmass2[k];
    // A trolley without a direction faces +Y.
    const bool plusY = w.katzrichtung[k] != 2;
    // The hook distances count from one end of the trolley; if its other end faces the runway they
    // are taken from the full length. With L 1 300 and hooks at 500 and 600, a trolley facing +Y
    // comes within 500 at runway 1 and 700 at runway 2. The smaller distance is the hook nearer
    // the runway.
    const float h = (plusY == (seite == 1)) ? std::min(h1, h2) : std::min(L - h1, L - h2);
    const float überstand = seite == 1 ? w.überstand1 : w.überstand2;
    // For a suspension crane the value is positive when the hook gets out beyond the runway onto
    // the overhang; for the others it is the distance left inside it.
    e.hakenanfahrmass[s] =
        a.krantyp == Krantyp::einträgerHängekran ? überstand - h - katzlage : katzlage + h;
}

void katzen(const Kranbahnauftrag& a, Bahnlauf& w, Kranbahnergebnis& e) {
    katzenlesen(a, w, e);
    if (w.anzahlkatzen <= 0) return;
    hakenanfahrmass(a, w, e, 1);
    katzenstellen(a, w, e, 1);
    hakenanfahrmass(a, w, e, 2);
    katzenstellen(a, w, e, 2);
}

// End-carriage masses, frame correction and the largest and smallest wheel loads.
void radlastenvervollständigen(const Kranbahnauftrag& a, Bahnlauf& w, Kranbahnergebnis& e) {
    auto& R = e.radlast;
    // radlastenverteilenHK does the whole job for suspension cranes, end-carriage masses and
    // columns 5 and 6 included, so nothing below may run for them.
    if (a.krantyp == Krantyp::einträgerHängekran) {
        if (!radlastenverteilenHK(R, w.radmasse, w.spannweite, w.überstand1, w.überstand2,
                                  e.radstand, w.iykt, w.itträger))
            abbrechen();
        return;
    }
    // Column 0 alone is corrected as a rule; for einträgerWinkelkatze, whose trolley loads twist
    // the girder too, columns 0 to 4.
    if (!radlastausgleichen(R, e.radstand, w.stützweite, w.radabstand1, w.exzentrizität, w.iykt,
                            w.itträger, a.krantyp == Krantyp::einträgerWinkelkatze ? 4 : 0))
        abbrechen();
    // Only after the correction: these masses rest on their wheels directly and must not be
    // shifted through the girder.
    for (size_t j = 1; j <= 4; ++j) R[j][0] += w.radmasse[j] * erde;
    for (size_t j = 1; j <= 4; ++j) {
        // The own hook approach gives the largest load; at the far one a lifting share counts.
        const size_t nah = j <= 2 ? 1 : 3, fern = j <= 2 ? 3 : 1;
        R[j][5] = R[j][0] + R[j][nah] + R[j][nah + 1];
        R[j][6] = R[j][0] + R[j][fern];
        // With 20 dead load and 3 from the far trolley, a hoist share of -1 gives 22, while one of
        // +4 is left out and the smallest load stays 23.
        if (R[j][fern + 1] < 0) R[j][6] += R[j][fern + 1];
    }
}

// Must run before pufferkräfte, which halves the drive and braking forces that the formula takes
// here.
void drehmomente(const Bahnlauf& w, Kranbahnergebnis& e) {
    const auto& R = e.radlast;
    float S = 0, Q1 = 0, Q2 = 0;
    for (size_t k = 0; k <= 2; ++k)
        for (size_t j = 1; j <= 4; ++j) S += R[j][k];
    // Q1 is side 1 with the trolleys at runway 1, Q2 side 2 with them at runway 2, so both are the
    // heavily loaded side. S, the whole crane, is taken from the first position.
    for (size_t k : {0, 1, 2}) Q1 += R[1][k] + R[2][k];
    for (size_t k : {0, 3, 4}) Q2 += R[3][k] + R[4][k];
    if (S == 0) abbrechen();
    project::mdrehformel(S, Q1, Q2, w.stützweite, w.acc, w.verz, e.fantr, e.fbrems, w.fnotaus, -1,
                         e.Mdreh);
}

float puffer(float m1, float m2, float mh, int16_t starr, float vmax, float Fmax, float Umax,
             float xi, float vproz, int16_t fall, float& weg) {
    const project::Pufferstoß p =
        project::pufferstoßrechnen(m1, m2, mh, starr, vmax, Fmax, Umax, xi, vproz, fall, false);
    // Without a buffer characteristic the force cannot be formed.
    if (!p.gültig) abbrechen();
    weg = p.weg;
    return p.kraft;
}

// Forms the crane's buffer forces for three mass assumptions and the trolley's own one, then the
// trolley's drive forces. Expects the trolleys to have been placed already.
void pufferkräfte(const Kranbahnauftrag& a, const Bahnlauf& w, Kranbahnergebnis& e,
                  Kranbahndruckwerte& d) {
    const auto kran = [&](float m2, int16_t fall, float& weg) {
        return puffer(w.kranmasse, m2, w.hubmasse, w.starreführung, w.vmax, w.fpumax, w.Umax,
                      w.schi, w.vpuffer, fall, weg);
    };
    d.pufferkraft[0] = kran(w.katzmasse, 0, d.pufferweg[0]);
    float anteil = w.katzmasse;
    if (a.krantyp != Krantyp::einträgerHängekran && w.anzahlkatzen > 0) {
        const float mitte =
            (w.achsabstand1[0] + w.achsabstand2[static_cast<size_t>(w.anzahlkatzen - 1)]) / 2;
        // The share of the trolleys' mass on the approached side: with their middle at 1 000 on a
        // span of 20 000 it is 0.95. Suspension cranes keep the whole mass.
        anteil = w.katzmasse * teile(w.spannweite - mitte, w.spannweite);
    }
    d.pufferkraft[1] = kran(anteil, 2, d.pufferweg[1]);
    e.pufferkr1991[1] = d.pufferkraft[1];
    float weg3 = 0;
    e.pufferkr1991[2] = kran(w.katzmasse, 3, weg3);
    // Halved in place for one runway side, so this function may run only once per run.
    e.fantr = e.fantr / 2;
    e.fbrems = e.fbrems / 2;
    d.pufferkraft[2] = puffer(0, w.katzmasse, w.hubmasse, w.starreführung, w.vmaxka, w.fpumaxka,
                              w.umaxka, w.schika, w.vpuffer, 1, d.pufferweg[2]);
    e.pufferkr1991[3] = d.pufferkraft[2];
    d.fantrka = w.fantrka;
    d.fbremska = w.fbremska;
    // A given acceleration takes precedence over the force from the file: 12 000 · 0.2 / 1000 =
    // 2.4. An acceleration of 0 keeps the file's force.
    if (w.accka != 0) d.fantrka = (w.katzmasse + w.hubmasse) * w.accka / 1000;
    if (w.verzka != 0) d.fbremska = (w.katzmasse + w.hubmasse) * w.verzka / 1000;
}

void schräglauf(const Bahnlauf& w, Kranbahnergebnis& e, Kranbahndruckwerte& d) {
    // A guided crane needs a positive guide distance; the negated test also stops NaN.
    if (e.führung != 0 && !(e.führungsmass > 0)) abbrechen();
    const auto& R = e.radlast;
    std::array<std::array<float, 5>, 3> Q{};
    for (size_t j = 1; j <= 4; ++j) {
        // Full wheel loads for the two trolley positions: row 1 with the trolleys at runway 1, row
        // 2 at runway 2.
        Q[1][j] = R[j][0] + R[j][1] + R[j][2];
        Q[2][j] = R[j][0] + R[j][3] + R[j][4];
    }
    // The two calls differ only in the travel direction, the last argument, and in the table they
    // fill.
    project::schräglaufrechnen(Q, w.kranwert2, w.schienenkopf, w.mue0, w.stützweite, e.radstand,
                               e.führung, e.führungsmass, w.mkoppelung, w.antriebsindex, e.ykraft1,
                               d.alpha, 1);
    project::schräglaufrechnen(Q, w.kranwert2, w.schienenkopf, w.mue0, w.stützweite, e.radstand,
                               e.führung, e.führungsmass, w.mkoppelung, w.antriebsindex, e.ykraft2,
                               d.alpha, 2);
}

template <class T>
bool endlich(const T& werte) {
    // Resolved at compile time: a plain number has nothing to loop over, and nested arrays recurse
    // down to their numbers.
    if constexpr (std::is_arithmetic_v<T>) {
        return std::isfinite(werte);
    } else {
        for (const auto& w : werte)
            if (!endlich(w)) return false;
        return true;
    }
}

// Float divisions such as those by the span in katzenstellen aren't tested where they happen.
// Infinities and NaN from them carry through to the results and are caught here.
bool alleendlich(const Kranbahnergebnis& e, const Kranbahndruckwerte& d) {
    return endlich(e.radlast) && endlich(e.Mdreh) && endlich(e.ykraft1) && endlich(e.ykraft2) &&
           endlich(e.pufferkr1991) && endlich(e.hakenanfahrmass) && endlich(e.fantr) &&
           endlich(e.fbrems) && endlich(e.LAMFaktorMW) && endlich(e.führungsmass) &&
           endlich(d.pufferkraft) && endlich(d.pufferweg) && endlich(d.fantrka) &&
           endlich(d.fbremska) && endlich(d.hebelarm) && endlich(d.alpha);
}

}  // namespace

// The girder ties both end carriages together in torsion, so uneven loads shift between the
// wheels. Per column a force X is found from the stiffnesses and moved: X 2 turns 30, 20, 10, 10
// into 28, 22, 12, 8. The sums per runway and per wheel axis stay as they were, and equal sides
// give X 0. Returns false with the table untouched if a divisor is 0.
bool radlastausgleichen(Bahnradlasten& radlast, float a, float l, float x1, float eps, float I,
                        float IT, int16_t kmax) {
    const float x = x1 + eps;
    const float EI = elastizitätsmodul * I / 1000;
    const float GIT = schubmodul * IT / 1000;
    if (a == 0 || EI == 0 || GIT == 0) return false;
    const float c1 = kraftterm(a, x, EI);
    const float c2 = gelenknachgiebigkeit(a, x, EI);
    const double nenner = (2.0 * c2 - static_cast<double>(l) / GIT) * a;
    if (nenner == 0) return false;
    // Columns 0 to kmax inclusive; the second condition keeps the index inside the table whatever
    // the caller passes.
    for (size_t k = 0; k <= static_cast<size_t>(kmax) && k <= 6; ++k) {
        const float d1 = radlast[1][k] - radlast[3][k];
        const float d2 = radlast[2][k] - radlast[4][k];
        // The difference of the two sides' moments about the girder's axis, which lies x from the
        // first wheel and a - x from the second.
        const float M =
            static_cast<float>(static_cast<double>(d1) * x - static_cast<double>(d2) * (a - x));
        const float T =
            static_cast<float>(static_cast<double>(M) * c2 + static_cast<double>(d1) * c1);
        const float X = static_cast<float>(T / nenner);
        radlast[1][k] -= X;
        radlast[2][k] += X;
        radlast[3][k] += X;
        radlast[4][k] -= X;
    }
    return true;
}

// The suspension crane's counterpart to the frame correction: moves the loads from the girder's
// ends to supports set in by the overhangs, corrects the dead load, then adds the end-carriage
// masses and forms columns 5 and 6. Returns false when a divisor is 0; if that comes from
// radlastausgleichen, columns 0 to 4 have already been moved.
bool radlastenverteilenHK(Bahnradlasten& radlast, const std::array<float, 5>& masse, float l,
                          float ü1, float ü2, float a, float I, float IT) {
    const float ls = l - ü1 - ü2;
    if (ls == 0 || a == 0) return false;
    for (size_t k = 0; k <= 4; ++k)
        project::kragarmumlegen({&radlast[1][k], &radlast[2][k], &radlast[3][k], &radlast[4][k]}, l,
                                ü1, ü2, a);
    // The girder is taken in the middle of the wheelbase without eccentricity, and only column 0
    // is corrected.
    if (!radlastausgleichen(radlast, a, ls, a / 2, 0, I, IT, 0)) return false;
    for (size_t j = 1; j <= 4; ++j) radlast[j][0] += masse[j] * erde;
    for (size_t j = 1; j <= 4; ++j) {
        const size_t nah = j <= 2 ? 1 : 3, fern = j <= 2 ? 3 : 1;
        radlast[j][5] = radlast[j][0] + radlast[j][nah] + radlast[j][nah + 1];
        // The far hoist load counts with either sign here. Beyond the far support it lifts the
        // near wheels: 20 dead load with -1 and -6 leaves 13.
        radlast[j][6] = radlast[j][0] + radlast[j][fern] + radlast[j][fern + 1];
    }
    return true;
}

Kranbahnstand kranbahnrechnen(const Kranbahnauftrag& a, Kranbahnergebnis& e,
                              Kranbahndruckwerte& d) {
    // The later steps add to the table, so values left from an earlier run would be counted again.
    for (auto& rad : e.radlast) rad.fill(0);
    Bahnlauf w;
    w.krantyp = a.krantyp;
    try {
        basisdaten(a, w);
        // The crane data read once for the three steps that take them.
        const core::Krandatensatz k = krandatensatz(a);
        krandatenerst(k, a, w, e);
        // The girder's mass depends on the end carriage's width, height and connection kind, so
        // they are read first. A suspension crane's girder runs the full span and needs none of
        // them.
        if (a.krantyp != Krantyp::einträgerHängekran) kopfträgererst(k, a, w);
        const Trägerwerte g = trägermasse(a, w);
        krandatenzweit(k, a, w, e, g);
        kopfträgerzweit(a, w, e);
        antriebe(a, w, e);
        // From here on the order carries the units and sums: dead load to kN, trolleys added, then
        // masses and frame correction, and only then the moments and forces drawn from the
        // finished table.
        eigenlast(w, e);
        katzen(a, w, e);
        radlastenvervollständigen(a, w, e);
        drehmomente(w, e);
        // The lever arm is the distance between the guides if there are any, else the wheelbase.
        d.hebelarm = e.führung != 0 ? e.führungsmass : e.radstand;
        if (d.hebelarm == 0) abbrechen();
        pufferkräfte(a, w, e, d);
        schräglauf(w, e, d);
        d.mue0 = w.mue0;
        d.vpuffer = w.vpuffer;
        if (!alleendlich(e, d)) abbrechen();
    } catch (const Abbruch& x) {
        // Only Abbruch is caught; other exceptions reach the caller. The results keep what was
        // written before the failure, so they are usable only with the status gerechnet.
        return x.stand;
    }
    return Kranbahnstand::gerechnet;
}

}  // namespace torvel::solo
