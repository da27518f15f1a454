#pragma once
// The frame every scaled section drawing shares: inputs, scale, plates, stiffeners, rail and
// labels on the current output object.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Zeichenelemente.h"
#include "sectioncalc/Querschnittszeichnungen.h"

namespace torvel::sectioncalc::rahmen {

constexpr float GRAD = 0.0174533f;

// Outline of the rectangle from a corner by a signed extent; a line from a point by a step.
void box(float x, float y, float dx, float dy);
void linie(float x, float y, float dx, float dy);
void strich(int gewicht);
void schrift(double größe);
float textbreite(const std::string& text);
float texthöhe(const std::string& text);
void text(float x, float y, const std::string& text);
void textbis(float xEnde, float y, const std::string& text);
// The page box of a text from (x, y) in the current font, and whether it meets none of belegt.
using Feld = common::Textfeld;
Feld textfeld(float x, float y, const std::string& text);
bool frei(const Feld& feld, const std::vector<Feld>& belegt);
// A stress point: leader from the point by a step and its label at the given corner.
void punkt(float x, float y, float dx, float dy, int nummer, float lx, float ly);
std::string zahltext(float wert);
float zahl(const std::string& text);

enum class Schienenart { Keine, Liste };

struct Eingaben {
    float BO = 0, TO = 0, BU = 0, TU = 0, HS = 0, TS1 = 0, TS2 = 0, AS = 0;
    float SH = 0, SB = 0, SK = 0;  // rail height, head width, foot width
    bool listenschiene = false;    // a rail of the rail table, drawn as head, web and foot
    std::string schienenname;
    std::array<int, 6> art{};
    std::array<float, 6> pos{}, L1{}, L2{}, t{};
};

Eingaben lies(const Querschnittsbild& bild, const Steifenflags& flags, Schienenart schiene,
              bool spiegeln);
// 70 mm for the larger of width and height; a section of no size is a failure.
float maßstab(float breite, float höhe, float seite = 70);
void schiene(const Eingaben& e, float s, float xr, float yp, bool alsRechteck);
// Stiffeners of a box with its webs about x0: St1 and St3 from the inner face of the right web
// (x0 + AS/2 + dk) pointing left, St2 and St4 mirrored, St5 hanging from the top flange's
// underside at x0 with its second leg to the left. Returns how many were drawn.
int kastensteifen(const Eingaben& e, float s, float x0, float yUnterOG,
                  const std::function<float(int)>& dk, const std::function<float(int)>& yk);
// Stress point of web stiffener k (1 to 4) of such a box: P9 to P12 on the web's middle.
void kastensteifenpunkt(const Eingaben& e, float s, float x0, int k, float yk, float dk,
                        float TSrechts, float TSlinks);
// Rail width "x" rail height, or the name of a rail of the table.
std::string schienentext(const Eingaben& e, bool alsRechteck);
// L1, L2 and t joined by "x" as one line standing on the leg 1 mm below y, from x or ending at
// x: it keeps clear of the dimension arrows and point names below the stiffener. With belegt,
// the boxes of the texts printed so far, it stands a line or two higher, or else under the leg,
// where that place is taken (the mirrored stiffener's size in a narrow box), and joins them.
void steifengröße(const Eingaben& e, int k, float x, float y, bool endetBeiX,
                  std::vector<Feld>* belegt = nullptr);
// A top stiffener's size centred under its leg's foot at (x, y), or lower where that place is
// taken (the position dimensions of the web stiffeners), and joins belegt.
void obersteifengröße(const std::string& größe, float x, float y, std::vector<Feld>& belegt);
// The text at the first of its places (top left corners) that meets none of belegt, or at the
// first where every one does, and joins belegt.
void platziere(const std::vector<std::pair<float, float>>& orte, const std::string& text,
               std::vector<Feld>& belegt);
std::string steifeneinzeilig(const Eingaben& e, int k);
// Runs a drawing step by step; a failure shows "Printererror".
template <class F>
void gefangen(F&& zeichnen);
void printererror();

template <class F>
void gefangen(F&& zeichnen) {
    try {
        zeichnen();
    } catch (...) {
        printererror();
    }
}

}  // namespace torvel::sectioncalc::rahmen
