#pragma once
// Where an optimisation page's result rows stand on its result frame.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <initializer_list>

#include "project/pages/Laufrahmen.h"

namespace torvel::project::test {

// The rows at these places (in this order) stand one below the other right under the
// headings, nearer than a line to the one above, each with its cost and option on its line.
inline void zeilenunterköpfen(const Laufrahmen& s, std::initializer_list<int> zeilen) {
    const QLabel* kopf = s.OptimierungsLabel[1];
    ASSERT_TRUE(kopf->isVisibleTo(kopf->window()));
    int oben = kopf->y() + kopf->height();
    for (int r : zeilen) {
        SCOPED_TRACE("row " + std::to_string(r));
        const QLabel* zeile = s.ergebnislabel[static_cast<std::size_t>(r)];
        ASSERT_TRUE(zeile->isVisibleTo(zeile->window()));
        EXPECT_GE(zeile->y(), oben);
        EXPECT_LT(zeile->y() - oben, zeile->height());
        EXPECT_EQ(s.kostenlabel[static_cast<std::size_t>(r)]->y(), zeile->y());
        EXPECT_EQ(s.ErgebnisOption[static_cast<std::size_t>(r)]->y(), zeile->y());
        oben = zeile->y() + zeile->height();
    }
}

}  // namespace torvel::project::test
