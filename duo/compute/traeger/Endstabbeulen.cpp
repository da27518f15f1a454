#include "duo/compute/traeger/Endstabbeulen.h"

#include "project/compute/Vergleichsgrenzen.h"

namespace torvel::duo::statik {

namespace {

class Endstabgruppe {
  public:
    Endstabgruppe(const Endstabbeulwerte& w, std::span<const float> sigma) : w_(w), sigma_(sigma) {}

    Endstabbeulergebnis rechnen() {
        // The side of the smaller (more compressed) stress of points 2 and 6.
        if (s(2) > s(6)) e_ = 1, A_ = 6, B_ = 2, erg_.K = 5, erg_.M = 6;
        const auto p1 = w_.st0[2][1], p2 = w_.st0[2][2];
        const auto ende = static_cast<int16_t>(4 * e_ + 3);  // the web's end at point 3 or 7
        const auto st1 = static_cast<int16_t>(e_ + 9), st2 = static_cast<int16_t>(e_ + 11);

        const float c = (w_.ugurtbreite - w_.schottbreite) / 2 - w_.stegdicke;
        if (c > 0) {
            const project::Kragplattengrenze g =
                project::kragplattengrenze(w_.fyug, c, w_.ugurtdicke, s(erg_.K), s(erg_.M));
            zeile(erg_.M, erg_.K, g.R).programmierfehler = g.programmierfehler;
        }
        const int16_t n = w_.npu;
        if (n == 8) steg(w_.steghöhe, A_, ende);
        zeile(B_, A_,
              project::beulwertberechnen(w_.fyug, w_.schottbreite, w_.ugurtdicke, s(A_), s(B_)).R);
        if (n == 10 || n == 11) {
            zugsteg(9, 10, feld(100 - p1), st1, ende);
            steg(feld(p1), A_, st1);
        }
        if (n == 12 || n == 13) {
            zugsteg(9, 10, feld(100 - p1), st1, ende);
            zugsteg(11, 12, feld(p1 - p2), st2, st1);
            steg(feld(p2), A_, st2);
        }
        for (const Endstabschritt& z : erg_.schritte)
            if (z.zeile && z.zeile->versagt) erg_.versagt = true;
        return erg_;
    }

  private:
    float s(int i) const { return project::punktwert(sigma_, i); }
    // A web panel of the given share of the web depth [%].
    float feld(float anteil) const { return anteil * w_.steghöhe / 100; }

    Endstabschritt& zeile(int16_t von, int16_t bis, float R) {
        erg_.schritte.push_back(
            {project::beulzeile(von, bis, sigma_, R, project::zweiträgerbeulen)});
        return erg_.schritte.back();
    }
    // The web panel of width b from point oben (the edge nearer point A) to point unten.
    void steg(float b, int16_t oben, int16_t unten) {
        zeile(unten, oben,
              project::beulwertberechnen(w_.fysteg, b, w_.stegdicke, s(oben), s(unten)).R);
    }
    // The same panel, left out when points i and j are both in tension.
    void zugsteg(int i, int j, float b, int16_t oben, int16_t unten) {
        if (s(i) > 0 && s(j) > 0)
            erg_.schritte.emplace_back();
        else
            steg(b, oben, unten);
    }

    const Endstabbeulwerte& w_;
    std::span<const float> sigma_;
    int e_ = 0;
    int16_t A_ = 2, B_ = 6;
    Endstabbeulergebnis erg_;
};

}  // namespace

Endstabbeulergebnis endstabbeulen(const Endstabbeulwerte& w, std::span<const float> sigma) {
    return Endstabgruppe(w, sigma).rechnen();
}

}  // namespace torvel::duo::statik
