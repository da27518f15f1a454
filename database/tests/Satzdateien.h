#pragma once
// Drive and buffer tables as the tests write and expect them (one value a line), and
// the database window opened on their editors.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/Datenbank.h"
#include "database/tests/Dateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database::test {

using Satz = std::vector<std::string>;

inline std::string satzzeilen(const std::vector<Satz>& sätze) {
    std::string text;
    for (const Satz& satz : sätze) {
        for (const std::string& wert : satz) text += wert + "\r\n";
    }
    return text;
}

// Typed key by key into the box, its window on the screen, and left with Tab.
inline void eintragen(QLineEdit* box, const std::string& text) {
    platform::test::showWindowOf(box);
    bedienung::typeInto(box, text);
}

// The window opened on the record editor of that button, over its table written with
// the given records just before.
template <class Editor>
class Satzeditortest : public ::testing::Test {
  protected:
    Satzeditortest(int16_t knopf, const char* tabelle, std::vector<Satz> sätze)
        : datei(inst.material() / tabelle), knopf_(knopf), sätze_(std::move(sätze)) {}

    void SetUp() override {
        writeBytes(datei, satzzeilen(sätze_));
        ASSERT_TRUE(fenster.laden());
        bedienung::press(fenster.tastenreihe(knopf_));
        editor = dynamic_cast<Editor*>(fenster.editor(knopf_));
        ASSERT_TRUE(editor);
    }
    // The list entry of that name chosen, as a click does.
    static void auswählen(QComboBox* liste, const std::string& name) {
        liste->setCurrentIndex(liste->findText(QString::fromStdString(name)));
    }
    bool gezeigt(int16_t nummer) const {
        return inst.dialoge.wasShown(Testinstallation::text(nummer));
    }
    std::string datum() const { return fenster.Datum->text().toStdString(); }

    Testinstallation inst;
    Datenbank fenster;
    Editor* editor = nullptr;
    std::filesystem::path datei;

  private:
    int16_t knopf_;
    std::vector<Satz> sätze_;
};

}  // namespace torvel::database::test
