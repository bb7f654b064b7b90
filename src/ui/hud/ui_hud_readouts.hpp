#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <vector>

namespace Fenwyr {

class BaseCharacterEntity;
class BaseMapInfo;

/// The frame rate, the ping and the server's clock; a connection that stays silent too long is ended.
class UINetworkTime final : public Engine::Component {
public:
    TextRef textRtt;
    TextRef textServerTimestamp;
    TextRef fpsText;
    /// Shown while the ping is above a second.
    NodeRef loading;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    float _deltaTime = 0;
    float _countDown = 0;
};

/// The minimap of the current map, with the player, the camera's heading and the characters nearby.
class UIMinimapRenderer final : public Engine::Component {
public:
    FENWYR_MEMBER_ENUM(Mode, int, Default, FollowPlayingCharacter);

    struct MarkerData {
        Engine::Ref<BaseCharacterEntity> Character;
        NodeRef Marker;
        Vector3 MarkerRotateOffsets;
    };

    Mode mode = Mode::Default;
    NodeRef playingCharacterMarker;
    Vector3 playingCharacterRotateOffsets;
    NodeRef followingCameraMarker;
    Vector3 followingCameraRotateOffsets;
    NodeRef allyMemberMarkerPrefab;
    Vector3 allyMemberRotateOffsets;
    NodeRef partyMemberMarkerPrefab;
    Vector3 partyMemberRotateOffsets;
    NodeRef guildMemberMarkerPrefab;
    Vector3 guildMemberRotateOffsets;
    NodeRef enemyMarkerPrefab;
    Vector3 enemyRotateOffsets;
    NodeRef neutralMarkerPrefab;
    Vector3 neutralRotateOffsets;
    NodeRef nonPlayingCharacterMarkerContainer;
    float allyMarkerDistance = 10000.0f;
    float enemyOrNeutralMarkerDistance = 5.0f;
    float updateMarkerDuration = 1.0f;
    ImageRef imageMinimap;
    bool isTestMode = false;
    BaseMapInfo* testingMapInfo = nullptr;
    NodeRef testingPlayingCharacterTransform;

    void Describe(Engine::Fields& fields) override;

    const std::vector<MarkerData>& Markers() const { return _markers; }
    /// Whether the current map's picture shows, or what stands for it where the map has none; also true where the
    /// map has no minimap to show.
    bool ShowsMap() const;

private:
    void Update() override;
    void OnDestroy() override;

    void UpdateMinimap();
    /// Turns the picture as the stored minimap choice asks and puts it where the mode wants its middle.
    void TurnAndCentre(const Engine::Node* following, const Engine::Node* camera, float sizeRate);
    /// A place on the unturned picture, on the turned one.
    Vector2 Turned(const Vector2& place) const;
    /// Pulls a marker back to the minimap's circle.
    void KeepInside(Engine::Node& marker) const;
    /// The picture may have to be loaded first; the markers do not wait for it.
    Engine::Task<> LoadPicture(const BaseMapInfo* map);
    void PlaceMarker(Engine::Node& marker, const Engine::Node& following, const Vector3& offsets, float sizeRate) const;
    void PlaceMarker(Engine::Node& marker, const Vector3& position, float yaw, const Vector3& offsets,
                     float sizeRate) const;
    void RebuildMarkers(float sizeRate);
    void AddMarker(const Engine::Node& markerTemplate, BaseCharacterEntity& character, const Vector3& offsets,
                   float sizeRate);
    void MoveMarkers(float sizeRate);
    void ClearMarkers();

    float _updateMarkerCountdown = 0;
    const BaseMapInfo* _currentMapInfo = nullptr;
    /// The map whose picture is shown or on its way.
    const BaseMapInfo* _pictureMapInfo = nullptr;
    std::vector<MarkerData> _markers;
    /// Degrees that the picture is turned by, anticlockwise.
    float _turn = 0;
    /// The middle of the unturned picture.
    Vector2 _centre{0, 0};
};

} // namespace Fenwyr
