#pragma once
// The title line of a load combination of the trolley-wheel proof, printed at the current
// position of the output object; both project programs print it.
#include <cstdint>
#include <string>

namespace torvel::project {

// What decides the title. beschleunigung is the crane acceleration the combination used
// (acc for A1, the governing value for A3, the one under wind in group B), katzbeschleunigung
// the trolley's; richtung 0 crane travel, 1 trolley travel governs. accwind and verzwind are
// the crane's start and brake values under wind. c4text is the print text of the C4 title,
// c4kopf its opening.
struct Titelwerte {
    int16_t gruppe = 1;  // 1 A, 2 B, 3 C
    int16_t nummer = 1;
    int16_t vorzeichen = 1;
    float beschleunigung = 0, katzbeschleunigung = 0;
    int16_t richtung = 0;
    float acc = 0, accka = 0, verz = 0, verzka = 0, accwind = 0, verzwind = 0;
    int c4text = 79;
    std::string c4kopf = "C4 (";  // what stands before the C4 text
};

// One line per title; A3 and B3 may print two (start and brake giving the same value) or
// none (the value came from neither), C1 reads "C1 (Φ2,c)" and leaves the font Times New
// Roman; numbers 2 and 6 print nothing.
void kombinationstitel(const Titelwerte& t);

// "C1 (Φ2,c)" at the current position, the font Times New Roman afterwards. unterKopf: the
// next line starts below "C1 (" in the font it was printed in, else below "2,c)".
void titelC1(bool unterKopf);

// The title of combination C<nummer> of the crane-wheel proofs, pass 15 (+X) or 16 (-X);
// unterKopf as for titelC1.
void kranradtitelC(int nummer, int pass, bool unterKopf);

}  // namespace torvel::project
