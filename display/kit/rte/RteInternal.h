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
    static bool& Changed() noexcept { return KitTraced::s_bChanged; }
    // Every reference field alive: (its own address, its target).
    static void CollectFields(std::vector<std::pair<uintptr_t, uintptr_t>>& fields)
    {
        for (const KitTraced* p = KitTraced::s_pFirst; p; p = p->m_pNext)
            fields.emplace_back(reinterpret_cast<uintptr_t>(p), reinterpret_cast<uintptr_t>(p->m_pTarget));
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
