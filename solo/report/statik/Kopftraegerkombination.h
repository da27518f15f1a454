#pragma once
// How each load combination of the end-carriage, connection and cantilever proofs is
// labelled, under which number a failure is listed and its factor legend; the contents line of
// a section.
#include <cstdint>
#include <string>

#include "project/report/Berichtslauf.h"
#include "solo/compute/statik/Statik.h"

namespace torvel::solo::statik {

// The label of a combination: text is the line before the report text, nach the suffix; C1
// is printed with Φ in the Symbol font; führungskraft, when not 0, names the end carriage whose
// rail takes the guide force in this variant of B5; gegensinn marks B5 with the lateral forces
// reversed; katzen, when not 0, the side the trolleys stand at where it is not the end
// carriage's own (on a second line).
struct Kombinationslabel {
    std::string vor;
    int text = 0;
    std::string nach;
    bool c1 = false;
    int16_t führungskraft = 0;
    bool gegensinn = false;
    int16_t katzen = 0;
};
// abweichend: beschleunigungw differs from accw (groups A and B); b5minus: B5 reads " - X)";
// rolle: B5's variant (the default for every other combination).
Kombinationslabel kombinationslabel(Nachweisteil teil, int16_t gruppe, int16_t lfindex,
                                    int16_t kombizeile, bool abweichend, bool b5minus,
                                    const Schräglaufrolle& rolle = {});
// Prints the label as one line at the current position (font left Times New Roman).
void kombinationslabeldrucken(const Kombinationslabel& l);

// The number a failure of the combination is listed under: end carriage and connection
// through fehlertextindex (B5 as 5), the cantilever 4 for the dynamic test load, 3 for the
// static, lfindex otherwise.
std::string kombinationsnummer(Nachweisteil teil, int16_t gruppe, int16_t lfindex);

// The factor legend of the combination: a1 and a2 from the last direction factor.
void kombinationslegende(const Kombinationswerte& w, const Kombinationszustand& z, int16_t bauteil);

// A contents line of the chapter: deltasumme one on, the page of the output form.
void statikinhalt(project::Berichtslauf& lauf, int16_t& deltasumme, const std::string& text);

}  // namespace torvel::solo::statik
