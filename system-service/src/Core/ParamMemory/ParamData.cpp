/*
 * Keeps one row per parameter and moves values between callers, messages and the settings
 * database. The CParamData methods check the id and bring short values to the row's size;
 * CEnumParamData then swaps the value under its lock and, after releasing it, writes a changed
 * setting to the database. Whether it may write depends on another row, FILE_SWITCH, which is read
 * through the global ParamData. Loading a row never writes, so the constructor does not need that
 * switch.
 */
#include "Core/ParamMemory/ParamData.h"

#include "DataBase/ParamPersistHandler.h"
#include "ParamDataTypes.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <bit>
#include <cstring>
#include <exception>
#include <vector>

namespace Qor_Engine
{
CParamData ParamData;

namespace
{
const char* nameOf(CParams::Enum eId)
{
    return eId < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[eId] : "---";
}
}  // namespace

bool CEnumParamData::isStoredHere() const
{
    // The range check has to come first, as it guards the table access.
    return m_eId < CParams::RMBR_N && CParams::m_u32PersistDbFromEnumTable[m_eId] == CPersistDb::STORED_SYSTEM;
}

void CEnumParamData::initDefault(CParams::Enum eId)
{
    // Held across the database read as well, so readers wait and never see the default shortly
    // before the stored value replaces it.
    std::lock_guard lock(m_Lock);
    m_eId = eId;
    m_Value.init(eId);
    if (!isStoredHere())
        return;
    std::vector<uint8_t> au8Stored(m_Value.getSize(), 0);
    try
    {
        CParamPersistHandler persist(eId);
        if (!persist.getValue(au8Stored.data()))
            return;  // nothing stored yet: the default stays
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Unable to read parameter %s from core database: %s", nameOf(eId), ex.what());
        return;
    }
    m_Value.set(au8Stored.data());
}

bool CEnumParamData::isDataBaseWriteAllowed() const
{
    return isStoredHere() && !ParamData.isProductionSwitchOn();
}

void CEnumParamData::setValue(const void* pValue)
{
    bool bChanged = false;
    {
        std::lock_guard lock(m_Lock);
        // Compared before the value is overwritten, so setting the same value again costs no
        // database write.
        bChanged = !m_Value.isEqual(pValue);
        m_Value.set(pValue);
    }
    // Must run after the lock is released: the check reads FILE_SWITCH, and if this row is
    // FILE_SWITCH, that would lock the same non-recursive mutex twice. A change to that row is
    // thus judged by its new value.
    if (!bChanged || !isDataBaseWriteAllowed())
        return;
    bool bWritten = false;
    try
    {
        CParamPersistHandler persist(m_eId);
        bWritten = persist.setValue(pValue);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "%s: %s", nameOf(m_eId), ex.what());
    }
    if (!bWritten)
        ZEL_LOG(ERROR, "Unable to write parameter %s to core database", nameOf(m_eId));
}

void CEnumParamData::getValue(void* pDst, uint32_t u32Size) const
{
    std::lock_guard lock(m_Lock);
    m_Value.get(pDst, u32Size);
}

CParamData::CParamData()
{
    for (uint32_t i = 0; i < NUM_OF_PARAMS; ++i)
        m_aParams[i].initDefault(static_cast<CParams::Enum>(i));
}

bool CParamData::isProductionSwitchOn() const
{
    // 0x200 >> 9 gives 1, switch on; 0x1FF >> 9 gives 0, switch off.
    return ((getUint32Value(CParams::FILE_SWITCH) >> PRODUCTION_SWITCH_BIT) & 1u) != 0;
}

void CParamData::setPadded(uint32_t u32Id, const void* pValue, uint32_t u32Available)
{
    // The index is not checked here; callers ask hasValue() first.
    CEnumParamData& row = m_aParams[u32Id];
    if (u32Available >= row.getSize())
    {
        row.setValue(pValue);
        return;
    }
    // A value in the message words holds 8 bytes; a larger row must not be
    // read past them.
    std::vector<uint8_t> au8Value(row.getSize(), 0);
    // With 8 bytes available for a 116-byte row, 8 are copied and 108 stay zero.
    std::memcpy(au8Value.data(), pValue, u32Available);
    row.setValue(au8Value.data());
}

void CParamData::setValue(uint32_t u32Id, uint32_t u32Value)
{
    if (hasValue(u32Id))
        setPadded(u32Id, &u32Value, sizeof(u32Value));
}

void CParamData::setValue(uint32_t u32Id, int32_t i32Value)
{
    setValue(u32Id, static_cast<uint32_t>(i32Value));
}

void CParamData::setValue(uint32_t u32Id, float f32Value)
{
    // For other data types the call is ignored, so float bits never land in an integer row.
    if (hasValue(u32Id) && CParams::m_eDataTypeTable[u32Id] == CParamDataTypes::DT_Float32)
        setValue(u32Id, std::bit_cast<uint32_t>(f32Value));
}

void CParamData::setValue(uint32_t u32Id, const void* pValue)
{
    if (hasValue(u32Id) && pValue != nullptr)
        m_aParams[u32Id].setValue(pValue);
}

uint32_t CParamData::getUint32Value(uint32_t u32Id) const
{
    if (!hasValue(u32Id))
        return NO_VALUE;
    // Starts at 0 because a row shorter than 4 bytes fills only part of it.
    uint32_t u32Value = 0;
    m_aParams[u32Id].getValue(&u32Value, sizeof(u32Value));
    return u32Value;
}

float CParamData::getFloatValue(uint32_t u32Id) const
{
    // For an id without a row the bits of NO_VALUE, 0x7FFFFFFF, come out as a NaN.
    return std::bit_cast<float>(getUint32Value(u32Id));
}

void CParamData::getValue(uint32_t u32Id, void* pDst, uint32_t u32Size) const
{
    if (hasValue(u32Id))
        m_aParams[u32Id].getValue(pDst, u32Size);
}

uint32_t CParamData::getSize(uint32_t u32Id) const
{
    return hasValue(u32Id) ? m_aParams[u32Id].getSize() : 0;
}

void CParamData::storeParam(const CStdMsg& msg)
{
    const uint32_t u32Id = msg.id();
    if (!hasValue(u32Id))
        return;
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        if (h.dataptr() != nullptr)
            setPadded(u32Id, h.dataptr(), h.getAllocatedSize());
        // Returns even when the buffer is missing: the row keeps its old value, and the message
        // words are not taken for one.
        return;
    }
    uint64_t u64Value = 0;
    msg.getValue64(&u64Value);
    setPadded(u32Id, &u64Value, sizeof(u64Value));
}

void CParamData::setValueToDefault(uint32_t u32Id)
{
    if (hasValue(u32Id))
        m_aParams[u32Id].initDefault(static_cast<CParams::Enum>(u32Id));
}
}  // namespace Qor_Engine
