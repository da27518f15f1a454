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
inline Datenbankpfade berichtsdatenbank(const Berichtszustand& z) {
    Datenbankpfade db(z.projekt.pathdb);
    if (!z.pathdbkt.empty()) db.pathdbkt = z.pathdbkt;
    if (!z.pathdbHprofKt.empty()) db.pathdbHprofKt = z.pathdbHprofKt;
    if (!z.pathdbhkt.empty()) db.pathdbhkt = z.pathdbhkt;
    if (!z.pathdbek.empty()) db.pathdbek = z.pathdbek;
    if (!z.pathdbwk.empty()) db.pathdbwk = z.pathdbwk;
    return db;
}

// The run's files when they were read for the report's project and crane type, else read now.
inline Berichtsdateien berichtsdateien(const Berichtszustand& z) {
    return berichtsdateien(z.dateien.get(), z.projekt.pathakt, berichtsdatenbank(z), z.krantyp);
}

}  // namespace torvel::solo
