#pragma once
// HTTP(S) download of one address into a file, in the background. The status is
// polled (from a window's timer); certificates are checked; no cached copy is used.
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace torvel::platform {

class Download {
  public:
    // The launcher's download states.
    enum class Status : int { Running = 0, Refused = 1, Failed = 2, Done = 3 };

    Download() = default;
    ~Download();  // stops a running download
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Only https:// addresses are started; others are refused at once.
    void setHttpsOnly(bool httpsOnly) { httpsOnly_ = httpsOnly; }
    // PEM file of the trusted authorities in place of the system's (empty: the system's).
    void setCaFile(const std::filesystem::path& caFile) { caFile_ = caFile; }

    // Starts reading the address into the file. Refused at once for an address
    // that is not http(s) or a file that cannot be written.
    void start(const std::string& url, const std::filesystem::path& file);
    Status status() const { return status_.load(); }
    // What went wrong, for a failed download (curl's text or "HTTP 404").
    std::string error() const;
    const std::filesystem::path& file() const { return file_; }

  private:
    void run(std::string url);
    void stop();

    std::atomic<Status> status_{Status::Refused};
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    std::filesystem::path file_;
    std::filesystem::path caFile_;
    bool httpsOnly_ = false;
    std::string error_;  // written by the worker before status leaves Running
};

}  // namespace torvel::platform
