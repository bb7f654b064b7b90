/*
 * Fills the described fields of an object from JSON, collecting faults as it goes instead of
 * stopping at the first. Read starts with the object's members, and ReadValue picks a reader by
 * the kind of each field; records, lists, maps and resources lead back into ReadValue for what
 * they hold. Records also accept shorter forms, whose meaning PositionalOrder guards when a
 * record's field order has changed. References by name are settled only after all members are
 * read, through addresses noted on the way, so the storage behind those addresses must not move in
 * the meantime.
 */
#include "engine/assets/loading/field_reader.hpp"

#include "engine/assets/resource.hpp"
#include "engine/scene/component.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace Fenwyr::Engine {
namespace {

/// Whether a list given for a record is meant for its first field, rather than being its fields in order.
bool TakesWholeList(const FieldType& first, const Json& list) {
    // For a first field of numbers, [1, 2, 3] goes to that field whole, while [[1, 2, 3], 5]
    // starts with a list and so is taken as the first two fields.
    const bool isNumbers = first.kind == FieldKind::Floats || first.kind == FieldKind::Ints ||
                           first.kind == FieldKind::Rotation || first.kind == FieldKind::Colour;
    return first.kind == FieldKind::List || (isNumbers && list[std::size_t{0}].IsNumber());
}

} // namespace

void FieldReader::Read(const FieldsToRead& job) {
    static constexpr std::string_view kAssetMembers[] = {"type"};

    const Place place(job.file, job.path);
    if (!ExpectKind(*job.json, Json::Kind::Object, "fields by their names", place, _faults)) {
        return;
    }
    const auto* component = Cast<Component>(job.object);
    // Null for an object that is not a component, such as an asset.
    _node = component ? &component->GetNode() : nullptr;
    _root = job.root;
    // Only an asset may carry "type" beside its fields. For other objects the span is empty, and
    // "type" is looked up like any other name.
    ReadMembers(Fields::Of(*job.object), *job.json, place, std::span(kAssetMembers, Cast<Asset>(job.object) ? 1 : 0));

    // One that is not found leaves its field as it was.
    for (const NamedReference& reference : _namedReferences) {
        if (Object* found = FindNamed(reference.name, *reference.type, Place(job.file, reference.path))) {
            reference.type->setObject(reference.address, found);
        }
    }
}

// Goes by the JSON and not by the fields, so a field that the JSON does not mention keeps its
// value. An unknown name is reported along with the names that would have been accepted, and
// reading goes on.
void FieldReader::ReadMembers(const Fields& fields, const Json& json, const Place& place,
                              std::span<const std::string_view> skipped) {
    for (const auto& [name, value] : json.Members()) {
        if (std::ranges::find(skipped, name) != skipped.end()) {
            continue;
        }
        if (const Field* field = fields.Find(name)) {
            ReadValue(field->address, *field->type, value, place.At(name));
            continue;
        }
        std::vector<std::string> known(skipped.begin(), skipped.end());
        for (const Field& field : fields.All()) {
            known.emplace_back(field.name);
        }
        _faults.AddUnknown(place, "field", name, known);
    }
}

void FieldReader::ReadValue(void* address, const FieldType& type, const Json& json, const Place& place) {
    // The short forms descend into a type without descending into the JSON, so a type that holds itself needs a stop.
    if (++_depth > 2 * Json::kMaxDepth) {
        _faults.Add(Place(place.File()), "a value is nested too deeply");
        // This exit must undo the increment as well, or the values read afterwards would have less
        // depth left.
        --_depth;
        return;
    }
    switch (type.kind) {
    case FieldKind::Record:
        ReadRecord(address, type, json, place);
        break;
    case FieldKind::List:
        ReadList(address, type, json, place);
        break;
    case FieldKind::Optional:
        // Makes room for the element before its address is asked for; null leaves the optional
        // empty.
        type.reset(address, json.IsNull() ? 0 : 1);
        if (!json.IsNull()) {
            ReadValue(type.at(address, 0), *type.element, json, place);
        }
        break;
    case FieldKind::Map:
        ReadMap(address, type, json, place);
        break;
    case FieldKind::Reference:
    case FieldKind::Pointer:
        ReadReference(address, type, json, place);
        break;
    case FieldKind::Resource:
        ReadResource(address, type, json, place);
        break;
    case FieldKind::Event:
        ReadEvent(Detail::As<EventBase>(address), json, place);
        break;
    case FieldKind::Binding:
        // A binding that cannot be read ends up empty and does not keep its earlier value.
        Detail::As<Binding>(address) = json.IsNull() ? Binding() : ReadBinding(json, place).value_or(Binding());
        break;
    default:
        ReadPlainValue(address, type, json, place, _faults);
    }
    --_depth;
}

// Takes four forms: text for a type that can parse it, an object of named fields, a lone value for
// the first field, and a list of fields in order. The text form stands for the whole record, so it
// returns before the required fields are checked.
void FieldReader::ReadRecord(void* address, const FieldType& type, const Json& json, const Place& place) {
    if (type.parse && json.IsString()) {
        if (const Result<> parsed = type.parse(address, json.String()); !parsed) {
            _faults.Add(place, parsed.Reason());
        }
        return;
    }
    const Fields fields = Fields::OfRecord(address, type);
    const std::vector<Field>& all = fields.All();
    std::vector<std::string_view> given;
    // PositionalOrder may return a pointer into this, so it has to live as long as `order` is
    // used.
    Fields former;
    // A record without fields has no first field to take a short form, so anything but an object
    // is reported here.
    if (json.IsObject() || all.empty()) {
        ExpectKind(json, Json::Kind::Object, "fields by their names", place, _faults);
        ReadMembers(fields, json, place);
        for (const JsonMember& member : json.IsObject() ? json.Members() : std::span<const JsonMember>()) {
            given.push_back(member.key);
        }
    } else if (!json.IsArray() || TakesWholeList(*all.front().type, json)) {
        const std::vector<Field>* order = PositionalOrder(address, type, all, former, 1, place);
        if (!order) {
            return;
        }
        const Field& first = order->front();
        ReadValue(first.address, *first.type, json, place.At(first.name));
        given.push_back(first.name);
    } else if (json.Size() > all.size()) {
        _faults.Add(place, fmt::format("{} has only {} fields", Types::NameOf(*type.type), all.size()));
        return;
    } else {
        const std::vector<Field>* order = PositionalOrder(address, type, all, former, json.Size(), place);
        if (!order) {
            return;
        }
        // The list may be shorter than the record: two items fill the first two fields, and the
        // rest keep their values unless they are required.
        for (std::size_t index = 0; index < json.Size(); ++index) {
            const Field& field = (*order)[index];
            ReadValue(field.address, *field.type, json[index], place.At(field.name));
            given.push_back(field.name);
        }
    }
    // Only presence counts here. A required field whose value was bad has had its own fault
    // reported and is not called missing as well.
    for (const std::string_view required : type.requiredFields) {
        if (std::ranges::find(given, required) == given.end()) {
            _faults.Add(place, fmt::format("{} needs its {}", Types::NameOf(*type.type), required));
        }
    }
}

// Returns the order in which to read `count` values: the present one, the former one, or null once
// the ambiguity is reported. The caller must ensure that `count` is no more than the present
// number of fields.
const std::vector<Field>* FieldReader::PositionalOrder(void* address, const FieldType& type,
                                                       const std::vector<Field>& all, Fields& former, std::size_t count,
                                                       const Place& place) {
    if (!type.describeFormerOrder) {
        return &all;
    }
    type.describeFormerOrder(address, former);
    // More fields than the record once had never loaded: such a form is new, and means what it says now.
    if (count > former.All().size()) {
        return &all;
    }
    const auto nameOf = [](const Field& field) { return field.name; };
    // Only the first `count` names matter. If a, b, c became a, c, b, one value still means a, but
    // two once meant a, b and now mean a, c.
    const auto now = all | std::views::take(count) | std::views::transform(nameOf);
    const auto before = former.All() | std::views::take(count) | std::views::transform(nameOf);
    if (std::ranges::equal(now, before)) {
        return &all;
    }
    // A form that was read one way is never quietly read another: it is read as it was, where that is unmistakable,
    // or else reported.
    if (type.readsFormerOrder && type.readsFormerOrder(count)) {
        return &former.All();
    }
    _faults.Add(place, fmt::format("{} written by position once meant {} and now means {}; write its fields by name",
                                   Types::NameOf(*type.type), fmt::join(before, ", "), fmt::join(now, ", ")));
    return nullptr;
}

void FieldReader::ReadList(void* address, const FieldType& type, const Json& json, const Place& place) {
    // A lone value counts as a list of one, so 5 reads like [5]; null is not wrapped in this way.
    const std::span<const Json> items = json.IsArray() || json.IsNull() ? json.Items() : std::span(&json, 1);
    // The list gets its full size before any element is read, so later elements do not move the
    // earlier ones.
    type.reset(address, items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        ReadValue(type.at(address, index), *type.element, items[index], place.At(index));
    }
}

void FieldReader::ReadMap(void* address, const FieldType& type, const Json& json, const Place& place) {
    if (!ExpectKind(json, Json::Kind::Object, "values by their keys", place, _faults)) {
        return;
    }
    // All entries first: adding one may move the others, whose addresses the named references keep.
    for (const JsonMember& member : json.Members()) {
        type.entry(address, member.key);
    }
    for (const auto& [key, value] : json.Members()) {
        // The entry exists by now, so this call finds it and adds nothing.
        ReadValue(type.entry(address, key), *type.element, value, place.At(key));
    }
}

void FieldReader::ReadResource(void* address, const FieldType& type, const Json& json, const Place& place) {
    if (json.IsNull()) {
        type.setResource(address, nullptr);
    } else if (json.IsObject() && type.make) {
        // An object describes a new resource in place, where a string is the key of one to load.
        // If the type cannot be made this way, the object falls through and is reported as not
        // being a key.
        const std::shared_ptr<void> resource = type.make();
        ReadMembers(Fields::OfRecord(resource.get(), type), json, place);
        type.setResource(address, resource);
    } else if (ExpectKind(json, Json::Kind::String, "a key", place, _faults)) {
        if (const Result<std::shared_ptr<void>> resource = Resources::Get(type, json.String())) {
            type.setResource(address, *resource);
        } else {
            _faults.Add(place, resource.Reason());
        }
    }
}

} // namespace Fenwyr::Engine
