#pragma once
// The weld sizes of a girder-to-end-carriage connection limited to the plates of the girder
// (2012 edition): the flange welds to 0.7 times the thinner flange, the web welds to 0.7 times
// the thinner web, 1.4 times for the rolled profiles. Plain C++.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"

namespace torvel::project {

// The girder's plate values as the limits take them: flanges a, b and webs c, d.
struct Trägerdicken {
    float a = 0, b = 0, c = 0, d = 0;
};
// From a girder file: the rolled profiles 102, 103 and 110 give their web and flange for
// both; plated sections their flanges and webs, those below code 10 their one web for both.
// Nothing when the file is missing or ends before the values.
std::optional<Trägerdicken> trägerdickenlesen(const std::filesystem::path& girder);
// The same from a girder file's head and its records as read by both layouts.
std::optional<Trägerdicken> trägerdicken(const core::Girderkopf& kopf, core::Girderlesung kasten,
                                         core::Walzträgerlesung walz);
// How the limits take a girder file's plates: the file read now, or a report run's read of it.
using Trägerdickenquelle =
    std::function<std::optional<Trägerdicken>(const std::filesystem::path& girder)>;

struct Nahtmaße {
    float aF = 0, aW = 0;
};
// aF to 0.7 tF and aW to 1.4 tW (doppelsteg) or 0.7 tW, tW at least the web-connection weld
// wc; a size is never raised.
Nahtmaße nahtbegrenzung(Nahtmaße n, const Trägerdicken& t, float wc, bool doppelsteg);

// Limits the welds of girder brindex (1 or 2) of section type qtyp in place. Without a girder
// file they stay as stored; a girder file that ends early throws std::runtime_error.
// dicken: how the girder file's plates are read.
void Nahtreduktionanschluss(const std::filesystem::path& pathakt, int16_t brindex,
                            core::Querschnittscode qtyp, float nahtdickeanschluss,
                            Nahtmaße& amassnaht,
                            const Trägerdickenquelle& dicken = trägerdickenlesen);

}  // namespace torvel::project
