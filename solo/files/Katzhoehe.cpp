/*
 * Works out the height H of an angle trolley from the project's girder record. The record is
 * parsed once, then BisSchiene walks it to make sure that the numbers up to the rail height can be
 * read in single precision. The formulas turn fields into numbers without a further test, so the
 * walk must stay ahead of them. A missing girder gives 0, an unreadable one nothing.
 */
#include "solo/files/Katzhoehe.h"

#include <cmath>

#include "core/Feldwert.h"
#include "core/FileLookup.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"

namespace torvel::solo {

namespace {

// Walks a record as read up to the rail height R: whether every number on the way is one of
// single precision.
class BisSchiene {
  public:
    static constexpr bool liest = false;
    explicit BisSchiene(const std::string& R) : R_(&R) {}
    bool zahl(std::string& feld) {
        zahlen_ = zahlen_ && core::fieldFloat(feld).has_value();
        // The field is known by its address, so R must belong to the very record that is walked.
        // False comes at a bad number and at R alike; gut() tells the two apart.
        erreicht_ = erreicht_ || &feld == R_;
        return zahlen_ && !erreicht_;
    }
    bool fy(std::string& feld) { return zahl(feld); }
    bool ganz(int&) { return true; }
    bool nummer(int&) { return true; }
    bool text(std::string&) { return true; }
    bool klartext(std::string&) { return true; }
    bool leertext(std::string&) { return true; }
    bool gut() const { return zahlen_ && erreicht_; }

  private:
    const std::string* R_;
    bool zahlen_ = true, erreicht_ = false;
};

}  // namespace

std::optional<float> winkelkatzhöhe(const std::filesystem::path& pathakt, int16_t anordnung,
                                    float e2, core::Querschnittscode* qtyp,
                                    const core::Bytequelle& quelle) {
    const auto datei = core::findNoCase(pathakt, "Girder");
    if (!datei) return 0.0f;
    auto bytes = quelle(*datei);
    if (!bytes) return std::nullopt;
    core::Einträgerlesung lesung = core::einträgersatzlesen(std::move(*bytes), true);
    if (!core::einträgerfelder(lesung).count(&lesung.satz.schienenhöhe)) return std::nullopt;
    core::Einträgersatz& s = lesung.satz;
    BisSchiene prüfung(s.schienenhöhe);
    core::einträgersatzgang(prüfung, s);
    if (!prüfung.gut()) return std::nullopt;
    const auto zahl = [](const std::string& feld) { return *core::fieldFloat(feld); };
    const core::Querschnittscode code = s.code;
    // The caller gets the code even if H then proves not finite.
    if (qtyp) *qtyp = code;

    const float A0 = zahl(s.BO), A5 = zahl(s.TS1), A7 = zahl(s.AS);
    float H = 0;
    // For anordnung 1 with A7 = 20, A0 = 300, A5 = 10 and e2 = 50, H = 20 + 140 + 5 - 50 = 115.
    if (anordnung == 0)
        H = zahl(s.schienenhöhe) + (core::abWinkelkatzträgern(code) ? zahl(s.HS2) : 0) +
            zahl(s.TO) + zahl(s.TU) / 2;
    else if (anordnung == 1 && !core::hProfilband(code))
        H = A7 + (A0 - A7) / 2 + A5 / 2 - e2;
    else if (anordnung == 1 && core::hProfilObergurt(code))
        // The rolled part's width B as the section page stored it.
        H = zahl(s.hwert[1]) / 2 + A0 - e2;
    if (!std::isfinite(H)) return std::nullopt;
    return H;
}

}  // namespace torvel::solo
