#include "database/kopftraeger/Kopftrblaetter.h"

#include <QLabel>
#include <filesystem>
#include <optional>

#include "common/Eingabe.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Kopftrseiten.h"

namespace torvel::database {

namespace {

namespace fs = std::filesystem;

// The record name in its folder; no folder (an unknown kind) is a missing record.
std::optional<fs::path> satz(const fs::path& ordner, const std::string& name) {
    if (ordner.empty()) return std::nullopt;
    return ordner / name;
}

}  // namespace

// The editor's sheets show every input (L1 and Mf as with guide rollers) and the record's
// wheel-base range; the box sheet keeps its text 15 mm from the edge.
void ktergebnisblatt(Datenbank& fenster, const std::string& name, int16_t art) {
    const fs::path ordner = art == 1   ? fenster.pathdbkt
                            : art == 2 ? fenster.pathdbzkt2
                            : art == 3 ? fenster.pathdbzkt4
                                       : fs::path();
    Kopftrblattform form = datenbankblattform();
    form.ktform = art;
    form.rand = -15;
    form.textende = [&fenster] {
        fenster.projektname = common::kommazurück(fenster.namebearbeiter->text().toStdString()) +
                              "   " + fenster.Datum->text().toStdString();
    };
    kastenkopftrblatt(satz(ordner, name), name, 1, 0, form);
}

void hprofktergebnisblatt(Datenbank& fenster, const std::string& name) {
    hprofkopftrblatt(satz(fenster.pathdbhprofkt, name), name, 1, 0, datenbankblattform());
}

void hktergebnisblatt(Datenbank& fenster, const std::string& name) {
    hängekopftrblatt(satz(fenster.pathdbhkt, name), name, 1, 0, datenbankblattform(), {});
}

}  // namespace torvel::database
