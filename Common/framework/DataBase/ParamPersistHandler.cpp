/*
 * Moves one parameter value between its in-memory form and its row in the shared settings table.
 * The constructor looks up the memory id and data type and opens the shared interface if there is
 * none yet. Writing converts a copy to wire form before storing it, and reading converts the
 * stored bytes back before the caller's value changes. Without an interface these operations
 * return false.
 */
#include "DataBase/ParamPersistHandler.h"

#include "DataBase/DamagedDatabase.h"
#include "DataBase/ParamDbInterface.h"
#include "DataTypeBase.h"
#include "ParamDataTypes.h"
#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

namespace Qor_Engine
{
CParamDbInterface* CParamPersistHandler::m_pDbInterface = nullptr;
unsigned CParamPersistHandler::m_uBusyWaitMs = 0;

CParamPersistHandler::CParamPersistHandler(CParams::Enum eId)
    : m_eId(eId),
      m_u32MemId(CParams::getMemIdFromEnum(eId)),
      m_pDataType(CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eId]))
{
    // The id and type are set before this return, so each handler is complete even when it finds
    // the interface already open.
    if (m_pDbInterface != nullptr)
        return;
    const char* pszDatabase = programProfile().pszSettingsDatabase;
    if (pszDatabase == nullptr) {
        ZEL_LOG(ERROR, "%s keeps no settings database", programProfile().pszProgramName);
        return;
    }
    const std::string strFile = RuntimeEnv::pathForCreate(pszDatabase);
    setDamagedDatabaseAside(strFile, CParamDbInterface::DEFAULT_TABLE,
                            {std::begin(CParamDbInterface::COLUMN_NAMES), std::end(CParamDbInterface::COLUMN_NAMES)});
    try {
        // If the constructor throws, the assignment does not happen and the pointer stays null.
        m_pDbInterface = new CParamDbInterface(strFile.c_str());
        if (m_uBusyWaitMs > 0)
            m_pDbInterface->SetPragma("busy_timeout", std::to_string(m_uBusyWaitMs).c_str());
    } catch (const std::exception& ex) {
        // Without the database the values live in memory only; the next
        // handler tries again.
        ZEL_LOG(ERROR, "Error connecting to database \"%s\": %s", strFile.c_str(), ex.what());
    }
}

bool CParamPersistHandler::setValue(const void* pValue)
{
    // Cleared first, so that a later database failure is not mistaken for an earlier refusal of
    // the value.
    m_bValueRefused = false;
    if (m_pDbInterface == nullptr)
        return false;
    const unsigned int u32Size = m_pDataType->getSizeOfBasicType();
    // The conversion works in place, so it gets a copy and the caller's value keeps its
    // enumeration form.
    std::vector<unsigned char> buffer(u32Size);
    std::memcpy(buffer.data(), pValue, u32Size);
    try {
        m_pDataType->getIdFromEnum(buffer.data(), u32Size);
    } catch (const std::exception& ex) {
        ZEL_LOG(WARNING, "Storing parameter %s to database failed: %s", CParams::m_pi8ParamNameTable[m_eId],
                ex.what());
        m_bValueRefused = true;
        return false;
    }
    return m_pDbInterface->SetParam(m_u32MemId, buffer.data(), u32Size);
}

bool CParamPersistHandler::getValue(void* pValue)
{
    if (m_pDbInterface == nullptr)
        return false;
    const unsigned int u32Size = m_pDataType->getSizeOfBasicType();
    // The vector starts zeroed: a 2-byte blob read for a 4-byte type is converted with two
    // trailing zero bytes.
    std::vector<unsigned char> buffer(u32Size);
    if (!m_pDbInterface->GetParam(m_u32MemId, buffer.data(), u32Size))
        return false;
    try {
        m_pDataType->getEnumFromId(buffer.data(), u32Size);
    } catch (const std::exception& ex) {
        ZEL_LOG(WARNING, "Reading parameter %s to database failed: %s", CParams::m_pi8ParamNameTable[m_eId],
                ex.what());
        return false;
    }
    std::memcpy(pValue, buffer.data(), u32Size);
    return true;
}

bool CParamPersistHandler::deleteValue()
{
    return m_pDbInterface != nullptr && m_pDbInterface->DeleteParam(m_u32MemId);
}

void CParamPersistHandler::CloseDbInterface()
{
    delete m_pDbInterface;
    // The null pointer makes the next constructor reopen the database. Handlers that already exist
    // fail until then and afterwards use the new interface, because they share this pointer.
    m_pDbInterface = nullptr;
}
}  // namespace Qor_Engine
