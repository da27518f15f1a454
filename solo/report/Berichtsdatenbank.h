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

}  // namespace torvel::solo
