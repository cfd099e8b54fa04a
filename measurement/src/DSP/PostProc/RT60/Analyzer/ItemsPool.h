#pragma once
// Fixed pools of objects and the intrusive lists that carry them between the
// analyser's stages. Every pooled object is created once when its pool is
// filled at program start; while a measurement runs, objects are only taken
// and given back, in constant time and without allocation.
//
// Threads: a pool is shared by the signal-processing and the post-processing
// thread. A take or give-back holds the pool's mutex and, inside it, the free
// list's; neither is ever held across I/O or a wait, so the real-time side
// waits at most for one list operation of the other thread.

#include "ZelLog.h"

#include <atomic>
#include <mutex>

namespace Qor_Engine
{
template <class T>
class CItemsPool;

// Base of every pooled object: the links of the one list it is on.
template <class T>
class CListItem
{
public:
    virtual ~CListItem() = default;

    T* m_pNext = nullptr;
    T* m_pPrev = nullptr;
};

// A doubly linked list of objects that it does not own. Every change runs
// under the list's recursive mutex; the count may be read from any thread.
template <class T>
class CList
{
public:
    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    // Unlinks what is left; the objects themselves belong to their pool.
    virtual ~CList()
    {
        while (PopFront() != nullptr)
        {
        }
    }

    void PushFront(T* pItem)
    {
        std::lock_guard lock(m_Mutex);
        pItem->m_pPrev = nullptr;
        pItem->m_pNext = m_pHead;
        if (m_pHead != nullptr)
            m_pHead->m_pPrev = pItem;
        else
            m_pTail = pItem;
        m_pHead = pItem;
        m_i32Count.fetch_add(1, std::memory_order_relaxed);
    }
    void PushBack(T* pItem)
    {
        std::lock_guard lock(m_Mutex);
        pItem->m_pNext = nullptr;
        pItem->m_pPrev = m_pTail;
        if (m_pTail != nullptr)
            m_pTail->m_pNext = pItem;
        else
            m_pHead = pItem;
        m_pTail = pItem;
        m_i32Count.fetch_add(1, std::memory_order_relaxed);
    }
    // pItem right behind pAfter, which must be on the list.
    void InsertAfter(T* pAfter, T* pItem)
    {
        std::lock_guard lock(m_Mutex);
        pItem->m_pPrev = pAfter;
        pItem->m_pNext = pAfter->m_pNext;
        if (pAfter->m_pNext != nullptr)
            pAfter->m_pNext->m_pPrev = pItem;
        else
            m_pTail = pItem;
        pAfter->m_pNext = pItem;
        m_i32Count.fetch_add(1, std::memory_order_relaxed);
    }
    // The head, taken off the list; nullptr for an empty list.
    T* PopFront()
    {
        std::lock_guard lock(m_Mutex);
        T* pItem = m_pHead;
        if (pItem != nullptr)
            unlink(pItem);
        return pItem;
    }
    // Takes the object off the list; one that is not on it stays untouched.
    bool Remove(T* pItem)
    {
        std::lock_guard lock(m_Mutex);
        for (T* p = m_pHead; p != nullptr; p = p->m_pNext)
            if (p == pItem)
            {
                unlink(pItem);
                return true;
            }
        return false;
    }

    // The links may be walked without the lock only by the one thread that
    // changes the list.
    T* GetHead() const { return m_pHead; }
    T* GetTail() const { return m_pTail; }
    int GetCount() const { return m_i32Count.load(std::memory_order_relaxed); }
    std::recursive_mutex& GetMutex() { return m_Mutex; }

private:
    void unlink(T* pItem)
    {
        if (pItem->m_pPrev != nullptr)
            pItem->m_pPrev->m_pNext = pItem->m_pNext;
        else
            m_pHead = pItem->m_pNext;
        if (pItem->m_pNext != nullptr)
            pItem->m_pNext->m_pPrev = pItem->m_pPrev;
        else
            m_pTail = pItem->m_pPrev;
        pItem->m_pNext = nullptr;
        pItem->m_pPrev = nullptr;
        m_i32Count.fetch_sub(1, std::memory_order_relaxed);
    }

    std::recursive_mutex m_Mutex;
    T* m_pHead = nullptr;
    T* m_pTail = nullptr;
    std::atomic<int> m_i32Count{0};
};

// A list whose objects come from one pool and go back to it when the list
// goes away.
template <class T>
class CPooledList : public CList<T>
{
public:
    explicit CPooledList(CItemsPool<T>* pPool = nullptr) : m_pPool(pPool) {}
    ~CPooledList() override
    {
        while (T* pItem = this->PopFront())
            if (m_pPool != nullptr)
                m_pPool->ReleaseItem(pItem);
    }
    void SetPool(CItemsPool<T>* pPool) { m_pPool = pPool; }
    CItemsPool<T>* GetPool() const { return m_pPool; }

private:
    CItemsPool<T>* m_pPool;
};

// A fixed set of objects made once; GetItem and ReleaseItem hand them out and
// take them back, the last one given back being the next one taken.
template <class T>
class CItemsPool
{
public:
    enum EStatus : int
    {
        STATUS_NOT_FILLED = 0,
        STATUS_NORMAL = 1,
        STATUS_LOW = 2,  // fewer free objects than the low threshold
        STATUS_EMPTY = 3,
    };

    CItemsPool(int i32MaxPoolSize, int i32LowThreshold)
        : m_i32MaxPoolSize(i32MaxPoolSize), m_i32LowThreshold(i32LowThreshold)
    {
    }
    CItemsPool(const CItemsPool&) = delete;
    CItemsPool& operator=(const CItemsPool&) = delete;
    // Deletes the objects that are back; one still handed out is its
    // holder's to forget.
    virtual ~CItemsPool()
    {
        while (T* pItem = m_FreeList.PopFront())
            delete pItem;
    }

    // The head of the free list, or nullptr (logged) when none is free.
    virtual T* GetItem()
    {
        T* pItem = nullptr;
        {
            std::lock_guard lock(m_Mutex);
            pItem = m_FreeList.PopFront();
            if (pItem != nullptr)
                updateStatus();
        }
        // Logged outside the lock: the journal may keep the caller waiting,
        // the other thread must not wait with it.
        if (pItem == nullptr)
            ZEL_LOG(CRIT, "Pool is out of buffers");
        return pItem;
    }
    // Back as the new head of the free list; nullptr does nothing.
    virtual void ReleaseItem(T* pItem)
    {
        if (pItem == nullptr)
            return;
        std::lock_guard lock(m_Mutex);
        m_FreeList.PushFront(pItem);
        updateStatus();
    }
    virtual int GetMaxPoolSize() const { return m_i32MaxPoolSize; }
    // May be read from any thread while others take and give back.
    virtual int GetFreeItemCount() const { return m_FreeList.GetCount(); }

    int GetLowThreshold() const { return m_i32LowThreshold; }
    EStatus GetStatus() const { return m_eStatus.load(std::memory_order_relaxed); }

protected:
    // Creates the objects; the derived pool's constructor calls it, so that
    // T is complete and the pool's own members exist.
    void Fill()
    {
        std::lock_guard lock(m_Mutex);
        for (int i = 0; i < m_i32MaxPoolSize; ++i)
            m_FreeList.PushBack(new T());
        m_eStatus.store(STATUS_NORMAL, std::memory_order_relaxed);
    }

private:
    void updateStatus()
    {
        const int i32Free = m_FreeList.GetCount();
        const EStatus eStatus = i32Free == 0                  ? STATUS_EMPTY
                                : i32Free < m_i32LowThreshold ? STATUS_LOW
                                                              : STATUS_NORMAL;
        m_eStatus.store(eStatus, std::memory_order_relaxed);
    }

    const int m_i32MaxPoolSize;
    const int m_i32LowThreshold;
    std::atomic<EStatus> m_eStatus{STATUS_NOT_FILLED};
    std::mutex m_Mutex;
    CList<T> m_FreeList;
};
}  // namespace Qor_Engine
