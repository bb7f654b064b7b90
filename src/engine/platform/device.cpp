/*
 * Answers questions about the machine from SDL, the C library and Linux's system files, and wraps
 * a few services such as the clipboard, the motor and child processes. Missing information mostly
 * gives a fallback or zero, while process and host name calls return a `Failure`. The network
 * functions share one walk over the interfaces, and the clipboard copy and the motor live in
 * function statics made on first use.
 */
#include "engine/platform/device.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace Fenwyr::Engine::Device {
namespace {

constexpr std::string_view kTag = "Device";
constexpr float kVibrationStrength = 1.0f;
constexpr Uint32 kVibrationMilliseconds = 300;

/// Each address of an interface that is up, with whether that interface is the loopback.
void VisitInterfaceAddresses(const std::function<void(Address, bool isLoopback)>& visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return;
    }
    // Frees the whole list on return, even if `visit` throws; the entries must not be used after
    // that.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        // An interface may have no address at all, and Linux also lists link-layer entries, whose
        // size the line below does not cover.
        if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6) ||
            (entry->ifa_flags & IFF_UP) == 0) {
            continue;
        }
        const socklen_t length = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        std::array<char, NI_MAXHOST> text{};
        // NI_NUMERICHOST writes the address in digits and asks no name server. An address that
        // cannot be written is skipped.
        if (getnameinfo(address, length, text.data(), NI_MAXHOST, nullptr, 0, NI_NUMERICHOST) == 0) {
            visit({text.data(), address->sa_family == AF_INET}, (entry->ifa_flags & IFF_LOOPBACK) != 0);
        }
    }
}

/// The addresses of the interfaces that are up, loopback last.
std::vector<Address> InterfaceAddresses() {
    std::vector<Address> addresses;
    std::vector<Address> loopbacks;
    VisitInterfaceAddresses(
        [&](Address address, bool isLoopback) { (isLoopback ? loopbacks : addresses).push_back(std::move(address)); });
    // Interfaces met as lo, eth0, wlan0 thus come out as eth0, wlan0, lo.
    addresses.insert(addresses.end(), loopbacks.begin(), loopbacks.end());
    return addresses;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool HasWindowSystem() {
    // SDL's clipboard calls need its video subsystem, so this decides which clipboard is used.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string& OwnClipboard() {
    static std::string s_text;
    return s_text;
}

/// A phone's motor is its first haptic device; on a desktop that would be some game controller.
SDL_Haptic* OpenMotor() {
    if (!IsAndroid() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return nullptr;
    }
    SDL_Haptic* motor = SDL_HapticOpen(0);
    // SDL requires this preparation before `SDL_HapticRumblePlay` can be used on the device.
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

SDL_Haptic* Motor() {
    // The outcome of the first call is kept for good, so a failed opening is not tried again.
    static SDL_Haptic* const s_motor = OpenMotor();
    return s_motor;
}

} // namespace

std::string Model() {
    const Result<std::string> product = Files::Read("/sys/devices/virtual/dmi/id/product_name");
    // Where there is no such file, or it is blank, the processor architecture stands in, such as
    // x86_64.
    return product && !Text::IsBlank(*product) ? Text::Trim(*product) : SystemNames().machine;
}

std::string SystemDescription() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", SDL_GetPlatform(), names.release, names.machine);
}

bool IsAndroid() {
    return std::string_view(SDL_GetPlatform()) == "Android";
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::int64_t UsedMemoryBytes() {
    // The second figure is the number of resident pages.
    const Result<std::string> figures = Files::Read("/proc/self/statm");
    const std::vector<std::string> pages = Text::Split(figures ? *figures : "", ' ');
    // Figures of "5000 1200 300" with pages of 4096 bytes give 1200 * 4096 = 4915200. An
    // unreadable file gives 0.
    return pages.size() > 1 ? Text::ParseInt64(pages[1]).value_or(0) * sysconf(_SC_PAGESIZE) : 0;
}

std::int64_t ReservedHeapBytes() {
    const auto heap = mallinfo2();
    // `arena` leaves out the large blocks that malloc maps on their own, which `hblkhd` counts.
    // `mallinfo2` has fields of size_t, where those of `mallinfo` are int and overflow at 2 GiB.
    return static_cast<std::int64_t>(heap.arena + heap.hblkhd);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

std::string Clipboard() {
    if (!HasWindowSystem()) {
        return OwnClipboard();
    }
    // SDL allocates the text, so it has to go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? Text::ToValidUtf8(text.get()) : "";
}

void SetClipboard(const std::string& text) {
    // Written even with a window system, so that `Clipboard` still finds the text when there is
    // none.
    OwnClipboard() = text;
    if (HasWindowSystem() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(kTag, "Cannot write to the clipboard: {}", SDL_GetError());
    }
}

bool OpenAddress(const std::string& address) {
    // The system would just as gladly run a local file.
    constexpr std::array kSchemes{"http://", "https://", "mailto:"};
    // Schemes ignore case, so one written as HTTPS passes too. The address is opened as given,
    // since the rest of it may depend on case.
    const std::string lowered = Text::ToLower(address);
    if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return lowered.starts_with(scheme); })) {
        Log::Warning(kTag, "Not a web address: {}", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(kTag, "Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

bool CanVibrate() {
    return Motor() != nullptr;
}

void Vibrate() {
    if (CanVibrate()) {
        SDL_HapticRumblePlay(Motor(), kVibrationStrength, kVibrationMilliseconds);
    }
}

Result<> KillChildProcess(int processId) {
    // Asking without waiting also tells whose process it is: below 0 for one that is not our
    // child, 0 for a child still running, and its id for one that has ended and is hereby reaped.
    // Ids of 0 or less are refused first, because to `waitpid` and `kill` they mean groups of
    // processes.
    const pid_t ended = processId > 0 ? waitpid(processId, nullptr, WNOHANG) : -1;
    if (ended < 0) {
        return Failure{fmt::format("Process {} was not started by this program", processId)};
    }
    // A child reaped above gets no signal, as the system may already have given its id to another
    // process. After the kill, the second wait blocks until the child is gone and keeps it from
    // staying a zombie.
    if (ended == 0 && (kill(processId, SIGKILL) != 0 || waitpid(processId, nullptr, 0) < 0)) {
        return Failure{fmt::format("Cannot end process {}", processId)};
    }
    return {};
}

Result<std::vector<Address>> AddressesOf(const std::string& hostName) {
    addrinfo wanted{};
    // With no socket type given, `getaddrinfo` would list each address once for every type, and
    // the result would hold duplicates.
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(hostName.c_str(), nullptr, &wanted, &first); error != 0) {
        // A machine whose own name is in no hosts file or name server still knows its interfaces.
        if (std::vector<Address> addresses = InterfaceAddresses(); !addresses.empty()) {
            return addresses;
        }
        // Reached only when the interfaces give nothing either, and it tells why the name itself
        // failed.
        return Failure{fmt::format("Cannot resolve {}: {}", hostName, gai_strerror(error))};
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, &freeaddrinfo);
    std::vector<Address> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), NI_MAXHOST, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.push_back({text.data(), entry->ai_family == AF_INET});
        }
    }
    return addresses;
}

Result<std::vector<Address>> OwnAddresses() {
    return AddressesOf(SystemNames().nodename);
}

std::vector<std::string> LocalNetworkAddresses() {
    std::vector<std::string> addresses;
    VisitInterfaceAddresses([&](const Address& address, bool isLoopback) {
        // A phone or console on the same network cannot reach the loopback, which leads each
        // machine to itself.
        if (address.isIpv4 && !isLoopback) {
            addresses.push_back(address.text);
        }
    });
    return addresses;
}

} // namespace Fenwyr::Engine::Device
