#pragma once

#include "engine/base/objects/field_type.hpp"

/// Meshes, pictures, clips and the like: shared while anybody holds them, and read again after that.
///
/// A resource class has `static Result<std::shared_ptr<T>> Load(std::string_view key)`, which reads through
/// `Content::Read` and caches nothing; or it has `Describe`, and then a key names a JSON file of its fields (without
/// ".json") and authored data may also give the fields in place.
namespace Fenwyr::Engine::Resources {

Result<std::shared_ptr<void>> Get(const FieldType& type, std::string_view key);

template <typename T>
Result<std::shared_ptr<T>> Get(std::string_view key) {
    const Result<std::shared_ptr<void>> resource = Get(kFieldType<std::shared_ptr<T>>, key);
    if (!resource) {
        return Failure{resource.Reason()};
    }
    return std::static_pointer_cast<T>(*resource);
}

} // namespace Fenwyr::Engine::Resources
