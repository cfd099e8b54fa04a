/*
 * Translates parameter numbers to and from the ids of the UI, the memory and the debug interface,
 * each by one table lookup behind a range check that throws CDataTypeException.
 */
#include "CParams.h"

#include <string>

namespace Qor_Engine
{
constinit const CParams Params;

unsigned int CParams::getEnumFromId(unsigned int id) const
{
    if (id >= ID_N)
        throw CDataTypeException("CParams: Id >= " + std::to_string(ID_N));
    return m_eEnumTable[id];
}

unsigned int CParams::getIdFromEnum(unsigned int member) const
{
    if (member >= ENUM_N)
        throw CDataTypeException("CParams: EnumMember >= " + std::to_string(ENUM_N));
    // The range check has to come first, since this lookup and the name in the exception text both
    // index by member.
    const uint32_t u32Id = m_u32IdTable[member];
    // Internal-only and reserved members never leave their program.
    if (u32Id == NO_ID)
        throw CDataTypeException(std::string(m_pi8ParamNameTable[member]) + " is not allowed to send to UI");
    return u32Id;
}

// The limit is RMBR_N, not ENUM_N: a member from RMBR_N up throws here even if getIdFromEnum
// accepts it.
uint32_t CParams::getMemIdFromEnum(unsigned int member)
{
    if (member >= RMBR_N)
        throw CDataTypeException("CParams: EnumMember >= RMBR_N (" + std::to_string(RMBR_N) + ")");
    return m_u32MemIdFromEnumTable[member];
}

CParams::Enum CParams::getEnumFromMemId(unsigned int memId)
{
    if (memId >= MEMID_N)
        throw CDataTypeException("CParams: Id >= " + std::to_string(MEMID_N));
    return m_eEnumFromMemIdTable[memId];
}

CParams::Enum CParams::getEnumFromDbgId(unsigned int dbgId)
{
    if (dbgId >= DBGID_N)
        throw CDataTypeException("CParams: Id >= " + std::to_string(DBGID_N));
    return m_eEnumFromDbgIdTable[dbgId];
}
}  // namespace Qor_Engine
