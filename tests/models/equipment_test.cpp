/*
 * Checks how a model turns an outfit into pieces on its sockets: which piece shows, where it
 * hangs, what it looks like and which bones bend it. Most tests change a template or build an
 * outfit, dress an instance, and then inspect the nodes below it or the pieces that Equipment()
 * finds by position. Templates have to be changed before they are instantiated, since the copies
 * are what the tests dress. Tests about problems listen to the log and count the warnings that
 * name the template at fault.
 */
#include "engine/base/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "model_sampler.hpp"
#include "models/character_model_manager.hpp"
#include "models/effects/game_effect.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "models/equipment/container_setters.hpp"

#include <functional>

namespace Fenwyr {
namespace {

using namespace Engine;

class Equipment : public ModelSampler {
protected:
    // Applies all parts of the outfit in one call and then runs for 0.3, so that the checks after
    // it see finished pieces and not a rebuild still under way.
    void Dress(BaseCharacterModel& model, const CharacterOutfit& outfit) const {
        model.SetEquipItemsImmediately(outfit.equipItems, outfit.selectableWeaponSets, outfit.equipWeaponSet,
                                       outfit.isWeaponsSheathed);
        Run(0.3f);
    }

    /// Puts the coat that bends by bone names on two copies of the template, checks each, and gives the warnings that
    /// mention `about`.
    std::vector<std::string> CoatTwoCopies(const char* templateKey, std::string_view about,
                                           const std::function<void(BaseCharacterModel&)>& check) const {
        std::vector<std::string> warnings;
        // The listener holds warnings by reference and is declared after it, so it is destroyed
        // first and cannot write to a vector that is gone.
        const Log::Listener listener([&](const Log::Entry& entry) {
            if (entry.message.find(about) != std::string::npos) {
                warnings.push_back(entry.message);
            }
        });
        const Node& source = *Content::Find<Node>(templateKey);
        // Two copies are needed to tell "once for the template" from "once for each wearer": the
        // second copy meets the same problem and must add no warning.
        for (int copy = 0; copy < 2; ++copy) {
            BaseCharacterModel& wearer = *Instantiate(source).FindComponent<BaseCharacterModel>();
            Dress(wearer, {.equipItems = {Item("Coat By Names")}});
            check(wearer);
        }
        return warnings;
    }

    // Counts direct children only, whoever put them there, so a node that a test adds to the
    // socket counts too. The socket must exist, because the result of the search is used
    // unchecked.
    static int CountIn(const BaseCharacterModel& model, std::string_view socket) {
        return model.GetNode().FindDescendant(socket)->ChildCount();
    }
};

TEST_F(Equipment, WeaponsHangInTheHandOrOnTheBack) {
    // Pieces shed their colliders of either world.
    Content::Find<Node>("templates/cutlass")->FindDescendant("Tip")->AddComponent<BoxCollider2D>();
    BaseCharacterModel& hero = Model("Playable");
    // A node on the socket that is no piece of equipment. It has to outlive all the changes of
    // weapon below, which the Ref shows by still being true at the end.
    const Ref<Node> ornament = Node::Create("Ornament", hero.GetNode().FindDescendant("BackSocket"));
    const EquipWeapons cutlass{.rightHand = Item("Cutlass")};
    // Each case gives the weapon set in use, whether it is sheathed, and the cutlasses expected in
    // hand and on the back. With set 0 drawn, one is in hand and the other set's is on the back;
    // sheathed, both are on the back. The number 255 names neither of the two sets, so nothing is
    // drawn and both hang on the back again.
    const std::tuple<std::uint8_t, bool, int, int> cases[] = {
        {0, false, 1, 1}, {0, true, 0, 2}, {1, false, 1, 1}, {255, false, 0, 2}};
    for (const auto& [weaponSet, isSheathed, inHand, onBack] : cases) {
        Dress(hero, {{}, {cutlass, cutlass}, weaponSet, isSheathed});
        EXPECT_EQ(CountIn(hero, "RightHandSocket"), inHand);
        // One is taken off for the ornament, which shares the socket with the weapons.
        EXPECT_EQ(CountIn(hero, "BackSocket") - 1, onBack);
        // The model offers a point for missiles to leave from only while a weapon is in the right
        // hand.
        EXPECT_EQ(hero.GetRightHandMissileDamageTransform() != nullptr, inHand == 1);
    }
    EXPECT_TRUE(ornament);
    EXPECT_FALSE(hero.FindInChildren<Collider>());
}

TEST_F(Equipment, RequestsDuringALoadEndWithTheLatest) {
    BaseCharacterModel& model = Model("Animator");
    std::vector<std::string> shown;
    model.onInstantiatedEquipment.Add([&](const EquipmentModel& piece, auto&&...) { shown.push_back(piece.item.id); });
    // All three requests come before any Run. Only two pieces are announced for them, and the
    // Cutlass in hand has level 3, so the request for level 2 is overtaken without a piece of its
    // own.
    model.SetOutfit(Holding("Whale Knife"));
    model.SetOutfit(Holding("Cutlass", 2));
    model.SetOutfit(Holding("Cutlass", 3));
    Run(0.3f);
    EXPECT_EQ(shown, std::vector<std::string>({"Whale Knife", "Cutlass"}));
    EXPECT_EQ(model.GetRightHandEquipmentEntity()->Item().level, 3);

    // A return to the pool ends a rebuild in the middle of its load, and that must not block the next.
    KeyedAssets::ReleaseAll();
    // The assets were just released, so the knife must load again and EndLife comes while that
    // load is pending. The empty outfit must then be obeyed, and the late knife must not turn up
    // in the hand.
    model.SetOutfit(Holding("Whale Knife"));
    model.GetNode().EndLife();
    model.SetOutfit({});
    Run(0.3f);
    EXPECT_EQ(CountIn(model, "RightHandSocket"), 0);
}

TEST_F(Equipment, TheLookFollowsLevelSocketsAndTheWearersVisibility) {
    BaseCharacterModel& hero = Model("Playable");
    // The part is looked up anew at each call, because dressing may have replaced the piece that
    // an earlier call found.
    const auto part = [&](std::string_view name) {
        return hero.Equipment().FindObject("RightHand")->FindDescendant(name);
    };
    // One level for each look: 1 shows neither ornament, 7 only the sparks and 12 only the flames.
    // With nothing socketed, the bead stays off and the pommel keeps its knot.
    for (const int level : {1, 7, 12}) {
        Dress(hero, Holding("Cutlass", level));
        EXPECT_EQ(part("Sparks")->IsActiveSelf(), level == 7);
        EXPECT_EQ(part("Flames")->IsActiveSelf(), level == 12);
        EXPECT_FALSE(part("Bead")->IsActiveSelf());
        EXPECT_TRUE(part("Pommel")->FindChild("Knot"));
    }

    // The model is hidden before it is dressed, so the new piece has to take over a state that was
    // set before it existed.
    hero.Manager()->SetIsHide(CharacterModelManager::HIDE_SETTER_ENTITY, true);
    CharacterOutfit beaded = Holding("Cutlass", 9);
    beaded.selectableWeaponSets[0].rightHand.sockets = {0, IdOf("Bead")};
    Dress(hero, beaded);
    // Showing the weapons must not undo the hiding of the whole entity, so the mesh stays
    // unrendered and the flames stay off.
    hero.SetWeaponsVisible(true);
    EXPECT_TRUE(part("Mesh")->FindComponent<Renderer>()->forceRenderingOff);
    EXPECT_FALSE(part("Flames")->IsActiveSelf());

    // Lifting the hiding is enough to bring out the mesh, the flames and the bead; the hero is not
    // dressed again.
    hero.Manager()->SetIsHide(CharacterModelManager::HIDE_SETTER_ENTITY, false);
    EXPECT_FALSE(part("Mesh")->FindComponent<Renderer>()->forceRenderingOff);
    EXPECT_TRUE(part("Flames")->IsActive());
    EXPECT_TRUE(part("Bead")->IsActive());
    // The pommel's knot gives way to the socketed gem.
    EXPECT_EQ(part("Pommel")->Children().size(), 1u);
    EXPECT_TRUE(part("Pommel")->FindChild("Gem"));
}

// A pickup puts the weapons away while the wearer stays in sight; a refined blade's flames go with it.
TEST_F(Equipment, AWeaponPutAwayTakesItsLevelsOrnamentsWithIt) {
    BaseCharacterModel& hero = Model("Playable");
    Dress(hero, Holding("Cutlass", 12));
    Node& held = *hero.Equipment().FindObject("RightHand");
    const Renderer& mesh = *held.FindDescendant("Mesh")->FindComponent<Renderer>();
    const Node& flames = *held.FindDescendant("Flames");
    // Hiding comes first, so that the second pass proves the same piece gets back both its mesh
    // and its flames.
    for (const bool isVisible : {false, true}) {
        hero.SetWeaponsVisible(isVisible);
        EXPECT_EQ(mesh.forceRenderingOff, !isVisible);
        EXPECT_EQ(flames.IsActiveSelf(), isVisible);
    }
}

// The piece in hand is kept when only its item's sockets or copy change, and still shows what is socketed.
TEST_F(Equipment, TheHeldPieceFollowsItsSocketsWithoutBeingMadeAgain) {
    BaseCharacterModel& hero = Model("Playable");
    Dress(hero, Holding("Cutlass", 9));
    // A piece made again would be another node, so comparing with this one later shows whether it
    // was kept.
    const Ref<Node> held = hero.Equipment().FindObject("RightHand");
    ASSERT_TRUE(held);

    CharacterOutfit beaded = Holding("Cutlass", 9);
    beaded.selectableWeaponSets[0].rightHand.sockets = {0, IdOf("Bead")};
    CharacterOutfit otherCopy = Holding("Cutlass", 9);
    otherCopy.selectableWeaponSets[0].rightHand.id = "Second Cutlass";
    // The cases run in this order on one hero. The first adds the bead; the second changes the id
    // and also takes the bead out, so the gem must disappear from a piece that is still the same
    // node.
    const std::pair<const CharacterOutfit*, bool> cases[] = {{&beaded, true}, {&otherCopy, false}};
    for (const auto& [outfit, hasBead] : cases) {
        Dress(hero, *outfit);
        EXPECT_EQ(hero.Equipment().FindObject("RightHand"), held.Get());
        // The node stays, but its entity must carry the new item, or it would go on reporting the
        // old id.
        EXPECT_EQ(hero.GetRightHandEquipmentEntity()->Item().id, outfit->selectableWeaponSets[0].rightHand.id);
        EXPECT_EQ(held->FindDescendant("Bead")->IsActiveSelf(), hasBead);
        EXPECT_EQ(held->FindDescendant("Pommel")->FindChild("Gem") != nullptr, hasBead);
    }
}

// A piece for a socket that the model lacks is left off, and only the first copy of the template to meet it says so.
TEST_F(Equipment, AMissingSocketIsToldOnceWithTheTemplatesName) {
    RelatedData::Register(Content::Find<BaseItem>("Charm"));
    std::vector<std::string> warnings;
    const Log::Listener listener([&](const Log::Entry& entry) {
        if (entry.message.find("Satchel") != std::string::npos) {
            warnings.push_back(entry.message);
        }
    });
    const Node& source = *Content::Find<Node>("templates/animator");
    BaseCharacterModel& first = *Instantiate(source).FindComponent<BaseCharacterModel>();
    BaseCharacterModel& second = *Instantiate(source).FindComponent<BaseCharacterModel>();
    // The first copy also gets a cutlass, to show that a piece without a socket does not keep the
    // others from being put on.
    Dress(first, {.equipItems = {Item("Charm")}, .selectableWeaponSets = {{.rightHand = Item("Cutlass")}}});
    Dress(second, {.equipItems = {Item("Charm")}});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("templates/animator"), std::string::npos) << warnings[0];
    EXPECT_TRUE(first.Equipment().FindObject("RightHand"));
}

// A bone that neither the socket nor the wearer has is told once for the wearer's template, and the rest still bend.
TEST_F(Equipment, AMissingBoneIsToldOnceWithTheTemplatesName) {
    // Renaming the bone in the coat's template leaves the coat asking for a name that the wearer's
    // skeleton does not have.
    Content::Find<Node>("templates/coat")->FindDescendant("Spine")->name = "Tail";
    const std::vector<std::string> warnings =
        CoatTwoCopies("templates/animator", "Tail", [](BaseCharacterModel& wearer) {
            // One mesh is the wearer's own and the other is the coat's, so the coat is worn in
            // spite of the missing bone.
            EXPECT_EQ(wearer.FindAllInChildren<SkinnedMeshRenderer>().size(), 2u);
        });
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("templates/animator"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(R"(unable to find mapped bone for "Tail")"), std::string::npos) << warnings[0];
}

// A coat that bends by its bones, put on a sprite that has none, is told once for the wearer and left unbent.
TEST_F(Equipment, ABendingCoatOnASpriteIsToldOnce) {
    Content::AddFile("templates/dressed_sprite.json", R"({"template": "templates/sprite",
        "components": {"CharacterModel2D": {"equipmentContainers": [["Body", "."]]}}})");
    const std::vector<std::string> warnings =
        CoatTwoCopies("templates/dressed_sprite", "skinned mesh",
                      [](BaseCharacterModel& wearer) { EXPECT_TRUE(wearer.Equipment().FindObject("Body")); });
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("templates/dressed_sprite"), std::string::npos) << warnings[0];
}

// The setters enter their nodes as sockets of the template's model, and so every copy made after it has them.
TEST_F(Equipment, SocketsEnteredByTheirSettersHoldPiecesAndEffects) {
    RelatedData::Register(Content::Find<BaseItem>("Charm"));
    Node& source = *Content::Find<Node>("templates/animator");
    auto* model = source.FindComponent<BaseCharacterModel>();
    source.FindDescendant("Satchel")->FindComponent<EquipmentContainerSetter>()->ApplyToCharacterModel(model);
    source.FindDescendant("Lantern")->FindComponent<EffectContainerSetter>()->ApplyToCharacterModel(model);
    // The copy is made only after both setters have run, since it gets its sockets from the
    // template's model.
    BaseCharacterModel& copy = *Instantiate(source).FindComponent<BaseCharacterModel>();

    Dress(copy, {.equipItems = {Item("Charm")}});
    EXPECT_TRUE(copy.GetNode().FindDescendant("Satchel")->FindChild("Gem"));
    // Filling the Satchel socket also switches off the strap.
    EXPECT_FALSE(copy.GetNode().FindDescendant("Strap")->IsActiveSelf());
    GameEffect* const glimmer = Content::Find<GameEffect>("templates/glimmer");
    // The span makes a list of one out of the single pointer.
    const std::vector<GameEffect*> placed = copy.InstantiateEffect(std::span(&glimmer, 1));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_LT(Math::Distance(placed[0]->GetNode().Position(), copy.GetNode().FindDescendant("Lantern")->Position()),
              1e-4f);
}

// A model's change of visibility may be wired to a piece that it does not wear, whose own events follow.
TEST_F(Equipment, AuthoredBindingsFollowAModelsVisibility) {
    // The change of state passes through two steps. The model's event calls the blade, which hides
    // its Gem when the state is Invisible, and the blade's own onPlayReload then switches off the
    // Lamp.
    Content::AddFile("templates/statue.json", R"({
        "components": {"GameEntityModel": {"onVisibleStateChange": [{"target": "Blade", "action": "SetVisibleState"},
                                                                    {"target": "Blade", "action": "PlayReload"}]}},
        "children": [{"name": "Blade", "components": {"EquipmentEntity": {"hiddingObjects": "Gem",
                          "onPlayReload": {"target": "Lamp", "action": "SetActive", "argument": false}}},
                      "children": [{"name": "Gem"}]},
                     {"name": "Lamp"}]})");
    Node& statue = Instantiate(*Content::Find<Node>("templates/statue"));
    statue.FindComponent<GameEntityModel>()->SetVisibleState(EVisibleState::Invisible);
    EXPECT_FALSE(statue.FindDescendant("Gem")->IsActiveSelf());
    EXPECT_FALSE(statue.FindDescendant("Lamp")->IsActiveSelf());
    statue.FindComponent<GameEntityModel>()->SetVisibleState(EVisibleState::Visible);
    EXPECT_TRUE(statue.FindDescendant("Gem")->IsActiveSelf());
}

TEST_F(Equipment, ArmourBendsWithItsWearerByEveryStrategy) {
    const std::pair<const char*, const char*> cases[] = {{"Animator", "Coat By Names"},
                                                         {"ClipPlayer", "Coat By List"},
                                                         {"Playable", "Coat By Body"},
                                                         {"Animator", "Coat By Body"}};
    // The wearers are set moving, because bones at rest could agree without the coat following
    // anything.
    movement |= MovementState::Forward;
    for (const auto& [wearer, coat] : cases) {
        Dress(Model(wearer), {.equipItems = {Item(coat)}});
        const auto meshes = Model(wearer).FindAllInChildren<SkinnedMeshRenderer>();
        // These are the wearer's own mesh and one coat. Animator is dressed twice, so a first coat
        // left on it would make three.
        ASSERT_EQ(meshes.size(), 2u) << coat;
        // Bones are compared by index, so both meshes must list them in the same order, and each
        // pair must lie within a thousandth of a unit.
        for (std::size_t bone = 0; bone < meshes[0]->bones.size(); ++bone) {
            EXPECT_LT(Math::Distance(meshes[0]->bones[bone]->Position(), meshes[1]->bones[bone]->Position()), 1e-3f)
                << wearer << " in " << coat << ": " << meshes[0]->bones[bone]->name;
        }
    }
    Testing::SavePicture("models_armour");
    Dress(Model("Playable"), {});
    EXPECT_EQ(CountIn(Model("Playable"), "Garments"), 0);
}

// A socket's default body is put away when a coat takes its place, and the coat still bends by its bones.
TEST_F(Equipment, ACoatFollowsTheBonesOfTheSocketsDefaultBodyThatItReplaces) {
    Node& source = *Content::Find<Node>("templates/animator");
    // The undercoat becomes part of the template and gets a name of its own, by which each copy's
    // undercoat can be found below.
    Node& undercoat = Instantiate(*Content::Find<Node>("templates/coat"), {.parent = &source});
    undercoat.name = "Undercoat";
    for (EquipmentContainer& container : source.FindComponent<BaseCharacterModel>()->equipmentContainers) {
        if (container.equipSocket == "Body") {
            // This refers to the node inside the template. Each copy must put away its own
            // undercoat, which the check on underneath shows.
            container.defaultModel = undercoat;
        }
    }
    for (const char* coat : {"Coat By Names", "Coat By List"}) {
        BaseCharacterModel& wearer = *Instantiate(source).FindComponent<BaseCharacterModel>();
        Dress(wearer, {.equipItems = {Item(coat)}});
        const Node& underneath = *wearer.GetNode().FindChild("Undercoat");
        EXPECT_FALSE(underneath.IsActiveSelf()) << coat;
        const auto* worn = wearer.Equipment().FindObject("Body")->FindInChildren<SkinnedMeshRenderer>();
        ASSERT_TRUE(worn) << coat;
        for (const Node* bone : worn->bones) {
            // The coat must use the bones below the undercoat although that node is inactive. A
            // null bone fails the check with the name "none" and is not followed.
            EXPECT_TRUE(bone && bone->IsChildOf(underneath)) << coat << ": " << (bone ? bone->name : "none");
        }
    }
}

TEST_F(Equipment, PiecesPlacedInAdvanceCompeteByPriorityAndReplaceTheDefault) {
    // Objects and groups pair up by index: 0 is the Cap with its Strap, and 1 is the Helm with its
    // Plume. Hair shows when neither is chosen.
    Content::AddFile("templates/hatted.json", R"({
      "components": { "PlayableCharacterModel": { "equipmentContainers": {
        "equipSocket": "Head", "defaultModel": "Hair", "instantiatedObjects": ["Cap", "Helm"],
        "instantiatedObjectGroups": ["Strap", "Plume"] } } },
      "children": [{ "name": "Hair" }, { "name": "Cap" }, { "name": "Strap" }, { "name": "Plume" },
                   { "name": "Helm", "components": { "EquipmentEntity": {} } }] })");
    BaseCharacterModel& model = Instantiate(*Content::Find<BaseCharacterModel>("templates/hatted"));
    std::vector<EquipmentModel> hats;
    // The callback reads hats by reference at each rebuild, so assigning hats and calling shown is
    // all that a case needs.
    model.onBeforeUpdateEquipmentModels.Add(
        [&](BaseCharacterModel&, EquipmentPlan& plan) { plan.SetupEquippingModels(hats, "HAT", Item("Hat")); });
    // An empty outfit is set only to cause a rebuild. The names of the active children are joined
    // in child order, which is why Plume comes before Helm in the result.
    const auto shown = [&] {
        model.SetOutfit({});
        std::string names;
        for (const Node* child : model.GetNode().Children()) {
            names += child->IsActive() ? child->name : "";
        }
        return names;
    };
    const auto hat = [](int index, std::uint8_t priority) {
        return EquipmentModel{.equipSocket = "Head",
                              .useInstantiatedObject = true,
                              .instantiatedObjectIndex = index,
                              .priority = priority};
    };

    // At equal priority the first entry wins. In the next case the Helm's 2 beats the Cap's 1, and
    // the loser's group goes away with it.
    hats = {hat(0, 1), hat(1, 1)};
    EXPECT_EQ(shown(), "CapStrap");
    hats = {hat(0, 1), hat(1, 2)};
    EXPECT_EQ(shown(), "PlumeHelm");
    EXPECT_EQ(model.FindInChildren<BaseEquipmentEntity>()->EquipPosition(), "HAT");
    // Index -1 names none of the placed objects, so the default comes back even at the highest
    // priority used here.
    hats = {hat(-1, 3)};
    EXPECT_EQ(shown(), "Hair");
}

TEST_F(Equipment, TheFirstPersonModelIsDressedAndSeenOnlyInItsView) {
    BaseCharacterModel& hero = Model("Playable");
    CharacterModelManager& manager = *hero.Manager();
    Node& camera = Node::Create("Eyes");
    // No prefab has been set for the first-person model yet, so the request finishes with null.
    EXPECT_EQ(Testing::Finish(manager.InstantiateFpsModel(camera)), nullptr);

    // The hero is dressed before the arms are made, so the arms have to take over an outfit that
    // is already worn.
    Dress(hero, Holding("Cutlass"));
    manager.fpsModelPrefab = Content::Find<BaseCharacterModel>("templates/models/humanoid");
    const BaseCharacterModel& arms = *Testing::Finish(manager.InstantiateFpsModel(camera));
    EXPECT_TRUE(arms.IsFpsModel());
    EXPECT_TRUE(arms.GetRightHandEquipmentEntity());
    EXPECT_EQ(arms.VisibleState(), EVisibleState::Invisible);

    manager.SetIsFps(true);
    EXPECT_EQ(hero.VisibleState(), EVisibleState::Fps);
    // Hiding the hero overrides its Fps state but does not reach the arms, which stay visible in
    // the first-person view.
    manager.SetIsHide(CharacterModelManager::HIDE_SETTER_CONTROLLER, true);
    EXPECT_EQ(hero.VisibleState(), EVisibleState::Invisible);
    EXPECT_EQ(arms.VisibleState(), EVisibleState::Visible);
}

} // namespace
} // namespace Fenwyr
