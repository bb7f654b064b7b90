/*
 * Two on-screen readouts refreshed every frame. One shows round trip, frame rate and server time,
 * and ends the play when the connection stalls for too long. The other draws the map picture with
 * markers for the player, the camera and the characters nearby. Each frame it settles the map's
 * turn and centre first, because every marker is placed from those two values. The picture arrives
 * from a task that outlives the frame which started it, so the map it was asked for is remembered
 * and compared when it comes.
 */
#include "ui/hud/ui_hud_readouts.hpp"

#include "control/base_player_character_controller.hpp"
#include "control/camera/camera_controllers.hpp"
#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr Color kGreen{0, 1, 0, 1};
/// Above this ping the connection counts as stalled; after so long stalled it is ended.
constexpr float kStalledPingMilliseconds = 1000;
constexpr float kStalledSeconds = 10;

// Up to 9 is red, 10 to 29 is yellow, and 30 or more is green.
Color FrameRateColor(int fps) {
    return fps <= 9 ? kRed : fps < 30 ? kYellow : kGreen;
}

// The bounds fall to the worse colour: 149 is green, 150 is yellow and 500 is red.
Color PingColor(int ping) {
    return ping < 150 ? kGreen : ping < 500 ? kYellow : kRed;
}

/// A node on a canvas is placed through its rectangle, which would otherwise put it back.
void SetPlace(Engine::Node& node, const Vector3& position) {
    if (auto* rect = node.FindComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
    } else {
        node.SetLocalPosition(position);
    }
}

// Labels are optional, so a missing one is passed over.
void SetColored(TextWrapper* label, std::string_view text, const Color& color) {
    if (label) {
        label->SetText(text);
        label->SetColor(color);
    }
}

/// Ends the play, and tells a guest that it has lost its host: the stop alone would drop it home without a word.
void GiveUpOn(BaseGameNetworkManager& network) {
    // Asked before the stop, since stopping may change the answer.
    const bool isGuest = !network.IsServer();
    network.StopHost();
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance; dialogs && isGuest) {
        dialogs->ShowDisconnectDialog(Engine::DisconnectReason::Timeout, 0, UITextKeys::NONE);
    }
}

} // namespace

void UINetworkTime::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, textRtt, textServerTimestamp, fpsText, loading);
}

// Without a connection the two labels say so and nothing else is touched. The stall watch runs
// only where both the ping label and the loading node are assigned.
void UINetworkTime::Update() {
    BaseGameNetworkManager* network = BaseGameNetworkManager::Singleton();
    if (!network || !(network->IsClientConnected() || network->IsServer())) {
        UI::SetText(textRtt, "RTT: N/A");
        UI::SetText(textServerTimestamp, "ServerTimestamp: N/A");
        return;
    }
    // A running average in which each new frame weighs a tenth, so one slow frame does not make
    // the number jump. From 0.02 s, a single frame of 0.12 s gives 0.03 s, shown as 34 frames per
    // second.
    _deltaTime += (Engine::Time::UnscaledDeltaTime() - _deltaTime) * 0.1f;
    // Guards the division below while no time has been measured yet.
    if (_deltaTime > 0) {
        const int fps = static_cast<int>(std::ceil(1.0f / _deltaTime));
        SetColored(fpsText, Engine::Text::Format("FPS: {0}", fps), FrameRateColor(fps));
    }
    if (textRtt) {
        // The last answer's round trip stands still while the host is silent; the wait for the next one does not.
        const int ping = std::max(network->Rtt(), network->AnswerWait());
        SetColored(textRtt, "Ping: " + Shown::N0(ping), PingColor(ping));
        if (loading) {
            if (static_cast<float>(ping) > kStalledPingMilliseconds) {
                // This counts up, and only over unbroken stalling: a single frame at or under the
                // limit sets it back to zero.
                _countDown += Engine::Time::DeltaTime();
                if (_countDown > kStalledSeconds) {
                    // Cleared before giving up, so that a later connection starts with its full
                    // allowance.
                    _countDown = 0;
                    GiveUpOn(*network);
                } else {
                    UI::SetActive(loading, true);
                }
            } else {
                _countDown = 0;
                UI::SetActive(loading, false);
            }
        }
    }
    UI::SetText(textServerTimestamp, Engine::Text::LocalDateTime(network->ServerTimestamp() / 1000));
}

void UIMinimapRenderer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, mode, playingCharacterMarker, playingCharacterRotateOffsets, followingCameraMarker,
                  followingCameraRotateOffsets, allyMemberMarkerPrefab, allyMemberRotateOffsets,
                  partyMemberMarkerPrefab, partyMemberRotateOffsets, guildMemberMarkerPrefab, guildMemberRotateOffsets,
                  enemyMarkerPrefab, enemyRotateOffsets, neutralMarkerPrefab, neutralRotateOffsets,
                  nonPlayingCharacterMarkerContainer, allyMarkerDistance, enemyOrNeutralMarkerDistance,
                  updateMarkerDuration, imageMinimap, isTestMode, testingMapInfo, testingPlayingCharacterTransform);
}

void UIMinimapRenderer::Update() {
    const BaseMapInfo* map = isTestMode ? testingMapInfo : BaseGameNetworkManager::CurrentMapInfo();
    if (!map) {
        // With the countdown at zero, the markers are rebuilt on the first frame that has a map
        // again.
        _updateMarkerCountdown = 0;
        UI::SetActive(imageMinimap.Get() ? &imageMinimap->GetNode() : nullptr, false);
        // Forgetting the map makes the next one load its picture afresh, even if it is the same
        // map, and makes a load still under way drop its result.
        _pictureMapInfo = nullptr;
        return;
    }
    _currentMapInfo = map;
    UpdateMinimap();
}

// True when there is no picture to wait for, or when the wanted one is up; false while it is still
// loading.
bool UIMinimapRenderer::ShowsMap() const {
    const Engine::Image* image = imageMinimap;
    if (!image) {
        return true;
    }
    // A map drawn without bounds has no picture to show.
    const BaseMapInfo* map = _currentMapInfo;
    if (map && std::max(map->minimapBoundsWidth, map->minimapBoundsLength) <= 0) {
        return true;
    }
    return _pictureMapInfo && image->GetNode().IsActive();
}

// Needs `_currentMapInfo` to be set. Without an image or bounds nothing is placed at all, markers
// included.
void UIMinimapRenderer::UpdateMinimap() {
    const BaseMapInfo& map = *_currentMapInfo;
    const float maxBounds = std::max(map.minimapBoundsWidth, map.minimapBoundsLength);
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const Engine::Node* following =
        isTestMode ? testingPlayingCharacterTransform.Get() : (player ? &player->GetNode() : nullptr);
    Engine::Image* image = imageMinimap;
    if (!image || maxBounds <= 0) {
        return;
    }
    if (_pictureMapInfo != &map) {
        // Set before the load starts, because `LoadPicture` compares it with its own map to tell
        // whether its picture is still wanted.
        _pictureMapInfo = &map;
        // An image without its picture draws plain white.
        UI::SetActive(&image->GetNode(), false);
        // Not awaited: the frame goes on, and the task itself turns the image on again.
        LoadPicture(&map);
    }
    const Vector2 size = image->GetNode().GetOrAddComponent<Engine::RectTransform>().Size();
    // Canvas units for each unit of the world, negative because places are taken as map centre
    // minus position. An image of 200 by 200 over bounds of 1000 gives -0.2, so a character 100 to
    // the right of the centre lands at (0 - 100) * -0.2 = 20.
    const float sizeRate = -std::min(size.x, size.y) / maxBounds;
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    const Engine::Node* camera = controller && controller->CacheGameplayCameraController
                                     ? controller->CacheGameplayCameraController->CameraTransform()
                                     : nullptr;
    // Must come before any marker is placed, as it sets `_turn` and `_centre`.
    TurnAndCentre(following, camera, sizeRate);
    _updateMarkerCountdown -= Engine::Time::DeltaTime();
    // Searching for characters is left to this interval; between searches the known markers are
    // only moved.
    if (_updateMarkerCountdown <= 0) {
        _updateMarkerCountdown = updateMarkerDuration;
        RebuildMarkers(sizeRate);
    }
    MoveMarkers(sizeRate);
    if (!following) {
        return;
    }
    // The player's own markers stay on the minimap's edge while he is beyond the part of the map that it shows.
    if (Engine::Node* marker = followingCameraMarker) {
        // The camera's marker goes last first and the player's after it, so under a shared parent
        // the player's ends up behind no other in the order.
        marker->SetAsLastSibling();
        // The camera's marker sits at the player's place and borrows only the camera's yaw, or the
        // player's own when there is no camera.
        PlaceMarker(*marker, following->Position(), (camera ? *camera : *following).EulerAngles().y,
                    followingCameraRotateOffsets, sizeRate);
        KeepInside(*marker);
    }
    if (Engine::Node* marker = playingCharacterMarker) {
        marker->SetAsLastSibling();
        PlaceMarker(*marker, *following, playingCharacterRotateOffsets, sizeRate);
        KeepInside(*marker);
    }
}

void UIMinimapRenderer::TurnAndCentre(const Engine::Node* following, const Engine::Node* camera, float sizeRate) {
    const BaseMapInfo& map = *_currentMapInfo;
    const bool is2D = GameInstance::Singleton() && GameInstance::Singleton()->Is2D();
    // A 2D map has no yaw to turn by.
    if (is2D) {
        _turn = 0;
    } else if (const std::optional<float> yaw = MinimapRotationSetting::MinimapYaw(following, camera)) {
        // When no yaw is given, the last turn stays.
        _turn = *yaw;
    }
    _centre = {0, 0};
    if (mode == Mode::FollowPlayingCharacter && following) {
        const float followedDepth = is2D ? following->Position().y : following->Position().z;
        const float mapDepth = is2D ? map.minimapPosition.y : map.minimapPosition.z;
        // The map shifts against the player so that he stays in the middle. With a rate of -0.2
        // and the player 100 to the right of the map's centre, this is -20, which cancels the 20
        // that `PlaceMarker` finds for him.
        _centre = {sizeRate * -(map.minimapPosition.x - following->Position().x),
                   sizeRate * -(mapDepth - followedDepth)};
    }
    Engine::Node& imageNode = imageMinimap->GetNode();
    // The image's own rotation does not move its centre, so the offset has to be turned
    // separately.
    SetPlace(imageNode, {Turned(_centre), 0});
    imageNode.SetLocalEulerAngles({0, 0, _turn});
}

// Rotates a place about the middle of the view by `_turn` degrees: at 90, (20, 0) becomes (0, 20).
Vector2 UIMinimapRenderer::Turned(const Vector2& place) const {
    // Turning the view to the right turns the map the other way, anticlockwise on the screen.
    const float radians = _turn * Math::kDegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {place.x * cosine - place.y * sine, place.x * sine + place.y * cosine};
}

// Works on the place the marker already has, so it must follow `PlaceMarker`. The circle is this
// component's own rectangle, and places are measured from its middle.
void UIMinimapRenderer::KeepInside(Engine::Node& marker) const {
    const auto* rect = marker.FindComponent<Engine::RectTransform>();
    const auto* circle = GetNode().FindComponent<Engine::RectTransform>();
    if (!rect || !circle) {
        return;
    }
    // Half the marker's longer side is taken off so that the whole marker stays in view. A circle
    // 200 wide and a marker of 20 leave 90, and a marker at (120, 0) is drawn back to (90, 0),
    // keeping its direction.
    const float radius = (std::min(circle->Size().x, circle->Size().y) - std::max(rect->Size().x, rect->Size().y)) / 2;
    const Vector2 place = rect->AnchoredPosition();
    const float distance = Math::Length(place);
    if (radius > 0 && distance > radius) {
        SetPlace(marker, {place * (radius / distance), 0});
    }
}

Engine::Task<> UIMinimapRenderer::LoadPicture(const BaseMapInfo* map) {
    const std::shared_ptr<Engine::Sprite> picture = co_await map->GetMinimapSprite();
    Engine::Image* image = imageMinimap;
    // During the wait the image may have gone or another map may have taken over; a late picture
    // must not cover the newer map's.
    if (!image || _pictureMapInfo != map) {
        co_return;
    }
    // Without a picture of its own the map keeps the authored backdrop.
    if (picture) {
        image->SetSprite(picture);
    }
    UI::SetActive(&image->GetNode(), true);
}

void UIMinimapRenderer::PlaceMarker(Engine::Node& marker, const Engine::Node& following, const Vector3& offsets,
                                    float sizeRate) const {
    PlaceMarker(marker, following.Position(), following.EulerAngles().y, offsets, sizeRate);
}

// Takes position and yaw apart, so that a marker can stand at one node and point the way of
// another.
void UIMinimapRenderer::PlaceMarker(Engine::Node& marker, const Vector3& position, float yaw, const Vector3& offsets,
                                    float sizeRate) const {
    const BaseMapInfo* map = _currentMapInfo;
    if (!map || !imageMinimap) {
        return;
    }
    const bool is2D = GameInstance::Singleton() && GameInstance::Singleton()->Is2D();
    // A 2D map lies in x and y; a 3D one in x and z.
    const float depth = is2D ? position.y : position.z;
    const float mapDepth = is2D ? map->minimapPosition.y : map->minimapPosition.z;
    // The place on an unturned map centred on the view; the shift and the turn are added below.
    const Vector2 onMap{(map->minimapPosition.x - position.x) * sizeRate, (mapDepth - depth) * sizeRate};
    SetPlace(marker, {Turned(_centre + onMap), 0});
    // Yaw grows clockwise and screen angles anticlockwise, hence the minus; `_turn` keeps the
    // marker in step with the map. A yaw of 90 on an unturned map gives -90, pointing right if the
    // marker is drawn pointing up. In 2D the offsets are not used.
    marker.SetLocalEulerAngles(is2D ? Vector3(0) : Vector3(offsets.x, offsets.y, offsets.z - yaw + _turn));
}

// Starts from nothing each time, so characters who have left the range or changed sides get no
// stale marker. Without a player the list stays empty.
void UIMinimapRenderer::RebuildMarkers(float sizeRate) {
    ClearMarkers();
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const GameInstance* game = GameInstance::Singleton();
    if (!player || !game) {
        return;
    }
    const int layers = game->playerLayer.Mask() | game->playingLayer.Mask() | game->monsterLayer.Mask();
    const EntityInfo own = player->GetInfo();
    const auto allies = player->FindEntities<BaseCharacterEntity>(player->Position(), allyMarkerDistance, layers,
                                                                  {.findForAlive = true, .findForAlly = true});
    for (BaseCharacterEntity* ally : allies) {
        // The search around the player can find him too, and he has a marker of his own.
        if (ally == player) {
            continue;
        }
        const EntityInfo info = ally->GetInfo();
        // Guild comes before party, and party before plain ally; a kind without a template falls
        // through to the next. The test above zero keeps two characters without a guild from
        // matching each other.
        if (guildMemberMarkerPrefab && info.GuildId > 0 && info.GuildId == own.GuildId) {
            AddMarker(*guildMemberMarkerPrefab, *ally, guildMemberRotateOffsets, sizeRate);
        } else if (partyMemberMarkerPrefab && info.PartyId > 0 && info.PartyId == own.PartyId) {
            AddMarker(*partyMemberMarkerPrefab, *ally, partyMemberRotateOffsets, sizeRate);
        } else if (allyMemberMarkerPrefab) {
            AddMarker(*allyMemberMarkerPrefab, *ally, allyMemberRotateOffsets, sizeRate);
        }
    }
    const auto others =
        player->FindEntities<BaseCharacterEntity>(player->Position(), enemyOrNeutralMarkerDistance, layers,
                                                  {.findForAlive = true, .findForEnemy = true, .findForNeutral = true});
    for (BaseCharacterEntity* other : others) {
        // The search brings back enemies and neutrals together, so they are told apart here.
        if (enemyMarkerPrefab && player->IsEnemy(other->GetInfo())) {
            AddMarker(*enemyMarkerPrefab, *other, enemyRotateOffsets, sizeRate);
        } else if (neutralMarkerPrefab) {
            AddMarker(*neutralMarkerPrefab, *other, neutralRotateOffsets, sizeRate);
        }
    }
}

void UIMinimapRenderer::AddMarker(const Engine::Node& markerTemplate, BaseCharacterEntity& character,
                                  const Vector3& offsets, float sizeRate) {
    Engine::Node* container =
        nonPlayingCharacterMarkerContainer ? nonPlayingCharacterMarkerContainer.Get() : &GetNode();
    Engine::Node& marker = Engine::Instantiate(markerTemplate, {.parent = container});
    marker.SetLocalScale(Vector3(1));
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    marker.Activate();
    PlaceMarker(marker, character.GetNode(), offsets, sizeRate);
    // The offsets are kept with the marker because `MoveMarkers` needs them on every frame.
    _markers.push_back({&character, &marker, offsets});
}

void UIMinimapRenderer::MoveMarkers(float sizeRate) {
    // Runs backwards, so erasing an entry shifts only those already visited.
    for (auto entry = _markers.size(); entry-- > 0;) {
        MarkerData& data = _markers[entry];
        BaseCharacterEntity* character = data.Character;
        // A character that is no longer there takes its marker along at once, without waiting for
        // the next rebuild.
        if (!character) {
            Engine::Destroy(data.Marker.Get());
            _markers.erase(_markers.begin() + static_cast<std::ptrdiff_t>(entry));
        } else if (Engine::Node* marker = data.Marker) {
            PlaceMarker(*marker, character->GetNode(), data.MarkerRotateOffsets, sizeRate);
        }
    }
}

void UIMinimapRenderer::ClearMarkers() {
    for (auto entry = _markers.rbegin(); entry != _markers.rend(); ++entry) {
        Engine::Destroy(entry->Marker.Get());
    }
    _markers.clear();
}

// The markers may hang under a container outside this node, so they are removed explicitly.
void UIMinimapRenderer::OnDestroy() {
    ClearMarkers();
}

} // namespace Fenwyr
