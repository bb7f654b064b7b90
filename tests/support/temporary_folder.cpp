/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with all its
 * contents.
 */
#include "support/temporary_folder.hpp"

#include "engine/base/files.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Fenwyr::Testing {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "fenwyr-XXXXXX") {
    // Replaces the six X's in `_path` itself, so the member holds the real name afterwards.
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("Cannot create " + _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::operator/(std::string_view name) const {
    return Engine::Files::Join(_path, name);
}

} // namespace Fenwyr::Testing
