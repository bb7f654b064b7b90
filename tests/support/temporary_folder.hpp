#pragma once

#include <string>
#include <string_view>

namespace Fenwyr::Testing {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// The path of something inside the folder.
    std::string operator/(std::string_view name) const;

private:
    std::string _path;
};

} // namespace Fenwyr::Testing
