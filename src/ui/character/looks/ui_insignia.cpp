/*
 * Lets a player pick an icon, a frame or a title, with one template for the entry that shows a
 * piece and another for the list that edits the choice. Enabling the list asks the server what is
 * unlocked; the answer fills `_availableIds` and `_list`, and the listing then generates the
 * entries and selects one. A selection refreshes the previews and signs and, if so configured,
 * sends the choice. An accepted choice is stored in `_selectedDataId`, against which the signs are
 * compared.
 */
#include "ui/character/looks/ui_insignia.hpp"

#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/user_content_handlers.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/protocol/character_messages.hpp"
#include "net/protocol/user_content_messages.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/looks/ui_insignia_editing.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

/// What differs between the three kinds.
template <typename T>
struct InsigniaKind;

// The primary template is only declared, so using a kind without a specialization fails to
// compile. Each specialization must offer the same members, because the templates below reach them
// by name.
template <>
struct InsigniaKind<PlayerIcon> {
    static constexpr UnlockableContentType kContentType = UnlockableContentType::Icon;
    // `Describe` registers the shared members under these names, so the one member `selectedViews`
    // is `selectedIcons` for this kind and `selectedFrames` for the next.
    static constexpr std::string_view kPreviews = "selectedIcons";
    static constexpr std::string_view kSendOnSelect = "updateSelectedIconOnSelect";
    static constexpr std::string_view kSend = "UpdateSelectedIcon";
    static constexpr std::string_view kLoad = "LoadAvailableIcons";
    static constexpr std::string_view kShowSelected = "UpdateSelectedIcons";
    static Registry<PlayerIcon>& Table() { return GameInstance::PlayerIcons; }
    static int CurrentId(const ICharacterData& character) { return character.IconDataId(); }
    // Reduces the kind's own response message to a code, a message and an id, so that
    // `UpdateSelected` needs no response type. The callback is captured by copy, since the answer
    // can arrive after the caller's lambda is gone.
    template <typename Callback>
    static bool Send(IClientCharacterHandlers& handlers, int dataId, const Callback& callback) {
        return handlers.RequestSetIcon({.dataId = dataId}, [callback](const ResponseContext&, AckResponseCode code,
                                                                      const ResponseSetIconMessage& response) {
            callback(code, response.message, response.dataId);
        });
    }
};

template <>
struct InsigniaKind<PlayerFrame> {
    static constexpr UnlockableContentType kContentType = UnlockableContentType::Frame;
    static constexpr std::string_view kPreviews = "selectedFrames";
    static constexpr std::string_view kSendOnSelect = "updateSelectedFrameOnSelect";
    static constexpr std::string_view kSend = "UpdateSelectedFrame";
    static constexpr std::string_view kLoad = "LoadAvailableFrames";
    static constexpr std::string_view kShowSelected = "UpdateSelectedFrames";
    static Registry<PlayerFrame>& Table() { return GameInstance::PlayerFrames; }
    static int CurrentId(const ICharacterData& character) { return character.FrameDataId(); }
    template <typename Callback>
    static bool Send(IClientCharacterHandlers& handlers, int dataId, const Callback& callback) {
        return handlers.RequestSetFrame({.dataId = dataId}, [callback](const ResponseContext&, AckResponseCode code,
                                                                       const ResponseSetFrameMessage& response) {
            callback(code, response.message, response.dataId);
        });
    }
};

template <>
struct InsigniaKind<PlayerTitle> {
    static constexpr UnlockableContentType kContentType = UnlockableContentType::Title;
    static constexpr std::string_view kPreviews = "selectedTitles";
    static constexpr std::string_view kSendOnSelect = "updateSelectedTitleOnSelect";
    static constexpr std::string_view kSend = "UpdateSelectedTitle";
    static constexpr std::string_view kLoad = "LoadAvailableTitles";
    static constexpr std::string_view kShowSelected = "UpdateSelectedTitles";
    static Registry<PlayerTitle>& Table() { return GameInstance::PlayerTitles; }
    static int CurrentId(const ICharacterData& character) { return character.TitleDataId(); }
    template <typename Callback>
    static bool Send(IClientCharacterHandlers& handlers, int dataId, const Callback& callback) {
        return handlers.RequestSetTitle({.dataId = dataId}, [callback](const ResponseContext&, AckResponseCode code,
                                                                       const ResponseSetTitleMessage& response) {
            callback(code, response.message, response.dataId);
        });
    }
};

// Skips null entries and returns the first remaining one in the table's iteration order, which
// need not be the lowest id. An empty table gives null, so callers can still end up without data.
template <typename T>
T* FirstOf(const Registry<T>& table) {
    for (const auto& [dataId, entry] : table) {
        if (entry) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

template <typename T>
void UIInsignia<T>::Describe(Engine::Fields& fields) {
    UISelectionEntry<T*>::Describe(fields);
    UIGameDataElements::Describe(fields);
    FENWYR_FIELDS(fields, lockedObjects, unlockedObjects);
    fields.Add("IsLocked", isLocked, Engine::Effect::None);
    fields.Action("SetDataByDataId", this, &UIInsignia::SetDataByDataId);
    fields.Action("SetIsLocked", this, &UIInsignia::SetIsLocked);
}

// The fallback is stored as the entry's data here, so `Data()` returns it afterwards. In
// `UpdateData` the fallback is merely shown and the data stays null.
template <typename T>
void UIInsignia<T>::SetDataByDataId(int dataId) {
    T* found = InsigniaKind<T>::Table().ValueOr(dataId);
    this->SetData(found ? found : FirstOf(InsigniaKind<T>::Table()));
}

template <typename T>
void UIInsignia<T>::SetIsLocked(bool locked) const {
    UI::Switch(locked, lockedObjects, unlockedObjects);
}

// An entry enabled before it was given data shows the fallback of `UpdateData` at once.
template <typename T>
void UIInsignia<T>::OnEnable() {
    UISelectionEntry<T*>::OnEnable();
    UpdateData();
}

template <typename T>
void UIInsignia<T>::UpdateData() {
    ShowGameData(this->_data ? this->_data : FirstOf(InsigniaKind<T>::Table()));
}

// The member definitions exist only in this source file, and the header declares these instances
// `extern`. A further kind needs a line in both places and its own `InsigniaKind`.
template class UIInsignia<PlayerIcon>;
template class UIInsignia<PlayerFrame>;
template class UIInsignia<PlayerTitle>;

template <typename T>
void UIInsigniaEditing<T>::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, listEmptyObject, uiPrefab, uiContainer, selectedSignObjects, notSelectedSignObjects);
    fields.Add(InsigniaKind<T>::kPreviews, selectedViews);
    fields.Add(InsigniaKind<T>::kSendOnSelect, updateSelectedOnSelect);
    // `UpdateData` is overloaded, so the cast is needed to pick the version without arguments.
    fields.Action("UpdateData", this, static_cast<void (UIInsigniaEditing::*)()>(&UIInsigniaEditing::UpdateData));
    fields.Action(InsigniaKind<T>::kSend, this, &UIInsigniaEditing::UpdateSelected);
    fields.Action(InsigniaKind<T>::kLoad, this, &UIInsigniaEditing::LoadAvailable);
    fields.Action(InsigniaKind<T>::kShowSelected, this, &UIInsigniaEditing::UpdateSelectedViews);
}

template <typename T>
typename UIInsigniaEditing<T>::SelectionManager& UIInsigniaEditing<T>::CacheSelectionManager() const {
    SelectionManager& manager = SelectionManager::Of(*this);
    // Set on every access, so callers get the manager in toggle mode whichever of them comes
    // first.
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

template <typename T>
void UIInsigniaEditing<T>::OnEnable() {
    UIBase::OnEnable();
    SelectionManager& manager = CacheSelectionManager();
    // Removing the earlier handler keeps repeated enabling from stacking them, which would run
    // `OnSelect` several times for one selection. The handler goes in before `LoadAvailable`,
    // because the listing that follows selects an entry and relies on it to fill the previews.
    manager.eventOnSelected.RemoveAll(this);
    manager.eventOnSelected.Add(this, [this](Entry& ui) { OnSelect(ui); });
    LoadAvailable();
}

template <typename T>
void UIInsigniaEditing<T>::LoadAvailable() {
    if (!GameInstance::ClientUserContentHandlers) {
        return;
    }
    GameInstance::ClientUserContentHandlers->RequestAvailableContents(
        {.type = InsigniaKind<T>::kContentType},
        [self = Engine::Ref(this)](const ResponseContext& context, AckResponseCode responseCode,
                                   const ResponseAvailableContentsMessage& response) {
            // The view may be gone when the answer arrives. A failure still gets its dialog then,
            // but nothing is listed.
            if (self) {
                self->ResponseAvailableContents(context, responseCode, response);
            } else {
                ShowUnhandledResponseMessageDialog(responseCode, response.message);
            }
        });
}

template <typename T>
void UIInsigniaEditing<T>::ResponseAvailableContents(const ResponseContext&, AckResponseCode responseCode,
                                                     const ResponseAvailableContentsMessage& response) {
    // True means that the response was a failure and has been shown. Returning here keeps the ids
    // and the list of the previous answer.
    if (ShowUnhandledResponseMessageDialog(responseCode, response.message)) {
        return;
    }
    _availableIds.clear();
    for (const UnlockableContent& content : response.contents) {
        if (content.unlocked) {
            _availableIds.push_back(content.dataId);
        }
    }
    // Usable entries go straight into `_list` while the others wait in `locked` and are appended,
    // so both groups keep the table's order. With table ids 1, 2, 3, 4 and 2 and 4 usable, the
    // list becomes 2, 4, 1, 3.
    _list.clear();
    std::vector<T*> locked;
    for (const auto& [dataId, entry] : InsigniaKind<T>::Table()) {
        if (entry) {
            (std::ranges::find(_availableIds, dataId) != _availableIds.end() ? _list : locked).push_back(entry);
        }
    }
    _list.insert(_list.end(), locked.begin(), locked.end());
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    UpdateData(player ? InsigniaKind<T>::CurrentId(*player) : 0);
}

// Reads the selection before the overload clears it. Without a selection it passes 0, which makes
// the overload choose the first usable entry.
template <typename T>
void UIInsigniaEditing<T>::UpdateData() {
    const Entry* selected = CacheSelectionManager().SelectedUI();
    UpdateData(selected && selected->Data() ? selected->Data()->DataId() : 0);
}

template <typename T>
void UIInsigniaEditing<T>::UpdateData(int selectedDataId) {
    _selectedDataId = selectedDataId;
    // A separate copy, because the listing may replace 0 with the id it picks while
    // `_selectedDataId` must keep the value passed in.
    int wantedId = selectedDataId;
    SelectionManager& manager = CacheSelectionManager();
    manager.DeselectSelectedUI();
    manager.Clear();
    UIList& list = CacheList();
    // `_list` is empty until an answer has been accepted. Locked entries count too, so a player
    // who has unlocked nothing still sees the list.
    if (_list.empty()) {
        list.HideAll();
        UI::SetActive(listEmptyObject.Get(), true);
        return;
    }
    UI::SetActive(listEmptyObject.Get(), false);
    list.Generate(_list, [&](int, T* entry, Engine::Node* node) {
        Entry* ui = node ? node->FindComponent<Entry>() : nullptr;
        if (!ui) {
            return;
        }
        const bool isUsable = std::ranges::find(_availableIds, entry->DataId()) != _availableIds.end();
        // The data is set and the entry added before any selection, since `OnSelect` reads the
        // selected entry's data for the previews.
        ui->SetData(entry);
        ui->SetIsLocked(!isUsable);
        ui->Show();
        manager.Add(ui);
        // Given 0 and the order 2, 4, 1, 3 with 2 and 4 usable, entry 2 is selected and `wantedId`
        // becomes 2, so 4 no longer qualifies. `_selectedDataId` stays 0, and the signs show 2 as
        // not current. A nonzero id is matched even if its entry is locked.
        if (wantedId == 0 && isUsable) {
            wantedId = entry->DataId();
            manager.Select(ui);
        } else if (wantedId == entry->DataId()) {
            manager.Select(ui);
        }
    });
}

template <typename T>
void UIInsigniaEditing<T>::OnSelect(Entry&) {
    UpdateSelectedViews();
    if (updateSelectedOnSelect) {
        UpdateSelected();
    }
}

template <typename T>
void UIInsigniaEditing<T>::UpdateSelectedViews() {
    const Entry* selected = CacheSelectionManager().SelectedUI();
    // Null is passed on to the previews when nothing is selected, so none keeps the data of an
    // earlier selection.
    T* selectedData = selected ? selected->Data() : nullptr;
    for (const Engine::Ref<Entry>& view : selectedViews) {
        if (view) {
            view->SetData(selectedData);
        }
    }
    // Having no selection counts as not current, even while `_selectedDataId` is 0.
    const bool isCurrent = selectedData && selectedData->DataId() == _selectedDataId;
    UI::Switch(isCurrent, selectedSignObjects, notSelectedSignObjects);
}

template <typename T>
void UIInsigniaEditing<T>::UpdateSelected() {
    const Entry* selected = CacheSelectionManager().SelectedUI();
    if (!selected || !selected->Data() || !GameInstance::ClientCharacterHandlers) {
        return;
    }
    // The id is captured at sending, as the selection can change before the answer. If 5 is sent
    // and 7 is selected meanwhile, acceptance stores 5 and the signs show 7 as not current.
    InsigniaKind<T>::Send(
        *GameInstance::ClientCharacterHandlers, selected->Data()->DataId(),
        [self = Engine::Ref(this), dataId = selected->Data()->DataId()](AckResponseCode code, UITextKeys message, int) {
            // The dialog call stands first so that a failure is shown even when the view no longer
            // exists.
            if (!ShowUnhandledResponseMessageDialog(code, message) && self) {
                self->OnSelectedAccepted(dataId);
            }
        });
}

template <typename T>
void UIInsigniaEditing<T>::OnSelectedAccepted(int dataId) {
    // The signs compare with the choice that the server has just taken, not with the one of the last listing.
    _selectedDataId = dataId;
    UpdateSelectedViews();
}

// `Entry` in the header treats whatever is neither icon nor frame as a title, so a further kind
// must be added there as well.
template class UIInsigniaEditing<PlayerIcon>;
template class UIInsigniaEditing<PlayerFrame>;
template class UIInsigniaEditing<PlayerTitle>;

} // namespace Fenwyr
