#include "engine/base/log.hpp"
#include "engine/scene/frame.hpp"
#include "support/frames.hpp"
#include "support/sample_game.hpp"

#include <cstdlib>

using namespace Fenwyr;
using namespace Fenwyr::Engine;
using Testing::SampleGame;

namespace {

/// Reaches a handler's queue, where the transport puts what it has received.
struct Intruder : TransportHandler {
    using TransportHandler::Post;
};

/// A server and a guest that has its critter, as each input finds them.
struct Table {
    SampleGame& server = SampleGame::Create();
    SampleGame& guest = SampleGame::Create();

    Table() {
        server.StartServer();
        guest.StartClient("127.0.0.1", server.Server().Port());
        Testing::StepUntil([this] { return guest.OwnCritter() != nullptr; });
    }

    ~Table() {
        Destroy(guest.GetNode());
        Destroy(server.GetNode());
        Testing::StepFrames(2);
    }
};

/// The input as a whole packet, or as one message about the guest's critter, which chance alone would rarely hit.
Bytes PacketFrom(ByteSpan input, bool addressesCritter, ObjectId critter) {
    if (!addressesCritter || input.empty()) {
        return {input.begin(), input.end()};
    }
    ByteWriter message;
    message.Write(static_cast<MessageId>(input.front() % (Protocol::kDisconnect + 1)), critter, std::uint8_t{0});
    message.WriteRaw(input.subspan(1));
    ByteWriter packet;
    AppendToPacket(packet, message.Data());
    return packet.Take();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink(Log::Channel::Warning, nullptr);
    Log::SetSink(Log::Channel::Error, nullptr);
    SampleGame::Install();
    std::atexit(&Frame::Shutdown);
    return 0;
}

/// The first byte chooses the victim and the form of the rest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Table table;
    const bool attacksServer = (data[0] & 1) != 0;
    Bytes packet = PacketFrom({data + 1, size - 1}, (data[0] & 2) != 0, table.guest.OwnCritter()->GetObjectId());
    if (attacksServer) {
        Intruder::Post(table.server.Server(),
                       {TransportEvent::Kind::Packet, table.guest.ClientConnectionId(), std::move(packet)});
    } else {
        Intruder::Post(table.guest.Client(), {TransportEvent::Kind::Packet, kServerConnection, std::move(packet)});
    }
    Testing::StepFrames(6);
    if (!table.server.IsServer()) {
        std::abort();
    }
    return 0;
}
