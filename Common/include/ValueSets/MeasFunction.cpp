/*
 * Describes each measurement function through parallel arrays indexed by its enum value: wire id,
 * names, file extension, database tables and parameters. Rows carry no key, so a new member needs
 * its entry at the same position in every array. Only the two lists of result tables change at run
 * time, through setResultTableNames.
 */
#include "ValueSets/MeasFunction.h"

#include "DspInit.h"

namespace Qor_Engine
{
const CMeasFunction MeasFunction;

const uint32_t CMeasFunction::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 5};
// Indexed by wire id, the inverse of the id table: NOISE_CURVES is member 4 with id 5, and id 5
// leads back to it. Id 4 yields ENUM_N, one past the end of the member tables, so check the range
// before indexing with a converted value.
const CMeasFunction::Enum CMeasFunction::m_eEnumTable[ID_N] = {
    SLM, SOUND_INSULATION, REVERBERATION_TIME, STIPA, static_cast<Enum>(ENUM_N), NOISE_CURVES,
};
const char* const CMeasFunction::m_pi8ReportTextTable[ENUM_N] = {"SLM", "SI", "RT", "STIPA", "NC"};

const char* const CMeasFunction::m_pi8ConfigLogNamesTable[ENUM_N] = {
    "Sound Level Meter", "Sound Insulation", "Reverberation Time", "STIPA", "Noise Curves",
};
const char* const CMeasFunction::m_pi8SeriesResumeFileExtensionTable[ENUM_N] = {
    ".zelms", ".zelsi", ".zelms", ".zelms", ".zelms",
};
// "Off" is an ordinary non-null string, so a null test does not detect a function without series
// tables.
const char* const CMeasFunction::m_pi8DbHeaderTableNameTable[ENUM_N] = {
    "SlmSeriesHeader", "Off", "Rt60SeriesHeader", "StipaSeriesHeader", "NcSeriesHeader",
};
const char* const CMeasFunction::m_pi8DbDataTableNameTable[ENUM_N] = {
    "SlmSeriesData", "Off", "Rt60SeriesData", "StipaSeriesData", "NcSeriesData",
};
namespace
{
// Constant-initialised, so that it exists however early a list is set.
constinit const std::vector<const char*> kNoTables;
}  // namespace
const std::vector<const char*>* CMeasFunction::m_eSeriesResumeTableNamesTable[ENUM_N] = {
    &kNoTables, &kNoTables, &kNoTables, &kNoTables, &kNoTables,
};
const std::vector<const char*>* CMeasFunction::m_eMeasLoadTableNamesTable[ENUM_N] = {
    &kNoTables, &kNoTables, &kNoTables, &kNoTables, &kNoTables,
};

// Keeps the pointers without copying the vectors, so the caller's lists must outlive every later
// read. Another call replaces all entries.
void CMeasFunction::setResultTableNames(const TableNameLists& apSeries, const TableNameLists& apLoad)
{
    for (unsigned m = 0; m < ENUM_N; ++m)
    {
        m_eSeriesResumeTableNamesTable[m] = apSeries[m] != nullptr ? apSeries[m] : &kNoTables;
        m_eMeasLoadTableNamesTable[m] = apLoad[m] != nullptr ? apLoad[m] : &kNoTables;
    }
}
const CParams::Enum CMeasFunction::m_eScreenParamTable[ENUM_N] = {
    CParams::SLM_SCREEN, CParams::SI_SCREEN, CParams::RT60_SCREEN, CParams::STIPA_SCREEN, CParams::NC_SCREEN,
};
const CParams::Enum CMeasFunction::m_eDspSetupParamTable[ENUM_N] = {
    CParams::SLM_DSP_SETUP, CParams::SI_DSP_SETUP, CParams::RT60_DSP_SETUP, CParams::STIPA_DSP_SETUP,
    CParams::NC_DSP_SETUP,
};
const CParams::Enum CMeasFunction::m_eSeriesFinishParamTable[ENUM_N] = {
    CParams::SLM_MEAS_SERIES_FINISH, CParams::UNDEF, CParams::RT60_MEAS_SERIES_FINISH,
    CParams::STIPA_MEAS_SERIES_FINISH, CParams::UNDEF,
};
const CDspInitBase* const CMeasFunction::m_peConfigResetParamsTable[ENUM_N] = {
    &SlmResetOnConfig, &Sound_InsulationResetOnConfig, &Reverberation_TimeResetOnConfig, &StipaResetOnConfig,
    &Noise_CurvesResetOnConfig,
};
}  // namespace Qor_Engine
