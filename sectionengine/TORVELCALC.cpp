#include "sectionengine/TORVELCALC.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/FileLookup.h"
#include "core/Fortran.h"
#include "core/Querschnittscode.h"
#include "sectionengine/Querschnittsausgabe.h"
#include "sectionengine/TORVELCALCEFORM.h"
#include "sectionengine/TORVELCALCEHFORM.h"
#include "sectionengine/TORVELCALCFORM.h"
#include "sectionengine/TORVELCALCOFORM.h"
#include "sectionengine/TORVELCALCWKFORM.h"
#include "sectionengine/TORVELCALCZ2Form.h"
#include "sectionengine/TORVELRQUERKERN.h"

namespace fs = std::filesystem;

namespace torvel::section {

namespace {

struct Lesefehler {};
struct SolverAbbruch {};

// Stiffener records and stress points per code of a range, in code order.
// 1..6 and 51..56
constexpr std::array<int, 6> STEIFEN_EFORM = {0, 1, 2, 2, 3, 1};
// 11..19, 111..119, 211..219, 221..229, 311..319
constexpr std::array<int, 9> STEIFEN_NEUN = {0, 1, 2, 3, 4, 2, 3, 4, 5};
constexpr std::array<int, 6> CODES_OFFEN = {101, 102, 103, 110, 120, 121};

// The equal-web forms carry one stiffener record per stiffener in use.
int gleichstegsteifen(core::Querschnittscode code) {
    const core::Steifenbelegung st = core::steifenInGebrauch(code);
    return static_cast<int>(std::count(st.begin() + 1, st.end(), true));
}

// The code as an exact whole number, or -1.
int codeVon(float K) {
    if (!(K >= 0 && K < 1000) || K != std::floor(K)) return -1;
    return static_cast<int>(K);
}

// The order, one list-directed record per call; a short or unreadable record ends the run.
class Auftrag {
  public:
    explicit Auftrag(core::ListInput& in) : in_(in) {}

    template <class... T>
    void lies(T&... werte) {
        if (!in_.read(werte...)) throw Lesefehler{};
    }
    float wert() {
        float v = 0;
        lies(v);
        return v;
    }
    int32_t ganz() {
        int32_t v = 0;
        lies(v);
        return v;
    }
    bool amEnde() const { return in_.atEnd(); }

  private:
    core::ListInput& in_;
};

// Everything one run holds.
struct Lauf {
    float K = 0, TANW = 0, cosW = 1;
    Kastenmasse kasten{};
    float HS = 0, HS2 = 0, SB = 0, SH = 0, B2 = 0, H2 = 0;
    int32_t SEITE = 0;
    std::array<float, 5> STNR{};
    std::array<Steife, 5> R{};
    float SEKFL = 0, SCHOTTAB = 0;
    Walzprofil profil;
    Zelle2 zelle2;
    Querschnittswerte w;
    Einheitsspannungen ESP;
    int NRES = 0;
    Kernversion kern = Kernversion::A;  // the engine's kernel
};

// Calls member glied (1 to 9) of a nine-member family: the members take 0, 1, 2, 3, 4, 2, 3, 4
// and 5 stiffener records after their dimensions, then the arguments in rest.
template <class M, class F0, class F1, class F2, class F3, class F4, class F11, class F21,
          class F31, class F41, class... Rest>
void neunGlieder(int glied, const M& masse, const std::array<Steife, 5>& R, F0 f0, F1 f1, F2 f2,
                 F3 f3, F4 f4, F11 f11, F21 f21, F31 f31, F41 f41, Rest&... rest) {
    switch (glied) {
        case 1:
            f0(masse, rest...);
            break;
        case 2:
            f1(masse, R[0], rest...);
            break;
        case 3:
            f2(masse, R[0], R[1], rest...);
            break;
        case 4:
            f3(masse, R[0], R[1], R[2], rest...);
            break;
        case 5:
            f4(masse, R[0], R[1], R[2], R[3], rest...);
            break;
        case 6:
            f11(masse, R[0], R[1], rest...);
            break;
        case 7:
            f21(masse, R[0], R[1], R[2], rest...);
            break;
        case 8:
            f31(masse, R[0], R[1], R[2], R[3], rest...);
            break;
        case 9:
            f41(masse, R[0], R[1], R[2], R[3], R[4], rest...);
            break;
    }
}

class Leser {
  public:
    Leser(Auftrag& a, Lauf& l) : a_(a), l_(l) {}

    // Step 4 of a run: reads the code's records and calls its routine; false when no routine took
    // the code.
    bool lesenUndRechnen();

  private:
    void kasten() {
        Kastenmasse& k = l_.kasten;
        k.BO = a_.wert();
        k.TO = a_.wert();
        k.BU = a_.wert();
        k.TU = a_.wert();
        l_.HS = a_.wert();
        k.TS1 = a_.wert();
        k.AS = a_.wert();
        k.HSV = l_.HS * l_.cosW;
    }
    void schiene() {
        l_.SB = 0;
        l_.SH = 0;
        if (a_.ganz() == 1) {
            l_.SB = a_.wert();
            l_.SH = a_.wert();
        }
    }
    void steifen(int n) {
        for (int i = 0; i < n; ++i) {
            l_.STNR[i] = a_.wert();
            Steife& r = l_.R[i];
            a_.lies(r[0], r[1], r[2], r[3]);
        }
    }
    void schlusspaar(bool prozent) {
        l_.SEKFL = 0;
        l_.SCHOTTAB = 0;
        if (a_.amEnde()) return;
        l_.SEKFL = a_.wert();
        if (prozent) l_.SEKFL = l_.SEKFL / 100;
        l_.SCHOTTAB = a_.wert();
    }
    void walzprofil() {
        Walzprofil& p = l_.profil;
        a_.lies(p.HPROF, p.BPROF, p.SPROF, p.TPROF, p.RKEHLE);
    }

    bool einzelkasten(int code);
    bool kastenAufHProfil(int code);
    bool schieneUeberSteg(int code);
    bool schieneMitte(int code);
    bool halbesHProfil(int code);
    bool zweizeller(int code);
    bool winkelkatze(int code);
    bool winkelkatzeHProfil(int code);
    bool offen(int code);

    Auftrag& a_;
    Lauf& l_;
};

bool Leser::lesenUndRechnen() {
    const float K = l_.K;
    const int code = codeVon(K);
    if ((K > 100 && K <= 110) || (K >= 120 && K < 200)) return offen(code);

    kasten();
    if (K <= 10 && einzelkasten(code)) return true;
    if (K <= 60 && kastenAufHProfil(code)) return true;
    if (!(K > 200 && K < 300)) {
        l_.kasten.TS2 = a_.wert();
        schiene();
        l_.SEITE = a_.ganz();
        const bool mitProfil = K > 110 && K < 120;
        const bool zweiZellen = K > 300;
        if (!mitProfil && !zweiZellen) {
            a_.ganz();  // ANZST: the code fixes the count
            if (schieneUeberSteg(code) || schieneMitte(code)) return true;
        }
        if (!zweiZellen) {
            walzprofil();
            a_.ganz();
            if (halbesHProfil(code)) return true;
        }
        Zelle2& z = l_.zelle2;
        a_.lies(z.BO3, z.TO3, z.HS3, z.TS3, z.AS3);
        a_.ganz();
        if (zweizeller(code)) return true;
    }
    l_.kasten.TS2 = a_.wert();
    l_.HS2 = a_.wert();
    schiene();
    l_.B2 = a_.wert();
    l_.H2 = a_.wert();
    if (K <= 220) {
        a_.ganz();
        if (winkelkatze(code)) return true;
    }
    walzprofil();
    a_.ganz();
    if (winkelkatzeHProfil(code)) return true;
    return offen(code);
}

bool Leser::einzelkasten(int code) {
    if (!core::untergurtkastenform(code)) return false;
    const int n = STEIFEN_EFORM[code - 1];
    if (code != 1) {
        a_.ganz();
        steifen(n);
    }
    const Kastenmasse& k = l_.kasten;
    const auto& R = l_.R;
    auto& ESP = l_.ESP;
    auto& w = l_.w;
    switch (code) {
        case 1:
            KOSTOSA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, l_.TANW, ESP, w);
            break;
        case 2:
            K2STOSA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, R[0], l_.TANW, ESP, w);
            break;
        case 3:
            K3STOSA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, R[0], R[1], l_.TANW, ESP, w);
            break;
        case 4:
            K4STOSA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, R[0], R[1], l_.TANW, ESP, w);
            break;
        case 5:
            K5STOSA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, R[0], R[1], R[2], l_.TANW, ESP, w);
            break;
        case 6:
            K1STOSA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, R[0], l_.TANW, ESP, w);
            break;
    }
    return true;
}

bool Leser::kastenAufHProfil(int code) {
    if (!core::hProfilkastenform(code)) return false;
    a_.ganz();
    steifen(STEIFEN_EFORM[code - 51]);
    const float H = a_.wert();
    const float S = a_.wert();
    const float RF = a_.wert();
    const Kastenmasse& k = l_.kasten;
    const auto& R = l_.R;
    auto& ESP = l_.ESP;
    auto& w = l_.w;
    const float T = l_.TANW;
    switch (code) {
        case 51:
            KOSTHPA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, H, S, RF, T, ESP, w);
            break;
        case 52:
            K2STHPA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, H, S, RF, R[0], T, ESP, w);
            break;
        case 53:
            K3STHPA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, H, S, RF, R[0], R[1], T, ESP, w);
            break;
        case 54:
            K4STHPA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, H, S, RF, R[0], R[1], T, ESP, w);
            break;
        case 55:
            K5STHPA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, H, S, RF, R[0], R[1], R[2], T, ESP,
                    w);
            break;
        case 56:
            K1STHPA(k.BO, k.TO, k.HSV, k.TS1, k.AS, k.BU, k.TU, H, S, RF, R[0], T, ESP, w);
            break;
    }
    return true;
}

bool Leser::schieneUeberSteg(int code) {
    if (!core::zweistegkasten(code)) return false;
    steifen(STEIFEN_NEUN[code - 11]);
    schlusspaar(true);
    neunGlieder(code - 10, l_.kasten, l_.R, KOSTMSA, K1STMSA, K2STMSA, K30STMSA, K4STMSA, K11STMSA,
                K21STMSA, K31STMSA, K41STMSA, l_.SB, l_.SH, l_.SEITE, l_.TANW, l_.ESP, l_.w,
                l_.SEKFL, l_.SCHOTTAB, l_.kern);
    return true;
}

bool Leser::schieneMitte(int code) {
    if (!core::gleichstegform(code)) return false;
    steifen(gleichstegsteifen(code));
    schlusspaar(false);
    const Kastenmasse& k = l_.kasten;
    const auto& R = l_.R;
    const float SB = l_.SB, SH = l_.SH, T = l_.TANW, Q = l_.SEKFL, A = l_.SCHOTTAB;
    auto& ESP = l_.ESP;
    auto& w = l_.w;
    switch (code) {
        case 31:
            K00STMMSA(k, SB, SH, T, ESP, w, Q, A);
            break;
        case 33:
            K10STMMSA(k, R[0], SB, SH, T, ESP, w, Q, A);
            break;
        case 35:
            K20STMMSA(k, R[0], R[1], SB, SH, T, ESP, w, Q, A);
            break;
        case 36:
            K01STMMSA(k, R[0], SB, SH, T, ESP, w, Q, A);
            break;
        case 37:
            K11STMMSA(k, R[0], R[1], SB, SH, T, ESP, w, Q, A);
            break;
        case 39:
            K21STMMSA(k, R[0], R[1], R[2], SB, SH, T, ESP, w, Q, A);
            break;
    }
    return true;
}

bool Leser::halbesHProfil(int code) {
    if (!core::hProfilObergurt(code)) return false;
    steifen(STEIFEN_NEUN[code - 111]);
    schlusspaar(true);
    neunGlieder(code - 110, l_.kasten, l_.R, KOSTHPR, K1STHPR, K2STHPR, K30STHPR, K40STHPR,
                K11STHPR, K21STHPR, K31STHPR, K41STHPR, l_.SB, l_.SH, l_.SEITE, l_.ESP, l_.w,
                l_.SEKFL, l_.SCHOTTAB, l_.kern, l_.profil);
    return true;
}

bool Leser::zweizeller(int code) {
    if (!core::zweizellform(code)) return false;
    steifen(STEIFEN_NEUN[code - 311]);
    schlusspaar(true);
    neunGlieder(code - 310, l_.kasten, l_.R, K2Z0ST, K2Z1ST, K2Z2ST, K2Z3ST, K2Z4ST, K2Z11ST,
                K2Z21ST, K2Z31ST, K2Z41ST, l_.SB, l_.SH, l_.SEITE, l_.ESP, l_.w, l_.SEKFL,
                l_.SCHOTTAB, l_.zelle2);
    return true;
}

// Codes 211 to 219 and 221 to 229: dimensions with the height of web 2, then the rail group;
// the profile members take the run's profile block last.
template <class... Glieder, class... Profil>
void winkelkatzeRufen(int glied, Lauf& l, std::tuple<Glieder...> glieder, Profil&... profil) {
    const Kastenmasse& k = l.kasten;
    const Winkelkatzmasse m{k.BO, k.TO, k.HSV, l.HS2, k.TS1, k.TS2, k.AS, k.BU, k.TU};
    std::apply(
        [&](auto... g) {
            neunGlieder(glied, m, l.R, g..., l.SB, l.SH, l.B2, l.H2, l.ESP, l.w, l.SEKFL,
                        l.SCHOTTAB, l.kern, profil...);
        },
        glieder);
}

bool Leser::winkelkatze(int code) {
    if (!core::winkelkatzzweisteg(code)) return false;
    steifen(STEIFEN_NEUN[code - 211]);
    schlusspaar(true);
    winkelkatzeRufen(code - 210, l_,
                     std::make_tuple(K0STWK, K1STWK, K2STWK, K30STWK, K4STWK, K11STWK, K21STWK,
                                     K31STWK, K41STWK));
    return true;
}

bool Leser::winkelkatzeHProfil(int code) {
    if (!core::winkelkatzHProfil(code)) return false;
    steifen(STEIFEN_NEUN[code - 221]);
    schlusspaar(true);
    winkelkatzeRufen(code - 220, l_,
                     std::make_tuple(K0STWKHPR, K1STWKHPR, K2STWKHPR, K30STWKHPR, K4STWKHPR,
                                     K11STWKHPR, K21STWKHPR, K31STWKHPR, K41STWKHPR),
                     l_.profil);
    return true;
}

bool Leser::offen(int code) {
    if (std::find(CODES_OFFEN.begin(), CODES_OFFEN.end(), code) == CODES_OFFEN.end()) return false;
    auto& E = l_.ESP;
    auto& w = l_.w;
    if (code == 101) {
        const float HA = a_.wert(), H = a_.wert(), B = a_.wert(), TO = a_.wert(), TU = a_.wert(),
                    TS1 = a_.wert(), TS2 = a_.wert();
        OKTR(HA, H, B, TO, TU, TS1, TS2, E, w);
        return true;
    }
    const float H = a_.wert(), B = a_.wert(), S = a_.wert(), T = a_.wert(), R = a_.wert();
    switch (code) {
        case 102:
            HPOS(H, B, T, S, R, E, w);
            break;
        case 103: {
            float SH = a_.wert();
            float SB = a_.wert();
            if (SB < 0) {
                SH = 0;
                SB = 0;
            }
            HPMS(H, B, T, S, R, SH, SB, E, w);
            break;
        }
        case 110: {
            const float RU = a_.wert(), HSU = a_.wert(), BU = a_.wert(), SU = a_.wert(),
                        TU = a_.wert();
            HPSUG(H, B, T, S, R, RU, HSU, BU, SU, TU, E, w);
            break;
        }
        case 120: {
            const float TP = a_.wert();
            UMITPLATTE(H, B, S, T, R, TP, E, w);
            break;
        }
        case 121:
            UPROF(H, B, S, T, R, E, w);
            break;
    }
    return true;
}

const std::string ZEILENENDE = "\r\n";

std::string fehlerzeile() { return std::string(ausgabelayout::fehlerzeile) + ZEILENENDE; }

// The values of the normal result in file order; empty when one of them is not finite.
std::optional<std::vector<float>> ergebniswerte(const Lauf& l) {
    const Querschnittswerte& w = l.w;
    std::vector<float> werte = {l.K,  l.TANW, w.F,   w.AY,    w.AZ, w.IT, w.IY,
                                w.IZ, w.YS,   -w.ZS, w.ALPHA, w.YM, w.ZM};
    static_assert(std::tuple_size_v<decltype(l.STNR)> == ausgabelayout::steifen);
    werte.insert(werte.end(), l.STNR.begin(), l.STNR.end());
    for (int j = 1; j <= l.NRES; ++j)
        for (int k = 1; k <= static_cast<int>(ausgabelayout::punktwerte); ++k)
            werte.push_back(l.ESP(k, j));
    if (!std::all_of(werte.begin(), werte.end(), [](float v) { return std::isfinite(v); }))
        return std::nullopt;
    return werte;
}

// Writes the whole result; false (and no file left behind) when it cannot be written.
bool schreibeErgebnis(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    if (!aus) return false;
    aus << inhalt;
    aus.close();
    if (aus) return true;
    std::error_code ec;
    fs::remove(pfad, ec);
    return false;
}

void loescheAuftrag(const fs::path& auftrag) {
    std::error_code ec;
    fs::remove(auftrag, ec);
}

// Error path: error line (when the result can be written), then the order goes if it was opened.
int fehlerpfad(const fs::path& auftrag, const fs::path& ergebnis, bool auftragOffen) {
    schreibeErgebnis(ergebnis, fehlerzeile());
    if (auftragOffen) loescheAuftrag(auftrag);
    return FEHLERZEILE;
}

bool istSymmetrischOhnePsi(int code) {
    for (int c : {1, 2, 4, 51, 52, 54})
        if (code == c) return true;
    return false;
}

}  // namespace

int stresspunkte(int code) {
    constexpr std::array<int, 6> eform = {8, 10, 11, 12, 13, 9};
    constexpr std::array<int, 9> neun = {8, 9, 10, 11, 12, 10, 11, 12, 13};
    constexpr std::array<int, 6> hprofil = {9, 11, 12, 13, 14, 10};
    constexpr std::array<int, 6> offenePunkte = {4, 6, 6, 7, 4, 4};
    if (core::untergurtkastenform(code)) return eform[code - 1];
    if (core::zweistegkasten(code)) return neun[code - 11];
    if (core::winkelkatzzweisteg(code)) return neun[code - 211];
    if (core::mitHProfil(code)) return neun[code % 10 - 1] + 2;
    if (core::zweizellform(code)) return neun[code - 311] + 4;
    if (core::hProfilkastenform(code)) return hprofil[code - 51];
    // The eight corners, the rail's middle and two for each web stiffener, St1 and St3 being
    // on both webs.
    if (core::gleichstegform(code)) {
        const core::Steifenbelegung st = core::steifenInGebrauch(code);
        return 9 + 2 * (st[1] + st[3]);
    }
    for (std::size_t i = 0; i < CODES_OFFEN.size(); ++i)
        if (code == CODES_OFFEN[i]) return offenePunkte[i];
    return 0;
}

void FEHLERABBRUCH(const std::string&, int) { throw SolverAbbruch{}; }

int runSectionEngine(const fs::path& auftrag, const fs::path& ergebnis) {
    if (core::sameFile(auftrag, ergebnis)) {
        std::fprintf(stderr, "TORVELCALC: %s ist Auftrag und Ergebnis\n", auftrag.string().c_str());
        return GLEICHER_PFAD;
    }
    std::error_code ec;
    if (!fs::exists(auftrag, ec))
        std::ofstream(auftrag, std::ios::binary | std::ios::app);  // opened as a new, empty order
    // Only a plain file is an order: a device or pipe would never end.
    if (!fs::is_regular_file(auftrag, ec)) return fehlerpfad(auftrag, ergebnis, false);
    core::ListInput in(auftrag);
    if (!in.isOpen()) return fehlerpfad(auftrag, ergebnis, false);

    Lauf l;
    try {
        Auftrag a(in);
        float W = 0;
        a.lies(l.K, W);
        l.K = std::fabs(l.K);
        l.cosW = std::cos(W * GRAD);
        l.TANW = std::tan(W * GRAD);
        Leser leser(a, l);
        if (!leser.lesenUndRechnen()) return fehlerpfad(auftrag, ergebnis, true);
    } catch (const Lesefehler&) {
        std::fprintf(stderr, "TORVELCALC: Lesefehler in %s\n", auftrag.string().c_str());
        return LESEFEHLER;
    } catch (const SolverAbbruch&) {
        return ABBRUCH;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "TORVELCALC: %s\n", e.what());
        return LESEFEHLER;
    }

    const int code = codeVon(l.K);
    l.NRES = stresspunkte(code);
    if (istSymmetrischOhnePsi(code)) {
        l.w.YS = 0;
        l.w.ALPHA = 0;
    }
    const auto werte = ergebniswerte(l);
    if (!werte) return fehlerpfad(auftrag, ergebnis, true);
    std::string inhalt;
    for (float v : *werte) inhalt += core::formatE(v, 15, 8) + ZEILENENDE;
    const bool geschrieben = schreibeErgebnis(ergebnis, inhalt);
    loescheAuftrag(auftrag);
    return geschrieben ? NORMAL : KEIN_ERGEBNIS;
}

int TORVELCALC(int argc, const char* const* argv) {
    auto pfad = [&](int i, const char* vorgabe) {
        if (i >= argc) return fs::path(reinterpret_cast<const char8_t*>(vorgabe));
        std::string s = argv[i];
        std::replace(s.begin(), s.end(), '?', ' ');
        return fs::path(s);
    };
    try {
        return runSectionEngine(pfad(1, "Übergabe2.dat"), pfad(2, "Übergabe1.dat"));
    } catch (...) {
        return LESEFEHLER;
    }
}

}  // namespace torvel::section

// LAPACK's error hook: an illegal argument ends the run through the engine's error exit.
extern "C" void xerbla_(const char* srname, const int* info, std::size_t len) {
    torvel::section::FEHLERABBRUCH(std::string(srname, len), *info);
}
