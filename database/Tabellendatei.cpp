#include "database/Tabellendatei.h"

#include <algorithm>
#include <system_error>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::database {

namespace fs = std::filesystem;

bool schreibeTabelle(const fs::path& datei, const std::function<void(core::SeqWriter&)>& inhalt) {
    core::SeqWriter schreiber(datei, core::SeqWriter::Mode::Atomic);
    if (!schreiber.isOpen()) return false;
    inhalt(schreiber);
    return schreiber.close();
}

void schreibeNachsatz(core::SeqWriter& schreiber, const Nachsatz& nachsatz) {
    schreiber.field(nachsatz.datum);
    schreiber.field(nachsatz.bearbeiter);
    schreiber.endRecord();
}

bool fabrikdateiBereitstellen(const fs::path& datei, const fs::path& fabrikdatei) {
    std::error_code fehler;
    if (fs::exists(datei, fehler)) return true;
    if (!fs::exists(fabrikdatei, fehler)) return false;
    return fs::copy_file(fabrikdatei, datei, fs::copy_options::overwrite_existing, fehler);
}

float zahlwert(const std::string& text) {
    std::string zahl = text;
    zahl.erase(std::remove(zahl.begin(), zahl.end(), ' '), zahl.end());
    if (zahl.empty()) return 0;
    return static_cast<float>(core::parseFileNumber(zahl).value_or(0));
}

}  // namespace torvel::database
