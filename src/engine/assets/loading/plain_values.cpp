/*
 * Turns one JSON value into one plain field and writes it through an untyped address.
 * ReadPlainValue sends enumerations to ReadEnumeration, which reports its own faults, and other
 * kinds to TryRead, whose non-empty answer becomes the "expected" half of a fault. A value that
 * does not fit leaves the field as it was, so a default set beforehand survives. The FieldType
 * alone decides what the address is taken to hold, so the two must agree.
 */
#include "engine/assets/loading/field_reader.hpp"

#include <fmt/core.h>

#include <charconv>

namespace Fenwyr::Engine {
namespace {

using Detail::As;

// Numbers and strings are shown by value and other kinds only by name, which keeps a whole list or
// object out of a fault.
std::string Shown(const Json& json) {
    return json.IsNumber() || json.IsString() ? json.Dump() : std::string(json.KindName());
}

// T comes from the optional, so the Json reader chosen by the caller also fixes the type written
// to the address.
template <typename T>
bool Store(void* address, std::optional<T> value) {
    if (value) {
        As<T>(address) = std::move(*value);
    }
    return value.has_value();
}

/// A list of exactly `count` numbers, or one number for all of them.
template <typename Number>
bool ReadNumbers(void* address, std::size_t count, const Json& json, std::optional<Number> (Json::*read)() const) {
    // Values are gathered here first, so a bad third item leaves the target untouched. There is
    // room for four; at() throws for a larger count.
    std::array<Number, 4> numbers{};
    if (json.IsArray() && json.Size() != count) {
        return false;
    }
    for (std::size_t index = 0; index < count; ++index) {
        const Json& item = json.IsArray() ? json[index] : json;
        if (!Store(&numbers.at(index), (item.*read)())) {
            return false;
        }
    }
    // The target must hold its numbers side by side, as a vector of floats does.
    std::memcpy(address, numbers.data(), count * sizeof(Number));
    return true;
}

std::optional<Color> ToColour(const Json& json) {
    if (json.IsArray()) {
        Color colour;
        // A list of 2 or 5 is asked for as 4 and so fails the size check. For a list of 3 only the
        // first three floats are overwritten, and alpha keeps the default of Color.
        const bool isRead = ReadNumbers(&colour, json.Size() == 3 ? 3 : 4, json, &Json::AsFloat);
        return isRead ? std::optional(colour) : std::nullopt;
    }
    // Seven characters mean that alpha is left out: "#FF8000" becomes "#FF8000FF", which is
    // opaque.
    const std::string text = json.String().size() == 7 ? json.String() + "FF" : json.String();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing must stop exactly at the end, so "#12G45678" is refused at its G. Eight hexadecimal
    // digits just fill the 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

void ReadEnumeration(void* address, const FieldType& type, const Json& json, const Place& place, Faults& faults) {
    const EnumTable& table = type.enumTable();
    std::int64_t combined = 0;
    // Only a table of flags takes a list; for other tables a list counts as one item and fails the
    // string check. An empty list of flags stores 0.
    for (const Json& name : table.IsFlags() && json.IsArray() ? json.Items() : std::span(&json, 1)) {
        if (!ExpectKind(name, Json::Kind::String, fmt::format("a name of {}", table.Name()), place, faults)) {
            return;
        }
        const std::optional<std::int64_t> value = table.ValueOf(name.String());
        if (!value) {
            std::vector<std::string> known;
            for (const EnumTable::Member& member : table.Members()) {
                known.emplace_back(member.name);
            }
            faults.AddUnknown(place, table.Name(), name.String(), known);
            return;
        }
        // Flags of 1 and 4 combine to 5; a single name keeps its own value, since the start is 0.
        combined |= *value;
    }
    type.setInteger(address, combined);
}

/// Gives what was expected when the value does not fit, and otherwise nothing.
std::string TryRead(void* address, const FieldType& type, const Json& json) {
    switch (type.kind) {
    case FieldKind::Bool:
        return Store(address, json.AsBool()) ? "" : "true or false";
    case FieldKind::Float:
        return Store(address, json.AsFloat()) ? "" : "a number";
    case FieldKind::Double:
        return Store(address, json.AsDouble()) ? "" : "a number";
    case FieldKind::Text:
        return Store(address, json.IsString() ? std::optional(json.String()) : std::nullopt) ? "" : "a text";
    case FieldKind::Colour:
        return Store(address, ToColour(json)) ? "" : "a colour";
    case FieldKind::Floats:
        return ReadNumbers(address, type.count, json, &Json::AsFloat) ? "" : fmt::format("{} numbers", type.count);
    case FieldKind::Ints:
        return ReadNumbers(address, type.count, json, &Json::AsInt) ? "" : fmt::format("{} whole numbers", type.count);
    case FieldKind::Rotation: {
        Vector3 degrees;
        if (!ReadNumbers(&degrees, 3, json, &Json::AsFloat)) {
            return "three angles";
        }
        As<Quaternion>(address) = Math::FromEuler(degrees);
        return "";
    }
    // Kinds without a case above are stored as integers. The range is checked before the write
    // because the field may be narrower than 64 bits: with limits of 0 and 255, 256 is refused and
    // not wrapped.
    default: {
        const std::optional<std::int64_t> number = json.AsInt64();
        if (!number || *number < type.minimum || *number > type.maximum) {
            return fmt::format("a whole number from {} to {}", type.minimum, type.maximum);
        }
        type.setInteger(address, *number);
        return "";
    }
    }
}

} // namespace

bool ExpectKind(const Json& json, Json::Kind kind, std::string_view wanted, const Place& place, Faults& faults) {
    if (json.GetKind() != kind) {
        faults.Add(place, fmt::format("expected {}, found {}", wanted, Shown(json)));
    }
    return json.GetKind() == kind;
}

void ReadPlainValue(void* address, const FieldType& type, const Json& json, const Place& place, Faults& faults) {
    if (type.kind == FieldKind::Enumeration) {
        ReadEnumeration(address, type, json, place, faults);
    } else if (const std::string wanted = TryRead(address, type, json); !wanted.empty()) {
        faults.Add(place, fmt::format("expected {}, found {}", wanted, Shown(json)));
    }
}

} // namespace Fenwyr::Engine
