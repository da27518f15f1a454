#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "project/report/Transporttabelle.h"
#include "project/tests/Druckprobe.h"

namespace torvel::project {
namespace {

class Transporttabelle : public test::Druckprobe {
  protected:
    // The x of the table's vertical lines, left to right.
    std::vector<double> spalten() const {
        std::vector<double> x;
        for (const platform::DrawOp& op : r->opsOf(platform::DrawOp::Kind::Line))
            if (op.x == op.x2) x.push_back(op.x);
        std::sort(x.begin(), x.end());
        return x;
    }
    double ende(const std::string& text) const {
        const platform::DrawOp* op = r->findText(text);
        r->setFontSize(op->fontSize);
        return op->x + r->TextWidth(op->text);
    }
};

// Every label ends left of the label column's line and every mass starts right of it, in the
// font of the table (12 points): a short label keeps the line at 56; the French drives' label
// moves it right as far as the mass column allows; a label too long even for that is set
// smaller.
TEST_F(Transporttabelle, LabelsEndBeforeTheirColumnsLine) {
    for (const std::string text : {"Kranbrücke", "Mécanismes de translation",
                                   "Mécanismes de translation et de levage du chariot"}) {
        r->clear();
        r->setFontSize(12);
        transporttabelle({{text, 12345.6f, 14000, 2000, 1500}, {"Katze", 800, {}, {}, {}}});
        EXPECT_EQ(r->FontSize(), 12);
        const std::vector<double> x = spalten();
        ASSERT_EQ(x.size(), 4u) << text;
        if (text == "Kranbrücke") {
            EXPECT_EQ(x[0], 56);
        }
        EXPECT_EQ(std::vector<double>(x.begin() + 1, x.end()), (std::vector<double>{85, 114, 143}));
        EXPECT_LT(ende(text), x[0]) << text;
        EXPECT_LT(ende("Katze"), x[0]);
        for (const char* masse : {"12345.6", "800.0", "[kg]"}) {
            ASSERT_NE(r->findText(masse), nullptr) << masse;
            EXPECT_GT(r->findText(masse)->x, x[0]) << masse;
            EXPECT_LE(ende(masse), 82 + 1e-9) << masse;
        }
    }
}

}  // namespace
}  // namespace torvel::project
