#pragma once
// The report's start of the frame solver NETSOLVE: a hidden process, waited for while the
// windows stay alive.
#include "duo/compute/rahmen/Rahmen.h"

namespace torvel::duo {

// A rahmen::Löserstart: blanks in the path arguments go as "?".
rahmen::Lösereingang löserstarten(const std::filesystem::path& exefiles,
                                  const std::filesystem::path& eingabe,
                                  const std::filesystem::path& lösung,
                                  std::chrono::milliseconds frist);

}  // namespace torvel::duo
