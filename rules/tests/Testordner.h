#pragma once
// A temporary folder of one test, removed at its end.
#include <filesystem>
#include <random>
#include <string>

namespace torvel::rules {

class Testordner {
public:
    Testordner() {
        std::random_device zufall;
        pfad_ = std::filesystem::temp_directory_path() /
                ("rules-test-" + std::to_string(zufall()) + std::to_string(zufall()));
        std::filesystem::create_directories(pfad_);
    }
    ~Testordner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

}  // namespace torvel::rules
