#include <cstdlib>
#include <utility>

#include "database/kopftraeger/Kopftrseiten.h"
#include "duo/files/Komponentenleser.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::duo::bericht {

int16_t trägercodebetrag(const std::filesystem::path& pathakt, const Berichtsdateien& gelesen) {
    const auto datei = satzpfad(pathakt, "Girder");
    const auto girder = datei ? girderdatei(gelesen, *datei) : std::nullopt;
    const int code = girder ? std::abs(girder->code.value_or(0)) : 0;
    // -32768 has no amount within 16 bits.
    return code <= 32767 ? static_cast<int16_t>(code) : int16_t{0};
}

void HKTDatenausgabe(Berichtszustand& z, const std::string& kname, int16_t fall3, float radstand) {
    database::Kopftrblattform form;
    form.nahtkopf =
        z.projekt.V2025 ? database::Nahtkopf::V2025 : database::Nahtkopf::ohneFestigkeit;
    form.psieinheit = project::gradeinheit();
    form.satzlesen = kopftrsatzquelle(z);
    database::hängekopftrblatt(satzpfad(datenbank(z).pathdbHKkt, kname), kname, fall3, radstand,
                               form,
                               {fall3, true, trägercodebetrag(z.projekt.pathakt, *laufdateien(z))});
}

}  // namespace torvel::duo::bericht
