#pragma once

#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Fenwyr::Engine {

/// An IPv4 address in dotted form, and a port.
struct EndPoint {
    std::string address;
    int port = 0;

    bool operator==(const EndPoint&) const = default;
};

/// One received UDP packet.
struct Datagram {
    EndPoint sender;
    Bytes bytes;
};

/// A plain UDP socket that never blocks and may broadcast.
class DatagramSocket {
public:
    /// Port 0 takes any free port. Gives nothing when the port cannot be had.
    static std::unique_ptr<DatagramSocket> Open(int port);

    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;
    ~DatagramSocket();

    int Port() const;
    /// False when the system refused the packet; true does not mean that it arrives.
    bool Send(const EndPoint& target, ByteSpan bytes);
    std::optional<Datagram> Receive();

private:
    explicit DatagramSocket(int handle) : _handle(handle) {}

    int _handle;
};

} // namespace Fenwyr::Engine
