// A save file is the signature and the root object. An object is its type name, a count and its entries; an entry is
// its name and its value; a value is its type mark and its content. Counts, lengths and integers are packed.

#include "engine/base/bytes.hpp"
#include "engine/base/save_object.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kSignature = "FenwyrSave1\n";
// Bounds the recursion of ReadValue. Entries of the root are at depth 1, so values nested 64 deep
// still load and the next level throws.
constexpr int kMaxDepth = 64;

// WriteValue stores the index of the variant's active alternative and ReadValue reads it back as a
// Mark, so these must stay in the order of the alternatives. Reordering them changes the meaning
// of existing files.
enum class Mark : std::uint8_t { Null, Bool, Int, Int64, Float, Text, Object, List, IntMap };

ByteSpan BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Serves as the visitor for a value's content, with one overload for each kind. Objects and lists
// recurse through WriteValue, and all output lands in the one writer.
struct Encoder {
    ByteWriter writer;

    void operator()(std::monostate) {}
    void operator()(bool flag) { writer.Write(flag); }
    void operator()(int number) { writer.Write(number); }
    void operator()(std::int64_t number) { writer.Write(number); }
    void operator()(float number) { writer.Write(number); }

    // Uses a packed length instead of WriteString, whose 16-bit count would limit the size of a
    // text.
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
        // The mark comes first because the decoder needs it to choose how to read the content. A
        // null is its mark alone.
        writer.WriteByte(static_cast<std::uint8_t>(value.content.index()));
        std::visit(*this, value.content);
    }
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _reader(BytesOf(bytes)) {}

    SaveObject ReadObject(int depth) {
        SaveObject object(ReadText());
        for (int left = ReadCount(); left > 0; --left) {
            // The name is read in a statement of its own: as two arguments of one call, name and
            // value could be read in either order.
            std::string name = ReadText();
            object.Add(std::move(name), ReadValue(depth + 1));
        }
        return object;
    }

private:
    // A count larger than the number of bytes left throws before the loop starts, since each entry
    // takes at least one byte.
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
            // The references bind to the new last element, so the pair is read in place, key
            // first. Order and repeated keys are kept as stored.
            auto& [key, value] = map.emplace_back();
            _reader.Read(key, value);
        }
        return map;
    }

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
        // Reached when the mark byte matches no enumerator, since reading an enumeration does not
        // check its value.
        throw MalformedBytes("unknown type of value");
    }

    ByteReader _reader;
};

} // namespace

std::string SaveObject::Encode() const {
    Encoder encoder;
    encoder.writer.WriteRaw(BytesOf(kSignature));
    // The root goes through the object overload directly and so has no mark, which is why Decode
    // starts with ReadObject and not ReadValue.
    encoder(*this);
    const ByteSpan bytes = encoder.writer.Data();
    return {bytes.begin(), bytes.end()};
}

Result<SaveObject> SaveObject::Decode(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return Failure{"not a save file"};
    }
    try {
        // Reading starts just past the signature. Any MalformedBytes thrown at any depth ends up
        // as a Failure below, and the partly built object is discarded.
        return Decoder(bytes.substr(kSignature.size())).ReadObject(0);
    } catch (const MalformedBytes& error) {
        return Failure{std::string("damaged save file: ") + error.what()};
    }
}

} // namespace Fenwyr::Engine
