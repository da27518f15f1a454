// Stand-in for an optimiser: reads the transfer file named by its argument, logs the case
// and its process id into the folder named there, and behaves as ersatz<code>.modus says:
// "ok <cost>", "status <n>", "ohne" (exit without return line), "absturz" (abort),
// "haengen" (runs until ended). The return file takes the transfer file's first four letters.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string übergabe = argv[1];
    std::replace(übergabe.begin(), übergabe.end(), '?', ' ');
    std::ifstream in(übergabe);
    std::string ordner, code;
    std::getline(in, ordner);
    std::getline(in, code);
    if (!ordner.empty() && ordner.back() == '\r') ordner.pop_back();
    if (!code.empty() && code.back() == '\r') code.pop_back();
    code.erase(std::remove(code.begin(), code.end(), ' '), code.end());  // print form
    std::replace(ordner.begin(), ordner.end(), '?', ' ');
    std::ofstream(ordner + "ersatz.log", std::ios::app) << code << " " << ::getpid() << "\n";
    std::string modus = "ok";
    double wert = 100;
    {
        std::ifstream m(ordner + "ersatz" + code + ".modus");
        m >> modus >> wert;
    }
    if (modus == "haengen")
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (modus == "absturz") std::abort();
    if (modus == "ohne") return 0;
    const double status = modus == "status" ? wert : 0;
    const double kosten = modus == "status" ? 0 : wert;
    {
        std::ofstream r(ordner + "rueckgabe.tmp");
        r << " " << status << " " << kosten << "\r\n";
    }
    // The return file of the program family the transfer file names ("ZOPT...", "EOPT...").
    const std::string name = übergabe.substr(übergabe.find_last_of('/') + 1, 4);
    std::rename((ordner + "rueckgabe.tmp").c_str(), (ordner + name + "Rückgabefile0.dat").c_str());
    return 0;
}
