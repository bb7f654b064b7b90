#include "engine/http/http.hpp"

#include "engine/http/http_result.hpp"
#include "engine/http/url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace Fenwyr::Engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

bool BreaksLine(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

/// One request, from its start until its result has been handed over.
class Transfer {
public:
    TaskSource<HttpResult> completion;
    /// Set once the transfer has ended.
    std::optional<HttpResult> result;

    Transfer(CURLM* multi, const HttpRequest& request)
        : _multi(multi), _progress(request.progress), _maxAnswerBytes(request.maxAnswerBytes) {
        if (const Result<> started = Start(request); !started) {
            result = ResultOfNetworkError(started.Reason());
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    static Transfer& Of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    void ReportProgress() const {
        if (_progress) {
            curl_off_t total = 0;
            curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            *_progress = {std::ssize(_answer), std::max<std::int64_t>(total, 0)};
        }
    }

    void End(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            result = ResultOfAnswer(static_cast<int>(status), std::move(_answer));
        } else {
            result =
                ResultOfNetworkError(code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code));
        }
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        transfer._answer.append(bytes, count);
        return std::ssize(transfer._answer) <= transfer._maxAnswerBytes ? count : CURL_WRITEFUNC_ERROR;
    }

    void AddHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    Result<> Start(const HttpRequest& request) {
        if (request.url.find("://") == std::string::npos) {
            return Failure{"Not an http or https address"};
        }
        for (const auto& [name, value] : request.headers) {
            if (BreaksLine(name) || BreaksLine(value)) {
                return Failure{"A header holds a line break"};
            }
            if (!value.empty()) {
                AddHeader(std::string(name).append(": ").append(value));
            }
        }
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _headers || request.body ? 0L : 1L);
        if (request.body) {
            AddHeader("Content-Type: application/json");
            // Without this a long body waits for the server's permission first.
            AddHeader("Expect:");
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        const bool isSecure = curl_strnequal(request.url.c_str(), "https", 5) != 0;
        curl_easy_setopt(_easy, CURLOPT_URL, Url::EncodeIllegalBytes(request.url).c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : kProtocols);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (const CURLMcode code = curl_multi_add_handle(_multi, _easy); code != CURLM_OK) {
            return Failure{curl_multi_strerror(code)};
        }
        return {};
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::shared_ptr<HttpProgress> _progress;
    std::int64_t _maxAnswerBytes;
    std::string _answer;
};

CURLM* Multi() {
    static CURLM* const s_multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        CURLM* multi = curl_multi_init();
        // With one request to a connection, the limits on connections are limits on requests.
        curl_multi_setopt(multi, CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
        return multi;
    }();
    return s_multi;
}

std::list<Transfer>& Transfers() {
    // Never destroyed: that would wake waiting tasks while the program's statics are going.
    static auto* const s_transfers = new std::list<Transfer>;
    return *s_transfers;
}

void MoveTransfersOn() {
    int unused = 0;
    curl_multi_perform(Multi(), &unused);
    for (const Transfer& transfer : Transfers()) {
        transfer.ReportProgress();
    }
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &unused)) {
        Transfer::Of(message->easy_handle).End(message->data.result);
    }
}

} // namespace

HttpHeader HttpHeader::Bearer(const std::string& key) {
    return {"Authorization", key.empty() ? key : "Bearer " + key};
}

float HttpProgress::Fraction() const {
    return totalBytes > 0 ? static_cast<float>(receivedBytes) / static_cast<float>(totalBytes) : 0.0f;
}

Task<HttpResult> Http::Send(const HttpRequest& request) {
    return Transfers().emplace_back(Multi(), request).completion.GetTask();
}

Task<HttpResult> Http::Get(std::string url, HttpHeader key) {
    return Send({.url = std::move(url), .headers = {std::move(key)}});
}

Task<HttpResult> Http::Post(std::string url, const Json& body, HttpHeader key) {
    return Send({.url = std::move(url), .headers = {std::move(key)}, .body = body.Dump()});
}

void Http::SetMaxConnectionsPerHost(int count) {
    curl_multi_setopt(Multi(), CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(std::max(count, 0)));
}

int Http::PendingCount() {
    return static_cast<int>(Transfers().size());
}

void Http::Poll() {
    if (Transfers().empty()) {
        return;
    }
    MoveTransfersOn();
    // Taken out first, since a task that is woken may start further requests.
    std::vector<std::pair<TaskSource<HttpResult>, HttpResult>> ended;
    for (Transfer& transfer : Transfers()) {
        if (transfer.result) {
            ended.emplace_back(transfer.completion, std::move(*transfer.result));
        }
    }
    Transfers().remove_if([](const Transfer& transfer) { return transfer.result.has_value(); });
    for (auto& [completion, result] : ended) {
        completion.SetResult(std::move(result));
    }
}

void Http::CancelAll() {
    // Taken out first, since a task that is cancelled may start further requests.
    std::list<Transfer> open;
    open.splice(open.end(), Transfers());
    open.clear();
}

} // namespace Fenwyr::Engine
