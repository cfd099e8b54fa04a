#pragma once
// Folder-private: the fixed-size registries in which level blocks, notifier
// users and intervals enter themselves while they are built at start-up.
// A registry never allocates and never writes beyond its array.

#include "ZelLog.h"

namespace Qor_Engine
{
// An assertion logged with the journal's fixed text rather than the spelling
// of the expression, so the line stays the same when the code's names change.
inline void assertText(bool bCondition, const char* pszText, const char* pszCodeFile, const char* pszCodeLine)
{
    if (!bCondition)
        __dbg_ZelAssert(pszText, pszCodeFile, pszCodeLine);
}
#define LB_ASSERT(cond, text) ::Qor_Engine::assertText((cond), (text), ZEL_CODE_FILE, ZEL_CODE_LINE)

template <class T, unsigned MAX>
class TBlockRegistry
{
public:
    static constexpr unsigned MAXOBJECTS = MAX;

    constexpr TBlockRegistry() = default;

    // False, after the assertion text, when the registry is full; the object
    // then takes part in nothing.
    bool add(T* pObj, const char* pszFullText)
    {
        LB_ASSERT(m_u32Count < MAX, pszFullText);
        if (m_u32Count >= MAX)
            return false;
        m_apObj[m_u32Count++] = pObj;
        return true;
    }

    // Takes out the object itself rather than the last entry: an object
    // destroyed out of order must not leave a dangling pointer behind, and
    // one that never got in (registry full) must not push another out.
    void remove(T* pObj, const char* pszEmptyText)
    {
        LB_ASSERT(m_u32Count != 0, pszEmptyText);
        for (unsigned i = m_u32Count; i-- > 0;)
        {
            if (m_apObj[i] != pObj)
                continue;
            for (unsigned k = i + 1; k < m_u32Count; ++k)
                m_apObj[k - 1] = m_apObj[k];
            m_apObj[--m_u32Count] = nullptr;
            return;
        }
    }

    unsigned count() const { return m_u32Count; }
    T* at(unsigned i) const { return m_apObj[i]; }

    // Calls f on every object in registration order.
    template <class F>
    void forEach(F&& f) const
    {
        for (unsigned i = 0; i < m_u32Count; ++i)
            f(*m_apObj[i]);
    }

private:
    T* m_apObj[MAX] = {};
    unsigned m_u32Count = 0;
};
}  // namespace Qor_Engine
