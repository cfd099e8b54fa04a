/*
 * Brings the settings of a stored measurement from the load table into the parameter memory in two
 * steps. check() compares the measurement function and fills the shadow, and publish() later
 * copies the shadow over the live values, so a mismatch leaves those untouched.
 * copyLoadInfoParams() goes its own way and writes the information parameters at once.
 */
#include "Core/Resume/LoadResumeParams.h"

#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/ParamMemory/ParamData.h"
#include "DataBase/ParamDbInterface.h"
#include "DefaultValue.h"
#include "MeasFcnOfParams.h"
#include "ParamDataTypes.h"
#include "ProgramProfile.h"
#include "ValueSets/RecordingSelections.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Qor_Engine
{
namespace
{
using P = CParams;

const CDataTypeBase* typeOf(P::Enum eId)
{
    return CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eId]);
}
}  // namespace

CLoadResumeParams LoadResumeParams;

const std::pair<CParams::Enum, CParams::Enum> CLoadResumeParams::InfoParams[8] = {
    {P::FW_VERSION_STR, P::FW_VERSION_STR_LOAD},
    {P::SERIAL_NUMBER_STR, P::SERIAL_NUMBER_STR_LOAD},
    {P::SENSOR_SENSITIVITY, P::SENSOR_SENSITIVITY_LOAD},
    {P::SENSOR_MANUFACTURER_ID, P::SENSOR_MANUFACTURER_ID_LOAD},
    {P::SENSOR_MODEL_NUMBER, P::SENSOR_MODEL_NUMBER_LOAD},
    {P::SENSOR_SERIAL_NUMBER, P::SENSOR_SERIAL_NUMBER_LOAD},
    {P::SENSOR_SOUND_FIELD_CORRECTIONS, P::SENSOR_SOUND_FIELD_CORRECTIONS_LOAD},
    {P::SENSOR_ACCESSORY_CORRECTION, P::SENSOR_ACCESSORY_CORRECTION_LOAD},
};

std::unique_ptr<CParamDbInterface> CLoadResumeParams::openLoadTable()
{
    const std::string strFile = RuntimeEnv::pathForCreate(programProfile().pszSettingsDatabase);
    return std::make_unique<CParamDbInterface>(strFile.c_str(), LOAD_TABLE);
}

bool CLoadResumeParams::getValueFromLoadTable(CParamDbInterface& db, CParams::Enum eMember, void* pBuffer,
                                              uint32_t u32Length)
{
    if (eMember >= P::RMBR_N)
        throw std::runtime_error("CParams: EnumMember >= RMBR_N (329)");
    const CDataTypeBase* pType = typeOf(eMember);
    const uint32_t u32Size = pType->getSizeOfBasicType();
    if (u32Length < u32Size)
        throw std::runtime_error("Buffer too small");
    // The table is keyed by the memory id and not by the enum value.
    if (!db.GetParam(P::getMemIdFromEnum(eMember), pBuffer, u32Size))
        return false;
    // The stored form holds ids, so the value is converted in place before a caller may use it as
    // an enum.
    pType->getEnumFromId(pBuffer, u32Size);
    return true;
}

void CLoadResumeParams::loadParamToShadow(CParamDbInterface& db, CParams::Enum eSource, CParams::Enum eTarget)
{
    // Types are compared by the address of their type object.
    if (typeOf(eSource) != typeOf(eTarget))
        throw std::runtime_error("Data type mismatch");
    std::array<uint8_t, MAX_VALUE_SIZE> au8Value{};
    // The default goes in first, so a value missing from the table leaves the default in the
    // buffer.
    CDefaultValue::get(eSource, au8Value.data(), static_cast<unsigned>(au8Value.size()));
    const bool bExportDefault = eSource < P::RMBR_N && P::m_eExportDefaultTable[eSource] != 0;
    // The order of the conditions counts. A parameter marked for default export never reads the
    // table. For the others a missing row means the default, except for a legacy parameter, whose
    // shadow value is left alone.
    if (!bExportDefault &&
        !getValueFromLoadTable(db, eSource, au8Value.data(), static_cast<uint32_t>(au8Value.size())) &&
        P::m_eLegacyTable[eSource] != 0)
        return;  // a legacy value the stored measurement did not have stays
    if (CParamData::hasValue(eTarget))
        ShadowParamData.at(eTarget).setValue(au8Value.data(), false);
}

bool CLoadResumeParams::check(CMeasFunction::Enum eFunction)
{
    try
    {
        const std::unique_ptr<CParamDbInterface> pDb = openLoadTable();
        uint32_t u32Function = 0;
        getValueFromLoadTable(*pDb, P::MEAS_FUNCTION, &u32Function, sizeof(u32Function));
        if (u32Function != static_cast<uint32_t>(eFunction))
            return false;
        // Must be set before the copy, which selects the parameters by this member.
        m_eMeasFunction = eFunction;
        copyParamsToShadow();
        return true;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Loading the stored settings failed: %s", ex.what());
        return false;
    }
}

void CLoadResumeParams::copyParamsToShadow()
{
    // The current settings form the base, so whatever the loop skips keeps its present value in
    // the shadow.
    ShadowParamData.copyParamToShadowParam(ParamData);
    const std::unique_ptr<CParamDbInterface> pDb = openLoadTable();
    for (uint32_t u = 0; u < P::RMBR_N; ++u)
    {
        const auto eId = static_cast<P::Enum>(u);
        if (P::m_u32PersistDbFromEnumTable[eId] != CPersistDb::STORED_MEASUREMENT)
            continue;
        // Parameters of every function (5) are not the stored measurement's.
        if (CMeasFcnOfParams::m_MeasFunctionTable[eId] != static_cast<uint32_t>(m_eMeasFunction))
            continue;
        loadParamToShadow(*pDb, eId, eId);
    }
}

void CLoadResumeParams::copyLoadInfoParams()
{
    try
    {
        const std::unique_ptr<CParamDbInterface> pDb = openLoadTable();
        for (const auto& [eStored, eInfo] : InfoParams)
        {
            // The value passes through the shadow of the information parameter and is read back
            // from there, so the parameter memory receives what the shadow holds. An exception
            // ends the loop, and the pairs already copied stay.
            loadParamToShadow(*pDb, eStored, eInfo);
            std::array<uint8_t, MAX_VALUE_SIZE> au8Value{};
            ShadowParamData.at(eInfo).element().get(au8Value.data(), static_cast<uint32_t>(au8Value.size()));
            ParamData.setValue(eInfo, au8Value.data(), ShadowParamData.at(eInfo).getSize());
        }
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Copying the stored measurement's information failed: %s", ex.what());
    }
}

void CLoadResumeParams::publish()
{
    // The conversion comes second, when the loaded values are already in the parameter memory.
    ParamData.copyFromShadowParam(ShadowParamData);
    LegacyParamManager().processLoad();
}

uint32_t CLoadResumeParams::getNewMeasFunction() const
{
    // Read from the shadow and not from m_eMeasFunction, so it follows whatever was last loaded
    // there.
    uint32_t u32 = 0;
    ShadowParamData.at(P::MEAS_FUNCTION).element().get(&u32, sizeof(u32));
    return u32;
}
}  // namespace Qor_Engine
