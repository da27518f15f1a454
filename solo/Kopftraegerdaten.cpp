#include "solo/Kopftraegerdaten.h"

#include "core/Krandatensatz.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "project/files/Basisdatei.h"
#include "project/pages/Seitenvariante.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

bool istdatei(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

}  // namespace

Datenbankpfade::Datenbankpfade(const fs::path& pathdb)
    : pathdbkt(pathdb / "Kopftr"),
      pathdbHprofKt(pathdb / "HProfKopftr"),
      pathdbhkt(pathdb / "HKopftr"),
      pathdbek(pathdb / "EKatze"),
      pathdbwk(pathdb / "WKatze") {}

const fs::path& Datenbankpfade::katzordner(int16_t krantyp) const {
    return krantyp == 1 ? pathdbwk : pathdbek;
}

std::optional<Kopftrsatzpfad> kopftrsatz(const Datenbankpfade& db, const std::string& ktname) {
    if (!core::isSinglePathComponent(ktname)) return std::nullopt;
    if (istdatei(db.pathdbkt / ktname)) return Kopftrsatzpfad{db.pathdbkt / ktname, false};
    if (istdatei(db.pathdbHprofKt / ktname)) return Kopftrsatzpfad{db.pathdbHprofKt / ktname, true};
    return std::nullopt;
}

std::optional<Kastenkopftrdaten> ktlesenET(const fs::path& filename, float radstand, float führung,
                                           float& gesamtmasse) {
    float masse = gesamtmasse;
    auto s = project::kastenkopftrlesen(filename, radstand, führung, false, masse);
    if (!s) return std::nullopt;
    Kastenkopftrdaten d;
    static_cast<project::Kastenkopftrwerte&>(d) = s->w;
    // Type B wins when both flags are set; neither is type C.
    d.ktanschluss = static_cast<int16_t>(s->flagB ? 1 : s->flagA ? 0 : 2);

    const database::Kastenquerschnitt& q = s->querschnitt;
    d.q = project::kopftrquerschnitt(q.lauf);
    d.q.Axkt = q.hauptA;
    d.q.Iykt = q.hauptIy;
    d.ehskt = q.punkte;
    // Without the section through d the second block is the box's own.
    if (s->d == 0 && q.haupt && q.hauptpunkte) {
        d.q.Izkt = q.haupt->Iz;
        d.q.psikt = q.haupt->psi;
        d.ehskt = *q.hauptpunkte;
    }
    if (d.ehskt[0][5] > 0)
        for (auto& punkt : d.ehskt)
            for (const std::size_t k : {2u, 3u, 5u}) punkt[k] = -punkt[k];

    const double m = s->w.masse / 2;
    for (std::size_t i = 1; i <= 4; ++i)
        d.kranradlast(static_cast<int>(i), 0) = static_cast<float>(m / 2 * 9.81 / 1000);
    gesamtmasse = masse;
    return d;
}

bool Dsglesen(const Datenbankpfade& db, const fs::path& pathakt, const std::string& ktname,
              Dsgwerte& w) {
    const auto kran = core::krandatensatzlesen(krandatenpfad(pathakt), krandatenblöcke);
    if (!kran) return false;
    project::Krandatenwerte f;
    const float radstand = f.zahl(kran->kopf, radstandfeld);
    f.zahl(kran->kopf, radstandfeld + 1);
    w.spurspielalt = f.zahl(kran->kopf, radstandfeld + 2);
    if (!f.gut()) return false;
    const Kopfträgerwahl kt = suchektname(*kran);
    if (!kt.ok) return false;
    w.führungalt = kt.fall3;

    project::Basisdaten b;
    const auto& variante = project::einträgervariante();
    if (!project::basisdatenlesen(pathakt / "Basisdaten", b, variante.basisformat()).ok())
        return false;
    if (const int16_t typ = variante.krantypausflags(b.typbool); typ >= 0) w.krantyp = typ;
    w.kopfbreitealt = core::textzuzahl(b.wert[8]);

    float masse = 0;
    if (w.krantyp == 2) {
        if (!core::isSinglePathComponent(ktname)) return false;
        const auto h = project::hktlesen(db.pathdbhkt / ktname, radstand, w.führungalt, masse);
        if (!h) return false;
        w.führungsweite = h->führungsweite;
        w.Dradalt = h->Drad;
        w.ktl10 = h->ktl10;
        return true;
    }
    const auto satz = kopftrsatz(db, ktname);
    if (!satz) return false;
    if (satz->hprofil) {
        // The H-profile record is read without the wheel base: the guide width stays.
        const auto h = project::HProfktlesenET(satz->datei, 0, 0, masse);
        if (!h) return false;
        w.Dradalt = h->Drad;
        return true;
    }
    const auto k = ktlesenET(satz->datei, radstand, 0, masse);
    if (!k) return false;
    w.führungsweite = k->führungsweite;
    w.Dradalt = k->Drad;
    return true;
}

}  // namespace torvel::solo
