/*
 * Handles whole files so that an interrupted change leaves either the old or the new contents. A
 * single write fills a reserved file beside its target and is renamed over it. A Group gathers
 * changes in memory; Commit stages them on disk, renames the staging folder to the committed one
 * and then moves the files into place. Write, Delete, Commit and Recover take the folder's lock
 * and first finish a committed group that was left behind, so that old changes cannot land on top
 * of newer ones.
 */
#include "engine/base/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Fenwyr::Engine::Files {
namespace {

namespace fs = std::filesystem;

// A group is written into the staging folder. Renaming that to the committed folder is the one step that makes it
// count; from then on, moving its files into place can be repeated until it has succeeded.
constexpr std::string_view kReservedPrefix = ".saving-";
// One fixed name is enough, since Write uses it under the folder's lock. It lies in the target's
// own folder because rename cannot cross file systems.
constexpr std::string_view kIncomingFile = ".saving-file";
constexpr std::string_view kStagingFolder = ".saving-staged";
constexpr std::string_view kCommittedFolder = ".saving-committed";
// The two subfolders of a staged group. The first holds new contents under their final names, the
// second holds empty files whose names tell what to delete.
constexpr std::string_view kWrites = "write";
constexpr std::string_view kDeletions = "delete";
// Counted in bytes, so a name with multi-byte UTF-8 characters reaches it sooner.
constexpr std::size_t kMaxNameLength = 255;

/// An open file or folder, closed with its scope.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from passing to programs that the process starts. The mode
    // matters only with O_CREAT, and the process's file mask narrows it.
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    // A copy would close the same number twice, and by then the number might belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

/// Keeps other processes from changing a folder while it lives.
class FolderLock {
public:
    // Locks the folder itself and waits until it is free, trying again after a signal; closing the
    // descriptor unlocks it. The lock belongs to this one opening, so a second FolderLock on the
    // same folder in the same thread would wait forever. A missing folder is not locked, which
    // lets Delete and Recover succeed there.
    explicit FolderLock(const std::string& folder) : _folder(folder, O_RDONLY | O_DIRECTORY) {
        while (_folder.IsOpen() && flock(_folder.Number(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

private:
    Descriptor _folder;
};

// The default error reads errno at the moment of the call, so no other system call may come
// between the failure and this.
Failure Cannot(std::string_view action, std::string_view path,
               std::error_code error = {errno, std::generic_category()}) {
    return Failure{fmt::format("Cannot {} {}: {}", action, path, error.message())};
}

// The parent of a bare name such as "a.sav" is empty, and an empty path can be neither created nor
// opened.
std::string FolderOrCurrent(std::string_view path) {
    const std::string folder = Folder(path);
    return folder.empty() ? "." : folder;
}

template <class Iterator>
std::vector<std::string> ListWith(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code error;
    // An error ends the walk without throwing, and the paths found so far are returned.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        const std::string& path = entry->path().native();
        // The search starts after the folder's own text. Ordinary listings thus leave out the
        // reserved entries, while FinishCommittedGroup can still list the folders inside the
        // committed one.
        const bool isReserved = path.find(kReservedPrefix, folder.size()) != std::string::npos;
        // Kept apart from the walk's own error, so that one file that cannot be examined is passed
        // over and the walk goes on.
        std::error_code unreadable;
        if (path.ends_with(suffix) && !isReserved && entry->is_regular_file(unreadable)) {
            paths.push_back(path);
        }
    }
    std::ranges::sort(paths);
    return paths;
}

/// Leaves the reason in `errno` when it fails.
bool WriteInPlace(const std::string& path, std::string_view bytes, Flush flush = Flush::Yes,
                  Readers readers = Readers::Anyone) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The file may be left from an interrupted write with other permissions, so they are set before the bytes go in.
    if (readers == Readers::OwnerOnly && file.IsOpen() && fchmod(file.Number(), S_IRUSR | S_IWUSR) != 0) {
        return false;
    }
    while (file.IsOpen() && !bytes.empty()) {
        // write may take fewer bytes than it was given, so the loop goes on with the rest. An
        // interruption by a signal simply repeats the call.
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return file.IsOpen() && (flush == Flush::No || fsync(file.Number()) == 0);
}

// Flushing a file saves its contents, but a new or renamed entry is sure to outlast a power cut
// only once its folder is flushed too.
Result<> FlushFolder(const std::string& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot flush a folder and say so with EINVAL.
    if (!folder.IsOpen() || (fsync(folder.Number()) != 0 && errno != EINVAL)) {
        return Cannot("flush", path);
    }
    return {};
}

Result<> Unlink(const std::string& path) {
    // A file that is already gone counts as deleted, so an interrupted group can repeat its
    // deletions.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Cannot("delete", path);
    }
    return {};
}

/// The caller holds the folder's lock.
Result<> FinishCommittedGroup(const std::string& folder) {
    const std::string committed = Join(folder, kCommittedFolder);
    if (!FolderExists(committed)) {
        return {};
    }
    // A rename takes its file out of this list, so a repeat after a crash deals only with those
    // that remain.
    for (const std::string& source : List(Join(committed, kWrites))) {
        const std::string target = Join(folder, Name(source));
        if (rename(source.c_str(), target.c_str()) != 0) {
            return Cannot("replace", target);
        }
    }
    for (const std::string& marker : List(Join(committed, kDeletions))) {
        if (Result<> deleted = Unlink(Join(folder, Name(marker))); !deleted) {
            return deleted;
        }
    }
    // The moves must be on disk before the committed folder goes, because after that nothing could
    // repeat them.
    if (Result<> flushed = FlushFolder(folder); !flushed) {
        return flushed;
    }
    return DeleteFolder(committed);
}

Result<> RecoverLocked(const std::string& folder) {
    // The committed group counts and is completed. What is still in the staging folder never
    // reached its rename, so it is dropped.
    const Result<> finished = FinishCommittedGroup(folder);
    return finished ? DeleteFolder(Join(folder, kStagingFolder)) : finished;
}

} // namespace

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    // Strips the slashes where the two meet: "a/" and "/b" give "a/b". The folder "/" shrinks to
    // nothing and gives "/b".
    name.remove_prefix(std::min(name.find_first_not_of('/'), name.size()));
    return fmt::format("{}/{}", folder.substr(0, folder.find_last_not_of('/') + 1), name);
}

std::string Folder(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string Name(std::string_view path) {
    return fs::path(path).filename();
}

std::string Stem(std::string_view path) {
    return fs::path(path).stem();
}

std::string Extension(std::string_view path) {
    return fs::path(path).extension();
}

bool IsSafeName(std::string_view name) {
    // The byte is unsigned so that UTF-8 bytes above 127 do not count as control characters.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           !name.starts_with(kReservedPrefix) && std::ranges::none_of(name, isForbidden);
}

bool IsSafeRelativePath(std::string_view path) {
    // Checks the text before each slash and leaves the last step to the end. An empty step is no
    // safe name, so "/a", "a//b" and "a/" are all refused.
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        if (!IsSafeName(path.substr(0, slash))) {
            return false;
        }
        path.remove_prefix(slash + 1);
    }
    return IsSafeName(path);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string FreePath(const std::string& path) {
    std::string free = path;
    // The number follows the whole path, extension included: when "a.sav" is taken, "a.sav2" is
    // tried next.
    for (int number = 2; Exists(free) || FolderExists(free); ++number) {
        free = path + std::to_string(number);
    }
    return free;
}

Result<> CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The error is tested rather than the returned flag, which is also false when the folder
    // already existed.
    if (error) {
        return Cannot("create", path, error);
    }
    return {};
}

std::vector<std::string> List(const std::string& folder, std::string_view suffix) {
    return ListWith<fs::directory_iterator>(folder, suffix);
}

std::vector<std::string> ListRecursively(const std::string& folder, std::string_view suffix) {
    return ListWith<fs::recursive_directory_iterator>(folder, suffix);
}

Result<std::string> Read(const std::string& path, std::size_t limit) {
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 65536> chunk;
    while (file.IsOpen()) {
        // No read asks for more than what is left of the limit, so the subtraction cannot wrap.
        // With a limit of 100000 the full reads are 65536 and 34464 bytes; then nothing is wanted,
        // which ends the loop like the end of the file.
        const std::size_t wanted = std::min(chunk.size(), limit - bytes.size());
        const ssize_t count = wanted == 0 ? 0 : read(file.Number(), chunk.data(), wanted);
        if (count == 0) {
            return bytes;
        }
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    return Cannot("read", path);
}

Result<> Write(const std::string& path, std::string_view bytes, Flush flush, Readers readers) {
    const std::string folder = FolderOrCurrent(path);
    // The folder has to exist before it can be opened for the lock.
    if (Result<> created = CreateFolder(folder); !created) {
        return created;
    }
    const FolderLock lock(folder);
    // Left for later, an interrupted group would undo this write.
    if (Result<> finished = FinishCommittedGroup(folder); !finished) {
        return finished;
    }
    const std::string incoming = Join(folder, kIncomingFile);
    if (!WriteInPlace(incoming, bytes, flush, readers) || rename(incoming.c_str(), path.c_str()) != 0) {
        // Built before the unlink, which could change errno.
        const Failure failure = Cannot("write", path);
        unlink(incoming.c_str());
        return failure;
    }
    return flush == Flush::Yes ? FlushFolder(folder) : Result<>();
}

Result<> Delete(const std::string& path) {
    const std::string folder = FolderOrCurrent(path);
    const FolderLock lock(folder);
    // A committed group that still waits could otherwise write the file again after it was
    // deleted.
    const Result<> finished = FinishCommittedGroup(folder);
    return finished ? Unlink(path) : finished;
}

Result<> DeleteFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        return Cannot("delete", path, error);
    }
    return {};
}

Group::Group(std::string folder) : _folder(std::move(folder)) {}

void Group::Write(std::string name, std::string bytes) {
    Add({std::move(name), std::move(bytes)});
}

void Group::Delete(std::string name) {
    Add({std::move(name), std::nullopt});
}

void Group::Add(Change change) {
    // Leaves one change for each name. If a name were staged both as a write and as a deletion,
    // FinishCommittedGroup would put the file in place and then delete it.
    std::erase_if(_changes, [&](const Change& earlier) { return earlier.name == change.name; });
    _changes.push_back(std::move(change));
}

Result<> Group::Stage(const std::string& staging) const {
    const std::string writes = Join(staging, kWrites);
    const std::string deletions = Join(staging, kDeletions);
    for (const std::string& folder : {writes, deletions}) {
        if (Result<> created = CreateFolder(folder); !created) {
            return created;
        }
    }
    for (const Change& change : _changes) {
        const std::string target = Join(_folder, change.name);
        // Checked while the group can still be given up. A file cannot be renamed over a folder,
        // so once committed such a group would fail at every attempt to finish it.
        if (!IsSafeName(change.name) || FolderExists(target)) {
            return Cannot("write", target, std::make_error_code(std::errc::invalid_argument));
        }
        if (!WriteInPlace(Join(change.bytes ? writes : deletions, change.name), change.bytes.value_or(""))) {
            return Cannot("write", target);
        }
    }
    // The staged contents were flushed as they were written. Flushing their entries here and then
    // the staging folder puts the whole group on disk before the rename that commits it.
    for (const std::string& folder : {writes, deletions}) {
        if (Result<> flushed = FlushFolder(folder); !flushed) {
            return flushed;
        }
    }
    return FlushFolder(staging);
}

Result<> Group::Commit() {
    if (Result<> created = CreateFolder(_folder); !created) {
        return created;
    }
    const FolderLock lock(_folder);
    // Clears away an older staging folder, whose files would otherwise join this group, and the
    // committed folder, whose name the rename below needs.
    if (Result<> recovered = RecoverLocked(_folder); !recovered) {
        return recovered;
    }
    const std::string staging = Join(_folder, kStagingFolder);
    if (Result<> staged = Stage(staging); !staged) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        return staged;
    }
    if (rename(staging.c_str(), Join(_folder, kCommittedFolder).c_str()) != 0) {
        return Cannot("write", _folder);
    }
    // Until here a failure keeps the changes for another Commit. From now on the group lives on
    // disk, and Recover or the next change to the folder can finish it.
    _changes.clear();
    // The commit itself must be on disk before the first file moves, or a power cut could leave
    // some files new and the others old.
    const Result<> flushed = FlushFolder(_folder);
    return flushed ? FinishCommittedGroup(_folder) : flushed;
}

Result<> Recover(const std::string& folder) {
    const FolderLock lock(folder);
    return RecoverLocked(folder);
}

} // namespace Fenwyr::Engine::Files
