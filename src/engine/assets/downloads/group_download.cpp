#include "engine/assets/downloads/group_download.hpp"

#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/http/http.hpp"
#include "engine/http/url.hpp"

#include <algorithm>
#include <set>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "Downloads";
/// An error page may be longer than the file that was asked for.
constexpr std::int64_t kRoomForErrorPage = 65536;

std::string UrlOf(const GroupPlace& place, const GroupFile& file) {
    std::string url = place.url;
    for (const std::string& step : Text::Split(file.path, '/')) {
        url = Url::Join(url, Url::Encode(step));
    }
    return url;
}

Result<> Store(const GroupPlace& place, const GroupFile& file, const HttpResult& result) {
    if (result.IsError()) {
        return Failure{result.error};
    }
    if (!file.Matches(result.body)) {
        return Failure{"it does not match the catalogue"};
    }
    // A file that a power cut damages fails its digest at the next start and is fetched again.
    return Files::Write(Files::Join(place.folder, file.path), result.body, Files::Flush::No);
}

/// The files that some groups lack, fetched a few at a time.
class MissingFiles {
public:
    /// Notes what the group lacks, and deletes what it no longer lists.
    void Survey(const GroupPlace& place) {
        if (!place.group.HasSafeNames()) {
            Fail(place, "one of its names leads out of the cache folder");
            return;
        }
        std::set<std::string> listed;
        for (const GroupFile& file : place.group.files) {
            const std::string& path = *listed.insert(Files::Join(place.folder, file.path)).first;
            if (const Result<std::string> cached = Files::Read(path); !cached || !file.Matches(*cached)) {
                _fetches.push_back({&place, &file});
            }
        }
        for (const std::string& path : Files::ListRecursively(place.folder)) {
            if (listed.contains(path)) {
                continue;
            }
            if (const Result<> deleted = Files::Delete(path); !deleted) {
                Fail(place, deleted.Reason());
            }
        }
    }

    /// Stores the files that have arrived and asks for the next.
    void Advance(int maxConcurrentRequests) {
        for (std::size_t index = 0; index < _startedCount; ++index) {
            if (Fetch& fetch = _fetches[index]; !fetch.isFinished && fetch.answer.IsDone()) {
                Finish(fetch);
            }
        }
        while (_startedCount < _fetches.size() &&
               std::cmp_less(_startedCount - _finishedCount, maxConcurrentRequests)) {
            Fetch& fetch = _fetches[_startedCount++];
            fetch.answer = Http::Send({.url = UrlOf(*fetch.place, *fetch.file),
                                       .progress = fetch.progress,
                                       .maxAnswerBytes = fetch.file->size + kRoomForErrorPage});
        }
    }

    DownloadStatus Status() const {
        DownloadStatus status{.isDone = _finishedCount == _fetches.size()};
        status.hasSucceeded = status.isDone && _failed.empty();
        status.fraction =
            status.isDone ? 1.0f : static_cast<float>(_finishedCount) / static_cast<float>(_fetches.size());
        for (const Fetch& fetch : _fetches) {
            status.totalBytes += fetch.file->size;
            status.downloadedBytes += std::min(fetch.progress->receivedBytes, fetch.file->size);
        }
        return status;
    }

    bool HasFailed(const GroupPlace& place) const { return _failed.contains(&place); }

private:
    struct Fetch {
        const GroupPlace* place;
        const GroupFile* file;
        std::shared_ptr<HttpProgress> progress = std::make_shared<HttpProgress>();
        Task<HttpResult> answer;
        bool isFinished = false;
    };

    void Finish(Fetch& fetch) {
        fetch.isFinished = true;
        ++_finishedCount;
        if (const Result<> stored = Store(*fetch.place, *fetch.file, std::exchange(fetch.answer, {}).Value());
            !stored) {
            Fail(*fetch.place, fetch.file->path + ": " + stored.Reason());
        }
    }

    void Fail(const GroupPlace& place, std::string_view reason) {
        Log::Warning(kTag, "Cannot use the group {}: {}", place.group.name, reason);
        _failed.insert(&place);
    }

    std::vector<Fetch> _fetches;
    std::set<const GroupPlace*> _failed;
    std::size_t _startedCount = 0;
    std::size_t _finishedCount = 0;
};

} // namespace

Task<> DownloadGroups(std::vector<GroupPlace> places, int maxConcurrentRequests,
                      std::shared_ptr<DownloadStatus> status) {
    MissingFiles missing;
    for (const GroupPlace& place : places) {
        missing.Survey(place);
    }
    while (true) {
        missing.Advance(maxConcurrentRequests);
        *status = missing.Status();
        if (status->isDone) {
            break;
        }
        co_await NextFrame();
    }
    for (const GroupPlace& place : places) {
        if (!missing.HasFailed(place)) {
            Content::Mount(place.folder);
        }
    }
}

} // namespace Fenwyr::Engine
