/*
 * Defines the shared value-type instances and converts floating-point buffers in place between an
 * undefined marker and NaN. For a 64-bit value, getIdFromEnum turns the marker into NaN on the way
 * out and getEnumFromId turns NaN back into the marker.
 */
#include "BasicDataTypes.h"

#include <cstring>
#include <string>

namespace Qor_Engine
{
const CValue32 Uint32;
const CValue32 Int32;
const CFloat32 Float32;
const CFloat64 Float64;
const CInt64 Int64;
const CBoolean Boolean;

void CFloat32::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    if (size != 4)
        throw CDataTypeException("CFloat32::convertFloatUndefToNan: DataSize is incorrect");
    uint32_t u32;
    std::memcpy(&u32, pData, 4);
    if (u32 == FLOAT_UNDEF_BITS)
        std::memcpy(pData, &NanValue32, 4);
}

void CFloat64::getIdFromEnum(void* pData, unsigned int size) const
{
    convertFloatUndefToNan(pData, size);
}

void CFloat64::getEnumFromId(void* pData, unsigned int size) const
{
    convertNanToFloatUndef(pData, size);
}

void CFloat64::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    if (size != 8)
        throw CDataTypeException("CFloat64::convertFloatUndefToNan: DataSize is incorrect");
    // Compares bits, not values: as numbers -0.0 and +0.0 are equal, so a plain comparison would
    // turn an ordinary zero into NaN too.
    uint64_t u64;
    std::memcpy(&u64, pData, 8);
    if (u64 == DOUBLE_UNDEF_BITS)
        std::memcpy(pData, &NanValue64, 8);
}

void CFloat64::convertNanToFloatUndef(void* pData, unsigned int size) const
{
    if (size != 8)
        throw CDataTypeException("CFloat64::convertFloatUndefToNan: DataSize is incorrect");
    double d;
    std::memcpy(&d, pData, 8);
    // Only a NaN differs from itself, so NaNs of any bit pattern end as the one marker.
    if (d != d)
        std::memcpy(pData, &DOUBLE_UNDEF_BITS, 8);
}

const uint32_t CBoolean::m_u32IdTable[ENUM_N] = {0, 1};
// Inverse of m_u32IdTable; both must change together.
const CBoolean::Enum CBoolean::m_eEnumTable[ID_N] = {FALSE_, TRUE_};
const char* const CBoolean::m_pi8ReportTextTable[ENUM_N] = {"False", "True"};
const char* const CBoolean::m_pi8ConfigTextTable[ENUM_N] = {"false", "true"};
const char* const CBoolean::m_pi8RemoteTextTable[ENUM_N] = {"FALSE", "TRUE"};

}  // namespace Qor_Engine
