#pragma once
// Counts the heap allocations (operator new) that the calling thread makes
// while a counter lives: a test proves that a real-time path allocates
// nothing. Link AllocationCounter.cpp into the test executable; under a
// sanitizer that owns operator new itself, counting is not available.

#include <cstddef>

namespace zeltest
{
class CAllocationCounter
{
public:
    CAllocationCounter();
    ~CAllocationCounter();
    CAllocationCounter(const CAllocationCounter&) = delete;
    CAllocationCounter& operator=(const CAllocationCounter&) = delete;

    // Allocations of this thread since construction.
    std::size_t count() const;
    // false where operator new cannot be replaced (ThreadSanitizer builds).
    static bool available();

private:
    std::size_t m_u32Start;
};
}  // namespace zeltest
