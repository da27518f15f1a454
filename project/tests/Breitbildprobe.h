#pragma once
// The wide-screen layout of a main window checked control by control: each control of
// `breiter` is 1600 twips wider, each of `weiter` 1600 and each of `halbweiter` 800 twips
// further right, each in its own place otherwise; on a narrow screen nothing moves.
#include <gtest/gtest.h>

#include <QWidget>
#include <map>
#include <span>
#include <string>

#include "platform/Form.h"
#include "platform/Twips.h"

namespace torvel::project::test {

class Breitbildprobe {
  public:
    Breitbildprobe(const platform::Form& fenster, std::span<const char* const> breiter,
                   std::span<const char* const> weiter, std::span<const char* const> halbweiter)
        : fenster_(fenster) {
        const auto merken = [&](std::span<const char* const> namen, int rechts, int breiter) {
            for (const char* name : namen)
                if (QWidget* w = fenster.findControl(name))
                    vorher_[name] = {w->geometry(), rechts, breiter};
        };
        merken(breiter, 0, 1600);
        merken(weiter, 1600, 0);
        merken(halbweiter, 800, 0);
    }

    // After the layout for a screen wide or not.
    void prüfen(bool breit) const {
        for (const auto& [name, stand] : vorher_) {
            const QWidget* w = fenster_.findControl(name);
            ASSERT_NE(w, nullptr) << name;
            const QRect g = w->geometry();
            const int rechts = breit ? platform::twipsToPixels(stand.rechts) : 0;
            const int breiter = breit ? platform::twipsToPixels(stand.breiter) : 0;
            // One pixel either way: a position in whole pixels rounds its twips.
            EXPECT_NEAR(g.x() - stand.geometrie.x(), rechts, 1) << name << " breit " << breit;
            EXPECT_NEAR(g.width() - stand.geometrie.width(), breiter, 1)
                << name << " breit " << breit;
            EXPECT_EQ(g.y(), stand.geometrie.y()) << name;
            EXPECT_EQ(g.height(), stand.geometrie.height()) << name;
        }
    }

  private:
    struct Stand {
        QRect geometrie;
        int rechts, breiter;
    };
    const platform::Form& fenster_;
    std::map<std::string, Stand> vorher_;
};

}  // namespace torvel::project::test
