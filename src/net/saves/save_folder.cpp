/*
 * Holds changed files in memory until Commit writes them as one group. Stage drops content that
 * matches what was last staged, and Load prefers staged bytes to the file on disk. A file that
 * failed to load is marked, and Commit copies it aside before replacing it.
 */
#include "net/saves/save_folder.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/application.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "SaveSystem";

// Refuses ".." anywhere in the name, so "a..b.sav" is turned down as well.
bool IsAllowed(const std::string& name) {
    if (Engine::Files::IsSafeName(name) && !Engine::Text::Contains(name, "..")) {
        return true;
    }
    Engine::Log::Error(kTag, "\"{}\" cannot be the name of a save file", name);
    return false;
}

std::string PathOf(const std::string& name) {
    return Engine::Files::Join(Engine::Application::DataFolder(), name);
}

/// Never replaces an earlier copy.
Engine::Result<> KeepCopy(const std::string& path) {
    const Engine::Result<std::string> bytes = Engine::Files::Read(path);
    if (!bytes) {
        return Engine::Failure{bytes.Reason()};
    }
    return Engine::Files::Write(Engine::Files::FreePath(path + ".unreadable"), *bytes);
}

} // namespace

void SaveFolder::Stage(const std::string& name, std::string bytes) {
    // Copied before the bytes are moved away on the next line.
    std::string essence = bytes;
    Stage(name, std::move(bytes), std::move(essence));
}

void SaveFolder::Stage(const std::string& name, std::string bytes, std::string essence) {
    if (!IsAllowed(name)) {
        return;
    }
    std::string& lastEssence = _essences[name];
    // A file that has vanished from disk is staged again even when its content is unchanged.
    if (lastEssence != essence || !Engine::Files::Exists(PathOf(name))) {
        lastEssence = std::move(essence);
        _staged[name] = std::move(bytes);
    }
}

bool SaveFolder::Commit() {
    if (_staged.empty()) {
        return true;
    }
    // If a copy fails, the group is not written at all, so the unreadable original stays in place.
    Engine::Result<> outcome = KeepCopiesOfUnreadableFiles();
    if (outcome) {
        Engine::Files::Group group(Engine::Application::DataFolder());
        for (const auto& [name, bytes] : _staged) {
            group.Write(name, bytes);
        }
        outcome = group.Commit();
    }
    if (!outcome) {
        Engine::Log::Error(kTag, "The game could not be saved, and will be at the next save: {}", outcome.Reason());
        return false;
    }
    _staged.clear();
    return true;
}

Engine::Result<> SaveFolder::KeepCopiesOfUnreadableFiles() {
    for (const auto& [name, bytes] : _staged) {
        if (_unreadable.contains(name) && Engine::Files::Exists(PathOf(name))) {
            if (Engine::Result<> kept = KeepCopy(PathOf(name)); !kept) {
                return kept;
            }
        }
        // Unmarked as soon as it is dealt with, so a retry after a later failure does not copy it
        // twice.
        _unreadable.erase(name);
    }
    return {};
}

void SaveFolder::Recover() {
    if (const Engine::Result<> recovered = Engine::Files::Recover(Engine::Application::DataFolder()); !recovered) {
        Engine::Log::Error(kTag, "An interrupted save could not be completed: {}", recovered.Reason());
    }
}

void SaveFolder::Load(const std::string& name, std::string_view rootType,
                      const std::function<void(const Engine::SaveObject&)>& read) {
    if (!IsAllowed(name)) {
        return;
    }
    // Has to precede the check for existence, since completing a commit may bring the file into
    // being.
    Recover();
    const std::string* staged = _staged.Find(name);
    if (!staged && !Engine::Files::Exists(PathOf(name))) {
        return;
    }
    const Engine::Result<Engine::SaveObject> root =
        staged ? Engine::SaveObject::Decode(*staged) : Engine::SaveObject::Load(PathOf(name), rootType);
    if (!root) {
        ReportUnreadable(name, root.Reason());
        return;
    }
    try {
        read(*root);
    } catch (const Engine::SaveError& error) {
        ReportUnreadable(name, error.what());
    }
}

void SaveFolder::ReportUnreadable(const std::string& name, const std::string& reason) {
    Engine::Log::Error(kTag, "{} cannot be read: {}", name, reason);
    _unreadable.insert(name);
    // Forgetting the last content lets the next Stage through even if it is the same; otherwise
    // the unreadable file would stay.
    _essences.erase(name);
}

} // namespace Fenwyr
