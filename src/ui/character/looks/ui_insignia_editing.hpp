#pragma once

#include "engine/replication/messaging/request.hpp"
#include "records/character/unlockable_content.hpp"
#include "ui/character/looks/ui_insignia.hpp"
#include "ui/framework/ui_list.hpp"

#include <vector>

namespace Fenwyr {

struct ResponseAvailableContentsMessage;

/// Lists every icon, frame or title, those that the player may use first, and sends the chosen one to the server.
template <typename T>
class UIInsigniaEditing : public UIBase {
public:
    using Entry = std::conditional_t<std::is_same_v<T, PlayerIcon>, UIPlayerIcon,
                                     std::conditional_t<std::is_same_v<T, PlayerFrame>, UIPlayerFrame, UIPlayerTitle>>;
    using SelectionManager = UISelectionManager<T*, Entry>;

    NodeRef listEmptyObject;
    Engine::Ref<Entry> uiPrefab;
    NodeRef uiContainer;
    /// A preview of the selected entry.
    std::vector<Engine::Ref<Entry>> selectedViews;
    /// Shown while the selected entry is, or is not, the character's choice.
    NodeList selectedSignObjects;
    NodeList notSelectedSignObjects;
    /// Otherwise only `UpdateSelected` sends it.
    bool updateSelectedOnSelect = false;

    /// Lists the actions `UpdateData`, `LoadAvailable`, `UpdateSelectedViews` and `UpdateSelected`, under the names
    /// of the kind.
    void Describe(Engine::Fields& fields) override;

    UIList& CacheList() const { return UIList::Of(*this, uiPrefab.Get(), uiContainer.Get()); }
    SelectionManager& CacheSelectionManager() const;
    const std::vector<int>& AvailableIds() const { return _availableIds; }
    int SelectedDataId() const { return _selectedDataId; }

    /// Asks the server which of them the player may use.
    void LoadAvailable();
    /// Lists the usable ones first, with the character's choice selected; a refusal only shows its message.
    void ResponseAvailableContents(const ResponseContext& context, AckResponseCode responseCode,
                                   const ResponseAvailableContentsMessage& response);
    /// Lists them again with the selected one.
    void UpdateData();
    void UpdateData(int selectedDataId);
    /// Sends the selected one; nothing while none is selected.
    void UpdateSelected();
    /// Shows the selected one in the previews, and whether it is the character's choice in the signs.
    void UpdateSelectedViews();

private:
    void OnEnable() override;

    void OnSelect(Entry& ui);
    void OnSelectedAccepted(int dataId);

    std::vector<int> _availableIds;
    std::vector<T*> _list;
    int _selectedDataId = 0;
};

extern template class UIInsigniaEditing<PlayerIcon>;
extern template class UIInsigniaEditing<PlayerFrame>;
extern template class UIInsigniaEditing<PlayerTitle>;

class UIPlayerIconEditing final : public UIInsigniaEditing<PlayerIcon> {};
class UIPlayerFrameEditing final : public UIInsigniaEditing<PlayerFrame> {};
class UIPlayerTitleEditing final : public UIInsigniaEditing<PlayerTitle> {};

} // namespace Fenwyr
