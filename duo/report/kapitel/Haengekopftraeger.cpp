#include <cmath>
#include <utility>

#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrseiten.h"
#include "duo/files/Komponentenleser.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "project/report/Berichtsinhalt.h"

namespace torvel::duo::bericht {

int16_t trägercode(const std::filesystem::path& pathakt, const Berichtsdateien& gelesen) {
    const auto datei = satzpfad(pathakt, "Girder");
    return datei ? trägercode(girderdatei(gelesen, *datei)) : int16_t{0};
}

int16_t trägercode(const std::optional<Girderdatei>& girder) {
    if (!girder || !girder->kopf.code) return 0;
    const float code = std::abs(core::textzuzahl(*girder->kopf.code));
    return code < 32767 ? static_cast<int16_t>(code) : 0;
}

void HKTDatenausgabe(Berichtszustand& z, const std::string& kname, int16_t fall3, float radstand) {
    database::Kopftrblattform form;
    form.nahtkopf =
        z.projekt.V2025 ? database::Nahtkopf::V2025 : database::Nahtkopf::ohneFestigkeit;
    form.psieinheit = project::gradeinheit();
    form.satzlesen = kopftrsatzquelle(z);
    database::hängekopftrblatt(satzpfad(datenbank(z).pathdbHKkt, kname), kname, fall3, radstand,
                               form, {fall3, true, trägercode(z.projekt.pathakt, *laufdateien(z))});
}

}  // namespace torvel::duo::bericht
