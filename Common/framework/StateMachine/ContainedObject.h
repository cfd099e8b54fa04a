#pragma once
// A checked back pointer from an object to the object that contains it
// (a state machine to its owner, common data to its machine).

#include "ZelLog.h"

#include <stdexcept>

namespace Qor_Engine
{
template <class T>
class CContainedObject
{
public:
    virtual ~CContainedObject() = default;

    virtual T& GetContainerObject() { return *GetContainerObjectPtr(); }
    virtual const T& GetContainerObject() const
    {
        if (m_pContainer == nullptr)
            throw std::runtime_error("Container object not defined");
        return *m_pContainer;
    }
    virtual T* GetContainerObjectPtr()
    {
        if (m_pContainer == nullptr)
            throw std::runtime_error("Container object not defined");
        return m_pContainer;
    }
    virtual void SetContainerObject(T& container) { m_pContainer = &container; }
    virtual void SetContainerObject(T* pContainer)
    {
        ZEL_ASSERT(pContainer != nullptr);
        m_pContainer = pContainer;
    }

private:
    T* m_pContainer = nullptr;
};
}  // namespace Qor_Engine
