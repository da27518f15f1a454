#include "solo/report/kapitel/Transportgewichte.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Infofenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/FileLookup.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "platform/Drawing.h"
#include "project/files/Anschlussdatei.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/Transportsaetze.h"
#include "project/report/Berichtsinhalt.h"
#include "project/report/Transporttabelle.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/Deckblatt.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {
constexpr int16_t meldungUnvollständig = 21;

// The record of name in ordner, matched regardless of case.
std::optional<fs::path> satz(const fs::path& ordner, const std::string& name) {
    if (!core::isSinglePathComponent(name)) return std::nullopt;
    auto p = core::findNoCase(ordner, name);
    std::error_code fehler;
    if (!p || !fs::is_regular_file(*p, fehler)) return std::nullopt;
    return p;
}
}  // namespace

void antriebTG(const fs::path& pathakt, float& gewichtPF, float& gewichtantr,
               const core::Bytequelle& bytes) {
    gewichtPF = 0;
    gewichtantr = 0;
    const auto t = project::antriebtransportlesen(pathakt, bytes);
    if (!t) return;
    gewichtPF = t->gewichtPF;
    // No double-girder form: two drives, four for arrangement 0.
    gewichtantr = project::fahrantriebszahl(t->option, core::Krantyp::keiner) * t->antrieb;
}

std::optional<Kopftrtransport> ktlesenETTG(const fs::path& filename, float radstand) {
    return ktlesenETTG(database::kopftrfelderlesen(filename), radstand);
}

std::optional<Kopftrtransport> ktlesenETTG(const std::optional<database::Kopftrfelder>& satz,
                                           float radstand) {
    const auto s = project::kastentransportlesen(satz);
    if (!s) return std::nullopt;
    return project::kastentransport(*s, 2 * s->o + radstand);
}

std::optional<Katztransport> katzlesenTG(const fs::path& datei, const core::Bytequelle& bytes) {
    // Both single-girder kinds store these items at the same places.
    const auto k = database::katzfelderlesen(datei, database::Katzenart::einschienen, bytes);
    if (!k || !k->wert(2)) return std::nullopt;
    const auto zahl = [](const std::string* feld) { return core::textzuzahl(*feld); };
    Katztransport t;
    t.lx = zahl(k->maß(0)) + zahl(k->maß(1)) + zahl(k->maß(2));
    t.gewicht = zahl(k->wert(1));
    t.gewichtlam = zahl(k->wert(2));
    return t;
}

float transportlänge(core::Krantyp krantyp, int16_t ktanschluss, float span, float ktrbreite) {
    return krantyp != core::Krantyp::einträgerHängekran && ktanschluss != 1 ? span - ktrbreite
                                                                            : span;
}

namespace {

struct Kopftrlesung {
    Kopftrtransport t;
    int16_t ktanschluss = 1;
};

std::optional<Kopftrlesung> kopfträgerlesen(const Berichtszustand& z,
                                            const Berichtsdateien& dateien, const Kranstatik& k) {
    Kopftrlesung l;
    if (z.krantyp == core::Krantyp::einträgerHängekran) {
        const auto p = satz(z.pathdbhkt, k.ktname);
        const auto t = p ? project::ktlesenHKTTG(*p, k.radstand, k.führung, bytequelle(dateien))
                         : std::nullopt;
        if (!t) return std::nullopt;
        l.t = *t;
        return l;
    }
    if (const auto p = satz(z.pathdbkt, k.ktname)) {
        const auto t = ktlesenETTG(kopftrfelder(dateien, *p), k.radstand);
        if (!t) return std::nullopt;
        l.t = *t;
        const auto art = sucheKtAtyp(dateien, {z.pathdbkt, z.pathdbHprofKt, z.pathdbhkt}, k.ktname);
        l.ktanschluss = art ? art->anschluss : 2;
        return l;
    }
    const auto p = satz(z.pathdbHprofKt, k.ktname);
    const auto t = p ? project::ktlesenHProfTG(*p, k.radstand) : std::nullopt;
    if (!t) return std::nullopt;
    l.t = *t;
    return l;
}

std::string nr(int i) { return std::to_string(i); }

void fehlen(Berichtszustand& z) {
    if (z.infofenster)
        common::msgbx(*z.infofenster, common::messagetextlesen(meldungUnvollständig), 2);
}

}  // namespace

void transportgewichte(Berichtszustand& z) {
    if (!z.statusvektor[1] || !z.statusvektor[2] || !z.statusvektor[5]) return;
    auto& a = common::ausgabe();
    project::kapitelschrift(20, 18);
    a.setCurrentY(0);
    a.Print();
    a.Print(common::drucktext(470));
    a.setScaleLeft(-20);
    a.Print();
    a.setFontSize(14);

    const auto dateien = laufdateien(z);
    std::string tragfähigkeit, spannweite;
    bdlesendeckblatt(*dateien, tragfähigkeit, spannweite);
    const float span = core::textzuzahl(spannweite);
    const Kranprojekt p = kranprojekt(z);
    Kranstatik k;
    kranlesenstatikET(p, dateien->kransatz, k);
    if (!k.ok) return fehlen(z);
    // A missing end-carriage record leaves its values at 0.
    const Kopftrlesung kt = kopfträgerlesen(z, *dateien, k).value_or(Kopftrlesung{});
    const float Lg = transportlänge(z.krantyp, kt.ktanschluss, span, kt.t.ktrbreite);
    Trägerauftrag auftrag{z.projekt.pathakt, z.projekt.pathtext,    z.krantyp, span, span - Lg,
                          common::heute(),   girderquelle(*dateien)};
    Trägerdaten träger;
    if (trägerlesen(auftrag, träger) != Trägerlesestand::gelesen) return fehlen(z);
    std::vector<Katztransport> katzen;
    const fs::path& katzordner =
        z.krantyp == core::Krantyp::einträgerWinkelkatze ? z.pathdbwk : z.pathdbek;
    for (int16_t i = 0; i < k.anzahlkatzen; ++i) {
        const auto s = satz(katzordner, k.katzname[static_cast<size_t>(i)]);
        const auto t = s ? katzlesenTG(*s, bytequelle(*dateien)) : std::nullopt;
        if (!t) return fehlen(z);
        katzen.push_back(*t);
    }

    std::vector<project::Transportzeile> zeilen;
    const float mA = z.krantyp != core::Krantyp::einträgerHängekran && kt.ktanschluss != 1
                         ? project::anschlussmasselesen(z.projekt.pathakt, bytequelle(*dateien))
                         : 0.0f;
    float Mg = 2 * mA + static_cast<float>(träger.metergewicht) * Lg / 9.81f;
    zeilen.push_back({common::drucktext(360), Mg, Lg,
                      std::max(träger.ogurtbreite, träger.ugurtbreite), träger.trägerhöhe});
    float Ma = 0;
    for (const auto& m : k.punktmassen) Ma += m[0];
    for (const auto& m : k.vertMassen) Ma += std::fabs(m[2] - m[3]) * m[0] / 1000;
    if (Ma != 0) {
        zeilen.push_back({common::drucktext(471), Ma, {}, {}, {}});
        Mg += Ma;
    }
    float gewichtPF = 0, gewichtantr = 0;
    antriebTG(z.projekt.pathakt, gewichtPF, gewichtantr, bytequelle(*dateien));
    if (gewichtantr != 0) zeilen.push_back({common::drucktext(474), gewichtantr, {}, {}, {}});
    if (gewichtPF != 0) zeilen.push_back({common::drucktext(475), gewichtPF, {}, {}, {}});
    const Kopftrtransport& t = kt.t;
    // The guided end carriage carries a guide-roller set at each end.
    const float rollen = 2 * t.gewichtFR;
    for (int n = 1; n <= 2; ++n)
        zeilen.push_back(
            {common::drucktext(119) + " " + nr(n), n == k.führung ? t.gewicht + rollen : t.gewicht,
             t.lx, t.ktrbreite != 0 ? std::optional<float>(t.ktrbreite) : std::nullopt, t.LZ});
    float gesamt = 2 * t.gewicht + gewichtantr + Mg + gewichtPF + (k.führung != 0 ? rollen : 0);
    for (size_t i = 0; i < katzen.size(); ++i) {
        const Katztransport& c = katzen[i];
        const int n = static_cast<int>(i) + 1;
        zeilen.push_back({common::drucktext(87) + " " + nr(n), c.gewicht, c.lx, {}, {}});
        if (c.gewichtlam != 0)
            zeilen.push_back({common::drucktext(472) + " " + nr(n), c.gewichtlam, {}, {}, {}});
        gesamt += c.gewicht + c.gewichtlam;
    }
    zeilen.push_back({common::drucktext(473), gesamt, {}, {}, {}});
    project::transporttabelle(zeilen);
}

}  // namespace torvel::solo
