/*
 * Runs a host here and a guest in a second process, and lets a test act on either side. The
 * members are built in order: the peer starts its game, this process starts and hosts, and then
 * the guest is admitted.
 */
#include "support/game/two_players.hpp"

#include "records/character_data_extensions.hpp"

namespace Fenwyr::Testing {
namespace {

constexpr float kSettleSeconds = 0.3f;

void Start() {
    StartProvingGround();
    KeepGameMessages();
}

BasePlayerCharacterEntity& StartAndHost() {
    Start();
    return HostOnLan();
}

} // namespace

TwoPlayers::TwoPlayers() : peer(&Start), hero(StartAndHost()), guest(Admit(peer)) {
    hero.Teleport({-1.5f, 0.0f, 0.0f}, Math::kIdentity, false);
    // The guest must see both characters before a test may act on it.
    WaitUntil([this] { return peer.Holds([] { return AllSpawned<BasePlayerCharacterEntity>().size() == 2; }); });
    PassTime(kSettleSeconds);
}

void TwoPlayers::HostDoes(const std::function<void()>& action) {
    action();
    PassTime(kSettleSeconds);
}

void TwoPlayers::GuestDoes(void (*action)()) {
    peer.Do(action);
    PassTime(kSettleSeconds);
}

bool TwoPlayers::GuestWasTold(UITextKeys message) {
    // Each process has its own copy of this flag. The first call sets the guest's copy and the
    // second reads it there; the host's stays false.
    static bool s_wasTold = false;
    peer.Do([](const std::string& number) { s_wasTold = WasTold(static_cast<UITextKeys>(std::stoi(number))); },
            std::to_string(Engine::ToNumber(message)));
    return peer.Holds([] { return s_wasTold; });
}

BasePlayerCharacterEntity& TheOtherPlayer() {
    std::vector<BasePlayerCharacterEntity*> players = AllSpawned<BasePlayerCharacterEntity>();
    // With nobody else spawned the list is empty and `at` throws.
    std::erase(players, &Me());
    return *players.at(0);
}

void AddToYard(const std::string& node) {
    Engine::Content::AddFile("scenes/yard.json",
                             R"({"children": [{"name": "Ground", "components": {"NavMeshSurface": {},
      "BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 80]}}}, )" +
                                 node + "]}");
}

} // namespace Fenwyr::Testing
