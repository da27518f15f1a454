#include "project/files/Nahtdatenladung.h"

#include <algorithm>

#include "core/NumberFormat.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

float zahl(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return static_cast<float>(core::parseFileNumber(text).value_or(0));
}

}  // namespace

Nahtdatenladung nahtdatenladen(const fs::path& pathakt, const fs::path& regelordner, bool kopie) {
    Nahtdatenladung l;
    fs::path pfad = rules::nahtdatenpfad(pathakt);
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) {
        pfad = rules::nahtdatenpfad(regelordner);
        l.projektkopieschreiben = kopie;
    }
    const auto lesung = rules::leseNahtdaten(pfad, l.tabelle);
    if (!lesung) return l;
    l.quelle = pfad;
    l.text0 = lesung->kopf.bearbeiter;
    l.Text1 = lesung->kopf.datum;
    if (!lesung->sm) return l;
    for (std::size_t i = 0; i < 3; ++i) {
        std::string text = (*lesung->sm)[i];
        if (zahl(text) == 0) text = "0.002";
        l.sm[i] = text;
        l.swert[i] = zahl(text);
    }
    return l;
}

}  // namespace torvel::project
