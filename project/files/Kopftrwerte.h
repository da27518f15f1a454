#pragma once
// The items of an end-carriage record taken in order as Krandatenfolge takes a crane-data
// file's: the first one missing or unreadable ends the taking, and every later one reads
// empty. Plain C++.
#include <optional>
#include <string>

#include "core/Checked.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/files/Krandatenfolge.h"

namespace torvel::project {

class Kopftrwerte {
  public:
    explicit Kopftrwerte(const std::optional<database::Kopftrfelder>& satz) : folge_(satz) {}
    explicit Kopftrwerte(std::optional<database::Kopftrfelder>&&) = delete;

    std::string text() { return werte_.text(folge_.nächstes()); }
    bool flag() { return werte_.flag(folge_.nächstes()); }
    float zahl() { return werte_.zahl(folge_.nächstes()); }
    // A number taken whole, its fraction dropped; one beyond Int's range is damage.
    template <class Int>
    Int ganzzahl() {
        const auto wert = core::truncateTo<Int>(zahl());
        if (!wert) werte_.gut = false;
        return werte_.gut ? *wert : 0;
    }
    void überspringen(int felder) {
        for (int i = 0; werte_.gut && i < felder; ++i) text();
    }
    bool gut() const { return werte_.gut; }

  private:
    database::Kopftrfolge folge_;
    Krandatenwerte werte_;
};

}  // namespace torvel::project
