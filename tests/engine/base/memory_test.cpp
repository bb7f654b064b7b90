#include "engine/base/files.hpp"
#include "engine/base/memory.hpp"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr::Engine {
namespace {

struct HeapMap {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    /// Of the heap's memory that is in place, the bytes that lie in large pages.
    std::int64_t largePageBytes = 0;
    /// The stretches of the heap that have been asked for large pages.
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> advised;

    /// Whether every byte from the heap's start up to `until` has been asked for large pages.
    bool IsAdvisedUpTo(std::uintptr_t until) const {
        std::uintptr_t reached = start;
        for (const auto& [from, to] : advised) {
            if (from <= reached) {
                reached = std::max(reached, to);
            }
        }
        return reached >= until;
    }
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
    std::pair<std::uintptr_t, std::uintptr_t> area;
    for (std::string_view rest = smaps; !rest.empty();) {
        const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
        if (line.find(" rw-p ") != std::string_view::npos || line.find(" ---p ") != std::string_view::npos ||
            line.find(" r--p ") != std::string_view::npos || line.find(" r-xp ") != std::string_view::npos) {
            isInHeap = line.ends_with("[heap]");
            if (isInHeap) {
                const auto [afterStart, error] =
                    std::from_chars(line.data(), line.data() + line.size(), area.first, 16);
                std::from_chars(afterStart + 1, line.data() + line.size(), area.second, 16);
                heap.start = heap.start == 0 ? area.first : heap.start;
                heap.end = area.second;
            }
        } else if (isInHeap && line.starts_with("AnonHugePages:")) {
            heap.largePageBytes += KilobytesAfter(line, "AnonHugePages:") * 1024;
        } else if (isInHeap && line.starts_with("VmFlags:") &&
                   (line.ends_with(" hg") || line.find(" hg ") != line.npos)) {
            heap.advised.push_back(area);
        }
    }
    return heap;
}

constexpr std::size_t kBlock = 64 << 10;

std::uintptr_t HeapEnd() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

/// Many small blocks, written to, so that the heap holds `bytes` more in small pages. With `growth`, the blocks go on
/// until the heap's end has moved by that much too, whatever lay free in it before (up to four times `bytes`).
std::vector<std::unique_ptr<char[]>> FillHeap(std::size_t bytes, std::uintptr_t growth = 0) {
    const std::uintptr_t grownTo = HeapEnd() + growth;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t made = 0; made < bytes || (HeapEnd() < grownTo && made < 4 * bytes); made += kBlock) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), static_cast<int>(blocks.size()), kBlock);
    }
    return blocks;
}

/// Whether each block still holds what `FillHeap` wrote to it.
bool HoldsWhatWasWritten(const std::vector<std::unique_ptr<char[]>>& blocks) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto expected = static_cast<char>(i + 1);
        if (std::count(blocks[i].get(), blocks[i].get() + kBlock, expected) != static_cast<std::ptrdiff_t>(kBlock)) {
            return false;
        }
    }
    return true;
}

bool LiesInHeap(const void* block) {
    const HeapMap heap = ReadHeapMap();
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return heap.start <= address && address < heap.end;
}

/// Whether the system gives large pages is its own choice, made afresh at each fault and hard to foresee on a loaded
/// machine, so what is checked is what the program does: it asks for large pages over the whole heap as the heap
/// grows, it lets large blocks come from the heap, and its memory holds what was written whatever the system gives.
void ExpectTheHeapAsksForLargePagesAsItGrows() {
    const std::vector<std::unique_ptr<char[]>> before = FillHeap(32 << 20);
    Memory::PreferLargePages();
    if (!Memory::PrefersLargePages()) {
        // This system, or an allocator of the build's own, offers none, and the allocator is left as it was.
        const auto large = std::make_unique<char[]>(1 << 20);
        EXPECT_FALSE(LiesInHeap(large.get()));
        return;
    }
    // Saying so may have grown the heap again, and a frame's end catches up with that.
    Memory::KeepLargePages();
    const std::uintptr_t heldAlready = HeapEnd();
    EXPECT_TRUE(ReadHeapMap().IsAdvisedUpTo(heldAlready)) << "what the heap held already";

    // Growth is caught up with when asked, as a frame's end does.
    const std::vector<std::unique_ptr<char[]>> after = FillHeap(32 << 20, 16 << 20);
    Memory::KeepLargePages();
    const std::uintptr_t grownTo = HeapEnd();
    EXPECT_GT(grownTo, heldAlready);
    EXPECT_TRUE(ReadHeapMap().IsAdvisedUpTo(grownTo)) << "what the heap grew by";
    EXPECT_TRUE(HoldsWhatWasWritten(before));
    EXPECT_TRUE(HoldsWhatWasWritten(after));

    // Large blocks come from the heap, so that they are covered too.
    const auto large = std::make_unique<char[]>(4 << 20);
    EXPECT_TRUE(LiesInHeap(large.get()));
}

TEST(Memory, TheHeapAsksForLargePagesAsItGrows) {
    ExpectTheHeapAsksForLargePagesAsItGrows();
}

TEST(Memory, TheHeapKeepsWorkingWhereTheSystemRefusesLargePages) {
    // The process is denied large pages, as a loaded or a locked-down system may deny them.
    ASSERT_EQ(prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0), 0);
    const std::int64_t atStart = ReadHeapMap().largePageBytes;
    ExpectTheHeapAsksForLargePagesAsItGrows();
    // What the heap gave back may take large pages with it, but none are added.
    EXPECT_LE(ReadHeapMap().largePageBytes, atStart) << "the system gave large pages after all";
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}

} // namespace
} // namespace Fenwyr::Engine
