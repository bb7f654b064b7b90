#pragma once

#include <cstddef>

/// How the process's heap is backed, and how memory is asked for ahead of its reads.
namespace Fenwyr::Engine::Memory {

/// A cache line, the unit in which memory is read and asked for.
inline constexpr std::size_t kCacheLine = 64;

/// Asks for every line from the first byte up to the one before `last`, for a walk over many objects that reads them a
/// little later. It changes nothing.
inline void Prefetch(const void* first, const void* last) {
    const auto* const end = static_cast<const char*>(last);
    for (const auto* line = static_cast<const char*>(first); line < end; line += kCacheLine) {
        __builtin_prefetch(line);
    }
    __builtin_prefetch(end - 1);
}

/// Backs the heap with 2 MB pages from now on, where the system offers them only to those who ask. A host that keeps
/// thousands of objects reads more memory each step than the processor's address cache covers in small pages, and
/// waits on that cache nearly as much as on the memory itself. Large blocks then come from the heap too, so that they
/// are covered, and the heap grows and shrinks in steps of several large pages. Memory is taken a large page at a
/// time, and a first touch may wait for the system to find one, so it is for long-running hosts, not for clients.
/// Calling it again does nothing.
void PreferLargePages();
/// Whether `PreferLargePages` was called and the system can give large pages.
bool PrefersLargePages();
/// Extends the large pages to what the heap has grown by since the last call, moving what lies there already. Does
/// nothing, and costs next to nothing, while the heap keeps its size or large pages are not preferred.
void KeepLargePages();

} // namespace Fenwyr::Engine::Memory
