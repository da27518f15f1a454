// Torvel: starts the launcher from the exefiles folder of the installation it is started in.
#include <QApplication>
#include <filesystem>
#include <system_error>

#include "launcher/Programmstart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::error_code fehler;
    const std::filesystem::path install = std::filesystem::current_path(fehler);
    return torvel::launcher::starter(install) ? 0 : 1;
}
