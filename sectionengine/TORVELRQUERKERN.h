#pragma once
// Section kernel: plate table -> section values and unit stresses.
// Single precision throughout; only the cell solve of QUER2 uses double.
// Tables are 1-based as the section routines number their rows.
// Nothing is shared between calls: every input comes with the call.

#include <array>
#include <initializer_list>

namespace torvel::section {

inline constexpr float PI = 3.1415927f;
inline constexpr float GRAD = 0.0174533f;  // degree-to-radian factor of the engine

inline constexpr int MAXBL = 32;     // rows of the largest plate table
inline constexpr int MAXPUNKT = 17;  // stress points of the largest section

// Plate table BLECH(NBL, 7): T, Y1, Z1, Y2, Z2, LB, FB per row.
// T > 0 main chain, T < 0 branch plate, T = 0 absent row.
class Blechtabelle {
  public:
    int NBL = 0;

    // Sets the row count and zeroes every column of every row.
    void leeren(int nbl);

    float& operator()(int i, int col) { return zeilen_[i - 1][col - 1]; }
    float operator()(int i, int col) const { return zeilen_[i - 1][col - 1]; }

    float& T(int i) { return (*this)(i, 1); }
    float& Y1(int i) { return (*this)(i, 2); }
    float& Z1(int i) { return (*this)(i, 3); }
    float& Y2(int i) { return (*this)(i, 4); }
    float& Z2(int i) { return (*this)(i, 5); }
    float& LB(int i) { return (*this)(i, 6); }
    float& FB(int i) { return (*this)(i, 7); }
    float T(int i) const { return (*this)(i, 1); }
    float Y1(int i) const { return (*this)(i, 2); }
    float Z1(int i) const { return (*this)(i, 3); }
    float Y2(int i) const { return (*this)(i, 4); }
    float Z2(int i) const { return (*this)(i, 5); }
    float LB(int i) const { return (*this)(i, 6); }
    float FB(int i) const { return (*this)(i, 7); }

    // Writes columns 1 to 5 of row i.
    void setze(int i, float t, float y1, float z1, float y2, float z2);
    // Negates Y1 and Y2 of every row: the section mirrored about its vertical axis.
    void spiegeln();

  private:
    std::array<std::array<float, 7>, MAXBL> zeilen_{};
};

// Cell table IZELL(NBL, 2) with the cell count NZELL.
class Zellentabelle {
  public:
    int NZELL = 0;

    // Sets the cell count and zeroes both columns of every row.
    void leeren(int nzell);

    int& operator()(int i, int col) { return zeilen_[i - 1][col - 1]; }
    int operator()(int i, int col) const { return zeilen_[i - 1][col - 1]; }

  private:
    std::array<std::array<int, 2>, MAXBL> zeilen_{};
};

// Shear-flow table SCHUB(NBL, 3): static moments for Vy, Vz and flow per unit torque.
class Schubtabelle {
  public:
    float& operator()(int i, int col) { return zeilen_[i - 1][col - 1]; }
    float operator()(int i, int col) const { return zeilen_[i - 1][col - 1]; }

  private:
    std::array<std::array<float, 3>, MAXBL> zeilen_{};
};

// Stress points: IPUNKT(j) = +p end node / -p start node of plate p; ZPUNKT(j) z offset.
class Spannungspunkte {
  public:
    int NPUNKT = 0;

    // Sets the point count and the signed plate numbers; every offset becomes 0.
    void setze(std::initializer_list<int> ipunkt);

    // Offsets of the box families' points 1 and 5 (underside of the bottom flange, TU thick)
    // and 4 and 8 (top faces of the top flange parts, oben4 and oben8 thick).
    void flanschflaechen(float TU, float oben4, float oben8);

    int& IPUNKT(int j) { return ipunkt_[j - 1]; }
    int IPUNKT(int j) const { return ipunkt_[j - 1]; }
    float& ZPUNKT(int j) { return zpunkt_[j - 1]; }
    float ZPUNKT(int j) const { return zpunkt_[j - 1]; }

  private:
    std::array<int, MAXPUNKT> ipunkt_{};
    std::array<float, MAXPUNKT> zpunkt_{};
};

// Unit-stress table ESP(7, 17): seven values per stress point.
class Einheitsspannungen {
  public:
    float& operator()(int k, int j) { return spalten_[j - 1][k - 1]; }
    float operator()(int k, int j) const { return spalten_[j - 1][k - 1]; }
    void leeren() { spalten_ = {}; }

  private:
    std::array<std::array<float, 7>, MAXPUNKT> spalten_{};
};

// Kernel A is the engine's; kernel B the optimisers' (one cell only, other
// treatment of gaps, branch walls and start points with an offset).
enum class Kernversion { A, B };

// Kernel B solves one closed cell at most; on more it returns no values and
// the optimiser ends its run with this text.
enum class Kernstatus { gerechnet, Mehrzeller };
inline constexpr const char* MEHRZELLER_MELDUNG = "Mehrzeller nicht programmiert";

// Stiffener record: position (per cent), L1, L2, t.
using Steife = std::array<float, 4>;

// The eleven section values in the order the routines hand them back.
struct Querschnittswerte {
    float F = 0;   // area
    float AY = 0;  // shear area for Vy
    float AZ = 0;  // shear area for Vz
    float IT = 0;  // torsion constant
    float IY = 0;  // principal second moments
    float IZ = 0;
    float ALPHA = 0;  // principal-axis angle [rad]
    float YS = 0;     // centroid, routine's own axes
    float ZS = 0;
    float YM = 0;  // shear centre, routine's own axes
    float ZM = 0;
    Kernstatus status = Kernstatus::gerechnet;  // written by QUER2
};

// Rolled-profile block of an engine run: profile height, width, web and flange
// thickness, root radius.
struct Walzprofil {
    float HPROF = 0, BPROF = 0, SPROF = 0, TPROF = 0, RKEHLE = 0;
};

// Third web and second cell of a two-cell box.
struct Zelle2 {
    float BO3 = 0, TO3 = 0, HS3 = 0, TS3 = 0, AS3 = 0;
};

// The tables one section routine owns and hands to the kernel. Everything a
// call needs lives here, so sections may be computed in parallel.
struct Querschnittsmodell {
    Blechtabelle BLECH;
    Zellentabelle IZELL;
    Schubtabelle SCHUB;
    Spannungspunkte punkte;
    float YM0 = 0;  // shear centre relative to the centroid, principal axes
    float ZM0 = 0;
    // Two rolling fillets of radius RKEHLE at the end node of plate IKEHLE (0: none).
    int IKEHLE = 0;
    float RKEHLE = 0;
};

// The stiffener nodes of a box web in the order its chain of segments passes them.
struct Stegknoten {
    float y, z;
    const Steife* R;
};
class Knotenreihe {
  public:
    void anhaengen(float y, float z, const Steife& R);
    void umkehren();
    const Stegknoten* begin() const { return knoten_.data(); }
    const Stegknoten* end() const { return knoten_.data() + n_; }

  private:
    std::array<Stegknoten, 5> knoten_{};
    int n_ = 0;
};

// Appends the rows of a plate table in the order the static moments are walked,
// with their cell entries; the row count is set by fertig().
class Plattenfolge {
  public:
    explicit Plattenfolge(Querschnittsmodell& m, int nzell = 1);

    int ring(float t, float y1, float z1, float y2, float z2);  // wall of cell 1
    int offen(float t, float y1, float z1, float y2,
              float z2);  // continues the branch (or open chain)
    int neuerAst(float t, float y1, float z1, float y2, float z2);  // begins a new branch
    // Angle stiffener at the node (yk, zk): the L1 leg runs the distance L1 towards -richtung·y,
    // the L2 leg hangs down from its free end; both rows continue the branch.
    void winkel(float yk, float zk, const Steife& R, float richtung);
    // Angle hanging on y = 0 under a top flange: a vertical leg from zOben down to zUnten,
    // from its foot a leg L2 long towards -y; both rows continue the branch.
    void haengend(float zUnten, float zOben, const Steife& R);
    // Web segments (cell walls of thickness t) from (y, z) through the stiffener nodes to
    // (yEnde, zEnde), each node's angle after the segment ending there, its L1 leg pointing
    // towards -innen·y.
    void stegkette(float t, float y, float z, const Knotenreihe& knoten, float yEnde, float zEnde,
                   float innen);
    int zeilen() const { return n_; }
    void fertig() { m_.BLECH.NBL = n_; }

  private:
    int zeile(float t, float y1, float z1, float y2, float z2, int zelle);
    Querschnittsmodell& m_;
    int n_ = 0;
};

// Area, centroid, principal second moments; leaves BLECH centroidal and principal.
// IKEHLE other than 0 adds two rolling fillets of radius RKEHLE at that plate's end node.
void QUER1(Blechtabelle& BLECH, float& F, float& IY, float& IZ, float& ALPHA, float& YS, float& ZS,
           int IKEHLE = 0, float RKEHLE = 0);

// Static moments, cell flows, shear areas, torsion constant and shear centre.
// YM0, ZM0: shear centre relative to the centroid in principal axes. Kernel B
// meeting more than one cell returns Mehrzeller and leaves the section values.
Kernstatus QUER2(const Blechtabelle& BLECH, const Zellentabelle& IZELL, Schubtabelle& SCHUB,
                 float& AY, float& AZ, float IY, float IZ, float YS, float ZS, float ALPHA,
                 float& IT, float& YM, float& ZM, float& YM0, float& ZM0,
                 Kernversion version = Kernversion::A);

// Rows 1 to 6 of ESP for every stress point; row 7 is left alone.
void EINHSP(const Blechtabelle& BLECH, const Zellentabelle& IZELL, float F, float IT, float IY,
            float IZ, const Schubtabelle& SCHUB, const Spannungspunkte& punkte, float YM0,
            float ZM0, Einheitsspannungen& ESP, Kernversion version = Kernversion::A);

// The three kernel steps on a routine's model and its section values; QUER2
// also records its outcome in w.status.
void QUER1(Querschnittsmodell& m, Querschnittswerte& w);
Kernstatus QUER2(Querschnittsmodell& m, Querschnittswerte& w, Kernversion version = Kernversion::A);
void EINHSP(const Querschnittsmodell& m, const Querschnittswerte& w, Einheitsspannungen& ESP,
            Kernversion version = Kernversion::A);

// QUER1, QUER2 and EINHSP in a row, for the routines with nothing between them;
// EINHSP is skipped when QUER2 gives no values.
Kernstatus querschnittRechnen(Querschnittsmodell& m, Querschnittswerte& w, Einheitsspannungen& ESP,
                              Kernversion version = Kernversion::A);

}  // namespace torvel::section
