/*
 * Copies crane-data values into the caller's variables for the report. The readers that go through
 * the fields themselves each run one Krandatenwerte object over the blocks in a fixed order,
 * passing over the mass tables when a later block is wanted. The output reader starts from a
 * finished Krandatenlesung instead. Without a file, variables that are not expressly set keep
 * their contents, so the caller gives them starting values.
 */
#include "duo/files/Krandatenleser.h"

#include "project/files/Krandatenfolge.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;

namespace {

// Passes over both mass tables; one the file breaks off in ends the taking.
void massenübergehen(project::Krandatenwerte& f, const core::Krandatensatz& s) {
    // The rows are dropped; the calls matter for f, which has to learn of a broken-off table
    // before later blocks are taken.
    const auto weiter = [](const core::Massenzeile&) {};
    f.zeilen(s.einzelmassen, s.angefangen, weiter);
    f.zeilen(s.streckenmassen, s.angefangen, weiter);
}

}  // namespace

void katzenanzahllesen(const fs::path& pathakt, int16_t& anzahl, Katzennamen& namen,
                       std::array<int16_t, 3>& minusY) {
    katzenanzahllesen(kransatzlesen(pathakt), anzahl, namen, minusY);
}

void katzenanzahllesen(const Kransatz& s, int16_t& anzahl, Katzennamen& namen,
                       std::array<int16_t, 3>& minusY) {
    anzahl = 0;
    if (!s) return;
    project::Krandatenwerte f;
    for (std::size_t i = 0; i < 3; ++i) {
        minusY[i] = 0;
        // Each slot takes three fields: name, "+ Y" option, "- Y" option. Slot 2 therefore has
        // fields 6, 7 and 8.
        namen[i] = f.text(s->katzen, 3 * i);
        if (namen[i] != "0") ++anzahl;
        f.flag(s->katzen, 3 * i + 1);
        if (f.flag(s->katzen, 3 * i + 2)) minusY[i] = 1;
    }
}

void krandatenwertelesen(const Kransatz& s, std::string& ktname, int16_t& dateiflag,
                         int16_t& führungsflag, float& wert0, float& wert1) {
    if (!s) {
        // The flag is cleared here but not set in the other case, so the caller has to set it
        // beforehand.
        dateiflag = 0;
        return;
    }
    führungsflag = 0;
    project::Krandatenwerte f;
    wert0 = f.zahl(s->kopf, core::Krandatensatz::wertbeginn);
    wert1 = f.zahl(s->kopf, core::Krandatensatz::wertbeginn + 1);
    massenübergehen(f, *s);
    ktname = f.text(s->kopfträger);
    if (!f.flag(s->schluss, 0)) führungsflag = 1;
}

bool krandatenkatzenlesen(const fs::path& pathakt, std::string& pufferzeile, int16_t& anzahl,
                          Katzennamen& namen, std::array<int16_t, 3>& richtung,
                          std::string& ktname) {
    const auto s = kransatzlesen(pathakt);
    if (!s) return false;
    project::Krandatenwerte f;
    anzahl = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        namen[i] = f.text(s->katzen, 3 * i);
        if (f.flag(s->katzen, 3 * i + 1)) richtung[i] = 1;
        // This test comes second, so a slot with both options set ends up with 2.
        if (f.flag(s->katzen, 3 * i + 2)) richtung[i] = 2;
        if (namen[i] != "0") ++anzahl;
    }
    massenübergehen(f, *s);
    ktname = f.text(s->kopfträger);
    // The buffer line follows the guide flags, so their number is its index.
    pufferzeile = f.text(s->schluss, static_cast<std::size_t>(krandatenblöcke.führungsflags));
    return true;
}

bool krandatenlesenausgabe(const fs::path& pathakt, const Datenbankordner& db,
                           core::Krantyp krantyp, Krandatenausgabe& a) {
    return krandatenlesenausgabe(pathakt, krandatenlesen(pathakt, db.katzordner(krantyp)), a);
}

bool krandatenlesenausgabe(const fs::path& pathakt, const Krandatenlesung& l, Krandatenausgabe& a) {
    a.zusatzmasse = 0;
    // A missing file ends here, while one read in part still has its values copied and is told
    // apart by l.gelesen.
    if (!fs::exists(krandatenpfad(pathakt))) return false;
    a.wert0 = l.wert0;
    a.wert1 = l.wert1;
    a.wert2 = l.wert2;
    a.wert3 = l.wert3;
    a.wert6 = l.wert6;
    a.pufferzeile = l.p1p2;
    a.anzahl = l.anzahlkatzen;
    a.namen = l.katzname;
    a.richtung = l.richtung;
    a.einzelmassen = l.einzelmassen;
    a.streckenmassen = l.streckenmassen;
    a.zusatzmasse = l.zusatzmasse;
    a.ktname = l.kopfträger;
    if (l.führung >= 0) a.führung = l.führung;
    return l.gelesen;
}

std::array<std::string, 2> pufferteilen(const std::string& zeile) {
    const std::size_t punkt = zeile.find('.');
    // "100.120.5" gives "100" and "120.5": later points stay in the second text.
    if (punkt == std::string::npos) return {zeile, zeile};
    return {zeile.substr(0, punkt), zeile.substr(punkt + 1)};
}

}  // namespace torvel::duo::bericht
