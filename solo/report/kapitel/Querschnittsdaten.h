#pragma once
// The report's chapter "Querschnittsdaten": the section result stored in Girder, printed as the
// cross-section page's box or rolled-profile sheet into the caller's output, which is not
// ended. The sheet's data come from the section as the page loads it from Girder.
#include <string>
#include <vector>

#include "solo/report/Querschnittsblatt.h"

namespace torvel::solo {

// The box sheet of the result lines stored in Girder after its inputs. A damaged result shows
// message 17 and prints nothing.
Blattausgang trägerergebnis0(const Blattdaten& d, const std::vector<std::string>& gespeichert);

// The rolled sheet (codes 102, 110) of the stored result lines.
Blattausgang trägerergebnishprofil(const Blattdaten& d,
                                   const std::vector<std::string>& gespeichert);

// The chapter's sheet: rolled for the stored codes 102 and 110, box otherwise.
Blattausgang querschnittsdaten(const Blattdaten& d, const std::vector<std::string>& gespeichert);

}  // namespace torvel::solo
