/*
 * Wraps one ENet datagram socket for sending and polling single packets outside any ENet host. The
 * object owns the handle from just after its creation until its destructor, and failures come back
 * as empty or false results.
 */
#include "engine/replication/transport/datagram_socket.hpp"

#include <enet/enet.h>

#include <array>
#include <utility>

namespace Fenwyr::Engine {

std::unique_ptr<DatagramSocket> DatagramSocket::Open(int port) {
    // Without this check the cast below would wrap, and port 70000 would quietly become 4464.
    if (!std::in_range<std::uint16_t>(port)) {
        return nullptr;
    }
    const ENetSocket handle = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (handle == ENET_SOCKET_NULL) {
        return nullptr;
    }
    // Takes ownership before the bind, so that a failed bind closes the handle on return.
    std::unique_ptr<DatagramSocket> socket(new DatagramSocket(handle));
    enet_socket_set_option(handle, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(handle, ENET_SOCKOPT_BROADCAST, 1);
    const ENetAddress address{ENET_HOST_ANY, static_cast<std::uint16_t>(port)};
    return enet_socket_bind(handle, &address) == 0 ? std::move(socket) : nullptr;
}

DatagramSocket::~DatagramSocket() {
    enet_socket_destroy(_handle);
}

// Asks the system, so that a socket opened with port 0 tells the port it was really given.
int DatagramSocket::Port() const {
    ENetAddress address{};
    enet_socket_get_address(_handle, &address);
    return address.port;
}

bool DatagramSocket::Send(const EndPoint& target, ByteSpan bytes) {
    if (!std::in_range<std::uint16_t>(target.port)) {
        return false;
    }
    ENetAddress address{ENET_HOST_ANY, static_cast<std::uint16_t>(target.port)};
    if (enet_address_set_host_ip(&address, target.address.c_str()) != 0) {
        return false;
    }
    // The library's buffer also serves receiving, so it holds a mutable pointer; sending only reads it.
    const ENetBuffer buffer{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    return enet_socket_send(_handle, &address, &buffer, 1) > 0;
}

std::optional<Datagram> DatagramSocket::Receive() {
    std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
    ENetBuffer buffer{bytes.data(), bytes.size()};
    ENetAddress sender{};
    const int size = enet_socket_receive(_handle, &sender, &buffer, 1);
    // Nothing waiting, an empty packet and an error all look the same to the caller.
    if (size <= 0) {
        return std::nullopt;
    }
    // Room for the longest dotted address, 15 characters, and its terminator.
    std::array<char, sizeof "255.255.255.255"> address{};
    enet_address_get_host_ip(&sender, address.data(), address.size());
    return Datagram{{address.data(), sender.port}, Bytes(bytes.begin(), bytes.begin() + size)};
}

} // namespace Fenwyr::Engine
