// The test executable's own global operator new: it counts every allocation
// of each thread (thread-local, so the counter costs no lock) and otherwise
// behaves as the library's.

#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_THREAD__)
#define ZEL_NO_NEW_REPLACEMENT 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define ZEL_NO_NEW_REPLACEMENT 1
#endif
#endif

namespace
{
// Only ever grows, and freeing does not lower it. Counters remember a start value instead of
// resetting it, so several can live nested on one thread.
thread_local std::size_t t_u32Allocations = 0;
}

namespace zeltest
{
CAllocationCounter::CAllocationCounter() : m_u32Start(t_u32Allocations) {}
CAllocationCounter::~CAllocationCounter() = default;

std::size_t CAllocationCounter::count() const
{
    // With 7 at construction and 9 now the result is 2. Call it on the thread that built the
    // counter, since another thread reads its own total here.
    return t_u32Allocations - m_u32Start;
}

bool CAllocationCounter::available()
{
#ifdef ZEL_NO_NEW_REPLACEMENT
    return false;
#else
    return true;
#endif
}
}  // namespace zeltest

#ifndef ZEL_NO_NEW_REPLACEMENT
namespace
{
void* allocate(std::size_t u32Size)
{
    // Counted before the attempt, so a request that fails counts too.
    ++t_u32Allocations;
    // malloc(0) may return null, which would look like exhausted memory; one byte gives a
    // zero-size new its own non-null pointer.
    if (void* p = std::malloc(u32Size != 0 ? u32Size : 1))
        return p;
    throw std::bad_alloc();
}
void* allocateAligned(std::size_t u32Size, std::align_val_t alignment)
{
    ++t_u32Allocations;
    // For 100 bytes aligned to 64, (100 + 63) / 64 * 64 gives 128.
    const std::size_t u32Align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t u32Rounded = (u32Size + u32Align - 1) / u32Align * u32Align;
    // Size 0 rounds to 0, so one whole alignment is requested instead.
    if (void* p = std::aligned_alloc(u32Align, u32Rounded != 0 ? u32Rounded : u32Align))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// Every form of the library's operators, so that none of them is taken from
// the library and none escapes the count.
void* operator new(std::size_t n)
{
    return allocate(n);
}
void* operator new[](std::size_t n)
{
    return allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    // An exception leaving a noexcept function ends the process, so the bad_alloc of allocate()
    // becomes the null that nothrow callers test for.
    try
    {
        return allocate(n);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    // Forwards to the single-object form, which reaches allocate() once, so an array counts as one
    // allocation.
    return ::operator new(n, std::nothrow);
}
void* operator new(std::size_t n, std::align_val_t a)
{
    return allocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a)
{
    return allocateAligned(n, a);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    try
    {
        return allocateAligned(n, a);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return ::operator new(n, a, std::nothrow);
}
// Each delete form ends in free(), which takes blocks of both malloc and aligned_alloc and ignores
// null. The replaced new and delete must stay together, as these blocks belong to the C heap.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
// The size is not needed, because free() finds the block's extent itself.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
// The language calls this form when a constructor throws after a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
#endif
