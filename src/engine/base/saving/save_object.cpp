/*
 * Loads saved objects from files and gives typed access to their entries. Load calls Read, which
 * gets the bytes, decodes them and warns about leftovers; Load then checks the type name of the
 * root. File and decoding errors come back as a Failure, while ThrowUnreadable throws for a single
 * bad entry. The As functions return an empty optional when the content has another kind, apart
 * from the few conversions they allow.
 */
#include "engine/base/saving/save_object.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"

#include <fmt/core.h>

#include <filesystem>

namespace Fenwyr::Engine {

SaveObject::SaveObject(std::string type) : typeName(std::move(type)) {}
SaveObject::SaveObject(const SaveObject& other) = default;
SaveObject::SaveObject(SaveObject&& other) noexcept = default;
SaveObject& SaveObject::operator=(const SaveObject& other) = default;
SaveObject& SaveObject::operator=(SaveObject&& other) noexcept = default;
SaveObject::~SaveObject() = default;

Result<SaveObject> SaveObject::Read(const std::string& path) {
    const Result<std::string> bytes = Files::Read(path, kMaxFileBytes);
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    std::size_t unread = 0;
    Result<SaveObject> root = Decode(*bytes, &unread);
    if (!root) {
        return Failure{fmt::format("Cannot read {}: {}", path, root.Reason())};
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Files::Read is given a size limit, so the bytes in hand may be fewer than the file has. The
    // comparison keeps the unsigned subtraction from wrapping, and if the size cannot be had, only
    // the decoder's count is reported.
    if (!error && size > bytes->size()) {
        unread += size - bytes->size();
    }
    if (unread > 0) {
        Log::Warning("SaveObject", "{} has {} bytes after its saved {}, which are left unread", path, unread,
                     root->typeName);
    }
    return root;
}

Result<SaveObject> SaveObject::Load(const std::string& path, std::string_view type) {
    Result<SaveObject> root = Read(path);
    if (!root) {
        return root;
    }
    if (root->typeName != type) {
        return Failure{fmt::format("Cannot read {}: it holds {} and not {}", path, root->typeName, type)};
    }
    return root;
}

void SaveObject::Add(std::string name, SaveValue value) {
    // Entries are costly to move, and nearly every object has either a handful or a dozen.
    if (_entries.size() == _entries.capacity()) {
        // Capacity is requested in steps of 4, 16, 64. Growing moves the entries, so pointers from
        // an earlier Find become invalid.
        _entries.reserve(std::max<std::size_t>(_entries.size() * 4, 4));
    }
    _entries.emplace_back(std::move(name), std::move(value));
}

// The search starts just after the last entry found and wraps around, so reading entries in their
// stored order takes one comparison each. With a, b, c and b found last, looking for a tries c and
// then a. A miss leaves the position unchanged.
const SaveValue* SaveObject::Find(std::string_view name) const {
    for (std::size_t step = 0; step < _entries.size(); ++step) {
        // After a hit on the last entry the position equals the size, and the modulo brings it
        // back to 0. An empty object never gets here, so there is no division by zero.
        const std::size_t index = (_nextToRead + step) % _entries.size();
        if (_entries[index].name == name) {
            _nextToRead = index + 1;
            return &_entries[index].value;
        }
    }
    return nullptr;
}

void SaveObject::ThrowUnreadable(std::string_view name) const {
    throw SaveError(fmt::format("The entry \"{}\" of the saved {} {}", name, typeName,
                                Find(name) ? "has the wrong type" : "is missing"));
}

SaveValue::SaveValue() = default;
SaveValue::SaveValue(bool flag) : content(flag) {}
SaveValue::SaveValue(int number) : content(number) {}
SaveValue::SaveValue(std::int64_t number) : content(number) {}
SaveValue::SaveValue(float number) : content(number) {}
// Without this overload a literal would convert to bool, which C++ prefers over building a
// std::string.
SaveValue::SaveValue(const char* text) : content(std::string(text)) {}
SaveValue::SaveValue(std::string text) : content(std::move(text)) {}
SaveValue::SaveValue(SaveObject object) : content(std::move(object)) {}
SaveValue::SaveValue(SaveList list) : content(std::move(list)) {}
SaveValue::SaveValue(SaveIntMap map) : content(std::move(map)) {}
SaveValue::SaveValue(const std::vector<int>& numbers) : content(SaveList(numbers.begin(), numbers.end())) {}

std::optional<std::int64_t> SaveValue::AsInteger() const {
    if (const int* number = std::get_if<int>(&content)) {
        return *number;
    }
    const auto* number = std::get_if<std::int64_t>(&content);
    return number ? std::optional(*number) : std::nullopt;
}

// Accepts an int too, though above 2^24 it may be rounded: 16777217 becomes 16777216. An int64 is
// refused.
std::optional<float> SaveValue::AsFloat() const {
    if (const int* number = std::get_if<int>(&content)) {
        return static_cast<float>(*number);
    }
    const float* number = std::get_if<float>(&content);
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<std::string> SaveValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&content)) {
        return *text;
    }
    // A null counts as an empty text; other kinds give no value.
    return IsNull() ? std::optional(std::string()) : std::nullopt;
}

std::optional<std::vector<int>> SaveValue::AsIntList() const {
    const SaveList* list = std::get_if<SaveList>(&content);
    if (!list) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const SaveValue& element : *list) {
        const std::optional<int> number = element.As<int>();
        // One element that is not an int rejects the whole list, whereas an empty list gives an
        // empty vector.
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace Fenwyr::Engine
