#pragma once
// The paging decisions of the lists that live in a service program: which
// start index to ask for when the top row changes, and the cache of the
// entries received. No views and no parameters, so the rules can be tested
// with a table; the list widget publishes what these return.
//
// GUI thread only.

#include "kit/Kit.h"

#include <algorithm>
#include <array>
#include <cstdint>

class ComponentsListPaging
{
public:
    static constexpr int32_t NO_REQUEST = -1;

    int32_t NumOfAllEntries = 0;
    int32_t VisibleRows = 0;
    int32_t PageFirst = -1;
    int32_t PageLast = -1;
    int32_t SlideIndex = 0;
    // A slide gesture began: its first index change requests even inside
    // the page, so the next page is on its way before the rows run out.
    bool SlideStarted = false;

    // The peer's entry count as the list may use it: a count read as
    // negative, or one whose rows would not fit int32 pixels, is capped
    // (with one trace line) before the vertical list sizes itself by it.
    static int32_t CapEntryCount(uint32_t u32Count, int32_t iItemHeight)
    {
        const int64_t i64Max = INT32_MAX / std::max<int64_t>(iItemHeight, 1);
        if (static_cast<int64_t>(u32Count) <= i64Max)
            return static_cast<int32_t>(u32Count);
        EwTrace("%s%i%s%i", "List: entry count ", u32Count, " capped to ", static_cast<int32_t>(i64Max));
        return static_cast<int32_t>(i64Max);
    }
    // Whether a page's first and last index lie in 0 .. N - 1 in order; a
    // page that does not is not filled into the cache.
    static bool PageFits(uint32_t u32First, uint32_t u32Last, int32_t iCount)
    {
        return u32First <= u32Last && iCount > 0 && u32Last < static_cast<uint32_t>(iCount);
    }

    // A new top row. Gives the start to request, or NO_REQUEST.
    int32_t OnSetSlideIndex(int32_t iIndex)
    {
        if (iIndex == SlideIndex)
            return NO_REQUEST;
        const int32_t iBefore = SlideIndex;
        SlideIndex = std::max(iIndex, 0);
        if (iIndex <= 0)
            return 0;
        if (iIndex > iBefore)
        {
            if (SlideIndex + VisibleRows < PageLast && !SlideStarted)
                return NO_REQUEST;
            if (VisibleRows >= NumOfAllEntries)
                return NO_REQUEST;
            SlideStarted = false;
            return std::min(SlideIndex + VisibleRows, NumOfAllEntries - VisibleRows);
        }
        if (PageFirst < SlideIndex && !SlideStarted)
            return NO_REQUEST;
        SlideStarted = false;
        return std::max(SlideIndex - VisibleRows, 0);
    }
};

// The entries received, entry i in slot i mod SLOTS. Each slot keeps the
// index of its entry: a row whose page has not arrived yet finds another
// entry in its slot (i +- 32k, another file) and must show nothing rather
// than that entry.
template <class TEntry>
class TComponentsListCache
{
public:
    static constexpr int32_t SLOTS = 32;

    void Put(int32_t iIndex, TEntry entry)
    {
        if (iIndex < 0)
            return;
        SSlot& slot = m_aSlots[static_cast<size_t>(iIndex % SLOTS)];
        slot.Index = iIndex;
        slot.Entry = entry;
    }
    // The entry of index i, or an empty entry when its slot holds another.
    TEntry At(int32_t iIndex) const
    {
        if (iIndex < 0)
            return TEntry{};
        const SSlot& slot = m_aSlots[static_cast<size_t>(iIndex % SLOTS)];
        return slot.Index == iIndex ? slot.Entry : TEntry{};
    }

private:
    struct SSlot
    {
        int32_t Index = -1;
        TEntry Entry{};
    };
    std::array<SSlot, SLOTS> m_aSlots{};
};
