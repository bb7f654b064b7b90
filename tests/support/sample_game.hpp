#pragma once

#include "engine/replication/game_network_manager.hpp"
#include "engine/replication/objects/network_behaviour.hpp"

#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// An element whose `Set` and `Dirty` carry only its time.
struct Spell {
    std::string name;
    int secondsLeft = 0;

    void Serialize(ByteWriter& writer) const { writer.Write(name, secondsLeft); }
    void Deserialize(ByteReader& reader) { reader.Read(name, secondsLeft); }
    bool operator==(const Spell&) const = default;
};

/// A synced list of spells.
class SpellList final : public Engine::SyncList<Spell> {
public:
    using SyncList::SyncList;

private:
    void SerializeValueForSetOrDirty(int index, ByteWriter& writer, const Spell& value) const override;
    Spell DeserializeValueForSetOrDirty(int index, ByteReader& reader) const override;
};

/// A networked component with one element of every kind, which writes down all that happens to it.
class Critter : public Engine::NetworkBehaviour {
public:
    Engine::SyncField<int> health{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<int> stamina{*this};
    Engine::SyncField<std::string> secret{*this, Engine::Delivery::ReliableOrdered, Engine::SyncMode::ServerToOwner};
    Engine::SyncField<Vector3> aim{*this, Engine::Delivery::Sequenced, Engine::SyncMode::OwnerToAll};
    SpellList spells{*this};
    Engine::SyncList<int> bag{*this};

    Engine::Command<int> CallCmdPickUp{*this, &Critter::CmdPickUp};
    Engine::CallToAll<std::string, int> CallRpcSay{*this, &Critter::RpcSay};
    Engine::OwnerCallToAll<> CallRpcWave{*this, &Critter::RpcWave, {3}};
    Engine::CallToOwner<std::vector<int>> CallTargetHint{*this, &Critter::TargetHint};

    std::vector<std::string> history;

    /// The synced values that everybody sees, as text.
    std::string PublicState() const;

private:
    void OnStart() override { history.push_back("start"); }
    void OnSetup() override;
    void OnSetOwnerClient(bool isOwnerClient) override { history.push_back(isOwnerClient ? "mine" : "not mine"); }
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    void OnHealthChange(bool isInitial, int value);
    void OnSpellsOperation(ListOperation operation, int index);
    void CmdPickUp(int item) { bag.Add(item); }
    virtual void RpcSay(const std::string& word, int times);
    void RpcWave() { history.push_back("wave"); }
    void TargetHint(const std::vector<int>& numbers);
};

/// The smallest game: each client says that it is ready as soon as it can, and gets a critter.
class SampleGame : public Engine::GameNetworkManager {
public:
    /// Makes one on a node of its own, listening on any free port, with the critter template registered.
    static SampleGame& Create();
    /// Registers `Critter` and the replication types, adds "templates/critter", and simulates the clock.
    static void Install();

    /// A client is refused unless its password is the server's.
    std::string password;
    std::vector<std::string> history;
    /// Called with each entry of the history.
    std::function<void(const std::string&)> onNote;
    Engine::DisconnectInfo lastDisconnect;

    /// An unspawned critter.
    Critter& Take(Vector3 position = {});
    Critter& Spawn(Vector3 position = {}, ConnectionId owner = kNoConnection);
    /// This peer's copy of a critter, or null.
    Critter* CopyOf(const Critter& critter) const { return Objects().Find<Critter>(critter.GetObjectId()); }
    /// The first critter that this peer's client owns, or null.
    Critter* OwnCritter() const;

private:
    void Note(std::string entry);

    void SerializeEnterGameData(ByteWriter& writer) override { writer.Write(password); }
    bool DeserializeEnterGameData(ConnectionId, ByteReader& reader) override { return reader.ReadString() == password; }
    bool DeserializeClientReadyData(ConnectionId connectionId, ByteReader& reader) override;

    void OnServerOnlineSceneLoaded() override { Note("server scene"); }
    void OnClientOnlineSceneLoaded() override;
    void OnClientSceneChange(const std::string& scene) override;
    void OnClientConnectionRefused() override;
    void OnClientDisconnected(const Engine::DisconnectInfo& info) override;
    void OnStopClient() override;
    void OnStopServer() override;
    void OnStopHost() override;
};

} // namespace Fenwyr::Testing
