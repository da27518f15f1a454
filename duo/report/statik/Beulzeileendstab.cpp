#include "duo/report/statik/Beulzeileendstab.h"

#include "common/Module1.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

namespace {

class Endstabgruppe {
  public:
    Endstabgruppe(const Endstabbeulwerte& w, std::span<const float> sigma) : w_(w), sigma_(sigma) {}

    bool ausgeben() {
        // The side of the smaller (more compressed) stress of points 2 and 6.
        if (s(2) > s(6)) e_ = 1, A_ = 6, B_ = 2, K_ = 5, M_ = 6;
        x0_ = project::beulspalte(std::to_string(M_), std::to_string(K_));
        const auto p1 = w_.st0[2][1], p2 = w_.st0[2][2];
        const auto ende = static_cast<int16_t>(4 * e_ + 3);  // the web's end at point 3 or 7
        const auto st1 = static_cast<int16_t>(e_ + 9), st2 = static_cast<int16_t>(e_ + 11);

        const float c = (w_.ugurtbreite - w_.schottbreite) / 2 - w_.stegdicke;
        if (c > 0) {
            umbruch();
            zeile(M_, K_, project::beulwertkragplatte(w_.fyug, c, w_.ugurtdicke, s(K_), s(M_)));
        }
        const int16_t n = w_.npu;
        if (n == 8) {
            umbruch();
            steg(w_.steghöhe, A_, ende);
        }
        umbruch();
        zeile(B_, A_,
              project::beulwertberechnen(w_.fyug, w_.schottbreite, w_.ugurtdicke, s(A_), s(B_)).R);
        if (n == 10 || n == 11) {
            umbruch();
            if (!zug(9, 10)) steg(feld(100 - p1), st1, ende);
            umbruch();
            steg(feld(p1), A_, st1);
        }
        if (n == 12 || n == 13) {
            umbruch();
            if (!zug(9, 10)) steg(feld(100 - p1), st1, ende);
            umbruch();
            if (!zug(11, 12)) steg(feld(p1 - p2), st2, st1);
            umbruch();
            steg(feld(p2), A_, st2);
        }
        return versagt_;
    }

  private:
    float s(int i) const { return project::punktwert(sigma_, i); }
    bool zug(int i, int j) const { return s(i) > 0 && s(j) > 0; }
    // A web panel of the given share of the web depth [%].
    float feld(float anteil) const { return anteil * w_.steghöhe / 100; }

    static void umbruch() {
        float y = 0;
        common::seitenumbruch(258, y);
    }
    void zeile(int16_t von, int16_t bis, float R) {
        float y = 0;
        project::beulverhältnisausgabe(y, x0_, von, bis, sigma_, R, versagt_);
    }
    // The web panel of width b from point oben (the edge nearer point A) to point unten.
    void steg(float b, int16_t oben, int16_t unten) {
        zeile(unten, oben,
              project::beulwertberechnen(w_.fysteg, b, w_.stegdicke, s(oben), s(unten)).R);
    }

    const Endstabbeulwerte& w_;
    std::span<const float> sigma_;
    int e_ = 0;
    int16_t A_ = 2, B_ = 6, K_ = 1, M_ = 2;
    float x0_ = 0;
    bool versagt_ = false;
};

}  // namespace

void beulzeileendstab(const Endstabbeulwerte& w, std::span<const float> sigma,
                      project::Berichtslauf& lauf, const std::string& fehlertext0) {
    if (Endstabgruppe(w, sigma).ausgeben()) project::beulfehlerblock(lauf, fehlertext0);
}

}  // namespace torvel::duo::statik
