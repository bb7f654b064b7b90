/*
 * Gives replication tests a small game whose critters and manager write what happens to them into
 * text histories. A client that has loaded its scene reports ready, and the server answers by
 * spawning a critter owned by that connection. `Install` must come before `Create`, because it
 * adds the template that `Take` and `Spawn` look up by its hashed key.
 */
#include "support/sample_game.hpp"

#include "engine/assets/keyed_asset.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/module.hpp"

#include <fmt/format.h>

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

const AssetKey kCritterKey{"templates/critter"};

} // namespace

void SpellList::SerializeValueForSetOrDirty(int index, ByteWriter& writer, const Spell& value) const {
    writer.Write(value.secondsLeft);
}

// The name is not sent, so it comes from the receiver's own element at this index, which must
// therefore exist already. If that is Frost with 9 seconds and a 4 arrives, the result is Frost
// with 4. The writer above must keep to the same single integer.
Spell SpellList::DeserializeValueForSetOrDirty(int index, ByteReader& reader) const {
    return {(*this)[index].name, reader.Read<int>()};
}

// Leaves out `secret` and `bag`, which only the owner receives, so the texts of different peers
// can be compared. With two spells it ends like "spells Frost/4 Ember/9".
std::string Critter::PublicState() const {
    std::string state = fmt::format("{}: owner {}, health {}, stamina {}, aim {}, spells", GetObjectId(),
                                    GetConnectionId(), health.Value(), stamina.Value(), aim.Value().x);
    for (const Spell& spell : spells) {
        state += fmt::format(" {}/{}", spell.name, spell.secondsLeft);
    }
    return state;
}

void Critter::OnSetup() {
    history.push_back(fmt::format("setup with health {}", health.Value()));
    bag.forOwnerOnly = true;
    health.onChange.Add(this, &Critter::OnHealthChange);
    spells.onOperation.Add(this, &Critter::OnSpellsOperation);
}

void Critter::OnNetworkDestroy(DestroyReason reason) {
    history.push_back(reason == DestroyReason::Requested ? "destroyed" : "unsubscribed");
}

void Critter::OnHealthChange(bool isInitial, int value) {
    history.push_back(fmt::format("{}health {}", isInitial ? "initial " : "", value));
}

void Critter::OnSpellsOperation(ListOperation operation, int index) {
    // The operation is written as its number, so expected texts depend on the order of the
    // enumerators.
    history.push_back(fmt::format("spells {} at {}", static_cast<int>(operation), index));
}

void Critter::RpcSay(const std::string& word, int times) {
    history.push_back(fmt::format("{} x{}", word, times));
}

void Critter::TargetHint(const std::vector<int>& numbers) {
    history.push_back(fmt::format("hint {}", fmt::join(numbers, ",")));
}

void SampleGame::Install() {
    Clock::Simulate(1'700'000'000'000);
    InstallReplication();
    RegisterType<Critter>();
    Content::AddFile(kCritterKey.key + ".json",
                     R"({"name": "Critter", "components": {"NetworkIdentity": {"poolSize": 1}, "Critter": {}}})");
}

SampleGame& SampleGame::Create() {
    auto& game = Node::Create("Game").AddComponent<SampleGame>();
    game.networkPort = 0;
    game.Templates().RegisterKey(kCritterKey.key);
    return game;
}

Critter& SampleGame::Take(Vector3 position) {
    return *Templates().Take(kCritterKey.HashedAssetId(), position)->FindComponent<Critter>();
}

Critter& SampleGame::Spawn(Vector3 position, ConnectionId owner) {
    return *Objects().Spawn(kCritterKey.HashedAssetId(), position, {}, owner)->FindComponent<Critter>();
}

// Tells ownership from the client's side, so on a server without a client of its own it finds
// nothing.
Critter* SampleGame::OwnCritter() const {
    for (const NetworkIdentity* object : Objects().Spawned()) {
        if (object->IsOwnerClient()) {
            return object->FindComponent<Critter>();
        }
    }
    return nullptr;
}

void SampleGame::Note(std::string entry) {
    // The entry is stored before the callback runs, so a callback that looks at `history` already
    // finds it there.
    history.push_back(entry);
    if (onNote) {
        onNote(entry);
    }
}

bool SampleGame::DeserializeClientReadyData(ConnectionId connectionId, ByteReader& reader) {
    Spawn({}, connectionId);
    return true;
}

void SampleGame::OnClientOnlineSceneLoaded() {
    Note("client scene");
    SendClientReady();
}

void SampleGame::OnClientSceneChange(const std::string& scene) {
    Note(fmt::format("changing to {} with {} objects", scene, Objects().Count()));
}

void SampleGame::OnClientConnectionRefused() {
    Note("refused");
    GameNetworkManager::OnClientConnectionRefused();
}

void SampleGame::OnClientDisconnected(const DisconnectInfo& info) {
    // Set before the note, so that `onNote` can read the reason for this disconnect and not the
    // one before.
    lastDisconnect = info;
    Note("disconnected");
}

void SampleGame::OnStopClient() {
    Note(fmt::format("client stopped with {} objects{}", Objects().Count(), IsServer() ? " on a server" : ""));
}

void SampleGame::OnStopServer() {
    Note(fmt::format("server stopped with {} objects", Objects().Count()));
}

void SampleGame::OnStopHost() {
    Note(fmt::format("host stopped with {} objects", Objects().Count()));
}

} // namespace Fenwyr::Testing
