#pragma once
// The settings a stored measurement was made with, read from the load table
// that the recording thread fills ("core_settings_load" of the settings
// database): checked against the function to resume, loaded into the shadow
// memory, published into the parameter memory. The settings of the stored
// measurement's sensor and firmware go into the "_LOAD" information
// parameters shown beside the current ones.
//
// Core thread only.

#include "CParams.h"
#include "ValueSets/MeasFunction.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Qor_Engine
{
class CParamDbInterface;

class CLoadResumeParams
{
public:
    static constexpr const char* LOAD_TABLE = "core_settings_load";
    static constexpr std::size_t MAX_VALUE_SIZE = 128;
    // { stored parameter, information parameter }.
    static const std::pair<CParams::Enum, CParams::Enum> InfoParams[8];

    // The table's function equals eFunction: remembered, the shadow filled.
    // False otherwise and on a data-type error.
    bool check(CMeasFunction::Enum eFunction);
    // The shadow: the parameter memory, then every persisted parameter of
    // exactly the remembered function from the table.
    void copyParamsToShadow();
    // Throws std::runtime_error for a data-type error.
    static void loadParamToShadow(CParamDbInterface& db, CParams::Enum eSource, CParams::Enum eTarget);
    // False when the table has no value. Throws std::runtime_error beyond
    // the persisted parameters or for a buffer smaller than the type.
    static bool getValueFromLoadTable(CParamDbInterface& db, CParams::Enum eMember, void* pBuffer,
                                      uint32_t u32Length);
    void copyLoadInfoParams();
    // The shadow becomes the parameter memory; legacy values are converted.
    void publish();
    uint32_t getNewMeasFunction() const;

    CMeasFunction::Enum getMeasFunction() const { return m_eMeasFunction; }

private:
    static std::unique_ptr<CParamDbInterface> openLoadTable();

    CMeasFunction::Enum m_eMeasFunction = CMeasFunction::SLM;
};

extern CLoadResumeParams LoadResumeParams;
}  // namespace Qor_Engine
