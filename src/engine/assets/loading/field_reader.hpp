#pragma once

#include "engine/assets/loading/library.hpp"
#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

/// Reports a value of another kind than the wanted one, which is described in words.
bool ExpectKind(const Json& json, Json::Kind kind, std::string_view wanted, const Place& place, Faults& faults);

/// Reads JSON into the described fields of one object. A faulty value is reported and leaves its field as it was.
class FieldReader {
public:
    explicit FieldReader(Library& library) : _library(library), _faults(library.faults) {}

    void Read(const FieldsToRead& job);
    /// Members with a skipped name are not fields.
    void ReadMembers(const Fields& fields, const Json& json, const Place& place,
                     std::span<const std::string_view> skipped = {});

private:
    /// A reference by name, resolved last so that it can name an asset that is given in place further on.
    struct NamedReference {
        void* address;
        const FieldType* type;
        std::string_view name;
        std::string path;
    };

    void ReadValue(void* address, const FieldType& type, const Json& json, const Place& place);
    void ReadRecord(void* address, const FieldType& type, const Json& json, const Place& place);
    /// The fields in the order in which a record written as `count` fields in order is read, or null when that form
    /// is reported: one whose meaning changed with the record's order, and which the record does not read as before.
    /// `former` keeps the fields of the former order.
    const std::vector<Field>* PositionalOrder(void* address, const FieldType& type, const std::vector<Field>& all,
                                              Fields& former, std::size_t count, const Place& place);
    void ReadList(void* address, const FieldType& type, const Json& json, const Place& place);
    void ReadMap(void* address, const FieldType& type, const Json& json, const Place& place);
    void ReadResource(void* address, const FieldType& type, const Json& json, const Place& place);

    void ReadReference(void* address, const FieldType& type, const Json& json, const Place& place);
    void ReadAssetInPlace(void* address, const FieldType& type, const Json& json, const Place& place);
    /// These give null after a fault.
    Object* FindNamed(std::string_view name, const FieldType& type, const Place& place);
    Object* FindInTree(std::string_view path, const FieldType& type, const Place& place);
    /// The objects that a path may mean: one named component, or a node's components and then the node.
    std::vector<Object*> CandidatesInTree(std::string_view path, const Place& place);

    void ReadEvent(EventBase& event, const Json& json, const Place& place);
    std::optional<Binding> ReadBinding(const Json& json, const Place& place);
    ActionArgument ReadArgument(const FieldType& parameter, const Json& json, const Place& place);

    Library& _library;
    Faults& _faults;
    /// Set while a component is read.
    Node* _node = nullptr;
    Node* _root = nullptr;
    std::vector<Asset*> _assetsInPlace;
    std::vector<NamedReference> _namedReferences;
    int _depth = 0;
};

/// Reads a bool, number, text, enumeration, vector, rotation or colour.
void ReadPlainValue(void* address, const FieldType& type, const Json& json, const Place& place, Faults& faults);

} // namespace Fenwyr::Engine
