#pragma once
// Folder-private: what the runtime's files tell each other.

#include "kit/rte/Rte.h"

#include <vector>

// The runtime's view of the private bookkeeping inside objects and fields.
struct KitObjectBook
{
    static const void*& AutoObject(KitObject* p) noexcept { return p->m_pKitAutoObject; }
    static int32_t& ObserverSlots(KitObject* p) noexcept { return p->m_iKitObserverSlots; }
    static bool& Observed(KitObject* p) noexcept { return p->m_bKitObserved; }
    // Something may have become unreachable since the last reclamation.
    static inline bool s_bReleased = false;
    static KitTraced*& Fresh() noexcept { return KitTraced::s_pFresh; }
    static KitTraced*& Roots() noexcept { return KitTraced::s_pRoots; }
    static KitTraced* Next(const KitTraced* p) noexcept { return p->m_pNext; }
    static const void* Target(const KitTraced* p) noexcept { return p->m_pTarget; }
    // Moves the field from its list to the front of *ppList.
    static void MoveTo(KitTraced* p, KitTraced** ppList) noexcept
    {
        (p->m_pPrev ? p->m_pPrev->m_pNext : *p->m_ppList) = p->m_pNext;
        if (p->m_pNext)
            p->m_pNext->m_pPrev = p->m_pPrev;
        p->m_pPrev = nullptr;
        p->m_pNext = *ppList;
        if (*ppList)
            (*ppList)->m_pPrev = p;
        *ppList = p;
        p->m_ppList = ppList;
    }
};

namespace kit_detail
{
// True while reclamation destroys the object that holds p.
bool IsDying(const void* p) noexcept;
void ForgetObservers(KitObject* pObject);
void ForgetAutoObject(KitObject* pObject);
void DropQueuedSignals();
}   // namespace kit_detail
