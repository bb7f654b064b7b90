/*
 * Runs a host in a small market town and sends it requests from its own client, then checks both
 * the answer and what became of the character. Most tests share a fixture that starts the town and
 * hosts before the body runs; Ask waits for an answer, and Outcome turns it into "done" or the
 * short name of the refusal. Others go through the client handlers and their hubs, where the
 * answer arrives some frames later, or call server handlers directly. Settings and balances
 * changed at the top of a test decide the figures expected further down.
 */
#include "engine/base/tasks/clock.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/skill.hpp"
#include "net/asking.hpp"
#include "net/client/equip_requests.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/protocol/online_character_messages.hpp"
#include "net/server/requests/default_server_online_character_message_handlers.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr::Testing {
namespace {

using testing::ElementsAre;

class HostRequests : public testing::Test {
protected:
    void SetUp() override {
        StartMarketTown();
        HostOnLan();
    }
};

// Expects sender, codes and sentCount in the scope where it is used. It sends a
// default-constructed request, requires that the sender accepts it, and files the answer's code
// under the request's id; the answers come in later, so codes has to outlive the wait.
#define FENWYR_SEND(id, Name, Asked, Answer)                                                                           \
    {                                                                                                                  \
        const Asked empty{};                                                                                           \
        EXPECT_TRUE(sender->Request##Name(empty, [&](const ResponseContext&, AckResponseCode code, const Answer&) {    \
            codes[id] = code;                                                                                          \
        })) << #Name;                                                                                                  \
        ++sentCount;                                                                                                   \
    }

TEST_F(HostRequests, EverySenderGetsTheAnswerThatAHostGives) {
    std::map<int, AckResponseCode> codes;
    std::size_t sentCount = 0;
    if (const auto sender = GameInstance::ClientBankHandlers) {
        FENWYR_BANK_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientCashShopHandlers) {
        FENWYR_CASH_SHOP_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientCharacterHandlers) {
        FENWYR_CHARACTER_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientFriendHandlers) {
        FENWYR_FRIEND_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientGachaHandlers) {
        FENWYR_GACHA_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientGuildHandlers) {
        FENWYR_GUILD_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientInventoryHandlers) {
        FENWYR_INVENTORY_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientMailHandlers) {
        FENWYR_MAIL_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientPartyHandlers) {
        FENWYR_PARTY_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientStorageHandlers) {
        FENWYR_STORAGE_REQUESTS(FENWYR_SEND)
    }
    if (const auto sender = GameInstance::ClientUserContentHandlers) {
        FENWYR_USER_CONTENT_REQUESTS(FENWYR_SEND)
    }
    // The map has one entry per id, so it reaches sentCount only when every request has been
    // answered.
    WaitUntil([&] { return codes.size() == sentCount; }, 1.0f);

    // A sender that is null skips its whole group without failing, and this total is what reveals
    // it. The ids run from 100 to 190, which makes 91; without the six unused ones and
    // SafeDisconnect, which is in none of the lists, 84 remain.
    EXPECT_EQ(sentCount, 84U);
    // Requests that a host answers with Unimplemented. One that gains a handler must leave this
    // set, since the loop checks both directions: a listed id must be unimplemented, any other
    // must end in Success or Error, even though its request was empty.
    const std::set<int> unserved{104, 105, 106, 107, 108, 136, 137, 138, 139, 158, 159, 160,
                                 161, 162, 163, 165, 166, 167, 168, 172, 173, 178, 179, 190};
    for (const auto& [id, code] : codes) {
        const bool isServed = code == AckResponseCode::Success || code == AckResponseCode::Error;
        EXPECT_EQ(isServed, !unserved.contains(id)) << id;
        EXPECT_EQ(code == AckResponseCode::Unimplemented, unserved.contains(id)) << id;
    }
    EXPECT_TRUE(Ask(Ids::SafeDisconnect).IsSuccess());
}

// The guest is connected but has no character in play, so requests about items, parties and the
// shop all end in the same refusal.
TEST_F(HostRequests, AConnectionWithoutACharacterIsRefused) {
    PuppetGuest stranger;
    EXPECT_EQ(Outcome(stranger.Ask(Ids::SortItems)), "NOT_LOGGED_IN");
    EXPECT_EQ(Outcome(stranger.Ask(Ids::CreateParty)), "NOT_LOGGED_IN");
    EXPECT_EQ(Outcome(stranger.Ask(Ids::CashShopInfo)), "NOT_LOGGED_IN");
}

TEST_F(HostRequests, HubsShowTheMessageAndRaiseTheirEventUntilTheGameIsLeft) {
    std::vector<std::string> seen;
    ClientGenericActions::onClientReceiveGameMessage.Add(
        [&](UITextKeys key) { seen.emplace_back(Engine::EnumName(key)); });
    ClientInventoryActions::onResponseEquipArmor.Add([&] { seen.emplace_back("answered"); });
    // Makes the server refuse the request, so that there is an error message to show.
    Me().isUpdatingItems = true;
    GameInstance::ClientInventoryHandlers->RequestEquipArmor({}, ClientInventoryActions::ResponseEquipArmor);
    StepFrames(3);
    // The order matters: the message is shown before the event is raised, and the event is raised
    // for a refusal too.
    EXPECT_THAT(seen, ElementsAre("UI_ERROR_CANNOT_EQUIP", "answered"));

    Network().StopHost();
    // The events are static and their listeners capture locals of this test, so a listener that
    // stayed after the host stopped would point at a dead vector.
    EXPECT_FALSE(ClientInventoryActions::onResponseEquipArmor.HasListeners());
}

// Stands in for a piece of UI that may be gone by the time its answer comes. The list of what was
// seen belongs to the test, so it can still be read after a view has ended.
struct ArmorView : Engine::Object {
    explicit ArmorView(std::vector<std::string>& seen) : seen(seen) {}
    void Answer(const ResponseContext&, AckResponseCode, const ResponseEquipArmorMessage&) {
        seen.emplace_back("view");
    }
    std::vector<std::string>& seen;
};

TEST_F(HostRequests, AnAnswerGoesToItsViewWhileItLastsAndARefusalIsNotActedOn) {
    std::vector<std::string> seen;
    ClientInventoryActions::onResponseEquipArmor.Add([&] { seen.emplace_back("hub"); });
    Me().isUpdatingItems = true;
    ArmorView kept(seen);
    auto gone = std::make_unique<ArmorView>(seen);
    for (ArmorView* view : {&kept, gone.get()}) {
        GameInstance::ClientInventoryHandlers->RequestEquipArmor(
            {}, AnswerToView(view, &ArmorView::Answer, &ClientInventoryActions::ResponseEquipArmor));
    }
    // Refused, so the view is not asked to act on it.
    GameInstance::ClientInventoryHandlers->RequestEquipArmor(
        {}, AnswerThen(&ClientInventoryActions::ResponseEquipArmor, &kept,
                       [](ArmorView& view, const auto&) { view.seen.emplace_back("acted"); }));
    // Ends the view after its request was sent but before the frames in which the answers arrive.
    gone.reset();
    StepFrames(3);
    // Three requests leave one "view" and two "hub": the view that ended was not called, and
    // "acted" is missing because the last request was refused.
    EXPECT_THAT(seen, ElementsAre("view", "hub", "hub"));
}

TEST_F(HostRequests, ItemsAreWornTakenOffMovedAndSorted) {
    RequestEquipItem(*GameInstance::ClientInventoryHandlers, Me(), Give(Me(), "Cap"), 0, nullptr, nullptr);
    WaitUntil([] { return Me().EquipItems().Count() == 1; }, 1.0f);
    // Takes off worn item 0 and puts it into bag slot 4, as the next line confirms.
    EXPECT_EQ(Outcome(Ask(Ids::UnEquipArmor, {0, 4})), "done");
    EXPECT_EQ(Me().NonEquipItems()[4].dataId, IdOf("Cap"));

    // The sword goes from the right hand of set 0 to bag slot 2, is swapped to slot 7, and is then
    // equipped from there into the right hand of set 1, which has just become the set in use.
    EXPECT_EQ(Outcome(Ask(Ids::UnEquipWeapon, {0, false, 2})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::SwapOrMergeItem, {2, 7})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::SwitchEquipWeaponSet, {1})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::EquipWeapon, {7, 1, false})), "done");
    EXPECT_EQ(Me().GetEquipWeapons().rightHand.dataId, IdOf("Sword"));
    // There is no set 5; the request still succeeds and falls back to set 0.
    EXPECT_EQ(Outcome(Ask(Ids::SwitchEquipWeaponSet, {5})), "done");
    EXPECT_EQ(Me().EquipWeaponSet(), 0);

    EXPECT_EQ(Outcome(Ask(Ids::SortItems, {false})), "done");
    EXPECT_EQ(Me().NonEquipItems()[0].dataId, IdOf("Cap"));
    // The flag reverses the order, so the cap moves from the first place to the last.
    EXPECT_EQ(Outcome(Ask(Ids::SortItems, {true})), "done");
    EXPECT_EQ(Me().NonEquipItems().Items().back().dataId, IdOf("Cap"));
}

// Worn from its bag slot, a piece goes where its kind has a free place, else in its kind's last one; taken off through
// the place it is worn in.
TEST(WearingFromTheBag, FillsTheFreePlacesFirstAndTakesOffByWhereItIsWorn) {
    // Added before the town starts, which is why this test does not use the fixture: its set-up
    // would already have run.
    Engine::Content::AddFile("data/fingers.json", R"({
        "Fingers": { "type": "ArmorType", "equippableSlots": 2 },
        "Band": { "type": "ArmorItem", "armorType": "Fingers" }
    })");
    StartMarketTown();
    HostOnLan();
    const auto wear = [](int bagIndex) {
        RequestEquipItem(*GameInstance::ClientInventoryHandlers, Me(), bagIndex, 0, nullptr, nullptr);
    };
    const auto slots = [] {
        std::vector<int> taken;
        for (const CharacterItem& item : Me().EquipItems()) {
            taken.push_back(item.equipSlotIndex);
        }
        return taken;
    };
    wear(Give(Me(), "Band"));
    // Each piece is waited for, so that the next one finds its place taken.
    WaitUntil([] { return Me().EquipItems().Count() == 1; });
    wear(Give(Me(), "Band"));
    WaitUntil([] { return Me().EquipItems().Count() == 2; });
    EXPECT_THAT(slots(), ElementsAre(0, 1));
    wear(Give(Me(), "Band", 1, 3));
    // The count stays at 2 when a piece is replaced, so the wait watches the level instead. The
    // third band finds places 0 and 1 taken and goes into the last, where the level 1 band was.
    WaitUntil([] { return Me().EquipItems()[1].level == 3; });
    EXPECT_THAT(slots(), ElementsAre(0, 1));
    EXPECT_EQ(Me().EquipItems()[1].level, 3);

    RequestUnEquipItem(*GameInstance::ClientInventoryHandlers, InventoryType::EquipItems, 0, 0, -1, nullptr, nullptr);
    WaitUntil([] { return Me().EquipItems().Count() == 1; });
    // The level 1 band in place 0 came off, which leaves the level 3 one from place 1 as the only
    // item.
    EXPECT_EQ(Me().EquipItems()[0].level, 3);
    // Without a weapon in hand the wait below would succeed at once and prove nothing.
    ASSERT_FALSE(IsEmptySlot(Me().GetEquipWeapons().rightHand));
    RequestUnEquipItem(*GameInstance::ClientInventoryHandlers, InventoryType::EquipWeaponRight, 0, 0, -1, nullptr,
                       nullptr);
    WaitUntil([] { return IsEmptySlot(Me().GetEquipWeapons().rightHand); });
}

// A buff of a skill that needs a kind of weapon ends when the weapon is taken off; the others last.
TEST_F(HostRequests, TakingOffAWeaponEndsTheBuffsOfSkillsThatNeedOne) {
    Skill& edge = Engine::Content::Create<Skill>("Edge");
    edge.availableWeapons = {&Engine::Content::Create<WeaponType>("Blades")};
    // Created after the town's own data was loaded, so it is registered by hand for its id to be
    // found.
    RelatedData::Register(&edge);
    // Gives 0 for a missing buff as well as for one without time left, so the check holds whether
    // an ended buff is removed at once or on a later update.
    const auto remains = [](int dataId) {
        const int index = IndexOfBuff(Me(), BuffType::SkillBuff, dataId);
        return index >= 0 ? Me().Buffs()[index].buffRemainsDuration : 0.0f;
    };
    for (const int dataId : {edge.DataId(), IdOf("Grit")}) {
        CharacterBuff buff = CharacterBuff::Create(BuffType::SkillBuff, dataId);
        buff.buffRemainsDuration = 60.0f;
        Me().Buffs().Add(buff);
    }

    EXPECT_EQ(Outcome(Ask(Ids::UnEquipWeapon, {0, false, 2})), "done");
    EXPECT_EQ(remains(edge.DataId()), 0.0f);
    // Grit needs no weapon and keeps its 60 seconds, less whatever the request took.
    EXPECT_GT(remains(IdOf("Grit")), 50.0f);
}

// A switched-on stance has no time to run out, and one that runs by the clock keeps its end there: both end too.
TEST_F(HostRequests, TakingOffAWeaponEndsAnEndlessOrClockedBuffOfASkillThatNeedsOne) {
    WeaponType& blades = Engine::Content::Create<WeaponType>("Blades");
    std::vector<int> stances;
    // Goes through the two flags as pointers to members, so each round makes a stance that differs
    // only in its name and in the flag that is set.
    for (bool Buff::* keeping : {&Buff::unlimitedTime, &Buff::useRealTime}) {
        Skill& stance = Engine::Content::Create<Skill>(keeping == &Buff::unlimitedTime ? "Guard" : "Vigil");
        stance.skillBuffType = Skill::SkillBuffType::Toggle;
        stance.availableWeapons = {&blades};
        stance.buff.*keeping = true;
        RelatedData::Register(&stance);
        CharacterBuff buff = CharacterBuff::Create(BuffType::SkillBuff, stance.DataId());
        // For a buff that runs by the clock this is the Unix time at which it ends, an hour from
        // now. A float of that size moves in steps of 128 seconds, so an hour is far enough ahead
        // to survive the rounding.
        buff.buffRemainsDuration = static_cast<float>(Engine::Clock::UnixSeconds() + 3600);
        Me().Buffs().Add(buff);
        stances.push_back(stance.DataId());
    }

    EXPECT_EQ(Outcome(Ask(Ids::UnEquipWeapon, {0, false, 2})), "done");
    PassTime(1.5f);
    for (const int dataId : stances) {
        // The buff itself must be gone: for an endless one the remaining time says nothing, and a
        // clocked one compares it with the clock. Hence the 1.5 seconds, which let the updates
        // remove them.
        EXPECT_LT(IndexOfBuff(Me(), BuffType::SkillBuff, dataId), 0) << dataId;
    }
}

TEST_F(HostRequests, ShopAndTowerBlacksmithWorkOnlyAtTheirNpc) {
    const int cap = Give(Me(), "Cap");
    // A refusal without a reason of its own: the response fails while its message is NONE, so
    // Outcome gives "NONE" and not "done".
    EXPECT_EQ(Outcome(Ask(Ids::SellItem, {cap, 1})), "NONE");
    EXPECT_EQ(Outcome(Ask(Ids::SellItems, {{cap}})), "NONE");
    EXPECT_EQ(Outcome(Ask(Ids::RefineItem, {InventoryType::NonEquipItems, cap, {ItemRefine::kTowerBlacksmithId}})),
              "CANNOT_REFINE");
    // Neither sale nor refinement may have taken the cap.
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Cap")), 1);
}

TEST_F(HostRequests, AttributesAndSkillsArePaidFor) {
    Me().SetStatPoint(1);
    Me().SetSkillPoint(1);
    EXPECT_EQ(Outcome(Ask(Ids::IncreaseAttributeAmount, {IdOf("Might")})), "done");
    // The only stat point went into the first increase.
    EXPECT_EQ(Outcome(Ask(Ids::IncreaseAttributeAmount, {IdOf("Might")})), "NOT_ENOUGH_STAT_POINT");
    EXPECT_EQ(Outcome(Ask(Ids::IncreaseSkillLevel, {IdOf("Grit")})), "done");
    EXPECT_EQ(Me().SkillPoint(), 0);
    // Raising Grit took the one skill point and 10 of the 1000 gold that the character starts
    // with.
    EXPECT_EQ(Me().Gold(), 990);

    // Gilt is a frame, as the request for a frame below shows, so its id is refused as an icon.
    EXPECT_EQ(Outcome(Ask(Ids::SetIcon, {IdOf("Gilt")})), "INVALID_DATA");
    EXPECT_EQ(Ask(Ids::SetIcon, {IdOf("Smile")}).record.dataId, IdOf("Smile"));
    EXPECT_EQ(Outcome(Ask(Ids::SetFrame, {IdOf("Gilt")})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::SetTitle, {IdOf("Bold")})), "done");
    EXPECT_EQ(Me().TitleDataId(), IdOf("Bold"));
}

TEST_F(HostRequests, TheDeadComeBackWhereTheyAskEvenWherePositionsAreNotSaved) {
    // In this mode the saved position is the respawn position, which must not be mistaken for the
    // place where the character died.
    GameInstance::Singleton()->currentPositionSaveMode = CurrentPositionSaveMode::UseRespawnPosition;
    Me().SetRespawnPosition({-8, 0, 0});
    Network().WarpCharacter(Me(), "", {9, 0, 0}, false, {});
    PassTime(0.5f);
    EXPECT_EQ(Outcome(Ask(Ids::Respawn, {1})), "NOT_DEAD");

    // Option 1 revives on the spot, at x = 9, and option 2 at the respawn position, x = -8. The
    // order makes the second round meaningful: the first leaves the character at 9, so it really
    // has to travel.
    for (const auto& [option, x] : {std::pair(1, 9.0f), std::pair(2, -8.0f)}) {
        Me().SetCurrentHp(0);
        EXPECT_EQ(Outcome(Ask(Ids::Respawn, {option})), "done");
        PassTime(0.5f);
        EXPECT_FALSE(Me().IsDead());
        EXPECT_NEAR(Me().Position().x, x, 0.1f);
    }
}

TEST_F(HostRequests, APositionIsSavedToTheHundredthWithHalvesToTheEvenNeighbour) {
    // 10.125 and 2.375 have exact binary forms, so they are true halves. 10.125 goes down to 10.12
    // because 2 is even, and 2.375 goes up to 2.38 because 7 is odd; 3.25 has nothing to round.
    Me().GetNode().SetPosition({10.125f, 2.375f, 3.25f});
    EXPECT_EQ(Me().CurrentPosition(), Vector3(10.12f, 2.38f, 3.25f));
}

TEST_F(HostRequests, APlayingCharacterShowsWhatItWearsAndWhereItIsAndNothingMore) {
    // Added by hand and called directly, with a responder that catches the answer.
    auto& handlers = Network().GetNode().AddComponent<DefaultServerOnlineCharacterMessageHandlers>();
    const auto ask = [&](const std::string& characterId) {
        std::pair<AckResponseCode, ResponseGetOnlineCharacterDataMessage> answer;
        // The responder fills answer by reference, which works because the handler responds before
        // it returns.
        const Responder<ResponseGetOnlineCharacterDataMessage> respond(
            Engine::ResponderBase([&](AckResponseCode code, Engine::Payload record) {
                // Writes the record to bytes and reads it back, so the test sees what a peer would
                // receive and not fields that are set but never sent.
                ByteWriter writer;
                record.WriteTo(writer);
                answer.first = code;
                answer.second = ByteReader(writer.Data()).Read<ResponseGetOnlineCharacterDataMessage>();
            }));
        handlers.HandleRequestGetOnlineCharacterData({}, {characterId}, respond);
        return answer;
    };

    const auto [refusal, nobody] = ask("somebody else");
    EXPECT_EQ(refusal, AckResponseCode::Error);
    EXPECT_EQ(nobody.message, UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND);
    EXPECT_FALSE(nobody.character);

    EXPECT_EQ(Outcome(Ask(Ids::EquipArmor, {Give(Me(), "Cap"), 0})), "done");
    // Makes sure that the bag holds something, so that the empty bag in the answer means it was
    // left out.
    ASSERT_GT(Me().NonEquipItems().Count(), 0);
    const auto [code, answer] = ask(Me().Id());
    ASSERT_EQ(code, AckResponseCode::Success);
    const PlayerCharacterData& seen = *answer.character;
    EXPECT_EQ(seen.CharacterName(), Me().CharacterName());
    EXPECT_EQ(seen.CurrentMapName(), Me().CurrentMapName());
    EXPECT_EQ(seen.EquipItems().Count(), 1);
    EXPECT_EQ(seen.SelectableWeaponSets().Count(), Me().SelectableWeaponSets().Count());
    EXPECT_EQ(seen.NonEquipItems().Count(), 0);
    EXPECT_EQ(seen.Skills().Count(), 0);
}

TEST_F(HostRequests, AnAccountsGoldAndCashChangeOnlyWhileItPlaysAndGoldOnlyWithinTheLimit) {
    IServerUserHandlers& users = *GameInstance::ServerUserHandlers;
    // In this mode a change of the character's gold lands in the account, which the checks on
    // UserGold rely on.
    GameInstance::Singleton()->goldStoreMode = GoldStoreMode::UserGoldOnly;
    GameAccess::Rule().maximumYangLimit = 1000;
    Me().SetUserGold(900);
    Me().SetUserCash(5);

    // 900 and 100 reach the limit of 1000 exactly, which is still allowed.
    Me().SetGold(Me().Gold() + 100);
    users.ChangeUserCash(Me().UserId(), -3);
    EXPECT_EQ(Me().UserGold(), 1000);
    EXPECT_EQ(Me().UserCash(), 2);

    // One more would make 1001, so the account stays at 1000.
    Me().SetGold(Me().Gold() + 1);
    // No playing character has this user id, so neither call may change the balances of the one
    // that does play.
    users.ChangeUserGold("nobody", -500);
    users.ChangeUserCash("nobody", 7);
    EXPECT_EQ(Me().UserGold(), 1000);
    EXPECT_EQ(Me().UserCash(), 2);
}

TEST_F(HostRequests, TheBankNeitherMakesNorLosesGold) {
    // A negative amount would turn a deposit into a withdrawal, so it is refused before any
    // balance is touched.
    EXPECT_EQ(Outcome(Ask(Ids::DepositUserGold, {-5})), "INVALID_DATA");
    EXPECT_EQ(Outcome(Ask(Ids::WithdrawGuildGold, {-5})), "INVALID_DATA");
    // The character starts with 1000 gold. 300 in and 100 out leave 800 in hand and 200 in the
    // account.
    EXPECT_EQ(Outcome(Ask(Ids::DepositUserGold, {1001})), "NOT_ENOUGH_GOLD_TO_DEPOSIT");
    EXPECT_EQ(Outcome(Ask(Ids::DepositUserGold, {300})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::WithdrawUserGold, {301})), "NOT_ENOUGH_GOLD_TO_WITHDRAW");
    EXPECT_EQ(Outcome(Ask(Ids::WithdrawUserGold, {100})), "done");
    EXPECT_EQ(Me().Gold(), 800);
    EXPECT_EQ(Me().UserGold(), 200);

    // At the limit in hand, not even 1 can be withdrawn. The account holds 200, so a deposit of
    // 1'999'999'801 would pass 2'000'000'000 by one, while 1'999'999'800 meets it exactly and is
    // accepted.
    Me().SetGold(2'000'000'000);
    EXPECT_EQ(Outcome(Ask(Ids::WithdrawUserGold, {1})), "EXCEEDED_MAXIMUM_GOLD_LIMIT");
    EXPECT_EQ(Outcome(Ask(Ids::DepositUserGold, {1'999'999'801})), "EXCEEDED_MAXIMUM_GOLD_LIMIT");
    EXPECT_EQ(Outcome(Ask(Ids::DepositUserGold, {1'999'999'800})), "done");
}

TEST_F(HostRequests, TheCashShopSellsWhatItListsAtAPriceThatCannotWrap) {
    using enum CashShopItemCurrencyType;
    Me().SetUserCash(20);
    EXPECT_THAT(Ask(Ids::CashShopInfo).record.cashShopItemIds, ElementsAre(IdOf("Pebbles")));
    EXPECT_EQ(Outcome(Ask(Ids::CashShopBuy, {IdOf("Eggs"), CASH, 1})), "ITEM_NOT_FOUND");
    EXPECT_EQ(Outcome(Ask(Ids::CashShopBuy, {IdOf("Pebbles"), GOLD, 2})), "INVALID_DATA");
    // At 5 cash apiece this comes to 4'294'967'300, which wraps to 4 in 32 bits and would then be
    // covered by the 20 cash.
    EXPECT_EQ(Outcome(Ask(Ids::CashShopBuy, {IdOf("Pebbles"), CASH, 858'993'460})), "INVALID_DATA");
    // The value 2 names neither of the two currencies, yet a client can send it.
    EXPECT_EQ(Outcome(Ask(Ids::CashShopBuy, {IdOf("Pebbles"), CashShopItemCurrencyType{2}, 1})), "INVALID_DATA");
    // Five cost 25, more than the 20 at hand.
    EXPECT_EQ(Outcome(Ask(Ids::CashShopBuy, {IdOf("Pebbles"), CASH, 5})), "NOT_ENOUGH_CASH");

    const ResponseCashShopBuyMessage bought = Ask(Ids::CashShopBuy, {IdOf("Pebbles"), CASH, 3}).record;
    EXPECT_EQ(bought.rewardItems.size(), 3U);
    // The gold of a single purchase, while all three are paid out: 1000 + 3 * 7 = 1021. Likewise
    // each purchase holds two pebbles, which makes 6, and 3 * 5 cash leaves 5 of 20.
    EXPECT_EQ(bought.rewardGold, 7);
    EXPECT_EQ(Pebbles(Me().NonEquipItems()), 6);
    EXPECT_EQ(Me().Gold(), 1021);
    EXPECT_EQ(Me().UserCash(), 5);
}

TEST_F(HostRequests, AGachaTakesCashInEitherModeAndCoolsDown) {
    Me().SetUserCash(110);
    EXPECT_THAT(Ask(Ids::GachaInfo).record.gachaIds, ElementsAre(IdOf("Daily")));
    // Yang mode is paid in cash as well: 110 falls to 10. The second opening is refused for the
    // cooldown and costs nothing.
    EXPECT_EQ(Outcome(Ask(Ids::OpenGacha, {IdOf("Daily"), GachaOpenMode::Yang})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::OpenGacha, {IdOf("Daily"), GachaOpenMode::EP})), "ITEM_IS_COOLING_DOWN");
    EXPECT_EQ(Me().UserCash(), 10);
    EXPECT_EQ(CountNonEquipItems(Me(), IdOf("Tonic")), 1);
}

TEST_F(HostRequests, AWornCapChangesPlacesWithAStoredOneEitherWay) {
    StorageEntity& chest = BuildChest("chest");
    const StorageId own = StorageOf(Me());
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    storages.SetStorageItems(own, {CharacterItem::Create(IdOf("Cap"), 3, 1)});
    Me().EquipItems().Add(CharacterItem::Create(IdOf("Cap"), 1, 1));
    ASSERT_EQ(Open(Me(), own, chest), UITextKeys::NONE);
    // Lists levels, since the two caps differ in nothing else. Emptied storage slots are skipped,
    // as taking an item out may leave one behind.
    const auto levels = [&] {
        std::string shown = "worn";
        for (const CharacterItem& item : Me().EquipItems()) {
            shown += " " + std::to_string(item.level);
        }
        shown += ", stored";
        for (const CharacterItem& item : storages.GetStorageItems(own)) {
            shown += IsEmptySlot(item) ? "" : " " + std::to_string(item.level);
        }
        return shown;
    };
    const InventoryType worn = InventoryType::EquipItems;

    // The worn place is occupied, so the two caps trade places instead of the move being refused.
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemFromStorage, {own.storageType, own.storageOwnerId, 0, 1, -1, worn, 0})), "done");
    EXPECT_EQ(levels(), "worn 3, stored 1");
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, {own.storageType, own.storageOwnerId, 0, 1, 0, worn, 0})), "done");
    EXPECT_EQ(levels(), "worn 1, stored 3");
    // With -1 as the storage slot no partner is named, so the worn cap goes into a free slot and
    // the place it was worn in stays empty.
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, {own.storageType, own.storageOwnerId, 0, 1, -1, worn, 0})), "done");
    EXPECT_EQ(levels(), "worn, stored 3 1");
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemFromStorage, {own.storageType, own.storageOwnerId, 1, 1, -1, worn, 0})), "done");
    EXPECT_EQ(levels(), "worn 1, stored 3");
}

TEST_F(HostRequests, AStorageMustBeOpenAndStayInReach) {
    StorageEntity& chest = BuildChest("chest");
    const StorageId own = StorageOf(Me());
    Give(Me(), "Pebble", 9);
    // A client cannot open its own storage from afar; below, the server opens it at the chest.
    EXPECT_EQ(Outcome(Ask(Ids::OpenStorage, {StorageType::Player})), "CHARACTER_IS_TOO_FAR");
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, StorePebbles(own, 4))), "CANNOT_ACCESS_STORAGE");
    // Standing at a chest does not give access to another player's storage.
    EXPECT_EQ(Open(Me(), {StorageType::Player, "somebody else"}, chest), UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE);

    EXPECT_EQ(Open(Me(), own, chest), UITextKeys::NONE);
    // Of 9 pebbles 4 go into slot 0, the stack moves to slot 3, and 1 comes back from there. That
    // leaves 3 stored and 6 in the bag, the figure checked at the end.
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, StorePebbles(own, 4))), "done");
    EXPECT_EQ(Outcome(Ask(Ids::SwapOrMergeStorageItem, {own.storageType, own.storageOwnerId, 0, 3})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemFromStorage, {own.storageType, own.storageOwnerId, 3, 1, -1})), "done");
    EXPECT_EQ(Pebbles(GameInstance::OpenedStorages[own]), 3);

    // Opening another takes the first one's place on both sides.
    EXPECT_EQ(Open(Me(), chest.GetStorageId(), chest), UITextKeys::NONE);
    EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, StorePebbles(own, 1))), "CANNOT_ACCESS_STORAGE");
    EXPECT_FALSE(GameInstance::OpenedStorages.contains(own));
    EXPECT_TRUE(GameInstance::ServerStorageHandlers->IsStorageEntityOpen(&chest));

    Network().WarpCharacter(Me(), "", {20, 0, 0}, false, {});
    // The reach is checked as time passes, so the storage closes some moments after the warp and
    // not with it.
    PassTime(1.5f);
    EXPECT_TRUE(GameInstance::OpenedStorages.empty());
    EXPECT_EQ(Open(Me(), own, chest), UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
    EXPECT_EQ(Pebbles(Me().NonEquipItems()), 6);
}

TEST_F(HostRequests, AConversionHandsBackWhatFindsNoRoom) {
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    const StorageId fire = BuildChest("fire").GetStorageId();
    // Ten stacks of two fill every slot, so a product finds room only when a stack is used up.
    storages.SetStorageItems(fire, std::vector(10, CharacterItem::Create(IdOf("Pebble"), 1, 2)));
    const StorageConvertItemsEntry bake{IdOf("Pebble"), 1, IdOf("Tonic"), 1};
    // The first bake takes one pebble from slot 0, where one remains, and its tonic finds no room
    // and is handed back. The second takes the last pebble there, and its tonic moves into the
    // freed slot. Two of the 20 pebbles are gone.
    EXPECT_EQ(storages.ConvertStorageItems(fire, {bake, bake}).Value().size(), 1U);
    EXPECT_EQ(Pebbles(storages.GetStorageItems(fire)), 18);
    EXPECT_EQ(storages.GetStorageItems(fire)[0].dataId, IdOf("Tonic"));
}

} // namespace
} // namespace Fenwyr::Testing
