#include "engine/base/tasks/clock.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/sample_game.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using Testing::Critter;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::SampleGame;
using Testing::Spell;

void RunFor(float seconds) {
    Testing::StepFrames(Math::RoundToInt(seconds / Testing::kFrameSeconds));
}

/// What has happened since the last call.
std::vector<std::string> News(Critter* critter) {
    return std::exchange(critter->history, {});
}

/// A host and two guests in one process, each with a critter at the origin. Ann's critter is the one watched.
class Replication : public testing::Test {
protected:
    static SampleGame& First() {
        Testing::FailOnLoggedErrors();
        SampleGame::Install();
        return SampleGame::Create();
    }

    void SetUp() override {
        ASSERT_TRUE(host.StartHost());
        for (SampleGame* guest : {&ann, &bob}) {
            ASSERT_TRUE(guest->StartClient("127.0.0.1", host.Server().Port()));
            RunFor(0.3f);
        }
        atAnn = ann.OwnCritter();
        ASSERT_TRUE(atAnn);
        atHost = host.CopyOf(*atAnn);
        atBob = bob.CopyOf(*atAnn);
        ASSERT_TRUE(atBob);
        for (Critter* copy : {atHost, atAnn, atBob}) {
            copy->history.clear();
        }
    }

    SampleGame& host = First();
    SampleGame& ann = SampleGame::Create();
    SampleGame& bob = SampleGame::Create();
    Ref<Critter> atHost;
    Ref<Critter> atAnn;
    Ref<Critter> atBob;
};

TEST_F(Replication, ASpawnRunsItsHooksInOrderOnEveryPeer) {
    Critter& critter = host.Take({1, 2, 3});
    critter.health.SetValue(7);
    critter.secret.SetValue("gold");
    critter.spells.AddRange({{"haste", 5}, {"ward", 9}});
    critter.bag.Add(4);
    EXPECT_FALSE(critter.CallRpcSay("too early", 1));
    ASSERT_TRUE(host.Objects().Spawn(*critter.Identity(), ann.ClientConnectionId()));
    int arrivals = 0;
    bob.Objects().OnArrival(critter.GetObjectId()).Add([&] { ++arrivals; });
    RunFor(0.5f);

    for (const SampleGame* peer : {&host, &ann, &bob}) {
        Critter* copy = peer->CopyOf(critter);
        ASSERT_TRUE(copy);
        EXPECT_THAT(copy->history, ElementsAre("setup with health 7", peer == &ann ? "mine" : "not mine",
                                               "initial health 7", "spells 8 at 0", "spells 8 at 1", "start"));
        EXPECT_EQ(copy->PublicState(), critter.PublicState());
        EXPECT_EQ(copy->GetNode().Position(), Vector3(1, 2, 3));
        EXPECT_EQ(copy->secret.Value(), peer == &bob ? "" : "gold");
        EXPECT_EQ(copy->bag.Count(), peer == &bob ? 0 : 1);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(critter.Identity()->SubscriberCount(), 3);
}

TEST_F(Replication, AFieldReportsItsChangesOnceAnInterval) {
    atHost->health.SetValue(1);
    atHost->health.SetValue(2);
    EXPECT_THAT(atHost->history, IsEmpty());
    RunFor(0.2f);
    atHost->health.SetValue(2);
    RunFor(0.2f);
    atHost->health.sendInterval = 5;
    atHost->health.SetValue(3);
    RunFor(1);
    EXPECT_EQ(atBob->health.Value(), 2);
    atHost->health.SendNow();
    RunFor(0.05f);
    for (Critter* copy : {atHost, atAnn, atBob}) {
        EXPECT_THAT(copy->history, ElementsAre("health 2", "health 3"));
    }
}

TEST_F(Replication, EachModeReachesItsOwnAudience) {
    int aimChanges = 0;
    for (Critter* copy : {atHost, atAnn, atBob}) {
        copy->aim.onChange.Add([&] { ++aimChanges; });
    }
    atHost->secret.SetValue("map");
    atAnn->aim.SetValue({1, 0, 0});
    atAnn->health.SetValue(999);
    RunFor(2);
    EXPECT_EQ(aimChanges, 3);
    EXPECT_EQ(atBob->aim.Value().x, 1);
    EXPECT_EQ(atAnn->secret.Value(), "map");
    EXPECT_EQ(atBob->secret.Value(), "");
    EXPECT_EQ(atHost->health.Value(), 0);

    atHost->aim.SetValue({2, 0, 0});
    RunFor(1);
    EXPECT_EQ(atAnn->aim.Value().x, 2);
    EXPECT_EQ(atBob->aim.Value().x, 2);
}

TEST_F(Replication, ClientsFollowAListOperationByOperation) {
    IList<Spell>& spells = atHost->spells;
    spells.Assign({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    spells.Insert(1, {"e", 5});
    spells.RemoveAt(2);
    spells.RemoveAt(0);
    spells.RemoveAt(2);
    spells.Set(1, {"renamed", 30});
    spells.Dirty(0);
    EXPECT_THROW(spells.Set(2, {}), std::out_of_range);
    const auto operations = ElementsAre("spells 1 at -1", "spells 0 at 0", "spells 0 at 1", "spells 0 at 2",
                                        "spells 0 at 3", "spells 2 at 1", "spells 3 at 2", "spells 6 at 0",
                                        "spells 7 at 2", "spells 4 at 1", "spells 5 at 0");
    EXPECT_THAT(atHost->history, operations);
    const Testing::ExpectedErrors refusal("Only the server");
    atAnn->spells.Add({"forged", 1});
    RunFor(0.1f);

    for (Critter* copy : {atHost, atAnn, atBob}) {
        EXPECT_THAT(copy->history, operations);
    }
    EXPECT_THAT(atAnn->spells.Items(), ElementsAre(Spell{"e", 5}, Spell{"c", 30}));
}

TEST_F(Replication, AChangeMadeByAListHandlerKeepsItsPlace) {
    atHost->bag.onOperation.Add([&](ListOperation operation, int) {
        if (operation == ListOperation::Add) {
            atHost->bag.Insert(0, 0);
        }
    });
    atHost->bag.AddRange({1, 2});
    RunFor(0.1f);
    EXPECT_THAT(atAnn->bag.Items(), ElementsAre(0, 0, 1, 2));
    EXPECT_TRUE(atBob->bag.IsEmpty());
}

TEST_F(Replication, EachKindOfCallRunsWhereItShould) {
    EXPECT_TRUE(atHost->CallCmdPickUp(1));
    EXPECT_TRUE(atHost->CallRpcSay("hello", 2));
    EXPECT_TRUE(atHost->CallTargetHint({3, 4}));
    EXPECT_THAT(atHost->history, ElementsAre("hello x2"));
    RunFor(0.1f);
    EXPECT_TRUE(atAnn->CallCmdPickUp(2));
    EXPECT_TRUE(atAnn->CallRpcWave());
    EXPECT_FALSE(atAnn->CallRpcSay("mine", 1));
    EXPECT_FALSE(atAnn->CallTargetHint({}));
    EXPECT_FALSE(atBob->CallCmdPickUp(3));
    Critter* hostsOwn = host.OwnCritter();
    hostsOwn->history.clear();
    hostsOwn->CallRpcSay("once", 1);
    hostsOwn->CallTargetHint({5});
    RunFor(0.1f);

    EXPECT_THAT(atHost->bag.Items(), ElementsAre(1, 2));
    EXPECT_THAT(atHost->history, ElementsAre("hello x2", "wave"));
    EXPECT_THAT(atAnn->history, ElementsAre("hello x2", "hint 3,4", "wave"));
    EXPECT_THAT(atBob->history, ElementsAre("hello x2", "wave"));
    EXPECT_THAT(hostsOwn->history, ElementsAre("once x1", "hint 5"));
}

TEST_F(Replication, TheServerDropsWhatAPeerMayNotSend) {
    constexpr std::uint16_t kHealth = 0, kAim = 3, kBag = 5, kPickUp = 6, kSay = 7, kNothing = 99;
    const auto forge = [&](SampleGame& sender, MessageId id, std::uint16_t element, const auto&... values) {
        sender.Client().Send(
            id, [&](ByteWriter& writer) { writer.Write(atHost->GetObjectId(), std::uint16_t{0}, element, values...); });
    };
    forge(bob, Protocol::kRemoteCall, kPickUp, 1);
    forge(bob, Protocol::kFieldUpdate, kAim, false, Vector3(5));
    forge(bob, Protocol::kDestroyObject, 0);
    forge(ann, Protocol::kFieldUpdate, kHealth, false, 100);
    forge(ann, Protocol::kFieldUpdate, kAim, false, Vector3(NAN));
    forge(ann, Protocol::kFieldUpdate, kPickUp, 1);
    forge(ann, Protocol::kListOperation, kBag, ListOperation::Add, 0, 1);
    forge(ann, Protocol::kRemoteCall, kSay, "forged", 1);
    forge(ann, Protocol::kRemoteCall, kPickUp);
    forge(ann, Protocol::kRemoteCall, kNothing);
    forge(ann, Protocol::kRemoteCall, kPickUp, 42);
    ann.SendClientReady();
    const std::string before = atHost->PublicState();
    RunFor(0.5f);

    EXPECT_THAT(atHost->bag.Items(), ElementsAre(42));
    EXPECT_EQ(host.Objects().Count(), 3);
    for (Critter* copy : {atHost, atBob}) {
        EXPECT_EQ(copy->PublicState(), before);
        EXPECT_THAT(copy->history, IsEmpty());
    }
}

TEST_F(Replication, PlayersSeeWhatIsNearAndNotHidden) {
    Critter& roamer = host.Spawn({500, 0, 0});
    roamer.spells.Add({"late", 1});
    RunFor(1.2f);
    EXPECT_FALSE(ann.CopyOf(roamer));
    EXPECT_EQ(roamer.Identity()->SubscriberCount(), 0);

    roamer.Identity()->visibleRange = 500;
    RunFor(1.2f);
    Critter* seenByBob = bob.CopyOf(roamer);
    ASSERT_TRUE(seenByBob);
    EXPECT_EQ(seenByBob->PublicState(), roamer.PublicState());

    std::vector<DestroyReason> reasons;
    seenByBob->Identity()->onNetworkDestroy.Add([&](DestroyReason reason) { reasons.push_back(reason); });
    host.forceHideTests.push_back([&](NetworkIdentity&, NetworkIdentity& watcher) {
        return watcher.GetConnectionId() == bob.ClientConnectionId();
    });
    RunFor(1.2f);
    EXPECT_TRUE(ann.CopyOf(roamer));
    EXPECT_THAT(host.GetPlayer(bob.ClientConnectionId())->SubscribedIds(),
                ElementsAre(bob.OwnCritter()->GetObjectId()));
    EXPECT_EQ(bob.Objects().Count(), 1);
    EXPECT_THAT(reasons, ElementsAre(DestroyReason::Unsubscribed));
}

TEST_F(Replication, AnObjectGivesItsEntityAsAnyOfItsClasses) {
    Critter& roamer = host.Spawn({5, 0, 0});
    NetworkIdentity& identity = *roamer.Identity();
    EXPECT_EQ(identity.EntityAs<Critter>(), nullptr);

    identity.SetEntity(roamer);
    EXPECT_EQ(identity.EntityAs<Critter>(), &roamer);
    EXPECT_EQ(identity.EntityAs<Component>(), &roamer);
    EXPECT_EQ(identity.EntityAs<NetworkIdentity>(), nullptr);
    // Named as a base, it is still found as what it is.
    identity.SetEntity(static_cast<NetworkBehaviour&>(roamer));
    EXPECT_EQ(identity.EntityAs<Critter>(), &roamer);

    Destroy(roamer);
    RunFor(0.1f);
    EXPECT_EQ(identity.EntityAs<Critter>(), nullptr);
    EXPECT_EQ(identity.EntityAs<NetworkBehaviour>(), nullptr);
}

TEST_F(Replication, OnlyAGuestCountsAsOneThatAStateMustReach) {
    Critter& roamer = host.Spawn({500, 0, 0});
    roamer.Identity()->visibleRange = 500;
    const auto hideFrom = [&](SampleGame& guest) {
        host.forceHideTests.push_back([&guest](NetworkIdentity&, NetworkIdentity& watcher) {
            return watcher.GetConnectionId() == guest.ClientConnectionId();
        });
    };
    // The component answers for its identity without asking it.
    const auto expectSeenBy = [&](int count, bool isSeenRemotely) {
        EXPECT_EQ(roamer.Identity()->SubscriberCount(), count);
        EXPECT_EQ(roamer.IsSubscribed(), count > 0);
        EXPECT_EQ(roamer.Identity()->HasRemoteSubscriber(), isSeenRemotely);
        EXPECT_EQ(roamer.HasRemoteSubscriber(), isSeenRemotely);
    };
    hideFrom(bob);
    RunFor(1.2f);
    expectSeenBy(2, true);

    hideFrom(ann);
    RunFor(1.2f);
    // The host's own client shares the object.
    expectSeenBy(1, false);

    // The host forgets its own client's connection before that client's subscriptions end.
    host.forceHideTests.pop_back();
    RunFor(1.2f);
    host.StopClient();
    RunFor(1.2f);
    expectSeenBy(1, true);

    roamer.Identity()->MarkStateEvent();
    EXPECT_TRUE(roamer.HasStateEvent());
    roamer.Identity()->ClearStateEvent();
    EXPECT_FALSE(roamer.HasStateEvent());
    host.forceHideTests.push_back([](NetworkIdentity&, NetworkIdentity&) { return true; });
    RunFor(1.2f);
    expectSeenBy(0, false);
}

TEST_F(Replication, APooledInstanceStartsOnceAndIsSetUpInEachLife) {
    Critter& critter = host.Spawn();
    const ObjectId firstId = critter.GetObjectId();
    bool hasTimerFired = false;
    critter.After(1, [&] { hasTimerFired = true; });
    critter.NetworkDestroy(1);
    critter.NetworkDestroy(0.2f);
    RunFor(0.1f);
    Critter* copy = ann.CopyOf(critter);
    RunFor(0.2f);
    EXPECT_EQ(News(copy).back(), "destroyed");
    EXPECT_EQ(News(&critter).back(), "destroyed");
    EXPECT_FALSE(critter.GetNode().IsActive());
    EXPECT_FALSE(critter.IsSpawned());

    int takes = 0;
    critter.Identity()->onGetInstance.Add([&] { ++takes; });
    ASSERT_EQ(&host.Take(), &critter);
    critter.health.SetValue(5);
    host.Objects().Spawn(*critter.Identity());
    RunFor(2);
    EXPECT_NE(critter.GetObjectId(), firstId);
    EXPECT_TRUE(critter.IsOwnedByServer());
    EXPECT_EQ(ann.CopyOf(critter), copy);
    for (Critter* each : {&critter, copy}) {
        EXPECT_THAT(each->history, ElementsAre("setup with health 5", "not mine", "initial health 5"));
    }
    EXPECT_EQ(takes, 1);
    EXPECT_FALSE(hasTimerFired);
}

TEST_F(Replication, OwnershipMovesWithWhatOnlyTheOwnerSees) {
    atHost->bag.Add(8);
    atHost->secret.SetValue("key");
    RunFor(0.2f);
    Critter& cart = host.Spawn({}, ann.ClientConnectionId());
    cart.Identity()->survivesOwnerDisconnect = true;
    EXPECT_TRUE(atAnn->IsOwnerClient());
    EXPECT_FALSE(cart.IsOwnedByServer());
    atHost->Identity()->SetOwner(bob.ClientConnectionId());
    EXPECT_FALSE(atHost->IsOwnedByServer());
    RunFor(0.1f);
    EXPECT_FALSE(atAnn->IsOwnerClient());
    EXPECT_TRUE(atBob->IsOwnerClient());
    EXPECT_THAT(atAnn->history, ElementsAre("not mine"));
    EXPECT_THAT(atBob->history, ElementsAre("mine"));
    EXPECT_EQ(atBob->secret.Value(), "key");
    EXPECT_TRUE(atBob->CallCmdPickUp(9));
    RunFor(0.1f);
    EXPECT_THAT(atBob->bag.Items(), ElementsAre(8, 9));

    ann.StopClient();
    RunFor(0.1f);
    EXPECT_TRUE(cart.IsOwnedByServer());
    EXPECT_EQ(bob.CopyOf(cart)->GetConnectionId(), kNoConnection);
    bob.StopClient();
    RunFor(0.1f);
    EXPECT_THAT(host.Objects().Spawned(), ElementsAre(host.OwnCritter()->Identity(), cart.Identity()));
    EXPECT_EQ(host.Players().size(), 1u);
}

TEST_F(Replication, AnObjectMayEndInsideItsOwnCallbacks) {
    const ObjectId id = atHost->GetObjectId();
    atHost->health.onChange.Add([&] { atHost->NetworkDestroy(); });
    atHost->health.SetValue(-1);
    atHost->stamina.SetValue(-1);
    Critter& doomed = host.Spawn();
    doomed.stamina.SetValue(1);
    DestroyNow(doomed.GetNode());
    atBob->Identity()->onNetworkDestroy.Add([&] { bob.StopClient(); });
    RunFor(1);

    EXPECT_FALSE(host.Objects().Find(id));
    EXPECT_EQ(ann.Objects().Count(), 0);
    EXPECT_EQ(bob.Objects().Count(), 0);
    EXPECT_EQ(host.Objects().Count(), 1);
}

} // namespace
} // namespace Fenwyr::Engine
