#pragma once
// A ring of the last n values, the base of the running sums and means of the
// level chart and the reverberation-time analyser.
//
// Storage is allocated by the constructor, SetTaps and assignment only; Push
// and the readers never allocate, so a ring sized before the first block can
// run on the signal-processing thread. No locks: one thread at a time.

#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
template <class T>
class CRingBuffer
{
public:
    // An owned ring of n entries, all zero.
    explicit CRingBuffer(int nTaps) : m_nTaps(checkedTaps(nTaps)), m_pEntries(new T[m_nTaps]()), m_bOwnsEntries(true)
    {
    }
    // A ring over the caller's n entries, which outlive it; they are left as they are.
    CRingBuffer(T* pEntries, int nTaps) : m_nTaps(checkedTaps(nTaps)), m_pEntries(pEntries), m_bOwnsEntries(false) {}
    CRingBuffer(const CRingBuffer& other)
        : m_nTaps(other.m_nTaps), m_nIndex(other.m_nIndex), m_pEntries(new T[other.m_nTaps]), m_bOwnsEntries(true)
    {
        std::copy(other.m_pEntries, other.m_pEntries + m_nTaps, m_pEntries);
    }
    virtual ~CRingBuffer()
    {
        if (m_bOwnsEntries)
            delete[] m_pEntries;
    }

    // A deep copy: the ring then owns a copy of the other's entries.
    CRingBuffer& operator=(const CRingBuffer& other)
    {
        if (this == &other)
            return *this;
        T* pEntries = new T[other.m_nTaps];
        std::copy(other.m_pEntries, other.m_pEntries + other.m_nTaps, pEntries);
        if (m_bOwnsEntries)
            delete[] m_pEntries;
        m_pEntries = pEntries;
        m_bOwnsEntries = true;
        m_nTaps = other.m_nTaps;
        m_nIndex = other.m_nIndex;
        return *this;
    }

    // Stores x at the write position and moves on; the value overwritten
    // comes back. Afterwards the write position holds the oldest entry.
    virtual T Push(T x)
    {
        const T old = m_pEntries[m_nIndex];
        m_pEntries[m_nIndex] = x;
        if (++m_nIndex == m_nTaps)
            m_nIndex = 0;
        return old;
    }
    // The write position back to the first entry; the entries stay.
    virtual void Clear() { m_nIndex = 0; }
    virtual void Fill(T x)
    {
        m_nIndex = 0;
        std::fill(m_pEntries, m_pEntries + m_nTaps, x);
    }
    // The sum of i x entry(i), i = 1 for the oldest entry up to taps for the
    // newest: the position-weighted sum a least-squares slope needs.
    virtual double GetCrossSum() const
    {
        double f64Sum = 0.0;
        int i = 1;
        for (int k = m_nIndex; k < m_nTaps; ++k, ++i)
            f64Sum += static_cast<double>(i) * static_cast<double>(m_pEntries[k]);
        for (int k = 0; k < m_nIndex; ++k, ++i)
            f64Sum += static_cast<double>(i) * static_cast<double>(m_pEntries[k]);
        return f64Sum;
    }
    virtual const T* GetBuffer() const { return m_pEntries; }
    virtual int GetIndex() const { return m_nIndex; }
    // A new length: owned storage is replaced by n entries whose values are
    // undefined until written; the write position starts again at 0.
    virtual void SetTaps(int nTaps)
    {
        nTaps = checkedTaps(nTaps);
        if (nTaps == m_nTaps)
            return;
        if (m_bOwnsEntries)
        {
            delete[] m_pEntries;
            m_pEntries = new T[nTaps];
        }
        m_nTaps = nTaps;
        m_nIndex = 0;
    }
    int GetTaps() const { return m_nTaps; }

protected:
    // A ring needs at least one entry; a caller that asks for none gets one.
    static int checkedTaps(int nTaps)
    {
        ZEL_ASSERT(nTaps > 0);
        return std::max(nTaps, 1);
    }

    int m_nTaps;
    int m_nIndex = 0;
    T* m_pEntries;
    bool m_bOwnsEntries;
};
}  // namespace Qor_Engine
