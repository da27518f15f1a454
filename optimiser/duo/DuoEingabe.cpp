/*
 * Reads the rule file, the material table and the order file into Regelwerte and Auftragswerte,
 * checking counts and ranges before they serve as indices. The groups carry no choice of order:
 * each is read in sequence, and which ones follow depends on values read before, such as the
 * section code or the crane type. The rules must be read first, because the order's layout depends
 * on the section code and the order can still raise UEBERSTANDOG. Loads, lengths and factors are
 * converted on the way, so the evaluation finds derived values rather than the raw input.
 */
#include "optimiser/duo/DuoEingabe.h"

#include <cmath>
#include <vector>

#include "core/Checked.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::duo {

// REGELWERTELESEN refuses a code outside these families before it reads any list, so the later
// branches need no case for it.
bool bekannterQuerschnitt(core::Querschnittscode q) {
    return core::untergurtkastenform(q) || core::zweistegkasten(q) || core::gleichstegform(q) ||
           core::hProfilObergurt(q);
}

namespace {

// Counts held as reals are used truncated; one beyond any whole number reads as -1, which
// every count refuses.
int ganz(float v) { return core::truncateTo<int>(v).value_or(-1); }

// The trolley wheels' proofs: their count, then a line per trolley whose first value is 0
// without wheel data (no proof), 1 with its force, 2 when the force cannot be formed.
void katzradnachweise(Gruppenleser& g, Auftragswerte& a) {
    int32_t n = 0;
    g.lies("Katzradanzahl", n);
    // At most three trolleys are possible. Like the other checks, this one counts on fehler ending
    // the read.
    if (n < 0 || n > 3) g.fehler("Katzradanzahl");
    a.KATZRADNACHWEISE.clear();
    for (int k = 1; k <= n; ++k) {
        float w[18];
        g.liesFeld("Katzradnachweis", std::span<float>(w));
        const int art = ganz(w[0]);
        if (art < 0 || art > 2) g.fehler("Katzradnachweis");
        // The line has been consumed but yields no proof, so KATZRADNACHWEISE can be shorter than
        // the count.
        if (art == 0) continue;
        project::Katzradermüdungsnachweis p;
        // F is set only for kind 1; for kind 2 it keeps its initial state, while the other inputs
        // are still taken over.
        if (art == 1) p.F = w[1];
        project::Katzradermüdungseingaben& e = p.e;
        e.schieneaufträger = w[2] != 0;
        e.werkstoff = ganz(w[3]);
        e.hbwRad = w[4], e.hbwSchiene = w[5], e.D = w[6], e.B = w[7], e.r3w = w[8];
        e.punktkontakt = w[9] != 0;
        e.r3 = w[10];
        e.führung = ganz(w[11]);
        e.spiel = w[12], e.führungsbasis = w[13], e.radtoleranz = w[14];
        e.unsauber = w[15] != 0;
        e.scRad = w[16], e.scSchiene = w[17];
        a.KATZRADNACHWEISE.push_back(p);
    }
}

}  // namespace

void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, Regelwerte& r) {
    Gruppenleser g(regeln, Fehlercode::REGELDATEI, "regelwerte");

    // Start of the running offsets: each list begins where the one before ends.
    r.LISTENANFANG(1) = 0;
    int32_t querschnitt = 0;
    g.lies("Querschnittstyp", querschnitt, r.ANZAHLLISTEN);
    r.QUERSCHNITTSTYP = querschnitt;
    if (!bekannterQuerschnitt(r.QUERSCHNITTSTYP)) g.fehler("Querschnittstyp unbekannt");
    // GRNAM reads lists 1 to 7 for the plates, so fewer cannot be used.
    if (r.ANZAHLLISTEN < 7 || r.ANZAHLLISTEN > 16) g.fehler("Anzahl der Listen");

    for (int i = 1; i <= r.ANZAHLLISTEN; ++i) {
        g.lies("Listenlänge", r.LISTENLAENGE(i));
        // Lengths of 12 and 8 give list 3 the offset 20, so its first value is REGELWERT(21).
        if (i > 1) r.LISTENANFANG(i) = r.LISTENANFANG(i - 1) + r.LISTENLAENGE(i - 1);
        const int n = r.LISTENLAENGE(i);
        // All lists share 1000 places: an offset of 990 allows 10 more values, 11 are refused. A
        // negative length has to be caught before it sizes the vector.
        if (n < 0 || r.LISTENANFANG(i) + n > 1000) g.fehler("Liste zu lang");
        std::vector<float> werte(static_cast<std::size_t>(n));
        g.liesFeld("Listenwerte", std::span<float>(werte));
        for (int j = 1; j <= n; ++j) r.REGELWERT(r.LISTENANFANG(i) + j) = werte[j - 1];
    }

    g.lies("Festwerte", r.WINKEL, r.UEBERSTANDOG, r.SCHOTTDICKE, r.SCHOTTABSTAND);
    g.lies("Grenzwerte", r.DURCHBIEGUNGSGRENZE1, r.DURCHBIEGUNGSGRENZE2, r.FREQUENZGRENZE1,
           r.FREQUENZGRENZE2);

    if (!core::untergurtkasten(r.QUERSCHNITTSTYP)) {
        g.lies("Schiene", r.SCHIENEMITTRAGEND, r.SCHIENENHOEHE, r.SCHIENENBREITE);
        // A load-bearing rail passes its size to the section routines and adds no separate weight.
        // Otherwise it counts only as weight, and the size handed to the section is set to zero
        // further down.
        r.MITSCHIENENHOEHE = r.SCHIENENHOEHE;
        r.MITSCHIENENBREITE = r.SCHIENENBREITE;
        r.SCHIENENGEWICHT = 0;
        if (r.SCHIENEMITTRAGEND != 1) {
            // A negative width announces that the rail's area follows in a group of its own, which
            // must then be read to stay in step with the file.
            if (r.SCHIENENBREITE >= 0) {
                r.SCHIENENGEWICHT = r.MITSCHIENENBREITE * r.MITSCHIENENHOEHE * EISENGEWICHT;
            } else {
                float flaeche = 0;
                g.lies("Schienenfläche", flaeche);
                r.SCHIENENGEWICHT = EISENGEWICHT * flaeche;
            }
            // Only after the weight has been formed, which still needs both measures.
            r.MITSCHIENENHOEHE = 0;
            r.MITSCHIENENBREITE = 0;
        }
        g.lies("Nähte", r.NAHTUG, r.SCHIENENZUSCHLAG, r.NAHTOG, r.OGNAHTDURCH, r.NAHTOGS,
               r.DOPPELKEHLNAHT);
        g.lies("Zwischenbiegung", r.ZWISCHENBIEGUNG);
        if (core::hProfilObergurt(r.QUERSCHNITTSTYP)) {
            g.lies("H-Profil", r.HPROFIL(1), r.HPROFIL(2), r.HPROFIL(3), r.HPROFIL(4),
                   r.HPROFIL(5));
            g.lies("H-Profiltexte", r.HPROFILTEXTE(1), r.HPROFILTEXTE(2), r.HPROFILTEXTE(3));
            for (int i = 1; i <= 3; ++i) r.HPROFILTEXTE(i) = textFeld(r.HPROFILTEXTE(i), 30);
            g.lies("H-Profilwerkstoff", r.HPROFILFY, r.HPROFILFAKTOR);
        }
    } else {
        g.lies("Untergurt", r.UGFESTWERT, r.UGGUETE, r.GAMMASSUG);
        r.UGGUETE = textFeld(r.UGGUETE, 20);
        g.lies("Nähte", r.NAHTUG, r.OGNAHTDURCH, r.NAHTOGS, r.DOPPELKEHLNAHT);
        // This layout gives no separate value for NAHTOG, so it takes that of NAHTOGS.
        r.NAHTOG = r.NAHTOGS;
    }

    // Degrees to radians: 10 becomes 0.1745, with a tangent of 0.176.
    const float winkel = r.WINKEL * 0.0174533f;
    r.TANWINKEL = std::tan(winkel);
    r.COSWINKEL = std::cos(winkel);

    // The lists follow in the order bottom flange, top flange, web 1, web 2, the same numbers that
    // werkstoffe uses for its lookup.
    for (int k = 1; k <= 4; ++k) {
        g.lies("Werkstoffanzahl", r.ANZAHLWST(k));
        const int n = ganz(r.ANZAHLWST(k));
        if (n < 1 || n > 10) g.fehler("Werkstoffanzahl");
        for (int i = 1; i <= n; ++i) {
            // The file names the number of entries before the first entry, hence index 2 ahead of
            // index 1.
            g.lies("Werkstoff", r.WSTNAME(i, k), r.wstverweis(i, 2, k), r.wstverweis(i, 1, k));
            r.WSTNAME(i, k) = textFeld(r.WSTNAME(i, k), 30);
            const int erster = r.wstverweis(i, 1, k);
            const int anzahl = r.wstverweis(i, 2, k);
            // The table has 250 entries: first entry 248 with 3 entries ends exactly at 250, with
            // 4 it is refused.
            if (erster < 1 || anzahl < 0 || erster + anzahl - 1 > 250) g.fehler("Werkstoffverweis");
        }
    }

    // The last material of web 2 holds the highest entry numbers.
    {
        Gruppenleser w(werkstoffe, Fehlercode::REGELDATEI, "regelWstwerte");
        const int n = ganz(r.ANZAHLWST(4));
        // Four values per entry: a last material starting at 37 with 4 entries ends at 40, so 160
        // values are read.
        const int laenge = 4 * (r.wstverweis(n, 1, 4) + r.wstverweis(n, 2, 4) - 1);
        if (laenge < 4) w.fehler("Werkstofftabelle leer");
        std::vector<float> werte(static_cast<std::size_t>(laenge));
        w.liesFeld("Werkstofftabelle", std::span<float>(werte));
        for (int i = 1; i <= laenge; ++i) r.WSTTABELLE(i) = werte[i - 1];
    }

    for (int regel = 1; regel <= 20; ++regel) {
        int32_t typ = 0;
        g.lies("Regeltyp", typ);
        // Every rule has 20 places but fills only nine. A tenth rule would start at 181, the last
        // place, which has room for nothing but the closing 0.
        const int platz = 20 * (regel - 1);
        if (platz + 1 > 181) g.fehler("mehr als neun Regeln");
        r.REGELSATZ(platz + 1) = static_cast<float>(typ);
        // The 0 is stored before the loop ends, so the set of rules carries its own end mark.
        if (typ == 0) break;
        if (platz + 9 > 181) g.fehler("mehr als neun Regeln");
        for (int j = 2; j <= 9; ++j) g.lies("Regelwert", r.REGELSATZ(platz + j));
    }

    liesSteifenteil(g, r.ANZAHLLISTEN, r.ANZAHLSTEIFEN, r.STEIFENNUMMER, r.STEIFENLAGE,
                    r.LISTENANFANG, r.LISTENLAENGE, r.REGELWERT);

    // The default holds when the file ends without this group; being optional, it must be read
    // last.
    r.NAHTFY = 235.0f;
    float nahtfy = 0;
    if (g.liesWennDa("Nahtwerkstoff", nahtfy)) r.NAHTFY = nahtfy;
}

namespace {

struct Strecke {
    float traeger, last, exz, anf, ende, tiefe;
};

// Loads of a suspension crane are measured from the first cantilever's tip; the frame
// model measures along each element from its first node.
void kragarmeVerteilen(Auftragswerte& a, Gruppenleser& g) {
    // The examples below use a first cantilever of 2000 and a span of 10000, so the second
    // cantilever begins at 12000. Codes 13 and 14 are the cantilevers of girder 1, 15 and 16 those
    // of girder 2.
    const float kl1 = a.KRAGLAENGE1;
    const float l = a.SPANNWEITE;
    // Fixed before the loop, so pieces appended on the way are not split again.
    const int n = ganz(a.ZSTRANZAHL);
    // Adds a piece with the load, eccentricity and depth of its source; only element and range
    // differ. The tables hold 30 loads, pieces included.
    auto anhaengen = [&](int quelle, float code, float anf, float ende) {
        const int neu = ganz(a.ZSTRANZAHL) + 1;
        if (neu > 30) g.fehler("mehr als 30 Streckenlasten");
        a.ZSTRTRAEGER(neu) = code;
        a.ZSTRLAST(neu) = a.ZSTRLAST(quelle);
        a.ZSTREXZ(neu) = a.ZSTREXZ(quelle);
        a.ZSTRANF(neu) = anf;
        a.ZSTREND(neu) = ende;
        a.ZSTRTIEFE(neu) = a.ZSTRTIEFE(quelle);
        a.ZSTRANZAHL += 1.0f;
    };
    for (int i = 1; i <= n; ++i) {
        // Both ends are saved first, since the branches overwrite the table while still
        // calculating with them.
        const float x1 = a.ZSTRANF(i);
        const float x2 = a.ZSTREND(i);
        const float code1 = a.ZSTRTRAEGER(i) == 2.0f ? 15.0f : 13.0f;
        const float code2 = a.ZSTRTRAEGER(i) == 2.0f ? 16.0f : 14.0f;
        // Entirely on the first cantilever: the file's zero is that element's first node, so the
        // range stays.
        if (x2 <= kl1) {
            a.ZSTRTRAEGER(i) = code1;
        } else if (x1 >= l + kl1) {
            // Entirely on the second cantilever: 12500 to 13000 becomes 500 to 1000.
            a.ZSTRTRAEGER(i) = code2;
            a.ZSTRANF(i) = x1 - l - kl1;
            a.ZSTREND(i) = x2 - l - kl1;
        } else if (x1 > kl1 && x2 <= l + kl1) {
            a.ZSTRANF(i) = x1 - kl1;
            a.ZSTREND(i) = x2 - kl1;
        } else if (x1 <= kl1 && x2 <= l + kl1) {
            // Across the first support: 1000 to 5000 becomes 1000 to 2000 on the cantilever and 0
            // to 3000 in the span.
            anhaengen(i, code1, x1, kl1);
            a.ZSTRANF(i) = 0;
            a.ZSTREND(i) = x2 - kl1;
        } else if (x1 >= kl1) {
            // Across the second support: 5000 to 12500 becomes 3000 to 10000 in the span and 0 to
            // 500 on the cantilever.
            anhaengen(i, code2, 0, x2 - kl1 - l);
            a.ZSTRANF(i) = x1 - kl1;
            a.ZSTREND(i) = l;
        } else {
            // Across both supports: the load covers the whole span and leaves a piece on each
            // cantilever.
            anhaengen(i, code1, x1, kl1);
            anhaengen(i, code2, 0, x2 - kl1 - l);
            a.ZSTRANF(i) = 0;
            a.ZSTREND(i) = l;
        }
    }
    for (int i = 1; i <= ganz(a.ZEINZANZAHL); ++i) {
        const float x = a.ZEINZORT(i);
        const bool zwei = a.ZEINZTRAEGER(i) == 2.0f;
        // A point load exactly over a support goes to the cantilever on that side; one at 11000
        // lies at 9000 in the span.
        if (x <= kl1) {
            a.ZEINZTRAEGER(i) = zwei ? 15.0f : 13.0f;
        } else if (x >= l + kl1) {
            a.ZEINZTRAEGER(i) = zwei ? 16.0f : 14.0f;
            a.ZEINZORT(i) = x - l - kl1;
        } else {
            a.ZEINZORT(i) = x - kl1;
        }
    }
}

}  // namespace

// The rules are not constant here: for lower-flange boxes the wheels can raise UEBERSTANDOG.
void AUFTRAGSWERTELESEN(core::ListInput& auftrag, Regelwerte& r, Auftragswerte& a) {
    Gruppenleser g(auftrag, Fehlercode::AUFTRAGSDATEI, "auftragswerte0");
    const core::Querschnittscode q = r.QUERSCHNITTSTYP;

    int32_t nummer = 0;
    g.lies("Krantyp", nummer, a.TRAEGERLAENGE);
    a.KRANTYP = core::zweiträgerkrantyp(nummer);
    if (a.KRANTYP == core::Krantyp::keiner) g.fehler("Krantyp");
    // Holds for cranes without cantilevers; for suspension cranes the cantilevers are taken off
    // below, so 14000 with 2000 and 1500 leaves 10500.
    a.SPANNWEITE = a.TRAEGERLAENGE;
    float ungenutzt = 0;
    g.lies("Kopfträger", a.FUEHRUNGSART, ungenutzt, a.KOPFENDLAENGE, a.SPURWEITE, a.RADSTAND,
           a.LAGERHEBEL, a.LAENGENABZUG);
    g.lies("Kopfträgerquerschnitt", a.KOPFFLAECHE, a.KOPFIY, a.KOPFIZ, a.KOPFIT);
    g.lies("Anschlusshöhe", a.ANSCHLUSSHOEHE);
    if (core::hängekran(a.KRANTYP)) {
        int32_t puffersatz = 0;
        g.lies("Kragarme", a.KRAGLAENGE1, a.KRAGLAENGE2, puffersatz);
        // The values are not kept; the group is read so that the next one is found.
        if (puffersatz == 1) {
            float p[5];
            g.lies("Endanschlag", p[0], p[1], p[2], p[3], p[4]);
        }
        a.SPANNWEITE = a.SPANNWEITE - a.KRAGLAENGE1 - a.KRAGLAENGE2;
    }

    g.lies("Streckenlastanzahl", a.ZSTRANZAHL);
    const int n = ganz(a.ZSTRANZAHL);
    if (n < 0 || n > 30) g.fehler("Streckenlastanzahl");
    for (int i = 1; i <= n; ++i)
        g.lies("Streckenlast", a.ZSTRTRAEGER(i), a.ZSTRLAST(i), a.ZSTREXZ(i), a.ZSTRANF(i),
               a.ZSTREND(i), a.ZSTRTIEFE(i));
    // Mass per length becomes force per length: 100 turns into 0.981. This must happen before the
    // cantilever split, because the loop covers only the first n loads and appended pieces would
    // stay unscaled.
    for (int i = 1; i <= n; ++i) a.ZSTRLAST(i) = a.ZSTRLAST(i) * 9.81f / 1000.0f;

    g.lies("Einzellastanzahl", a.ZEINZANZAHL);
    const int m = ganz(a.ZEINZANZAHL);
    if (m < 0 || m > 10) g.fehler("Einzellastanzahl");
    for (int i = 1; i <= m; ++i)
        g.lies("Einzellast", a.ZEINZTRAEGER(i), a.ZEINZLAST(i), a.ZEINZEXZ(i), a.ZEINZORT(i),
               a.ZEINZTIEFE(i));
    for (int i = 1; i <= m; ++i) a.ZEINZLAST(i) = 9.81f * a.ZEINZLAST(i);
    // Needs the loads converted and the supports' distance already in SPANNWEITE.
    if (core::hängekran(a.KRANTYP)) kragarmeVerteilen(a, g);

    g.lies("Antrieb", a.ANTRIEBMASSE, a.ANTRIEBLAGE, a.ANTRIEBART);
    g.lies("Katzanzahl", a.NKATZ);
    if (a.NKATZ < 1 || a.NKATZ > 3) g.fehler("Katzanzahl");

    for (int k = 1; k <= a.NKATZ; ++k) {
        float w[14];
        g.liesFeld("Katzwerte", std::span<float>(w));
        for (int s = 1; s <= 14; ++s) a.KATZWERTE(k, s) = w[s - 1];
        if (core::hängekran(a.KRANTYP)) {
            const float kl1 = a.KRAGLAENGE1;
            // Shifts both positions from the cantilever tip to the support and adds half the
            // difference of the cantilevers: 3000 with cantilevers of 2000 and 1500 becomes 250 +
            // 1000 = 1250. The two lines below keep the result within the span.
            for (int s = 1; s <= 2; ++s)
                a.KATZWERTE(k, s) = (kl1 - a.KRAGLAENGE2) / 2.0f + (a.KATZWERTE(k, s) - kl1);
            if (a.KATZWERTE(k, 1) < 0) a.KATZWERTE(k, 1) = 0;
            if (a.KATZWERTE(k, 2) > a.SPANNWEITE) a.KATZWERTE(k, 2) = a.SPANNWEITE;
            float kragarm[14];
            // Both cantilever lines are read past to reach the next trolley; their values are not
            // stored.
            g.liesFeld("Katzwerte Kragarm 1", std::span<float>(kragarm));
            g.liesFeld("Katzwerte Kragarm 2", std::span<float>(kragarm));
        }
        for (int s = 3; s <= 14; ++s) a.KATZWERTE(k, s) = a.KATZWERTE(k, s) * 1000.0f;
    }

    for (int k = 1; k <= a.NKATZ; ++k) {
        float h1 = 0, h2 = 0;
        g.lies("Katzhöhen", h1, h2);
        if (core::untergurtkasten(q)) {
            g.lies("Rad und Schiene", a.KATZWERTA(k), a.KATZWERTB(k));
            // Keeps the overhang at least 5 above the trolley's value: with 150 in the rules and
            // 200 here it becomes 205. Over several trolleys the largest demand remains.
            if (r.UEBERSTANDOG + 5.0f <= a.KATZWERTB(k)) r.UEBERSTANDOG = a.KATZWERTB(k) + 5.0f;
        } else {
            g.lies("Führungsträger", a.FUEHRTRAEGER(k));
        }
        // Height over track gauge, the factor that turns a horizontal wind force into wheel load:
        // 1000 over 2000 gives 0.5.
        a.KIPPFAKTOR1(k) = h1 / a.SPURWEITE;
        a.KIPPFAKTOR2(k) = h2 / a.SPURWEITE;
    }

    for (int j = 1; j <= 2; ++j)
        g.lies("Lokale Radlast", a.LOKALRADLAST(j, 1), a.LOKALRADLAST(j, 2), a.LOKALRADLAST(j, 3),
               a.LOKALRADLAST(j, 4));

    g.lies("Windfall", a.WINDFALL);
    a.WINDRADLAST = 0;
    if (a.WINDFALL == 1) {
        g.lies("Winddruck", a.WINDDRUCK, a.WINDKRAFTJE);
        for (int k = 1; k <= a.NKATZ; ++k)
            g.lies("Katzwind", a.KATZWIND(k, 1), a.KATZWIND(k, 2), a.KATZWIND(k, 3));
        g.lies("Windkraft", a.WINDKRAFT0);
        for (int k = 1; k <= a.NKATZ; ++k) {
            float summe[2];
            // The two passes take alternate columns: 3, 5, 7, 9, 11, 13 and then 4, 6, 8, 10, 12,
            // 14.
            for (int j = 1; j <= 2; ++j) {
                const float aa = (a.KATZWERTE(k, j + 2) + a.KATZWERTE(k, j + 4)) *
                                 a.KATZWIND(k, 1) * a.KIPPFAKTOR1(k);
                const float bb = (a.KATZWERTE(k, j + 6) + a.KATZWERTE(k, j + 8) +
                                  a.KATZWERTE(k, j + 10) + a.KATZWERTE(k, j + 12)) /
                                 2.0f * a.KATZWIND(k, 2) * a.KIPPFAKTOR2(k);
                summe[j - 1] = aa + bb;
            }
            // The smaller sum counts for each trolley, the largest of these over all trolleys:
            // (30, 20) and (25, 40) give 20 and 25, so 25 remains.
            const float v = std::min(summe[0], summe[1]);
            if (v > a.WINDRADLAST) a.WINDRADLAST = v;
        }
        if (core::mitHängekatze(a.KRANTYP)) a.WINDRADLAST = a.WINDRADLAST / 1000.0f;
    }

    g.lies("Kranwerte", a.KRANMASSE, a.KATZMASSE, a.PUFFERABZUG, a.BESCHL1, a.BESCHL2, a.KRAFT1,
           a.KRAFT2, a.KRAFT3, a.KRANWERT9, a.KRANWERT10, a.KRANWERT11, a.KRANWERT12, a.KATZANTEIL,
           a.KRANWERT14);
    g.lies("Puffer", a.KATZMITFLAG, a.PUFFERKONST, a.PUFFEREXP, a.PUFFERFAKTOR, a.PUFFERV2);
    for (int k = 1; k <= a.NKATZ; ++k) {
        float d[10];
        g.liesFeld("Katzdaten", std::span<float>(d));
        for (int s = 1; s <= 10; ++s) a.KATZDATEN(k, s) = d[s - 1];
    }

    if (core::untergurtkasten(q)) {
        g.lies("Massgebende Katzen", a.MASSGKATZE1, a.MASSGKATZE2);
    } else {
        g.lies("Massgebende Katzen", a.MASSGKATZE1, a.MASSGKATZE2, a.HOEHENMASS1, a.HOEHENMASS2);
        // Twice the rail height is added even when the rail does not bear, since SCHIENENHOEHE
        // keeps its value then. A measure of 200 with a rail of 30 becomes 260; geometrie later
        // adds the flange, except for an H-profile.
        a.HOEHENMASS1 += 2.0f * r.SCHIENENHOEHE;
        a.HOEHENMASS2 += 2.0f * r.SCHIENENHOEHE;
        a.ZUSATZFAKTOR = 1.0f;
        // The surcharge is a percentage: 25 gives the factor 1.25.
        if (core::zweistegig(q)) a.ZUSATZFAKTOR = 1.0f + r.SCHIENENZUSCHLAG / 100.0f;
        if (core::hProfilObergurt(q)) {
            a.HOEHENMASS1 += 2.0f * r.HPROFIL(4);
            a.HOEHENMASS2 += 2.0f * r.HPROFIL(4);
        }
    }
    // Both numbers serve as trolley indices later, so they must name a trolley that exists.
    for (int j : {a.MASSGKATZE1, a.MASSGKATZE2})
        if (j < 1 || j > a.NKATZ) g.fehler("massgebende Katze");

    // Formed from the span between the supports, after the cantilevers have been taken off; the
    // values below divide by it.
    a.SPANNWEITE3 = a.SPANNWEITE * (a.SPANNWEITE * a.SPANNWEITE);
    for (int j = 1; j <= 2; ++j) {
        g.lies("Durchbiegung", a.DURCHBIEGUNG1(j), a.DURCHBIEGUNG2(j), a.DURCHBIEGUNG3(j));
        if (core::hängekran(a.KRANTYP)) {
            float u1 = 0, u2 = 0;
            g.lies("Kragarmdurchbiegung", a.KRAGMOMENT(j), u1, u2);
        }
        a.MASSEH1(j) = a.DURCHBIEGUNG2(j) * 48.0f / (a.SPANNWEITE3 * 9.81f);
        a.MASSEH3(j) = a.DURCHBIEGUNG1(j) / (a.SPANNWEITE3 * 9.81f * 13.020833f) * 1000.0f;
        a.MASSEH2(j) = a.DURCHBIEGUNG3(j) * 48.0f / (a.SPANNWEITE3 * 9.81f);
    }

    g.lies("Ermüdungsanzahl", a.NERMUEDUNG);
    if (a.NERMUEDUNG < 0 || a.NERMUEDUNG > 22) g.fehler("Ermüdungsanzahl");
    for (int i = 1; i <= a.NERMUEDUNG; ++i) g.lies("Ermüdungswert", a.ERMUEDUNGSWERTE(i));
    const auto schluss = [&] {
        g.lies("Bearbeiter", a.BEARBEITER);
        g.lies("Datum", a.DATUM);
    };
    // An order file of the layout before the trolley-wheel record ends with the weld flag, the
    // editor and the date right after the fatigue values, the editor's name where the newer
    // layout has the weld flag: the model without the trolley-wheel proofs.
    a.KATZRADNACHWEISE.clear();
    // Tries the whole tail in the older layout. Here fehler does not end the run but makes the
    // attempt fail, so that the tail is read again in the newer layout.
    const auto alteform = [&] {
        g.lies("Nahtflag", a.NAHTFLAG);
        float zahl = 0;
        // An editor's name that reads as a number means this place holds something else, so the
        // older layout is ruled out.
        if (g.versuche([&] { g.lies("Bearbeiter", zahl); })) g.fehler("Katzradanzahl");
        schluss();
        // A match counts only if nothing is left over afterwards.
        if (!g.amEnde()) g.fehler("Katzradanzahl");
    };
    if (!g.versuche(alteform)) {
        katzradnachweise(g, a);
        // Replaces whatever the failed attempt may have left in NAHTFLAG.
        g.lies("Nahtflag", a.NAHTFLAG);
        schluss();
    }
    a.BEARBEITER = textFeld(a.BEARBEITER, 50);

    // Number of load cases, which also sizes the buffers of Kandidat: two trolleys with wind on a
    // suspension crane give 12 + 2 + 1 = 15.
    a.NLF = 4 * a.NKATZ + 4;
    if (a.WINDFALL == 1) a.NLF += 2;
    if (core::hängekran(a.KRANTYP)) a.NLF += 1;
}

void leseEingaben(const std::string& ordner, core::Querschnittscode code, Regelwerte& r,
                  Auftragswerte& a) {
    {
        // The inner block closes both rule files before the order file is opened. The code only
        // selects the files; the section type used afterwards is the one written in the rule file.
        core::ListInput regeln =
            oeffneEingabe(FILENAME(ordner, code.wert(), "regelwerte"), Fehlercode::REGELDATEI);
        core::ListInput werkstoffe =
            oeffneEingabe(FILENAME(ordner, code.wert(), "regelWstwerte"), Fehlercode::REGELDATEI);
        REGELWERTELESEN(regeln, werkstoffe, r);
    }
    // The order's file name is formed with 0 in place of a section code, so one order serves every
    // section type.
    core::ListInput auftrag =
        oeffneEingabe(FILENAME(ordner, 0, "auftragswerte"), Fehlercode::AUFTRAGSDATEI);
    AUFTRAGSWERTELESEN(auftrag, r, a);
}

}  // namespace torvel::optimiser::duo
