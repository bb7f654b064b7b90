/*
 * Keeps one LAN host running across all inputs and lets a puppet guest send it one message per
 * input, made of a form byte, a choice byte and raw payload. The guest joins afresh at the start
 * of every visit, and a frame is stepped after every sixteenth input. State therefore builds up
 * between inputs, and a failure may depend on earlier ones. After each input the host must still
 * own its character.
 */
#include "characters/character_transfer.hpp"
#include "fuzz/game/intrusion.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "records/character_data_extensions.hpp"
#include "support/environment.hpp"
#include "support/game/market_town.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/logged_errors.hpp"

#include <cstdlib>

namespace Fenwyr::Testing {
namespace {

namespace Protocol = Engine::Protocol;

/// A running host, whose guest stands at an open chest and sends anything at all.
class BesiegedHost {
public:
    BesiegedHost() {
        SilenceLog();
        StartMarketTown();
        Network().autoSaveDuration = 60;
        HostOnLan();
        _chest = BuildChest("chest");
        Spawn("templates/dummy", {0, 0, 1});
        CloneTo(NewFighter("Guest"), _character);
        _character.SetUserCash(1000);
        for (const char* item : {"Pebble", "Tonic", "Cap", "Sword"}) {
            IncreaseItems(_character, CharacterItem::Create(IdOf(item), 1, 2));
        }
    }

    // The first input finds the count at zero and so joins before anything uses `_guest`.
    void Take(std::uint8_t form, std::uint8_t choice, Engine::ByteSpan rest) {
        const ExpectedErrors errors;
        if (_inputCount % kInputsPerVisit == 0) {
            Rejoin();
        }
        ByteWriter message;
        // Entering again is costly, so it happens at most once a frame: form 8 re-enters at count
        // 16, but at count 17 it falls through and sends a bare id. `message` stays empty after
        // re-entering, which skips the delivery below.
        if (form % 8 == 0 && _inputCount % kInputsPerFrame == 0) {
            Reenter(Damaged(ReadyData(), rest));
        } else if (form % 4 == 0) {
            message.Write(MessageIdFrom(choice));
        } else if (form % 4 == 1) {
            // Request ids run from 100 to 190, as the remainder is at most 90.
            message.Write(Protocol::kRequest, static_cast<Engine::RequestId>(100 + choice % 91), 1U);
        } else {
            // Chance alone would rarely address the guest's own entity.
            const BasePlayerCharacterEntity* entity = _guest->Entity();
            message.Write(form % 4 == 2 ? Protocol::kRemoteCall : MessageIdFrom(choice),
                          entity ? entity->GetObjectId() : 0U);
        }
        if (!message.IsEmpty()) {
            message.WriteRaw(rest);
            Deliver(Network().Server(), _guest->GetConnectionId(), message);
        }
        // 4096 is a multiple of 16, so a visit of 256 frames starts right after a step.
        if (++_inputCount % kInputsPerFrame == 0) {
            StepFrames(1);
            _guest->heardIds.clear();
            _guest->heardLines.clear();
        }
        // Aborting is what makes the fuzzer record the input as a failure.
        if (!Network().OwnCharacterEntity()) {
            std::abort();
        }
    }

private:
    Engine::Bytes ReadyData() const {
        ByteWriter data;
        data.Write(_character, std::vector<CharacterBuff>(), _character.NonEquipItems().Items());
        return data.Take();
    }

    // Leaves and enters with the given data. If damaged data yields no entity, it tries once more
    // with the intact data. That second call passes exactly what `ReadyData` returns, so the
    // recursion ends there.
    void Reenter(const Engine::Bytes& readyData) {
        ByteWriter leave;
        leave.Write(Protocol::kRequest, Protocol::kClientNotReady.id, 1U);
        Deliver(Network().Server(), _guest->GetConnectionId(), leave);
        ByteWriter enter;
        enter.Write(Protocol::kRequest, Protocol::kClientReady.id, 1U, _guest->SceneSerial());
        enter.WriteRaw(readyData);
        Deliver(Network().Server(), _guest->GetConnectionId(), enter);
        if (BasePlayerCharacterEntity* entity = _guest->Entity(); entity && _chest) {
            GameInstance::ServerStorageHandlers->OpenStorage(_guest->GetConnectionId(), *entity, _chest,
                                                             _chest->GetStorageId());
        } else if (!entity && readyData != ReadyData()) {
            Reenter(ReadyData());
        }
    }

    void Rejoin() {
        if (_guest) {
            Network().Server().Disconnect(_guest->GetConnectionId());
        }
        _guest.emplace();
        Reenter(ReadyData());
    }

    Environment _environment;
    PlayerCharacterData _character;
    Engine::Ref<StorageEntity> _chest;
    std::optional<PuppetGuest> _guest;
    int _inputCount = 0;
};

} // namespace
} // namespace Fenwyr::Testing

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    return Fenwyr::Testing::SkipLeakSearchAfterEachInput(count, arguments);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fenwyr::Testing::BesiegedHost s_victim;
    // Shorter inputs lack the form or the choice byte and are ignored.
    if (size >= 2) {
        s_victim.Take(data[0], data[1], {data + 2, size - 2});
    }
    return 0;
}
