#pragma once
// Slots, signals, property references and observers of the kit. Part of the
// rte group; include "kit/rte/Rte.h".

#include "kit/rte/RteObject.h"
#include "kit/rte/RteString.h"
#include "kit/rte/RteTypes.h"

#include <cstring>

// A slot method: called with the object that sent the signal.
using KitMethod = void (KitObject::*)(KitObject* pSender);

// An object and one of its slot methods. A virtual method is reached through
// the object's method table when the slot runs, so a slot made in a base's
// constructor runs the derived override.
class KitSlot : public KitTraced
{
public:
    KitSlot() noexcept = default;
    template <class C>
    KitSlot(C* pObject, void (C::*method)(KitObject*)) noexcept
        : KitTraced(static_cast<KitObject*>(pObject)), m_Method(pObject ? static_cast<KitMethod>(method) : nullptr)
    {
    }
    KitSlot(const KitSlot&) noexcept = default;
    KitSlot& operator=(const KitSlot&) noexcept = default;

    KitObject* Object() const noexcept { return m_Method ? static_cast<KitObject*>(const_cast<void*>(KitTarget())) : nullptr; }
    KitMethod Method() const noexcept { return m_Method; }
    explicit operator bool() const noexcept { return m_Method != nullptr; }
    bool operator==(const KitSlot& other) const noexcept { return Object() == other.Object() && m_Method == other.m_Method; }

private:
    KitMethod m_Method = nullptr;
};

// Runs the slot now; an empty slot does nothing.
void EwSignal(const KitSlot& slot, KitObject* pSender);
// Queues the slot for the next signal pass; a slot queued again before it
// ran moves to the end of the queue and runs once, with the latest sender.
void EwPostSignal(const KitSlot& slot, KitObject* pSender);
// Queues the slot for the first signal pass that has no posted signal left.
void EwIdleSignal(const KitSlot& slot, KitObject* pSender);
// 0 when both slots name the same object and method.
int32_t EwCompSlot(const KitSlot& a, const KitSlot& b) noexcept;
// Runs the signals posted before this call (those posted meanwhile wait for
// the next call), then, when none is left, the idle signals queued before
// this call. 1 when anything ran.
int32_t EwProcessSignals();

namespace kit_detail
{
// A member-function pointer kept as bytes: property getters of any class and
// result type are compared and stored alike. Single inheritance keeps every
// such pointer the same size.
struct Pmf
{
    unsigned char Bytes[sizeof(KitMethod)] = {};
    template <class P>
    static Pmf Of(P p) noexcept
    {
        static_assert(sizeof(P) == sizeof(KitMethod));
        Pmf r;
        if (p)
            std::memcpy(r.Bytes, &p, sizeof p);
        return r;
    }
    template <class P>
    P As() const noexcept
    {
        P p;
        std::memcpy(&p, Bytes, sizeof p);
        return p;
    }
    bool IsNull() const noexcept { return *this == Pmf(); }
    bool operator==(const Pmf& o) const noexcept { return std::memcmp(Bytes, o.Bytes, sizeof Bytes) == 0; }
    auto operator<=>(const Pmf& o) const noexcept { return std::memcmp(Bytes, o.Bytes, sizeof Bytes) <=> 0; }
};
}   // namespace kit_detail

// A reference to one property of an object: the object, its getter and its
// setter (none for a read-only property). Observers attach to the property
// by object and getter.
template <class T>
class KitPropRef : public KitTraced
{
public:
    KitPropRef() noexcept = default;
    // A read-only property.
    template <class C, class R>
    KitPropRef(C* pObject, R (C::*getter)()) noexcept
        : KitTraced(static_cast<KitObject*>(pObject)), m_Get(kit_detail::Pmf::Of(getter)), m_pfnGet(&CallGet<C, R>)
    {
    }
    // The setter's argument may be a derived type for object properties.
    template <class C, class R, class A>
    KitPropRef(C* pObject, R (C::*getter)(), void (C::*setter)(A)) noexcept
        : KitTraced(static_cast<KitObject*>(pObject)), m_Get(kit_detail::Pmf::Of(getter)), m_Set(kit_detail::Pmf::Of(setter)),
          m_pfnGet(&CallGet<C, R>), m_pfnSet(&CallSet<C, A>)
    {
    }
    KitPropRef(const KitPropRef&) noexcept = default;
    KitPropRef& operator=(const KitPropRef&) noexcept = default;

    KitObject* Object() const noexcept { return static_cast<KitObject*>(const_cast<void*>(KitTarget())); }
    explicit operator bool() const noexcept { return Object() && m_pfnGet; }
    bool operator==(const KitPropRef& o) const noexcept { return Object() == o.Object() && m_Get == o.m_Get && m_Set == o.m_Set; }
    // A null reference reads the type's zero and ignores writes.
    T Get() const { return *this ? m_pfnGet(Object(), m_Get) : T{}; }
    void Set(T value) const
    {
        if (*this && !m_Set.IsNull())
            m_pfnSet(Object(), m_Set, value);
    }
    const kit_detail::Pmf& GetterKey() const noexcept { return m_Get; }

private:
    template <class C, class R>
    static T CallGet(KitObject* pObject, const kit_detail::Pmf& pmf)
    {
        return static_cast<T>((static_cast<C*>(pObject)->*pmf.As<R (C::*)()>())());
    }
    template <class C, class A>
    static void CallSet(KitObject* pObject, const kit_detail::Pmf& pmf, T value)
    {
        (static_cast<C*>(pObject)->*pmf.As<void (C::*)(A)>())(static_cast<A>(value));
    }

    kit_detail::Pmf m_Get;
    kit_detail::Pmf m_Set;
    T (*m_pfnGet)(KitObject*, const kit_detail::Pmf&) = nullptr;
    void (*m_pfnSet)(KitObject*, const kit_detail::Pmf&, T) = nullptr;
};

inline int32_t EwOnGetInt32(const KitPropRef<int32_t>& ref) { return ref.Get(); }
inline void EwOnSetInt32(const KitPropRef<int32_t>& ref, int32_t v) { ref.Set(v); }
inline bool EwOnGetBool(const KitPropRef<bool>& ref) { return ref.Get(); }
inline void EwOnSetBool(const KitPropRef<bool>& ref, bool v) { ref.Set(v); }
inline float EwOnGetFloat(const KitPropRef<float>& ref) { return ref.Get(); }
inline void EwOnSetFloat(const KitPropRef<float>& ref, float v) { ref.Set(v); }
inline KitPoint EwOnGetPoint(const KitPropRef<KitPoint>& ref) { return ref.Get(); }
inline void EwOnSetPoint(const KitPropRef<KitPoint>& ref, KitPoint v) { ref.Set(v); }
inline KitColor EwOnGetColor(const KitPropRef<KitColor>& ref) { return ref.Get(); }
inline void EwOnSetColor(const KitPropRef<KitColor>& ref, KitColor v) { ref.Set(v); }
inline KitString EwOnGetString(const KitPropRef<KitString>& ref) { return ref.Get(); }
inline void EwOnSetString(const KitPropRef<KitString>& ref, KitString v) { ref.Set(v); }
inline KitObject* EwOnGetObject(const KitPropRef<KitObject*>& ref) { return ref.Get(); }
inline void EwOnSetObject(const KitPropRef<KitObject*>& ref, KitObject* v) { ref.Set(v); }

// Observers. An observer list refers to its slots' objects weakly: an
// observer or observed object that is reclaimed leaves the lists. Notifying
// posts every observer (EwPostSignal) with the observed object as sender, so
// all reactions to one change run together in the next signal pass.
void EwAttachObjObserver(const KitSlot& slot, KitObject* pObject, uint32_t u32Id);
void EwDetachObjObserver(const KitSlot& slot, KitObject* pObject, uint32_t u32Id);
void EwNotifyObjObservers(KitObject* pObject, uint32_t u32Id);

namespace kit_detail
{
void AttachRefObserver(const KitSlot& slot, KitObject* pObject, const Pmf& getter, uint32_t u32Id);
void DetachRefObserver(const KitSlot& slot, KitObject* pObject, const Pmf& getter, uint32_t u32Id);
void NotifyRefObservers(KitObject* pObject, const Pmf& getter, uint32_t u32Id);
}   // namespace kit_detail

template <class T>
void EwAttachRefObserver(const KitSlot& slot, const KitPropRef<T>& ref, uint32_t u32Id = 0)
{
    kit_detail::AttachRefObserver(slot, ref.Object(), ref.GetterKey(), u32Id);
}
template <class T>
void EwDetachRefObserver(const KitSlot& slot, const KitPropRef<T>& ref, uint32_t u32Id = 0)
{
    kit_detail::DetachRefObserver(slot, ref.Object(), ref.GetterKey(), u32Id);
}
template <class T>
void EwNotifyRefObservers(const KitPropRef<T>& ref, uint32_t u32Id = 0)
{
    kit_detail::NotifyRefObservers(ref.Object(), ref.GetterKey(), u32Id);
}
