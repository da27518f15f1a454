#include "project/report/Radkontaktzeilen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

void zeile(float x, const std::string& text) {
    auto& a = common::ausgabe();
    a.setCurrentX(x);
    a.Print(text);
}

const std::string& t(int n) { return common::drucktext(n); }

}  // namespace

std::string kontaktzahl(double wert, std::string_view maske) {
    return core::formatMask(wert, maske);
}

std::string kontaktzahl(float wert) { return core::numberTextSingle(wert); }

void faktorzeilen(float xtitel, float f1, float f2) {
    zeile(xtitel, t(37) + ":");
    zeile(38, t(454) + "  f1 = " + kontaktzahl(f1, "#0.0##") +
                  " ;    f2 = " + kontaktzahl(f2, "#0.0##"));
}

void widerstandszeile(float FRd) {
    zeile(38, t(455) + "  " + kontaktzahl(FRd, "#####.0#") + "  [kN]");
}

void schubtiefezeile(const std::string& zm, float FSd) {
    zeile(38, "zm = " + zm + " [mm];    FSd0,s = " + kontaktzahl(FSd, "#####.0#") + "  [kN]");
}

void ermüdungszeilen(float schiene, float rad, int radtext, bool systemformat) {
    const auto kraft = [systemformat](float f) {
        return systemformat ? core::formatMask(f, "#####.0#", common::systemZahlenformat())
                            : kontaktzahl(f, "#####.0#");
    };
    common::ausgabe().Print(t(201) + ":");
    zeile(3, t(456) + "   " + t(445) + " = " + kraft(schiene) + ";  " + t(radtext) + " = " +
                 kraft(rad));
}

std::string ff1text(std::optional<float> f1) {
    return "   ff1 = " + (f1 ? kontaktzahl(*f1, "#0.0##") : std::string("f1"));
}

void ffzeile(std::optional<float> f1, double ff3, int16_t umgebung) {
    if (umgebung != 0 && umgebung != 1) return;
    zeile(3, t(454) + ff1text(f1) + ";  ff2 = 1.0;  ff3 = " + kontaktzahl(ff3, "##0.0#") +
                 (umgebung == 0 ? ";  ff4 = 1.0" : ";  ff4 = 0.95"));
}

}  // namespace torvel::project
