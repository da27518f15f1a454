#pragma once
// The contents of a report and its failure summary, as both project programs print them.
#include <cstdint>
#include <string>
#include <vector>

#include "project/report/Berichtslauf.h"

namespace torvel::project {

// A chapter's first line: "Times New Roman" in the size, neither bold nor italic, the line
// start the given mm from the paper's left edge.
void kapitelschrift(double größe, double rand);

// Stores title and page in slot index + delta; a slot outside 0 to 25 is not stored.
// Returns delta, the report window's deltasumme.
int16_t inhaltstextspeicher(Berichtslauf& lauf, int16_t index, int32_t iseite,
                            const std::string& itext, int16_t delta);

// The page a chapter's title stands on: the page-break test at grenze that precedes the
// title runs first, then the current page is taken.
int32_t titelseite(int16_t grenze);

// The contents page on the current output object: heading texts 156 and 157, then every
// filled slot with its page right-aligned at 145 mm.
void inhaltprint(const Berichtslauf& lauf);

// The unit of an angle in degrees in the print language, with a blank before it.
std::string gradeinheit();
// The caption of a table's column of point names ("Pkt." in German).
std::string punktspalte();

// Removes every line that equals an earlier one; the first stays in its place.
void fehlerlistebereinigen(std::vector<std::string>& liste);

// The summary of a run's failures: print text 400, then at most 22 lines, "    +.........."
// when more were found; zeilen is the height of the box in lines (at most 25).
struct Fehlerübersicht {
    std::string text;
    int16_t zeilen = 0;
};
Fehlerübersicht fehlerübersicht(std::vector<std::string>& liste);

}  // namespace torvel::project
