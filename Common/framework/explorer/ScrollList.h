#pragma once
// A scroll list over one folder listing. The listing owns its entries; the
// derived explorers fill it with CDirectory::scandir.

#include "explorer/ScrollListBase.h"
#include "files/Directory.h"

namespace Qor_Engine
{
class CScrollList : public CScrollListBase
{
public:
    explicit CScrollList(EThreadXID eOwner) : CScrollListBase(eOwner) {}

    // Frees every entry and forgets the listing's state; the scanned path
    // stays. The window goes back to the top.
    void resetList() override;

    // The index of the first entry, in list order, whose name is exactly
    // pszName (case counts); -1 when there is none.
    int findName(const char* pszName) const;

    CDirectory& directory() { return m_Directory; }
    const CDirectory& directory() const { return m_Directory; }

protected:
    CDirectory m_Directory;
};
}  // namespace Qor_Engine
