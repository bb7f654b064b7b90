#include "records/buildings/building_save_data.hpp"

#include "core/dev_ext_utils.hpp"

namespace Fenwyr {

void BuildingSaveData::Serialize(ByteWriter& writer) const {
    SerializeBuildingSaveData(*this, writer);
}

void BuildingSaveData::Deserialize(ByteReader& reader) {
    DeserializeBuildingSaveData(*this, reader);
}

inline namespace BuildingSaveDataExtensions {

void CloneTo(const IBuildingSaveData& from, IBuildingSaveData& to) {
    to.SetId(from.Id());
    to.SetParentId(from.ParentId());
    to.SetEntityId(from.EntityId());
    to.SetCurrentHp(from.CurrentHp());
    to.SetRemainsLifeTime(from.RemainsLifeTime());
    to.SetIsLocked(from.IsLocked());
    to.SetLockPassword(from.LockPassword());
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    to.SetCreatorId(from.CreatorId());
    to.SetCreatorName(from.CreatorName());
    to.SetExtraData(from.ExtraData());
    to.SetIsSceneObject(from.IsSceneObject());
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "CloneTo", from, to);
}

void SerializeBuildingSaveData(const IBuildingSaveData& building, ByteWriter& writer) {
    writer.WriteString(building.Id());
    writer.WriteString(building.ParentId());
    writer.WriteInt32(building.EntityId());
    writer.WriteInt32(building.CurrentHp());
    writer.WriteFloat(building.RemainsLifeTime());
    writer.WriteBool(building.IsLocked());
    writer.WriteString(building.LockPassword());
    writer.Write(building.Position());
    writer.Write(building.Rotation());
    writer.WriteString(building.CreatorId());
    writer.WriteString(building.CreatorName());
    writer.WriteString(building.ExtraData());
    writer.WriteBool(building.IsSceneObject());
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "SerializeBuildingSaveData", building, writer);
}

void DeserializeBuildingSaveData(IBuildingSaveData& building, ByteReader& reader) {
    building.SetId(reader.ReadString());
    building.SetParentId(reader.ReadString());
    building.SetEntityId(reader.ReadInt32());
    building.SetCurrentHp(reader.ReadInt32());
    building.SetRemainsLifeTime(reader.ReadFloat());
    building.SetIsLocked(reader.ReadBool());
    building.SetLockPassword(reader.ReadString());
    building.SetPosition(reader.Read<Vec3>());
    building.SetRotation(reader.Read<Vec3>());
    building.SetCreatorId(reader.ReadString());
    building.SetCreatorName(reader.ReadString());
    building.SetExtraData(reader.ReadString());
    building.SetIsSceneObject(reader.ReadBool());
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "DeserializeBuildingSaveData", building, reader);
}

} // namespace BuildingSaveDataExtensions
} // namespace Fenwyr
