/*
 * Collects the input of the runway-load calculation from the crane's records: crane data, end
 * carriage, coupling, girders, drives and trolleys. kranbahndatenlesen runs one reader per record,
 * and their order matters, because later readers use wheel bases, widths and connection types
 * stored by earlier ones. All share d and w; the crane type and the span must already be in them.
 * Dead masses are summed per wheel in radeigenmasse and per girder end in ktlast1 and ktlast2, so
 * these sums and the trolley count must be at their starting values on entry. A reader that fails
 * ends the run and leaves d and w partly filled.
 */
#include "duo/compute/kranbahn/Kranbahndaten.h"

#include <cmath>
#include <optional>
#include <set>

#include "core/Checked.h"
#include "core/Girdersatz.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/Zahlpruefung.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"
#include "duo/files/Stabdateien.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Krandatenfolge.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// Steel in kg/mm³, so an area in mm² times a length in mm gives kg: 10000 mm² over 1000 mm weigh
// 78.5 kg.
constexpr float dichte = 7.85f / 1000000;
constexpr float gradbogen = 0.0174533f;

bool achträder(const Kranbahndaten& d) { return d.krantyp == Krantyp::zweiträgerAchtrad; }

// A mass at the end of each sub-carriage of the eight-wheel crane, by the lever rule with
// the overhang hebel: the outer wheel takes m (1 + hebel / a1), the inner one -m hebel / a1.
void hebelmasse(Kranbahndaten& d, float a1, float m, float hebel, std::array<int, 2> außen,
                std::array<int, 2> innen) {
    // The two shares add up to m: with a1 = 1000, hebel = 200 and m = 100 the outer wheel gets 120
    // and the inner one -20. a1 is a divisor and must not be 0.
    for (int r : außen) d.radeigenmasse[static_cast<size_t>(r)] += m * (1 + hebel / a1);
    for (int r : innen) d.radeigenmasse[static_cast<size_t>(r)] += -m * hebel / a1;
}

// m is the mass for one wheel, not a total to be shared out. Wheels count from 1 to radanzahl,
// which therefore has to be set before the first call.
void allenrädern(Kranbahndaten& d, float m) {
    for (int r = 1; r <= d.radanzahl; ++r) d.radeigenmasse[static_cast<size_t>(r)] += m;
}

// Reads the crane's own record: wheel bases, trolley slots, extra masses on the girders, guidance
// and buffer stops. It hands back the end carriage's name in ktname for the next stage.
bool krandatenlesen(const Kranbahnordner& o, Kranbahndaten& d, Kranbahnwerte& w,
                    std::string& ktname) {
    const Kransatz& s = o.dateien.kransatz;
    if (!s) return false;
    project::Krandatenwerte f;
    // wert moves on with each read, so the order of these lines is the order of the fields. In the
    // second field a suspension crane holds kragarm1 where the other types hold radstand1.
    std::size_t wert = core::Krandatensatz::wertbeginn;
    w.radstand = f.zahl(s->kopf, wert++);
    if (!core::hängekran(d.krantyp)) w.radstand1 = f.zahl(s->kopf, wert++);
    // Replaces the value just read; the read above still has to happen so that wert points at the
    // next field.
    if (core::mitHängekatze(d.krantyp) && o.KtAsymm) w.radstand1 = o.radstand1;
    if (core::hängekran(d.krantyp)) w.kragarm1 = f.zahl(s->kopf, wert++);
    w.kragarm2 = f.zahl(s->kopf, wert++);
    // For this crane type the field holds the connection angle in degrees. With 90, trägerlesen
    // cuts nothing off the girder ends.
    d.anschlusswinkel = d.krantyp == Krantyp::zweiträgerKopfträgerUnten ? w.kragarm2 : 90;
    d.spurspiel = f.zahl(s->kopf, wert);
    // The named trolleys in slot order, so that an empty slot before a named one loses none.
    for (size_t slot = 0; slot < 3; ++slot) {
        // A slot takes three fields: the name and two direction flags. If both flags are set the
        // second wins; with neither the direction stays 0. The name "0" marks an empty slot.
        const std::string name = f.text(s->katzen, 3 * slot);
        int16_t richtung = 0;
        if (f.flag(s->katzen, 3 * slot + 1)) richtung = 1;
        if (f.flag(s->katzen, 3 * slot + 2)) richtung = 2;
        if (name == "0") continue;
        // Trolleys are stored without gaps: names in slots 0 and 2 become trolleys 0 and 1. The
        // later loops over anzahlkatzen rely on this.
        const size_t k = static_cast<size_t>(d.anzahlkatzen++);
        d.katzname[k] = name;
        d.katzrichtung[k] = richtung;
    }
    // A point mass m at x on girder g: the lever rule along the span.
    const auto punktmasse = [&](int g, float m, float e, float x) {
        // A mass on girder 0, or on any number other than 1 and 2, is dropped.
        if (g < 1 || g > 2) return;
        // With a span of 20000, a mass of 400 at x = 5000 gives rel = 0.25, so 100 goes to ktlast2
        // and 300 to ktlast1. Entry 2 collects the mass times its offset e with the sign reversed,
        // split in the same way.
        const float rel = x / w.span;
        auto& l1 = d.ktlast1[static_cast<size_t>(g)];
        auto& l2 = d.ktlast2[static_cast<size_t>(g)];
        l2[1] += m * rel;
        l2[2] -= m * e * rel;
        l1[1] += m * (1 - rel);
        l1[2] -= m * e * (1 - rel);
    };
    f.zeilen(s->einzelmassen, s->angefangen, [&](const core::Massenzeile& z) {
        const auto werte = f.zahlen<5>(z);
        const int g = core::truncateTo<int>(werte[0]).value_or(0);  // 0: on no girder
        punktmasse(g, werte[1], werte[2], werte[3]);
    });
    f.zeilen(s->streckenmassen, s->angefangen, [&](const core::Massenzeile& z) {
        const auto werte = f.zahlen<6>(z);
        const int g = core::truncateTo<int>(werte[0]).value_or(0);
        const float q = werte[1], e = werte[2], x1 = werte[3], x2 = werte[4];
        // The distributed mass acts as a point mass at its middle, with q per 1000 mm: q = 50 from
        // 2000 to 6000 becomes 200 at 4000.
        punktmasse(g, (x2 - x1) * q / 1000, e, (x1 + x2) / 2);
    });
    // Entry 3 keeps the sum of the extra masses alone. The copy has to be made here, before
    // connection and girder masses are added to entry 1.
    for (size_t g = 1; g <= 2; ++g) {
        d.ktlast1[g][3] = d.ktlast1[g][1];
        d.ktlast2[g][3] = d.ktlast2[g][1];
    }
    ktname = f.text(s->kopfträger);
    // The last flag set wins; if none is set, führung keeps the value it came with.
    for (int16_t i = 0; i < 3; ++i)
        if (f.flag(s->schluss, static_cast<std::size_t>(i))) w.führung = i;
    const std::string stop =
        f.text(s->schluss, static_cast<std::size_t>(krandatenblöcke.führungsflags));
    // The point separates two stops and is not a decimal point: "2.5" gives 2 and 5. Without a
    // point both ends get the same value.
    const size_t punkt = stop.find('.');
    if (punkt != std::string::npos) {
        d.pufferstop[1] = core::textzuzahl(stop.substr(0, punkt));
        d.pufferstop[2] = core::textzuzahl(stop.substr(punkt + 1));
    } else {
        d.pufferstop[1] = d.pufferstop[2] = core::textzuzahl(stop);
    }
    return f.gut();
}

// Picks the database folder by crane type. The types in the default branch look among the Zkt2
// records first and turn to the H profiles only if the name is not found there.
std::optional<fs::path> kopfträgersatz(const Kranbahnordner& o, core::Krantyp krantyp,
                                       const std::string& ktname) {
    switch (krantyp) {
        case Krantyp::zweiträgerAchtrad:
            return bericht::satzpfad(o.pathdbZkt4, ktname);
        case Krantyp::zweiträgerHängekran:
            return bericht::satzpfad(o.pathdbHKkt, ktname);
        default:
            if (auto p = bericht::satzpfad(o.pathdbZkt2, ktname)) return p;
            return bericht::satzpfad(o.pathdbHProfKT, ktname);
    }
}

// Box and H-profile end carriages of crane types 1, 2 and 4.
bool kastenkopfträgerlesen(const Kranbahnordner& o, database::Kopftrfolge& f, Kranbahndaten& d,
                           Kranbahnwerte& w) {
    // Each read or skip moves f forward, so the calls below must stay in the order of the record,
    // including those whose value is used later.
    d.führungsweite = f.zahl();
    w.führungsmass = w.radstand + 2 * d.führungsweite;
    d.l2 = f.zahl();
    // Length of the profile that rests on two wheels: the whole end carriage with four wheels, one
    // sub-carriage with eight.
    const float L = (achträder(d) ? w.radstand1 : w.radstand) + 2 * d.l2;
    if (d.ktart != 3) f.überspringen(1);
    d.kthöhe = f.zahl();
    d.ktrbreite = f.zahl();
    f.überspringen(8);
    if (d.ktart == 3) {
        d.anschlussart = 1;
    } else {
        // The default is 2; the first flag changes it to 0 and the second to 1, so the second wins
        // if both are set.
        d.anschlussart = 2;
        if (f.flag()) d.anschlussart = 0;
        if (f.flag()) d.anschlussart = 1;
        if (d.anschlussart != 1) {
            // The full connection mass goes to both ends of both girders. Type 1 has none.
            const float S = project::anschlussmasselesen(o.pathakt, bytequelle(o.dateien));
            for (size_t g = 1; g <= 2; ++g) {
                d.ktlast1[g][1] += S;
                d.ktlast2[g][1] += S;
            }
        }
    }
    allenrädern(d, f.zahl());
    const float P = f.zahl();
    const float G = f.zahl();
    // Checked before P and G are spread over the wheels, so that no values of a broken record
    // enter the sums.
    if (!f.gut()) return false;
    const float a1 = w.radstand1;
    // With eight wheels P and G sit on the overhang and load the outer wheel while relieving the
    // inner one; with four they go straight to the wheel. G counts only on the guided side: wheels
    // 1 to 4 or 5 to 8 here, 1 and 2 or 3 and 4 below.
    if (achträder(d)) {
        hebelmasse(d, a1, P, d.l2, {1, 4}, {2, 3});
        hebelmasse(d, a1, P, d.l2, {5, 8}, {6, 7});
        if (w.führung == 1) hebelmasse(d, a1, G, d.führungsweite, {1, 4}, {2, 3});
        if (w.führung == 2) hebelmasse(d, a1, G, d.führungsweite, {5, 8}, {6, 7});
    } else {
        allenrädern(d, P);
        if (w.führung == 1) d.radeigenmasse[1] += G, d.radeigenmasse[2] += G;
        if (w.führung == 2) d.radeigenmasse[3] += G, d.radeigenmasse[4] += G;
    }
    if (d.ktart == 3) {
        f.überspringen(3);
    } else {
        const std::string zeile = f.text();
        f.überspringen(core::prüfezahl(zeile) ? 7 : 4);
    }
    d.Axkt = f.zahl();
    // Half the profile per wheel, as L spans two wheels: 10000 mm² over 4000 mm weigh 314 kg,
    // which is 157 kg for each.
    allenrädern(d, d.Axkt * L * dichte / 2);
    return f.gut();
}

// Suspension-crane end carriage.
bool hängekopfträgerlesen(database::Kopftrfolge& f, Kranbahndaten& d, Kranbahnwerte& w) {
    const float u = f.zahl();
    const float L = w.radstand + 2 * u;
    std::array<float, 16> v{};
    // Filled from index 1; v[0] stays 0 and is not a field of the record.
    for (size_t i = 1; i <= 15; ++i) v[i] = f.zahl();
    w.führungsmass = w.radstand;
    if (d.ktart == 2) w.führungsmass = w.radstand + 2 * v[8];
    if (d.ktart == 3) w.führungsmass = w.radstand + 2 * v[7];
    const float m1 = f.zahl(), m2 = f.zahl(), m3 = f.zahl(), m4 = f.zahl();
    // M is the mass per wheel and goes to every wheel alike. The number of m1 parts depends on
    // v[1], and m4 counts only with guide rollers, so führung must have been read from the crane
    // record.
    float M = (v[1] != 0 ? 4 * m1 : 2 * m1) + m2 + 2 * m3;
    if (w.führung != 0) M += d.ktart < 2 ? 4 * m4 : 2 * m4;
    f.überspringen(8);
    d.Axkt = f.zahl();
    M += d.Axkt * dichte * L / 2;
    allenrädern(d, M);
    return f.gut();
}

bool kopfträgerlesen(const Kranbahnordner& o, const std::string& ktname, Kranbahndaten& d,
                     Kranbahnwerte& w) {
    const auto p = kopfträgersatz(o, d.krantyp, ktname);
    if (!p) return false;
    const auto satz = kopftrfelder(o.dateien, *p);
    if (!satz) return false;
    database::Kopftrfolge f(satz);
    f.überspringen(2);
    // ktart decides how the rest of the record is laid out, so it is read before either reader
    // takes over f.
    d.ktart = f.ganzzahl<int16_t>();
    if (core::hängekran(d.krantyp)) return hängekopfträgerlesen(f, d, w);
    return kastenkopfträgerlesen(o, f, d, w);
}

// Adds the coupling between the two sub-carriages on each side of the eight-wheel crane. It needs
// d2-type results of the end carriage, namely Axkt and the overhang, and so runs after
// kopfträgerlesen.
bool koppellesen(const Kranbahnordner& o, Kranbahndaten& d, const Kranbahnwerte& w) {
    const std::optional<Stabdatei> k = stabdateilesen(o.dateien.koppelpfad, bytequelle(o.dateien));
    if (!k) return false;
    const auto wert = [&](size_t i) { return core::textzuzahl(k->feld[i]); };
    const float Lk = wert(0);
    // For art 0 the section is a thin-walled box, twice the sum of two sides times the thickness;
    // otherwise it is a full rectangle.
    const float mk = k->art == 0 ? (wert(3) + wert(2)) * 2 * wert(1) * 7.85f * Lk / 1000000
                                 : wert(1) * wert(2) * 7.85f * Lk / 1000000;
    const float a1 = w.radstand1;
    // The gap left on either side of the coupling: a wheel base of 5000, a1 = 1000 and Lk = 2000
    // leave 500. The end-carriage profile fills it with the mass mj.
    const float spalt = (w.radstand - 2 * a1 - Lk) / 2;
    const float mj = d.Axkt * 7.85f * spalt / 1000000;
    // The inner wheels carry the pieces between the sub-carriages of each side.
    for (const auto& [m, hebel] : {std::pair{mk / 2, spalt + d.l2}, {mj, spalt / 2 + d.l2}})
        for (size_t seite : {0, 4}) {
            // The lever rule of hebelmasse with the roles exchanged: these masses hang beyond the
            // inner wheels 2 and 3, so the outer wheels 1 and 4 are relieved. Half the coupling
            // acts at its end, mj at the middle of the gap.
            d.radeigenmasse[2 + seite] += m * (1 + hebel / a1);
            d.radeigenmasse[3 + seite] += m * (1 + hebel / a1);
            d.radeigenmasse[1 + seite] += -m * hebel / a1;
            d.radeigenmasse[4 + seite] += -m * hebel / a1;
        }
    return true;
}

// The girder's area A and the lateral offset YS of its engine results, when the file held them.
template <class Lesung>
std::optional<std::pair<float, float>> fläche(Lesung& l, const std::set<const void*>& felder) {
    // felder holds addresses of members of l, so it must be built from this very object; a copy of
    // l would match none of them.
    const auto& s = l.satz;
    if (s.werte.size() < 9 || !felder.count(&s.werte[6])) return std::nullopt;
    return std::pair{core::girderzahl(s.werte[0]), core::girderzahl(s.werte[6])};
}

// A rolled girder: the profile's mass, a listed rail's on the profile with it.
bool walzträgerlesen(const Kranbahnordner& o, const Girderdatei& datei, size_t g, Kranbahndaten& d,
                     const Kranbahnwerte& w, float& mg) {
    core::Walzträgerlesung l = datei.walz;
    const core::Walzträgersatz& s = l.satz;
    const auto werte = fläche(l, core::walzträgerfelder(l));
    if (!werte) return false;
    d.stegwinkel[g] = core::girderzahl(s.winkel);
    d.trägerhöhe[g] = core::girderzahl(s.profil[0]);
    d.trägerwert2[g] = core::girderzahl(s.profil[1]);
    d.schienenversatz[g] = werte->second;
    // Only code 103 has a rail here. A negative value is a number in the rail list and adds that
    // rail's area; others add nothing.
    const float rc = s.betrag() == 103 ? core::girderzahl(s.schiene[1]) : 0;
    const float R = rc < 0 ? schienenfläche(o.pathtext, rc) : 0;
    const float Lg = core::hängekran(d.krantyp) ? w.span : w.span - d.ktrbreite;
    mg = (werte->first + R) * Lg * dichte;
    return true;
}

// Girder g from its file; false when the file is missing or short.
bool trägerlesen(const Kranbahnordner& o, const fs::path& datei, size_t g, Kranbahndaten& d,
                 const Kranbahnwerte& w, float& mg) {
    const auto girder = girderdatei(o.dateien, datei);
    if (!girder) return false;
    // The code the girder's values were read by.
    const std::optional<int16_t> code = girder->code;
    // Without a code the section type is unknown and the girder counts as unreadable.
    if (!code) return false;
    // The sign carries the rail position and the absolute value the section type.
    const core::Querschnittscode c = std::abs(*code);
    d.innenschiene[g] = *code >= 0;
    d.querschnittstypen[g] = c;
    if (core::walzträgercode(c, true)) return walzträgerlesen(o, *girder, g, d, w, mg);
    core::Girderlesung l = girder->kasten;
    const core::Girdersatz& s = l.satz;
    const std::set<const void*> felder = core::girderfelder(l);
    const auto werte = fläche(l, felder);
    if (!werte) return false;
    const auto zahl = [](const std::string& t) { return core::girderzahl(t); };
    d.stegwinkel[g] = zahl(s.winkel);
    d.trägerwert2[g] = zahl(s.BO);
    const float hw = zahl(s.HS), tw = zahl(s.TS1), bs = zahl(s.AS);
    d.trägerhöhe[g] = hw;
    d.trägerbreite[g] = bs;
    d.schienenversatz[g] = werte->second;
    const bool schienemittragend = core::überUntergurtkästen(c) && s.mittragend == 1;
    const bool zweizellig = core::zweizellig(c);
    const float hd = zweizellig ? zahl(s.zelle[2]) : 0, bd = zweizellig ? zahl(s.zelle[4]) : 0;
    const float td = zahl(s.boxen[0]), schottabstand = zahl(s.boxen[1]);
    const float hr = zahl(s.boxen[2]), rc = zahl(s.boxen[3]);
    // The spacing is the divisor for the number of diaphragms below.
    if (schottabstand == 0) return false;
    float A = werte->first;
    // A table rail missing from the list adds nothing; a rail by size adds its section.
    if (!schienemittragend) A += rc < 0 ? schienenfläche(o.pathtext, rc) : hr * rc;
    // The number is not rounded: 21000 / 2000 counts as 10.5 diaphragms. A suspension crane gets
    // two more.
    const float nd = w.span / schottabstand + (core::hängekran(d.krantyp) ? 2 : 0);
    // The bracket is the mean plate width between webs inclined by stegwinkel. With hw = 1000, bs
    // = 500, angle 0, td = 6 and nd = 10 the plates weigh 235.5 kg.
    mg = hw * (hw * std::tan(d.stegwinkel[g] * gradbogen) + bs) * td * nd * dichte;
    if (zweizellig) mg += nd * td * bd * hd * dichte;
    if (core::hängekran(d.krantyp)) {
        mg += w.span * A * dichte;
    } else {
        // With connection type 1 the girder is longer than the span by ktrbreite, otherwise
        // shorter by it. Both values come from the end carriage, which must be read first.
        const float Lg = d.anschlussart == 1 ? w.span + d.ktrbreite : w.span - d.ktrbreite;
        mg += Lg * A * dichte;
        if (d.anschlussart != 1 && d.anschlusswinkel != 90) {
            // The inclined girder end is cut off.
            const float hc = hw - d.kthöhe;
            // At 45 degrees and hc = 400 the cut is 400 long. hc * schnitt is the area of two such
            // triangles, so tw = 8 takes off about 10 kg.
            const float schnitt = std::tan((90 - d.anschlusswinkel) * gradbogen) * hc;
            mg -= hc * schnitt * tw * dichte;
        }
    }
    return true;
}

// Girder 1 is required; girder 2 is optional and otherwise taken from girder 1. Each girder's mass
// goes half to either end.
bool trägerlesen(const Kranbahnordner& o, Kranbahndaten& d, Kranbahnwerte& w) {
    const auto g1 = bericht::satzpfad(o.pathakt, "Girder");
    float mg1 = 0;
    if (!g1 || !trägerlesen(o, *g1, 1, d, w, mg1)) return false;
    d.ktlast1[1][1] += mg1 / 2;
    d.ktlast2[1][1] += mg1 / 2;
    d.schienenversatz[2] = -d.schienenversatz[1];
    d.innenschiene[2] = d.innenschiene[1];
    d.querschnittstypen[2] = d.querschnittstypen[1];
    float mg2 = mg1;
    const auto g2 = bericht::satzpfad(o.pathakt, "Girder2");
    // A read that fails midway may already have written some values of girder 2, so the branch
    // sets all of them again. The rail offset changes its sign because girder 2 mirrors girder 1.
    if (!g2 || !trägerlesen(o, *g2, 2, d, w, mg2)) {
        // Girder 2 as girder 1.
        mg2 = mg1;
        d.schienenversatz[2] = -d.schienenversatz[1];
        d.innenschiene[2] = d.innenschiene[1];
        d.querschnittstypen[2] = d.querschnittstypen[1];
        d.trägerhöhe[2] = d.trägerhöhe[1];
        d.stegwinkel[2] = d.stegwinkel[1];
        d.trägerbreite[2] = d.trägerbreite[1];
        d.trägerwert2[2] = d.trägerwert2[1];
    }
    d.ktlast1[2][1] += mg2 / 2;
    d.ktlast2[2][1] += mg2 / 2;
    return true;
}

bool antriebelesen(const Kranbahnordner& o, Kranbahndaten& d, Kranbahnwerte& w) {
    project::Antriebsdaten a;
    if (!project::antriebsdatenlesen(o.dateien.antriebsdaten, a).ok()) return false;
    d.antriebsoption = a.anordnung;
    // Arrangement 3 exists only with eight wheels, 1 and 2 only with four; a value that does not
    // fit the crane falls back to 0.
    if (!achträder(d) && d.antriebsoption == 3) d.antriebsoption = 0;
    if (achträder(d) && (d.antriebsoption == 1 || d.antriebsoption == 2)) d.antriebsoption = 0;
    d.lastführung = a.lastführung ? 1 : 0;
    d.koppelung = a.koppelung ? 1 : 0;
    using W = project::Antriebswert;
    std::array<float, project::antriebswerte> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = core::textzuzahl(a.wert[i]);
    d.vkran = v[W::vmax];
    d.beschlkran = v[W::acc];
    d.verzkran = v[W::verz];
    w.fantr = v[W::fantr];
    w.fbrems = v[W::fbrems];
    d.vkatz = v[W::vmaxka];
    d.beschlkatz = v[W::accka];
    d.verzkatz = v[W::verzka];
    d.fantrkatz = v[W::fantrka];
    d.fbremskatz = v[W::fbremska];
    d.fnotkran = v[W::fnotaus];
    d.fmaxpuffer = v[W::fpumax];
    d.umaxpuffer = v[W::uMax];
    d.xipuffer = v[W::schi];
    w.fi7kr = v[W::kranpufferbeiwert];
    d.fmaxkatzpuffer = v[W::fpumaxka];
    d.umaxkatzpuffer = v[W::umaxka];
    d.xikatzpuffer = v[W::schika];
    w.fi5kr = v[W::fi5kr];
    d.pufferv = v[W::vpuffer];
    const float mP = v[W::puffergewicht], mT = v[W::katzpuffergewicht], mA = v[W::antriebsmasse];
    // Both branches add the same totals, four mP per crane and four mT per trolley; with eight
    // wheels mT is halved per wheel and mP acts on the overhang. The trolley count comes from the
    // crane record.
    if (achträder(d)) {
        hebelmasse(d, w.radstand1, mP, d.l2, {1, 4}, {2, 3});
        hebelmasse(d, w.radstand1, mP, d.l2, {5, 8}, {6, 7});
        allenrädern(d, d.anzahlkatzen * mT / 2);
        if (d.antriebsoption == 3) allenrädern(d, mA);
        // Arrangement 0 drives the outer wheels of the sub-carriages only, 3 drives all eight.
        if (d.antriebsoption == 0)
            for (size_t r : {1, 4, 5, 8}) d.radeigenmasse[r] += mA;
    } else {
        allenrädern(d, mP);
        allenrädern(d, d.anzahlkatzen * mT);
        // Arrangement 0 drives all four wheels, 1 only wheels 1 and 3, 2 only wheels 2 and 4.
        if (d.antriebsoption == 0 || d.antriebsoption == 1)
            d.radeigenmasse[1] += mA, d.radeigenmasse[3] += mA;
        if (d.antriebsoption == 0 || d.antriebsoption == 2)
            d.radeigenmasse[2] += mA, d.radeigenmasse[4] += mA;
    }
    return true;
}

// Reads trolley k, stores its dimensions and wheel loads and adds its masses to the crane's sums.
// A trolley in direction 2 is stored mirrored.
bool katzelesen(const Kranbahnordner& o, size_t k, Kranbahndaten& d, Kranbahnwerte& w) {
    const database::Katzenart art = katzenart(d.krantyp);
    const bool hängekatze = art == database::Katzenart::hängekran;
    const auto p = bericht::satzpfad(hängekatze ? o.pathdbZHKk : o.pathdbZk, d.katzname[k]);
    if (!p) return false;
    const auto s = project::katzsatz(&o.dateien.katzdateien, *p, art);
    if (!s) return false;
    d.katztyp[k] = s->anordnung;
    const float l1 = s->maße[0], l2 = s->maße[1], l3 = s->maße[2];
    d.katzl1[k] = l1;
    d.katzl12[k] = l1 + l2;
    d.katzl123[k] = l1 + l2 + l3;
    // The distances are now measured from the other end: 500, 1500 and 700 give 2200 and 700
    // instead of 500 and 2000, while the total of 2700 stays.
    if (d.katzrichtung[k] == 2) {
        d.katzl1[k] = d.katzl123[k] - l1;
        d.katzl12[k] = d.katzl123[k] - (l1 + l2);
    }
    d.katzl5[k] = s->maße[4];
    d.katzl6[k] = s->maße[5];
    d.katzl10[k] = s->maße[9];
    d.katzspur = s->maße[database::spalteSk];
    d.katzmassensumme += s->werte[1];
    d.lamsumme += s->werte[2];
    // This sum includes the load-handling mass, which kranbahndatenlesen takes off again to get
    // the pure load.
    d.hublastsumme += s->werte[2] + s->werte[3];
    const float hub = s->werte[3] + s->werte[2];
    // A trolley with neither load nor attachment has no load-handling share.
    d.lamanteil[k] = hub != 0 ? s->werte[2] / hub : 0;
    w.fi2[k] = s->werte[8];
    w.fi3[k] = s->werte[10];
    for (size_t j = 1; j <= 12; ++j)
        d.katzradlast[k][j] = s->radlasten[j] * (hängekatze ? 2.0f : 1.0f);
    // Mirrors the wheel loads to match the distances above: in each of the three groups of four, 1
    // changes with 4 and 2 with 3.
    if (d.katzrichtung[k] == 2)
        for (size_t g = 0; g < 3; ++g) {
            std::swap(d.katzradlast[k][4 * g + 1], d.katzradlast[k][4 * g + 4]);
            std::swap(d.katzradlast[k][4 * g + 2], d.katzradlast[k][4 * g + 3]);
        }
    return true;
}

}  // namespace

// Expects the negative table code; callers test the sign first. A rail that is not in the list
// yields 0, so its mass is left out without an error.
float schienenfläche(const fs::path& pathtext, float code) {
    const std::string name = "A" + core::strTextSingle(-code).substr(1);
    const auto werte = project::leseASchiene(pathtext, name);
    return werte ? project::schienenwert(*werte, 6) : 0.0f;
}

bool kranbahndatenlesen(const Kranbahnordner& o, Kranbahndaten& d, Kranbahnwerte& w) {
    std::string ktname;
    if (!krandatenlesen(o, d, w, ktname)) return false;
    // Must come before the end carriage is read, as allenrädern loops to this count.
    d.radanzahl = achträder(d) ? 8 : 4;
    if (!kopfträgerlesen(o, ktname, d, w)) return false;
    if (achträder(d) && !koppellesen(o, d, w)) return false;
    if (!trägerlesen(o, d, w)) return false;
    if (!antriebelesen(o, d, w)) return false;
    for (size_t k = 0; k < static_cast<size_t>(d.anzahlkatzen); ++k)
        if (!katzelesen(o, k, d, w)) return false;
    // Sums of 1000 with 200 of load handling leave a pure load of 800 and a factor of 0.25; with
    // no pure load the factor is 0.
    const float lam = d.hublastsumme - d.lamsumme;
    w.LAMFaktorMW = lam != 0 ? d.lamsumme / lam : 0;
    const float basis = achträder(d) ? w.radstand1 : w.radstand;
    // Lever-rule share for a trolley gauge centred in the wheel base: 4000 and 2000 give 2000 /
    // 8000 = 0.25. Eight-wheel cranes divide by the sub-carriage's base instead.
    d.radverteilung = basis != 0 ? (w.radstand - d.katzspur) / (2 * basis) : 0;
    w.anzahlkatzen = d.anzahlkatzen;
    return true;
}

}  // namespace torvel::duo
