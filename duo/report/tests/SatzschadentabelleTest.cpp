// Whole report runs of the sample Zweiträger on damaged records: every number line of its
// trolley record, its end-carriage record, its drive file and the project files the run takes
// set to 1e38, -1e38, 0 and -1 in turn. Every run ends in time with the whole report or with a
// message, never with a short report without a word; the table names each line and what came of it.
#include <gtest/gtest.h>

#include <iostream>

#include "duo/report/tests/Satzschadenfixture.h"

namespace torvel::duo {
namespace {

using project::test::Schaden;

class Satzschadentabelle : public test::Satzschaeden,
                           public ::testing::WithParamInterface<Schaden> {};

TEST_P(Satzschadentabelle, EveryRunEndsWithTheWholeReportOrTheMessage) {
    const Schaden& s = GetParam();
    const std::filesystem::path datei = s.satz == "Katze"        ? katze()
                                        : s.satz == "Kopfträger" ? kopfträger()
                                        : s.satz == "Antriebe"   ? antriebe()
                                                                 : haupt.z.pathakt / s.satz;
    const auto t = project::test::schadenstabelle(
        datei, s.wert, [this] { return lauf(); }, test::zeitgrenze);
    ASSERT_TRUE(t.voll.meldungen.empty()) << t.voll.meldungen.front();
    ASSERT_GT(t.voll.seiten, 50);
    EXPECT_FALSE(t.stumm) << t.text;
    EXPECT_FALSE(t.zulang) << t.text;
    std::cout << t.text;
}

INSTANTIATE_TEST_SUITE_P(Zweitraeger, Satzschadentabelle,
                         ::testing::ValuesIn(project::test::schäden()),
                         [](const auto& info) { return project::test::schadensname(info.param); });

}  // namespace
}  // namespace torvel::duo
