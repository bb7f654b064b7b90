#include "engine/assets/downloads/downloads.hpp"

#include "engine/assets/downloads/group_download.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/http/http.hpp"
#include "engine/http/url.hpp"
#include "engine/platform/application.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Downloads {
namespace {

constexpr std::string_view kTag = "Downloads";

std::vector<RemoteCatalogue> s_catalogues;
int s_maxConcurrentRequests = 8;

std::string CacheFolder(const RemoteCatalogue& catalogue) {
    return Files::Join(Application::DataFolder(), "downloads/" + catalogue.name);
}

std::string CachePath(const RemoteCatalogue& catalogue) {
    return Files::Join(CacheFolder(catalogue), "catalogue.json");
}

RemoteCatalogue* Find(std::string_view name) {
    const auto found = std::ranges::find(s_catalogues, name, &RemoteCatalogue::name);
    return found == s_catalogues.end() ? nullptr : &*found;
}

/// Gives the text of a catalogue that parses.
Task<std::optional<std::string>> Fetch(RemoteCatalogue catalogue) {
    HttpResult result = co_await Http::Get(catalogue.url);
    const Result<Catalogue> parsed = result.IsError() ? Failure{result.error} : Catalogue::Parse(result.body);
    if (!parsed) {
        Log::Warning(kTag, "Cannot fetch the catalogue {}: {}", catalogue.name, parsed.Reason());
        co_return std::nullopt;
    }
    co_return std::move(result.body);
}

Task<bool> Update(std::string name) {
    const RemoteCatalogue* known = Find(name);
    if (!known) {
        Log::Warning(kTag, "There is no catalogue named {}", name);
        co_return false;
    }
    const std::optional<std::string> text = co_await Fetch(*known);
    if (!text) {
        co_return false;
    }
    // A catalogue added during the wait may have moved this one.
    RemoteCatalogue& catalogue = *Find(name);
    if (const Result<> written = Files::Write(CachePath(catalogue), *text); !written) {
        Log::Warning(kTag, written.Reason());
        co_return false;
    }
    catalogue.loaded = *Catalogue::Parse(*text);
    co_return true;
}

GroupPlace PlaceOf(const RemoteCatalogue& catalogue, const AssetGroup& group) {
    const std::string_view address = std::string_view(catalogue.url).substr(0, catalogue.url.find('?'));
    return {group, Url::Join(address.substr(0, address.rfind('/')), Url::Encode(group.name)),
            Files::Join(CacheFolder(catalogue), "groups/" + group.name)};
}

} // namespace

Result<> AddCatalogue(std::string name, std::string url) {
    if (!Files::IsSafeName(name)) {
        return Failure{"\"" + name + "\" cannot name a catalogue"};
    }
    RemoteCatalogue catalogue{std::move(name), std::move(url)};
    if (const Result<std::string> text = Files::Read(CachePath(catalogue))) {
        if (Result<Catalogue> cached = Catalogue::Parse(*text)) {
            catalogue.loaded = *std::move(cached);
        }
    }
    RemoteCatalogue* earlier = Find(catalogue.name);
    (earlier ? *earlier : s_catalogues.emplace_back()) = std::move(catalogue);
    return {};
}

const std::vector<RemoteCatalogue>& Catalogues() {
    return s_catalogues;
}

Task<std::vector<std::string>> CheckForCatalogueUpdates() {
    const std::vector<RemoteCatalogue> catalogues = s_catalogues;
    std::vector<std::string> changed;
    for (const RemoteCatalogue& catalogue : catalogues) {
        const std::optional<std::string> offered = co_await Fetch(catalogue);
        const Result<std::string> cached = Files::Read(CachePath(catalogue));
        if (offered && (!cached || *cached != *offered)) {
            changed.push_back(catalogue.name);
        }
    }
    co_return changed;
}

Task<bool> UpdateCatalogues(std::vector<std::string> names) {
    bool haveAllArrived = true;
    for (const std::string& name : names) {
        const bool hasArrived = co_await Update(name);
        haveAllArrived = haveAllArrived && hasArrived;
    }
    co_return haveAllArrived;
}

std::shared_ptr<const DownloadStatus> Download(const std::vector<std::string>& keys) {
    const OrderedSet<std::string> wanted(keys.begin(), keys.end());
    std::vector<GroupPlace> needed;
    for (const RemoteCatalogue& catalogue : s_catalogues) {
        for (const AssetGroup& group : catalogue.loaded.groups) {
            if (std::ranges::any_of(group.keys, [&](const std::string& key) { return wanted.contains(key); })) {
                needed.push_back(PlaceOf(catalogue, group));
            }
        }
    }
    auto status = std::make_shared<DownloadStatus>();
    DownloadGroups(std::move(needed), s_maxConcurrentRequests, status);
    return status;
}

void SetMaxConcurrentRequests(int count) {
    s_maxConcurrentRequests = std::max(count, 1);
}

} // namespace Fenwyr::Engine::Downloads
