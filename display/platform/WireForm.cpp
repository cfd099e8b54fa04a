/*
 * Turns numbers, text and arrays into little-endian wire bytes inside an SParamData handle and
 * back. The put and get functions take an offset and return the one behind their field, so a
 * record is laid out by passing each result to the next call; an unchanged offset means nothing
 * was transferred. Bounds go through validateData, which reports a failure as a refusal. The list
 * accessors at the end address elements by index instead and fail silently through inside().
 * Numbers pass through putNumber and getNumber, the one place where byte order is handled.
 */
#include "WireForm.h"

#include "SocketDriver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

int32_t IS_LITTLE_ENDIAN = std::endian::native == std::endian::little ? 1 : 0;

namespace
{
// Host bytes of one number in wire order and back: reversed only when the
// host is not little-endian.
template <class T>
void putNumber(T value, uint8_t* pDst)
{
    // Copied bytewise because fields follow each other without gaps, so pDst may not be aligned
    // for T.
    std::memcpy(pDst, &value, sizeof(T));
    if (IS_LITTLE_ENDIAN != 1)
        std::reverse(pDst, pDst + sizeof(T));
}

template <class T>
T getNumber(const uint8_t* pSrc)
{
    // The bytes are turned round in a local copy, as the source is const and may be read again.
    uint8_t au8[sizeof(T)];
    std::memcpy(au8, pSrc, sizeof(T));
    if (IS_LITTLE_ENDIAN != 1)
        std::reverse(au8, au8 + sizeof(T));
    T value;
    std::memcpy(&value, au8, sizeof(T));
    return value;
}

// T comes from the argument's type and fixes the field's width: a uint8_t moves the offset by 1,
// an int32_t by 4. Changing a caller's type changes the record layout.
template <class T>
int32_t serialize(T value, SParamData* pHandle, int32_t iOffset)
{
    if (!validateData(pHandle, iOffset, sizeof(T)))
        return iOffset;
    putNumber(value, pHandle->pData + iOffset);
    return iOffset + static_cast<int32_t>(sizeof(T));
}

// After a failure *pValue keeps what it held before. A null pValue is turned away before
// validateData, so it is not noted as a refusal.
template <class T>
int32_t deserialize(T* pValue, const SParamData* pHandle, int32_t iOffset)
{
    if (pValue == nullptr || !validateData(pHandle, iOffset, sizeof(T)))
        return iOffset;
    *pValue = getNumber<T>(pHandle->pData + iOffset);
    return iOffset + static_cast<int32_t>(sizeof(T));
}

// Bytes of one code point: 1 to 4.
int32_t encodeUtf8(uint32_t u32Cp, uint8_t* pOut)
{
    if (u32Cp < 0x80)
    {
        pOut[0] = static_cast<uint8_t>(u32Cp);
        return 1;
    }
    if (u32Cp < 0x800)
    {
        pOut[0] = static_cast<uint8_t>(0xC0 | u32Cp >> 6);
        pOut[1] = static_cast<uint8_t>(0x80 | (u32Cp & 0x3F));
        return 2;
    }
    // For example 0x20AC gives 0xE2 0x82 0xAC: the top 4 bits go into the lead byte, then 6 bits
    // into each of the two that follow.
    if (u32Cp < 0x10000)
    {
        pOut[0] = static_cast<uint8_t>(0xE0 | u32Cp >> 12);
        pOut[1] = static_cast<uint8_t>(0x80 | (u32Cp >> 6 & 0x3F));
        pOut[2] = static_cast<uint8_t>(0x80 | (u32Cp & 0x3F));
        return 3;
    }
    pOut[0] = static_cast<uint8_t>(0xF0 | u32Cp >> 18);
    pOut[1] = static_cast<uint8_t>(0x80 | (u32Cp >> 12 & 0x3F));
    pOut[2] = static_cast<uint8_t>(0x80 | (u32Cp >> 6 & 0x3F));
    pOut[3] = static_cast<uint8_t>(0x80 | (u32Cp & 0x3F));
    return 4;
}
}  // namespace

SParamData* I_AllocateData(int32_t iSize)
{
    if (iSize < 0)
        return nullptr;
    auto* pHandle = new (std::nothrow) SParamData;
    if (!pHandle)
        return nullptr;
    // One zero byte more than asked for, which iLength does not count, so the bounds checks keep
    // fields off it. The cast comes before the addition so that the largest iSize does not
    // overflow.
    pHandle->pData = new (std::nothrow) uint8_t[static_cast<size_t>(iSize) + 1]();
    if (!pHandle->pData)
    {
        delete pHandle;
        return nullptr;
    }
    pHandle->iLength = iSize;
    return pHandle;
}

void I_DeallocateData(SParamData* pHandle)
{
    if (!pHandle)
        return;
    delete[] pHandle->pData;
    delete pHandle;
}

bool validateData(const SParamData* pHandle, int32_t iOffset, int32_t iSize)
{
    if (pHandle == nullptr || pHandle->pData == nullptr)
    {
        SocketDriver_refuse("ERROR: Invalid data handle received! Data: %d\n", 0);
        return false;
    }
    // The sum is made in 64 bits because a large offset plus a size could overflow 32. With
    // iLength 12, four bytes at offset 8 pass and at offset 9 fail.
    if (iOffset < 0 || iSize < 0 || static_cast<int64_t>(iOffset) + iSize > pHandle->iLength)
    {
        SocketDriver_refuse("ERROR: Invalid data size ! Size: %d\n", iSize);
        return false;
    }
    return true;
}

int32_t I_SerializeUint8(uint8_t u8Value, SParamData* pHandle, int32_t iOffset)
{
    return serialize(u8Value, pHandle, iOffset);
}
int32_t I_SerializeUint16(uint16_t u16Value, SParamData* pHandle, int32_t iOffset)
{
    return serialize(u16Value, pHandle, iOffset);
}
int32_t I_SerializeInt32(int32_t iValue, SParamData* pHandle, int32_t iOffset)
{
    return serialize(iValue, pHandle, iOffset);
}
int32_t I_SerializeUint32(uint32_t u32Value, SParamData* pHandle, int32_t iOffset)
{
    return serialize(u32Value, pHandle, iOffset);
}
// Takes the value last, unlike the other put functions. The undefined word goes out as a uint32_t,
// so its exact bits reach the wire as FF FF FF 7F.
int32_t I_SerializeFloat(SParamData* pHandle, int32_t iOffset, float fValue)
{
    // Not defined is one word on every link, whatever NaN the value holds.
    if (std::isnan(fValue))
        return serialize(kNotDefinedFloatWord, pHandle, iOffset);
    return serialize(fValue, pHandle, iOffset);
}

int32_t I_DeserializeUint8(uint8_t* pValue, const SParamData* pHandle, int32_t iOffset)
{
    return deserialize(pValue, pHandle, iOffset);
}
int32_t I_DeserializeUint16(uint16_t* pValue, const SParamData* pHandle, int32_t iOffset)
{
    return deserialize(pValue, pHandle, iOffset);
}
int32_t I_DeserializeInt32(int32_t* pValue, const SParamData* pHandle, int32_t iOffset)
{
    return deserialize(pValue, pHandle, iOffset);
}
int32_t I_DeserializeUint32(uint32_t* pValue, const SParamData* pHandle, int32_t iOffset)
{
    return deserialize(pValue, pHandle, iOffset);
}
int32_t I_DeserializeFloat(float* pValue, const SParamData* pHandle, int32_t iOffset)
{
    return deserialize(pValue, pHandle, iOffset);
}

// Checks no bounds itself: pField must have iSize writable bytes, which I_SerializeString makes
// sure of before it calls.
void I_EncodeStringField(const KitString& text, uint8_t* pField, int32_t iSize)
{
    // Clearing the whole field first supplies the ending zero and leaves no old bytes behind a
    // short text.
    std::memset(pField, 0, static_cast<size_t>(iSize));
    const std::u16string_view units = text.View();
    int32_t iUsed = 0;
    for (size_t i = 0; i < units.size(); ++i)
    {
        uint32_t u32Cp = units[i];
        // For example D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600. A first half at the
        // very end of the text has no partner and falls to the replacement branch below.
        if (u32Cp >= 0xD800 && u32Cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            // A pair is one character of four bytes; its halves one by one
            // would be two sequences no reader accepts.
            u32Cp = 0x10000 + ((u32Cp - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
            ++i;
        }
        else if (u32Cp >= 0xD800 && u32Cp <= 0xDFFF)
            u32Cp = 0xFFFD;
        uint8_t au8[4];
        const int32_t iBytes = encodeUtf8(u32Cp, au8);
        // Ends the text here even if a later, shorter character would fit. With 115 of 116 bytes
        // used, a two-byte character is dropped and the last byte stays zero.
        if (iUsed + iBytes > iSize)
            break;
        std::memcpy(pField + iUsed, au8, static_cast<size_t>(iBytes));
        iUsed += iBytes;
    }
}

int32_t I_SerializeString(const KitString& text, int32_t iSize, SParamData* pHandle, int32_t iOffset)
{
    if (iSize <= 0 || !validateData(pHandle, iOffset, iSize))
        return iOffset;
    I_EncodeStringField(text, pHandle->pData + iOffset, iSize);
    return iOffset + iSize;
}

int32_t I_DeserializeString(KitString* pText, int32_t iSize, const SParamData* pHandle, int32_t iOffset)
{
    if (pText == nullptr)
    {
        EwTrace("%s", "ERROR: Null aValue !");
        return iOffset;
    }
    // Unlike a failed number read, this clears the target, so no old text remains.
    if (iSize <= 0 || !validateData(pHandle, iOffset, iSize))
    {
        *pText = KitString();
        return iOffset;
    }
    const char* pszField = reinterpret_cast<const char*>(pHandle->pData + iOffset);
    // A text that fills the field has no zero byte, so the search is bounded by iSize and the full
    // size is then the length.
    const auto* pEnd = static_cast<const char*>(std::memchr(pszField, 0, static_cast<size_t>(iSize)));
    const size_t uLength = pEnd ? static_cast<size_t>(pEnd - pszField) : static_cast<size_t>(iSize);
    *pText = KitString::FromUtf8(std::string_view(pszField, uLength));
    return iOffset + iSize;
}

int32_t I_SerializeArray(const SParamData* pArray, int32_t iElementSize, int32_t iCount, SParamData* pHandle,
                         int32_t iOffset)
{
    const int64_t i64Bytes = static_cast<int64_t>(iElementSize) * iCount;
    // The source may be longer than needed; only its first i64Bytes are sent. As they fit its
    // int32_t length, the narrowing below loses nothing.
    if (pArray == nullptr || pArray->pData == nullptr || pHandle == nullptr || i64Bytes < 1 || pArray->iLength < i64Bytes)
        return iOffset;
    const auto iBytes = static_cast<int32_t>(i64Bytes);
    if (!validateData(pHandle, iOffset, iBytes))
        return iOffset;
    // Elements are copied without byte swapping, so the array must already hold them in wire
    // order, as the SetInt32Data and SetFloatData functions store them.
    std::memcpy(pHandle->pData + iOffset, pArray->pData, static_cast<size_t>(iBytes));
    return iOffset + iBytes;
}

int32_t I_DeserializeArray(SParamData* pArray, int32_t iElementSize, int32_t iCount, const SParamData* pHandle,
                           int32_t iOffset)
{
    const int64_t i64Bytes = static_cast<int64_t>(iElementSize) * iCount;
    if (pArray == nullptr || pArray->pData == nullptr || i64Bytes < 1 || pArray->iLength < i64Bytes)
    {
        std::printf("ERROR: No valid array handle aValue !\n");
        return iOffset;
    }
    // Reading demands the exact length, where writing accepts a longer array: a longer target
    // would keep old bytes behind the new ones.
    if (pArray->iLength != i64Bytes)
    {
        std::printf("ERROR: Array length is not valid !\n");
        return iOffset;
    }
    const auto iBytes = static_cast<int32_t>(i64Bytes);
    if (!validateData(pHandle, iOffset, iBytes))
        return iOffset;
    std::memcpy(pArray->pData, pHandle->pData + iOffset, static_cast<size_t>(iBytes));
    return iOffset + iBytes;
}

namespace
{
// The same bounds rule as validateData, but without a report, and with a 64-bit offset for the
// scaled indexes.
bool inside(const SParamData* pHandle, int64_t i64Offset, int32_t iSize)
{
    return pHandle != nullptr && pHandle->pData != nullptr && i64Offset >= 0 && i64Offset + iSize <= pHandle->iLength;
}
}  // namespace

int32_t I_DataProvider_GetNoOfData(const SParamData* pHandle, int32_t iRowSize)
{
    if (pHandle == nullptr || pHandle->pData == nullptr || iRowSize <= 0)
        return 0;
    // A partial row at the end is not counted: 50 bytes in rows of 12 give 4.
    return pHandle->iLength / iRowSize;
}

int8_t I_DataProvider_GetInt8Data(const SParamData* pHandle, int32_t iIndex)
{
    return inside(pHandle, iIndex, 1) ? static_cast<int8_t>(pHandle->pData[iIndex]) : 0;
}

int32_t I_DataProvider_GetInt32Data(const SParamData* pHandle, int32_t iIndex)
{
    // Scaled in 64 bits: index 1073741824 times 4 does not fit 32 bits and must fail the check
    // rather than wrap to a valid offset.
    const int64_t i64Offset = static_cast<int64_t>(iIndex) * 4;
    return inside(pHandle, i64Offset, 4) ? getNumber<int32_t>(pHandle->pData + i64Offset) : 0;
}

float I_DataProvider_GetFloatData(const SParamData* pHandle, int32_t iIndex)
{
    const int64_t i64Offset = static_cast<int64_t>(iIndex) * 4;
    // A result of 0 may be a stored value or an index outside; callers that must tell them apart
    // need the row count first.
    return inside(pHandle, i64Offset, 4) ? getNumber<float>(pHandle->pData + i64Offset) : 0.0f;
}

bool I_DataProvider_SetInt32Data(SParamData* pHandle, int32_t iIndex, int32_t iValue)
{
    const int64_t i64Offset = static_cast<int64_t>(iIndex) * 4;
    if (!inside(pHandle, i64Offset, 4))
        return false;
    putNumber(iValue, pHandle->pData + i64Offset);
    return true;
}

bool I_DataProvider_SetFloatData(SParamData* pHandle, int32_t iIndex, float fValue)
{
    const int64_t i64Offset = static_cast<int64_t>(iIndex) * 4;
    if (!inside(pHandle, i64Offset, 4))
        return false;
    putNumber(fValue, pHandle->pData + i64Offset);
    return true;
}
