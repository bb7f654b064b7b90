/*
 * Sets up the games that the movement tests play in, either a lone host or a server with a guest
 * in a peer, and steps them with chosen input. The mover's name decides the content, the dimension
 * and the character's template. HostAs or a Visit must run first, because the other helpers read
 * the game and scenes that these start. Visit prepares both sides, opens the server, joins the
 * guest and returns once the guest's turn is seen on the server.
 */
#include "world/movement/movement_stage.hpp"

#include "characters/new_character.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "net/host/lan_rpg_network_manager.hpp"

#include <sstream>

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

void StartSampler(const std::string& mover) {
    // Only the exact name "flat" means 2D, so callers pass the bare mover and not a variant with a
    // suffix.
    const bool is2D = mover == "flat";
    Content::Mount(Files::Join(Application::ProgramFolder(), is2D ? "samplers/movement_2d" : "samplers/movement"));
    StartProvingGround(is2D ? R"({ "dimensionType": "Dimension2D" })" : "{}");
}

PlayerCharacterData& NewRunner(const std::string& name, const std::string& mover) {
    PlayerCharacterData& character = NewFighter(name);
    // Replaces what NewFighter set up with the Runner class and the mover's template, which is
    // referred to by the hash of its path.
    SetNewPlayerCharacterData(character, name, IdOf("Runner"), NetworkIdentity::HashOf("templates/movers/" + mover), 0);
    return character;
}

std::string TextOf(const Vector3& position) {
    // Printing a float with plain braces gives the shortest text that reads back as the same
    // value, so positions cross from the peer unharmed.
    return fmt::format("{} {} {}", position.x, position.y, position.z);
}

Vector3 PositionFrom(const std::string& text) {
    Vector3 position;
    std::istringstream(text) >> position.x >> position.y >> position.z;
    return position;
}

} // namespace

void HostAs(const std::string& mover, const std::string& map) {
    StartSampler(mover);
    PlayerCharacterData& character = NewRunner("Hero", mover);
    if (!map.empty()) {
        character.SetCurrentMapName(map);
    }
    PlayAlone(character);
}

DimensionType Dimension() {
    return GameInstance::Singleton()->dimensionType;
}

bool Is2D() {
    return Dimension() == DimensionType::Dimension2D;
}

// The ground lies in x and y in 2D and in x and z in 3D: OnGround(0, 8) is (0, 8, 0) or (0, 0, 8).
Vector3 OnGround(float right, float ahead) {
    return Is2D() ? Math::FromXY({right, ahead}) : Math::FromXZ({right, ahead});
}

Node& SceneNode(std::string_view name) {
    // Looks at roots only. Nested nodes are reached through FindChild on the result.
    for (Node* root : Scenes::Roots()) {
        if (root->name == name) {
            return *root;
        }
    }
    throw std::runtime_error(fmt::format("The scene has no {}", name));
}

BasePlayerCharacterEntity& OtherPlayer() {
    for (BasePlayerCharacterEntity* player : Scenes::FindAll<BasePlayerCharacterEntity>()) {
        if (!player->IsOwnerClient()) {
            return *player;
        }
    }
    throw std::runtime_error("No other player is in sight");
}

void Press(const Vector3& direction, MovementState keys, float seconds, float frameSeconds) {
    // Rounds to whole frames, because a quotient just under a whole number would lose one if cut
    // off. One second at 1/240 is 240 frames, and less than half a frame steps none. The input is
    // given anew before each step.
    for (int left = Math::RoundToInt(seconds / frameSeconds); left > 0; --left) {
        Me().KeyMovement(direction, keys);
        Frame::Step(frameSeconds);
    }
}

void Release(float seconds) {
    Press(Math::kZero, MovementState::None, seconds);
}

Visit::Visit(const std::string& mover, MovementSecure security, ServerKind server, Line line)
    : peer([&] { StartSampler(mover); }) {
    const std::string variant = security == MovementSecure::NotSecure ? mover : mover + "_authoritative";
    StartSampler(mover);
    if (server == ServerKind::Host) {
        HostOnLan(NewRunner("Hero", variant)).Teleport(OnGround(0, 8), Math::kIdentity, false);
    } else {
        // No one plays this character. It is made for the name of the map that the server has to
        // offer.
        Network().SetMapInfo(NewRunner("Nobody", variant).CurrentMapName());
        Network().onlineScene = Is2D() ? "court" : "course";
        // Port 0 lets the system pick a free one, which is read back below once the server is
        // ready.
        Network().networkPort = 0;
        Network().StartServer();
        WaitUntil([] { return Network().IsServerReadyToInstantiatePlayers(); });
    }

    int port = Network().Server().Port();
    if (line == Line::Lossy) {
        // The guest is given the relay's port in place of the server's, and the relay moves its
        // traffic once a frame.
        port = _relay.emplace(port).Port();
        _pump = Frame::On(Phase::Present).Add([this] { _relay->Pump(); });
    }
    // The function captures nothing, so port and variant reach the peer as one text, such as "7777
    // controller". std::stoi stops at the blank, and the rest is the mover.
    peer.Do(
        [](const std::string& text) {
            const std::size_t blank = text.find(' ');
            JoinHost(std::stoi(text), NewRunner("Guest", text.substr(blank + 1)));
        },
        fmt::format("{} {}", port, variant));
    _guest = &OtherPlayer();
    PassTime(2.0f);
    // The server ignores the guest until its first message, and the guest faces afresh when it hears where the server
    // has put it; a lossy line may hold up either for seconds. A turn that the server shows has come after both.
    WaitUntil(
        [this] {
            // The turn is asked for again on each try, as an earlier one may have been dropped or
            // overridden.
            peer.Do([] { Me().SetLookRotation(Math::LookRotation(Math::kRight)); });
            return IsNear(_guest->GetLookRotation() * Math::kForward, Math::kRight, 0.05f);
        },
        10.0f);
}

Visit::~Visit() {
    // The handler holds this object's address and uses its relay, so it must be gone before they
    // are.
    Frame::On(Phase::Present).Remove(_pump);
}

Vector3 Visit::PositionAtGuest() {
    return PositionFrom(peer.Ask([] { return TextOf(Me().Position()); }));
}

Vector3 Visit::HostPositionAtGuest() {
    // Seen from the guest, the other player is the host's character. A server without one leaves
    // nobody to find, and OtherPlayer throws.
    return PositionFrom(peer.Ask([] { return TextOf(OtherPlayer().Position()); }));
}

} // namespace Fenwyr::Testing
