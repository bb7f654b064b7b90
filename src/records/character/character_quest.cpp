/*
 * Keeps the kills and finished tasks of a taken quest and carries them in two forms, text such as
 * "1001:5;" and a byte stream. The text readers empty their collection first, so a read replaces
 * instead of merging. When a text read fails, the parts taken in before the bad one stay in the
 * record.
 */
#include "records/character/character_quest.hpp"

#include "engine/base/text/text.hpp"
#include "records/wire.hpp"

namespace Fenwyr {

const CharacterQuest CharacterQuest::Empty;

CharacterQuest CharacterQuest::Create(int dataId, std::uint8_t randomTasksIndex) {
    // The fields not named here keep their initializers: not complete, not tracked, no kills.
    return {dataId, randomTasksIndex};
}

int CharacterQuest::CountKillMonster(int monsterDataId) const {
    return killedMonsters.ValueOr(monsterDataId);
}

std::string CharacterQuest::WriteKilledMonsters() const {
    std::string text;
    for (const auto& [monsterDataId, kills] : killedMonsters) {
        text += std::to_string(monsterDataId) + ":" + std::to_string(kills) + ";";
    }
    return text;
}

Engine::Result<> CharacterQuest::ReadKilledMonsters(std::string_view killedMonstersString) {
    killedMonsters.clear();
    for (const std::string& part : Engine::Text::SplitSkippingEmpty(killedMonstersString, ';')) {
        const std::vector<std::string> pieces = Engine::Text::Split(part, ':');
        // "1001" gives one piece and "1:2:3" gives three, so both are passed over, while "1001:x"
        // goes on and fails below.
        if (pieces.size() != 2) {
            continue;
        }
        const std::optional<int> monsterDataId = Engine::Text::ParseInt(pieces[0]);
        const std::optional<int> kills = Engine::Text::ParseInt(pieces[1]);
        if (!monsterDataId || !kills) {
            return Engine::Failure{"The kill count \"" + part + "\" is not two numbers"};
        }
        // A later duplicate wins: "7:1;7:4;" leaves 4 kills for monster 7.
        killedMonsters[*monsterDataId] = *kills;
    }
    return {};
}

std::string CharacterQuest::WriteCompletedTasks() const {
    std::string text;
    for (const int taskIndex : completedTasks) {
        text += std::to_string(taskIndex) + ";";
    }
    return text;
}

Engine::Result<> CharacterQuest::ReadCompletedTasks(std::string_view completedTasksString) {
    completedTasks.clear();
    for (const std::string& part : Engine::Text::SplitSkippingEmpty(completedTasksString, ';')) {
        const std::optional<int> taskIndex = Engine::Text::ParseInt(part);
        if (!taskIndex) {
            return Engine::Failure{"The completed task \"" + part + "\" is not a number"};
        }
        // Order and repeats are kept, so "2;2;" gives two entries.
        completedTasks.push_back(*taskIndex);
    }
    return {};
}

void CharacterQuest::Serialize(ByteWriter& writer) const {
    // `Deserialize` takes these fields in the same order; a change on one side alone shifts all
    // that follows.
    writer.Write(dataId, randomTasksIndex, isComplete, completeTime, isTracking);
    Wire::WriteSmallCount(writer, killedMonsters.size());
    for (const auto& [monsterDataId, kills] : killedMonsters) {
        writer.Write(monsterDataId, kills);
    }
    Wire::WriteSmallList(writer, completedTasks);
}

void CharacterQuest::Deserialize(ByteReader& reader) {
    reader.Read(dataId, randomTasksIndex, isComplete, completeTime, isTracking);
    killedMonsters.clear();
    for (int left = reader.ReadByte(); left > 0; --left) {
        // Read into a local first, because C++ does not fix the order in which arguments are
        // evaluated, and two reads in one call could swap id and kills.
        const int monsterDataId = reader.ReadPackedInt32();
        killedMonsters.try_emplace(monsterDataId, reader.ReadPackedInt32());
    }
    Wire::ReadSmallList(reader, completedTasks);
}

} // namespace Fenwyr
