#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/base/text/json.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// The records that the game servers exchange with the database service. Each lists its fields once, in wire order;
// that one list gives both its binary form and its JSON form, whose member names are the field names.
//
//     struct GetGoldReq {
//         DbText UserId;
//         FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId))
//     };

namespace Fenwyr {

/// A text that may be absent. Bytes cannot tell absent from empty; JSON leaves an absent one out.
using DbText = std::optional<std::string>;
/// A list that may be absent; it reads back from bytes as a list in any case.
template <typename T>
using DbList = std::optional<std::vector<T>>;
/// A nested record of a kind that has no absent form on the wire: a writer must supply one.
template <typename T>
using DbRecord = std::shared_ptr<T>;

/// How one field travels.
enum class DbForm : std::uint8_t {
    String,
    Int32,
    Int64,
    Byte,
    Bool,
    /// Zigzag and variable length.
    PackedInt,
    /// Two packed ints, the high half first.
    PackedLong,
    /// A text key as a packed 16-bit value.
    PackedKey,
    /// An int32 count and the elements; a count of 0 or less reads as an empty list.
    List,
    /// The nested record's own form.
    Record,
    /// A flag that is 1 when the record is absent, then the record when it is not.
    IsNullRecord,
    /// A flag that is 1 when the record follows, then the record.
    HasDataRecord,
    /// A flag that is 1 when the list is absent, then the list when it is not.
    IsNullList,
};

template <DbForm Form>
using DbFormTag = std::integral_constant<DbForm, Form>;

/// The JSON form of a nested record, for the kinds that have one. Kinds without it keep their records out of JSON.
template <typename T>
struct DbJsonForm;

template <typename T>
concept HasDbJsonForm = requires(const T& value, T& target, const Engine::Json& json) {
    { DbJsonForm<T>::ToJson(value) } -> std::same_as<Engine::Json>;
    { DbJsonForm<T>::FromJson(json, target) } -> std::same_as<bool>;
};

/// A record that lists its fields with `FENWYR_DATABASE_RECORD`; nested, it has the same JSON form as on its own.
template <typename T>
concept IsDbRecord = requires(T& record) { T::VisitFields(record, [](const char*, auto&, auto) {}); };

template <typename Record>
Engine::Json DbRecordToJson(const Record& record);
template <typename Record>
bool DbRecordFromJson(const Engine::Json& json, Record& record);

namespace DbRecordForm {

template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
void WriteElement(ByteWriter& writer, const T& element) {
    if constexpr (IsShared<T>::value) {
        if (!element) {
            throw std::invalid_argument("A database record lacks a nested record that it must carry");
        }
        element->Serialize(writer);
    } else {
        element.Serialize(writer);
    }
}

template <typename T>
void ReadElement(ByteReader& reader, T& element) {
    if constexpr (IsShared<T>::value) {
        element = std::make_shared<typename T::element_type>();
        element->Deserialize(reader);
    } else {
        element = T{};
        element.Deserialize(reader);
    }
}

template <typename T>
void WriteList(ByteWriter& writer, const DbList<T>& list) {
    if (!list) {
        writer.WriteInt32(0);
        return;
    }
    writer.WriteInt32(static_cast<int>(list->size()));
    for (const T& element : *list) {
        WriteElement(writer, element);
    }
}

template <typename T>
void ReadList(ByteReader& reader, DbList<T>& list) {
    list.emplace();
    const int count = reader.ReadInt32();
    // Every element takes at least one byte, so a larger count cannot be true.
    for (int left = count <= 0 ? 0 : reader.CheckCount(count); left > 0; --left) {
        ReadElement(reader, list->emplace_back());
    }
}

template <DbForm Form, typename T>
void WriteField(ByteWriter& writer, const T& value) {
    if constexpr (Form == DbForm::String) {
        writer.WriteString(value.value_or(std::string()));
    } else if constexpr (Form == DbForm::Int32) {
        writer.WriteInt32(static_cast<int>(value));
    } else if constexpr (Form == DbForm::Int64) {
        writer.WriteInt64(value);
    } else if constexpr (Form == DbForm::Byte) {
        writer.WriteByte(static_cast<std::uint8_t>(value));
    } else if constexpr (Form == DbForm::Bool) {
        writer.WriteBool(value);
    } else if constexpr (Form == DbForm::PackedInt) {
        writer.WritePackedInt32(value);
    } else if constexpr (Form == DbForm::PackedLong) {
        writer.WritePackedInt64(value);
    } else if constexpr (Form == DbForm::PackedKey) {
        writer.WritePackedUInt16(static_cast<std::uint16_t>(value));
    } else if constexpr (Form == DbForm::List) {
        WriteList(writer, value);
    } else if constexpr (Form == DbForm::Record) {
        WriteElement(writer, value);
    } else if constexpr (Form == DbForm::IsNullRecord) {
        writer.WriteBool(!value);
        if (value) {
            WriteElement(writer, value);
        }
    } else if constexpr (Form == DbForm::HasDataRecord) {
        writer.WriteBool(static_cast<bool>(value));
        if (value) {
            WriteElement(writer, value);
        }
    } else if constexpr (Form == DbForm::IsNullList) {
        writer.WriteBool(!value);
        if (value) {
            WriteList(writer, value);
        }
    }
}

template <DbForm Form, typename T>
void ReadField(ByteReader& reader, T& value) {
    if constexpr (Form == DbForm::String) {
        value = reader.ReadString();
    } else if constexpr (Form == DbForm::Int32) {
        value = static_cast<T>(reader.ReadInt32());
    } else if constexpr (Form == DbForm::Int64) {
        value = reader.ReadInt64();
    } else if constexpr (Form == DbForm::Byte) {
        value = static_cast<T>(reader.ReadByte());
    } else if constexpr (Form == DbForm::Bool) {
        value = reader.ReadBool();
    } else if constexpr (Form == DbForm::PackedInt) {
        value = reader.ReadPackedInt32();
    } else if constexpr (Form == DbForm::PackedLong) {
        value = reader.ReadPackedInt64();
    } else if constexpr (Form == DbForm::PackedKey) {
        value = static_cast<T>(reader.ReadPackedUInt16());
    } else if constexpr (Form == DbForm::List) {
        ReadList(reader, value);
    } else if constexpr (Form == DbForm::Record) {
        ReadElement(reader, value);
    } else if constexpr (Form == DbForm::IsNullRecord) {
        if (!reader.ReadBool()) {
            ReadElement(reader, value);
        }
    } else if constexpr (Form == DbForm::HasDataRecord) {
        if (reader.ReadBool()) {
            ReadElement(reader, value);
        }
    } else if constexpr (Form == DbForm::IsNullList) {
        if (!reader.ReadBool()) {
            ReadList(reader, value);
        }
    }
}

/// The record kind behind an element: the pointee of a shared record, else the element itself.
template <typename T>
struct ElementKind {
    using Type = T;
};
template <typename T>
struct ElementKind<std::shared_ptr<T>> {
    using Type = T;
};

/// Whether a field's records, or those of its list, have a JSON form. Numbers, flags and texts always do.
template <typename T>
consteval bool HasJsonForm() {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_integral_v<T> || std::is_same_v<T, DbText>) {
        return true;
    } else if constexpr (IsOptional<T>::value) {
        using Element = typename ElementKind<typename T::value_type::value_type>::Type;
        return HasDbJsonForm<Element> || IsDbRecord<Element>;
    } else {
        using Element = typename ElementKind<T>::Type;
        return HasDbJsonForm<Element> || IsDbRecord<Element>;
    }
}

template <typename T>
Engine::Json ElementToJson(const T& element) {
    if constexpr (IsShared<T>::value) {
        if (!element) {
            return Engine::Json();
        }
    }
    if constexpr (IsDbRecord<typename ElementKind<T>::Type>) {
        if constexpr (IsShared<T>::value) {
            return DbRecordToJson(*element);
        } else {
            return DbRecordToJson(element);
        }
    } else if constexpr (IsShared<T>::value) {
        return DbJsonForm<typename T::element_type>::ToJson(*element);
    } else {
        return DbJsonForm<T>::ToJson(element);
    }
}

template <typename T>
bool ElementFromJson(const Engine::Json& json, T& element) {
    if constexpr (IsDbRecord<typename ElementKind<T>::Type>) {
        if constexpr (IsShared<T>::value) {
            element = std::make_shared<typename T::element_type>();
            return DbRecordFromJson(json, *element);
        } else {
            return DbRecordFromJson(json, element);
        }
    } else if constexpr (IsShared<T>::value) {
        element = std::make_shared<typename T::element_type>();
        return DbJsonForm<typename T::element_type>::FromJson(json, *element);
    } else {
        element = T{};
        return DbJsonForm<T>::FromJson(json, element);
    }
}

/// Absent texts, lists and records are left out; numbers and flags are always written.
template <typename T>
std::optional<Engine::Json> FieldToJson(const T& value) {
    if constexpr (!HasJsonForm<T>()) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Engine::Json(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return Engine::Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, DbText>) {
        return value ? std::optional<Engine::Json>(Engine::Json(*value)) : std::nullopt;
    } else if constexpr (IsOptional<T>::value) {
        if (!value) {
            return std::nullopt;
        }
        Engine::Json array = Engine::Json::Array();
        for (const auto& element : *value) {
            array.Push(ElementToJson(element));
        }
        return array;
    } else if constexpr (IsShared<T>::value) {
        return value ? std::optional<Engine::Json>(ElementToJson(value)) : std::nullopt;
    } else {
        return ElementToJson(value);
    }
}

/// False when the member has another type than the field.
template <typename T>
bool FieldFromJson(const Engine::Json& json, T& value) {
    if constexpr (!HasJsonForm<T>()) {
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::optional<bool> flag = json.AsBool();
        value = flag.value_or(false);
        return flag.has_value();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        const std::optional<std::int64_t> number = json.AsInt64();
        if (!number) {
            return false;
        }
        value = static_cast<T>(*number);
        return true;
    } else if constexpr (std::is_same_v<T, DbText>) {
        if (!json.IsString()) {
            return false;
        }
        value = json.String();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (!json.IsArray()) {
            return false;
        }
        value.emplace();
        for (const Engine::Json& item : json.Items()) {
            if (!ElementFromJson(item, value->emplace_back())) {
                return false;
            }
        }
        return true;
    } else {
        return ElementFromJson(json, value);
    }
}

template <typename Record>
void Write(const Record& record, ByteWriter& writer) {
    Record::VisitFields(record, [&writer]<typename T, DbForm Form>(const char*, const T& value, DbFormTag<Form>) {
        WriteField<Form>(writer, value);
    });
}

template <typename Record>
void Read(Record& record, ByteReader& reader) {
    record = Record{};
    Record::VisitFields(record, [&reader]<typename T, DbForm Form>(const char*, T& value, DbFormTag<Form>) {
        ReadField<Form>(reader, value);
    });
}

} // namespace DbRecordForm

/// The JSON object of a record: its members in declared order, absent ones left out.
template <typename Record>
Engine::Json DbRecordToJson(const Record& record) {
    Engine::Json object = Engine::Json::Object();
    Record::VisitFields(record, [&object]<typename T, DbForm Form>(const char* name, const T& value, DbFormTag<Form>) {
        if (std::optional<Engine::Json> json = DbRecordForm::FieldToJson(value)) {
            object.Set(name, std::move(*json));
        }
    });
    return object;
}

/// Fills a record from a JSON object. A missing or null member keeps its empty value; false when the JSON is no
/// object or a member has the wrong type.
template <typename Record>
bool DbRecordFromJson(const Engine::Json& json, Record& record) {
    record = Record{};
    if (!json.IsObject()) {
        return false;
    }
    bool isWhole = true;
    Record::VisitFields(record, [&]<typename T, DbForm Form>(const char* name, T& value, DbFormTag<Form>) {
        const Engine::Json* member = json.Find(name);
        if (member && !member->IsNull() && !DbRecordForm::FieldFromJson(*member, value)) {
            isWhole = false;
        }
    });
    return isWhole;
}

} // namespace Fenwyr

/// One field of a database record: its form and its name, which is also its JSON member name.
#define FENWYR_DB_FIELD(form, name) visit(#name, self.name, ::Fenwyr::DbFormTag<::Fenwyr::DbForm::form>{});

/// Inside a database record: its fields in wire order, each a `FENWYR_DB_FIELD`.
#define FENWYR_DATABASE_RECORD(...)                                                                                    \
    template <typename Self, typename Visitor>                                                                         \
    static void VisitFields(Self& self, Visitor&& visit) {                                                             \
        __VA_ARGS__                                                                                                    \
    }                                                                                                                  \
    void Serialize(ByteWriter& writer) const {                                                                         \
        ::Fenwyr::DbRecordForm::Write(*this, writer);                                                                  \
    }                                                                                                                  \
    void Deserialize(ByteReader& reader) {                                                                             \
        ::Fenwyr::DbRecordForm::Read(*this, reader);                                                                   \
    }                                                                                                                  \
    static_assert(true)
