#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/asking.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "support/frames.hpp"
#include "support/game/siege.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/npcs/npc_quest_indicator.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kTown = "Drykeel";
constexpr const char* kShoals = "Wrackweed Shoals";
constexpr const char* kNuvela = "Harbourmistress Nuvela";
constexpr const char* kOshka = "Mudguide Oshka";
constexpr const char* kBorrun = "Anchorsmith Borrun";
constexpr const char* kPell = "Saltraker Pell";
constexpr const char* kYelkin = "Herald Yelkin";
constexpr const char* kWeir = "Cormorant Weir";

/// A quest of the story, in its order, with who offers it and who takes it back. The first comes with the character.
struct StoryQuest {
    const char* title;
    const char* giver;
    const char* giversMap;
    const char* taker;
    const char* takersMap;
};

const std::vector<StoryQuest> kStory{
    {"Where Is the Sea?", nullptr, nullptr, kNuvela, kTown},
    {"Supper Hops", kNuvela, kTown, kOshka, kShoals},
    {"A Trick of the Trade", kOshka, kShoals, kOshka, kShoals},
    {"Iron in the Mud", kOshka, kShoals, kBorrun, kTown},
    {"Thrice Hammered", kBorrun, kTown, kBorrun, kTown},
    {"Salt Run", kOshka, kShoals, kPell, kShoals},
    {"The Thirsty Three", kPell, kShoals, kOshka, kShoals},
    {"The Dame's Due", kOshka, kShoals, kOshka, kShoals},
    {"Let It In", kOshka, kShoals, kNuvela, kTown},
};

/// Gives the character every quest of the story before this one, each handed in.
void CompleteTheStoryBefore(BasePlayerCharacterEntity& character, std::string_view title) {
    for (const StoryQuest& quest : kStory) {
        if (quest.title == title) {
            return;
        }
        CharacterQuest done = CharacterQuest::Create(IdOf(quest.title), 0);
        done.isComplete = true;
        character.Quests().Add(done);
    }
}

/// A page of an NPC's talk beside the quests, once the story is done: the first one, or the one that an entry of the
/// first leads to.
struct Page {
    const char* npc;
    const char* map;
    const char* entry;
    const char* entryInTurkish;
};

const std::vector<Page> kPages{
    {"Chandler Pimsa", kTown, nullptr, nullptr},
    {"Chandler Pimsa", kTown, "Make me a Ropeknot Ring.", "Bana bir Halat Yüzük yap."},
    {"Tallyman Tezbek", kTown, nullptr, nullptr},
    {"Herald Yelkin", kTown, "Send me to the Weir.", "Beni Bent'e gönder."},
    {kNuvela, kTown, "Keep a berth for me.", "Bana bir ranza ayır."},
    {kOshka, kShoals, "Guide me back to town.", "Beni kasabaya götür."},
};

struct Setting {
    bool usesTouch;
    int width;
    int height;
    const char* language;
    float framesPerSecond;
};

void PrintTo(const Setting& setting, std::ostream* stream) {
    *stream << (setting.usesTouch ? "Touch" : "Desktop") << setting.width << "x" << setting.height << setting.language
            << setting.framesPerSecond;
}

/// Plays the story's talks through the screen, as a player on a phone or at a desk does, with quests' tasks met by the
/// test in between.
class TalkWindows : public testing::TestWithParam<Setting> {
protected:
    void SetUp() override {
        EnterTown("Warrior", Options{.usesTouch = GetParam().usesTouch});
        Engine::Screen::SetResolution(GetParam().width, GetParam().height, Engine::FullScreenMode::Windowed);
        LanguageManager::ChangeLanguage(GetParam().language);
        _frames.emplace(GetParam().framesPerSecond);
        PassTime(1);
    }

    void TearDown() override { _frames.reset(); }

    /// A tap, or a click that comes with the pointer between two frames.
    void Press(Spot spot) { PressWith(Tap, spot, 0.3f); }
    /// A quick tap at few frames a second, or a click that comes with the pointer between two frames.
    void PressQuickly(Spot spot) { PressWith(QuickTap, spot, 1.0f); }

    void PressWith(void (*tap)(Spot), Spot spot, float wait) {
        if (GetParam().usesTouch) {
            tap(spot);
        } else {
            ClickOnArrival(spot);
        }
        PassTime(wait);
    }

    /// Opens a panel as the player does: by its entry of the menu on a phone, by its key at a desk.
    void OpenPanel(const char* menuEntry, Engine::KeyCode key) {
        if (GetParam().usesTouch) {
            Press("Gameplay/MenuButton");
            Press(menuEntry);
        } else {
            PressKey(key);
        }
    }

    void GoTo(const char* map) {
        if (_map != map) {
            TravelTo(map);
            PassTime(1);
            _map = map;
        }
    }

    void TalkTo(const char* npc, const char* map) {
        GoTo(map);
        StandBy(NpcNamed(npc));
        PassTime(0.5f);
        if (GetParam().usesTouch) {
            WaitUntil([] { return FindWidget("Actions/Use") != nullptr; }, 3);
            Press("Actions/Use");
        } else {
            PressKey(Engine::KeyCode::E);
        }
        WaitUntil([] { return Dialog().IsVisible(); }, 3);
        PassTime(0.5f);
        ExpectWithinTheScreen(npc);
    }

    static UINpcDialog& Dialog() { return *Engine::Scenes::Find<UINpcDialog>(Engine::Inactive::Include); }

    static std::string TitleOf(std::string_view quest) { return GameInstance::Quests.ValueOr(IdOf(quest))->Title(); }

    /// The entry of the talk's menu that reads so; a blank row that keeps its place is none.
    static Engine::Node* Entry(const std::string& title) {
        for (UINpcDialogMenu* entry : Dialog().FindAllInChildren<UINpcDialogMenu>()) {
            if (entry->GetNode().IsActive() && entry->Data().menuIndex >= 0 && entry->Data().title == title) {
                return &entry->GetNode();
            }
        }
        return nullptr;
    }

    /// Where the entry that reads so stands; empty when the talk shows none.
    static Engine::Rect PlaceOf(const std::string& title) {
        Engine::Node* entry = Entry(title);
        return entry ? Engine::RectTransform::Of(*entry).WorldRect() : Engine::Rect{};
    }

    static bool ShowsQuest(std::string_view quest) {
        const UICharacterQuest* shown = Dialog().uiCharacterQuest;
        return shown && shown->GetNode().IsActive() && shown->Data().dataId == IdOf(quest);
    }

    /// Each window open lies on the screen with its close button in reach, and so do the talk's choices unless another
    /// window stands over them.
    void ExpectWithinTheScreen(std::string_view page, bool isTalkOnTop = true) {
        SCOPED_TRACE(page);
        const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(GetParam().width),
                                  static_cast<float>(GetParam().height)};
        for (UIWindow* window : Engine::Scenes::FindAll<UIWindow>()) {
            const Engine::Rect box = Engine::RectTransform::Of(window->GetNode()).WorldRect();
            EXPECT_EQ(box.Intersection(screen), box)
                << window->GetNode().Path() << " stands off the screen, from " << box.y << " to " << box.Max().y;
            if (window->closeButton) {
                EXPECT_TRUE(ReachablePoint(window->closeButton->GetNode()))
                    << window->GetNode().Path() << "'s close button is out of reach";
            }
        }
        for (UINpcDialogMenu* entry : Dialog().FindAllInChildren<UINpcDialogMenu>()) {
            // A blank row only keeps the place of an entry that the page does not offer.
            if (entry->Data().menuIndex < 0) {
                continue;
            }
            EXPECT_TRUE(!isTalkOnTop || ReachablePoint(entry->GetNode())) << entry->Data().title << " is out of reach";
        }
        SavePicture(fmt::format("talk_{}_{}_{}_{}", GetParam().usesTouch ? "touch" : "desk", GetParam().width,
                                GetParam().language, ++_pictures));
    }

    /// From the page open, on to the quest's own page, through the entry of the menu that names it.
    void OpenQuest(std::string_view quest) {
        if (!ShowsQuest(quest)) {
            Engine::Node* entry = Entry(TitleOf(quest));
            ASSERT_NE(entry, nullptr) << "no entry for " << quest;
            Press(*entry);
            WaitUntil([&] { return ShowsQuest(quest); }, 3);
            PassTime(0.3f);
            ExpectWithinTheScreen(quest);
        }
    }

    /// A choice of the quest's page.
    void Choose(std::string_view quest, const std::string& choice) {
        Engine::Node* entry = Entry(choice);
        ASSERT_NE(entry, nullptr) << "no " << choice << " for " << quest;
        Press(*entry);
    }

    static const CharacterQuest* RecordOf(std::string_view quest) {
        return GameInstance::Quests.ValueOr(IdOf(quest))->FindRecord(Me());
    }

    /// What the player does on the way from taking a quest to handing it in.
    static void MeetTasks(std::string_view quest) {
        BasePlayerCharacterEntity& me = Me();
        const int index = IndexOf(me.Quests(), IdOf(quest));
        CharacterQuest record = me.Quests()[index];
        const std::vector<QuestTask>& tasks = record.GetQuest()->GetTasks(record.randomTasksIndex);
        for (int task = 0; task < std::ssize(tasks); ++task) {
            const QuestTask& needs = tasks[task];
            switch (needs.taskType) {
            case QuestTaskType::KillMonster:
                record.AddKillMonster(needs.monsterCharacterAmount.monster->DataId(),
                                      needs.monsterCharacterAmount.amount);
                break;
            case QuestTaskType::TalkToNpc:
                record.completedTasks.push_back(task);
                break;
            case QuestTaskType::IncreaseSkill: {
                const BaseSkill& skill = *needs.increaseSkill.skill;
                const CharacterSkill learnt = CharacterSkill::Create(skill, needs.increaseSkill.level);
                if (const int known = IndexOf(me.Skills(), skill.DataId()); known >= 0) {
                    me.Skills().Set(known, learnt);
                } else {
                    me.Skills().Add(learnt);
                }
                break;
            }
            case QuestTaskType::UpgradeItem:
                Give(me, needs.upgradeItem.item->Id(), needs.upgradeItem.amount, needs.upgradeItem.level);
                break;
            case QuestTaskType::CollectItem:
                Give(me, needs.itemAmount.item->Id(), needs.itemAmount.amount);
                break;
            case QuestTaskType::CraftItem:
                Give(me, needs.craftItem.item->Id(), needs.craftItem.amount);
                break;
            case QuestTaskType::HarvestItem:
                Give(me, needs.harvestItem.item->Id(), needs.harvestItem.amount);
                break;
            default:
                FAIL() << quest << " has a task that the test cannot meet";
            }
        }
        me.Quests().Set(index, record);
        PassTime(0.5f);
    }

    /// Gives the character the story up to this quest, handed in, and the quest with its tasks met.
    static void ReadyToHandIn(std::string_view quest) {
        Me().Quests().Clear();
        CompleteTheStoryBefore(Me(), quest);
        Me().Quests().Add(CharacterQuest::Create(IdOf(quest), 0));
        MeetTasks(quest);
    }

    /// From the talk open, hands the quest in, taking the first reward where a choice is offered.
    void HandInFromTheTalk(std::string_view quest) {
        OpenQuest(quest);
        Choose(quest, Label("Complete", "Teslim et"));
        if (!RecordOf(quest)->GetQuest()->selectableRewardItems.empty()) {
            WaitUntil([] { return FindWidget("QuestRewardSelection") != nullptr; }, 3);
            PassTime(0.3f);
            Press(Label("Take this one", "Bunu al"));
        }
        WaitUntil([&] { return RecordOf(quest)->isComplete; }, 3);
        PassTime(0.5f);
    }

    void Close() {
        if (Dialog().IsVisible()) {
            Press(Dialog().FindComponent<UIWindow>()->closeButton->GetNode());
            WaitUntil([] { return !Dialog().IsVisible(); }, 3);
        }
    }

    static std::string Label(const char* english, const char* turkish) {
        return LanguageManager::CurrentLanguageKey() == "TR" ? turkish : english;
    }

    std::optional<SlowFrames> _frames;
    std::string _map = kTown;
    int _pictures = 0;
};

// Every talk of the story, with each quest's offer and hand-in, shows a window that fits the screen with its title,
// close button and choices in reach, on a phone and at a desk, at a wide and at a squarer screen, in either language
// and at a few frames a second; and each tap or click on a choice does what it says.
TEST_P(TalkWindows, EveryTalkOfTheStoryFitsTheScreenAndItsChoicesWork) {
    for (const StoryQuest& quest : kStory) {
        SCOPED_TRACE(quest.title);
        if (quest.giver) {
            // The page after a hand-in may offer the next quest.
            if (!Dialog().IsVisible() || !(ShowsQuest(quest.title) || Entry(TitleOf(quest.title)))) {
                Close();
                TalkTo(quest.giver, quest.giversMap);
            }
            OpenQuest(quest.title);
            Choose(quest.title, Label("Accept", "Kabul et"));
            WaitUntil([&] { return RecordOf(quest.title) != nullptr; }, 3);
            PassTime(0.5f);
            if (Dialog().IsVisible()) {
                ExpectWithinTheScreen(quest.title);
            }
        }
        Close();
        MeetTasks(quest.title);
        TalkTo(quest.taker, quest.takersMap);
        OpenQuest(quest.title);
        Choose(quest.title, Label("Complete", "Teslim et"));
        if (!RecordOf(quest.title)->GetQuest()->selectableRewardItems.empty()) {
            WaitUntil([] { return FindWidget("QuestRewardSelection") != nullptr; }, 3);
            PassTime(0.3f);
            ExpectWithinTheScreen("the reward chooser", false);
            Press(Label("Take this one", "Bunu al"));
        }
        WaitUntil([&] { return RecordOf(quest.title)->isComplete; }, 3);
        PassTime(0.5f);
        if (Dialog().IsVisible()) {
            ExpectWithinTheScreen(quest.title);
        }
    }
    Close();
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.npc);
        TalkTo(page.npc, page.map);
        if (page.entry) {
            Engine::Node* entry = Entry(Label(page.entry, page.entryInTurkish));
            ASSERT_NE(entry, nullptr) << "no " << page.entry;
            Press(*entry);
            WaitUntil([&] { return !Entry(Label(page.entry, page.entryInTurkish)); }, 3);
            PassTime(0.3f);
            ExpectWithinTheScreen(page.entry);
        }
        Close();
    }
    EXPECT_FALSE(Dialog().IsVisible());
}

/// Borrun's ring quest, whose ring the player may put on before showing it to him.
class WornQuestRing : public TalkWindows {
protected:
    static constexpr const char* kQuest = "Thrice Hammered";

    static int WornIndex() { return IndexOf(Me().EquipItems(), IdOf("Ropeknot Ring")); }
};

// The ring counts only in the bag. Once worn, the quest's page says so, with the ring's level, where the hand-in stood,
// and a quick tap or click there gives up nothing: giving the quest up keeps a place of its own. Taken off, the ring is
// handed in.
TEST_P(WornQuestRing, SaysTheRingMustBeInTheBagAndATapWhereTheHandInStoodGivesNothingUp) {
    CharacterQuest before = CharacterQuest::Create(IdOf("Iron in the Mud"), 0);
    before.isComplete = true;
    Me().Quests().Add(before);
    TalkTo(kBorrun, kTown);
    OpenQuest(kQuest);
    Choose(kQuest, Label("Accept", "Kabul et"));
    WaitUntil([] { return RecordOf(kQuest) != nullptr; }, 3);
    Close();
    MeetTasks(kQuest);

    TalkTo(kBorrun, kTown);
    OpenQuest(kQuest);
    Engine::Node* handIn = Entry(Label("Complete", "Teslim et"));
    ASSERT_NE(handIn, nullptr);
    const Engine::Rect handInPlace = Engine::RectTransform::Of(*handIn).WorldRect();
    Close();

    GameInstance::ClientInventoryHandlers->RequestEquipArmor({IndexOfNonEquipItem(Me(), IdOf("Ropeknot Ring")), 0}, {});
    WaitUntil([] { return WornIndex() >= 0; }, 3);
    TalkTo(kBorrun, kTown);
    OpenQuest(kQuest);
    EXPECT_EQ(Entry(Label("Complete", "Teslim et")), nullptr);
    EXPECT_TRUE(ShowsText(Label("Ropeknot Ring +3 is worn", "Halat Yüzük +3 takılı")));
    EXPECT_TRUE(ShowsText(Label("counts only in your bag", "yalnız çantandayken sayılır")));
    Engine::Node* abandon = Entry(Label("Abandon", "Vazgeç"));
    ASSERT_NE(abandon, nullptr);
    EXPECT_TRUE(ReachablePoint(*abandon));
    EXPECT_FALSE(Engine::RectTransform::Of(*abandon).WorldRect().Overlaps(handInPlace));
    SavePicture(fmt::format("worn_ring_{}_{}", GetParam().usesTouch ? "touch" : "desk", GetParam().language));
    for (const float across : {0.15f, 0.5f, 0.85f}) {
        PressQuickly(Vector2(handInPlace.x + across * handInPlace.width, handInPlace.y + handInPlace.height / 2));
        ASSERT_NE(RecordOf(kQuest), nullptr) << "a tap " << across << " across where the hand-in stood gave it up";
        if (!Dialog().IsVisible()) {
            TalkTo(kBorrun, kTown);
            OpenQuest(kQuest);
        }
    }
    Close();

    GameInstance::ClientInventoryHandlers->RequestUnEquipArmor({WornIndex(), -1}, {});
    WaitUntil([] { return WornIndex() < 0; }, 3);
    TalkTo(kBorrun, kTown);
    OpenQuest(kQuest);
    Choose(kQuest, Label("Complete", "Teslim et"));
    WaitUntil([] { return RecordOf(kQuest)->isComplete; }, 3);
}

/// Quest pages of passages of different heights, one after another.
class QuestButtons : public TalkWindows {
protected:
    /// One quick tap or click where a choice stood on another page, and whether that did what the choice there does.
    bool QuickPressDoes(const Engine::Rect& place, std::string_view quest, bool (*done)(const CharacterQuest*)) {
        PressQuickly(place.Center());
        return HoldsWithin([&] { return done(RecordOf(quest)); }, 3);
    }
};

// A quest page keeps its buttons at its foot whatever its passage and rewards hold, which scroll above them: a quick
// tap where Complete stood on Nuvela's short hand-in accepts her tall offer that follows, and Borrun's hand-in and
// offer take a tap where Accept and Complete stood at hers; giving a quest up never stands where either stood.
TEST_P(QuestButtons, AcceptAndCompleteStandInOnePlaceAndAbandonNeverWhereTheyStood) {
    const auto taken = [](const CharacterQuest* record) { return record != nullptr; };
    const auto handedIn = [](const CharacterQuest* record) { return record && record->isComplete; };
    TalkTo(kNuvela, kTown);
    OpenQuest("Where Is the Sea?");
    const Engine::Rect complete = PlaceOf(Label("Complete", "Teslim et"));
    ASSERT_GT(complete.width, 0.0f);
    Choose("Where Is the Sea?", Label("Complete", "Teslim et"));
    WaitUntil([] { return Entry(Label("Accept", "Kabul et")) != nullptr; }, 3);
    PassTime(0.5f);
    const Engine::Rect accept = PlaceOf(Label("Accept", "Kabul et"));
    EXPECT_TRUE(QuickPressDoes(complete, "Supper Hops", taken)) << "a tap where Complete stood left the offer open";
    Close();

    Me().Quests().Clear();
    CompleteTheStoryBefore(Me(), "Iron in the Mud");
    Me().Quests().Add(CharacterQuest::Create(IdOf("Iron in the Mud"), 0));
    PassTime(0.5f);
    TalkTo(kBorrun, kTown);
    OpenQuest("Iron in the Mud");
    const Engine::Rect abandon = PlaceOf(Label("Abandon", "Vazgeç"));
    ASSERT_GT(abandon.width, 0.0f);
    EXPECT_FALSE(abandon.Overlaps(complete)) << "Abandon stands where Complete stood, at " << abandon.y;
    EXPECT_FALSE(abandon.Overlaps(accept)) << "Abandon stands where Accept stood, at " << abandon.y;
    Close();

    MeetTasks("Iron in the Mud");
    TalkTo(kBorrun, kTown);
    OpenQuest("Iron in the Mud");
    EXPECT_FALSE(abandon.Overlaps(PlaceOf(Label("Complete", "Teslim et")))) << "Complete stands where Abandon stood";
    EXPECT_TRUE(QuickPressDoes(accept, "Iron in the Mud", handedIn)) << "a tap where Accept stood did not hand in";
    if (!Dialog().IsVisible()) {
        TalkTo(kBorrun, kTown);
    }
    OpenQuest("Thrice Hammered");
    EXPECT_TRUE(QuickPressDoes(complete, "Thrice Hammered", taken)) << "a tap where Complete stood did not accept";
}

// A quest's page opens at the top of its passage, its name in view, also where the page that the window showed before
// was scrolled down to its rewards: Oshka's offer of the salt run looked at to its last reward and taken, then Pell's
// hand-in, which opens the talk.
TEST_P(QuestButtons, APageOpensAtTheTopOfItsPassageAfterOneScrolledDownToItsRewards) {
    CompleteTheStoryBefore(Me(), "Salt Run");
    TalkTo(kOshka, kShoals);
    OpenQuest("Salt Run");
    UICharacterItemSelectionManager& rewards = Dialog().uiCharacterQuest->CacheRewardItemSelectionManager();
    ASSERT_GT(rewards.Count(), 0);
    Engine::Node& lastReward = rewards.Get(rewards.Count() - 1)->GetNode();
    if (GetParam().usesTouch) {
        SlideTo(lastReward);
    } else {
        ScrollTo(lastReward);
        TurnWheel(lastReward, -5.0f);
    }
    PassTime(0.5f);
    ASSERT_FALSE(ReachablePoint(Dialog().uiCharacterQuest->uiTextTitle->GetNode()))
        << "the offer was not scrolled down";
    Choose("Salt Run", Label("Accept", "Kabul et"));
    WaitUntil([] { return RecordOf("Salt Run") != nullptr; }, 3);
    PassTime(0.5f);
    Close();

    MeetTasks("Salt Run");
    TalkTo(kPell, kShoals);
    ASSERT_TRUE(ShowsQuest("Salt Run"));
    EXPECT_TRUE(ReachablePoint(Dialog().uiCharacterQuest->uiTextTitle->GetNode()))
        << "the hand-in opened below the quest's name";
    EXPECT_TRUE(ReachablePoint(Dialog().uiTextDescription->GetNode())) << "the hand-in opened below its first words";
}

/// A greeting whose quest lines come and go between two visits, with the story done up to a quest: what happens to
/// that quest before the second visit, and an entry of the greeting that stands on both.
struct Revisit {
    enum class Between { TakeTheOffer, HandIn, DoneElsewhere };

    const char* npc;
    const char* map;
    Between between;
    /// Offered at the first visit, or under way with its tasks met.
    const char* quest;
    const char* entry;
    const char* entryInTurkish;
};

const std::vector<Revisit> kRevisits{
    {kBorrun, kTown, Revisit::Between::HandIn, "Thrice Hammered", "Refine my equipment.", "Ekipmanımı yükselt."},
    {"Chandler Pimsa", kTown, Revisit::Between::DoneElsewhere, "Supper Hops", "Farewell.", "Hoşça kal."},
    {kOshka, kShoals, Revisit::Between::TakeTheOffer, "Iron in the Mud", "Guide me back to town.",
     "Beni kasabaya götür."},
};

class TalkEntries : public TalkWindows {};

// An NPC's own entries stand where they stood on the visit before, whatever quest lines came or went since: a quest
// handed in, a quest taken, or quests that a hand-in elsewhere brought. One quick tap or click at 5 frames a second
// where the entry stood on the first visit opens what it opened then.
TEST_P(TalkEntries, AnNpcsOwnEntriesStandWhereTheyStoodAsQuestLinesComeAndGo) {
    for (const Revisit& revisit : kRevisits) {
        SCOPED_TRACE(fmt::format("{}: {}", revisit.npc, revisit.entry));
        Me().Quests().Clear();
        CompleteTheStoryBefore(Me(), revisit.quest);
        if (revisit.between != Revisit::Between::TakeTheOffer) {
            Me().Quests().Add(CharacterQuest::Create(IdOf(revisit.quest), 0));
            MeetTasks(revisit.quest);
        }
        TalkTo(revisit.npc, revisit.map);
        Engine::Node* entry = Entry(Label(revisit.entry, revisit.entryInTurkish));
        ASSERT_NE(entry, nullptr);
        const Engine::Rect place = Engine::RectTransform::Of(*entry).WorldRect();
        const NpcDialogMenu& chosen = dynamic_cast<const NpcDialog&>(*Dialog().Data())
                                          .menus[entry->FindComponent<UINpcDialogMenu>()->Data().menuIndex];
        const BaseNpcDialog* page = chosen.isCloseMenu ? nullptr : chosen.dialog;
        switch (revisit.between) {
        case Revisit::Between::TakeTheOffer:
            OpenQuest(revisit.quest);
            Choose(revisit.quest, Label("Accept", "Kabul et"));
            WaitUntil([&] { return RecordOf(revisit.quest) != nullptr; }, 3);
            break;
        case Revisit::Between::HandIn:
            OpenQuest(revisit.quest);
            Choose(revisit.quest, Label("Complete", "Teslim et"));
            WaitUntil([&] { return RecordOf(revisit.quest)->isComplete; }, 3);
            break;
        case Revisit::Between::DoneElsewhere:
            break;
        }
        PassTime(0.5f);
        Close();
        if (revisit.between == Revisit::Between::DoneElsewhere) {
            CharacterQuest done = *RecordOf(revisit.quest);
            done.isComplete = true;
            Me().Quests().Set(IndexOf(Me().Quests(), IdOf(revisit.quest)), done);
            PassTime(0.5f);
        }

        TalkTo(revisit.npc, revisit.map);
        entry = Entry(Label(revisit.entry, revisit.entryInTurkish));
        ASSERT_NE(entry, nullptr);
        const Engine::Rect now = Engine::RectTransform::Of(*entry).WorldRect();
        EXPECT_LT(Engine::Math::Length(now.Center() - place.Center()), 0.5f)
            << "the entry moved from " << place.x << ", " << place.y << " to " << now.x << ", " << now.y
            << " since the visit before";
        PressQuickly(place.Center());
        if (page) {
            ASSERT_TRUE(Dialog().IsVisible()) << "the tap where the entry stood ended the talk";
            EXPECT_EQ(Dialog().Data(), page) << "the tap where the entry stood opened " << Dialog().Data()->Id();
        } else {
            EXPECT_FALSE(Dialog().IsVisible()) << "the tap where the entry stood opened another page";
        }
        Close();
    }
}

/// A quest handed in to the NPC who greets with it, and the page that follows the hand-in.
struct HandIn {
    const char* npc;
    const char* map;
    const char* quest;
};

const std::vector<HandIn> kHandIns{
    {kBorrun, kTown, "Iron in the Mud"},
    {kBorrun, kTown, "Thrice Hammered"},
    {kOshka, kShoals, "A Trick of the Trade"},
};

class HandInPages : public TalkWindows {
protected:
    /// An entry of the talk as it stands: its text, its place, and what choosing it does there.
    struct Placed {
        std::string title;
        Engine::Rect place;
        bool isQuestLine;
        bool ends;
        const BaseNpcDialog* opens;
    };

    /// Every entry that the talk offers, in both columns.
    static std::vector<Placed> Offered() {
        std::vector<Placed> entries;
        const auto* page = dynamic_cast<const NpcDialog*>(Dialog().Data());
        for (UINpcDialogMenu* entry : Dialog().FindAllInChildren<UINpcDialogMenu>()) {
            const int index = entry->Data().menuIndex;
            if (entry->GetNode().IsActive() && page && index >= 0 && index < std::ssize(page->menus)) {
                const NpcDialogMenu& menu = page->menus[index];
                entries.push_back({entry->Data().title, Engine::RectTransform::Of(entry->GetNode()).WorldRect(),
                                   menu.ComesAndGoes(), menu.isCloseMenu || !menu.dialog,
                                   menu.isCloseMenu ? nullptr : menu.dialog});
            }
        }
        return entries;
    }

    /// Hands the quest in to the NPC who greets with it, from the greeting, and leaves the page that follows open.
    /// Gives what the greeting offered, and where.
    std::vector<Placed> HandInFromTheGreeting(const HandIn& handIn) {
        ReadyToHandIn(handIn.quest);
        TalkTo(handIn.npc, handIn.map);
        const BaseNpcDialog* greetingPage = Dialog().Data();
        std::vector<Placed> greeting = Offered();
        HandInFromTheTalk(handIn.quest);
        EXPECT_TRUE(Dialog().IsVisible());
        const auto* page = dynamic_cast<const NpcDialog*>(Dialog().Data());
        EXPECT_NE(page, greetingPage) << "the hand-in went back to the greeting";
        EXPECT_TRUE(page && page->type == NpcDialogType::Normal) << (page ? page->Id() : "no page");
        ExpectWithinTheScreen(handIn.quest);
        return greeting;
    }

    /// Hands the quest in to the NPC who greets with it; then each of the greeting's own entries stands on the page
    /// that follows where it stood, and a quick press there does what it did on the greeting: a service opens its page,
    /// Farewell ends the talk. The page is handed in afresh for each entry.
    void HandInAndPressWhereTheGreetingsEntriesStood(const HandIn& handIn) {
        SCOPED_TRACE(fmt::format("{}: {}", handIn.npc, handIn.quest));
        const std::vector<Placed> first = HandInFromTheGreeting(handIn);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<Placed> own;
        std::ranges::copy_if(first, std::back_inserter(own), [](const Placed& entry) { return !entry.isQuestLine; });
        ASSERT_GT(own.size(), 1u) << "the greeting offers nothing but Farewell";
        for (std::size_t tried = 0; tried < own.size(); ++tried) {
            const Placed& was = own[tried];
            SCOPED_TRACE(was.title);
            if (tried > 0) {
                Close();
                HandInFromTheGreeting(handIn);
                ASSERT_FALSE(HasFatalFailure());
            }
            const BaseNpcDialog* page = Dialog().Data();
            for (const Placed& entry : Offered()) {
                if (entry.title == was.title) {
                    EXPECT_LT(Engine::Math::Length(entry.place.Center() - was.place.Center()), 0.5f)
                        << entry.title << " stands at " << entry.place.x << ", " << entry.place.y
                        << ", on the greeting at " << was.place.x << ", " << was.place.y;
                } else if (!entry.isQuestLine) {
                    EXPECT_FALSE(entry.place.Contains(was.place.Center()))
                        << entry.title << " stands where " << was.title << " stood";
                }
            }
            PressQuickly(was.place.Center());
            if (was.ends) {
                EXPECT_FALSE(Dialog().IsVisible())
                    << "a tap where " << was.title << " stood left " << page->Id() << " open";
            } else {
                ASSERT_TRUE(Dialog().IsVisible()) << "a tap where " << was.title << " stood ended the talk";
                EXPECT_EQ(Dialog().Data(), was.opens)
                    << "a tap where " << was.title << " stood opened " << Dialog().Data()->Id();
            }
        }
        Close();
    }
};

// The page that follows a hand-in keeps the greeting's own entries in their rows: a quick tap or click at 5 frames a
// second where a service or Farewell stood on the greeting opens the service, or ends the talk, as it did there.
TEST_P(HandInPages, EachOfTheGreetingsOwnEntriesStandsAndWorksWhereItStood) {
    for (const HandIn& handIn : kHandIns) {
        HandInAndPressWhereTheGreetingsEntriesStood(handIn);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// The quest that a page after a hand-in offers stands where the greeting had the quest just handed in, however much
// longer the page's words run, and a quick tap there opens its offer.
TEST_P(HandInPages, TheNextQuestStandsWhereTheGreetingHadTheQuestHandedIn) {
    const std::vector<std::pair<HandIn, const char*>> handIns{
        {{kBorrun, kTown, "Iron in the Mud"}, "Thrice Hammered"},
        {{kOshka, kShoals, "A Trick of the Trade"}, "Iron in the Mud"},
        {{kOshka, kShoals, "The Thirsty Three"}, "The Dame's Due"},
    };
    for (const auto& [handIn, next] : handIns) {
        SCOPED_TRACE(fmt::format("{}: {}", handIn.npc, handIn.quest));
        const std::vector<Placed> greeting = HandInFromTheGreeting(handIn);
        ASSERT_FALSE(HasFatalFailure());
        const auto handedIn = std::ranges::find(greeting, TitleOf(handIn.quest), &Placed::title);
        ASSERT_NE(handedIn, greeting.end()) << "the greeting had no line for " << handIn.quest;
        const std::vector<Placed> page = Offered();
        const auto offer = std::ranges::find(page, TitleOf(next), &Placed::title);
        ASSERT_NE(offer, page.end()) << "the page after the hand-in offers no " << next;
        EXPECT_LT(Engine::Math::Length(offer->place.Center() - handedIn->place.Center()), 0.5f)
            << next << " stands at " << offer->place.x << ", " << offer->place.y << ", the quest handed in stood at "
            << handedIn->place.x << ", " << handedIn->place.y;
        PressQuickly(handedIn->place.Center());
        EXPECT_TRUE(ShowsQuest(next)) << "a tap where the quest line stood opened no offer of " << next;
        Close();
    }
}

// On the Weir the herald greets with fewer entries than in town, and the page after Hold the Weir is handed in to him
// there keeps the rows of the greeting the player met on the Weir.
TEST_P(HandInPages, OnTheWeirThePageAfterAHandInKeepsTheRowsOfTheHeraldThere) {
    Me().SetLevel(30);
    Me().SetGold(Me().Gold() + 3000);
    ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Lone Crew"})), "done");
    WaitUntil([] { return GameInstance::JoinedGuild.has_value(); });
    SetSiegeHours(*Engine::Content::Find<GuildWar::GuildWarMapInfo>(kWeir), {});
    HandInAndPressWhereTheGreetingsEntriesStood({kYelkin, kWeir, "Hold the Weir"});
}

class PellsRows : public TalkWindows {
protected:
    static float SpeechHeight() { return Engine::RectTransform::Of(Dialog().uiTextDescription->GetNode()).Size().y; }

    /// Expects the entry that reads so where it stood on the visit before.
    static void ExpectWhereItStood(const std::string& title, const Engine::Rect& stood, std::string_view visit) {
        const Engine::Rect place = PlaceOf(title);
        ASSERT_GT(place.width, 0.0f) << visit << " offers no " << title;
        EXPECT_LT(Engine::Math::Length(place.Center() - stood.Center()), 0.5f)
            << title << " stands at " << place.x << ", " << place.y << " on " << visit << ", on the visit before at "
            << stood.x << ", " << stood.y;
    }
};

// Pell's pages say more or less, and her entries stand where they stood on the visit before: Farewell on her short
// greeting, on the long page after the salt run is handed in, and on the greeting again, and the new quest that the
// long page offers where the greeting then offers it. A quick tap or click where an entry stood does what it did.
TEST_P(PellsRows, EachEntryStandsWhereItStoodWhateverHerPageSays) {
    const std::string farewell = Label("Farewell.", "Hoşça kal.");
    const std::string offer = TitleOf("The Thirsty Three");
    CompleteTheStoryBefore(Me(), "Salt Run");
    TalkTo(kPell, kShoals);
    ASSERT_EQ(PlaceOf(offer).width, 0.0f) << "the greeting offers the next quest before the salt run";
    const Engine::Rect farewellPlace = PlaceOf(farewell);
    ASSERT_GT(farewellPlace.width, 0.0f);
    const float greetingsWords = SpeechHeight();
    Close();

    Me().Quests().Add(CharacterQuest::Create(IdOf("Salt Run"), 0));
    MeetTasks("Salt Run");
    TalkTo(kPell, kShoals);
    ASSERT_TRUE(ShowsQuest("Salt Run"));
    Choose("Salt Run", Label("Complete", "Teslim et"));
    WaitUntil([] { return RecordOf("Salt Run")->isComplete; }, 3);
    PassTime(0.5f);
    ASSERT_TRUE(Dialog().IsVisible());
    const BaseNpcDialog* handedIn = Dialog().Data();
    ASSERT_GT(SpeechHeight(), greetingsWords) << "the page after the salt run says no more than the greeting";
    ExpectWithinTheScreen("the page after the salt run");
    ExpectWhereItStood(farewell, farewellPlace, "the page after the salt run");
    const Engine::Rect offerPlace = PlaceOf(offer);
    ASSERT_GT(offerPlace.width, 0.0f) << "the page after the salt run offers no next quest";
    PressQuickly(farewellPlace.Center());
    EXPECT_FALSE(Dialog().IsVisible()) << "a tap where Farewell stood left " << handedIn->Id() << " open";
    Close();

    TalkTo(kPell, kShoals);
    ASSERT_NE(Dialog().Data(), handedIn);
    ExpectWhereItStood(farewell, farewellPlace, "the greeting");
    ExpectWhereItStood(offer, offerPlace, "the greeting");
    PressQuickly(offerPlace.Center());
    EXPECT_TRUE(ShowsQuest("The Thirsty Three")) << "a tap where the offer stood opened no offer";
}

class TalkBesideTheWork : public TalkWindows {
protected:
    /// Every entry that the talk offers, by its text, where it stands.
    static std::vector<std::pair<std::string, Engine::Rect>> Offered() {
        std::vector<std::pair<std::string, Engine::Rect>> entries;
        for (UINpcDialogMenu* entry : Dialog().FindAllInChildren<UINpcDialogMenu>()) {
            if (entry->GetNode().IsActive() && entry->Data().menuIndex >= 0) {
                entries.emplace_back(entry->Data().title, Engine::RectTransform::Of(entry->GetNode()).WorldRect());
            }
        }
        return entries;
    }

    /// Expects each entry that the talk offers where the same entry stood on the greeting.
    static void ExpectWhereTheyStood(const std::vector<std::pair<std::string, Engine::Rect>>& greeting,
                                     std::string_view page) {
        const auto offered = Offered();
        ASSERT_FALSE(offered.empty()) << page << " offers nothing";
        for (const auto& [title, place] : offered) {
            const auto stood = std::ranges::find(greeting, title, &std::pair<std::string, Engine::Rect>::first);
            ASSERT_NE(stood, greeting.end()) << page << " offers " << title << ", which the greeting did not";
            EXPECT_LT(Engine::Math::Length(place.Center() - stood->second.Center()), 0.5f)
                << title << " stands at " << place.x << ", " << place.y << " on " << page << ", on the greeting at "
                << stood->second.x << ", " << stood->second.y;
        }
    }

    static bool IsRefining() { return FindWidget("Workshop/Refine") != nullptr; }

    /// Chooses the ring for the waiting refine window from the bag, opening the bag where it is not open.
    void ChooseTheRing() {
        if (!FindWidget("Items/Bag")) {
            OpenPanel("TouchMenu/OpenBag", Engine::KeyCode::I);
            WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 3);
            PassTime(0.3f);
        }
        Press(BagCellOf("Ropeknot Ring"));
        if (!FindWidget("Workshop/Refine/HasItem")) {
            WaitUntil([] { return FindWidget("Bag/Details/Buttons/Refine") != nullptr; }, 3);
            Press("Bag/Details/Buttons/Refine");
        }
        WaitUntil([] { return FindWidget("Workshop/Refine/HasItem") != nullptr; }, 3);
        PassTime(0.5f);
    }
};

// The smith's refine window stays open when his talk ends, and a player who talks to him again, whether the window
// still waits for an item or has the ring chosen from the bag, meets every entry of his greeting where it stood before
// the window opened, with every window's close button still in reach: a quick tap or click where Thrice Hammered stood
// opens its offer, and a tap on the refine window's close button closes it and leaves the talk open. The window that
// made way opens in its own place the next time.
TEST_P(TalkBesideTheWork, TheSmithsEntriesStandWhereTheyStoodWhileHisRefineWindowIsOpen) {
    CompleteTheStoryBefore(Me(), "Thrice Hammered");
    Give(Me(), "Ropeknot Ring");
    TalkTo(kBorrun, kTown);
    const auto greeting = Offered();
    const auto hammered =
        std::ranges::find(greeting, TitleOf("Thrice Hammered"), &std::pair<std::string, Engine::Rect>::first);
    ASSERT_NE(hammered, greeting.end());
    std::optional<Engine::Rect> refine;
    for (const bool choosesTheRing : {false, true}) {
        SCOPED_TRACE(choosesTheRing ? "with the ring chosen" : "waiting for an item");
        if (Dialog().IsVisible()) {
            Close();
            TalkTo(kBorrun, kTown);
        }
        Press(*Entry(Label("Refine my equipment.", "Ekipmanımı yükselt.")));
        Press(*Entry(Label("Refine Item", "Eşya Yükselt")));
        WaitUntil(IsRefining, 3);
        PassTime(0.5f);
        ASSERT_FALSE(Dialog().IsVisible()) << "the talk stayed open beside the refine window";
        EXPECT_EQ(ScreenRectOf("Workshop/Refine"), refine.value_or(ScreenRectOf("Workshop/Refine")))
            << "the refine window opened where the talk had moved it";
        refine = ScreenRectOf("Workshop/Refine");
        if (choosesTheRing) {
            ChooseTheRing();
            ASSERT_FALSE(HasFatalFailure());
        }

        TalkTo(kBorrun, kTown);
        ASSERT_TRUE(IsRefining()) << "talking again closed the refine window";
        ExpectWhereTheyStood(greeting, "the greeting beside the refine window");
        ExpectWithinTheScreen("the greeting beside the refine window");
        PressQuickly(hammered->second.Center());
        EXPECT_TRUE(ShowsQuest("Thrice Hammered")) << "a tap where Thrice Hammered stood opened no offer";
        ASSERT_TRUE(IsRefining());
        Press(WidgetNamed("Workshop/Refine/TitleBar/Close"));
        EXPECT_FALSE(IsRefining()) << "the refine window's close button did not close it";
        EXPECT_TRUE(Dialog().IsVisible()) << "closing the refine window ended the talk";
    }
}

// Pimsa's page after a craft keeps the rows of her greeting, however tall each of them is: Farewell stands where it
// stood on the greeting, and a quick tap or click there ends the talk.
TEST_P(TalkBesideTheWork, PimsasFarewellStandsWhereItStoodOnHerGreetingAfterACraft) {
    Give(Me(), "Driftwood", 2);
    Me().SetGold(Me().Gold() + 100);
    TalkTo("Chandler Pimsa", kTown);
    const auto greeting = Offered();
    const BaseNpcDialog* greetingPage = Dialog().Data();
    Press(*Entry(Label("Make me a Ropeknot Ring.", "Bana bir Halat Yüzük yap.")));
    Press(*Entry(Label("Craft", "Üret")));
    WaitUntil([] { return Held(Me(), "Ropeknot Ring") > 0; }, 3);
    PassTime(0.5f);
    ASSERT_TRUE(Dialog().IsVisible());
    ASSERT_NE(Dialog().Data(), greetingPage) << "the craft went back to the greeting";
    ExpectWithinTheScreen("the page after the craft");
    ExpectWhereTheyStood(greeting, "the page after the craft");
    const Engine::Rect farewell = PlaceOf(Label("Farewell.", "Hoşça kal."));
    PressQuickly(farewell.Center());
    EXPECT_FALSE(Dialog().IsVisible()) << "a tap where Farewell stood left the talk open";
}

/// After a step of the story is handed in, who has the next one for the player: a name that reads the same in both
/// languages, and whether she wears the mark of a new quest on the map where the step was handed in.
struct NextStep {
    const char* quest;
    const char* nextGiver;
    bool isMarked;
};

const std::vector<NextStep> kNextSteps{
    {"Where Is the Sea?", "Nuvela", true},
    {"Supper Hops", "Oshka", true},
    {"A Trick of the Trade", "Oshka", true},
    {"Iron in the Mud", "Borrun", true},
    // She waits on the Shoals.
    {"Thrice Hammered", "Oshka", false},
    {"Salt Run", "Pell", true},
    {"The Thirsty Three", "Oshka", true},
    {"The Dame's Due", "Oshka", true},
    // His quest asks for a guild.
    {"Let It In", "Yelkin", false},
};

class NextStoryStep : public TalkWindows {
protected:
    /// The NPC of this map whose name holds this one.
    static const NpcEntity* NpcHere(std::string_view name) {
        for (const NpcEntity* npc : Engine::Scenes::FindAll<NpcEntity>()) {
            if (npc->Title().find(name) != std::string::npos) {
                return npc;
            }
        }
        return nullptr;
    }

    static bool IsMarkedAsOffering(const NpcEntity& npc) {
        const auto* marks = npc.questIndicatorContainer->FindInChildren<NpcQuestIndicator>();
        return marks && marks->haveNewQuestsIndicator->IsActive();
    }

    /// The words of the quest that the journal shows when the player opens it.
    std::string JournalWords() {
        OpenPanel("TouchMenu/OpenQuests", Engine::KeyCode::J);
        WaitUntil([] { return FindWidget("Quests/QuestDetails/QuestDescription") != nullptr; }, 5);
        PassTime(0.3f);
        const std::string words =
            WidgetNamed("Quests/QuestDetails/QuestDescription").FindComponent<Engine::Label>()->PlainText();
        Press(WidgetNamed("Quests").FindComponent<UIWindow>()->closeButton->GetNode());
        return words;
    }
};

// Once a step of the story is handed in and the talk is over, with no quest under way, the screen leads the player to
// whoever has the next step: the mark of a new quest over her head where she stands on the same map, and in every case
// the journal, which opens on the step just finished, whose words name her.
TEST_P(NextStoryStep, IsShownOnceAStepIsHandedIn) {
    for (const NextStep& next : kNextSteps) {
        SCOPED_TRACE(next.quest);
        const auto step = std::ranges::find(kStory, std::string_view(next.quest), &StoryQuest::title);
        GoTo(step->takersMap);
        ReadyToHandIn(next.quest);
        TalkTo(step->taker, step->takersMap);
        HandInFromTheTalk(next.quest);
        Close();
        PassTime(1);
        ASSERT_FALSE(HasFatalFailure());
        if (!next.isMarked) {
            SavePicture(fmt::format("next_story_step_{}_{}", GetParam().language, _pictures++));
        }
        if (next.isMarked) {
            const NpcEntity* giver = NpcHere(next.nextGiver);
            ASSERT_NE(giver, nullptr);
            EXPECT_TRUE(IsMarkedAsOffering(*giver)) << next.nextGiver << " wears no mark of a new quest";
        }
        const std::string words = JournalWords();
        EXPECT_NE(words.find(next.nextGiver), std::string::npos) << "the journal reads: " << words;
    }
}

INSTANTIATE_TEST_SUITE_P(, NextStoryStep,
                         testing::Values(Setting{true, 1280, 720, "TR", 5}, Setting{false, 1024, 768, "ENG", 15}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, TalkBesideTheWork,
                         testing::Values(Setting{true, 1280, 720, "ENG", 5}, Setting{false, 1024, 768, "TR", 15},
                                         Setting{true, 2400, 1080, "TR", 5}, Setting{false, 2400, 1080, "ENG", 15},
                                         Setting{true, 1024, 768, "ENG", 15}, Setting{false, 1280, 720, "TR", 5}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, PellsRows,
                         testing::Values(Setting{true, 1280, 720, "ENG", 5}, Setting{false, 1024, 768, "TR", 15},
                                         Setting{true, 1024, 768, "TR", 15}, Setting{false, 1280, 720, "ENG", 5}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, HandInPages,
                         testing::Values(Setting{true, 1280, 720, "ENG", 5}, Setting{false, 1024, 768, "TR", 5},
                                         Setting{true, 2400, 1080, "TR", 5}, Setting{false, 1280, 720, "ENG", 5},
                                         Setting{true, 1024, 768, "TR", 15}, Setting{false, 1280, 720, "TR", 15}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, TalkEntries,
                         testing::Values(Setting{true, 1280, 720, "ENG", 5}, Setting{false, 1024, 768, "TR", 5},
                                         Setting{true, 2400, 1080, "TR", 5}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, WornQuestRing,
                         testing::Values(Setting{true, 1280, 720, "TR", 5}, Setting{false, 1024, 768, "ENG", 15}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, QuestButtons,
                         testing::Values(Setting{true, 1280, 720, "ENG", 5}, Setting{false, 1024, 768, "TR", 5},
                                         Setting{true, 2400, 1080, "TR", 5}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(, TalkWindows,
                         testing::Values(Setting{true, 1280, 720, "ENG", 5}, Setting{true, 1280, 720, "TR", 15},
                                         Setting{true, 1024, 768, "ENG", 15}, Setting{true, 1024, 768, "TR", 5},
                                         Setting{false, 1280, 720, "ENG", 15}, Setting{false, 1280, 720, "TR", 5},
                                         Setting{false, 1024, 768, "ENG", 5}, Setting{false, 1024, 768, "TR", 15}),
                         testing::PrintToStringParamName());

/// The entry of the open talk that reads so, in the guest's own screen.
Engine::Node* GuestsEntry(const std::string& title) {
    for (UINpcDialogMenu* entry :
         Engine::Scenes::Find<UINpcDialog>(Engine::Inactive::Include)->FindAllInChildren<UINpcDialogMenu>()) {
        if (entry->GetNode().IsActive() && entry->Data().title == title) {
            return &entry->GetNode();
        }
    }
    return nullptr;
}

/// Guest: talks to Anchorsmith Borrun, taps the entry that reads so at 5 frames a second, and checks that the host
/// answers with the page that the entry leads to, and that it stands in the column named.
void TapBorrunsEntry(const std::string& titleAndColumn) {
    const auto colon = titleAndColumn.find('|');
    const std::string title = titleAndColumn.substr(0, colon);
    const std::string column = titleAndColumn.substr(colon + 1);
    NpcEntity& borrun = NpcNamed(kBorrun);
    Me().NpcAction().CallCmdNpcActivate(borrun.GetObjectId());
    WaitUntil(IsTalking, 3);
    PassTime(0.5f);
    auto& dialog = *Engine::Scenes::Find<UINpcDialog>(Engine::Inactive::Include);
    Engine::Node* entry = GuestsEntry(title);
    ASSERT_NE(entry, nullptr) << title;
    const Engine::Node* columnNode = dialog.GetNode().FindDescendant(column);
    ASSERT_NE(columnNode, nullptr) << "the talk has no column " << column;
    EXPECT_TRUE(entry->IsChildOf(*columnNode)) << title << " stands outside " << column;
    const auto& greeting = dynamic_cast<const NpcDialog&>(*dialog.Data());
    const BaseNpcDialog* page = greeting.menus[entry->FindComponent<UINpcDialogMenu>()->Data().menuIndex].dialog;
    ASSERT_NE(page, nullptr);
    {
        SlowFrames slow(5);
        ClickOnArrival(*entry);
        WaitUntil([&] { return dialog.Data() != &greeting; }, 3);
    }
    EXPECT_EQ(dialog.Data(), page) << "the tap on " << title << " opened " << dialog.Data()->Id();
    ClickOnArrival(dialog.FindComponent<UIWindow>()->closeButton->GetNode());
    WaitUntil([] { return !IsTalking(); }, 3);
}

// A guest talks to Anchorsmith Borrun, who offers a quest beside his own entries: the quest's line stands in the
// right-hand column, his own entries in the left. A tap on each opens, as the host answers it, the page it leads to.
TEST(TalkColumns, AGuestsTapInEitherColumnOpensThePageItLeadsTo) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior", "Mira"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    CompleteTheStoryBefore(visitor, "Thrice Hammered");
    // The host places the guest before him, as a walk there would.
    const NpcEntity& borrun = NpcNamed(kBorrun);
    const Vector3 facing = borrun.GetNode().Forward();
    visitor.Teleport(borrun.Position() + facing * 2.0f, Math::LookRotation(-facing), false);
    PassTime(1);
    guest.Do(TapBorrunsEntry, "Refine my equipment.|Choices");
    guest.Do(TapBorrunsEntry, "Thrice Hammered|Offers");
}

} // namespace
} // namespace Fenwyr
