#pragma once
// The project's files the chapters take, read once per report run: the base data, the crane
// data, the girder files, the drive data, the connections, the wheel and strut files, and the
// trolley and end-carriage records the crane data name. The run reads them
// before the first chapter that needs them and hands them down; a chapter called on its own reads
// them itself. Plain C++.
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Girderdatei.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Nachschlagen.h"
#include "project/compute/Nahtgrenzen.h"
#include "project/files/Basisdatei.h"
#include "project/files/Katzdateien.h"
#include "project/files/Wertebereiche.h"

namespace torvel::duo {

struct Berichtsdateien {
    // What the files were read for: the project folder and the folder of the trolley
    // records the crane data's names are checked against.
    std::filesystem::path pathakt, katzordner;

    project::Basisdaten basisdaten;  // left empty when the file cannot be read
    project::Dateilesung basisdatenlesung;
    Kransatz kransatz;     // Krandaten's fields, for the chapters' own readers of them
    Krandatenlesung kran;  // read from kransatz
    // Girder and Girder2 as read from the files project::girderpfad finds; none when one
    // cannot be read. Where the run rewrites Girder2 (girder 2 formed from girder 1), girder2 is
    // read from the bytes written.
    std::optional<Girderdatei> girder, girder2;
    std::filesystem::path girderpfad, girder2pfad;
    // The bytes of the drive data, the connections, the wheel files and the strut files.
    std::optional<std::string> antriebsdaten, ktanschluss, ktanschluss2, kranrad, katzrad, endstab,
        koppel;
    // The files Antriebsdaten and Koppel were read from: found in any letter case, as the runway
    // loads take them.
    std::filesystem::path antriebsdatenpfad, koppelpfad;
    // Each trolley record the crane data name, by its path in katzordner, read for the kind
    // of trolley of that folder.
    project::Katzdateien katzdateien;
    // The record of the end carriage the crane data name, where the crane type looks for it
    // (kopfträgersatz; no path: no end carriage named), and its bytes.
    std::filesystem::path kopfträgerdatei;
    bool kopfträgerhprofil = false;  // the record is an H-profile end carriage's
    std::optional<std::string> kopfträger;
    std::optional<database::Kopftrfelder> kopfträgersatz;  // its fields, read from kopfträger

    // True when the files were read for this project and trolley folder.
    bool für(const std::filesystem::path& projekt, const std::filesystem::path& katzen) const;
};

// The girder files a run holds, each by its name in the project folder, its record and the
// file it was read from.
struct Laufgirder {
    const char* name;
    std::optional<Girderdatei> Berichtsdateien::*datei;
    std::filesystem::path Berichtsdateien::*pfad;
};
inline constexpr std::array<Laufgirder, 2> girderdateien{
    {{"Girder", &Berichtsdateien::girder, &Berichtsdateien::girderpfad},
     {"Girder2", &Berichtsdateien::girder2, &Berichtsdateien::girder2pfad}}};
// The project files a run holds as bytes, each by its name in the project folder; an entry with
// a path member is found in any letter case, and the record keeps there where it was read.
struct Laufdatei {
    const char* name;
    std::optional<std::string> Berichtsdateien::*bytes;
    std::filesystem::path Berichtsdateien::*pfad = nullptr;
};
inline constexpr std::array<Laufdatei, 7> projektdateien{
    {{"Antriebsdaten", &Berichtsdateien::antriebsdaten, &Berichtsdateien::antriebsdatenpfad},
     {"KtAnschluss", &Berichtsdateien::ktanschluss},
     {"KtAnschluss2", &Berichtsdateien::ktanschluss2},
     {"Kranrad", &Berichtsdateien::kranrad},
     {"Katzrad", &Berichtsdateien::katzrad},
     {"Endstab", &Berichtsdateien::endstab},
     {"Koppel", &Berichtsdateien::koppel, &Berichtsdateien::koppelpfad}}};

// Each file opened once: Basisdaten, Krandaten, the girder files, the project files held as
// bytes (projektdateien),
// then the trolley records named in the crane type's trolley folder of db, then the end
// carriage.
Berichtsdateien berichtsdateienlesen(const std::filesystem::path& pathakt,
                                     const Datenbankordner& db, core::Krantyp krantyp);
// The trolley records namen of the crane type's folder of db, read as the run reads them, for
// a caller outside a run that takes nothing else of the record.
Berichtsdateien katzdateienlesen(const Datenbankordner& db, core::Krantyp krantyp,
                                 std::span<const std::string> namen);
// Basisdaten as the chapters' own reader gives them, of d's read of the file.
std::optional<Basisdatenlesung> basisdatenlesen(const Berichtsdateien& d);

// The first number of the run's records outside the range its use needs: the base data, the
// crane data, the trolley records, the end-carriage record, the drive file, the girder files,
// the connections and the wheel files, in that order.
std::optional<project::Wertefehler> wertefehler(const Berichtsdateien& d, core::Krantyp krantyp);

// Lookups in the project's files gelesen, read for a run or for one caller outside it.
// The bytes of the file datei: gelesen's read when datei is a file it read (a girder file, a
// project file of projektdateien, a trolley or the end-carriage record named), else the file
// read now (none when it cannot be read).
std::optional<std::string> dateibytes(const Berichtsdateien& gelesen,
                                      const std::filesystem::path& datei);
// The same as a source for the shared readers; it refers to gelesen.
core::Bytequelle bytequelle(const Berichtsdateien& gelesen);
// The end-carriage record datei: gelesen's fields when datei is the record it read, else the
// record read now (none when there is no such file or it cannot be read).
std::optional<database::Kopftrfelder> kopftrfelder(const Berichtsdateien& gelesen,
                                                   const std::filesystem::path& datei);
// The girder file datei: gelesen's record when datei is a girder file it read, else the file
// read now (none when it cannot be read).
std::optional<Girderdatei> girderdatei(const Berichtsdateien& gelesen,
                                       const std::filesystem::path& datei);
// The plates of the girder file datei that limit the welds, of girderdatei's record.
std::optional<project::Trägerdicken> trägerdicken(const Berichtsdateien& gelesen,
                                                  const std::filesystem::path& datei);
// The same as a source for the weld limits; it refers to gelesen.
project::Trägerdickenquelle trägerdickenquelle(const Berichtsdateien& gelesen);

}  // namespace torvel::duo
