#pragma once

#include "engine/base/result.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Fenwyr::Engine {

struct SaveEntry;
struct SaveValue;

using SaveList = std::vector<SaveValue>;
using SaveIntMap = std::vector<std::pair<int, int>>;

/// Thrown when a save lacks a required entry or has it with another type.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One object of a save file: a type name and named, typed entries. Each record type chooses its own entries.
///
/// An entry is stored and read as `bool`, `int`, `std::int64_t`, `float`, `std::string`, `SaveObject`, `SaveList`,
/// `std::vector<int>` or `SaveIntMap`. Bytes and enumerations are stored as `int` and can be read as their own type.
/// An `int` also reads as the two wider numbers, and null reads as an empty text.
class SaveObject {
public:
    std::string typeName;

    explicit SaveObject(std::string type = {});
    SaveObject(const SaveObject& other);
    SaveObject(SaveObject&& other) noexcept;
    SaveObject& operator=(const SaveObject& other);
    SaveObject& operator=(SaveObject&& other) noexcept;
    ~SaveObject();

    /// The bytes of a save file with this object as its root.
    std::string Encode() const;
    /// The most of a save file that is read: far more than any save holds.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    /// Ignores what follows the root object; `unread` gets how many bytes that is.
    static Result<SaveObject> Decode(std::string_view bytes, std::size_t* unread = nullptr);
    /// Reads the start of a save file, up to `kMaxFileBytes`, and warns of bytes that follow the root object.
    static Result<SaveObject> Read(const std::string& path);
    /// Reads a save file, whose root must be of the given type.
    static Result<SaveObject> Load(const std::string& path, std::string_view type);

    /// The name must be new to this object.
    void Add(std::string name, SaveValue value);
    const std::vector<SaveEntry>& Entries() const { return _entries; }
    /// The entry's value, or null. Quickest when entries are read in the order in which they were added.
    const SaveValue* Find(std::string_view name) const;

    /// An optional entry: nothing when it is missing or of another type.
    template <class T>
    std::optional<T> TryGet(std::string_view name) const;
    /// A required entry; throws `SaveError`.
    template <class T>
    T Get(std::string_view name) const;

private:
    [[noreturn]] void ThrowUnreadable(std::string_view name) const;

    std::vector<SaveEntry> _entries;
    mutable std::size_t _nextToRead = 0;
};

/// The value of an entry or of a list element.
struct SaveValue {
    /// The order is that of the type marks in save files.
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, SaveObject, SaveList, SaveIntMap> content;

    /// Null.
    SaveValue();
    SaveValue(bool flag);
    SaveValue(int number);
    SaveValue(std::int64_t number);
    SaveValue(float number);
    SaveValue(const char* text);
    SaveValue(std::string text);
    SaveValue(SaveObject object);
    SaveValue(SaveList list);
    SaveValue(const std::vector<int>& numbers);
    SaveValue(SaveIntMap map);
    /// Keeps a pointer from being stored as a flag.
    SaveValue(const void*) = delete;

    template <class T>
        requires std::is_enum_v<T>
    SaveValue(T value) : SaveValue(static_cast<int>(value)) {}

    bool IsNull() const { return content.index() == 0; }

    /// Nothing when the value is of another type or does not fit.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::is_enum_v<T>) {
            const auto number = As<std::underlying_type_t<T>>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            const std::optional<std::int64_t> number = AsInteger();
            return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (std::is_same_v<T, float>) {
            return AsFloat();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return AsText();
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            return AsIntList();
        } else {
            const T* value = std::get_if<T>(&content);
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }

private:
    std::optional<std::int64_t> AsInteger() const;
    std::optional<float> AsFloat() const;
    std::optional<std::string> AsText() const;
    std::optional<std::vector<int>> AsIntList() const;
};

/// One named value of a saved object.
struct SaveEntry {
    std::string name;
    SaveValue value;
};

/// Writes a save file straight from the caller's data, with the bytes that `SaveObject::Encode` gives the same
/// objects, and without building them first. Each object is begun with the number of its entries; each entry is one
/// `Write`, `WriteValue` or nested `BeginObject`. A count that the entries do not meet throws `std::logic_error`.
class SaveWriter {
public:
    SaveWriter(std::string_view rootType, std::size_t entryCount);
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

    /// The entries that follow, up to the count, belong to the new object.
    void BeginObject(std::string_view name, std::string_view type, std::size_t entryCount);
    void Write(std::string_view name, bool flag);
    void Write(std::string_view name, int number);
    void Write(std::string_view name, std::int64_t number);
    void Write(std::string_view name, float number);
    void Write(std::string_view name, std::string_view text);
    void Write(std::string_view name, const char* text) { Write(name, std::string_view(text)); }
    void WriteValue(std::string_view name, const SaveValue& value);

    /// The file's bytes; the root object must be complete.
    std::string Finish();

private:
    void BeginEntry(std::string_view name, std::uint8_t mark);
    void EndEntry();

    struct State;
    std::unique_ptr<State> _state;
};

template <class T>
std::optional<T> SaveObject::TryGet(std::string_view name) const {
    const SaveValue* value = Find(name);
    return value ? value->As<T>() : std::nullopt;
}

template <class T>
T SaveObject::Get(std::string_view name) const {
    std::optional<T> value = TryGet<T>(name);
    if (!value) {
        ThrowUnreadable(name);
    }
    return std::move(*value);
}

} // namespace Fenwyr::Engine
