/*
 * Maps the crane type to its optimiser, exchange files and section codes, decides whether a run
 * goes on, tests the transfer folder and looks up result files, with no state shared between the
 * functions.
 */
#include "solo/pages/Optimierungsfaelle.h"

#include <string>
#include <system_error>

#include "core/FileLookup.h"
#include "platform/Process.h"

namespace torvel::solo {

namespace fs = std::filesystem;

project::Optimierungsvariante optimierungsvariante(core::Krantyp krantyp) {
    const bool winkelkatze = krantyp == core::Krantyp::einträgerWinkelkatze;
    return {"EOPTÜbergabe.dat", "EOPTRückgabefile0.dat",
            winkelkatze ? "TORVELOPTANG" : "TORVELOPTSOLO", true,
            winkelkatze ? project::Girderdatei::winkelkatze : project::Girderdatei::einträger};
}

std::optional<Fallbereich> fallbereich(core::Krantyp krantyp, int strebe, int schienenort) {
    if (krantyp != core::Krantyp::einträgerWinkelkatze) return Fallbereich{0, 1};
    const bool hprofil = schienenort == 2;
    if (strebe == 0) return hprofil ? Fallbereich{220, 1} : Fallbereich{210, 0};
    // Strut flag 1 with rail position 2 runs from 110 + 1 to 110 + 9, codes 111 to 119; letzter
    // keeps its default of 9.
    if (strebe == 1) return hprofil ? Fallbereich{110, 1} : Fallbereich{10, 1};
    return std::nullopt;
}

bool fallfolgt(core::Krantyp krantyp, int code) {
    if (krantyp != core::Krantyp::einträgerWinkelkatze) return code < 9;
    const auto zwischen = [code](int a, int b) { return code > a && code < b; };
    return zwischen(210, 219) || zwischen(10, 19) || zwischen(110, 119) || zwischen(220, 229);
}

bool übergabeordnerlesbar(const fs::path& pathopt) {
    std::string ordner = platform::blanksToQuestionMarks(pathopt.string());
    if (ordner.empty() || ordner.back() != '/') ordner += '/';
    // The closing slash counts towards the limit: a converted path of 256 characters without one
    // becomes 257 and is refused.
    return ordner.size() <= 256 && ordner.find(',') == std::string::npos;
}

std::optional<fs::path> ergebnisdatei(const fs::path& pathopt, int code) {
    const std::string n = std::to_string(code);
    for (const std::string& name : {"Girder" + n, "Girder" + n + ".dat"}) {
        if (const auto p = core::findNoCase(pathopt, name)) {
            std::error_code ec;
            // A folder of that name is passed over and the .dat name tried next; with ec a failed
            // query counts as no file instead of throwing.
            if (fs::is_regular_file(*p, ec)) return p;
        }
    }
    return std::nullopt;
}

}  // namespace torvel::solo
