#pragma once
// The report's database folders as the record readers take them (apart from the report state,
// whose header the window's moc reads).
#include "solo/files/Kopftraegerdaten.h"
#include "solo/report/Berichtszustand.h"

namespace torvel::solo {

// The record folders of the report's database.
inline Datenbankpfade datenbankpfade(const Berichtszustand& z) {
    Datenbankpfade db;
    db.pathdbkt = z.pathdbkt;
    db.pathdbHprofKt = z.pathdbHprofKt;
    db.pathdbhkt = z.pathdbhkt;
    db.pathdbek = z.pathdbek;
    db.pathdbwk = z.pathdbwk;
    return db;
}

// The database folders the report's chapters read the records from: the project's database,
// with the folders the main window set instead.
inline Datenbankpfade berichtsdatenbank(const std::filesystem::path& pathdb,
                                        const Datenbankpfade& fenster) {
    Datenbankpfade db(pathdb);
    if (!fenster.pathdbkt.empty()) db.pathdbkt = fenster.pathdbkt;
    if (!fenster.pathdbHprofKt.empty()) db.pathdbHprofKt = fenster.pathdbHprofKt;
    if (!fenster.pathdbhkt.empty()) db.pathdbhkt = fenster.pathdbhkt;
    if (!fenster.pathdbek.empty()) db.pathdbek = fenster.pathdbek;
    if (!fenster.pathdbwk.empty()) db.pathdbwk = fenster.pathdbwk;
    return db;
}
inline Datenbankpfade berichtsdatenbank(const Berichtszustand& z) {
    return berichtsdatenbank(z.projekt.pathdb, datenbankpfade(z));
}

// The run's record when it was read for the report's project, trolley folder and crane type;
// else the project's files read now, once for the caller.
inline std::shared_ptr<const Berichtsdateien> laufdateien(const Berichtszustand& z) {
    return laufdateien(z.dateien, z.projekt.pathakt, berichtsdatenbank(z), z.krantyp);
}

}  // namespace torvel::solo
