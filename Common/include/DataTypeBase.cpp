/*
 * Converts a 4-byte payload in place by sending it through the derived type's virtual id and
 * member mapping, and copies whole payloads after a size check.
 */
#include "DataTypeBase.h"

#include <cstring>

namespace Qor_Engine
{
uint32_t NanValue32 = 0x7FFFFFFFu;
uint64_t NanValue64 = 0x7FFFFFFFFFFFFFFFull;
uint32_t NanValue = 0x7FFFFFFFu;

void CDataTypeBase::getEnumFromId(void* pData, unsigned int size) const
{
    if (size != 4)
        throw CDataTypeException("getEnumFromId: Enum data size is not 4");
    // Copying through a local keeps the access valid when pData is not aligned for uint32_t.
    uint32_t u32;
    std::memcpy(&u32, pData, 4);
    u32 = getEnumFromId(u32);
    std::memcpy(pData, &u32, 4);
}

void CDataTypeBase::getIdFromEnum(void* pData, unsigned int size) const
{
    if (size != 4)
        throw CDataTypeException("getIdFromEnum: Id data size is not 4");
    uint32_t u32;
    std::memcpy(&u32, pData, 4);
    u32 = getIdFromEnum(u32);
    std::memcpy(pData, &u32, 4);
}

void CDataTypeBase::copyPayload(const void* pSrc, void* pDst, unsigned int size) const
{
    // Three data of 4 bytes each need 12, so a size of 8 throws.
    const unsigned int u32Count = getNumOfData() * getSizeOfBasicType();
    if (u32Count > size)
        throw CDataTypeException("copyPayload: destination buffer too small");
    std::memcpy(pDst, pSrc, u32Count);
}
}  // namespace Qor_Engine
