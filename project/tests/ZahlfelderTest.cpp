// Every number box of the base-data and drives pages, met as the user meets them on a stored
// sample project: what the keyboard gives that is no number or not finite leaves the box with
// its own value, and Accept writes the file as it stood.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>

#include "project/pages/Basisdatenseite.h"
#include "project/pages/Antriebsseite.h"
#include "project/tests/Testhauptfenster.h"
#include "project/tests/Zahlfeldprobe.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;

class Zahlfelder : public ::testing::Test {
  protected:
    Zahlfelder() {
        haupt.z.krantyp = core::Krantyp::zweiträger;
        const fs::path muster = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / "Zweiträger8";
        for (const char* datei : {"Basisdaten", "Zusatzdaten", "Antriebsdaten"})
            fs::copy_file(muster / datei, haupt.datei(datei), fs::copy_options::overwrite_existing);
    }

    // Opened, its boxes typed again as they stand and accepted; opened again, every refused entry
    // in every box, then Accept: the files are as the first Accept wrote them.
    template <class Seite>
    void allefelderprüfen(const std::function<void(Seite&)>& starten = {}) {
        const auto öffnen = [&] {
            seite_ = std::make_unique<Seite>(haupt);
            if (starten) starten(static_cast<Seite&>(*seite_));
            seite_->show();
            QApplication::setActiveWindow(seite_.get());
            return static_cast<Seite*>(seite_.get())->Übernehmen;
        };
        QPushButton* erste = öffnen();
        test::zahlfeldernachtippen();
        erste->click();
        const auto gespeichert = test::ordnerinhalt(haupt.z.pathakt);
        QPushButton* übernehmen = öffnen();
        EXPECT_GE(test::zahlfelderprüfen(haupt.dialoge), 5u);
        haupt.dialoge.clear();
        übernehmen->setFocus();
        übernehmen->click();
        EXPECT_EQ(test::ordnerinhalt(haupt.z.pathakt), gespeichert);
    }

    test::Testhauptfenster haupt;

  private:
    std::unique_ptr<QWidget> seite_;
};

TEST_F(Zahlfelder, BaseDataBoxesKeepTheirValuesAndTheFilesStay) {
    allefelderprüfen<Form0>([](Form0& seite) { seite.Basisdatenstart(); });
}

TEST_F(Zahlfelder, DriveBoxesKeepTheirValuesAndTheFilesStay) { allefelderprüfen<Form3>(); }

}  // namespace
}  // namespace torvel::project
