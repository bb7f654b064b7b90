/*
 * Turns the described fields of engine objects into JSON and writes such JSON back, so that game
 * definitions can be exported and overridden while they load. Both directions walk the same field
 * descriptions: one pair of overloads named Export and one named Apply, each with a version for a
 * single field and one for a set of fields, call each other to go down into records, lists and
 * optionals. Once Install has run, loading a definition enters it in PatchableData and applies the
 * entry that PatchingData holds under the same key. References between definitions travel as type
 * and id and are looked up in PatchableData.
 */
#include "client/startup/patch_data_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "gamedata/base_game_data.hpp"

namespace Fenwyr::PatchDataManager {
namespace {

// The cast is unchecked: T must be the type that the field's kind stands for, which is why callers
// choose it inside a switch on that kind.
template <typename T>
T& ValueOf(const Engine::Field& field) {
    return *static_cast<T*>(field.address);
}

// The element keeps the name of its list, so an error about an item names the list it lies in.
Engine::Field ElementOf(const Engine::Field& list, std::size_t index) {
    return {list.name, list.type->at(list.address, index), list.type->element};
}

// This form goes into exported types and into patch keys alike. Resolve depends on the two being
// equal, so a change here also invalidates patches already written.
std::string FullName(const std::type_info& type) {
    return "Fenwyr." + Engine::Types::NameOf(type);
}

/// The fields of a record, or the numbers of a vector, rotation or colour.
Engine::Fields PartsOf(const Engine::Field& field) {
    if (field.type->kind == Engine::FieldKind::Record) {
        return Engine::Fields::OfRecord(field.address, *field.type);
    }
    using Names = std::array<std::string_view, 4>;
    // A rectangle is stored as plain floats like a vector, so its type is what tells the two
    // apart.
    const Names names = field.type->kind == Engine::FieldKind::Colour ? Names{"r", "g", "b", "a"}
                        : *field.type->type == typeid(Rect)           ? Names{"x", "y", "width", "height"}
                                                                      : Names{"x", "y", "z", "w"};
    // The parts point into the field's own memory, so that Apply can write through them. This
    // needs the numbers to lie next to each other.
    Engine::Fields parts;
    // A type without a count has four parts, while a count of 2 yields just x and y. The count
    // must not exceed 4, the number of names there are.
    for (int index = 0; index < (field.type->count > 0 ? field.type->count : 4); ++index) {
        if (field.type->kind == Engine::FieldKind::Ints) {
            parts.Add(names[index], static_cast<int*>(field.address)[index]);
        } else {
            parts.Add(names[index], static_cast<float*>(field.address)[index]);
        }
    }
    return parts;
}

/// The key of an asset reference; null for any other record.
std::string* AssetKeyOf(const Engine::Field& record) {
    const Engine::Fields parts = PartsOf(record);
    const Engine::Field* key = parts.Find("key");
    // Two things make an asset reference: a field called "key" and a type name that begins with
    // "Asset". A record with a "key" of its own but another type name is treated as an ordinary
    // record.
    return key && Engine::Types::NameOf(*record.type->type).starts_with("Asset") ? key->As<std::string>() : nullptr;
}

bool IsReference(const Engine::FieldType& type) {
    return type.kind == Engine::FieldKind::Pointer || type.kind == Engine::FieldKind::Reference;
}

/// Whether a list or an optional holds what a patch cannot describe.
bool HoldsEngineObjects(const Engine::Field& list) {
    const Engine::FieldType& element = *list.type->element;
    // References are judged by the objects the list holds now, not by their declared type. Null
    // elements do not count, so an empty list of references, or one of nulls, passes as patchable.
    for (std::size_t index = 0; IsReference(element) && index < list.type->size(list.address); ++index) {
        Engine::Object* object = element.getObject(list.type->at(list.address, index));
        if (object && !dynamic_cast<BaseGameData*>(object)) {
            return true;
        }
    }
    return element.kind == Engine::FieldKind::Resource || element.kind == Engine::FieldKind::Binding;
}

// Declared ahead because the two overloads call each other for nested records.
Engine::Json Export(const Engine::Fields& fields);

// An empty result means that the field is left out of the export, so that applying the export
// later does not touch it. This differs from a JSON null, which stands for an optional without a
// value.
std::optional<Engine::Json> Export(const Engine::Field& field) {
    const Engine::FieldType& type = *field.type;
    switch (type.kind) {
    case Engine::FieldKind::Bool:
        return ValueOf<bool>(field);
    case Engine::FieldKind::Integer:
    case Engine::FieldKind::Enumeration:
        return type.getInteger(field.address);
    case Engine::FieldKind::Float:
        return ValueOf<float>(field);
    case Engine::FieldKind::Double:
        return ValueOf<double>(field);
    case Engine::FieldKind::Text:
        return ValueOf<std::string>(field);
    case Engine::FieldKind::Floats:
    case Engine::FieldKind::Ints:
    case Engine::FieldKind::Rotation:
    case Engine::FieldKind::Colour:
    case Engine::FieldKind::Record:
        if (const std::string* key = AssetKeyOf(field); !key) {
            return Export(PartsOf(field));
        } else if (!key->empty()) {
            // Just the type and key are written, without the mark that nested patches need.
            // Reading it back therefore sets the key and leaves the other parts of the reference
            // alone.
            return Engine::Json::Object({{std::string(KEY_TYPE), FullName(*type.type)}, {std::string(KEY_KEY), *key}});
        }
        break;
    case Engine::FieldKind::Pointer:
    case Engine::FieldKind::Reference:
        // A definition is written as a reference and not as its contents, so definitions that
        // point at each other cause no endless descent. One without an id could not be found again
        // and is left out.
        if (const auto* data = dynamic_cast<BaseGameData*>(type.getObject(field.address));
            data && !data->Id().empty()) {
            // The object's actual class is named, not the declared class of the field, because
            // GetPatchKey builds its keys the same way.
            return Engine::Json::Object(
                {{std::string(KEY_TYPE), FullName(typeid(*data))}, {std::string(KEY_ID), data->Id()}});
        }
        break;
    case Engine::FieldKind::Optional:
        return type.size(field.address) > 0 ? Export(ElementOf(field, 0)) : Engine::Json();
    case Engine::FieldKind::List:
        if (!HoldsEngineObjects(field)) {
            Engine::Json items = Engine::Json::Array();
            for (std::size_t index = 0; index < type.size(field.address); ++index) {
                // Elements that export to nothing are dropped, so three references with a null in
                // the middle become two items.
                if (std::optional<Engine::Json> item = Export(ElementOf(field, index))) {
                    items.Push(std::move(*item));
                }
            }
            return items;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

Engine::Json Export(const Engine::Fields& fields) {
    Engine::Json patch = Engine::Json::Object();
    for (const Engine::Field& field : fields.All()) {
        if (std::optional<Engine::Json> value = Export(field)) {
            patch.Set(field.name, std::move(*value));
        }
    }
    // Nested records pass through here as well and so get their own mark, without which Apply
    // would skip them.
    patch.Set(KEY_PATCHING, true);
    return patch;
}

Engine::Failure Misfit(const Engine::Field& field, const Engine::Json& value) {
    return {fmt::format("{} cannot be {}", field.name, value.Dump())};
}

// Rebuilds the key of GetPatchKey: type "Fenwyr.Item" and id "Sword" give "Fenwyr.Item_Sword". It
// finds what is registered at this moment, so a definition that loads later gives null.
BaseGameData* Resolve(const Engine::Json& reference) {
    const auto found = PatchableData().find(reference[KEY_TYPE].String() + "_" + reference[KEY_ID].String());
    return found == PatchableData().end() ? nullptr : found->second;
}

Engine::Result<> Apply(const Engine::Fields& fields, const Engine::Json& patch);
Engine::Result<> Apply(const Engine::Field& field, const Engine::Json& value);

/// Whether a value can be written to a plain field of this type; a value of another kind is not checked here.
bool Fits(const Engine::FieldType& type, const Engine::Json& value) {
    switch (type.kind) {
    case Engine::FieldKind::Bool:
        return value.AsBool().has_value();
    case Engine::FieldKind::Integer:
    case Engine::FieldKind::Enumeration: {
        const auto number = value.AsInt64();
        // The limits are those of the field's type: with a range of 0 to 255, the value 300 is
        // refused instead of being cut down.
        return number && *number >= type.minimum && *number <= type.maximum;
    }
    case Engine::FieldKind::Float:
        return value.AsFloat().has_value();
    case Engine::FieldKind::Double:
        return value.AsDouble().has_value();
    case Engine::FieldKind::Text:
        return value.IsString();
    default:
        return true;
    }
}

/// Whether a list holds vectors, colours or records, which a patch gives as objects.
bool HoldsParts(const Engine::Field& list) {
    switch (list.type->element->kind) {
    case Engine::FieldKind::Floats:
    case Engine::FieldKind::Ints:
    case Engine::FieldKind::Rotation:
    case Engine::FieldKind::Colour:
    case Engine::FieldKind::Record:
        return true;
    default:
        return false;
    }
}

Engine::Result<> ApplyToList(const Engine::Field& list, const Engine::Json& items) {
    // Elements with parts are made only from a list of objects; anything else leaves the list as it is.
    if (HoldsParts(list) && !(items.IsArray() && std::ranges::all_of(items.Items(), &Engine::Json::IsObject))) {
        return {};
    }
    // A list that cannot take every item is left as it was, rather than half replaced.
    if (!items.IsArray() || !std::ranges::all_of(items.Items(), [&](const Engine::Json& item) {
            return Fits(*list.type->element, item);
        })) {
        return Misfit(list, items);
    }
    // One unknown definition keeps the whole list as it was, and this counts as success. The test
    // must come before the reset below, which gives up the old elements.
    if (HoldsEngineObjects(list) ||
        (IsReference(*list.type->element) && !std::ranges::all_of(items.Items(), Resolve))) {
        return {};
    }
    // The patch replaces the list instead of merging with it: two items leave two elements,
    // whatever the list held before, and an empty array empties it.
    list.type->reset(list.address, items.Size());
    for (std::size_t index = 0; index < items.Size(); ++index) {
        // The earlier check looks at the items themselves and not inside them, so a bad value
        // within a record can still fail here, after the reset. ApplyPatch tries patches on a copy
        // for this reason.
        if (Engine::Result<> applied = Apply(ElementOf(list, index), items[index]); !applied) {
            return applied;
        }
    }
    return {};
}

Engine::Result<> Apply(const Engine::Field& field, const Engine::Json& value) {
    const Engine::FieldType& type = *field.type;
    // The cases below dereference the converted value without another test and rely on this check.
    if (!Fits(type, value)) {
        return Misfit(field, value);
    }
    switch (type.kind) {
    case Engine::FieldKind::Bool:
        ValueOf<bool>(field) = *value.AsBool();
        return {};
    case Engine::FieldKind::Integer:
    case Engine::FieldKind::Enumeration:
        type.setInteger(field.address, *value.AsInt64());
        return {};
    case Engine::FieldKind::Float:
        ValueOf<float>(field) = *value.AsFloat();
        return {};
    case Engine::FieldKind::Double:
        ValueOf<double>(field) = *value.AsDouble();
        return {};
    case Engine::FieldKind::Text:
        ValueOf<std::string>(field) = value.String();
        return {};
    case Engine::FieldKind::Floats:
    case Engine::FieldKind::Ints:
    case Engine::FieldKind::Rotation:
    case Engine::FieldKind::Colour:
    case Engine::FieldKind::Record:
        // A record holds an object of its own, which a value of another kind leaves as it is; a vector, rotation or
        // colour is a plain structure, and takes only its parts.
        if (!value.IsObject()) {
            return type.kind == Engine::FieldKind::Record ? Engine::Result<>() : Misfit(field, value);
        }
        // The key has to be set here, since a patch calls it "__KEY" while the field is called
        // "key", and the lookup by name below would not match them.
        if (std::string* key = AssetKeyOf(field); key && value.Has(KEY_KEY)) {
            *key = value[KEY_KEY].String();
        }
        return Apply(PartsOf(field), value);
    case Engine::FieldKind::Pointer:
    case Engine::FieldKind::Reference:
        // An unknown definition leaves the field as it is and is no error. A known one of a class
        // that the field cannot hold is a misfit.
        if (BaseGameData* data = Resolve(value); data && !type.setObject(field.address, data)) {
            return Misfit(field, value);
        }
        return {};
    case Engine::FieldKind::Optional:
        // This must come before the reset, or an empty optional would be given a new record by a
        // value that is then ignored.
        if (type.element->kind == Engine::FieldKind::Record && !value.IsNull() && !value.IsObject()) {
            return {};
        }
        // A value that is already there is kept, so a patch naming one part of a record leaves the
        // other parts alone. A fresh one is made if there was none, and null clears the optional.
        if (value.IsNull() || type.size(field.address) == 0) {
            type.reset(field.address, value.IsNull() ? 0 : 1);
        }
        return value.IsNull() ? Engine::Result<>() : Apply(ElementOf(field, 0), value);
    case Engine::FieldKind::List:
        return ApplyToList(field, value);
    default:
        return {};
    }
}

/// Applies at most the first `limit` entries; `applied` gets how many went in before one failed.
Engine::Result<> Apply(const Engine::Fields& fields, const Engine::Json& patch, std::size_t* applied,
                       std::size_t limit) {
    // `applied` is not written on this path, so a caller must give it a starting value.
    if (!patch.Has(KEY_PATCHING)) {
        return {};
    }
    std::size_t count = 0;
    for (const auto& [name, value] : patch.Members()) {
        if (count == limit) {
            break;
        }
        // A name without a field is skipped but still counted. `applied` and `limit` are thus
        // positions among the patch's members, and one pass can hand its count to the next.
        const Engine::Field* field = fields.Find(name);
        if (Engine::Result<> outcome = field ? Apply(*field, value) : Engine::Result<>(); !outcome) {
            if (applied) {
                *applied = count;
            }
            return outcome;
        }
        ++count;
    }
    if (applied) {
        *applied = count;
    }
    return {};
}

Engine::Result<> Apply(const Engine::Fields& fields, const Engine::Json& patch) {
    return Apply(fields, patch, nullptr, SIZE_MAX);
}

/// A copy of the object's fields in a new object of its class, or null for a class that cannot be made so.
std::unique_ptr<Engine::Object> CopyOf(Engine::Object& object) {
    const Engine::RegisteredType* type = Engine::Types::Find(Engine::Types::NameOf(typeid(object)));
    // The type found by name must be exactly the object's class, or the copy would lack fields.
    // Components are not copied, and ApplyPatch then works on the target directly.
    if (!type || *type->type != typeid(object) || type->isComponent) {
        return nullptr;
    }
    std::unique_ptr<Engine::Object> copy = type->make();
    Engine::FieldCopier().Copy(object, *copy);
    return copy;
}

class Patcher final : public IGameDataPatcher {
    void OnGameDataLoaded(BaseGameData& data) override {
        const std::string key = GetPatchKey(data);
        const auto patch = PatchingData().find(key);
        // Registering comes first, so a patch may refer to the very definition it changes. A
        // second definition under a taken key is neither registered nor patched. The patch itself
        // stays stored and is applied again if its definition is unloaded and loaded anew.
        if (PatchableData().emplace(key, &data).second && patch != PatchingData().end()) {
            if (const Engine::Result<> applied = ApplyPatch(data, patch->second); !applied) {
                Engine::Log::Error("PatchDataManager", "{}: {}", key, applied.Reason());
            }
        }
    }

    void OnGameDataUnloaded(BaseGameData& data) override { PatchableData().erase(GetPatchKey(data)); }
    std::string ExportText(BaseGameData& data) override { return GetExportDataForPatching(data).Dump(); }
};

} // namespace

void Install() {
    // Static, because the global pointer set below goes on being used after this function returns.
    static Patcher s_patcher;
    IGameDataPatcher::Instance = &s_patcher;
}

// The map does not own the definitions; the unload hook takes them out. Being local to the
// function, it is built at first use, whichever code asks first.
std::map<std::string, BaseGameData*>& PatchableData() {
    static std::map<std::string, BaseGameData*> s_data;
    return s_data;
}

std::map<std::string, Engine::Json>& PatchingData() {
    static std::map<std::string, Engine::Json> s_patches;
    return s_patches;
}

std::string GetPatchKey(const BaseGameData& data) {
    return FullName(typeid(data)) + "_" + data.Id();
}

Engine::Json GetExportData(Engine::Object& object) {
    return Export(Engine::Fields::Of(object));
}

Engine::Json GetExportDataForPatching(BaseGameData& data) {
    Engine::Json patch = GetExportData(data);
    // ApplyPatch does not compare type and id with its target, so the caller has to pick the right
    // definition.
    patch.Set(KEY_TYPE, FullName(typeid(data)));
    patch.Set(KEY_ID, data.Id());
    return patch;
}

Engine::Result<> ApplyPatch(Engine::Object& target, const Engine::Json& patch) {
    // An entry that fails deep inside a record or list would leave that field half changed. So the patch is tried on
    // a copy first, and the target takes the entries before the one that failed, each whole.
    const std::unique_ptr<Engine::Object> trial = CopyOf(target);
    if (!trial) {
        return Apply(Engine::Fields::Of(target), patch);
    }
    // Stays 0 if the patch has no mark, in which case the second pass changes nothing either.
    std::size_t sound = 0;
    const Engine::Result<> tried = Apply(Engine::Fields::Of(*trial), patch, &sound, SIZE_MAX);
    // If the fourth of five entries fails on the copy, `sound` is 3 and the target takes the first
    // three. If all fit, it is 5 and the target takes everything.
    const Engine::Result<> applied = Apply(Engine::Fields::Of(target), patch, nullptr, sound);
    // The pass over the target stops before the bad entry and so succeeds; the reason for the
    // failure is known from the trial alone.
    return tried ? applied : tried;
}

} // namespace Fenwyr::PatchDataManager
