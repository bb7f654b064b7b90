#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/base/saving/save_object.hpp"

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

namespace Fenwyr {

/// The save files of the data folder. Changes are staged and then committed as one group; what could not be written
/// stays staged for the next commit, and is what a load sees meanwhile.
class SaveFolder {
public:
    /// Does nothing when the file is as it was last staged, or when its name could lead out of the folder.
    void Stage(const std::string& name, std::string bytes);
    /// The same for a file whose bytes always differ: `essence` is what counts as a change.
    void Stage(const std::string& name, std::string bytes, std::string essence);
    /// False, with a logged error, when the files could not be written.
    bool Commit();

    /// Passes the file's root to `read`, which may throw `Engine::SaveError`. A missing file is passed over. One that
    /// cannot be read is logged, and is copied to "<name>.unreadable" before anything replaces it.
    void Load(const std::string& name, std::string_view rootType,
              const std::function<void(const Engine::SaveObject&)>& read);
    /// The same treatment for a file that was read by other means.
    void ReportUnreadable(const std::string& name, const std::string& reason);
    /// Completes a commit that a crash has cut short. `Load` does this by itself.
    static void Recover();

private:
    Engine::Result<> KeepCopiesOfUnreadableFiles();

    Engine::OrderedMap<std::string, std::string> _staged;
    std::unordered_map<std::string, std::string> _essences;
    std::set<std::string> _unreadable;
};

} // namespace Fenwyr
