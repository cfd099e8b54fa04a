#pragma once
// The basic value types and the two-member set CBoolean.

#include "DataTypeBase.h"
#include "ValueSet.h"

namespace Qor_Engine
{
// A plain 32-bit value; also the base of every payload structure. Uint32 and
// Int32 are two instances whose place in the data-type table tells readers
// whether the bits are signed.
class CValue32 : public CDataTypeBase
{
public:
    unsigned int getEnumFromId(unsigned int id) const override { return id; }
    unsigned int getIdFromEnum(unsigned int member) const override { return member; }
    using CDataTypeBase::getEnumFromId;
    using CDataTypeBase::getIdFromEnum;
};

class CFloat32 : public CValue32
{
public:
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};

// A double crosses a socket pair with its undefined marker converted both
// ways: -0.0 goes out as 0x7FFFFFFFFFFFFFFF, any received NaN comes back -0.0.
class CFloat64 : public CValue32
{
public:
    using CValue32::getEnumFromId;
    using CValue32::getIdFromEnum;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void getIdFromEnum(void* pData, unsigned int size) const override;
    unsigned int getSizeOfBasicType() const override { return 8; }
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
    void convertNanToFloatUndef(void* pData, unsigned int size) const;
};

class CInt64 : public CValue32
{
public:
    using CValue32::getEnumFromId;
    using CValue32::getIdFromEnum;
    void getEnumFromId(void*, unsigned int) const override {}
    void getIdFromEnum(void*, unsigned int) const override {}
    unsigned int getSizeOfBasicType() const override { return 8; }
};

class CBoolean : public TValueSet<CBoolean>
{
public:
    enum Enum : uint32_t
    {
        FALSE_ = 0,
        TRUE_ = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = FALSE_;
    static constexpr const char* CLASS_NAME = "CBoolean";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const char* const m_pi8ConfigTextTable[ENUM_N];
    static const char* const m_pi8RemoteTextTable[ENUM_N];
};

extern const CValue32 Uint32;
extern const CValue32 Int32;
extern const CFloat32 Float32;
extern const CFloat64 Float64;
extern const CInt64 Int64;
extern const CBoolean Boolean;
}  // namespace Qor_Engine
