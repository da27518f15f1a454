#pragma once
// The record writer of the optimisers' order files: one record a line through a temporary
// file, and a value that is not finite is not written but remembered, so that the caller
// can refuse the file. Plain C++.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/SeqText.h"

namespace torvel::project {

class Auftragsschreiber {
  public:
    explicit Auftragsschreiber(const std::filesystem::path& datei)
        : w_(datei, core::SeqWriter::Mode::Atomic) {}

    bool offen() const { return w_.isOpen(); }

    // Names the records that follow, for the first value that is not finite.
    Auftragsschreiber& satz(std::string_view name) {
        // GCC 12's string code warns of an overlap here that cannot happen (-Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        satz_ = name;
#pragma GCC diagnostic pop
        return *this;
    }
    template <class T>
    Auftragsschreiber& z(T v) {
        if (std::isfinite(v)) {
            w_.field(v);
        } else if (!nichtendlich) {
            nichtendlich = true;
            nichtendlichersatz = satz_;
        }
        return *this;
    }
    Auftragsschreiber& g(int v) {
        w_.field(static_cast<int32_t>(v));
        return *this;
    }
    Auftragsschreiber& t(const std::string& s) {
        w_.field(std::string_view(s));
        return *this;
    }
    void ende() { w_.endRecord(); }
    void zeile(float v) { z(v).ende(); }
    void ganzzeile(int v) { g(v).ende(); }
    // Renames the temporary file over the order file; false leaves the old one.
    bool schliessen() { return w_.close(); }

    bool nichtendlich = false;
    std::string nichtendlichersatz;

  private:
    core::SeqWriter w_;
    std::string satz_;
};

}  // namespace torvel::project
