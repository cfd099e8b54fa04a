#pragma once
// Objects, class descriptors, references, memory and auto-objects of the kit.
// Part of the rte group; include "kit/rte/Rte.h". The lifetime scheme is
// described in "kit/Kit.h".

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

class KitObject;

// What the kit knows of a class at run time; one per class, compared by
// address, so a class can be held in a field and instantiated later.
struct KitClass
{
    const char* TypeName;         // "Unit::Class"
    const KitClass* Base;         // null only for KitObject
    KitObject* (*Create)();       // null for abstract classes

    bool IsDerivedFrom(const KitClass* pAncestor) const noexcept;
};

template <class T>
T* KitNew();

template <class T>
constexpr KitObject* (*KitFactoryOf())()
{
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return nullptr;
    else
        return [] { return static_cast<KitObject*>(KitNew<T>()); };
}

// First line of every kit class: its descriptor and the base it extends.
#define KIT_CLASS(Cls, BaseCls, TypeNameText)                                              \
public:                                                                                    \
    using Super = BaseCls;                                                                 \
    static const KitClass* Class()                                                         \
    {                                                                                      \
        static const KitClass s_Class{TypeNameText, BaseCls::Class(), KitFactoryOf<Cls>()}; \
        return &s_Class;                                                                   \
    }                                                                                      \
    const KitClass* GetClass() const override { return Cls::Class(); }

// The plain object class every kit class derives from. Construction is the
// kit's __Init (base part first), destruction its __Done (derived part
// first); ReInit is __ReInit.
class KitObject
{
public:
    KitObject() noexcept = default;
    virtual ~KitObject();
    KitObject(const KitObject&) = delete;
    KitObject& operator=(const KitObject&) = delete;

    static const KitClass* Class();
    virtual const KitClass* GetClass() const { return Class(); }

    // Runs on every live object after the language changed, to set the
    // localised texts again; an override calls its base's ReInit first and
    // re-initialises its embedded objects.
    virtual void ReInit() {}

private:
    friend struct KitObjectBook;
    const void* m_pKitAutoObject = nullptr;   // its auto-object entry, if any
    int32_t m_iKitObserverSlots = 0;          // observer entries whose slot is this object
    bool m_bKitObserved = false;              // observers are attached to this object
};

// Base of every field that refers to kit objects (KitRef, KitSlot,
// KitPropRef). Such a field inside a kit object is followed by reclamation;
// one anywhere else (a program global, a queued signal, a local of a test)
// holds its target like a lock does. A std::vector of references inside an
// object is "anywhere else": its elements pin their targets, so groups of
// objects use intrusive links instead.
class KitTraced
{
public:
    const void* KitTarget() const noexcept { return m_pTarget; }

protected:
    explicit KitTraced(const void* pTarget = nullptr) noexcept : m_pTarget(pTarget) { Link(); }
    KitTraced(const KitTraced& other) noexcept : m_pTarget(other.m_pTarget) { Link(); }
    KitTraced& operator=(const KitTraced& other) noexcept
    {
        SetTarget(other.m_pTarget);
        return *this;
    }
    ~KitTraced() { Unlink(); }
    void SetTarget(const void* pTarget) noexcept
    {
        // Only a reference let go can leave an object unreachable; one
        // taken or kept cannot.
        if (m_pTarget && m_pTarget != pTarget)
            Released();
        m_pTarget = pTarget;
    }

private:
    friend struct KitObjectBook;
    // Out of line: the list heads are globals and the fields are often
    // locals, which compilers would warn about when inlined.
    void Link() noexcept;
    void Unlink() noexcept;
    void Released() noexcept;

    const void* m_pTarget;
    KitTraced* m_pPrev;
    KitTraced* m_pNext;
    KitTraced** m_ppList;   // the head of the list the field is on

    // Constant-initialised, so fields of program globals may come and go in
    // any order of static construction and destruction. A field starts on
    // the fresh list; reclamation moves it once, to the list of the object
    // that contains it or to the roots, so that it never sorts every field
    // again and a local that comes and goes between two reclamations costs
    // it nothing.
    static inline KitTraced* s_pFresh = nullptr;
    static inline KitTraced* s_pRoots = nullptr;
};

// An object reference field. T may be incomplete where the field is declared.
template <class T>
class KitRef : public KitTraced
{
public:
    KitRef(T* p = nullptr) noexcept : KitTraced(p) {}
    KitRef(const KitRef&) noexcept = default;
    KitRef& operator=(const KitRef&) noexcept = default;
    KitRef& operator=(T* p) noexcept
    {
        SetTarget(p);
        return *this;
    }
    T* get() const noexcept { return static_cast<T*>(const_cast<void*>(KitTarget())); }
    T* operator->() const noexcept { return get(); }
    operator T*() const noexcept { return get(); }
};

// Memory. The pool given to EwAddHeapMemoryPool is a budget: objects are
// allocated from the C++ heap, and creation fails (null) once the objects
// alive would need more than the pools added.
bool EwInitHeap(int32_t iArg);
bool EwAddHeapMemoryPool(void* pPool, int32_t iSize);
// Destroys every object left, locked or not, drops queued signals and the
// budget.
void EwDoneHeap();
// Locks nest; a locked object and what it refers to survive reclamation.
void EwLockObject(KitObject* pObject);
void EwUnlockObject(KitObject* pObject);
// Destroys every object no root reaches (see Kit.h); call it between passes.
// It does nothing unless something may have become unreachable since it
// last ran: an object created, an object unlocked, a reference let go.
void EwReclaimMemory();
KitObject* EwNewObjectIndirect(const KitClass* pClass, int32_t iArg);
// The object when it is an instance of pClass or of a class derived from it,
// else null.
KitObject* EwCastObject(KitObject* pObject, const KitClass* pClass) noexcept;
template <class T>
T* EwCastObject(KitObject* pObject) noexcept
{
    return static_cast<T*>(EwCastObject(pObject, T::Class()));
}

// True while reclamation destroys the object that contains p: a destructor
// leaves such an object alone.
bool KitIsBeingReclaimed(const void* p) noexcept;

// Figures for tests and the system report.
int32_t KitHeapObjectCount() noexcept;
int64_t KitHeapBytesInUse() noexcept;

// Auto-objects: one named instance, created and initialised at its first
// access and kept while something refers to it; the access after its
// reclamation makes a new one.
struct KitAutoObjectBase
{
    const char* Name;
};
template <class T>
struct KitAutoObject : KitAutoObjectBase
{
    void (*Init)(T* pObject);   // the object's __Init; may be null
};

namespace kit_detail
{
void* HeapAllocate(size_t uSize);
void HeapAdopt(void* pMemory, KitObject* pObject);
KitObject* AutoObjectFind(const KitAutoObjectBase* pEntry) noexcept;
void AutoObjectAdopt(const KitAutoObjectBase* pEntry, KitObject* pObject);
}   // namespace kit_detail

template <class T>
T* KitNew()
{
    static_assert(std::is_base_of_v<KitObject, T>);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void* pMemory = kit_detail::HeapAllocate(sizeof(T));
    if (!pMemory)
        return nullptr;
    T* pObject = new (pMemory) T();
    kit_detail::HeapAdopt(pMemory, pObject);
    return pObject;
}

template <class T>
T* EwGetAutoObject(const KitAutoObject<T>& entry)
{
    if (KitObject* pFound = kit_detail::AutoObjectFind(&entry))
        return static_cast<T*>(pFound);
    T* pObject = KitNew<T>();
    if (!pObject)
        return nullptr;
    // Entered before its initialisation runs, so an access from there finds it.
    kit_detail::AutoObjectAdopt(&entry, pObject);
    if (entry.Init)
        entry.Init(pObject);
    return pObject;
}

// Runs ReInit on every live heap object, oldest first.
void KitReInitLiveObjects();
