#pragma once

#include "core/vec3.hpp"
#include "engine/base/saving/bytes.hpp"

#include <string>
#include <string_view>

namespace Fenwyr {

/// The lasting state of a building, as both the live entity and its record offer it.
class IBuildingSaveData {
public:
    virtual ~IBuildingSaveData() = default;

    virtual std::string Id() const = 0;
    virtual void SetId(std::string_view value) = 0;
    /// The building that this one is built onto; empty when it stands alone.
    virtual std::string ParentId() const = 0;
    virtual void SetParentId(std::string_view value) = 0;
    virtual int EntityId() const = 0;
    virtual void SetEntityId(int value) = 0;
    virtual int CurrentHp() const = 0;
    virtual void SetCurrentHp(int value) = 0;
    /// Seconds.
    virtual float RemainsLifeTime() const = 0;
    virtual void SetRemainsLifeTime(float value) = 0;
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool value) = 0;
    virtual std::string LockPassword() const = 0;
    virtual void SetLockPassword(std::string_view value) = 0;
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(const Vec3& value) = 0;
    /// Euler angles in degrees.
    virtual Vec3 Rotation() const = 0;
    virtual void SetRotation(const Vec3& value) = 0;
    virtual std::string CreatorId() const = 0;
    virtual void SetCreatorId(std::string_view value) = 0;
    virtual std::string CreatorName() const = 0;
    virtual void SetCreatorName(std::string_view value) = 0;
    /// Whatever the kind of building needs besides.
    virtual std::string ExtraData() const = 0;
    virtual void SetExtraData(std::string_view value) = 0;
    /// Whether the map's authors placed it, not a player.
    virtual bool IsSceneObject() const = 0;
    virtual void SetIsSceneObject(bool value) = 0;
};

/// One building as plain data.
class BuildingSaveData final : public IBuildingSaveData {
public:
    std::string Id() const override { return _id; }
    void SetId(std::string_view value) override { _id = value; }
    std::string ParentId() const override { return _parentId; }
    void SetParentId(std::string_view value) override { _parentId = value; }
    int EntityId() const override { return _entityId; }
    void SetEntityId(int value) override { _entityId = value; }
    int CurrentHp() const override { return _currentHp; }
    void SetCurrentHp(int value) override { _currentHp = value; }
    float RemainsLifeTime() const override { return _remainsLifeTime; }
    void SetRemainsLifeTime(float value) override { _remainsLifeTime = value; }
    bool IsLocked() const override { return _isLocked; }
    void SetIsLocked(bool value) override { _isLocked = value; }
    std::string LockPassword() const override { return _lockPassword; }
    void SetLockPassword(std::string_view value) override { _lockPassword = value; }
    Vec3 Position() const override { return _position; }
    void SetPosition(const Vec3& value) override { _position = value; }
    Vec3 Rotation() const override { return _rotation; }
    void SetRotation(const Vec3& value) override { _rotation = value; }
    std::string CreatorId() const override { return _creatorId; }
    void SetCreatorId(std::string_view value) override { _creatorId = value; }
    std::string CreatorName() const override { return _creatorName; }
    void SetCreatorName(std::string_view value) override { _creatorName = value; }
    std::string ExtraData() const override { return _extraData; }
    void SetExtraData(std::string_view value) override { _extraData = value; }
    bool IsSceneObject() const override { return _isSceneObject; }
    void SetIsSceneObject(bool value) override { _isSceneObject = value; }

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

private:
    std::string _id;
    std::string _parentId;
    int _entityId = 0;
    int _currentHp = 0;
    float _remainsLifeTime = 0.0f;
    bool _isLocked = false;
    std::string _lockPassword;
    Vec3 _position;
    Vec3 _rotation;
    std::string _creatorId;
    std::string _creatorName;
    std::string _extraData;
    bool _isSceneObject = false;
};

inline namespace BuildingSaveDataExtensions {

/// Each of these raises the static hook of its own name on this class afterwards, with the same arguments.
inline constexpr std::string_view ClassType = "BuildingSaveDataExtensions";

void CloneTo(const IBuildingSaveData& from, IBuildingSaveData& to);
void SerializeBuildingSaveData(const IBuildingSaveData& building, ByteWriter& writer);
void DeserializeBuildingSaveData(IBuildingSaveData& building, ByteReader& reader);

} // namespace BuildingSaveDataExtensions

} // namespace Fenwyr
