#include "engine/base/files.hpp"
#include "engine/base/memory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {
namespace {

struct HeapMap {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    /// Of the heap's memory that is in place, the bytes that lie in large pages.
    std::int64_t largePageBytes = 0;
};

std::int64_t KilobytesAfter(std::string_view line, std::string_view key) {
    std::int64_t kilobytes = 0;
    const std::string_view number = line.substr(key.size());
    const std::size_t digits = number.find_first_not_of(' ');
    std::from_chars(number.data() + digits, number.data() + number.size(), kilobytes);
    return kilobytes;
}

HeapMap ReadHeapMap() {
    HeapMap heap;
    const std::string smaps = *Files::Read("/proc/self/smaps");
    bool isInHeap = false;
    for (std::string_view rest = smaps; !rest.empty();) {
        const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
        if (line.find(" rw-p ") != std::string_view::npos || line.find(" ---p ") != std::string_view::npos ||
            line.find(" r--p ") != std::string_view::npos || line.find(" r-xp ") != std::string_view::npos) {
            isInHeap = line.ends_with("[heap]");
            if (isInHeap) {
                std::uintptr_t start = 0;
                std::uintptr_t end = 0;
                const auto [afterStart, error] = std::from_chars(line.data(), line.data() + line.size(), start, 16);
                std::from_chars(afterStart + 1, line.data() + line.size(), end, 16);
                heap.start = heap.start == 0 ? start : heap.start;
                heap.end = end;
            }
        } else if (isInHeap && line.starts_with("AnonHugePages:")) {
            heap.largePageBytes += KilobytesAfter(line, "AnonHugePages:") * 1024;
        }
    }
    return heap;
}

/// Many small blocks, written to, so that the heap grows by that much and holds it in small pages.
std::vector<std::unique_ptr<char[]>> FillHeap(std::size_t bytes) {
    constexpr std::size_t kBlock = 64 << 10;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t made = 0; made < bytes; made += kBlock) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    return blocks;
}

bool LiesInHeap(const void* block) {
    const HeapMap heap = ReadHeapMap();
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return heap.start <= address && address < heap.end;
}

TEST(Memory, TheHeapMovesIntoLargePagesAsItGrows) {
    const std::vector<std::unique_ptr<char[]>> before = FillHeap(32 << 20);
    Memory::PreferLargePages();
    if (!Memory::PrefersLargePages()) {
        // This system, or an allocator of the build's own, offers none, and the allocator is left as it was.
        const auto large = std::make_unique<char[]>(1 << 20);
        EXPECT_FALSE(LiesInHeap(large.get()));
        return;
    }
    constexpr std::int64_t kMegabyte = 1 << 20;
    const std::int64_t atStart = ReadHeapMap().largePageBytes;
    EXPECT_GE(atStart, 24 * kMegabyte) << "what the heap held already";

    // Growth is caught up with when asked, as a frame's end does.
    const std::vector<std::unique_ptr<char[]>> after = FillHeap(32 << 20);
    Memory::KeepLargePages();
    EXPECT_GE(ReadHeapMap().largePageBytes, atStart + 24 * kMegabyte);

    // Large blocks come from the heap, so that they are covered too.
    const auto large = std::make_unique<char[]>(4 << 20);
    EXPECT_TRUE(LiesInHeap(large.get()));
}

} // namespace
} // namespace Fenwyr::Engine
