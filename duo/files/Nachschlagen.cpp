/*
 * Maps a crane type to its database folders and record kind, and fetches single values from
 * end-carriage records. Datenbankordner holds the folders, and the look-ups take it and pick one
 * by type. Where no box record of the name exists, types 1 and 4 have a fallback: connection type
 * 1 in sucheKtAtyp, the H-profile folder in kopfträgersatz.
 */
#include "duo/files/Nachschlagen.h"

#include "core/PathName.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "duo/files/Basisdatenleser.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

// Only joins names, without looking at the disk; an empty pathdb gives paths relative to the
// working directory.
Datenbankordner::Datenbankordner(const fs::path& pathdb)
    : pathdbZkt2(pathdb / "ZKopftr2"),
      pathdbZkt4(pathdb / "ZKopftr4"),
      pathdbHKkt(pathdb / "HKopftr"),
      pathdbHProfKT(pathdb / "HProfKopftr"),
      pathdbZk(pathdb / "ZKatze"),
      pathdbZHKk(pathdb / "HK2TKatze"),
      pathdbregeln(pathdb / "RegelnZT"),
      pathdbregelnHK(pathdb / "RegelnET") {}

const fs::path& Datenbankordner::katzordner(core::Krantyp krantyp) const {
    return !core::mitHängekatze(krantyp) ? pathdbZk : pathdbZHKk;
}

database::Katzenart katzenart(core::Krantyp krantyp) {
    return !core::mitHängekatze(krantyp) ? database::Katzenart::zweischienen
                                         : database::Katzenart::hängekran;
}

bool sucheKtAtyp(const Datenbankordner& db, core::Krantyp krantyp, const std::string& ktname,
                 int16_t& anschluss, const core::Bytequelle& bytes) {
    if (ktname.empty()) return true;
    // A name of several path components would lead out of the record folder. It counts as no box
    // record for types 1 and 4 and as a failure for type 2.
    const bool name = core::isSinglePathComponent(ktname);
    std::error_code fehler;
    if (core::hängekran(krantyp)) {
        anschluss = 1;
        return true;
    }
    if (krantyp == Krantyp::zweiträger || krantyp == Krantyp::zweiträgerKopfträgerUnten) {
        if (!name || !fs::is_regular_file(db.pathdbZkt2 / ktname, fehler)) {
            anschluss = 1;
            return true;
        }
    }
    // Types 1 and 4 come this far only with an existing box record, so a false below means that
    // its contents could not be used.
    const fs::path ordner = krantyp == Krantyp::zweiträgerAchtrad ? db.pathdbZkt4 : db.pathdbZkt2;
    if (!name) return false;
    const auto satz =
        database::kastenkopftraus(database::kopftrfelderlesen(ordner / ktname, bytes));
    if (!satz) return false;
    anschluss = satz->anschluss;
    return true;
}

std::optional<int16_t> suchekttypHK(const Datenbankordner& db, const std::string& ktname) {
    if (!core::isSinglePathComponent(ktname)) return std::nullopt;
    return database::satzkennung(db.pathdbHKkt / ktname);
}

Nahtdatenladung ermüdungsnahtdatenlesen(const fs::path& pathakt, const Datenbankordner& db,
                                        core::Krantyp krantyp) {
    return project::nahtdatenladen(
        pathakt, !core::mitHängekatze(krantyp) ? db.pathdbregeln : db.pathdbregelnHK,
        !core::mitHängekatze(krantyp));
}

Kopfträgersatz kopfträgersatz(const Datenbankordner& db, core::Krantyp krantyp,
                              const std::string& name) {
    if (krantyp == Krantyp::zweiträgerAchtrad) return {db.pathdbZkt4 / name};
    if (krantyp != Krantyp::zweiträger && krantyp != Krantyp::zweiträgerKopfträgerUnten)
        return {db.pathdbHKkt / name};
    std::error_code f;
    if (!name.empty() && fs::is_regular_file(db.pathdbZkt2 / name, f))
        return {db.pathdbZkt2 / name};
    // This path is handed back without a test that the file exists.
    return {db.pathdbHProfKT / name, true};
}

}  // namespace torvel::duo
