#include "duo/report/kapitel/Kapitelhilfen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "duo/files/Basisdatenleser.h"
#include "platform/Drawing.h"

namespace torvel::duo::bericht {

using common::ausgabe;

void kapitelüberschrift(int text) { kapitelüberschrift(common::drucktext(text), 1); }

void kapitelüberschrift(const std::string& titel, int leerzeilen) {
    auto& a = ausgabe();
    common::titelschrift(a);
    a.setScaleLeft(-18);
    a.setCurrentY(0);
    for (int i = 0; i < leerzeilen; ++i) a.Print();
    a.Print(titel);
}

void zwischenüberschrift(const std::string& text) {
    auto& a = ausgabe();
    a.setScaleLeft(-18);
    a.Print();
    a.Print(text);
    a.setScaleLeft(-20);
}

std::string maskenzahl(float wert, int16_t code) {
    static const char* const masken[] = {"###,###,##0.0", "###,###0.##0", "##0.##0", "###,###0.0",
                                         "##0.#0"};
    return core::formatMaskSingle(wert, masken[code], common::systemZahlenformat());
}

void rechtsbündig(float x, const std::string& text) {
    auto& a = ausgabe();
    a.setCurrentX(x - a.TextWidth(text));
    a.PrintOnLine(text);
}

bool tragfähigkeitundspannweite(const Berichtszustand& z, std::string& tragfähigkeit,
                                std::string& span) {
    const auto b = basisdatenlesen(*laufdateien(z));
    if (!b) {
        common::messagemittextausgeben(100, basisdatenpfad(z.projekt.pathakt).string());
        return false;
    }
    tragfähigkeit = b->textf[0];
    span = b->textf[1];
    return true;
}

Datenbankordner datenbank(const Berichtszustand& z) { return Datenbankordner(z.projekt.pathdb); }

std::function<std::optional<database::Kopftrfelder>(const std::filesystem::path&)> kopftrsatzquelle(
    const Berichtszustand& z) {
    return [gelesen = laufdateien(z)](const std::filesystem::path& datei) {
        return kopftrfelder(*gelesen, datei);
    };
}

}  // namespace torvel::duo::bericht
