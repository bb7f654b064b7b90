// A save file is the signature and the root object. An object is its type name, a count and its entries; an entry is
// its name and its value; a value is its type mark and its content. Counts, lengths and integers are packed.

#include "engine/base/saving/bytes.hpp"
#include "engine/base/saving/save_object.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kSignature = "FenwyrSave1\n";
// The deepest level at which ReadValue accepts a value; the root's entries are at level 1.
// ReadValue, ReadObject and ReadList call each other, so this bounds the recursion on damaged
// input.
constexpr int kMaxDepth = 64;

// The order must match the alternatives of SaveValue::content. WriteValue stores the variant's
// index as the mark, SaveWriter::Write stores these enumerators, and ReadValue knows just the
// enumerators. Text, for instance, is 5 either way; reordering one side alone would make the two
// writers disagree.
enum class Mark : std::uint8_t { Null, Bool, Int, Int64, Float, Text, Object, List, IntMap };

ByteSpan BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The call operators are the visitor for SaveValue::content and write the content alone. The mark
// before it comes from WriteValue or from SaveWriter::BeginEntry.
struct Encoder {
    ByteWriter writer;

    void operator()(std::monostate) {}
    void operator()(bool flag) { writer.Write(flag); }
    void operator()(int number) { writer.Write(number); }
    void operator()(std::int64_t number) { writer.Write(number); }
    void operator()(float number) { writer.Write(number); }

    void operator()(const std::string& text) {
        writer.WritePackedUInt64(text.size());
        writer.WriteRaw(BytesOf(text));
    }

    void operator()(const SaveObject& object) {
        (*this)(object.typeName);
        writer.WritePackedUInt64(object.Entries().size());
        for (const SaveEntry& entry : object.Entries()) {
            (*this)(entry.name);
            WriteValue(entry.value);
        }
    }

    // Elements have a mark but no name, so a list can mix types. A list of 7 and true becomes the
    // count 2, mark 2 with 7, then mark 1 with true.
    void operator()(const SaveList& list) {
        writer.WritePackedUInt64(list.size());
        for (const SaveValue& element : list) {
            WriteValue(element);
        }
    }

    void operator()(const SaveIntMap& map) {
        writer.WritePackedUInt64(map.size());
        for (const auto& [key, value] : map) {
            writer.Write(key, value);
        }
    }

    void WriteValue(const SaveValue& value) {
        writer.WriteByte(static_cast<std::uint8_t>(value.content.index()));
        std::visit(*this, value.content);
    }
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _reader(BytesOf(bytes)) {}

    // Reads in the order in which Encoder writes an object. The depth is the object's own level, 0
    // for the root.
    SaveObject ReadObject(int depth) {
        SaveObject object(ReadText());
        for (int left = ReadCount(); left > 0; --left) {
            // Read in a statement of its own: as two arguments of one call, name and value could
            // be read in either order, but the name comes first in the bytes.
            std::string name = ReadText();
            object.Add(std::move(name), ReadValue(depth + 1));
        }
        return object;
    }

    std::size_t Remaining() const { return _reader.Remaining(); }

private:
    int ReadCount() { return _reader.CheckCount(_reader.ReadPackedUInt32()); }

    std::string ReadText() {
        const ByteSpan bytes = _reader.ReadRaw(_reader.ReadPackedUInt32());
        return {bytes.begin(), bytes.end()};
    }

    SaveList ReadList(int depth) {
        SaveList list;
        for (int left = ReadCount(); left > 0; --left) {
            list.push_back(ReadValue(depth + 1));
        }
        return list;
    }

    SaveIntMap ReadIntMap() {
        SaveIntMap map;
        for (int left = ReadCount(); left > 0; --left) {
            auto& [key, value] = map.emplace_back();
            _reader.Read(key, value);
        }
        return map;
    }

    // The type of the returned expression picks the SaveValue constructor, so a number marked
    // Int64 stays an std::int64_t even if it would fit an int.
    SaveValue ReadValue(int depth) {
        if (depth > kMaxDepth) {
            throw MalformedBytes("nested too deeply");
        }
        switch (_reader.Read<Mark>()) {
        case Mark::Null:
            return {};
        case Mark::Bool:
            return _reader.Read<bool>();
        case Mark::Int:
            return _reader.Read<int>();
        case Mark::Int64:
            return _reader.Read<std::int64_t>();
        case Mark::Float:
            return _reader.Read<float>();
        case Mark::Text:
            return ReadText();
        case Mark::Object:
            return ReadObject(depth);
        case Mark::List:
            return ReadList(depth);
        case Mark::IntMap:
            return ReadIntMap();
        }
        throw MalformedBytes("unknown type of value");
    }

    ByteReader _reader;
};

} // namespace

std::string SaveObject::Encode() const {
    Encoder encoder;
    encoder.writer.WriteRaw(BytesOf(kSignature));
    encoder(*this);
    const ByteSpan bytes = encoder.writer.Data();
    return {bytes.begin(), bytes.end()};
}

struct SaveWriter::State {
    Encoder encoder;
    /// The entries still to come of each object begun and not yet complete, the innermost last.
    std::vector<std::size_t> entriesLeft;
};

SaveWriter::SaveWriter(std::string_view rootType, std::size_t entryCount) : _state(std::make_unique<State>()) {
    ByteWriter& writer = _state->encoder.writer;
    writer.WriteRaw(BytesOf(kSignature));
    writer.WritePackedUInt64(rootType.size());
    writer.WriteRaw(BytesOf(rootType));
    writer.WritePackedUInt64(entryCount);
    _state->entriesLeft.push_back(entryCount);
    // A root without entries is complete at once. If its 0 stayed on the stack, Finish would
    // throw.
    EndEntry();
}

// Defined here because std::unique_ptr needs the complete State to delete it.
SaveWriter::~SaveWriter() = default;

// EndEntry has removed finished objects, so the last count is above 0 here and the decrement
// cannot wrap. The check comes before the first byte is written.
void SaveWriter::BeginEntry(std::string_view name, std::uint8_t mark) {
    std::vector<std::size_t>& left = _state->entriesLeft;
    if (left.empty()) {
        throw std::logic_error(fmt::format("The entry \"{}\" follows the end of the saved object", name));
    }
    --left.back();
    ByteWriter& writer = _state->encoder.writer;
    writer.WritePackedUInt64(name.size());
    writer.WriteRaw(BytesOf(name));
    writer.WriteByte(mark);
}

// Loops because one entry can complete several objects. With a root of 1 entry that is an object
// of 2, the counts go from 1 to 0 2, then 0 1, then 0 0; both are then removed and the file is
// complete.
void SaveWriter::EndEntry() {
    std::vector<std::size_t>& left = _state->entriesLeft;
    while (!left.empty() && left.back() == 0) {
        left.pop_back();
    }
}

// The new object uses up one entry of its parent before its own count is pushed. If it has no
// entries, EndEntry closes it again and the next entry belongs to the parent.
void SaveWriter::BeginObject(std::string_view name, std::string_view type, std::size_t entryCount) {
    BeginEntry(name, static_cast<std::uint8_t>(Mark::Object));
    ByteWriter& writer = _state->encoder.writer;
    writer.WritePackedUInt64(type.size());
    writer.WriteRaw(BytesOf(type));
    writer.WritePackedUInt64(entryCount);
    _state->entriesLeft.push_back(entryCount);
    EndEntry();
}

void SaveWriter::Write(std::string_view name, bool flag) {
    BeginEntry(name, static_cast<std::uint8_t>(Mark::Bool));
    _state->encoder(flag);
    EndEntry();
}

void SaveWriter::Write(std::string_view name, int number) {
    BeginEntry(name, static_cast<std::uint8_t>(Mark::Int));
    _state->encoder(number);
    EndEntry();
}

void SaveWriter::Write(std::string_view name, std::int64_t number) {
    BeginEntry(name, static_cast<std::uint8_t>(Mark::Int64));
    _state->encoder(number);
    EndEntry();
}

void SaveWriter::Write(std::string_view name, float number) {
    BeginEntry(name, static_cast<std::uint8_t>(Mark::Float));
    _state->encoder(number);
    EndEntry();
}

// Writes from the view directly, since the Encoder's overload takes an std::string and would need
// a copy. The length and bytes come out the same.
void SaveWriter::Write(std::string_view name, std::string_view text) {
    BeginEntry(name, static_cast<std::uint8_t>(Mark::Text));
    ByteWriter& writer = _state->encoder.writer;
    writer.WritePackedUInt64(text.size());
    writer.WriteRaw(BytesOf(text));
    EndEntry();
}

// Counts as one entry even when the value is a whole object or list, because the Encoder writes
// the inner entries without touching entriesLeft.
void SaveWriter::WriteValue(std::string_view name, const SaveValue& value) {
    BeginEntry(name, static_cast<std::uint8_t>(value.content.index()));
    std::visit(_state->encoder, value.content);
    EndEntry();
}

std::string SaveWriter::Finish() {
    if (!_state->entriesLeft.empty()) {
        // The number is that of the innermost open object: begun with 3 entries and given 1, it
        // lacks 2.
        throw std::logic_error(fmt::format("A saved object lacks {} of its entries", _state->entriesLeft.back()));
    }
    const ByteSpan bytes = _state->encoder.writer.Data();
    return {bytes.begin(), bytes.end()};
}

Result<SaveObject> SaveObject::Decode(std::string_view bytes, std::size_t* unread) {
    if (!bytes.starts_with(kSignature)) {
        return Failure{"not a save file"};
    }
    try {
        Decoder decoder(bytes.substr(kSignature.size()));
        SaveObject root = decoder.ReadObject(0);
        // Set only on success; after a Failure the caller's number is unchanged.
        if (unread) {
            *unread = decoder.Remaining();
        }
        return root;
    } catch (const MalformedBytes& error) {
        return Failure{std::string("damaged save file: ") + error.what()};
    }
}

} // namespace Fenwyr::Engine
