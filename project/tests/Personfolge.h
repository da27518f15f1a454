#pragma once
// Refused texts typed into named boxes of a project tab one after another by a person at a real
// X server (project/tests/Personprobe.h): each box keeps its own value, and Accept writes nothing
// of what was refused.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "common/Module2.h"
#include "project/tests/Personprobe.h"

namespace torvel::project::test {

// The question whether the stored stress history may go answered yes; every other box by its
// default button.
inline Person::Antworter stressgeschichtefort() {
    const QString frage = QString::fromStdString(common::messagetextlesen(59));
    return
        [frage](const QString& text) { return Person::Antwort{text.contains(frage) ? "Ja" : ""}; };
}

// A text typed into the box of that name.
struct Abweisung {
    const char* feld;
    const char* eingabe;
};

// The texts typed into the boxes named in turn, left alternately by Tab and by a click into the
// next one named: each brings a message and leaves every box named so far with its own value.
// Accepted by a click, and after the same again from the keyboard: the project's files are byte
// for byte as an Accept of the unchanged tab wrote them (personlauf).
template <class Hauptfenster>
void folgeprüfen(Hauptfenster& haupt, const std::filesystem::path& projekt,
                 const std::vector<int16_t>& tasten, std::initializer_list<Abweisung> folge,
                 Person::Antworter antworter = {}) {
    const std::vector<Abweisung> schritte(folge);
    personlauf(haupt, projekt, tasten, std::move(antworter),
               [&schritte](Person& p, bool) -> QLineEdit* {
                   using common::test::wertform;
                   std::vector<QLineEdit*> felder;
                   for (const Abweisung& a : schritte) {
                       felder.push_back(common::test::gezeigt<QLineEdit>(a.feld));
                       if (!felder.back()) {
                           ADD_FAILURE() << a.feld << " not shown";
                           return nullptr;
                       }
                   }
                   std::map<QLineEdit*, std::string> werte;
                   for (std::size_t i = 0; i < schritte.size(); ++i) {
                       QLineEdit* feld = felder[i];
                       SCOPED_TRACE(std::string(schritte[i].feld) + " " + schritte[i].eingabe);
                       werte.try_emplace(feld, wertform(feld->text()));
                       QWidget* weiter = i % 2 && i + 1 < felder.size() ? felder[i + 1] : nullptr;
                       p.vergessen();
                       EXPECT_TRUE(common::test::personeingeben(p, feld, schritte[i].eingabe,
                                                                weiter))
                           << "takes no focus";
                       EXPECT_FALSE(p.meldungen().empty());
                       for (const auto& [f, wert] : werte)
                           EXPECT_EQ(wertform(f->text()), wert) << f->objectName().toStdString();
                   }
                   return felder.back();
               });
}

}  // namespace torvel::project::test
