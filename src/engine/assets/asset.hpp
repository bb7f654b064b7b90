#pragma once

#include "engine/base/objects/object.hpp"

#include <string>

namespace Fenwyr::Engine {

/// A shared, mutable piece of authored data. It lives until shutdown and is held by plain pointer.
class Asset : public Object {
public:
    /// What authored data refers to it by.
    std::string name;

    /// The stable full name of its class, such as "Fenwyr.Item".
    std::string TypeName() const;

protected:
    /// After the fields are read: its own, and those of all that it refers to.
    virtual void OnLoad() {}
    virtual void OnUnload() {}

private:
    friend class Library;
};

} // namespace Fenwyr::Engine
