#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Fenwyr::Engine {

/// What happened to a list. The values travel between peers.
enum class ListOperation : std::uint8_t {
    Add = 0,
    /// Reported with index -1.
    Clear = 1,
    Insert = 2,
    RemoveAt = 3,
    Set = 4,
    Dirty = 5,
    /// Also reported for a list's only element.
    RemoveFirst = 6,
    RemoveLast = 7,
    /// Only synced lists report it, for the contents that they spawn with.
    AddInitial = 8,
};

/// The one interface over plain, notifying and synced lists of values.
///
/// No change can slip past a list's observers, because it hands out no mutable reference: copy an element, change
/// the copy and `Set` it. A reference or an iterator lasts until the next change. An index out of range throws
/// `std::out_of_range` and changes nothing.
template <typename T>
class IList {
public:
    using value_type = T;

    virtual ~IList() = default;

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    const T& operator[](int index) const { return _items.at(static_cast<std::size_t>(index)); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.cbegin(); }
    auto end() const { return _items.cend(); }

    /// The index of the first element that passes the test, or -1.
    template <typename Test>
    int FindIndex(Test test) const {
        const auto found = std::find_if(begin(), end(), test);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// The index of the first equal element, or -1.
    int IndexOf(const T& item) const {
        return FindIndex([&item](const T& other) { return other == item; });
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) {
        if (MayChange()) {
            _items.push_back(std::move(item));
            OnChanged(ListOperation::Add, Count() - 1);
        }
    }

    /// One `Add` for each element.
    void AddRange(std::vector<T> items) {
        for (T& item : items) {
            Add(std::move(item));
        }
    }

    /// One `Clear`, then one `Add` for each element.
    void Assign(std::vector<T> items) {
        Clear();
        AddRange(std::move(items));
    }

    /// The index may equal the count.
    void Insert(int index, T item) {
        if (MayChange()) {
            CheckIndex(index, Count() + 1);
            _items.insert(_items.begin() + index, std::move(item));
            OnChanged(ListOperation::Insert, index);
        }
    }

    void Set(int index, T item) {
        if (MayChange()) {
            CheckIndex(index, Count());
            _items[static_cast<std::size_t>(index)] = std::move(item);
            OnChanged(ListOperation::Set, index);
        }
    }

    void RemoveAt(int index) {
        if (MayChange()) {
            CheckIndex(index, Count());
            _items.erase(_items.begin() + index);
            OnChanged(RemovalAt(index), index);
        }
    }

    /// Removes the first equal element; false if there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void Clear() {
        if (MayChange()) {
            _items.clear();
            OnChanged(ListOperation::Clear, -1);
        }
    }

    /// Reports an element as changed without changing it. Any index is accepted.
    void Dirty(int index) {
        if (MayChange()) {
            OnChanged(ListOperation::Dirty, index);
        }
    }

protected:
    IList() = default;
    explicit IList(std::vector<T> items) : _items(std::move(items)) {}
    IList(const IList&) = default;
    IList(IList&&) noexcept = default;
    IList& operator=(const IList&) = default;
    IList& operator=(IList&&) noexcept = default;

    /// Asked before each change; false leaves the list as it is.
    virtual bool MayChange() const { return true; }
    /// Called after each change.
    virtual void OnChanged(ListOperation operation, int index) = 0;

    /// For changes that are not to be reported.
    std::vector<T>& Storage() { return _items; }

private:
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) {
            throw std::out_of_range("The list has no such index");
        }
    }

    ListOperation RemovalAt(int removedIndex) const {
        if (removedIndex == 0) {
            return ListOperation::RemoveFirst;
        }
        return removedIndex == Count() ? ListOperation::RemoveLast : ListOperation::RemoveAt;
    }

    std::vector<T> _items;
};

/// A list that nobody observes.
template <typename T>
class PlainList final : public IList<T> {
public:
    PlainList() = default;
    explicit PlainList(std::vector<T> items) : IList<T>(std::move(items)) {}

private:
    void OnChanged(ListOperation /*operation*/, int /*index*/) override {}
};

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::IList;
using Engine::ListOperation;
using Engine::PlainList;
} // namespace Fenwyr
