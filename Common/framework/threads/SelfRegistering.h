#pragma once
// A family of global objects that list themselves: construction appends an
// object, the destruction of a shorter-lived one (a test's) takes it out
// again, and the list keeps construction order. The objects are built before
// main; the thread that owns the family walks the list when it starts, and
// nothing else changes it while it runs, so there is no lock.
//
//     class CExampleHandler : public CParamHandlerBase, public TSelfRegistering<CExampleHandler>
//     for (CExampleHandler* p = CExampleHandler::firstObj(); p != nullptr; p = p->nextObj())

namespace Qor_Engine
{
template <class TObject>
class TSelfRegistering
{
public:
    TSelfRegistering(const TSelfRegistering&) = delete;
    TSelfRegistering& operator=(const TSelfRegistering&) = delete;

    // The list in construction order; nullptr at its end.
    static TObject* firstObj() { return objectOf(m_pFirstObj); }
    TObject* nextObj() const { return objectOf(m_pNextObj); }

protected:
    TSelfRegistering()
    {
        if (m_pLastObj != nullptr)
            m_pLastObj->m_pNextObj = this;
        else
            m_pFirstObj = this;
        m_pLastObj = this;
    }
    ~TSelfRegistering()
    {
        TSelfRegistering* pPrev = nullptr;
        for (TSelfRegistering* p = m_pFirstObj; p != nullptr; pPrev = p, p = p->m_pNextObj)
        {
            if (p != this)
                continue;
            (pPrev != nullptr ? pPrev->m_pNextObj : m_pFirstObj) = m_pNextObj;
            if (m_pLastObj == this)
                m_pLastObj = pPrev;
            break;
        }
    }

private:
    // The list holds the registering parts; an object is reached only once it
    // is whole.
    static TObject* objectOf(TSelfRegistering* p) { return p != nullptr ? static_cast<TObject*>(p) : nullptr; }

    TSelfRegistering* m_pNextObj = nullptr;
    static inline TSelfRegistering* m_pFirstObj = nullptr;
    static inline TSelfRegistering* m_pLastObj = nullptr;
};
}  // namespace Qor_Engine
