#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/base/objects/record_list.hpp"

#include <utility>
#include <vector>

namespace Fenwyr {

using NotifiableListAction = ListOperation;

/// A list that raises an event after each of its changes.
template <typename TType>
class NotifiableList final : public IList<TType> {
public:
    /// What happened, and at which index.
    Engine::Event<NotifiableListAction, int> ListChanged;

    NotifiableList() = default;
    explicit NotifiableList(std::vector<TType> collection) : IList<TType>(std::move(collection)) {}

private:
    void OnChanged(ListOperation operation, int index) override { ListChanged.Raise(operation, index); }
};

} // namespace Fenwyr
