#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "fuzz/game/intrusion.hpp"
#include "support/environment.hpp"
#include "support/game/market_town.hpp"
#include "support/logged_errors.hpp"
#include "support/peer.hpp"

#include <cstdlib>

namespace Fenwyr::Testing {
namespace {

/// A guest of a real host, which also receives anything at all as if that host had sent it.
class MisledGuest {
public:
    MisledGuest() {
        SilenceLog();
        _host.emplace([] { StartMarketTown(); });
        StartMarketTown();
        Network().autoSaveDuration = 10;
        _port = std::stoi(_host->Ask([] {
            HostOnLan();
            BuildChest("chest");
            Spawn("templates/dummy", {0, 0, 5});
            return std::to_string(Network().Server().Port());
        }));
    }

    void Take(std::uint8_t form, std::uint8_t choice, Engine::ByteSpan rest) {
        const ExpectedErrors errors;
        if (_inputCount % kInputsPerVisit == 0) {
            Rejoin();
        }
        // These two would end the visit at once, so they wait until it is nearly over.
        const Engine::MessageId id = MessageIdFrom(choice);
        const bool endsVisit = id == Engine::Protocol::kSceneChange || id == Engine::Protocol::kDestroyObject;
        if (!endsVisit || _inputCount % kInputsPerVisit > kInputsPerVisit * 9 / 10) {
            ByteWriter message;
            message.Write(id);
            // Chance alone would rarely address an object that is there.
            const std::vector<Engine::NetworkIdentity*> objects = Network().Objects().Spawned();
            if (form % 4 != 0 && !objects.empty()) {
                message.Write(objects[form / 4 % objects.size()]->GetObjectId());
            }
            message.WriteRaw(rest);
            if (Network().IsClientConnected()) {
                Deliver(Network().Client(), Engine::kServerConnection, message);
            }
        }
        if (++_inputCount % kInputsPerFrame == 0) {
            StepFrames(1);
        }
    }

private:
    void Rejoin() {
        Network().StopClient();
        PassTime(0.2f);
        // Whatever the host has said, the guest has written no file but its own.
        for (const std::string& file : Engine::Files::ListRecursively(Engine::Application::DataFolder(), ".sav")) {
            if (!Engine::Files::Name(file).starts_with("guest")) {
                std::abort();
            }
        }
        PlayerCharacterData& character = NewFighter("Guest");
        character.SetId("guest" + std::to_string(_inputCount));
        JoinHost(_port, character);
    }

    Environment _environment;
    std::optional<Peer> _host;
    int _port = 0;
    int _inputCount = 0;
};

} // namespace
} // namespace Fenwyr::Testing

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    return Fenwyr::Testing::SkipLeakSearchAfterEachInput(count, arguments);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fenwyr::Testing::MisledGuest s_victim;
    if (size >= 2) {
        s_victim.Take(data[0], data[1], {data + 2, size - 2});
    }
    return 0;
}
