#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "core/Rueckgabezeile.h"

namespace torvel::core {
namespace {

// Sets LC_ALL for the test's lifetime; the optimisers and the pages may run in any locale.
class Gebietsschema {
  public:
    explicit Gebietsschema(const char* name) : alt_(std::setlocale(LC_ALL, nullptr)) {
        gesetzt_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Gebietsschema() { std::setlocale(LC_ALL, alt_.c_str()); }
    bool gesetzt() const { return gesetzt_; }

  private:
    std::string alt_;
    bool gesetzt_ = false;
};

// Every line either optimiser writes reads back as the status and cost it wrote, in the C and
// a German locale: the page shows a failure's own code, and the blank item after it as no cost.
TEST(Rueckgabezeile, EveryWrittenLineReadsAsItsStatusAndCost) {
    const struct {
        Rückgabeform form;
        float status;
        std::optional<float> kosten;
        float gelesen;
    } fälle[] = {
        {Rückgabeform::zweiträger, 3, 2917.11f, 2917.11f},
        {Rückgabeform::zweiträger, -1, 0, 0},
        {Rückgabeform::zweiträger, -3, std::nullopt, 0},
        {Rückgabeform::einträger, 3, 1591.19f, 1591.19f},
        {Rückgabeform::einträger, 0, 0.05f, 0.05f},
        {Rückgabeform::einträger, -4, 1313.3f, 1313.3f},
        {Rückgabeform::einträger, -2, std::nullopt, 0},
        {Rückgabeform::einträger, -3, std::nullopt, 0},
        {Rückgabeform::einträger, 2, 12345678, 12345680},  // seven significant digits
    };
    for (const char* schema : {"C", "de_DE.UTF-8"}) {
        const Gebietsschema g(schema);
        if (!g.gesetzt()) {
            ADD_FAILURE() << schema << " is not installed";
            continue;
        }
        for (const auto& f : fälle) {
            const std::string zeile = rückgabezeile(f.form, f.status, f.kosten);
            SCOPED_TRACE(std::string(schema) + " \"" + zeile + "\"");
            EXPECT_EQ(zeile.find(','), std::string::npos);
            const auto r = rückgabezeilelesen(zeile);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, static_cast<int16_t>(f.status));
            EXPECT_FLOAT_EQ(r->kosten, f.gelesen);
        }
    }
}

TEST(Rueckgabezeile, ALineThatIsNoReturnLineReadsAsNone) {
    for (const char* zeile : {"", "   ", "Fehler", " 3.0 Fehler", " 99999 1.0", " nan 1"})
        EXPECT_FALSE(rückgabezeilelesen(zeile)) << '"' << zeile << '"';
    // A status is rounded half to even.
    EXPECT_EQ(rückgabezeilelesen(" 2.5 1")->status, 2);
    EXPECT_EQ(rückgabezeilelesen(" -1.6 1")->status, -2);
}

}  // namespace
}  // namespace torvel::core
