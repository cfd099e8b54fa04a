#pragma once
// The system service's memory of parameter values: the current value of
// every parameter that has a default (members 0 to 414), loaded at static
// construction from the defaults and, for the settings this service keeps
// (persistence class 3), from "/root/ZelPavo.sqlite3". A changed setting is
// written to the database unless the production switch is on.
//
// The core thread writes; the storage, battery and explorer threads read.
// Each row's read and write is whole under the row's own lock, so a reader
// never sees half of a 116-byte text. The database write happens outside the
// lock: only the core thread writes, so the rows cannot change meanwhile.

#include "CParams.h"
#include "ParamMemoryElement.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace Qor_Engine
{
class CStdMsg;

class CEnumParamData
{
public:
    CEnumParamData() = default;
    CEnumParamData(const CEnumParamData&) = delete;
    CEnumParamData& operator=(const CEnumParamData&) = delete;

    // Binds the row to the member with its default; a stored setting takes
    // its database value instead when there is one.
    void initDefault(CParams::Enum eId);
    // Takes getSize() bytes from pValue; a changed stored setting is written
    // to the database while isDataBaseWriteAllowed() (a failed write is
    // logged; the value is taken either way).
    void setValue(const void* pValue);
    // Copies min(size, getSize()) bytes.
    void getValue(void* pDst, uint32_t u32Size) const;
    // Persistence class 3 and the production switch (FILE_SWITCH bit 9) off.
    bool isDataBaseWriteAllowed() const;

    CParams::Enum getParam() const { return m_eId; }
    uint32_t getSize() const { return m_Value.getSize(); }

private:
    bool isStoredHere() const;

    CParams::Enum m_eId = static_cast<CParams::Enum>(19);  // until initialised
    mutable std::mutex m_Lock;
    CParamMemoryElement m_Value;
};

class CParamData
{
public:
    static constexpr uint32_t NUM_OF_PARAMS = CParams::DFLT_N;
    static constexpr uint32_t NO_VALUE = 0x7FFFFFFF;
    // Bit of FILE_SWITCH: the production switch.
    static constexpr uint32_t PRODUCTION_SWITCH_BIT = 9;

    // Every row with its default or stored value, in ascending order.
    CParamData();
    CParamData(const CParamData&) = delete;
    CParamData& operator=(const CParamData&) = delete;

    static bool hasValue(uint32_t u32Id) { return u32Id < NUM_OF_PARAMS; }

    // Members above 414 are ignored.
    void setValue(uint32_t u32Id, uint32_t u32Value);
    void setValue(uint32_t u32Id, int32_t i32Value);
    // Only for members whose data type is the 32-bit float.
    void setValue(uint32_t u32Id, float f32Value);
    // getSize() bytes from the buffer.
    void setValue(uint32_t u32Id, const void* pValue);
    // The first 4 bytes; NO_VALUE above 414.
    uint32_t getUint32Value(uint32_t u32Id) const;
    int32_t getInt32Value(uint32_t u32Id) const { return static_cast<int32_t>(getUint32Value(u32Id)); }
    float getFloatValue(uint32_t u32Id) const;
    // Up to u32Size bytes; nothing above 414.
    void getValue(uint32_t u32Id, void* pDst, uint32_t u32Size) const;
    // The value size; 0 above 414.
    uint32_t getSize(uint32_t u32Id) const;
    // The payload's data (when its buffer exists), else the 64-bit value;
    // a value shorter than the row is padded with zeros.
    void storeParam(const CStdMsg& msg);
    // The row loaded again: its default, or its stored value.
    void setValueToDefault(uint32_t u32Id);

    bool isProductionSwitchOn() const;

private:
    void setPadded(uint32_t u32Id, const void* pValue, uint32_t u32Available);

    std::array<CEnumParamData, NUM_OF_PARAMS> m_aParams;
};

extern CParamData ParamData;
}  // namespace Qor_Engine
