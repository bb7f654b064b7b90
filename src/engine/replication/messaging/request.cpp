#include "engine/replication/messaging/request.hpp"

#include <utility>

namespace Fenwyr::Engine {

ResponderBase::ResponderBase(Sink sink) : _sink(std::make_shared<Sink>(std::move(sink))) {}

void ResponderBase::Answer(AckResponseCode code, Payload record) const {
    if (!_sink || !*_sink) {
        return;
    }
    // Written before the answer is spent, so that a record which throws can still be reported as an exception.
    ByteWriter writer;
    record.WriteTo(writer);
    std::exchange(*_sink, nullptr)(code, writer.Data());
}

} // namespace Fenwyr::Engine
