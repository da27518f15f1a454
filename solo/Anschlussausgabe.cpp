#include "solo/Anschlussausgabe.h"

#include <system_error>

#include "common/Module2.h"
#include "core/FileLookup.h"
#include "core/SeqText.h"
#include "project/report/Anschlussblatt.h"
#include "solo/Anschlussskizzen.h"
#include "solo/Datensatzkopien.h"

namespace torvel::solo {

namespace fs = std::filesystem;

bool ohnesteganschluss(int16_t qtyp) { return qtyp >= 100 && qtyp <= 200; }

std::optional<project::Trägerdicken> trägerdickenlesen(const fs::path& girder) {
    core::SeqReader r(core::resolveNoCase(girder));
    if (!r.isOpen()) return std::nullopt;
    int16_t code = 0;
    if (!r.readInt16(code)) return std::nullopt;
    float werte[8] = {};  // values 2 to 9
    const int anzahl = code < 100 ? 7 : 5;
    for (int i = 0; i < anzahl; ++i)
        if (!r.readFloat(werte[i])) return std::nullopt;
    const float tf = code < 100 ? werte[2] : werte[4];
    const float tw = code < 100 ? werte[6] : werte[3];
    return project::Trägerdicken{tf, tf, tw, tw};
}

namespace {

std::optional<int16_t> girdertyp(const fs::path& pathakt) {
    core::SeqReader r(core::resolveNoCase(pathakt / "girder"));
    int16_t code = 0;
    if (!r.isOpen() || !r.readInt16(code)) return std::nullopt;
    return code;
}

}  // namespace

std::optional<int16_t> anschlusstyp(const Anschlussfenster& w, bool hängekranfrei) {
    if (hängekranfrei && w.krantyp == 2) return 1;
    const Kopfträgerwahl kt = suchektname(w.pathakt);
    if (!kt.ok || kt.ktname.empty()) return std::nullopt;
    if (w.krantyp == 2) return 1;
    const auto art = sucheKtAtyp(w.db, kt.ktname);
    return art ? art->anschluss : int16_t{1};
}

Anschlusszugang anschlusszugang(Anschlussfenster& w, bool hängekranfrei) {
    if (w.qtyp == 0) {
        const auto code = girdertyp(w.pathakt);
        if (!code) {
            common::messageausgeben(185);
            return Anschlusszugang::ohneträger;
        }
        w.qtyp = *code;
    }
    const auto typ = anschlusstyp(w, hängekranfrei);
    if (!typ) {
        common::messageausgeben(180);
        return Anschlusszugang::ohnekopfträger;
    }
    w.ktanschluss = *typ;
    return Anschlusszugang::offen;
}

void AnschlussAusgabe(int16_t fall, Anschlussfenster& w) {
    if (anschlusszugang(w, false) != Anschlusszugang::offen) return;

    const bool ansicht = fall == 1;
    const fs::path datei = w.pathakt / (ansicht ? "KtAnschluss0" : "KtAnschluss");
    project::Anschlussblattform f;
    // The print run prints what the chapter prints: the sketch in the print language and
    // the welds limited to the girder plates.
    Anschlussskizzen skizzen;
    blattskizzen(f, skizzen, ansicht ? 1 : 2, w.printersprache, w.oberflächensprache);
    if (w.zeichnungen) f.zeichnungen = w.zeichnungen;
    f.krantyp = w.krantyp;
    f.ktanschluss = w.ktanschluss;
    f.qtyp = w.qtyp;
    f.v2025 = w.v2025;
    f.tcnurpositiv = true;
    f.tcabstand = true;
    f.nachrichtung = false;
    f.materialtext = 89;
    f.doppelstegcodes = {102, 110};
    f.nahthinweis = !ansicht;
    if (!ansicht && !w.v2025) f.dicken = trägerdickenlesen(w.pathakt / "Girder");
    project::anschlussblatt(core::resolveNoCase(datei), f);
    if (ansicht) {
        std::error_code fehler;
        fs::remove(core::resolveNoCase(datei), fehler);
    }
}

}  // namespace torvel::solo
