#pragma once

#include "engine/base/result.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Paths are UTF-8 with forward slashes, contents are bytes in a string, and a failure names its path.
namespace Fenwyr::Engine::Files {

/// Joins with exactly one slash between the two.
std::string Join(std::string_view folder, std::string_view name);
/// For "a/b.sav" these give "a", "b.sav", "b" and ".sav".
std::string Folder(std::string_view path);
std::string Name(std::string_view path);
std::string Stem(std::string_view path);
std::string Extension(std::string_view path);

/// Whether a name from outside is one plain file name, which cannot lead out of the folder it is joined to.
bool IsSafeName(std::string_view name);
/// The same for a relative path: every step of it is a safe name.
bool IsSafeRelativePath(std::string_view path);

/// Whether there is a file (not a folder) at the path.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
/// The path itself when nothing is there, or else the first of the path followed by 2, 3 and on that is free. A copy
/// kept there replaces no earlier one.
std::string FreePath(const std::string& path);
/// Creates the folder and its missing parents.
Result<> CreateFolder(const std::string& path);

/// The paths of a folder's files whose names end in `suffix`, sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder, std::string_view suffix = {});
/// Like `List`, with the files of every subfolder too.
std::vector<std::string> ListRecursively(const std::string& folder, std::string_view suffix = {});

/// At most `limit` bytes from the start of the file.
Result<std::string> Read(const std::string& path, std::size_t limit = SIZE_MAX);
/// Whether a write waits for the disk. One that does not is far quicker, but a power cut may damage it.
enum class Flush : bool { No, Yes };

/// Who may read a file that is written: everyone whom the process's file mask lets, or its owner alone, as for a file
/// that holds a key.
enum class Readers : bool { Anyone, OwnerOnly };

/// Creates or replaces a file, and its folder if need be. After a crash or a failure it is wholly old or wholly new.
Result<> Write(const std::string& path, std::string_view bytes, Flush flush = Flush::Yes,
               Readers readers = Readers::Anyone);
/// Deleting what is not there succeeds.
Result<> Delete(const std::string& path);
/// Deletes a folder with all that it holds.
Result<> DeleteFolder(const std::string& path);

/// Changes to several files of one folder that happen together: after a crash all are old or all are new.
class Group {
public:
    explicit Group(std::string folder);

    /// Names are plain file names. A later change of the same name replaces the earlier one.
    void Write(std::string name, std::string bytes);
    void Delete(std::string name);
    /// Makes the changes. A failure to write them, as on a full disk, leaves all the old files.
    Result<> Commit();

private:
    struct Change {
        std::string name;
        /// Absent for a deletion.
        std::optional<std::string> bytes;
    };

    void Add(Change change);
    Result<> Stage(const std::string& staging) const;

    std::string _folder;
    std::vector<Change> _changes;
};

/// Completes the group that a crash interrupted in this folder, if any. Call it before reading files saved in groups.
Result<> Recover(const std::string& folder);

} // namespace Fenwyr::Engine::Files
