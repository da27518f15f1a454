#pragma once
// The crane-data files of the shipped sample projects, each with its family's layout.
#include <filesystem>
#include <utility>
#include <vector>

#include "core/Krandatenlayout.h"

namespace torvel::project::test {

inline std::vector<std::pair<std::filesystem::path, core::Krandatenblöcke>> krandatenproben() {
    namespace fs = std::filesystem;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    std::vector<std::pair<fs::path, core::Krandatenblöcke>> proben;
    for (const auto& [familie, blöcke] :
         {std::pair{"EPROJEKTE", core::einträgerblöcke}, {"ZPROJEKTE", core::zweiträgerblöcke}})
        for (const auto& projekt : fs::directory_iterator(daten / familie))
            if (fs::exists(projekt.path() / "Krandaten"))
                proben.emplace_back(projekt.path() / "Krandaten", blöcke);
    return proben;
}

}  // namespace torvel::project::test
