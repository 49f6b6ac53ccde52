#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tlv {

/// What the process uses of memory, as the C library and the kernel tell it.
namespace MemoryReport {

/// The heap's counters, the process's status lines, the summary of its mappings and the address space left.
std::string summaryText();

/// The allocator's own report, in XML.
std::string allocatorXml();

/// The address space that the process may still map: the finite address-space limit, else the user part of a
/// 47-bit space, less what is mapped already. Never below zero.
std::uint64_t availableAddressSpace();

/// A line of /proc/self/status, such as "VmSize", in kibibytes; -1 when it is missing.
std::int64_t statusKibibytes(const char* key);

inline constexpr std::uint64_t mebibyte = std::uint64_t(1) << 20;

/// Reserves address space a mebibyte at a time, leaving 200 MiB, until the kernel refuses. The reservations map
/// nothing and are kept for the rest of the run. Answers how many were made.
std::uint64_t exhaustAddressSpace();

enum class HeapExhaustion { NullReturned, BadAlloc, NotExhausted };

/// Takes zero-filled blocks of `blockSize` bytes, whose pages are never touched, until the heap refuses one, as
/// many as the address space can hold and one more; then gives them all back.
HeapExhaustion exhaustHeap(std::size_t blockSize, std::size_t* taken = nullptr);

} // namespace MemoryReport

/// The places that the process asks for memory when it runs short.
namespace Hook {

/// A cache that can be built again: it frees what it can and answers how many bytes that was.
using Reclaimer = std::function<std::size_t()>;

/// Registers a reclaimer for as long as the returned number is not passed to `removeReclaimer`.
int addReclaimer(Reclaimer reclaimer);
void removeReclaimer(int handle);

/// Asks every reclaimer to make room for `bytes`, then gives unused heap back to the system. -1 when anything was
/// freed, else 0. Any thread may call it.
int onOutOfMemory(int context, std::size_t bytes);

} // namespace Hook
} // namespace tlv
