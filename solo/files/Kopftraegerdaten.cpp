/*
 * Finds the record of a named end carriage in the database folders and turns a box record into the
 * values the proofs take. kopftrsatz gives the path and the kind of record; ktlesenET takes a box
 * record, picks the section block, sets the signs and spreads the dead load over the wheels.
 */
#include "solo/files/Kopftraegerdaten.h"

#include "core/PathName.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

bool istdatei(const fs::path& datei) {
    // The error code keeps a failed file query from throwing; it then counts as no record.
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

const fs::path& Datenbankpfade::katzordner(core::Krantyp krantyp) const {
    return krantyp == core::Krantyp::einträgerWinkelkatze ? pathdbwk : pathdbek;
}

std::optional<Kopftrsatzpfad> kopftrsatz(const Datenbankpfade& db, const std::string& ktname) {
    // A name with a folder part would lead out of the record folders.
    if (!core::isSinglePathComponent(ktname)) return std::nullopt;
    if (istdatei(db.pathdbkt / ktname)) return Kopftrsatzpfad{db.pathdbkt / ktname, false};
    if (istdatei(db.pathdbHprofKt / ktname)) return Kopftrsatzpfad{db.pathdbHprofKt / ktname, true};
    return std::nullopt;
}

std::optional<Kastenkopftrdaten> ktlesenET(const fs::path& filename, float radstand, float führung,
                                           float& gesamtmasse) {
    return ktlesenET(database::kopftrfelderlesen(filename), radstand, führung, gesamtmasse);
}

std::optional<Kastenkopftrdaten> ktlesenET(const std::optional<database::Kopftrfelder>& satz,
                                           float radstand, float führung, float& gesamtmasse) {
    // Works on a copy, so that gesamtmasse changes only once the record has been taken.
    float masse = gesamtmasse;
    auto s = project::kastenkopftrlesen(satz, radstand, führung, false, masse);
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
    // The first point of the block chosen above decides the turn for all its points.
    if (d.ehskt[0][5] > 0)
        for (auto& punkt : d.ehskt)
            for (const std::size_t k : {2u, 3u, 5u}) punkt[k] = -punkt[k];

    // Each wheel bears a quarter of the mass: 2000 gives m = 1000 and 500 * 9.81 / 1000 = 4.905
    // kN.
    const double m = s->w.masse / 2;
    for (std::size_t i = 1; i <= 4; ++i)
        d.kranradlast(static_cast<int>(i), 0) = static_cast<float>(m / 2 * 9.81 / 1000);
    gesamtmasse = masse;
    return d;
}

}  // namespace torvel::solo
