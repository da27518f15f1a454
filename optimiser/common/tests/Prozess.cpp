#include "Prozess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace torvel::optimiser::test {

Prozessergebnis starte(const std::filesystem::path& programm,
                       const std::vector<std::string>& argumente,
                       const std::filesystem::path& ordner, double grenzeSekunden,
                       const std::vector<std::string>& umgebung) {
    const auto ausgabe = ordner / ".konsole.txt";
    const auto beginn = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(ordner.c_str()) != 0) ::_exit(127);
        const int fd = ::open(ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int leer = ::open("/dev/null", O_RDONLY);
        ::dup2(leer, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        for (const auto& u : umgebung) ::putenv(const_cast<char*>(u.c_str()));
        std::vector<char*> argv;
        std::string p = programm.string();
        argv.push_back(p.data());
        std::vector<std::string> kopie = argumente;
        for (auto& a : kopie) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(p.c_str(), argv.data());
        ::_exit(127);
    }
    Prozessergebnis e;
    int status = 0;
    // The run's processor time, so that a machine busy with other tests does not count.
    const auto rechenzeit = [](const rusage& r) {
        return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
               double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    };
    for (;;) {
        rusage verbrauch{};
        const pid_t r = ::wait4(pid, &status, WNOHANG, &verbrauch);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        if (r == pid) {
            e.sekunden = rechenzeit(verbrauch);
            e.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (s > grenzeSekunden) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &verbrauch);
            e.sekunden = s;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    e.konsole = liesDatei(ausgabe);
    std::filesystem::remove(ausgabe);
    return e;
}

std::string liesDatei(const std::filesystem::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void schreibeDatei(const std::filesystem::path& pfad, const std::string& text) {
    std::ofstream f(pfad, std::ios::binary);
    f << text;
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t e = text.find("\r\n", pos);
        if (e == std::string::npos) break;
        z.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return z;
}

}  // namespace torvel::optimiser::test
