#pragma once

#include "engine/base/result.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The machine that the program runs on, and the services of its system.
namespace Fenwyr::Engine::Device {

std::string Model();
/// The operating system with its version.
std::string SystemDescription();
bool IsAndroid();
int ProcessorCount();
int MemoryMegabytes();
/// The program's share of the memory, and what its heap has taken from the system. `Frame::LastTimes` has the times.
std::int64_t UsedMemoryBytes();
std::int64_t ReservedHeapBytes();
/// Gives the system back the pages that lie wholly free inside the heap, not only at its end. It walks the whole heap,
/// so it is for after a large piece of work that frees much, such as loading a map, not for every frame.
void ReleaseFreeMemory();

/// Without a window the clipboard is the program's own.
std::string Clipboard();
void SetClipboard(const std::string& text);
/// Shows an http, https or mailto address in the system's browser. Any other is refused and logged.
bool OpenAddress(const std::string& address);

/// No desktop can; there `Vibrate` does nothing.
bool CanVibrate();
void Vibrate();

/// Ends a process that this one started, and waits until it is gone. Any other id is refused.
Result<> KillChildProcess(int processId);

/// One network address in its usual text form.
struct Address {
    std::string text;
    bool isIpv4 = true;
};

/// What a host name resolves to; where it resolves nowhere, the addresses of the machine's interfaces that are up,
/// loopback last.
Result<std::vector<Address>> AddressesOf(const std::string& hostName);
/// What the machine's own host name resolves to, as `AddressesOf` tells.
Result<std::vector<Address>> OwnAddresses();
/// The IPv4 addresses by which other machines on a local network may reach this one: those of its interfaces that are
/// up, the loopback left out.
std::vector<std::string> LocalNetworkAddresses();

} // namespace Fenwyr::Engine::Device
