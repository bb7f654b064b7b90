#include "client/startup/patch_data_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "gamedata/base_game_data.hpp"

namespace Fenwyr::PatchDataManager {
namespace {

using namespace Engine;

template <typename T>
T& ValueOf(const Field& field) {
    return *static_cast<T*>(field.address);
}

Field ElementOf(const Field& list, std::size_t index) {
    return {list.name, list.type->at(list.address, index), list.type->element};
}

std::string FullName(const std::type_info& type) {
    return "Fenwyr." + Types::NameOf(type);
}

/// The fields of a record, or the numbers of a vector, rotation or colour.
Fields PartsOf(const Field& field) {
    if (field.type->kind == FieldKind::Record) {
        return Fields::OfRecord(field.address, *field.type);
    }
    using Names = std::array<std::string_view, 4>;
    const Names names = field.type->kind == FieldKind::Colour ? Names{"r", "g", "b", "a"}
                        : *field.type->type == typeid(Rect)   ? Names{"x", "y", "width", "height"}
                                                              : Names{"x", "y", "z", "w"};
    Fields parts;
    for (int index = 0; index < (field.type->count > 0 ? field.type->count : 4); ++index) {
        if (field.type->kind == FieldKind::Ints) {
            parts.Add(names[index], static_cast<int*>(field.address)[index]);
        } else {
            parts.Add(names[index], static_cast<float*>(field.address)[index]);
        }
    }
    return parts;
}

/// The key of an asset reference; null for any other record.
std::string* AssetKeyOf(const Field& record) {
    const Fields parts = PartsOf(record);
    const Field* key = parts.Find("key");
    return key && Types::NameOf(*record.type->type).starts_with("Asset") ? key->As<std::string>() : nullptr;
}

bool IsReference(const FieldType& type) {
    return type.kind == FieldKind::Pointer || type.kind == FieldKind::Reference;
}

/// Whether a list or an optional holds what a patch cannot describe.
bool HoldsEngineObjects(const Field& list) {
    const FieldType& element = *list.type->element;
    for (std::size_t index = 0; IsReference(element) && index < list.type->size(list.address); ++index) {
        Object* object = element.getObject(list.type->at(list.address, index));
        if (object && !dynamic_cast<BaseGameData*>(object)) {
            return true;
        }
    }
    return element.kind == FieldKind::Resource || element.kind == FieldKind::Binding;
}

Json Export(const Fields& fields);

std::optional<Json> Export(const Field& field) {
    const FieldType& type = *field.type;
    switch (type.kind) {
    case FieldKind::Bool:
        return ValueOf<bool>(field);
    case FieldKind::Integer:
    case FieldKind::Enumeration:
        return type.getInteger(field.address);
    case FieldKind::Float:
        return ValueOf<float>(field);
    case FieldKind::Double:
        return ValueOf<double>(field);
    case FieldKind::Text:
        return ValueOf<std::string>(field);
    case FieldKind::Floats:
    case FieldKind::Ints:
    case FieldKind::Rotation:
    case FieldKind::Colour:
    case FieldKind::Record:
        if (const std::string* key = AssetKeyOf(field); !key) {
            return Export(PartsOf(field));
        } else if (!key->empty()) {
            return Json::Object({{std::string(KEY_TYPE), FullName(*type.type)}, {std::string(KEY_KEY), *key}});
        }
        break;
    case FieldKind::Pointer:
    case FieldKind::Reference:
        if (const auto* data = dynamic_cast<BaseGameData*>(type.getObject(field.address));
            data && !data->Id().empty()) {
            return Json::Object({{std::string(KEY_TYPE), FullName(typeid(*data))}, {std::string(KEY_ID), data->Id()}});
        }
        break;
    case FieldKind::Optional:
        return type.size(field.address) > 0 ? Export(ElementOf(field, 0)) : Json();
    case FieldKind::List:
        if (!HoldsEngineObjects(field)) {
            Json items = Json::Array();
            for (std::size_t index = 0; index < type.size(field.address); ++index) {
                if (std::optional<Json> item = Export(ElementOf(field, index))) {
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

Json Export(const Fields& fields) {
    Json patch = Json::Object();
    for (const Field& field : fields.All()) {
        if (std::optional<Json> value = Export(field)) {
            patch.Set(field.name, std::move(*value));
        }
    }
    patch.Set(KEY_PATCHING, true);
    return patch;
}

Failure Misfit(const Field& field, const Json& value) {
    return {fmt::format("{} cannot be {}", field.name, value.Dump())};
}

BaseGameData* Resolve(const Json& reference) {
    const auto found = PatchableData().find(reference[KEY_TYPE].String() + "_" + reference[KEY_ID].String());
    return found == PatchableData().end() ? nullptr : found->second;
}

Result<> Apply(const Fields& fields, const Json& patch);
Result<> Apply(const Field& field, const Json& value);

/// Whether a value can be written to a plain field of this type; a value of another kind is not checked here.
bool Fits(const FieldType& type, const Json& value) {
    switch (type.kind) {
    case FieldKind::Bool:
        return value.AsBool().has_value();
    case FieldKind::Integer:
    case FieldKind::Enumeration: {
        const auto number = value.AsInt64();
        return number && *number >= type.minimum && *number <= type.maximum;
    }
    case FieldKind::Float:
        return value.AsFloat().has_value();
    case FieldKind::Double:
        return value.AsDouble().has_value();
    case FieldKind::Text:
        return value.IsString();
    default:
        return true;
    }
}

Result<> ApplyToList(const Field& list, const Json& items) {
    // A list that cannot take every item is left as it was, rather than half replaced.
    if (!items.IsArray() ||
        !std::ranges::all_of(items.Items(), [&](const Json& item) { return Fits(*list.type->element, item); })) {
        return Misfit(list, items);
    }
    if (HoldsEngineObjects(list) ||
        (IsReference(*list.type->element) && !std::ranges::all_of(items.Items(), Resolve))) {
        return {};
    }
    list.type->reset(list.address, items.Size());
    for (std::size_t index = 0; index < items.Size(); ++index) {
        if (Result<> applied = Apply(ElementOf(list, index), items[index]); !applied) {
            return applied;
        }
    }
    return {};
}

Result<> Apply(const Field& field, const Json& value) {
    const FieldType& type = *field.type;
    if (!Fits(type, value)) {
        return Misfit(field, value);
    }
    switch (type.kind) {
    case FieldKind::Bool:
        ValueOf<bool>(field) = *value.AsBool();
        return {};
    case FieldKind::Integer:
    case FieldKind::Enumeration:
        type.setInteger(field.address, *value.AsInt64());
        return {};
    case FieldKind::Float:
        ValueOf<float>(field) = *value.AsFloat();
        return {};
    case FieldKind::Double:
        ValueOf<double>(field) = *value.AsDouble();
        return {};
    case FieldKind::Text:
        ValueOf<std::string>(field) = value.String();
        return {};
    case FieldKind::Floats:
    case FieldKind::Ints:
    case FieldKind::Rotation:
    case FieldKind::Colour:
    case FieldKind::Record:
        if (std::string* key = AssetKeyOf(field); key && value.Has(KEY_KEY)) {
            *key = value[KEY_KEY].String();
        }
        return value.IsObject() ? Apply(PartsOf(field), value) : Misfit(field, value);
    case FieldKind::Pointer:
    case FieldKind::Reference:
        if (BaseGameData* data = Resolve(value); data && !type.setObject(field.address, data)) {
            return Misfit(field, value);
        }
        return {};
    case FieldKind::Optional:
        if (value.IsNull() || type.size(field.address) == 0) {
            type.reset(field.address, value.IsNull() ? 0 : 1);
        }
        return value.IsNull() ? Result<>() : Apply(ElementOf(field, 0), value);
    case FieldKind::List:
        return ApplyToList(field, value);
    default:
        return {};
    }
}

Result<> Apply(const Fields& fields, const Json& patch) {
    if (!patch.Has(KEY_PATCHING)) {
        return {};
    }
    for (const auto& [name, value] : patch.Members()) {
        const Field* field = fields.Find(name);
        if (Result<> applied = field ? Apply(*field, value) : Result<>(); !applied) {
            return applied;
        }
    }
    return {};
}

class Patcher final : public IGameDataPatcher {
    void OnGameDataLoaded(BaseGameData& data) override {
        const std::string key = GetPatchKey(data);
        const auto patch = PatchingData().find(key);
        if (PatchableData().emplace(key, &data).second && patch != PatchingData().end()) {
            if (const Result<> applied = ApplyPatch(data, patch->second); !applied) {
                Log::Error("PatchDataManager", "{}: {}", key, applied.Reason());
            }
        }
    }

    void OnGameDataUnloaded(BaseGameData& data) override { PatchableData().erase(GetPatchKey(data)); }
    std::string ExportText(BaseGameData& data) override { return GetExportDataForPatching(data).Dump(); }
};

} // namespace

void Install() {
    static Patcher s_patcher;
    IGameDataPatcher::Instance = &s_patcher;
}

std::map<std::string, BaseGameData*>& PatchableData() {
    static std::map<std::string, BaseGameData*> s_data;
    return s_data;
}

std::map<std::string, Json>& PatchingData() {
    static std::map<std::string, Json> s_patches;
    return s_patches;
}

std::string GetPatchKey(const BaseGameData& data) {
    return FullName(typeid(data)) + "_" + data.Id();
}

Json GetExportData(Object& object) {
    return Export(Fields::Of(object));
}

Json GetExportDataForPatching(BaseGameData& data) {
    Json patch = GetExportData(data);
    patch.Set(KEY_TYPE, FullName(typeid(data)));
    patch.Set(KEY_ID, data.Id());
    return patch;
}

Result<> ApplyPatch(Object& target, const Json& patch) {
    return Apply(Fields::Of(target), patch);
}

} // namespace Fenwyr::PatchDataManager
