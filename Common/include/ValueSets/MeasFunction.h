#pragma once
// The measurement function of the instrument and what belongs to each one.

#include "CParams.h"
#include "ValueSet.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CDspInitBase;

class CMeasFunction : public TValueSet<CMeasFunction>
{
public:
    enum Enum : uint32_t
    {
        SLM = 0,
        SOUND_INSULATION = 1,
        REVERBERATION_TIME = 2,
        STIPA = 3,
        NOISE_CURVES = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = SLM;
    static constexpr const char* CLASS_NAME = "CMeasFunction";
    static const uint32_t m_u32IdTable[ENUM_N];
    // Wire id 4 (GLOBAL, the displays' global settings) is no function and
    // comes in as 5; every user of the current function reads a value above
    // NOISE_CURVES as SLM.
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];

    // The current configuration's name in text logs and reports when no named
    // configuration is loaded.
    static const char* const m_pi8ConfigLogNamesTable[ENUM_N];
    // The file that a resumed measurement series continues.
    static const char* const m_pi8SeriesResumeFileExtensionTable[ENUM_N];
    // The series tables in the result database; "Off" where there are none.
    static const char* const m_pi8DbHeaderTableNameTable[ENUM_N];
    static const char* const m_pi8DbDataTableNameTable[ENUM_N];
    // The result tables that resuming a series file, or loading a single
    // measurement, copies: the result-file store's lists, which the program
    // that keeps result files hands in once, before its threads start
    // (setResultTableNames); an empty list in a program without them. The
    // lists are read only after main; pointing at them, rather than copying
    // them before main, keeps the result independent of the order in which
    // units are initialised.
    static const std::vector<const char*>* m_eSeriesResumeTableNamesTable[ENUM_N];
    static const std::vector<const char*>* m_eMeasLoadTableNamesTable[ENUM_N];
    using TableNameLists = const std::vector<const char*>* const[ENUM_N];
    // A null entry leaves its member's list empty.
    static void setResultTableNames(const TableNameLists& apSeries, const TableNameLists& apLoad);

    // The parameter that holds the function's current screen.
    static const CParams::Enum m_eScreenParamTable[ENUM_N];
    // The parameter whose request sets up the signal processing for the function.
    static const CParams::Enum m_eDspSetupParamTable[ENUM_N];
    // The parameter that finishes a measurement series; UNDEF where the function has none.
    static const CParams::Enum m_eSeriesFinishParamTable[ENUM_N];
    // Reset to their defaults when a configuration of the function is loaded,
    // after GlobalResetOnConfig.
    static const CDspInitBase* const m_peConfigResetParamsTable[ENUM_N];
};

extern const CMeasFunction MeasFunction;
}  // namespace Qor_Engine
