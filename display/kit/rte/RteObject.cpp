#include "kit/rte/RteInternal.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace
{
struct SAllocation
{
    size_t uSize = 0;
    KitObject* pObject = nullptr;   // null until its constructor has returned
    uint32_t u32Locks = 0;
    uint64_t u64Seq = 0;            // creation order
    bool bMarked = false;
    bool bDying = false;
    KitTraced* pFields = nullptr;   // the reference fields inside it, once placed
};

struct SHeap
{
    std::map<uintptr_t, SAllocation> Allocations;   // by start address
    int64_t i64Budget = 0;
    int64_t i64Used = 0;
    uint64_t u64NextSeq = 0;
    bool bInitialised = false;
    bool bSweeping = false;
    std::unordered_map<const KitAutoObjectBase*, KitObject*> AutoObjects;
    // Reclamation's working lists, kept with their capacity: a pass that
    // reclaims takes no memory from the C++ heap and gives none back.
    std::vector<uintptr_t> Begins;
    std::vector<SAllocation*> Allocs;
    std::vector<size_t> Stack;
    std::vector<std::pair<uintptr_t, SAllocation*>> Dead;
};

// Never destroyed: program globals holding kit references may outlive any
// other static.
SHeap& Heap()
{
    static SHeap* s_pHeap = new SHeap;
    return *s_pHeap;
}

SAllocation* FindAllocation(const void* p) noexcept
{
    auto& allocations = Heap().Allocations;
    const auto addr = reinterpret_cast<uintptr_t>(p);
    auto it = allocations.upper_bound(addr);
    if (it == allocations.begin())
        return nullptr;
    --it;
    return addr < it->first + it->second.uSize ? &it->second : nullptr;
}

// Destroys the given objects: every destructor first, then the memory, so a
// destructor that still looks at another dying object reads valid memory.
void Destroy(std::vector<std::pair<uintptr_t, SAllocation*>>& dead)
{
    SHeap& heap = Heap();
    std::sort(dead.begin(), dead.end(), [](const auto& a, const auto& b) { return a.second->u64Seq > b.second->u64Seq; });
    heap.bSweeping = true;
    for (auto& [addr, pAlloc] : dead)
        pAlloc->bDying = true;
    for (auto& [addr, pAlloc] : dead)
        if (pAlloc->pObject)
            pAlloc->pObject->~KitObject();
    for (auto& [addr, pAlloc] : dead)
    {
        heap.i64Used -= static_cast<int64_t>(pAlloc->uSize);
        ::operator delete(reinterpret_cast<void*>(addr));
        heap.Allocations.erase(addr);
    }
    heap.bSweeping = false;
}
}   // namespace

void KitTraced::Link() noexcept
{
    m_pPrev = nullptr;
    m_pNext = s_pFresh;
    if (s_pFresh)
        s_pFresh->m_pPrev = this;
    s_pFresh = this;
    m_ppList = &s_pFresh;
}

void KitTraced::Unlink() noexcept
{
    (m_pPrev ? m_pPrev->m_pNext : *m_ppList) = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
    if (m_pTarget)
        Released();
}

void KitTraced::Released() noexcept
{
    // A field made since the last reclamation counted for nothing then:
    // what reclamation found reachable is reachable without it, unless a
    // field it did count lets go, which tells by itself. So the locals and
    // queued signals that come and go within a pass cost no reclamation.
    if (m_ppList == &s_pFresh)
        return;
    // While objects are destroyed, a field of one of them, or a field that
    // named one (a destructor's slot to detach itself), lets go of nothing
    // that the marking found alive.
    if (!Heap().bSweeping || (!kit_detail::IsDying(this) && !kit_detail::IsDying(m_pTarget)))
        KitObjectBook::s_bReleased = true;
}

bool KitIsBeingReclaimed(const void* p) noexcept
{
    return kit_detail::IsDying(p);
}

bool KitClass::IsDerivedFrom(const KitClass* pAncestor) const noexcept
{
    for (const KitClass* p = this; p; p = p->Base)
        if (p == pAncestor)
            return true;
    return false;
}

const KitClass* KitObject::Class()
{
    static const KitClass s_Class{"Kit::Object", nullptr, nullptr};
    return &s_Class;
}

KitObject::~KitObject()
{
    if (m_pKitAutoObject)
        kit_detail::ForgetAutoObject(this);
    if (m_bKitObserved || m_iKitObserverSlots > 0)
        kit_detail::ForgetObservers(this);
}

void* kit_detail::HeapAllocate(size_t uSize)
{
    SHeap& heap = Heap();
    if (!heap.bInitialised || heap.i64Used + static_cast<int64_t>(uSize) > heap.i64Budget)
        return nullptr;
    void* pMemory = ::operator new(uSize, std::nothrow);
    if (!pMemory)
        return nullptr;
    SAllocation& alloc = heap.Allocations[reinterpret_cast<uintptr_t>(pMemory)];
    alloc = SAllocation{};
    alloc.uSize = uSize;
    alloc.u64Seq = heap.u64NextSeq++;
    heap.i64Used += static_cast<int64_t>(uSize);
    // Unreachable until something refers to it.
    KitObjectBook::s_bReleased = true;
    return pMemory;
}

void kit_detail::HeapAdopt(void* pMemory, KitObject* pObject)
{
    auto it = Heap().Allocations.find(reinterpret_cast<uintptr_t>(pMemory));
    if (it != Heap().Allocations.end())
        it->second.pObject = pObject;
}

bool kit_detail::IsDying(const void* p) noexcept
{
    if (!Heap().bSweeping)
        return false;
    const SAllocation* pAlloc = FindAllocation(p);
    return pAlloc && pAlloc->bDying;
}

KitObject* kit_detail::AutoObjectFind(const KitAutoObjectBase* pEntry) noexcept
{
    const auto& table = Heap().AutoObjects;
    const auto it = table.find(pEntry);
    return it == table.end() ? nullptr : it->second;
}

void kit_detail::AutoObjectAdopt(const KitAutoObjectBase* pEntry, KitObject* pObject)
{
    Heap().AutoObjects[pEntry] = pObject;
    KitObjectBook::AutoObject(pObject) = pEntry;
}

void kit_detail::ForgetAutoObject(KitObject* pObject)
{
    auto& table = Heap().AutoObjects;
    const auto* pEntry = static_cast<const KitAutoObjectBase*>(KitObjectBook::AutoObject(pObject));
    const auto it = table.find(pEntry);
    if (it != table.end() && it->second == pObject)
        table.erase(it);
}

bool EwInitHeap(int32_t /*iArg*/)
{
    Heap().bInitialised = true;
    return true;
}

bool EwAddHeapMemoryPool(void* /*pPool*/, int32_t iSize)
{
    if (iSize <= 0)
        return false;
    Heap().i64Budget += iSize;
    return true;
}

void EwDoneHeap()
{
    SHeap& heap = Heap();
    kit_detail::DropQueuedSignals();
    std::vector<std::pair<uintptr_t, SAllocation*>> all;
    for (auto& [addr, alloc] : heap.Allocations)
        all.emplace_back(addr, &alloc);
    Destroy(all);
    heap.i64Budget = 0;
    heap.bInitialised = false;
}

void EwLockObject(KitObject* pObject)
{
    if (SAllocation* pAlloc = FindAllocation(pObject))
    {
        ++pAlloc->u32Locks;
    }
}

void EwUnlockObject(KitObject* pObject)
{
    SAllocation* pAlloc = FindAllocation(pObject);
    if (pAlloc && pAlloc->u32Locks > 0)
    {
        --pAlloc->u32Locks;
        KitObjectBook::s_bReleased = true;
    }
}

// Mark and sweep. Roots are the locked objects and every reference field that
// lies outside all kit objects; a field inside an object is followed only
// when that object is reached. A reference into the middle of an object (an
// embedded view) reaches the whole object.
void EwReclaimMemory()
{
    if (!KitObjectBook::s_bReleased)
        return;
    KitObjectBook::s_bReleased = false;
    SHeap& heap = Heap();

    // The fields made since the last run go to the object that contains
    // them or to the roots, for good.
    while (KitTraced* pField = KitObjectBook::Fresh())
    {
        SAllocation* pAlloc = FindAllocation(pField);
        KitObjectBook::MoveTo(pField, pAlloc ? &pAlloc->pFields : &KitObjectBook::Roots());
    }

    // The allocations by address, to find the object a target lies in.
    std::vector<uintptr_t>& begins = heap.Begins;
    std::vector<SAllocation*>& allocs = heap.Allocs;
    begins.clear();
    allocs.clear();
    for (auto& [addr, alloc] : heap.Allocations)
    {
        alloc.bMarked = false;
        begins.push_back(addr);
        allocs.push_back(&alloc);
    }
    std::vector<size_t>& stack = heap.Stack;
    stack.clear();
    const auto mark = [&](const void* pTarget) {
        if (!pTarget)
            return;
        const auto addr = reinterpret_cast<uintptr_t>(pTarget);
        const auto it = std::upper_bound(begins.begin(), begins.end(), addr);
        if (it == begins.begin())
            return;
        const auto i = static_cast<size_t>((it - begins.begin()) - 1);
        if (addr < begins[i] + allocs[i]->uSize && !allocs[i]->bMarked)
        {
            allocs[i]->bMarked = true;
            stack.push_back(i);
        }
    };

    for (const KitTraced* pField = KitObjectBook::Roots(); pField; pField = KitObjectBook::Next(pField))
        mark(KitObjectBook::Target(pField));
    for (size_t i = 0; i < allocs.size(); ++i)
        if (allocs[i]->u32Locks > 0 && !allocs[i]->bMarked)
        {
            allocs[i]->bMarked = true;
            stack.push_back(i);
        }
    while (!stack.empty())
    {
        const size_t i = stack.back();
        stack.pop_back();
        for (const KitTraced* pField = allocs[i]->pFields; pField; pField = KitObjectBook::Next(pField))
            mark(KitObjectBook::Target(pField));
    }

    std::vector<std::pair<uintptr_t, SAllocation*>>& dead = heap.Dead;
    dead.clear();
    for (size_t i = 0; i < allocs.size(); ++i)
        if (!allocs[i]->bMarked && allocs[i]->pObject)
            dead.emplace_back(begins[i], allocs[i]);
    if (!dead.empty())
        Destroy(dead);
    dead.clear();
}

KitObject* EwNewObjectIndirect(const KitClass* pClass, int32_t /*iArg*/)
{
    return pClass && pClass->Create ? pClass->Create() : nullptr;
}

KitObject* EwCastObject(KitObject* pObject, const KitClass* pClass) noexcept
{
    return pObject && pClass && pObject->GetClass()->IsDerivedFrom(pClass) ? pObject : nullptr;
}

int32_t KitHeapObjectCount() noexcept
{
    return static_cast<int32_t>(Heap().Allocations.size());
}

int64_t KitHeapBytesInUse() noexcept
{
    return Heap().i64Used;
}

void KitReInitLiveObjects()
{
    std::vector<std::pair<uint64_t, KitObject*>> live;
    for (auto& [addr, alloc] : Heap().Allocations)
        if (alloc.pObject)
            live.emplace_back(alloc.u64Seq, alloc.pObject);
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [seq, pObject] : live)
        pObject->ReInit();
}
