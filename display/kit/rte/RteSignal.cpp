/*
 * Delivers calls to slots, at once or through two queues, and keeps the table that turns a change
 * in an object into posted signals. EwSignal calls the slot's method directly, while EwPostSignal
 * and EwIdleSignal queue it until EwProcessSignals runs. A notification looks up the observers of
 * an object or property and posts a signal to each, so they run later and not inside the change.
 * Queued entries keep their objects alive; observer entries hold plain pointers and rely on
 * ForgetObservers, called from the object's destructor, to remove them.
 */
#include "kit/rte/RteInternal.h"

#include <algorithm>
#include <list>
#include <map>
#include <unordered_map>

namespace
{
struct SSlotKey
{
    uintptr_t Object;
    kit_detail::Pmf Method;
    bool operator==(const SSlotKey&) const = default;
};

struct SSlotKeyHash
{
    size_t operator()(const SSlotKey& k) const noexcept
    {
        size_t h = std::hash<uintptr_t>()(k.Object);
        for (unsigned char b : k.Method.Bytes)
            h = h * 131 + b;
        return h;
    }
};

SSlotKey KeyOf(const KitSlot& slot)
{
    // The sender is not part of the key, so signals to one slot from two senders count as the same
    // signal.
    return {reinterpret_cast<uintptr_t>(slot.Object()), kit_detail::Pmf::Of(slot.Method())};
}

// A queue of signals in which a slot appears at most once. The entries'
// slot and sender are reference fields outside every object, so a queued
// signal keeps both alive until it has run.
class CSignalQueue
{
public:
    // A slot already queued loses its old place and goes to the back with the new sender: posting
    // A, B, A runs B, then A once.
    void Post(const KitSlot& slot, KitObject* pSender)
    {
        const SSlotKey key = KeyOf(slot);
        const auto found = m_Index.find(key);
        if (found != m_Index.end())
            m_Items.erase(found->second);
        m_Items.push_back(SItem{slot, pSender, m_u64NextSeq++});
        m_Index[key] = std::prev(m_Items.end());
    }
    // Runs the entries queued before sequence number u64Limit.
    bool RunBefore(uint64_t u64Limit)
    {
        bool bRan = false;
        // Numbers rise from front to back, so checking the front is enough. What a running slot
        // posts waits for the next call: with 4 and 5 queued and a limit of 6, a signal posted by
        // 4 gets number 6 and stays.
        while (!m_Items.empty() && m_Items.front().u64Seq < u64Limit)
        {
            const SItem item = m_Items.front();   // holds slot and sender while it runs
            m_Index.erase(KeyOf(item.Slot));
            // The entry leaves the queue before the call, so the method may post its own slot
            // again.
            m_Items.pop_front();
            EwSignal(item.Slot, item.Sender);
            bRan = true;
        }
        return bRan;
    }
    uint64_t NextSeq() const noexcept { return m_u64NextSeq; }
    bool IsEmpty() const noexcept { return m_Items.empty(); }
    void Clear()
    {
        m_Index.clear();
        m_Items.clear();
    }

private:
    struct SItem
    {
        KitSlot Slot;
        KitRef<KitObject> Sender;
        uint64_t u64Seq;
    };
    // A list, because the iterators held in m_Index must survive the adding and erasing of other
    // entries.
    std::list<SItem> m_Items;
    std::unordered_map<SSlotKey, std::list<SItem>::iterator, SSlotKeyHash> m_Index;
    uint64_t m_u64NextSeq = 0;
};

CSignalQueue& Posted()
{
    static CSignalQueue* s_p = new CSignalQueue;
    return *s_p;
}

CSignalQueue& Idle()
{
    static CSignalQueue* s_p = new CSignalQueue;
    return *s_p;
}

// Signals that a dying object's destructor sends would outlive it.
bool Refused(const KitSlot& slot, KitObject* pSender)
{
    // A null sender is accepted; a null slot is not.
    return !slot || kit_detail::IsDying(slot.Object()) || (pSender && kit_detail::IsDying(pSender));
}

enum class EObserverKind : uint8_t
{
    Object,
    Property
};

// The defaulted comparison follows declaration order, so Object must stay first for
// ForgetObservers to find an object's keys side by side.
struct SObserverKey
{
    uintptr_t Object;
    EObserverKind Kind;
    kit_detail::Pmf Getter;
    uint32_t u32Id;
    auto operator<=>(const SObserverKey&) const = default;
};

struct SObserver
{
    KitObject* pObject;
    KitMethod Method;
    bool operator==(const SObserver&) const = default;
};

// Weak on both sides: entries go when either object is destroyed.
std::map<SObserverKey, std::vector<SObserver>>& Observers()
{
    static auto* s_p = new std::map<SObserverKey, std::vector<SObserver>>;
    return *s_p;
}

void Attach(const KitSlot& slot, const SObserverKey& key)
{
    if (!slot || key.Object == 0)
        return;
    std::vector<SObserver>& list = Observers()[key];
    const SObserver entry{slot.Object(), slot.Method()};
    // Attaching the same slot twice keeps one entry, so a single Detach removes it.
    if (std::find(list.begin(), list.end(), entry) != list.end())
        return;
    list.push_back(entry);
    ++KitObjectBook::ObserverSlots(entry.pObject);
    KitObjectBook::Observed(reinterpret_cast<KitObject*>(key.Object)) = true;
}

void Detach(const KitSlot& slot, const SObserverKey& key)
{
    auto& observers = Observers();
    const auto it = observers.find(key);
    if (it == observers.end())
        return;
    const SObserver entry{slot.Object(), slot.Method()};
    const auto pos = std::find(it->second.begin(), it->second.end(), entry);
    if (pos == it->second.end())
        return;
    it->second.erase(pos);
    --KitObjectBook::ObserverSlots(entry.pObject);
    if (it->second.empty())
        observers.erase(it);
}

void Notify(const SObserverKey& key)
{
    auto& observers = Observers();
    const auto it = observers.find(key);
    if (it == observers.end())
        return;
    // Posting only queues, so no observer can attach or detach while this loop walks the list.
    for (const SObserver& o : it->second)
        EwPostSignal(KitSlot(o.pObject, o.Method), reinterpret_cast<KitObject*>(key.Object));
}
}   // namespace

void EwSignal(const KitSlot& slot, KitObject* pSender)
{
    if (KitObject* pObject = slot.Object())
        (pObject->*slot.Method())(pSender);
}

void EwPostSignal(const KitSlot& slot, KitObject* pSender)
{
    if (!Refused(slot, pSender))
        Posted().Post(slot, pSender);
}

void EwIdleSignal(const KitSlot& slot, KitObject* pSender)
{
    if (!Refused(slot, pSender))
        Idle().Post(slot, pSender);
}

int32_t EwCompSlot(const KitSlot& a, const KitSlot& b) noexcept
{
    return a == b ? 0 : 1;
}

int32_t EwProcessSignals()
{
    // Idle signals run only if the posted ones left nothing new behind. RunBefore stands left of
    // the || so that it runs even when bRan is already true.
    bool bRan = Posted().RunBefore(Posted().NextSeq());
    if (Posted().IsEmpty())
        bRan = Idle().RunBefore(Idle().NextSeq()) || bRan;
    return bRan ? 1 : 0;
}

void kit_detail::DropQueuedSignals()
{
    // EwDoneHeap calls this before it destroys the objects, as queued entries would otherwise
    // still refer to freed memory.
    Posted().Clear();
    Idle().Clear();
}

void EwAttachObjObserver(const KitSlot& slot, KitObject* pObject, uint32_t u32Id)
{
    // Ids match exactly: an observer attached with id 0 is not told of a notification with id 3.
    Attach(slot, {reinterpret_cast<uintptr_t>(pObject), EObserverKind::Object, {}, u32Id});
}

void EwDetachObjObserver(const KitSlot& slot, KitObject* pObject, uint32_t u32Id)
{
    Detach(slot, {reinterpret_cast<uintptr_t>(pObject), EObserverKind::Object, {}, u32Id});
}

void EwNotifyObjObservers(KitObject* pObject, uint32_t u32Id)
{
    Notify({reinterpret_cast<uintptr_t>(pObject), EObserverKind::Object, {}, u32Id});
}

void kit_detail::AttachRefObserver(const KitSlot& slot, KitObject* pObject, const Pmf& getter, uint32_t u32Id)
{
    Attach(slot, {reinterpret_cast<uintptr_t>(pObject), EObserverKind::Property, getter, u32Id});
}

void kit_detail::DetachRefObserver(const KitSlot& slot, KitObject* pObject, const Pmf& getter, uint32_t u32Id)
{
    Detach(slot, {reinterpret_cast<uintptr_t>(pObject), EObserverKind::Property, getter, u32Id});
}

void kit_detail::NotifyRefObservers(KitObject* pObject, const Pmf& getter, uint32_t u32Id)
{
    Notify({reinterpret_cast<uintptr_t>(pObject), EObserverKind::Property, getter, u32Id});
}

void kit_detail::ForgetObservers(KitObject* pObject)
{
    auto& observers = Observers();
    const auto addr = reinterpret_cast<uintptr_t>(pObject);
    if (KitObjectBook::Observed(pObject))
    {
        // Keys are ordered by object first: this object's lists are one run.
        auto it = observers.lower_bound(SObserverKey{addr, EObserverKind::Object, {}, 0});
        while (it != observers.end() && it->first.Object == addr)
        {
            for (const SObserver& o : it->second)
                if (o.pObject != pObject)
                    --KitObjectBook::ObserverSlots(o.pObject);
            it = observers.erase(it);
        }
        KitObjectBook::Observed(pObject) = false;
    }
    if (KitObjectBook::ObserverSlots(pObject) > 0)
    {
        // The table is ordered by observed object, so finding entries by slot object takes a full
        // scan; the count spares objects that observe nothing.
        for (auto it = observers.begin(); it != observers.end();)
        {
            auto& list = it->second;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const SObserver& o) { return o.pObject == pObject; }), list.end());
            it = list.empty() ? observers.erase(it) : std::next(it);
        }
    }
    KitObjectBook::ObserverSlots(pObject) = 0;
}
