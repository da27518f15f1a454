#pragma once
// A private temporary folder per test, removed at the end.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace torvel::core::test {

class TempDir {
  public:
    TempDir() {
        // Outside a running test (a benchmark) the folder is named after the process alone.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name =
            info ? std::string(info->test_suite_name()) + "-" + info->name() : "lauf";
        path_ = std::filesystem::temp_directory_path() /
                ("torvel-core-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace torvel::core::test
