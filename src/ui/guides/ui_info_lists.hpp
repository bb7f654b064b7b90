#pragma once

#include "engine/scene/component.hpp"
#include "ui/guides/plain_rows.hpp"

#include <span>

namespace Fenwyr {

class Currency;
struct CharacterItem;
struct SocialCharacterData;

/// Asks the server for the top ten of a ranking, and lists the latest answer.
class UILeaderBoard final : public Engine::Component {
public:
    /// The category that stands for the ranking by `currency`; the others are the server's own.
    static constexpr int kCurrencyCategory = 100;

    int category = 0;
    Currency* currency = nullptr;
    /// A row's second and third children show rank and name, and the score.
    NodeRef uiLeaderBoardItem;
    NodeRef content;
    /// Shown for a currency whose ranking starts anew each week.
    NodeRef reward;

    void Describe(Engine::Fields& fields) override;

    void OnClickSetCategory(int value);
    void OnClickSetCurrency(Currency* value);
    void GetLeaderBoard();
    void UpdateFoundCharactersUIs(std::span<const SocialCharacterData> foundCharacters) const;

private:
    void OnEnable() override { OnClickSetCategory(0); }
    PlainRows Rows() const { return {uiLeaderBoardItem, content}; }

    int _requestCount = 0;
};

/// Lists the events that can run today, whenever it is shown.
class UIEventPanel final : public Engine::Component {
public:
    NodeRef uiEventPrefab;
    NodeRef content;

    void Describe(Engine::Fields& fields) override;

    void ShowEvents() const;

private:
    void OnEnable() override { ShowEvents(); }
    PlainRows Rows() const { return {uiEventPrefab, content}; }
};

/// Lists the bonuses that a piece of equipment can roll. It is emptied when it is shown or hidden.
class UIBonusList final : public Engine::Component {
public:
    NodeRef uiEventPrefab;
    NodeRef content;

    void Describe(Engine::Fields& fields) override;

    void ShowItem(const CharacterItem& item) const;

private:
    void OnEnable() override { Rows().Clear(); }
    void OnDisable() override { Rows().Clear(); }
    PlainRows Rows() const { return {uiEventPrefab, content}; }
};

} // namespace Fenwyr
