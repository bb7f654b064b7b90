#include "engine/base/memory.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace Fenwyr::Engine::Memory {
namespace {

/// A sanitizer's allocator keeps its blocks elsewhere than in the heap, and has settings of its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kAllocatesFromHeap = false;
#else
constexpr bool kAllocatesFromHeap = true;
#endif
#else
constexpr bool kAllocatesFromHeap = true;
#endif

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
/// Moves small pages that are already in place into large ones; not every system header names it yet.
constexpr int kCollapse = 25;
/// What the heap grows by beyond each request. The system keeps each growth apart from the heap before it, and a large
/// page never spans two, so a growth of a few holds large pages from end to end but for its ragged ends.
constexpr int kGrowth = static_cast<int>(8 * kLargePage);
/// The heap gives memory back only when this much lies free at its end, so that its end does not keep moving.
constexpr int kKeptFree = static_cast<int>(16 * kLargePage);
/// Blocks below this come from the heap. It is the most that the allocator would raise its own limit to.
constexpr int kSeparateBlock = 32 << 20;

bool s_isPreferred = false;
std::uintptr_t s_heapStart = 0;
/// The heap up to here has been asked for large pages.
std::uintptr_t s_advisedEnd = 0;

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

std::uintptr_t Down(std::uintptr_t address, std::uintptr_t alignment) {
    return address & ~(alignment - 1);
}

/// Whether large pages are given to memory that asks for them.
bool SystemOffersLargePages() {
    const Result<std::string> mode = Files::Read("/sys/kernel/mm/transparent_hugepage/enabled");
    return mode && (mode->find("[madvise]") != std::string::npos || mode->find("[always]") != std::string::npos);
}

/// Where the heap begins, from the process's own map of its memory; 0 when it has none.
std::uintptr_t HeapStart() {
    const Result<std::string> map = Files::Read("/proc/self/maps");
    if (!map) {
        return 0;
    }
    for (std::string_view rest = *map; !rest.empty();) {
        const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
        if (line.ends_with("[heap]")) {
            std::uintptr_t start = 0;
            std::from_chars(line.data(), line.data() + line.size(), start, 16);
            return start;
        }
    }
    return 0;
}

} // namespace

void PreferLargePages() {
    if (s_isPreferred || !kAllocatesFromHeap || !SystemOffersLargePages()) {
        return;
    }
    const std::uintptr_t start = HeapStart();
    if (start == 0) {
        return;
    }
    mallopt(M_TOP_PAD, kGrowth);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
    mallopt(M_MMAP_THRESHOLD, kSeparateBlock);
    s_isPreferred = true;
    s_heapStart = start;
    s_advisedEnd = start;
    KeepLargePages();
    Log::Info("Memory", "The heap is backed by large pages");
}

bool PrefersLargePages() {
    return s_isPreferred;
}

void KeepLargePages() {
    if (!s_isPreferred) {
        return;
    }
    const std::uintptr_t end = HeapEnd();
    if (end <= s_advisedEnd) {
        // What is given back and grown again is asked for again.
        s_advisedEnd = std::min(s_advisedEnd, end);
        return;
    }
    const auto smallPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = Down(s_advisedEnd, smallPage);
    const std::uintptr_t to = Down(end + smallPage - 1, smallPage);
    s_advisedEnd = end;
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) {
        return;
    }
    // What the heap grew by since the last frame is in small pages already. The first large page may straddle what
    // was there before, which could not be a large page while the heap ended inside it. A system without the move
    // refuses it, and the pages are then merged in the background.
    const std::uintptr_t first = std::max(Down(from, kLargePage), Down(s_heapStart + kLargePage - 1, kLargePage));
    if (const std::uintptr_t last = Down(to, kLargePage); last > first) {
        madvise(reinterpret_cast<void*>(first), last - first, kCollapse);
    }
}

} // namespace Fenwyr::Engine::Memory
