#include "drawings/Kopftrblatt.h"

#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"

namespace torvel::project {

std::string blattzahl(float wert, const char* maske) {
    if (!std::isfinite(wert)) throw std::domain_error("not finite");
    return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
}

void blattzeile(platform::DrawingOutput& o, const std::vector<Blatteintrag>& einträge) {
    const double y = o.CurrentY();
    for (const Blatteintrag& e : einträge) {
        o.setCurrentY(y);
        o.setCurrentX(e.x0);
        o.Print(e.label);
        o.setCurrentY(y);
        o.setCurrentX(e.rechts - o.TextWidth(e.wert));
        o.Print(e.wert);
    }
}

void blattwertzeile(platform::DrawingOutput& o, const std::string& label, float wert,
                    const char* maske, const std::string& einheit) {
    const double y = o.CurrentY();
    o.setCurrentX(0);
    o.Print(label);
    o.setCurrentY(y);
    const std::string text = blattzahl(wert, maske);
    o.setCurrentX(45 - o.TextWidth(text));
    o.Print(text + einheit);
}

void blattquerschnittswerte(platform::DrawingOutput& o, float A, float IY, float IZ, float IT,
                            float AY, float AZ) {
    constexpr const char* groß = "###,###,###,###,###.0";
    blattwertzeile(o, common::drucktext(34) + " = ", A, "###,###,###.0", " [mm**2]");
    blattwertzeile(o, "IY    = ", IY, groß, " [mm**4]");
    blattwertzeile(o, "IZ    = ", IZ, groß, " [mm**4]");
    blattwertzeile(o, "IT    = ", IT, groß, " [mm**4]");
    o.Print(common::drucktext(36));
    blattwertzeile(o, "AY    = ", AY, groß, " [mm**2]");
    blattwertzeile(o, "AZ    = ", AZ, groß, " [mm**2]");
    o.Print(common::drucktext(37));
}

void blattspannungen(platform::DrawingOutput& o, double y,
                     const std::vector<std::array<float, 7>>& punkte, const char* maske) {
    static const char* spalten[] = {"Sigma-X", "Tau-Y", "Tau-Z", "Tau-X", "Sigma-y", "Sigma-Z"};
    common::druckexy(0, float(y), "Pt.");
    for (int k = 1; k <= 6; ++k) common::druckexy(float(28 * k - 14), float(y), spalten[k - 1]);
    o.setFontSize(10);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const double zeilenY = o.CurrentY();
        o.setCurrentX(1);
        o.Print("P" + std::to_string(i + 1));
        for (std::size_t k = 1; k <= 6; ++k) {
            const std::string text = blattzahl(1000 * punkte[i][k - 1], maske);
            o.setCurrentY(zeilenY);
            o.setCurrentX(double(28 * k + 2) - o.TextWidth(text));
            o.Print(text);
        }
    }
}

}  // namespace torvel::project
