/*
 * Fills one Statikkontext from the project and database records and picks the girder section at
 * which the forces are taken. eingabeteil1 reads crane, end carriage, trolleys and girder;
 * eingabeteil2 derives geometry and total mass, then reads the drive and looks up the yield
 * strengths. kernvoraussetzungen tests the ranges before stellungwählen runs the force kernels.
 * The steps run in this order, once per filled context, because later ones read what earlier ones
 * stored and some fields are rewritten in place. An empty Statikstand means that a step succeeded.
 */
#include "solo/compute/statik/Statikeinrichtung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "database/Werkstoffdaten.h"
#include "project/files/Basisdatei.h"
#include "project/files/Werkstoffwerte.h"
#include "solo/compute/analyse/Analyse.h"
#include "solo/files/Antriebsdaten.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Laufkatzen.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

bool istdatei(const fs::path& p) {
    std::error_code f;
    // The error_code overload turns a missing or unreachable path into false instead of an
    // exception.
    return fs::is_regular_file(p, f);
}

Statikstand fehlen() { return {meldungDatenfehlen, {}}; }

void basisdaten(const Statikauftrag& a, Statikkontext& k) {
    const project::Basisdaten& b = a.dateien->basisdaten;
    std::array<std::string, 18> wert;
    std::copy(b.wert.begin(), b.wert.end(), wert.begin());
    project::Statikbasiswerte w;
    project::statikbasiswerte(wert, b.Ptext, b.ortsbool[1], w);
    k.span = static_cast<float>(w.span);
    k.fipos = w.klassenfaktor;
    k.fstatpl = w.prüflaststatisch;
    k.fdynpl = w.prüflastdynamisch;
    k.hallenbetrieb = w.halle;
    k.basiswert8 = w.schienenkopf;
    k.basiswert9 = w.mü0;
    k.risikobeiwert = w.risikobeiwert > 0 ? w.risikobeiwert : 1.0f;
    if (!w.halle) {
        k.v3 = w.windgeschwindigkeit;
        k.lastwindfläche = w.lastwindfläche;
        k.calast = w.cwlast;
        k.cabrücke = w.cwkran;
    }
}

bool krandaten(const Statikauftrag& a, Statikkontext& k) {
    const Kranstatik& w = a.dateien->kran;
    if (!w.ok) return false;
    k.kragarm1 = w.kragarm1;
    k.kragarm2 = w.kragarm2;
    k.radstand = w.radstand;
    k.spurspiel = w.spurspiel;
    k.pufferstop = w.pufferstop;
    k.Hkorrwert = w.Hkorrwert;
    k.Asymwert = w.Asymwert;
    k.anzahlkatzen = w.anzahlkatzen;
    k.katzname = w.katzname;
    k.katzrichtung = w.katzrichtung;
    // At most ten masses are taken, since the kernel tables use rows 1 to 10 and leave row 0 and
    // column 0 empty. The first value of the first mass lands in punktmassen[1][1].
    k.anzahlpunktmassen = static_cast<int16_t>(std::min<std::size_t>(w.punktmassen.size(), 10));
    for (int i = 0; i < k.anzahlpunktmassen; ++i)
        for (int c = 0; c < 4; ++c) k.punktmassen[i + 1][c + 1] = w.punktmassen[i][c];
    k.anzahlvertMassen = static_cast<int16_t>(std::min<std::size_t>(w.vertMassen.size(), 10));
    for (int i = 0; i < k.anzahlvertMassen; ++i)
        for (int c = 0; c < 5; ++c) k.vertMassen[i + 1][c + 1] = w.vertMassen[i][c];
    k.gesamtmasse = w.gesamtmasse;
    k.ktname = w.ktname;
    k.führung = w.führung;
    return true;
}

// Serves all three end-carriage records through the member names they share, so a field added here
// must exist in each of them.
template <class W>
void kopfträgergemeinsam(const W& w, Statikkopfträger& kt) {
    kt.führungsweite = w.führungsweite;
    kt.ktrbreite = w.ktrbreite;
    kt.werkstoffkt = w.werkstoffkt;
    kt.ogurtdickekt = w.ogurtdickekt;
    kt.ugurtdickekt = w.ugurtdickekt;
    kt.stegdickekt = w.stegdickekt;
    kt.kthöhe = w.kthöhe;
    kt.Iykt = w.q.Iykt;
    kt.Izkt = w.q.Izkt;
    kt.psikt = w.q.psikt;
    kt.Drad = w.Drad;
}

// The end-carriage record by crane type; false when it is missing or unreadable.
bool kopfträger(const Statikauftrag& a, Statikkontext& k) {
    Statikkopfträger& kt = k.kt;
    kt.radstand = k.radstand;
    if (a.krantyp == Krantyp::einträgerHängekran) {
        // The name becomes part of a path, so anything but a single component is refused before it
        // is joined to the folder.
        if (!core::isSinglePathComponent(k.ktname)) return false;
        k.ktanschluss = 1;
        const auto w = project::hktlesen(a.db.pathdbhkt / k.ktname, k.radstand, k.führung,
                                         k.gesamtmasse, bytequelle(*a.dateien));
        if (!w) return false;
        kopfträgergemeinsam(*w, kt);
        kt.werkstoffkt1 = w->werkstoffkt1;
        kt.stegaussenkt = w->stegaussenkt;
        kt.KtrAS = w->KtrAS;
        kt.ktlänge = w->ktlänge;
        kt.zhebel = w->zhebel;
        kt.zhebel1 = w->zhebel1;
        kt.ktl10 = w->ktl10;
        kt.ktfläche = w->ktfläche;
        kt.ktnaht = w->ktnaht;
        kt.ktnahttyp = w->ktnahttyp;
        kt.fyktnaht = w->fyktnaht.value_or(0);
        kt.ehskt = w->ehskt;
        kt.hkttyp = w->hkttyp;
        k.kranradlast = Kranradlasten(w->radlast);
        k.zhebelkt = w->zhebel;
        return true;
    }
    // kopftrsatz finds the record, and its hprofil flag chooses the reader. The H-profile branch
    // sets no stegaussenkt, ktnaht or schottbreitekt; these stay as the context held them.
    const auto satz = kopftrsatz(a.db, k.ktname);
    if (!satz) return false;
    kt.hprofil = satz->hprofil;
    if (satz->hprofil) {
        const auto w = project::HProfktlesenET(kopftrfelder(*a.dateien, satz->datei), k.radstand,
                                               k.führung, k.gesamtmasse);
        if (!w) return false;
        kopfträgergemeinsam(*w, kt);
        kt.pufferhöhe = w->pufferhöhe;
        kt.lichtehöhe = w->lichtehöhe;
        kt.länge = w->länge;
        kt.steghöhekt = w->steghöhekt;
        kt.kopfplatte = w->kopfplatte;
        kt.ehskt = w->ehskt;
        k.kranradlast = Kranradlasten(w->kranradlast);
        return true;
    }
    const auto w =
        ktlesenET(kopftrfelder(*a.dateien, satz->datei), k.radstand, k.führung, k.gesamtmasse);
    if (!w) return false;
    kopfträgergemeinsam(*w, kt);
    kt.stegaussenkt = w->stegaussenkt;
    kt.pufferhöhe = w->pufferhöhe;
    kt.lichtehöhe = w->lichtehöhe;
    kt.länge = w->länge;
    kt.steghöhekt = w->steghöhekt;
    kt.schottbreitekt = w->schottbreitekt;
    kt.kopfplatte = w->kopfplatte;
    kt.ktnaht = w->ktnaht;
    kt.ktnahttyp = w->ktnahttyp;
    kt.fyktnaht = w->fyktnaht.value_or(0);
    kt.ehskt.assign(w->ehskt.begin(), w->ehskt.end());
    k.kranradlast = w->kranradlast;
    return true;
}

bool kopfträgerda(const Statikauftrag& a, const Statikkontext& k) {
    if (a.krantyp == Krantyp::einträgerHängekran)
        return core::isSinglePathComponent(k.ktname) && istdatei(a.db.pathdbhkt / k.ktname);
    return kopftrsatz(a.db, k.ktname).has_value();
}

// The trolley records into the kernels' arrays: set s of axle w is position s of wheel w.
bool katzen(const Statikauftrag& a, Statikkontext& k) {
    Katzauftrag ka;
    ka.krantyp = a.krantyp;
    for (int i = 0; i < k.anzahlkatzen && i < 3; ++i) {
        ka.katzname.push_back(k.katzname[i]);
        ka.katzrichtung.push_back(k.katzrichtung[i]);
    }
    // Needs span from basisdaten and ktrbreite from kopfträger. For a suspension crane the
    // trolleys get the distance between the supports: span 12000 with cantilevers 1500 and 1000
    // gives 9500.
    ka.span = k.span;
    ka.stützweite =
        a.krantyp == Krantyp::einträgerHängekran ? k.span - k.kragarm1 - k.kragarm2 : k.span;
    ka.ktrbreite = k.kt.ktrbreite;
    ka.pufferstoptxt = k.pufferstop;
    // The sums start from the context's masses and are copied back only after a successful read,
    // so a failure leaves the totals alone.
    project::Massensummen summen{k.gesamtmasse, k.gesamtlastmasse, k.gesamtkatzmasse};
    const auto g = katzlesen(a.db, ka, summen, *a.dateien);
    if (!g) return false;
    k.gesamtmasse = summen.gesamtmasse;
    k.gesamtlastmasse = summen.gesamtlastmasse;
    k.gesamtkatzmasse = summen.gesamtkatzmasse;
    k.katzen = g->katzen;
    k.xK = g->radortmax;
    k.katzraddm = g->katzraddm;
    for (std::size_t i = 0; i < k.katzen.size() && i < 3; ++i) {
        const project::Katzwerte& w = k.katzen[i];
        k.katzmasse[i] = w.katzmasse;
        k.katzlam[i] = w.katzlam;
        k.lastwert[i] = w.lastwert;
        k.fi2[i] = w.fi2;
        k.fi2c[i] = w.fi2c;
        k.fi3[i] = w.fi3;
        k.fi5ka[i] = w.fi5ka;
        k.deltaf[i] = w.deltaf;
        k.katzl7[i] = w.katzL7;
        k.katzl8[i] = w.katzl8;
        const Katzradmaße m = katzradmaße(*g, i);
        k.katzl9[i] = m.L9;
        k.katzl10[i] = w.katzL10;
        k.katzwindfläche[i] = w.katzwindfläche;
        k.katzl11[i] = m.abstand;
        k.katzN[i] = std::max<int16_t>(1, m.anzahl);
        // The record is indexed by entry, then set; the kernels' arrays by set, then entry.
        // Entries 1 to 6 are loads and 7 to 12 moments, so radlast[8][2] becomes
        // katzradmoment[i][2][2].
        for (int s = 1; s <= 3; ++s) {
            for (int r = 1; r <= 2; ++r) k.radort[i][s][r] = w.radort[r][s];
            for (int e = 1; e <= 6; ++e) {
                k.katzradlast[i][s][e] = w.radlast[e][s];
                k.katzradmoment[i][s][e] = w.radlast[e + 6][s];
            }
        }
    }
    return true;
}

bool träger(const Statikauftrag& a, Statikkontext& k) {
    Trägerauftrag t;
    t.pathakt = a.pathakt;
    t.pathtext = a.pathtext;
    t.krantyp = a.krantyp;
    t.span = k.span;
    t.ktrbreite = k.kt.ktrbreite;
    t.heute = a.heute;
    t.girder = girderquelle(*a.dateien);
    k.girderquelle = t.girder;
    Trägerdaten& d = k.träger;
    if (trägerlesen(t, d) != Trägerlesestand::gelesen) return false;
    k.qtyp = d.qtyp0;
    k.h = d.trägerhöhe;
    k.ys = d.ys;
    k.z = std::fabs(d.zsmp);
    k.q = static_cast<float>(d.metergewicht);
    k.t8 = d.ugurtdicke;
    k.t10 = d.ogurtdicke;
    k.t12 = d.stegdicke;
    k.t15 = d.steg2dicke;
    k.ugurtbreite = d.ugurtbreite;
    // Still the value of the girder record; ableiten replaces it with the resistance computed from
    // it.
    k.fybrnaht = d.fybrnaht;
    return true;
}

}  // namespace

// Compares the flange strip left free on each side with katzl9 of each trolley. A flange of 300,
// schottbreite 200 and webs of 6 leave (300 − 200 − 12) / 2 = 44, so 43 fits and 44 does not.
// Section types outside the first test pass unchecked.
bool radpassung(const Statikkontext& k) {
    if (!core::untergurtkastenOderKeiner(k.qtyp)) return true;
    const float überstand = (k.ugurtbreite - k.träger.schottbreite - 2 * k.t12) / 2;
    for (int i = 0; i < k.anzahlkatzen && i < 3; ++i)
        if (!(überstand > k.katzl9[i])) return false;
    return true;
}

// The web thickness limits the weld: t12 of 6 allows 0.7 · 6 = 4.2, or 8.4 when doppelkehlnaht is
// 1. Depending on the section type amassug or amassog is held against it; with v2025 set nothing
// is compared.
bool nahtausreichend(const Statikkontext& k) {
    if (k.v2025) return true;
    float a = 0.7f * k.t12;
    if (k.träger.doppelkehlnaht == 1) a *= 2;
    if (core::untergurtkastenOderKeiner(k.qtyp)) return !(a < k.träger.amassug);
    if (core::grundkasten(k.qtyp) || core::winkelkatzzweisteg(k.qtyp))
        return !(a < k.träger.amassog);
    return true;
}

// The order follows the data: krandaten names the end carriage, kopfträger supplies the ktrbreite
// that katzen and träger pass on, and the two final checks need trolley and girder sizes together.
// The first failure ends the reading and leaves the context partly filled.
Statikstand eingabeteil1(const Statikauftrag& a, Statikkontext& k) {
    k.krantyp = a.krantyp;
    k.v2025 = a.v2025;
    k.pathakt = a.pathakt;
    basisdaten(a, k);
    if (!krandaten(a, k)) return fehlen();
    if (!kopfträger(a, k)) return fehlen();
    // Crane type 0 takes its connection type from the end-carriage record, before the
    // connection file and the frame read it, so preview and print agree.
    if (a.krantyp == Krantyp::einträgerUntergurtkatze)
        if (const auto art = sucheKtAtyp(
                *a.dateien, {a.db.pathdbkt, a.db.pathdbHprofKt, a.db.pathdbhkt}, k.ktname))
            k.ktanschluss = art->anschluss;
    project::anschlusslesen(a.pathakt, 1, k.ktanschluss, a.krantyp, k.anschluss, a.listentext,
                            project::einträgerlesen, bytequelle(*a.dateien));
    k.anschlussnahtfestigkeit = statics::widerstandsgrenzerechnen(k.anschluss.naht[2]);
    if (!katzen(a, k)) return fehlen();
    if (a.krantyp == Krantyp::einträgerWinkelkatze)
        k.hatpufferstop = katzlesenpufferstop(a.db, k.katzname[0], *a.dateien).has_value();
    if (!kopfträgerda(a, k)) return fehlen();
    if (!träger(a, k)) return fehlen();
    if (!radpassung(k)) return {meldungRadpassung, {}};
    if (!nahtausreichend(k)) return {meldungNahtdicke, {}};
    return {};
}

// Must run once per reading. A second run would find the cantilever fields already cleared,
// convert the weld strength again and add the girder mass twice.
void ableiten(Statikkontext& k) {
    k.fybrnaht = statics::widerstandsgrenzerechnen(k.fybrnaht);
    // Has to be formed before the branches below clear kragarm2: a suspension crane of span 10000
    // with 1000 and 800 keeps its 8200 afterwards.
    k.L = k.krantyp == Krantyp::einträgerHängekran ? k.span - k.kragarm1 - k.kragarm2 : k.span;
    k.SR = k.radstand / 2;
    // For this crane type a kragarm2 other than 0 is no cantilever but replaces half the wheelbase
    // as SR. The suspension crane has Asymwert for the same purpose.
    if (k.krantyp == Krantyp::einträgerUntergurtkatze && k.kragarm2 != 0) {
        k.KtAsymm = true;
        k.SR = k.kragarm2;
        k.kragarm2 = 0;
    }
    if (k.krantyp == Krantyp::einträgerHängekran && k.Asymwert != 0) {
        k.KtAsymm = true;
        k.SR = k.Asymwert;
        k.kragarm2 = 0;
    }
    // Both cantilever fields carry other measures here, SR and a2. They are cleared once moved, or
    // kernvoraussetzungen would subtract them from the span.
    if (k.krantyp == Krantyp::einträgerWinkelkatze) {
        k.SR = k.kragarm1;
        k.a2 = k.kragarm2;
        k.kragarm1 = 0;
        k.kragarm2 = 0;
    }
    k.r1 = k.r2 = k.r3 = k.r4 = 0;
    // Reads the rail texts that eingabeteil2 has just put into hwert, hence the filling before the
    // call. Without an H profile all four values stay 0.
    if (core::mitHProfil(k.qtyp)) {
        k.r1 = core::textzuzahl(k.hwert[0]) / 2;
        k.r2 = core::textzuzahl(k.hwert[1]) / 2;
        k.r3 = core::textzuzahl(k.hwert[2]);
        k.r4 = core::textzuzahl(k.hwert[3]);
    }
    k.zträger = k.t8 / 2 + k.z;
    const float kth = k.kt.kthöhe;
    if (k.krantyp == Krantyp::einträgerUntergurtkatze) {
        k.zkopfträger = 0;
        if (!core::walzstegbandende(k.qtyp)) {
            const float zt = core::gewalzterSteg(k.qtyp) ? k.zträger - k.r1 + k.t8 : k.zträger;
            // With zt 250, kth 300 and no correction, connection type 1 gives 250 + 150 = 400, the
            // other types 250 − 150 = 100.
            k.zkopfträger =
                k.ktanschluss == 1 ? k.Hkorrwert + zt + kth / 2 : zt - kth / 2 + k.Hkorrwert;
        }
    } else if (k.krantyp == Krantyp::einträgerHängekran) {
        // Usually negative: h 600, zträger 250, kth 300 and no correction give −(150 + 350) =
        // −500.
        k.zkopfträger = -(kth / 2 + k.h - k.zträger - k.Hkorrwert);
    } else {
        k.zkopfträger = k.a2 - k.h + k.zträger - k.kt.lichtehöhe - kth / 2;
        k.ylage = (k.t12 + k.träger.schottbreite) / 2 + k.ys;
    }
    // q is a weight per length, so dividing by 9.81 gives mass. Except on a suspension crane the
    // girder is shorter than the span by ktrbreite: span 10300, width 300 and q 0.981 make 10000 ·
    // 0.981 / 9.81 = 1000.
    const double q = k.q;
    if (k.krantyp == Krantyp::einträgerHängekran) {
        k.trägermasse = static_cast<float>(k.span * q / 9.81);
    } else {
        k.trägermasse = static_cast<float>((k.span - k.kt.ktrbreite) * q / 9.81);
    }
    k.gesamtmasse += k.trägermasse;
}

Statikstand eingabeteil2(const Statikauftrag& a, Statikkontext& k) {
    // The rail boxes as the section page shows them, else as the girder file holds them.
    for (std::size_t i = 0; i < k.hwert.size(); ++i)
        k.hwert[i] = a.hwert[i].empty() ? k.träger.hwert[i] : a.hwert[i];
    ableiten(k);
    const fs::path antrieb = a.pathakt / "Antriebsdaten";
    if (!istdatei(antrieb)) return fehlen();
    project::Antriebswerte& w = k.antrieb;
    // gesamtmasse already includes the girder, because ableiten has run; called any earlier, the
    // drive reader would get a total without it.
    if (!antriebslesen(antrieb, k.anzahlkatzen, k.gesamtmasse, k.gesamtlastmasse, k.kranradlast, 0,
                       w, bytequelle(*a.dateien)))
        return fehlen();
    k.acc = w.acc;
    k.verz = w.verz;
    k.fantr = w.fantr;
    k.fbrems = w.fbrems;
    k.notverz = w.notverz;
    k.fi5kr = w.fi5kr;
    k.beschleunigung = w.beschleunigung;
    k.fiL = w.fiL;
    k.starreführung = w.starreführung;
    k.umax = w.uMax;

    fs::path tabelle = a.pathdbmaterial / "Werkstoffdaten";
    if (!istdatei(tabelle)) tabelle = a.pathdbmaterial / "Werkstoffgrunddaten";
    if (!istdatei(tabelle)) return fehlen();
    // Points into the context and its strings, so these must not be moved or reassigned until the
    // lookup loop is done. A strength found is written straight through fy.
    struct Blech {
        const std::string* werkstoff;
        float dicke;
        float* fy;
        int text;  // the plate's name for the message
    };
    const auto& m = k.träger.werkstoff;
    std::vector<Blech> bleche;
    // The angle-trolley girder has a material of its own for each plate; the other types use that
    // of t10 for the web too. Each plate is still looked up separately, since yield strength also
    // depends on thickness.
    if (k.krantyp == Krantyp::einträgerWinkelkatze) {
        bleche = {{&m[0], k.t10, &k.fy10, 10},
                  {&m[2], k.t12, &k.fy12, 12},
                  {&m[1], k.t8, &k.fy8, 8},
                  {&m[3], k.t15, &k.fy15, 15}};
        if (core::mitHProfil(k.qtyp)) bleche.push_back({&m[4], k.r4, &k.fyr, 4});
    } else {
        bleche = {
            {&m[0], k.t10, &k.fy10, 10}, {&m[0], k.t12, &k.fy12, 12}, {&m[1], k.t8, &k.fy8, 8}};
    }
    const Statikkopfträger& kt = k.kt;
    const std::string& aussen = k.krantyp == Krantyp::einträgerHängekran && !kt.werkstoffkt1.empty()
                                    ? kt.werkstoffkt1
                                    : kt.werkstoffkt;
    bleche.push_back({&kt.werkstoffkt, kt.ogurtdickekt, &k.fyogurtkt, 0});
    bleche.push_back({&kt.werkstoffkt, kt.stegdickekt, &k.fystegkt, 0});
    bleche.push_back({&kt.werkstoffkt, kt.ugurtdickekt, &k.fyugurtkt, 0});
    // Thickness 0 means there is no outer web to look up, and fystegaussenkt then keeps its value.
    if (kt.stegaussenkt > 0) bleche.push_back({&aussen, kt.stegaussenkt, &k.fystegaussenkt, 0});
    // The table read once for all plates.
    const auto werkstoffe = database::leseWerkstoffdaten(tabelle);
    // Stops at the first plate without a strength. A table that cannot be read leaves werkstoffe
    // empty, so the first plate in the list is then the one reported. text 12 appears as t12, 0 as
    // Kt.
    for (const Blech& b : bleche) {
        if (werkstoffe && project::streckgrenzesuchen(*werkstoffe, *b.werkstoff, b.dicke, *b.fy))
            continue;
        const std::string blech = b.text ? "t" + std::to_string(b.text) : "Kt";
        return {meldungWerkstoff,
                *b.werkstoff + " - " + blech + " = " + core::numberTextSingle(b.dicke) + " mm"};
    }
    if (k.krantyp != Krantyp::einträgerWinkelkatze) k.fy15 = k.fy12;
    return {};
}

Statikstand kernvoraussetzungen(const Statikkontext& k) {
    const auto zahl = [](double v) { return core::numberTextSingle(static_cast<float>(v)); };
    const auto außerhalb = [&](const std::string& name, double v) {
        return Statikstand{meldungWertebereich, name + " = " + zahl(v)};
    };
    const project::Antriebswerte& a = k.antrieb;
    // L, SR and ylage come from ableiten, so eingabeteil2 must have run. The entry L takes the
    // smaller of the support distance and the span less the remaining cantilevers, so both have to
    // be positive.
    const std::pair<const char*, double> positiv[] = {
        {"L", std::min<double>(k.L, double{k.span} - k.kragarm1 - k.kragarm2)},
        {"radstand", k.radstand},
        {"Iykt", k.kt.Iykt},
        {"It", k.träger.ait},
        {"umax", a.uMax},
        {"fpumax", a.fpumax},
        {"umaxka", a.umaxka},
        {"fpumaxka", a.fpumaxka},
        {"gesamtmasse", k.gesamtmasse},
    };
    // Written as !(v > 0) so that NaN is refused along with zero and negative values; v <= 0 would
    // let it pass.
    for (const auto& [name, v] : positiv)
        if (!(v > 0)) return außerhalb(name, v);
    if (k.anzahlkatzen < 1 || k.anzahlkatzen > 3) return außerhalb("anzahlkatzen", k.anzahlkatzen);
    for (int i = 0; i < k.anzahlkatzen; ++i)
        if (!(k.katzmasse[static_cast<std::size_t>(i)] > 0))
            return außerhalb("katzmasse " + std::to_string(i + 1),
                             k.katzmasse[static_cast<std::size_t>(i)]);
    if (k.anzahlpunktmassen < 0 || k.anzahlpunktmassen > 10)
        return außerhalb("anzahlpunktmassen", k.anzahlpunktmassen);
    if (k.anzahlvertMassen < 0 || k.anzahlvertMassen > 10)
        return außerhalb("anzahlvertMassen", k.anzahlvertMassen);
    for (const auto& [name, xi] : {std::pair{"schi", a.schi}, std::pair{"schika", a.schika}})
        if (!(xi > 0 && xi <= 1)) return außerhalb(name, xi);
    if (k.krantyp == Krantyp::einträgerWinkelkatze) {
        // The end carriage's sides either side of the connection, and of its guide points.
        const double a1 = double{k.radstand} - k.SR - k.ylage, b1 = double{k.SR} + k.ylage;
        // With radstand 2500, SR 1250 and ylage 100, a is 1150 and b 1350. A führungsweite of 2300
        // gives e = −100, hence aF 1050 and bF 1250. Guide points inside the wheelbase make e
        // negative, which is why aF and bF are tested as well.
        const double e = (double{k.kt.führungsweite} - k.radstand) / 2;
        if (!(a1 > 0)) return außerhalb("a", a1);
        if (!(b1 > 0)) return außerhalb("b", b1);
        if (!(a1 + e > 0)) return außerhalb("aF", a1 + e);
        if (!(b1 + e > 0)) return außerhalb("bF", b1 + e);
    }
    return {};
}

// Adds a part that changes sign with the acceleration, from column 5, to a fixed part from column
// 4, and returns the sum of larger magnitude with its sign. Parts of 20 and 100 give 80 and 120,
// so 120; with −100 fixed they give −120 and −80, so −120. Equal magnitudes return the sum for
// negative acceleration.
float bemessungsmoment(const Statikkontext& k, const Schnittkrafttabelle& t) {
    const auto summe = [&](double b) {
        double m = k.fi5kr * t(5, 5) * k.fipos * 1.34 * b + t(4, 1) * 1.1 * 1.22;
        for (int i = 0; i < k.anzahlkatzen && i < 3; ++i)
            m += k.fi5kr * t(5, i + 6) * k.fipos * 1.34 * b + k.fi2[i] * t(4, i + 2) * 1.34;
        return static_cast<float>(m);
    };
    const float A = summe(-k.beschleunigung), B = summe(k.beschleunigung);
    return std::fabs(B) > std::fabs(A) ? B : A;
}

bool mitteistmaßgebend(const Statikkontext& k, const Schnittkrafttabelle& T,
                       const Schnittkrafttabelle& Tmitte) {
    // Strictly smaller, so a tie keeps the trolley position found by katzlesen.
    return std::fabs(bemessungsmoment(k, T)) < std::fabs(bemessungsmoment(k, Tmitte));
}

namespace {

// What both girder kernels take alike.
template <class D>
void kerndaten(const Statikkontext& k, float x, D& d) {
    d.stützweite = k.L;
    d.schnittort = x;
    // The arrays are copied flat, so kernel and context must agree in layout: 36 is 3 · 4 · 3, 84
    // is 3 · 4 · 7, 55 is 11 · 5 and 66 is 11 · 6. Changing a dimension means changing the count
    // here as well.
    std::copy(&k.radort[0][0][0], &k.radort[0][0][0] + 36, &d.radort[0][0][0]);
    std::copy(&k.katzradlast[0][0][0], &k.katzradlast[0][0][0] + 84, &d.katzradlast[0][0][0]);
    d.anzahlkatzen = k.anzahlkatzen;
    d.anzahlpunktmassen = k.anzahlpunktmassen;
    std::copy(&k.punktmassen[0][0], &k.punktmassen[0][0] + 55, &d.punktmassen[0][0]);
    d.anzahlvertMassen = k.anzahlvertMassen;
    std::copy(&k.vertMassen[0][0], &k.vertMassen[0][0] + 66, &d.vertMassen[0][0]);
    d.trägerhöhe = k.h;
    d.zsmp = k.z;
    d.metergewicht = k.q;
    std::copy(k.katzl7, k.katzl7 + 3, d.katzl7);
    d.antriebsmasse = k.antrieb.antriebsmasse;
    d.antriebslage = k.antrieb.antriebslage;
    d.antriebsindex = k.antrieb.antriebsindex;
    d.radstand = k.radstand;
    d.Iykt = k.kt.Iykt;
    d.itträger = k.träger.ait;
}

// The angle trolley has a kernel of its own, which takes the wheel moments, the eccentricity ylage
// and the rail measures. The other two types share one that takes the cantilevers and the height
// zkopfträger instead.
void kernrechnen(const Statikkontext& k, float x, Schnittkrafttabelle& t) {
    const Trägerdaten& g = k.träger;
    if (k.krantyp == Krantyp::einträgerWinkelkatze) {
        SchnittkräfteWKdaten d;
        kerndaten(k, x, d);
        d.SR = k.SR;
        std::copy(&k.katzradmoment[0][0][0], &k.katzradmoment[0][0][0] + 84,
                  &d.katzradmoment[0][0][0]);
        d.ylage = k.ylage;
        d.psiträger = g.apsi;
        std::copy(k.katzl9, k.katzl9 + 3, d.katzl9);
        d.zusatzindex = g.schienemittragend;
        d.zusatzabmessung1 = g.schienenhöhe;
        d.zusatzabmessung2 = k.basiswert8;
        schnittkräfterechnenWK(d, t);
        return;
    }
    Schnittkräftedaten d;
    kerndaten(k, x, d);
    d.kragarm1 = k.kragarm1;
    d.kragarm2 = k.kragarm2;
    std::copy(k.katzl8, k.katzl8 + 3, d.katzl8);
    d.anschlusshöhe = k.zkopfträger;
    d.krantyp = k.krantyp;
    schnittkräfterechnen(d, t);
}

}  // namespace

// Works out the forces twice, with the section at xK and at L / 2, and keeps the section with the
// larger design moment. It checks no ranges itself, so kernvoraussetzungen should have passed
// first. xK is overwritten when midspan governs, and the return value equals it either way.
float stellungwählen(Statikkontext& k) {
    kernrechnen(k, k.xK, k.T);
    kernrechnen(k, k.L / 2, k.Tmitte);
    if (!mitteistmaßgebend(k, k.T, k.Tmitte)) return k.xK;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 16; ++r) k.T(c, r) = k.Tmitte(c, r);
    k.xK = k.L / 2;
    return k.xK;
}

}  // namespace torvel::solo::statik
