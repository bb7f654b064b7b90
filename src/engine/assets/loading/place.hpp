#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// Where a value stands in an authored file. Places chain up the stack and become text only for a fault.
class Place {
public:
    Place(std::string_view file, std::string_view path = {}) : _file(file), _name(path) {}

    /// The result must not outlive this place.
    Place At(std::string_view member) const { return {*this, member, -1}; }
    Place At(std::size_t index) const { return {*this, {}, static_cast<int>(index)}; }

    std::string_view File() const { return _file; }
    /// Such as "children[2].components.AlarmBell.radius".
    std::string Path() const;

private:
    Place(const Place& parent, std::string_view name, int index)
        : _parent(&parent), _file(parent._file), _name(name), _index(index) {}

    const Place* _parent = nullptr;
    std::string_view _file;
    std::string_view _name;
    int _index = -1;
};

/// The faults found in authored data, each logged once.
class Faults {
public:
    void Add(const Place& place, std::string_view message);
    /// Reports a name that is none of the known ones, with the nearest of them.
    void AddUnknown(const Place& place, std::string_view what, std::string_view name,
                    std::span<const std::string> known);

    const std::vector<std::string>& All() const { return _all; }
    /// Also counts repeats, as of a template that several files hold.
    int Count() const { return _count; }
    const std::string& Last() const { return _last; }

private:
    std::vector<std::string> _all;
    std::string _last;
    int _count = 0;
};

} // namespace Fenwyr::Engine
