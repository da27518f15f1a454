/*
 * Gathers what the static proofs need into one Statikdaten and derives the bridge geometry from
 * it. statikdatenlesen drives the sequence: crane record, end carriage, connection, trolleys,
 * girders, drives, yield strengths, then geometry and weld checks, stopping at the first failure
 * with its message. The total mass in d.summen grows along the way and is handed to the drive
 * reader, so the order of the steps affects results. The functions at the end repack the filled
 * data into arrays counted from 1 or derive a value from it; they expect a completed read.
 */
#include "duo/compute/statik/Statikdaten.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Querschnittscode.h"
#include "database/Werkstoffdaten.h"
#include "duo/files/Kastenkopftraeger.h"
#include "project/compute/Nahtgruppe.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Kopftraegerleser.h"
#include "project/files/Werkstoffwerte.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace fs = std::filesystem;

namespace {

// Degrees to radians, rounded to seven decimals; a more exact value would shift the computed
// positions slightly.
constexpr double gradrad = 0.0174533;

Statikfehler fehler(int16_t meldung, std::string text = {}) { return {meldung, std::move(text)}; }

// The error_code form makes a path that cannot be examined count as no file instead of throwing.
bool datei(const fs::path& pfad) {
    std::error_code f;
    return fs::is_regular_file(pfad, f);
}

// The record of the end carriage, the run's where it read it; false when it does not exist or
// cannot be read.
bool kopfträgerlesen(const Statikauftrag& a, const Berichtsdateien& gelesen, Statikdaten& d) {
    const std::string& name = d.kran.kopfträger;
    // The name becomes part of a file path, so one that is not a single component is refused
    // before the path is formed.
    if (!core::isSinglePathComponent(name)) return false;
    const Kopfträgersatz satz = kopfträgersatz(a.db, a.krantyp, name);
    if (!datei(satz.datei)) return false;
    Statikkopfträger& k = d.kt;
    k.radstand = d.kran.wert0;
    const float führung = d.führung;
    // An alias of the running total, so a change made through it lands in the sum without copying
    // back.
    float& masse = d.summen.gesamtmasse;
    const std::optional<database::Kopftrfelder> felder = kopftrfelder(gelesen, satz.datei);
    // Suspension cranes are finished inside this branch. The roller correction of l2 further down
    // does not apply to them, and ktrbreitesatz has to be set here as well.
    if (core::hängekran(a.krantyp)) {
        const auto h = project::hktlesen(felder, d.kran.wert0, führung, masse);
        if (!h) return false;
        k.hkttyp = h->hkttyp, k.führungsweite = h->führungsweite;
        k.werkstoffkt = h->werkstoffkt, k.werkstoffkt1 = h->werkstoffkt1;
        k.ogurtdickekt = h->ogurtdickekt, k.ugurtdickekt = h->ugurtdickekt;
        k.stegdickekt = h->stegdickekt, k.stegaussenkt = h->stegaussenkt;
        k.hktbreite = h->ktrbreite, k.ktrbreite = h->ktrbreite;
        k.länge = h->ktlänge, k.kthöhe = h->kthöhe, k.zhebel = h->zhebel, k.zhebel1 = h->zhebel1;
        k.kopfplatte = 0, k.Drad = h->Drad, k.ktl10 = h->ktl10;
        k.Axkt = h->q.Axkt, k.Aykt = h->q.Aykt, k.Azkt = h->q.Azkt, k.Iykt = h->q.Iykt;
        k.Izkt = h->q.Izkt, k.Itkt = h->q.Itkt, k.psikt = h->q.psikt, k.npukt = h->npukt;
        // This web height is derived, not read: a carriage 400 high with flanges of 20 leaves 360.
        k.steghöhekt = k.kthöhe - k.ogurtdickekt - k.ugurtdickekt;
        // Half the overhang of the guide width over the wheel base: 4300 on 4000 gives 150. It
        // turns negative when the guide is narrower.
        k.l2 = (k.führungsweite - static_cast<float>(k.radstand)) / 2;
        k.radlast = h->radlast[0];
        k.ehskt = h->ehskt, k.ktnaht = h->ktnaht, k.ktnahttyp = h->ktnahttyp;
        k.fyktnaht = h->fyktnaht.value_or(0), k.KtrAS = h->KtrAS;
        k.ktrbreitesatz = k.ktrbreite;
        return true;
    }
    // The box carriage's value; the H profile replaces it with 6 below.
    k.npukt = 4;
    if (satz.hprofil) {
        const auto h = project::HProfktlesenET(felder, d.kran.wert0, führung, masse);
        if (!h) return false;
        k.hprofil = true;
        k.führungsweite = h->führungsweite, k.l2 = h->länge2, k.ktrbreite = h->ktrbreite;
        k.werkstoffkt = h->werkstoffkt, k.ogurtdickekt = h->ogurtdickekt;
        k.ugurtdickekt = h->ugurtdickekt, k.stegdickekt = h->stegdickekt;
        k.pufferhöhe = h->pufferhöhe, k.lichtehöhe = h->lichtehöhe, k.kthöhe = h->kthöhe;
        k.länge = h->länge, k.steghöhekt = h->steghöhekt, k.kopfplatte = h->kopfplatte;
        k.Axkt = h->q.Axkt, k.Aykt = h->q.Aykt, k.Azkt = h->q.Azkt, k.Iykt = h->q.Iykt;
        k.Izkt = h->q.Izkt, k.Itkt = h->q.Itkt, k.Drad = h->Drad;
        k.psikt = 0, k.npukt = 6;
        k.radlast = h->kranradlast[0];
        k.ehskt = h->ehskt;
    } else {
        const auto h = ktlesen4R(felder, a.krantyp, d.kran.wert0, führung, masse);
        if (!h) return false;
        k.kranradmasse = h->kranradmasse, k.Drad = h->Drad, k.frmasse = h->frmasse;
        k.führungsweite = h->führungsweite, k.l2 = h->l2, k.ktrbreite = h->ktrbreite;
        k.werkstoffkt = h->werkstoffkt, k.ogurtdickekt = h->ogurtdickekt;
        k.ugurtdickekt = h->ugurtdickekt, k.stegdickekt = h->stegdickekt;
        k.stegaussenkt = h->stegaussenkt, k.pufferhöhe = h->pufferhöhe;
        k.lichtehöhe = h->lichtehöhe, k.kthöhe = h->kthöhe, k.länge = h->länge;
        k.steghöhekt = h->steghöhekt, k.schottbreitekt = h->schottbreitekt;
        k.kopfplatte = h->kopfplatte;
        k.Axkt = h->q.Axkt, k.Aykt = h->q.Aykt, k.Azkt = h->q.Azkt, k.Iykt = h->q.Iykt;
        k.Izkt = h->q.Izkt, k.Itkt = h->q.Itkt, k.psikt = h->q.psikt;
        k.ehskt.assign(h->ehskt.begin(), h->ehskt.end());
        // Without openings in the record the list stays empty.
        if (h->ehsktöffnung)
            k.ehsktöffnung.assign(h->ehsktöffnung->begin(), h->ehsktöffnung->end());
        k.ktnaht = h->ktnaht, k.ktnahttyp = h->ktnahttyp, k.fyktnaht = h->fyktnaht.value_or(0);
    }
    // Keeps the width as read, because statikdatenlesen later sets ktrbreite to 0 for connection
    // 1.
    k.ktrbreitesatz = k.ktrbreite;
    // With rollers l2 must fit the guide width. A guide of 3600 on a base of 4000 gives 200,
    // whatever the record said. A wider guide only raises l2: at 4300 a value of 100 becomes 150,
    // while 350 stays.
    if (d.führung >= 1) {
        const double rs = k.radstand, fw = k.führungsweite;
        if (rs >= fw)
            k.l2 = static_cast<float>(std::abs(fw - rs) / 2);
        else if ((fw - rs) / 2 > k.l2)
            k.l2 = static_cast<float>((fw - rs) / 2);
    }
    return true;
}

// Needs the end carriage read first, since its width goes into the request. The masses of the
// trolleys are collected in d.summen.
bool katzenlesen(const Statikauftrag& a, const Berichtsdateien& gelesen, Statikdaten& d) {
    Katzauftrag ka;
    ka.krantyp = a.krantyp;
    // The record has room for three trolleys, so a larger count is cut off. A direction other than
    // 2 is taken as 1.
    for (int t = 0; t < d.kran.anzahlkatzen && t < 3; ++t) {
        ka.katzname.push_back(d.kran.katzname[t]);
        ka.katzrichtung.push_back(d.kran.richtung[t] == 2 ? 2 : 1);
    }
    ka.span = static_cast<float>(d.basis.span);
    ka.ktrbreite = static_cast<float>(d.kt.ktrbreite);
    ka.pufferstoptxt = d.kran.p1p2;
    const auto gruppe = katzlesen(a.db, ka, d.summen, gelesen);
    if (!gruppe) return false;
    d.katzen = *gruppe;
    return true;
}

// A plate of a member for the failure text: its material, member and thickness.
struct Blech {
    // Holds references: the strength found is written straight into Statikdaten through fy, and
    // the material text must outlive the list.
    const std::string& werkstoff;
    float dicke;
    float& fy;
    std::string bauteil;
};

// A material text that names no steel ("0" or empty) has no plate to look up.
bool ohnewerkstoff(const std::string& w) { return w.find_first_not_of(" 0") == std::string::npos; }

// The material table read once for all plates.
Statikfehler streckgrenzensuchen(const fs::path& tabelle, const std::vector<Blech>& bleche) {
    // A table that cannot be read is reported only once a plate names a steel, so the message can
    // say which plate needed it.
    const auto werkstoffe = database::leseWerkstoffdaten(tabelle);
    for (const Blech& b : bleche) {
        // Skipping leaves fy at its initial value; "0", "00" and blanks all count as no steel.
        if (ohnewerkstoff(b.werkstoff)) continue;
        if (!werkstoffe || !project::streckgrenzesuchen(*werkstoffe, b.werkstoff, b.dicke, b.fy))
            return fehler(MELDUNG_WERKSTOFF, b.werkstoff + " - " + b.bauteil + ", t = " +
                                                 core::numberTextSingle(b.dicke) + " mm");
    }
    return {};
}

Statikfehler werkstoffelesen(const Statikauftrag& a, Statikdaten& d) {
    const fs::path tabelle = a.pathdbmaterial / "Werkstoffdaten";
    if (!datei(tabelle)) {
        // A missing table is created from the basic one. If that file is absent too or the copy
        // fails, the message names the table, not its source.
        const fs::path grund = a.pathdbmaterial / "Werkstoffgrunddaten";
        std::error_code f;
        if (!datei(grund) || !fs::copy_file(grund, tabelle, f))
            return fehler(MELDUNG_EINGABEN, tabelle.string() + " fehlt/missing!");
    }
    Statikkopfträger& k = d.kt;
    const std::string kt = a.texte.drucktext(119);
    std::vector<Blech> bleche{
        {k.werkstoffkt, k.ogurtdickekt, d.fyktog, kt},
        {k.werkstoffkt, k.stegdickekt, d.fyktsteg, kt},
        {k.werkstoffkt, k.ugurtdickekt, d.fyktug, kt},
        {core::hängekran(d.krantyp) && k.hkttyp == 2 ? k.werkstoffkt1 : k.werkstoffkt,
         k.stegaussenkt, d.fyktaussen, kt}};
    for (int i = 1; i <= 2; ++i) {
        const Trägerwerte& t = d.träger[i];
        Trägerstreckgrenzen& fy = d.fy[i];
        const std::string tr = a.texte.drucktext(360) + " " + std::to_string(i);
        const auto& w = t.werkstoff;
        // The material indices do not follow the plate order: 0 is the top flange, 1 the bottom
        // flange, 2 and 3 the webs. Swapping them would look up a strength for the wrong plate.
        bleche.push_back({w[0], t.ogurtdicke, fy.fyog, tr});
        bleche.push_back({w[2], t.stegdicke, fy.fysteg, tr});
        bleche.push_back({w[1], t.ugurtdicke, fy.fyug, tr});
        bleche.push_back({w[3], t.steg2dicke, fy.fysteg2, tr});
        const core::Querschnittscode q = d.qtyp0[i];
        // The profile and the third cell are looked up only for section codes that have them, so
        // their fields need no valid steel otherwise.
        if (core::hProfilObergurt(q)) bleche.push_back({w[4], t.hwerte[3][i], fy.fyprofil, tr});
        if (core::zweizellig(q)) {
            bleche.push_back({w[5], t.To3, fy.fyo3, tr});
            bleche.push_back({w[6], t.Ts3, fy.fys3, tr});
        }
    }
    return streckgrenzensuchen(tabelle, bleche);
}

// The trolley wheels on a lower-flange box must stand on its bottom flange's overhang.
bool flanschüberstandprüfen(const Statikdaten& d) {
    for (int i = 1; i <= 2; ++i) {
        if (!core::untergurtkastenOderKeiner(d.qtyp0[i])) continue;
        const Trägerwerte& t = d.träger[i];
        // A flange 500 wide with 300 between webs of 10 leaves (500 - 300 - 20) / 2 = 90 on each
        // side. katzLi must be smaller than that; equality fails.
        const float überstand = (t.ugurtbreite - t.schottbreite - 2 * t.stegdicke) / 2;
        for (const Katzwerte& k : d.katzen.katzen)
            if (!(überstand > k.katzLi)) return false;
    }
    return true;
}

}  // namespace

// Must run before brückengeometrie, which reads krandatenwert1 and asymmetrie. On a suspension
// crane the cantilevers come off the span: 24000 with 2000 at each end leaves 20000.
void spannweiten(Statikdaten& d, float radstand1) {
    d.stützweite = static_cast<float>(d.basis.span);
    d.krandatenwert1 = d.kran.wert1;
    d.kragarm1 = d.kragarm2 = 0;
    if (core::hängekran(d.krantyp)) {
        d.kragarm1 = d.kran.wert1;
        d.kragarm2 = d.kran.wert2;
        d.stützweite = static_cast<float>(d.basis.span - d.kragarm1 - d.kragarm2);
        d.krandatenwert1 = radstand1;
    } else if (d.krantyp == Krantyp::zweiträgerKopfträgerUnten) {
        d.krandatenwert1 = radstand1;
    }
    d.asymmetrie = 0;
    // A positive distance is turned into an offset from the middle of the wheel base, 4000 / 2 -
    // 1800 = 200, and then cleared. The eight-wheel crane keeps it as a distance.
    if (d.krandatenwert1 > 0 && d.krantyp != Krantyp::zweiträgerAchtrad) {
        d.asymmetrie = d.kran.wert0 / 2 - d.krandatenwert1;
        d.krandatenwert1 = 0;
    }
}

// Places both girders, then derives heights, lever arms and wheel distances from those places.
// Carriage, trolleys, girders and section codes must be filled in before the call.
bool brückengeometrie(Statikdaten& d, int16_t anschlussvariante) {
    const Statikkopfträger& k = d.kt;
    const double spur = d.katzen.katzspur;
    for (int i = 1; i <= 2; ++i) {
        const Trägerwerte& t = d.träger[i];
        const double a = t.stegwinkel * gradrad;
        const core::Querschnittscode q = d.qtyp0[i];
        const double ys = t.ys, sb = t.schottbreite / 2;
        // sinh and tanh are the web height times sine and tangent of the web angle, not the
        // hyperbolic functions.
        const double sinh = t.steghöhe * std::sin(a), tanh = t.steghöhe * std::tan(a);
        // A two-cell girder's rail over web 3 and its connection under the main cell, from
        // the bottom flange's middle as ys; girder 2 is the mirror image of girder 1.
        const project::Zweizellerquerlage zz =
            project::zweizellerquerlage(t.schottbreite, t.As3, t.stegdicke, t.steg2dicke, t.Ts3);
        const double schiene = zz.schiene;
        d.anschlussmitte[i] =
            core::zweizellig(q) ? (i == 1 ? zz.hauptzelle : -zz.hauptzelle) : 0.0f;
        // Both values stay 0 for a section code that none of the branches below covers.
        double lage = 0, exz = 0;
        if (i == 1) {
            // The distance from the bridge's middle depends on which web carries the rail. With
            // gauge 2000, ys 10, sb 150 and upright webs it is 1000 - 10 + 150 = 1140, or 840 with
            // the rail on the outer web.
            if (core::grundkasten(q) && !d.außenschiene[i])
                lage = spur / 2 - ys + sb + sinh, exz = sb - ys + tanh;
            else if (core::grundkasten(q))
                lage = spur / 2 - ys - sb - sinh, exz = -sb - ys - tanh;
            else if (core::einzellig(q))
                lage = spur / 2 - ys, exz = -ys;
            else if (core::zweizellig(q))
                lage = spur / 2 - ys + schiene, exz = schiene - ys;
        } else {
            // In the position ys counts the other way for girder 2: the same numbers give 1000 +
            // 10 + 150 = 1160.
            if (core::grundkasten(q) && !d.außenschiene[i])
                lage = spur / 2 + ys + sb + sinh, exz = -(sb + ys + tanh);
            else if (core::grundkasten(q))
                lage = spur / 2 + ys - sb - sinh, exz = sb - ys - tanh;
            else if (core::einzellig(q))
                lage = spur / 2 + ys, exz = ys;
            else if (core::zweizellig(q))
                lage = spur / 2 + ys + schiene, exz = -ys - schiene;
        }
        d.trägerlage[i] = lage;
        d.schienenexz[i] = static_cast<float>(exz);
    }

    // Cleared first because the switch sets it for the suspension crane only; statikdatenlesen
    // fills it for connection 1 on the others.
    d.anschlussversatz = {};
    const float wert2 = d.kran.wert2, korr = d.kran.wert6;
    for (int i = 1; i <= 2; ++i) {
        const Trägerwerte& t = d.träger[i];
        switch (d.krantyp) {
            case Krantyp::zweiträgerHängekran:
                d.höhenversatz[i] = t.zs - t.Trägerhöhe - k.kthöhe / 2;
                d.anschlussversatz[i] = t.Trägerhöhe - t.zs;
                break;
            case Krantyp::zweiträgerKopfträgerUnten:
                // The two variants differ by exactly the carriage height kthöhe.
                d.höhenversatz[i] = anschlussvariante == 2
                                        ? (k.kthöhe + t.ugurtdicke) / 2 + t.zs + korr
                                        : t.zs + korr + (t.ugurtdicke - k.kthöhe) / 2;
                break;
            default:
                d.höhenversatz[i] =
                    wert2 - t.Trägerhöhe - t.schho + t.zs - k.kthöhe / 2 - k.lichtehöhe;
        }
    }

    // Girder 1's section code decides the form of the load height for both girders.
    const bool zweizeller = !core::einzellig(d.qtyp0[1]);
    for (int i = 1; i <= 2; ++i) {
        const Trägerwerte& t = d.träger[i];
        // An underslung trolley loads the middle of the bottom flange, so the rail eccentricity
        // found above is dropped. This loop therefore has to follow the one that computes it.
        if (core::mitHängekatze(d.krantyp)) {
            d.lasthöhe[i] = t.ugurtdicke / 2 - t.zs;
            d.schienenexz[i] = 0;
        } else if (zweizeller) {
            d.lasthöhe[i] = t.Hs3 - t.zs + t.ugurtdicke + t.To3 + t.schho;
        } else {
            d.lasthöhe[i] = t.schho + t.Trägerhöhe - t.zs;
        }
    }
    d.kthebel = core::hängekran(d.krantyp) ? k.zhebel : k.kthöhe / 2.0 + k.lichtehöhe;

    auto& r = d.radabstand;
    const double K = d.krandatenwert1;
    // l2 shortens the distances only when rollers sit inside the wheel base.
    const double l2 = k.radstand > k.führungsweite && d.führung != 0 ? k.l2 : 0;
    // Half the wheel base less the girder's position: 2000 - 1140 = 860. An asymmetry of 200 makes
    // that 660 for girder 1 and lengthens girder 2's by the same amount.
    r[1] = k.radstand / 2 - d.trägerlage[1] - l2 - d.asymmetrie;
    r[2] = k.radstand / 2 - d.trägerlage[2] - l2 + d.asymmetrie;
    // After spannweiten, K is above 0 on the eight-wheel crane alone, so elsewhere these two come
    // out negative. Only r[1] and r[2] are tested.
    r[3] = K - r[1] - l2;
    r[4] = K - r[2] - l2;
    // Also catches NaN. On false, r[5] and r[0] have not been written.
    if (!(r[1] > 0) || !(r[2] > 0)) return false;
    r[5] = k.radstand;
    r[0] = k.führungsweite;
    return true;
}

// Compares each girder's seam with the plate it joins and returns the first message, or 0. A plate
// of 10 allows 7, or 14 when ognaht1 is 1; reaching the limit exactly still passes.
int16_t nahtdickenprüfen(const Statikdaten& d) {
    for (int i = 1; i <= 2; ++i) {
        const Trägerwerte& t = d.träger[i];
        const core::Querschnittscode q = d.qtyp0[i];
        const double faktor = t.ognaht1 == 1 ? 1.4 : 0.7;
        if (core::untergurtkastenOderKeiner(q)) {
            if (t.amassug > faktor * t.stegdicke) return MELDUNG_NAHTDICKE;
        } else if (q.wert() <= 39) {
            if (t.amassog1 > faktor * t.stegdicke) return MELDUNG_NAHTDICKE;
        } else if (core::zweizellform(q)) {
            // The thinner of the third cell's two plates governs.
            const float blech = t.To3 < t.Ts3 ? t.To3 : t.Ts3;
            if (t.amassog1 > faktor * blech) return MELDUNG_NAHTDICKE;
        }
    }
    return 0;
}

Statikfehler statikdatenlesen(const Statikauftrag& a, const Berichtsdateien& gelesen,
                              Statikdaten& d) {
    // Starts from empty data, so nothing from an earlier read survives, even when this one fails.
    d = Statikdaten{};
    d.krantyp = a.krantyp;
    d.basis = a.basis;

    d.kran = gelesen.kran;
    if (!d.kran.gelesen) return fehler(MELDUNG_EINGABEN);
    // Negative guide codes are treated as 0, wheel flanges.
    d.führung = std::max<int16_t>(d.kran.führung, 0);
    d.summen.gesamtmasse = d.kran.zusatzmasse;
    spannweiten(d, a.radstand1);

    if (!kopfträgerlesen(a, gelesen, d)) return fehler(MELDUNG_EINGABEN);
    const core::Bytequelle bytes = bytequelle(gelesen);

    int16_t ktanschluss = 0;
    sucheKtAtyp(a.db, a.krantyp, d.kran.kopfträger, ktanschluss, bytes);
    // The connection reader gets the running total in its own record, and the sum is taken back
    // afterwards.
    d.anschluss1.masse = d.summen.gesamtmasse;
    project::anschlusslesen(a.pathakt, 1, ktanschluss, a.krantyp, d.anschluss1, a.texte.listentext,
                            project::zweiträgerlesen, bytes);
    d.summen.gesamtmasse = d.anschluss1.masse;
    d.anschlussnaht[1] = statics::widerstandsgrenzerechnen(d.anschluss1.naht[2]);

    if (!katzenlesen(a, gelesen, d)) return fehler(MELDUNG_EINGABEN);

    for (int16_t i = 1; i <= 2; ++i) {
        Trägerwerte& t = d.träger[i];
        const Trägerauftrag ta{a.pathakt,
                               a.pathtext,
                               i,
                               a.krantyp,
                               static_cast<float>(d.basis.span),
                               static_cast<float>(d.kt.ktrbreite),
                               a.heute};
        d.girderdateien[i] = girderdatei(gelesen, trägerdateipfad(ta));
        if (!trägerlesen(ta, d.girderdateien[i], t)) return fehler(MELDUNG_EINGABEN);
        // The sign of the section code carries the rail position: -12 means an outer rail on
        // section 12. The code is stored without its sign for the later case checks.
        const int q = t.qtyp0.wert();
        d.außenschiene[i] = q < 0;
        d.qtyp0[i] = std::abs(q);
    }

    const Trägerwerte &t1 = d.träger[1], &t2 = d.träger[2];
    // Weight per length becomes mass over the length between the carriages: 6.54 / 9.81 · (18400 -
    // 400) = 12000. It has to be added before the drives are read, as they receive the total.
    // Suspension girders count over the whole span.
    if (!core::hängekran(a.krantyp))
        d.summen.gesamtmasse = static_cast<float>(
            d.summen.gesamtmasse + (t1.metergewicht + t2.metergewicht + t1.mgwsch + t2.mgwsch) /
                                       9.81 * (d.basis.span - d.kt.ktrbreite));
    else
        d.summen.gesamtmasse = static_cast<float>(
            d.summen.gesamtmasse + (t1.metergewicht + t2.metergewicht) / 9.81 * d.basis.span);

    const fs::path antriebe = a.pathakt / "Antriebsdaten";
    if (!datei(antriebe)) return fehler(MELDUNG_EINGABEN);
    project::antriebslesen(dateibytes(gelesen, antriebe), a.krantyp, d.kran.anzahlkatzen,
                           d.summen.gesamtmasse, d.summen.gesamtlastmasse, 0, 0, d.antrieb);

    if (a.werkstoffe)
        if (Statikfehler f = werkstoffelesen(a, d)) return f;
    // Comes after the girders and trolleys are both known, since it compares the two.
    if (!flanschüberstandprüfen(d)) return fehler(MELDUNG_FLANSCHÜBERSTAND);

    if (!brückengeometrie(d, d.anschluss1.variante))
        return {MELDUNG_RADABSTAND, a.texte.meldungstext(MELDUNG_RADABSTAND), true};

    const Statikkopfträger& k = d.kt;
    // kranradmasse is read for the box carriage only; the other records leave it at its initial
    // value.
    d.endmasse = k.kopfplatte + k.kranradmasse + d.antrieb.puffergewicht + d.anschluss1.blechmasse;

    if (!a.V2025)
        if (const int16_t m = nahtdickenprüfen(d)) return fehler(m);

    // The width is set to 0 only now, because trolleys, girders and the total mass above were
    // computed with the real one.
    if (core::hängekran(a.krantyp)) {
        d.kt.ktrbreite = 0;
        d.anschluss = 1;
    } else {
        sucheKtAtyp(a.db, a.krantyp, d.kran.kopfträger, d.anschluss, bytes);
        if (d.anschluss == 1) {
            d.kt.ktrbreite = 0;
            for (int i = 1; i <= 2; ++i) {
                const Trägerwerte& t = d.träger[i];
                // The negative of the height offset from the default case of brückengeometrie, so
                // for those cranes the two cancel.
                d.anschlussversatz[i] =
                    -(d.kran.wert2 - t.Trägerhöhe - t.schho + t.zs - k.kthöhe / 2 - k.lichtehöhe);
            }
        }
    }
    return {};
}

// Pair k fills slots 2k - 1 and 2k with girders 1 and 2, so zs, pair 6, lands in 11 and 12. The
// frame analysis unpacks the array by position; slot 0 stays 0.
std::array<double, 13> querschnittswerte(const Statikdaten& d) {
    std::array<double, 13> g{};
    const auto paar = [&](int k, auto wert) {
        g[2 * k - 1] = wert(d.träger[1]);
        g[2 * k] = wert(d.träger[2]);
    };
    paar(1, [](const Trägerwerte& t) { return t.aiy; });
    paar(2, [](const Trägerwerte& t) { return t.aiz; });
    paar(3, [](const Trägerwerte& t) { return t.afx; });
    paar(4, [](const Trägerwerte& t) { return t.ait; });
    paar(5, [](const Trägerwerte& t) { return t.apsi; });
    paar(6, [](const Trägerwerte& t) { return t.zs; });
    return g;
}

std::array<float, 17> nachweisparameter(const Statikdaten& d, int16_t brückenwahl,
                                        float windgesamt) {
    std::array<float, 17> p{};
    const Trägerwerte &t1 = d.träger[1], &t2 = d.träger[2];
    p[1] = brückenwahl;
    p[2] = d.kran.anzahlkatzen;
    p[3] = 0;
    p[4] = d.basis.klassenfaktor;
    p[5] = d.basis.prüflaststatisch;
    p[6] = d.basis.prüflastdynamisch;
    p[7] = t1.flanschneigung;
    p[8] = t2.flanschneigung;
    // The flag for a crane in a hall is -1, not 1.
    p[9] = d.basis.halle ? -1 : 0;
    p[10] = windgesamt;
    p[11] = d.summen.gesamtkatzmasse;
    p[12] = t1.ait;
    p[13] = t2.ait;
    // Height of the rail's top over the axis: 1100 - 500 - 10 / 2 + 60 = 655.
    p[14] = t1.Trägerhöhe - t1.zsmp - t1.ugurtdicke / 2 + t1.schho;
    p[15] = t2.Trägerhöhe - t2.zsmp - t2.ugurtdicke / 2 + t2.schho;
    // Half the difference of the cantilevers: 2000 and 1000 give 500, equal ones 0.
    p[16] = (d.kragarm1 - d.kragarm2) / 2;
    return p;
}

// The bottom flange comes before the top flange here, unlike in the plate list of werkstoffelesen.
// Row 0 and column 0 stay 0 so that girders and plates count from 1.
std::array<std::array<float, 8>, 3> streckgrenzen(const Statikdaten& d) {
    std::array<std::array<float, 8>, 3> s{};
    for (int i = 1; i <= 2; ++i) {
        const Trägerstreckgrenzen& f = d.fy[i];
        s[i] = {0, f.fyug, f.fyog, f.fysteg, f.fysteg2, f.fyprofil, f.fyo3, f.fys3};
    }
    return s;
}

// Mass of carriage, drives, buffers and end plates, times the lever kthebel over the wheel
// distance. Steel enters by area: 10000 mm² over 5000 mm is 78.5 · 5 = 392.5 kg.
double hebelmasse(const Statikdaten& d) {
    const Statikkopfträger& k = d.kt;
    const project::Antriebswerte& w = d.antrieb;
    double m = 0, hebel = 0;
    if (d.krantyp == Krantyp::zweiträgerAchtrad) {
        // The eight-wheel crane counts half a carriage with one drive; index 3 adds the second.
        m = k.Axkt / 1000.0 * 7.85 * k.länge / 2 / 1000 + w.antriebsmasse + w.puffergewicht +
            2.0 * k.kopfplatte;
        if (w.antriebsindex == 3) m += w.antriebsmasse;
        hebel = d.kran.wert1;
    } else {
        m = 2.0 * (w.antriebsmasse + w.puffergewicht + k.kopfplatte) +
            k.Axkt / 1000.0 * 7.85 * k.länge / 1000;
        // The sum above assumes two drives, so any index but 0 takes one off.
        if (w.antriebsindex != 0) m -= w.antriebsmasse;
        hebel = k.radstand;
    }
    // A wheel distance of 0 yields 0 instead of a division by zero.
    return hebel == 0 ? 0 : d.kthebel * m / hebel / 1000;
}

}  // namespace torvel::duo::statik
