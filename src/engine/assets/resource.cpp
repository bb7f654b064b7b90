/*
 * Gives out one shared resource per type and key for as long as somebody holds it. Get looks in
 * the cache, then runs the type's own `load`, or ReadAuthored for a type that is read from its
 * fields. The cache holds weak pointers, so it keeps nothing alive.
 */
#include "engine/assets/resource.hpp"

#include "engine/assets/loading/field_reader.hpp"

#include <fmt/core.h>

#include <typeindex>

namespace Fenwyr::Engine::Resources {
namespace {

using CacheKey = std::pair<std::type_index, std::string>;

std::map<CacheKey, std::weak_ptr<void>> s_cache;

/// Lets a described record be read like an object.
class RecordAsObject final : public Object {
public:
    RecordAsObject(void* record, const FieldType& type) : _record(record), _type(type) {}
    void Describe(Fields& fields) override { _type.describe(_record, fields); }

private:
    void* _record;
    const FieldType& _type;
};

Result<std::shared_ptr<void>> ReadAuthored(const FieldType& type, const CacheKey& key) {
    Library& library = Library::Get();
    const std::string fileKey = key.second + ".json";
    // A type without `make` cannot be built from JSON, so it fails in the same way as a null from
    // Parse.
    const JsonMember* file = type.make ? library.Parse(fileKey, Place(fileKey)) : nullptr;
    if (!file) {
        return Failure{fmt::format("\"{}\" is no {}", key.second, Types::NameOf(*type.type))};
    }
    std::shared_ptr<void> resource = type.make();
    // Known before its fields are read, so that files that name each other end.
    s_cache[key] = resource;
    RecordAsObject record(resource.get(), type);
    FieldReader(library).Read({&record, &file->value, file->key});
    library.Finish();
    return resource;
}

} // namespace

Result<std::shared_ptr<void>> Get(const FieldType& type, std::string_view key) {
    const CacheKey cacheKey(*type.type, key);
    // The lookup adds an empty entry for a new key, which a failed load erases again below.
    if (std::shared_ptr<void> inUse = s_cache[cacheKey].lock()) {
        return inUse;
    }
    Result<std::shared_ptr<void>> loaded = type.load ? type.load(key) : ReadAuthored(type, cacheKey);
    if (loaded) {
        s_cache[cacheKey] = *loaded;
    } else {
        s_cache.erase(cacheKey);
    }
    return loaded;
}

} // namespace Fenwyr::Engine::Resources
