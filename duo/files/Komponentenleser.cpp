/*
 * Turns single records of trolleys, end carriages, drives and girders into the few sizes and
 * masses the report needs. Names from the data go through satzpfad to a file; the record's texts
 * are then taken as numbers by a reader that remembers a failure, so one check after the last
 * field covers them all. Results are handed over only after that check. End carriages are looked
 * up as box records first and as H-profile records second. The girder reader is the longest path,
 * since it adds up rail, plates and flanges itself.
 */
#include "duo/files/Komponentenleser.h"

#include <cmath>

#include "core/Feldfolge.h"
#include "core/Feldwert.h"
#include "core/FileLookup.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Girderpfad.h"
#include "project/files/Transportsaetze.h"
#include "statics/Schienenliste.h"

namespace torvel::duo::bericht {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// Density in kg/mm³, so areas in mm² and lengths in mm give kg: 1000 mm² over 1000 mm is 7.85 kg.
// The factor 9.81 further down makes it N.
constexpr float dichte = 7.85f / 1000000;

const fs::path& kastenordner(const Datenbankordner& db, core::Krantyp krantyp) {
    return krantyp == Krantyp::zweiträgerAchtrad ? db.pathdbZkt4 : db.pathdbZkt2;
}

// Area of the A-rail numbered -r from the rail list; 0 when the list does not hold it.
float aschiene(const fs::path& pathtext, float r) {
    // r comes in negative and is turned positive for the name; substr(1) drops the character in
    // front of the digits, so -55 looks up A55.
    const auto werte = project::leseASchiene(pathtext, "A" + core::strTextSingle(-r).substr(1));
    return werte ? project::schienenwert(*werte, 6) : 0.0f;
}

// Takes texts as numbers the way SeqReader reads them; the first that is none spoils them all.
struct Zahlen {
    bool gut = true;
    // A text that is no number gives 0 and the calculation runs on, so results mean nothing until
    // gut has been checked. gut never returns to true.
    float operator()(const std::string& text) {
        const auto z = core::fieldFloat(text);
        if (!z) gut = false;
        return z.value_or(0);
    }
};

// The items of the trolley's record; nothing when it is missing.
std::optional<database::Katzfelder> katzfelder(const Datenbankordner& db, core::Krantyp krantyp,
                                               const std::string& katzname,
                                               const core::Bytequelle& bytes) {
    const auto p = satzpfad(db.katzordner(krantyp), katzname);
    return p ? database::katzfelderlesen(*p, katzenart(krantyp), bytes) : std::nullopt;
}

// Whether the records read reach the engine's ninth result value.
template <class Lesung, class Felder>
bool ergebnisgelesen(Lesung& l, Felder felder) {
    // The size is tested first because werte[8] must exist before its address is taken. The
    // address then tells whether the reading got that far, not just whether the place exists.
    return l.satz.werte.size() >= 9 && felder(l).count(&l.satz.werte[8]) > 0;
}

}  // namespace

std::optional<fs::path> satzpfad(const fs::path& ordner, const std::string& name) {
    // A name with a folder part is turned down before the search, so the result lies directly in
    // ordner. The error code below makes a failing file query count as missing instead of
    // throwing.
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    auto p = core::findNoCase(ordner, name);
    std::error_code fehler;
    if (!p || !fs::is_regular_file(*p, fehler)) return std::nullopt;
    return p;
}

bool katzlesenpufferstop(const Datenbankordner& db, core::Krantyp krantyp,
                         const std::string& katzname, float& L1, float& L3,
                         const Berichtsdateien* gelesen) {
    const auto p = satzpfad(db.katzordner(krantyp), katzname);
    const auto satz =
        p ? project::katzfelder(laufkatzen(gelesen), *p, katzenart(krantyp)) : std::nullopt;
    if (!satz) return false;
    core::Feldnahme f;
    const float l1 = f.zahl(satz->maß(0));
    // The second size is not used, but a text there that is no number must fail the record like
    // the other two. L1 and L3 are written only after the check.
    f.zahl(satz->maß(1));
    const float l3 = f.zahl(satz->maß(2));
    if (!f.gut()) return false;
    L1 = l1;
    L3 = l3;
    return true;
}

std::optional<Katztransport> katzlesenTG(const Datenbankordner& db, core::Krantyp krantyp,
                                         const std::string& katzname,
                                         const core::Bytequelle& bytes) {
    const auto satz = katzfelder(db, krantyp, katzname, bytes);
    if (!satz) return std::nullopt;
    // Every item from L1 to the lifting-gear mass reads as a number, the place holders too.
    core::Feldnahme f;
    // Both ends of the range are included. The fields used below are read through the same f
    // again, so its single check covers both passes.
    for (std::size_t platz = satz->plätze.maße[0]; platz <= satz->plätze.werte[2]; ++platz)
        f.zahl(satz->feld(platz));
    Katztransport t;
    t.katzspur = f.zahl(satz->maß(database::spalteSk));
    t.lx = f.zahl(satz->maß(0)) + f.zahl(satz->maß(1)) + f.zahl(satz->maß(2));
    t.ly = t.katzspur + 250;
    t.gewicht = f.zahl(satz->wert(1));
    t.gewichtlam = f.zahl(satz->wert(2));
    if (!f.gut()) return std::nullopt;
    return t;
}

bool ktlesenTG(const Datenbankordner& db, core::Krantyp krantyp, const std::string& ktname,
               float radstand, int16_t führung, float koppellänge, Kopftrtransport& t,
               int16_t& ktanschluss, const core::Bytequelle& bytes) {
    (void)führung;
    // The box record takes precedence: once its file exists, a failed reading returns false and
    // the H-profile record is not tried.
    const auto p = satzpfad(kastenordner(db, krantyp), ktname);
    if (!p) {
        const auto h = satzpfad(db.pathdbHProfKT, ktname);
        if (!h) return false;
        const auto ht = project::ktlesenHProfTG(*h, radstand, bytes);
        if (!ht) return false;
        // ktanschluss is not set on this path, so the value the caller passed in stays in force.
        t = *ht;
        return true;
    }
    const auto satz = project::kastentransportlesen(*p, bytes);
    if (!satz) return false;
    // The length depends on the type. With o 200, a wheel base of 3000 and a coupling length of
    // 1000, the eight-wheel type gives 200 + 2000 / 2 = 1200, the others 2 × 200 + 3000 = 3400.
    t = project::kastentransport(*satz, krantyp == Krantyp::zweiträgerAchtrad
                                            ? satz->o + (radstand - koppellänge) / 2
                                            : 2 * satz->o + radstand);
    ktanschluss = satz->optionB ? 1 : 0;
    return true;
}

void antriebTG(const fs::path& pathakt, core::Krantyp krantyp, float& gewichtPF, float& gewichtantr,
               const Berichtsdateien* dateien) {
    // Zeroed first, so that the early return below hands back 0 rather than the caller's old
    // values.
    gewichtPF = 0;
    gewichtantr = 0;
    const auto t = project::antriebtransportlesen(pathakt, bytequelle(dateien));
    if (!t) return;
    gewichtPF = t->gewichtPF;
    gewichtantr = project::fahrantriebszahl(t->option, krantyp) * t->antrieb;
}

std::optional<Trägertransport> trägerlesenTG(const fs::path& pathakt, const fs::path& pathtext,
                                             core::Krantyp krantyp, int16_t indexbr, float span,
                                             float ktrbreite, int16_t ktanschluss,
                                             const core::Bytequelle& bytes) {
    const fs::path datei = project::trägerpfad(pathakt, indexbr);
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    auto träger = project::trägermassenlesen(datei, bytes);
    if (!träger) return std::nullopt;
    const core::Querschnittscode c = träger->code;
    Trägertransport t;
    Zahlen z;
    if (träger->gewalzt()) {
        core::Walzträgerlesung& lesung = träger->walz;
        if (!ergebnisgelesen(lesung, core::walzträgerfelder)) return std::nullopt;
        const core::Walzträgersatz& s = lesung.satz;
        t.Trägerhöhe = z(s.profil[0]);
        // Both flanges start with the same width; only the H-profile case below gives the lower
        // one its own.
        t.ogurtbreite = t.ugurtbreite = z(s.profil[1]);
        float d = 0;
        if (core::gewalztesHProfil(c)) {
            t.ugurtbreite = z(s.unten[2]);
        } else if (core::walzprofilMitSchiene(c)) {
            const float hs = z(s.schiene[0]);
            const float rc = z(s.schiene[1]);
            t.Trägerhöhe += hs;
            // A negative rc names an A-rail, whose area comes from the list. For other values d
            // stays 0 and only the height grows.
            if (rc < 0) d = aschiene(pathtext, rc);
        }
        const float A = z(s.werte[0]);
        const float l = ktanschluss == 0 ? span - ktrbreite : span;
        if (!z.gut || l == 0) return std::nullopt;
        // The length cancels out but for rounding, yet l must not be 0, as checked above. An area
        // of 10000 mm² gives about 0.77 N/mm.
        t.metergewicht = ((A + d) * l * dichte) * 9.81f / l;
        return t;
    }
    core::Girderlesung& lesung = träger->kasten;
    const std::optional<std::string>& schweißmarke = träger->schweißmarke;
    if (!ergebnisgelesen(lesung, core::girderfelder) || !schweißmarke) return std::nullopt;
    const core::Girdersatz& s = lesung.satz;
    // Degrees to radians, as sin and cos below expect.
    const float w = z(s.winkel) * 0.0174533f;
    t.ogurtbreite = z(s.BO);
    const float to = z(s.TO);
    t.ugurtbreite = z(s.BU);
    const float tu = z(s.TU);
    const float hw = z(s.HS);
    const float t1 = z(s.TS1);
    const float bs = z(s.AS);
    const float t2 = core::überUntergurtkästen(c) ? z(s.TS2) : 0;
    const int flag = s.mittragend;
    if (core::hProfilObergurt(c)) t.ogurtbreite += z(s.hwert[1]);
    float hs3 = 0, as3 = 0;
    if (core::zweizellig(c)) {
        const float bo3 = z(s.zelle[0]);
        hs3 = z(s.zelle[2]);
        const float ts3 = z(s.zelle[3]);
        as3 = z(s.zelle[4]);
        const float rest = (t.ugurtbreite - bs - as3 - t1 - t2) / 2;
        // Widens the lower flange when the overhang is too small for the second cell. With width
        // 600, bs 300, as3 200 and t1 + t2 = 20, rest is 40; bo3 250 and ts3 10 need 240, so the
        // width becomes 40 + 300 + 20 + 250 = 610.
        if (rest < bo3 - ts3) t.ugurtbreite = rest + bs + t1 + t2 + bo3;
    }
    const float ts = z(s.boxen[0]);
    const float a = z(s.boxen[1]);
    const float hs = z(s.boxen[2]);
    const float rc = z(s.boxen[3]);
    const float e = rc < 0 ? aschiene(pathtext, rc) : 0.0f;
    // Taken as numbers though not used: one that is none spoils the record.
    z(*schweißmarke);
    z(s.tangens);
    float A = z(s.werte[0]);
    for (std::size_t i = 1; i < 9; ++i) z(s.werte[i]);
    if (!z.gut) return std::nullopt;
    float l = span;
    // Suspension cranes keep the full span and add no rail. For the others, a rail enters A only
    // with flag 0, a flat one as rc × hs: 50 × 30 adds 1500.
    if (!core::hängekran(krantyp)) {
        if (ktanschluss == 0) l = span - ktrbreite;
        // A rail missing from the list adds nothing, whatever its code.
        if (flag == 0) A += rc < 0 ? e : rc * hs;
    }
    if (a == 0 || l == 0) return std::nullopt;
    // The number of cross plates stays a fraction: a span of 10000 at a spacing of 1500 gives
    // 6.67, plus 2 for suspension cranes.
    const float n = span / a + (core::hängekran(krantyp) ? 2 : 0);
    // Girder mass plus cross plates, whose mean width grows with the web's slope. With w 0, hw
    // 1000, bs 400 and ts 6, one plate weighs 1000 × 400 × 6 × 7.85e-6 = 18.84 kg.
    float G = A * l * dichte + hw * (hw * std::sin(w) + bs) * ts * n * dichte;
    if (core::zweizellig(c)) G += ts * (as3 * hs3) * n * dichte;
    t.metergewicht = G * 9.81f / l;
    t.Trägerhöhe = hw * std::cos(w) + tu + to;
    if (krantyp != Krantyp::zweiträgerKopfträgerUnten && core::einzellig(c)) t.Trägerhöhe += hs;
    return t;
}

void ktlesenpufferstop(const Datenbankordner& db, core::Krantyp krantyp, const std::string& ktname,
                       float& ktrbreite, const Berichtsdateien* gelesen) {
    // The width is the eighth field of a box record but the seventh of an H-profile record, so
    // this count must change together with the folder.
    int überspringen = 7;
    auto p = satzpfad(kastenordner(db, krantyp), ktname);
    if (!p) {
        p = satzpfad(db.pathdbHProfKT, ktname);
        überspringen = 6;
    }
    if (!p) return;
    const auto satz = kopftrfelder(gelesen, *p);
    database::Kopftrfolge f(satz);
    f.überspringen(überspringen);
    const float b = f.zahl();
    if (f.gut()) ktrbreite = b;
}

}  // namespace torvel::duo::bericht
