#pragma once
// Crane-wheel loads [kN], read and written only as (wheel, row): wheels 1 and 2 on end
// carriage 1, 3 and 4 on end carriage 2; row 0 the dead loads, rows 1 and 2 the trolleys'
// own weight and the hoist loads with the trolleys at end carriage 1, rows 3 and 4 the same
// at end carriage 2. Held row by row, as project's end-carriage readers hand over the dead
// loads (row 0, columns 1 to 4). Plain C++.
#include <array>

namespace torvel::solo {

class Kranradlasten {
  public:
    // [row][wheel], the layout of project::Kopftrradlasten.
    using Zeilen = std::array<std::array<float, 5>, 5>;

    Kranradlasten() = default;
    // The dead loads of an end-carriage record as a project reader returns them.
    explicit Kranradlasten(const Zeilen& zeilen) : zeilen_(zeilen) {}

    float& operator()(int rad, int zeile) { return zeilen_[zeile][rad]; }
    float operator()(int rad, int zeile) const { return zeilen_[zeile][rad]; }
    const Zeilen& zeilen() const { return zeilen_; }

  private:
    Zeilen zeilen_{};
};

}  // namespace torvel::solo
