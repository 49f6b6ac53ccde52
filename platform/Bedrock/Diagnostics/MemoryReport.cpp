#include "MemoryReport.h"

#include "Bedrock/Core/Containers.h"

#include <fstream>
#include <mutex>
#include <new>
#include <sstream>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tlv {
namespace {

/// The user half of a 48-bit address space.
constexpr std::uint64_t userAddressSpace = std::uint64_t(1) << 47;
constexpr std::uint64_t kibibyte = 1024;
constexpr std::uint64_t addressSpaceKeptFree = 200 * MemoryReport::mebibyte;

std::string readWholeFile(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Reclaimers {
    std::mutex mutex;
    int nextHandle = 1;
    Map<int, Hook::Reclaimer> all;
};

Reclaimers& reclaimers()
{
    static Reclaimers registered;
    return registered;
}

} // namespace

namespace MemoryReport {

std::int64_t statusKibibytes(const char* key)
{
    // Read without asking for memory, for this is asked when there may be none left.
    constexpr std::size_t statusBytes = 8192;
    char status[statusBytes + 1];
    const int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    std::size_t length = 0;
    for (ssize_t got = 0; length < statusBytes; length += static_cast<std::size_t>(got)) {
        got = ::read(file, status + length, statusBytes - length);
        if (got <= 0)
            break;
    }
    ::close(file);
    status[length] = '\0';

    const std::string_view text(status, length);
    const std::string_view wanted(key);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.starts_with(wanted) && line.substr(wanted.size()).starts_with(':'))
            return std::strtoll(status + start + wanted.size() + 1, nullptr, 10);
        start = end + 1;
    }
    return -1;
}

std::uint64_t availableAddressSpace()
{
    std::uint64_t limit = userAddressSpace;
    if (rlimit address{}; getrlimit(RLIMIT_AS, &address) == 0 && address.rlim_cur != RLIM_INFINITY)
        limit = address.rlim_cur;
    const std::int64_t mapped = statusKibibytes("VmSize");
    const std::uint64_t used = mapped > 0 ? static_cast<std::uint64_t>(mapped) * kibibyte : 0;
    return used < limit ? limit - used : 0;
}

std::string summaryText()
{
    const struct mallinfo2 heap = mallinfo2();
    std::ostringstream text;
    text << "Heap: arena " << heap.arena << ", in use " << heap.uordblks << ", free " << heap.fordblks
         << ", mapped blocks " << heap.hblks << " of " << heap.hblkhd << " bytes, releasable " << heap.keepcost << "\n";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Vm") || line.starts_with("Rss"))
            text << line << "\n";
    }
    text << "Mappings:\n" << readWholeFile("/proc/self/smaps_rollup");
    text << "Available address space: " << availableAddressSpace() / mebibyte << " MiB\n";
    return text.str();
}

std::string allocatorXml()
{
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream)
        return {};
    malloc_info(0, stream);
    std::fclose(stream);
    std::string xml(buffer, size);
    std::free(buffer);
    return xml;
}

std::uint64_t exhaustAddressSpace()
{
    const std::uint64_t available = availableAddressSpace();
    const std::uint64_t wanted = available > addressSpaceKeptFree ? (available - addressSpaceKeptFree) / mebibyte : 0;
    std::uint64_t reserved = 0;
    while (reserved < wanted) {
        void* block = mmap(nullptr, mebibyte, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (block == MAP_FAILED)
            break;
        ++reserved;
    }
    return reserved;
}

HeapExhaustion exhaustHeap(std::size_t blockSize, std::size_t* taken)
{
    const std::size_t most = static_cast<std::size_t>(availableAddressSpace() / blockSize) + 1;
    std::vector<void*> blocks;
    const auto giveBack = [&] {
        if (taken)
            *taken = blocks.size();
        for (void* block : blocks)
            std::free(block);
        blocks.clear();
    };
    try {
        blocks.reserve(most);
        while (blocks.size() < most) {
            void* block = std::calloc(1, blockSize);
            if (!block) {
                giveBack();
                return HeapExhaustion::NullReturned;
            }
            blocks.push_back(block);
        }
    } catch (const std::bad_alloc&) {
        giveBack();
        return HeapExhaustion::BadAlloc;
    }
    giveBack();
    return HeapExhaustion::NotExhausted;
}

} // namespace MemoryReport

namespace Hook {

int addReclaimer(Reclaimer reclaimer)
{
    Reclaimers& registered = reclaimers();
    const std::scoped_lock lock(registered.mutex);
    const int handle = registered.nextHandle++;
    registered.all.emplace(handle, std::move(reclaimer));
    return handle;
}

void removeReclaimer(int handle)
{
    Reclaimers& registered = reclaimers();
    const std::scoped_lock lock(registered.mutex);
    registered.all.erase(handle);
}

int onOutOfMemory(int /*context*/, std::size_t /*bytes*/)
{
    std::size_t freed = 0;
    {
        Reclaimers& registered = reclaimers();
        const std::scoped_lock lock(registered.mutex);
        for (const auto& [handle, reclaimer] : registered.all)
            freed += reclaimer();
    }
    const bool trimmed = malloc_trim(0) != 0;
    return freed > 0 || trimmed ? -1 : 0;
}

} // namespace Hook
} // namespace tlv
