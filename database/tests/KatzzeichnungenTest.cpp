#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Module1.h"
#include "database/katzen/Katzzeichnungen.h"
#include "database/tests/Testinstallation.h"
#include "platform/RecorderOutput.h"

namespace torvel::database {
namespace {

using platform::DrawOp;

// What a trolley sketch draws by its arguments: the dimension names it carries, the
// names it leaves out, and where its figure ends to the right.
TEST(Katzzeichnungen, EachSketchDrawsTheDetailsItsArgumentsAskFor) {
    test::Testinstallation inst;
    Datenbank fenster;
    ASSERT_TRUE(fenster.laden());
    struct Fall {
        const char* name;
        std::function<void()> skizze;
        std::vector<std::string> mit, ohne;
        double rechts;                                        // largest x of the strokes
        std::function<bool(const DrawOp&)> strich = nullptr;  // a stroke that must be there
    };
    const auto senkrecht = [](double x) {
        return [x](const DrawOp& op) { return op.x == x && op.x2 == x && op.y != op.y2; };
    };
    const auto waagrecht = [](double y) {
        return [y](const DrawOp& op) { return op.y == y && op.y2 == y && op.x != op.x2; };
    };
    const Fall fälle[] = {
        {"single rail",
         [] { zeichneekatze(0); },
         {"L1", "L8", "L9", "D", "S", "Y"},
         {"L10", "L2 "},
         156},
        {"single rail with bogie",
         [] { zeichneekatze(-1); },
         {"L10", "L2"},
         {},
         185,
         senkrecht(177)},
        {"angle, vertical support",
         [] { zeichnewkatze(0); },
         {"L8", "L10", "H", "L7"},
         {"i"},
         182,
         senkrecht(121)},
        {"angle, horizontal support",
         [] { zeichnewkatze(1); },
         {"L8", "L10", "H", "i"},
         {},
         182,
         waagrecht(4)},
        {"angle, other arrangement",
         [] { zeichnewkatze(2); },
         {"L9", "L7", "S"},
         {"L8", "L10", "H"},
         182},
        {"double rail, flanges",
         [] { zeichnezkatze(0, 0); },
         {"Sk", "1.1", "2.2", "L10"},
         {"FR"},
         180},
        {"double rail, rollers", [] { zeichnezkatze(1, 1); }, {"Sk", "FR"}, {}, 180},
        {"suspension crane", [] { zeichnehk2tkatze(0, 0); }, {"Li", "Sk"}, {"La"}, 188},
        {"suspension crane with La", [] { zeichnehk2tkatze(1, 1); }, {"Li", "La"}, {}, 188},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        inst.drucker->clear();
        common::ausgabestart(500, false, fenster);
        f.skizze();
        std::vector<std::string> texte;
        double rechts = 0;
        bool strich = !f.strich;
        for (const DrawOp& op : inst.drucker->ops()) {
            if (op.kind == DrawOp::Kind::Text) texte.push_back(op.text);
            if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Box)
                rechts = std::max({rechts, op.x, op.x2});
            if (op.kind == DrawOp::Kind::Line && f.strich && f.strich(op)) strich = true;
        }
        const auto hat = [&texte](const std::string& t) {
            return std::find(texte.begin(), texte.end(), t) != texte.end();
        };
        for (const std::string& t : f.mit) EXPECT_TRUE(hat(t)) << t;
        for (const std::string& t : f.ohne) EXPECT_FALSE(hat(t)) << t;
        EXPECT_LE(rechts, f.rechts + 0.5);
        EXPECT_GE(rechts, f.rechts - 4);
        EXPECT_TRUE(strich);
    }
}

}  // namespace
}  // namespace torvel::database
