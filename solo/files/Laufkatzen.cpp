/*
 * Turns trolley records into the values the girder and wheel calculations work with. katzlesen
 * builds the trolley group in a fixed order: read, turn round, place between the stops, then
 * choose hook positions for three load sets, of which 1 and 2 stand at the left and right stops
 * and 3 near midspan. The wheel readers take loads and diameters from the same records and, for
 * angle trolleys, the rail from the girder file. katzradlesen and DsglesenKa0 keep what they could
 * read, while the other readers return nothing on a failure.
 */
#include "solo/files/Laufkatzen.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Feldwert.h"
#include "core/FileLookup.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "database/Werkstoffdaten.h"
#include "database/katzen/Katzdaten.h"
#include "project/files/Werkstoffwerte.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Raddaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

using project::Katzwerte;

}  // namespace

std::optional<database::Katzdatensatz> katzsatz(const Datenbankpfade& db, core::Krantyp krantyp,
                                                const std::string& name,
                                                const Berichtsdateien& gelesen) {
    // A name with separators would lead out of the trolley folder, so it counts as a missing
    // record.
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    return project::katzsatz(&gelesen.katzdateien, db.katzordner(krantyp) / name,
                             katzenart(krantyp));
}

namespace {

// Load position w in load set s. Odd positions act on wheel 1, even ones on wheel 2; 1 and 2 stay
// put, while 3, 4 and 5, 6 are the two hook positions that lasttauschen exchanges.
float& last(Katzwerte& k, int w, int s) {
    return k.radlast[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
}

// Load positions 3, 4 and 5, 6 of set s change places (of the angle trolley's loads too).
void lasttauschen(Katzwerte& k, int s, core::Krantyp krantyp) {
    // Offset 6 repeats the exchange for positions 9 to 12, which only the angle trolley needs.
    for (int versatz : {0, 6}) {
        if (versatz == 6 && krantyp != core::Krantyp::einträgerWinkelkatze) break;
        std::swap(last(k, versatz + 3, s), last(k, versatz + 5, s));
        std::swap(last(k, versatz + 4, s), last(k, versatz + 6, s));
    }
}

// "- Y": the trolley runs the other way than its record: wheels mirrored, the loads of the
// two wheels change places in every pair of the record's six.
void umdrehen(Katzwerte& k) {
    // A trolley 1000 long with wheels at 100 and 700 gets them at 300 and 900, so wheel 1 stays
    // the left one. The old position is saved because the next line overwrites it.
    const float ort1 = k.radort[1][1];
    k.radort[1][1] = k.katzlänge - k.radort[2][1];
    k.radort[2][1] = k.katzlänge - ort1;
    for (int w = 1; w <= 5; w += 2) std::swap(last(k, w, 1), last(k, w + 1, 1));
    // All three sets start equal again; the later exchanges work on one set at a time.
    for (auto& l : k.radlast) l[2] = l[3] = l[1];
}

// Support moments of the group against the left (set 1) and the right end stops (set 2),
// with the exchanges of the load positions they make.
int16_t endfallbestimmen(std::vector<Katzwerte>& katzen, float span, core::Krantyp krantyp) {
    // ML takes its lever arms from the right end in set 1, MR from the left end in set 2, so the
    // positions of both sets must be placed before this runs.
    double ML = 0, MR = 0;
    for (Katzwerte& k : katzen) {
        const float a1 = span - k.radort[1][1], a2 = span - k.radort[2][1];
        ML += last(k, 1, 1) * a1 + 1.1f * last(k, 2, 1) * a2;
        // Afterwards position 3 of set 1 carries at least as much as position 5. The exchange must
        // come before the sum that uses positions 3 and 4.
        if (last(k, 5, 1) > last(k, 3, 1)) lasttauschen(k, 1, krantyp);
        ML += last(k, 3, 1) * a1 + k.fi2 * last(k, 4, 1) * a2;
    }
    for (Katzwerte& k : katzen) {
        const float b1 = k.radort[1][2], b2 = k.radort[2][2];
        MR += last(k, 1, 2) * b1 + 1.1f * last(k, 2, 2) * b2;
        if (last(k, 5, 2) < last(k, 3, 2)) lasttauschen(k, 2, krantyp);
        MR += last(k, 5, 2) * b1 + k.fi2 * last(k, 6, 2) * b2;
    }
    // Equal moments count as the left end.
    return MR > ML ? 2 : 1;
}

// The load positions of set 3: the hook loads towards the middle of the group.
void hakenstellen(std::vector<Katzwerte>& katzen, core::Krantyp krantyp) {
    if (katzen.size() == 1) {
        Katzwerte& k = katzen.front();
        // A and B are the full loads of wheels 1 and 2 with the hook in position 3, 4. The pair 5,
        // 6 replaces it when it loads the opposite wheel more: own loads 5 and 5 with hook loads
        // 20, 10 and 8, 22 give A = 25, B = 15, and 5 + 22 = 27 beats 25, so they change places.
        const float A = last(k, 1, 3) + last(k, 3, 3), B = last(k, 2, 3) + last(k, 4, 3);
        const bool tauschen =
            A > B ? A < last(k, 2, 3) + last(k, 6, 3) : last(k, 1, 3) + last(k, 5, 3) > B;
        if (tauschen) lasttauschen(k, 3, krantyp);
        return;
    }
    // With several trolleys the first one's hook leans to its wheel 2 and the last one's to its
    // wheel 1; a middle trolley keeps its order.
    if (last(katzen.front(), 6, 3) > last(katzen.front(), 4, 3))
        lasttauschen(katzen.front(), 3, krantyp);
    if (last(katzen.back(), 5, 3) > last(katzen.back(), 3, 3))
        lasttauschen(katzen.back(), 3, krantyp);
}

// Set 3: the decisive wheel and the resultant symmetric about the middle of stützweite.
// False when the design loads sum to 0.
bool grösstesmoment(Katzgruppe& g, float stützweite) {
    // Design loads of wheels 1 and 2 per trolley, taken from hook positions 3 and 4 of set 3, so
    // hakenstellen must have run before.
    std::vector<float> w1, w2;
    double summe = 0, moment = 0;
    for (Katzwerte& k : g.katzen) {
        w1.push_back(1.1f * last(k, 1, 3) + k.fi2 * last(k, 3, 3));
        w2.push_back(1.1f * last(k, 2, 3) + k.fi2 * last(k, 4, 3));
        moment += w1.back() * k.radort[1][1] + w2.back() * k.radort[2][1];
        summe += w1.back() + w2.back();
    }
    if (summe == 0) return false;
    const float r = static_cast<float>(moment / summe);
    std::optional<float> x;
    // Finds the first trolley whose wheel 2 is not left of the resultant r, which relies on the
    // trolleys standing in ascending order.
    for (std::size_t i = 0; i < g.katzen.size() && !x; ++i) {
        const Katzwerte& k = g.katzen[i];
        if (r > k.radort[2][1]) continue;
        // With r between this trolley's wheels the heavier one decides, on a tie wheel 2. With r
        // in the gap before it, the previous trolley's wheel 2 competes with this one's wheel 1,
        // and a tie takes the latter.
        if (r >= k.radort[1][1])
            x = w1[i] > w2[i] ? k.radort[1][1] : k.radort[2][1];
        else if (i > 0)
            x = w2[i - 1] > w1[i] ? g.katzen[i - 1].radort[2][1] : k.radort[1][1];
        else
            break;
    }
    // Without a decisive wheel (negative loads) set 3 is set 1.
    const float c = x ? stützweite / 2 - (r - *x) / 2 - *x : 0;
    // The shift c puts midspan halfway between the decisive wheel and the resultant. For
    // stützweite 10000, wheel at 1000 and resultant at 1400, c is 5000 - 200 - 1000 = 3800: the
    // wheel stands at 4800, the resultant at 5200.
    if (x) g.radortmax = *x + c;
    for (Katzwerte& k : g.katzen)
        for (std::size_t a = 1; a <= 2; ++a) k.radort[a][3] = k.radort[a][1] + c;
    return true;
}

}  // namespace

std::optional<Katzgruppe> katzlesen(const Datenbankpfade& db, const Katzauftrag& a,
                                    project::Massensummen& summen, const Berichtsdateien& gelesen) {
    if (a.katzname.empty() || a.katzname.size() > 3) return std::nullopt;
    // The sums grow in a copy, so a failure at a later trolley or in grösstesmoment leaves the
    // caller's totals as they were.
    project::Massensummen neu = summen;
    Katzgruppe g;
    for (std::size_t i = 0; i < a.katzname.size(); ++i) {
        const auto satz = katzsatz(db, a.krantyp, a.katzname[i], gelesen);
        // The load changes are related to the hoist mass.
        if (!satz || satz->werte[2] + satz->werte[3] == 0) return std::nullopt;
        Katzwerte k = project::katzenwerte(*satz, false, 1, neu);
        // Turned before the group is placed, because placing must start from the mirrored wheels.
        // A trolley without a direction entry runs as recorded.
        if (i < a.katzrichtung.size() && a.katzrichtung[i] == 2) umdrehen(k);
        if (satz->anordnung == 1) {
            g.stanzahl[i] = satz->werte[17];
            g.absti[i] = satz->werte[18];
        }
        g.katzraddm = std::max(g.katzraddm, k.katzraddm);
        g.katzen.push_back(k);
    }
    neu.gesamtmasse += neu.gesamtkatzmasse;

    const float rand = a.krantyp == core::Krantyp::einträgerHängekran ? 0 : a.ktrbreite / 2;
    // Placing comes first, since the end case and set 3 are worked out from the wheel positions.
    project::katzgruppestellen(g.katzen, rand, project::endanschläge(a.pufferstoptxt), a.span);
    g.endfall = endfallbestimmen(g.katzen, a.span, a.krantyp);
    hakenstellen(g.katzen, a.krantyp);
    if (!grösstesmoment(g, a.stützweite)) return std::nullopt;
    summen = neu;
    return g;
}

Katzradmaße katzradmaße(const Katzgruppe& g, std::size_t t) {
    Katzradmaße m;
    if (t >= g.katzen.size() || t >= g.stanzahl.size()) return m;
    m.L9 = g.katzen[t].KatzL9;
    // The count is held as a float, so it is rounded and checked for range before the cast: 3.6
    // gives 4, while 40000 or a NaN leaves the default.
    const float anzahl = std::round(g.stanzahl[t]);
    if (anzahl >= 0 && anzahl <= INT16_MAX) m.anzahl = static_cast<int16_t>(anzahl);
    m.abstand = g.absti[t];
    return m;
}

std::optional<Pufferstop> katzlesenpufferstop(const Datenbankpfade& db, const std::string& katzname,
                                              const Berichtsdateien& gelesen) {
    const auto satz = katzsatz(db, core::Krantyp::einträgerWinkelkatze, katzname, gelesen);
    if (!satz) return std::nullopt;
    Pufferstop p;
    p.orientierung = satz->anordnung;
    p.pufferstopmass = satz->maße[database::spalteHmax];
    // Arrangement 1 stands higher by this value: 400 and 120 give 520.
    if (p.orientierung == 1) p.pufferstopmass += satz->werte[18];
    return p;
}

namespace {

// The girder values of the angle trolley's rail: the rail width, top flange width G3, web
// thickness G8 and diaphragm width G9.
struct Schienenträger {
    float breite = 50, G3 = 0, G8 = 0, G9 = 0;
};

// The rail read through the girder file's own layout, so the angle-trolley codes with a rolled
// part (111 to 119 and 221 to 229) skip their five profile values; without a girder file the
// rail is 50 wide.
std::optional<Schienenträger> schienenträgerlesen(
    const fs::path& pathakt, const core::Bytequelle& girder = core::readFileBytes) {
    // A missing girder file gives these defaults, an unreadable one gives nothing, so callers can
    // tell the two apart.
    Schienenträger t;
    if (!core::findNoCase(pathakt, "Girder")) return t;
    const auto g = girderschienelesen(pathakt, girder);
    if (!g) return std::nullopt;
    t.breite = g->breite;
    t.G3 = g->ogurtbreite;
    t.G8 = g->stegdicke;
    t.G9 = g->schottbreite;
    return t;
}

// The greater over both sides of row 1 plus the greater of rows 2 and 3; not below 0.
float grösstelast(const Katzrad& k) {
    float m = 0;
    // Each side is summed on its own: rows 10, 20, 15 and 12, 14, 19 give 30 and 31, so the result
    // is 31 and not 12 + 20.
    for (std::size_t s = 1; s <= 2; ++s)
        m = std::max(m, k.radlast[1][s] + std::max(k.radlast[2][s], k.radlast[3][s]));
    return m;
}

}  // namespace

std::optional<Katzräder> DsglesenKa(const Datenbankpfade& db, core::Krantyp krantyp, float breite,
                                    const Berichtsdateien& gelesen) {
    Katzräder r;
    r.breite = breite;
    const project::Katzenwahl& wahl = gelesen.katzen;
    Schienenträger träger;
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        const auto t = schienenträgerlesen(gelesen.pathakt, girderquelle(gelesen));
        if (!t) return std::nullopt;
        träger = *t;
        r.breite = träger.breite;
    }
    for (int16_t j = 0; j < std::min<int16_t>(wahl.anzahlkatzen, 3); ++j) {
        Katzrad k;
        k.katzname = wahl.katzname[static_cast<std::size_t>(j)];
        const auto satz = katzsatz(db, krantyp, k.katzname, gelesen);
        if (!satz) return std::nullopt;
        k.katzL2 = satz->maße[1];
        k.Dka = satz->maße[database::spalteD];
        const int zeilen = krantyp == core::Krantyp::einträgerWinkelkatze ? 6 : 3;
        // The record holds its loads flat from index 1, two sides to a row: row 1 comes from 1 and
        // 2, row 6 from 11 and 12.
        for (int z = 1; z <= zeilen; ++z)
            for (int s = 1; s <= 2; ++s)
                k.radlast[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] =
                    satz->radlasten[static_cast<std::size_t>(2 * (z - 1) + s)];
        if (krantyp != core::Krantyp::einträgerWinkelkatze) {
            // A diameter of 0 counts as 100 here; an angle trolley keeps its 0.
            if (k.Dka == 0) k.Dka = 100;
            k.maxradlast = grösstelast(k);
            // Line 12 not 0: the loads are shared by two wheels.
            if (satz->maße[9] != 0) k.maxradlast /= 2;
        } else if (satz->anordnung == 0) {
            k.maxradlast = grösstelast(k);
        } else if (satz->anordnung == 1) {
            const float Y = satz->werte[18];
            // With G3 = 300, G9 = 10, G8 = 8 and Y = 50 this is 145 + 10 + 4 - 50 = 109. r has one
            // such distance, so the last trolley with arrangement 1 sets it.
            r.AbstandH = (träger.G3 - träger.G9) / 2 + träger.G9 + träger.G8 * 0.5f - Y;
            // The distance is the divisor of rows 4 to 6 below.
            if (r.AbstandH == 0) return std::nullopt;
            for (std::size_t s = 1; s <= 2; ++s) {
                auto& l = k.radlast;
                l[1][s] += l[4][s] / r.AbstandH;
                // Row 2 becomes the greater of the two hoist cases, each with its own share from
                // row 5 or 6; row 3 stays as recorded.
                l[2][s] = std::max(l[2][s] + l[5][s] / r.AbstandH, l[3][s] + l[6][s] / r.AbstandH);
                k.maxradlast = std::max(k.maxradlast, l[1][s] + l[2][s]);
            }
        }
        r.katzen.push_back(k);
    }
    return r;
}

Katzraddurchmesser DsglesenKa0(const Datenbankpfade& db, const fs::path& pathakt,
                               core::Krantyp krantyp) {
    Katzraddurchmesser r;
    // Unlike DsglesenKa this goes on after a gap: what cannot be read is listed in fehlt and the
    // remaining trolleys are still filled in.
    const Berichtsdateien katzen = katzdateienlesen(pathakt, db, krantyp);
    r.wahl = katzen.katzen;
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        if (const auto t = schienenträgerlesen(pathakt))
            r.breite = t->breite;
        else
            r.fehlt.push_back(pathakt / "Girder");
    }
    const int16_t n = std::min<int16_t>(r.wahl.anzahlkatzen, 3);
    for (int16_t j = 0; j < n; ++j) {
        const std::string& name = r.wahl.katzname[j];
        const auto satz = katzsatz(db, krantyp, name, katzen);
        if (!satz) {
            r.fehlt.push_back(db.katzordner(krantyp) / name);
            continue;
        }
        // Slot j belongs to trolley j, so a missing record leaves a gap and later diameters do not
        // move up.
        float& D = r.Dka[static_cast<std::size_t>(j)];
        D = satz->maße[database::spalteD];
        if (krantyp != core::Krantyp::einträgerWinkelkatze && D == 0) D = 100;
    }
    return r;
}

std::optional<Pufferstop> ersterpufferstop(const Datenbankpfade& db,
                                           const project::Katzenwahl& katzen) {
    if (katzen.anzahlkatzen == 0) return std::nullopt;
    return katzlesenpufferstop(
        db, katzen.katzname[0],
        katzdateienlesen(db, core::Krantyp::einträgerWinkelkatze, std::span(katzen.katzname, 1)));
}

std::optional<float> schienenwerkstofflesen(const fs::path& pathakt, const fs::path& pathdbmaterial,
                                            core::Querschnittscode& qtyp, std::string& werkstoff,
                                            const core::Bytequelle& girder) {
    const auto datei = core::findNoCase(pathakt, "Girder");
    // Having no girder file is no error: the result is 0, and qtyp and werkstoff stay as they
    // were.
    if (!datei) return 0.0f;
    const auto bytes = girder(*datei);
    if (!bytes) return std::nullopt;
    core::Einträgerlesung geschweißt = core::einträgersatzlesen(*bytes, false);
    const core::Girderkopf kopf = core::girderkopflesen(*bytes);
    const auto code = kopf.code ? core::fieldInt16(*kopf.code) : std::nullopt;
    if (!code) return std::nullopt;
    // Set before the material is known, so an empty result can come with a changed qtyp.
    qtyp = *code;
    // The flange the trolley runs on: a rolled profile's (for 110 the lower one's), a welded
    // girder's second material stored.
    const auto gelesen = [&werkstoff](auto& lesung, auto felder, const std::string& feld) {
        // The field is looked up by its address, so feld must be the member inside lesung itself;
        // a copy would not be found.
        if (!felder(lesung).count(&feld)) return false;
        werkstoff = feld;
        return true;
    };
    bool ok = false;
    if (core::walzträgercode(*code, false)) {
        core::Walzträgerlesung l = core::walzträgersatzlesen(*bytes, false);
        ok = gelesen(l, core::walzträgerfelder,
                     l.satz.werkstoff[core::gewalztesHProfil(*code) ? 1 : 0]);
    } else {
        ok = gelesen(geschweißt, core::einträgerfelder, geschweißt.satz.werkstoff[1]);
    }
    if (!ok || !database::werkstoffdatenBereitstellen(pathdbmaterial)) return std::nullopt;
    float F = 0;
    if (!project::werkstoffwertsuchen(pathdbmaterial / "Werkstoffdaten", werkstoff, 10, F))
        return std::nullopt;
    // A found value of 235 gives 141.
    return 0.6f * F;
}

bool katzradlesen(const fs::path& pathakt, core::Krantyp krantyp, Katzradeingaben& e,
                  const core::Bytequelle& bytes) {
    Katzraddaten d;
    const Dateilesung lesung = katzradrücklesen(pathakt, krantyp, d, bytes);
    if (lesung.stand == Dateilesung::Stand::fehlt) return false;
    // Values up to the first bad line are taken; the rest keep what e held.
    const int gut = lesung.ok() ? 1000 : lesung.zeile - 1;
    bool ok = lesung.ok();
    int zeile = 2;
    const auto übernehmen = [&](auto& ziel, auto wert) {
        // The count goes on even when nothing is taken, so each call and each bare ++zeile must
        // match one line of the file.
        if (++zeile <= gut) ziel = wert;
    };
    const auto zahl = [&ok, &zeile, gut](const std::string& t) {
        const auto v = core::parseFileNumber(t);
        // The argument is evaluated before übernehmen counts on, hence zeile + 1. Text that is no
        // number turns the result false and is passed on as 0.
        if (!v && zeile + 1 <= gut) ok = false;
        return static_cast<float>(v.value_or(0));
    };
    übernehmen(e.kontaktart, static_cast<int16_t>(d.kontakt - 4));
    übernehmen(e.toleranzklasse, d.toleranzklasse);
    übernehmen(e.lagerung,
               krantyp == core::Krantyp::einträgerWinkelkatze ? d.lagerung : int16_t{1});
    übernehmen(e.radtoleranz, d.radtoleranz);
    übernehmen(e.sauberkeit, static_cast<int16_t>(d.sauberkeit - 2));
    // Only the angle trolley counts these four lines; counting them for other types would shift
    // every set below.
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        ++zeile;
        übernehmen(e.schienenwerkstoff, d.schienenwerkstoff);
        übernehmen(e.schienenhärte, zahl(d.hbwSchiene));
        übernehmen(e.radmass[1], zahl(d.r3));
    }
    for (std::size_t j = 0; j < 3; ++j) {
        // A set spans eight lines, two of them only counted. Its numbers go to radmass 10j + 3 to
        // 10j + 5, so 13 to 15 for j = 1.
        const Katzradsatz& s = d.satz[j];
        ++zeile;
        übernehmen(e.radmass[10 * j + 3], zahl(s.w));
        übernehmen(e.radmass[10 * j + 4], zahl(s.bb));
        übernehmen(e.radmass[10 * j + 5], zahl(s.r3wrk));
        übernehmen(e.radwerkstoffart[j], s.werkstoffart);
        ++zeile;
        übernehmen(e.radwerkstoff[j], s.werkstoff);
        übernehmen(e.radhärte[j], zahl(s.hbw));
    }
    return ok;
}

}  // namespace torvel::solo
