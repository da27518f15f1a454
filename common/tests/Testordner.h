#pragma once
// A temporary folder per test, language-file writing and the locale a test asserts on.
#include <QLocale>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

namespace torvel::common::test {

class Testordner {
  public:
    Testordner() : pfad_(ordner_.path().toStdString()) {}
    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }
    // Writes the bytes as they stand (no conversion of line ends or encoding).
    std::filesystem::path schreibe(const std::string& name, const std::string& inhalt) const {
        const std::filesystem::path datei = pfad_ / name;
        std::filesystem::create_directories(datei.parent_path());
        std::ofstream(datei, std::ios::binary) << inhalt;
        return datei;
    }

  private:
    QTemporaryDir ordner_;
    std::filesystem::path pfad_;
};

// Sets the default locale for the life of the object.
class Gebietsschema {
  public:
    explicit Gebietsschema(QLocale::Language sprache, QLocale::Territory land) {
        QLocale::setDefault(QLocale(sprache, land));
    }
    ~Gebietsschema() { QLocale::setDefault(QLocale::c()); }
};

// The current folder is restored at the end.
class Arbeitsordner {
  public:
    Arbeitsordner() : alt_(std::filesystem::current_path()) {}
    ~Arbeitsordner() { std::filesystem::current_path(alt_); }

  private:
    std::filesystem::path alt_;
};

}  // namespace torvel::common::test
