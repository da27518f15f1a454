// Box 11 "Kranbahnbelastung" of the report run with its three runway options on the sample
// double-girder project: which chapters print, on which pages, and the run after a failed
// computation of the runway loads.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <regex>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/tests/Pdfdruck.h"
#include "duo/report/tests/Berichtsfixture.h"
#include "platform/Drawing.h"

namespace torvel::duo {
namespace {

using platform::DrawOp;

// GoogleTest builds a new fixture for each test, so neither the option clicked nor the recorded
// drawing carries over from one test to the next.
class KranbahnablaufTest : public test::Berichtsfixture {
  protected:
    KranbahnablaufTest() {
        beispielprojekt();
        öffnen();
        aufdrucker();
    }
    // Option 0 prints EN 15011 alone, 1 EN 1991 alone, 2 both. Box 12 is ticked as well, so that a
    // test can see whether the run goes on after box 11.
    void ausgeben(int option) {
        fenster->Option1[static_cast<std::size_t>(option)]->click();
        wählen({11, 12});
        fenster->Ausgabentaste->click();
    }
    // One entry per matching text in drawing order, so a text drawn twice on a page counts twice.
    // The whole string must match, which is why callers keep the leading blank in " Qc1.1max".
    std::vector<int> seiten(const std::string& text) const {
        std::vector<int> p;
        for (const DrawOp& op : drucker->ops())
            if (op.kind == DrawOp::Kind::Text && op.text == text) p.push_back(op.page);
        return p;
    }
    std::string text(int n) const { return common::drucktext(n); }
};

TEST_F(KranbahnablaufTest, AllPrintsBothChaptersEachOnItsOwnPages) {
    ausgeben(2);
    // The streamed front() is evaluated only when the assertion fails, that is, when the list has
    // an entry.
    ASSERT_TRUE(fenster->bericht.fehlerliste.empty()) << fenster->bericht.fehlerliste.front();
    const auto en15011 = seiten(text(12));
    const auto en1991 = seiten(text(420));
    ASSERT_EQ(en15011.size(), 1u);
    // Pass 0 and pass 1, both after the EN 15011 chapter on a new page.
    ASSERT_EQ(en1991.size(), 2u);
    EXPECT_GT(en1991[0], en15011[0]);
    EXPECT_GT(en1991[1], en1991[0]);
    // The label comes once per pass and once more if text 483 was printed: 2 or 3 in all.
    EXPECT_EQ(seiten(" Qc1.1max").size(), 2u + (seiten(text(483)).empty() ? 0u : 1u));
    EXPECT_FALSE(seiten(text(424)).empty());
    EXPECT_FALSE(seiten(text(470)).empty());  // the transport chapter follows
}

TEST_F(KranbahnablaufTest, En1991AloneComputesTheLoadsSilently) {
    ausgeben(1);
    EXPECT_TRUE(seiten(text(12)).empty());
    EXPECT_EQ(seiten(text(420)).size(), 2u);
    EXPECT_EQ(seiten(" Qc1.1max").size(), 2u + (seiten(text(483)).empty() ? 0u : 1u));
}

TEST_F(KranbahnablaufTest, En15011AlonePrintsNoActions) {
    ausgeben(0);
    EXPECT_EQ(seiten(text(12)).size(), 1u);
    EXPECT_TRUE(seiten(text(420)).empty());
}

TEST_F(KranbahnablaufTest, FailedRunwayLoadsLeaveOutTheActions) {
    std::vector<int16_t> fälle;
    // The replacement refers to the local vector, while the window outlives the test body: start
    // no run after the test returns.
    fenster->prozeduren.Kranbahnlasten = [&](Berichtszustand&, bool& ok, int16_t fall,
                                             Kranbahnwerte&) {
        fälle.push_back(fall);
        ok = false;
    };
    ausgeben(1);
    // Comparing the whole vector checks both the argument and that the failed computation is not
    // tried again for a second pass.
    EXPECT_EQ(fälle, std::vector<int16_t>{2});
    EXPECT_TRUE(seiten(text(420)).empty());
    EXPECT_FALSE(seiten(text(470)).empty());
}

TEST_F(KranbahnablaufTest, En1991AsPdf) {
    namespace fs = std::filesystem;
    // The fixture's constructor has already set its window to the recorder; this test needs a new
    // one for the PDF output.
    fenster = std::make_unique<Form1>(haupt);
    fenster->show();
    fenster->ausdruckframeoption[2]->click();
    const fs::path pdf = fs::path(TORVEL_BUILD_DIR) / "kranbahn-pdf" / "Zweiträger-EN1991.pdf";
    fs::create_directories(pdf.parent_path());
    // Without a file left from an earlier run, the existence check below proves that this run
    // wrote it.
    fs::remove(pdf);
    haupt.dialoge.queueText(pdf.string());
    fenster->Option1[1]->click();
    fenster->Ausgabencheck[11]->setChecked(true);
    fenster->Ausgabentaste->click();
    ASSERT_TRUE(fs::exists(pdf));
    std::string gelesen;
    // Runs of blanks shrink to one, so "L   = 18000" is still found as "L = 18000"; line breaks
    // stay.
    for (char c : common::test::pdftext(pdf))
        if (!(c == ' ' && !gelesen.empty() && gelesen.back() == ' ')) gelesen += c;
    for (const std::string& s :
         {text(420), text(424), text(419), std::string("Qc1.1max"), std::string("Qh2.2max"),
          std::string("HB1max"), std::string("L = 18000")})
        EXPECT_NE(gelesen.find(s), std::string::npos) << s << "\n" << gelesen;
    // U6 + Q4 - 5: C5; S from the corrected spectrum class, at most U6 + Q5 - 5.
    EXPECT_TRUE(std::regex_search(gelesen, std::regex("C5 " + text(436))));
    EXPECT_TRUE(std::regex_search(gelesen, std::regex("S[0-6] " + text(425))));
    // Both passes print values, none of them not a number.
    EXPECT_TRUE(std::regex_search(gelesen, std::regex("\\d+[.,]\\d\\d")));
    EXPECT_EQ(gelesen.find("nan"), std::string::npos);
    // The word boundaries let words such as "Einfluss" pass.
    EXPECT_FALSE(std::regex_search(gelesen, std::regex("\\binf\\b")));
}

}  // namespace
}  // namespace torvel::duo
