#include "duo/compute/ermuedung/Tragwerksermuedung.h"

#include <algorithm>

#include "core/FileBytes.h"
#include "core/Querschnittscode.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Katzlesen.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Traeger.h"
#include "project/files/Antriebsleser.h"
#include "project/files/Kopftraegerleser.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

core::Querschnittscode qtypbestimmen(core::Krantyp krantyp, int t1, int t2) {
    const int gewalzt = core::mitHängekatze(krantyp) ? 102 : 103;
    int q = 0;
    if (t1 == gewalzt || t2 == gewalzt) q = gewalzt;
    if (t1 != 0 && t1 != gewalzt) q = t1;
    if (t2 != 0 && t2 != gewalzt) q = t2;
    return static_cast<int16_t>(q);
}

int trägercode(const fs::path& datei) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return 0;
    return trägercode(girderdateilesen(core::readFileBytes(datei)));
}

int trägercode(const std::optional<Girderdatei>& girder) {
    return girder ? girder->code.value_or(0) : 0;
}

bool nahtangeboten(core::Krantyp krantyp, core::Querschnittscode qtyp, int16_t ktanschluss,
                   int naht) {
    const auto eins = [naht](std::initializer_list<int> liste) {
        return std::find(liste.begin(), liste.end(), naht) != liste.end();
    };
    if (naht == 23) return false;
    if (core::mitObenlaufkatze(krantyp)) {
        if (naht == 7) return false;
        if (core::walzprofilMitSchiene(qtyp) && eins({1, 3, 4, 5, 6, 9, 11, 12, 18, 19, 20}))
            return false;
    }
    if ((core::mitObenlaufkatze(krantyp) || krantyp == Krantyp::zweiträgerKopfträgerUnten) &&
        ktanschluss == 1 && eins({13, 14, 15}))
        return false;
    if (core::hängekran(krantyp)) {
        if (eins({3, 13, 14, 15, 17})) return false;
        if (core::einfachesWalzprofil(qtyp) && eins({1, 4, 5, 6, 7, 9, 11, 12, 18, 19, 20}))
            return false;
    }
    return true;
}

std::optional<float> kopfträgermasse(const Datenbankordner& db, core::Krantyp krantyp,
                                     const Kopfträgerwahl& kt, float führung) {
    float masse = 0;
    std::error_code fehler;
    if (core::hängekran(krantyp)) {
        if (!project::hktlesen(db.pathdbHKkt / kt.ktname, kt.radstand1, führung, masse))
            return std::nullopt;
    } else if (krantyp == Krantyp::zweiträgerAchtrad) {
        if (!ktlesen4R(db.pathdbZkt4 / kt.ktname, krantyp, kt.radstand1, führung, masse))
            return std::nullopt;
    } else if (fs::is_regular_file(db.pathdbZkt2 / kt.ktname, fehler)) {
        if (!ktlesen4R(db.pathdbZkt2 / kt.ktname, krantyp, kt.radstand1, führung, masse))
            return std::nullopt;
    } else if (!project::HProfktlesenET(db.pathdbHProfKT / kt.ktname, kt.radstand1, führung,
                                        masse)) {
        return std::nullopt;
    }
    return masse;
}

Katzauftrag katzauftrag(const Krandatenlesung& kd, core::Krantyp krantyp, float span) {
    Katzauftrag ka;
    ka.krantyp = krantyp;
    for (int t = 0; t < kd.anzahlkatzen; ++t) {
        ka.katzname.push_back(kd.katzname[t]);
        ka.katzrichtung.push_back(kd.richtung[t] == 2 ? 2 : 1);
    }
    ka.span = span;
    ka.pufferstoptxt = kd.p1p2;
    return ka;
}

std::optional<project::Antriebswerte> antriebswerte(const fs::path& pathakt, core::Krantyp krantyp,
                                                    int16_t anzahlkatzen,
                                                    project::Massensummen& summen) {
    std::error_code fehler;
    const fs::path antriebe = pathakt / "Antriebsdaten";
    project::Antriebswerte aw;
    if (!fs::is_regular_file(antriebe, fehler) ||
        !project::antriebslesen(antriebe, krantyp, anzahlkatzen, summen.gesamtmasse,
                                summen.gesamtlastmasse, 0, 0, aw))
        return std::nullopt;
    return aw;
}

Tragwerkslesung tragwerkseingaben(const Tragwerksauftrag& a, const Datenbankordner& db) {
    Tragwerkslesung l;
    const Krandatenlesung kd = krandatenlesen(a.pathakt, db.katzordner(a.krantyp));
    if (!kd.gelesen) {
        l.meldung = 100;
        return l;
    }
    const Kopfträgerwahl kt = sucheKtname(a.pathakt);
    const auto mKT =
        kopfträgermasse(db, a.krantyp, kt, static_cast<float>(std::max<int16_t>(kd.führung, 0)));
    if (!mKT) {
        l.meldung = 21;
        return l;
    }
    Trägerwerte träger;
    if (!trägerlesen({a.pathakt, a.pathtext, 1, a.krantyp, a.span, 0, a.heute}, träger)) {
        l.meldung = 100;
        return l;
    }
    project::Ermuedungseingaben e;
    e.bauart = project::Trägerbauart::zweiträger;
    e.krantyp = a.krantyp;
    e.span = a.span;
    e.c1 = kd.wert1;
    e.c2 = kd.wert2;
    e.anzahlkatzen = kd.anzahlkatzen;
    e.metergewicht = träger.metergewicht;
    const auto einheit = [&träger](std::size_t punkt, std::size_t wert) {
        return punkt < träger.ehs.size() ? träger.ehs[punkt][wert] : 0.0f;
    };
    e.kv = einheit(4, 4);
    e.kh = einheit(7, 5);

    project::Massensummen summen;
    summen.gesamtmasse = *mKT + 2 * a.span * (träger.metergewicht + träger.mgwsch) / 9.81f;
    const Katzauftrag ka = katzauftrag(kd, a.krantyp, a.span);
    const auto gruppe = katzlesen(db, ka, summen, katzdateienlesen(db, a.krantyp, ka.katzname));
    if (!gruppe) {
        l.meldung = 100;
        return l;
    }
    for (std::size_t t = 0; t < gruppe->katzen.size() && t < 3; ++t) {
        const project::Katzwerte& k = gruppe->katzen[t];
        e.katzen[t] = project::ermüdungskatze(k, k.katzLa);
    }
    const auto antrieb = antriebswerte(a.pathakt, a.krantyp, kd.anzahlkatzen, summen);
    if (!antrieb) {
        l.meldung = 21;
        return l;
    }
    const project::Antriebswerte& aw = *antrieb;
    e.vmax = aw.vmax;
    e.vmaxka = aw.vmaxka;
    e.acc = aw.acc;
    e.verz = aw.verz;
    e.tragfähigkeit = a.basis.tragfähigkeit;
    e.arbeitsspiele = a.basis.arbeitsspiele;
    e.kQ = a.basis.kQ;
    e.kranweg = a.basis.kranweg;
    e.P = a.basis.P;
    e.kollektiv = a.basis.kollektiv;
    e.überlagert = a.überlagert;
    e.prozent = a.prozent;
    e.fahrten = a.fahrten;
    l.eingaben = e;
    return l;
}

}  // namespace torvel::duo
