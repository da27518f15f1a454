#include "duo/report/statik/Beulnachweisausgabe.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Kastenbeulen.h"

namespace torvel::duo::statik {

void kastenbeulblock(const Kastenbeulergebnis& e, Beulbericht& b) {
    auto& a = common::ausgabe();
    a.Print(common::drucktext(58));
    if (e.radlastkopf) a.Print(common::drucktext(271));
    const float x0 = project::beulspalte("12", "12");
    bool versagt = false;
    for (const Kastenbeulschritt& s : e.schritte) {
        switch (s.art) {
            case Kastenbeulschritt::Art::feld:
                project::kastenfelddrucken(x0, s.feld, versagt);
                break;
            case Kastenbeulschritt::Art::querkopf: {
                common::kopfumbruch(258);
                a.Print(common::drucktext(272));
                break;
            }
            case Kastenbeulschritt::Art::quer:
                project::querfelddrucken(x0, x0 - 18, s.quer, versagt);
                break;
        }
    }
    if (e.seitenverhältnisklein) b.infotext = common::messagetextlesen(988);
    if (versagt) project::beulfehlerblock(b.lauf, b.fehlertext0);
}

}  // namespace torvel::duo::statik
