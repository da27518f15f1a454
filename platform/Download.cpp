#include "platform/Download.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <mutex>

namespace torvel::platform {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isHttpsAddress(const std::string& url) { return url.rfind("https://", 0) == 0; }

bool isHttpAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || isHttpsAddress(url);
}

size_t writeToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

int keepGoing(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

}  // namespace

Download::~Download() { stop(); }

void Download::stop() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
    cancel_ = false;
}

std::string Download::error() const {
    return status_.load() == Status::Running ? std::string{} : error_;
}

void Download::start(const std::string& url, const std::filesystem::path& file) {
    stop();
    file_ = file;
    error_.clear();
    if (httpsOnly_ ? !isHttpsAddress(url) : !isHttpAddress(url)) {
        error_ = (httpsOnly_ ? "not an https address: " : "not an http(s) address: ") + url;
        status_ = Status::Refused;
        return;
    }
    status_ = Status::Running;
    worker_ = std::thread(&Download::run, this, url);
}

void Download::run(std::string url) {
    initialiseCurlOnce();
    std::FILE* out = std::fopen(file_.c_str(), "wb");
    CURL* curl = out ? curl_easy_init() : nullptr;
    if (!curl) {
        if (out) std::fclose(out);
        error_ = out ? "curl could not start" : "cannot write " + file_.string();
        status_ = Status::Failed;
        return;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, httpsOnly_ ? "https" : "http,https");
    if (!caFile_.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
    // A secure address never ends on a plain one through a redirect.
    std::string schema = url.substr(0, 8);
    for (char& c : schema) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool sicher = schema == "https://";
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, sicher ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel_);
    const CURLcode code = curl_easy_perform(curl);
    long httpCode = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpCode);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    const bool written = std::fclose(out) == 0;
    if (code == CURLE_OK && written) {
        status_ = Status::Done;
        return;
    }
    error_ = code == CURLE_HTTP_RETURNED_ERROR ? "HTTP " + std::to_string(httpCode)
                                               : curl_easy_strerror(code);
    std::filesystem::remove(file_);
    status_ = Status::Failed;
}

}  // namespace torvel::platform
