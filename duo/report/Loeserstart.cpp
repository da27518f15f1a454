#include "duo/report/Loeserstart.h"

#include <system_error>

#include "platform/Process.h"

namespace torvel::duo {

namespace fs = std::filesystem;

rahmen::Lösereingang löserstarten(const fs::path& exefiles, const fs::path& eingabe,
                                  const fs::path& lösung, std::chrono::milliseconds frist) {
    platform::Process löser;
    if (!löser.start((exefiles / "NETSOLVE").string(),
                     {platform::blanksToQuestionMarks(eingabe.string()),
                      platform::blanksToQuestionMarks(lösung.string())},
                     exefiles.string(), platform::WindowMode::Hidden))
        return rahmen::Lösereingang::nichtgestartet;
    const platform::WaitResult warten = platform::waitUntil(
        [&] {
            std::error_code e;
            return !fs::exists(eingabe, e);
        },
        frist, &löser);
    return warten == platform::WaitResult::ConditionMet ? rahmen::Lösereingang::genommen
                                                        : rahmen::Lösereingang::nichtgenommen;
}

}  // namespace torvel::duo
