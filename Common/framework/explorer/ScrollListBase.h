#pragma once
// The scroll position and owner of any list that a display program pages
// through a window at a time.
//
// A list belongs to the one thread that owns it; nothing here is locked.

#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CScrollListBase
{
public:
    explicit CScrollListBase(EThreadXID eOwner) : m_eOwner(eOwner) {}
    virtual ~CScrollListBase() = default;
    CScrollListBase(const CScrollListBase&) = delete;
    CScrollListBase& operator=(const CScrollListBase&) = delete;

    virtual void initialize() {}
    virtual void resetList() = 0;

    // Fits a window requested by a display into a list of u32Total entries:
    // a window larger than the list becomes the whole list; a window that
    // runs past the end is moved back to end at the last entry. The request
    // comes from outside, so a first index near 2^32 must not wrap the sum
    // and pass for a window that fits.
    static void validateAndAdjustScrollSizes(uint32_t& u32First, uint32_t& u32Count, uint32_t u32Total);

    EThreadXID _xid() const { return m_eOwner; }
    uint32_t firstVisibleIndex() const { return m_u32FirstVisibleIndex; }

protected:
    // The first entry of the window last sent to a display program.
    uint32_t m_u32FirstVisibleIndex = 0;

private:
    EThreadXID m_eOwner;
};
}  // namespace Qor_Engine
