#pragma once
// Value sets of the reverberation-time, sound-insulation, speech-intelligibility and
// noise-curve measurements.

#include "BasicDataTypes.h"
#include "CParams.h"
#include "ValueSet.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// Accessors of the reverberation-time result store, one per decay range (Off, Edt,
// T15, T20, T30): band results (float per band) and band status (CToplineStatus
// per band) by measurement cycle, cycle 0 being the current result; and the same
// for the multi-position average. Getters answer null while no result object
// exists; setters write only while one exists, and the Off variants do nothing.
// They go to the store the program installs (Rt60ResultStore.h).
float* getRt60ResultOff(unsigned cycle);
float* getRt60ResultEdt(unsigned cycle);
float* getRt60ResultT15(unsigned cycle);
float* getRt60ResultT20(unsigned cycle);
float* getRt60ResultT30(unsigned cycle);
void setRt60ResultOff(float* pf32Values, unsigned cycle);
void setRt60ResultEdt(float* pf32Values, unsigned cycle);
void setRt60ResultT15(float* pf32Values, unsigned cycle);
void setRt60ResultT20(float* pf32Values, unsigned cycle);
void setRt60ResultT30(float* pf32Values, unsigned cycle);
unsigned* getRt60StatusOff(unsigned cycle);
unsigned* getRt60StatusEdt(unsigned cycle);
unsigned* getRt60StatusT15(unsigned cycle);
unsigned* getRt60StatusT20(unsigned cycle);
unsigned* getRt60StatusT30(unsigned cycle);
void setRt60StatusOff(unsigned* pu32Status, unsigned cycle);
void setRt60StatusEdt(unsigned* pu32Status, unsigned cycle);
void setRt60StatusT15(unsigned* pu32Status, unsigned cycle);
void setRt60StatusT20(unsigned* pu32Status, unsigned cycle);
void setRt60StatusT30(unsigned* pu32Status, unsigned cycle);
float* getRt60ResOffMSAvg();
float* getRt60ResEdtMSAvg();
float* getRt60ResT15MSAvg();
float* getRt60ResT20MSAvg();
float* getRt60ResT30MSAvg();
void setRt60ResOffMSAvg(float* pf32Values);
void setRt60ResEdtMSAvg(float* pf32Values);
void setRt60ResT15MSAvg(float* pf32Values);
void setRt60ResT20MSAvg(float* pf32Values);
void setRt60ResT30MSAvg(float* pf32Values);
unsigned* getRt60StatOffMSAvg();
unsigned* getRt60StatEdtMSAvg();
unsigned* getRt60StatT15MSAvg();
unsigned* getRt60StatT20MSAvg();
unsigned* getRt60StatT30MSAvg();
void setRt60StatOffMSAvg(unsigned* pu32Status);
void setRt60StatEdtMSAvg(unsigned* pu32Status);
void setRt60StatT15MSAvg(unsigned* pu32Status);
void setRt60StatT20MSAvg(unsigned* pu32Status);
void setRt60StatT30MSAvg(unsigned* pu32Status);

// The decay range of a reverberation-time result.
class CRT60TMeas : public TValueSet<CRT60TMeas>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        EDT = 1,
        T15 = 2,
        T20 = 3,
        T30 = 4,
    };
    using ResultGetterFcn = float* (*)(unsigned cycle);
    using ResultSetterFcn = void (*)(float* pf32Values, unsigned cycle);
    using StatusGetterFcn = unsigned* (*)(unsigned cycle);
    using StatusSetterFcn = void (*)(unsigned* pu32Status, unsigned cycle);
    using MSAvgResultGetterFcn = float* (*)();
    using MSAvgResultSetterFcn = void (*)(float* pf32Values);
    using MSAvgStatusGetterFcn = unsigned* (*)();
    using MSAvgStatusSetterFcn = void (*)(unsigned* pu32Status);
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = T20;
    static constexpr const char* CLASS_NAME = "CRT60TMeas";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The shown result is the selected one of highest priority.
    static const uint32_t m_u32PriorityTable[ENUM_N];
    static const ResultGetterFcn m_eRT60ResultGetterFcnTable[ENUM_N];  // band results by cycle
    static const ResultSetterFcn m_eRT60ResultSetterFcnTable[ENUM_N];
    static const StatusGetterFcn m_eRT60StatusGetterFcnTable[ENUM_N];  // band status by cycle
    static const StatusSetterFcn m_eRT60StatusSetterFcnTable[ENUM_N];
    static const MSAvgResultGetterFcn m_eRT60MSAvgResultGetterFcnTable[ENUM_N];  // multi-position average
    static const MSAvgResultSetterFcn m_eRT60MSAvgResultSetterFcnTable[ENUM_N];
    static const MSAvgStatusGetterFcn m_eRT60MSAvgStatusGetterFcnTable[ENUM_N];
    static const MSAvgStatusSetterFcn m_eRT60MSAvgStatusSetterFcnTable[ENUM_N];
    // The on/off parameter that selects the result for display; UNDEF for OFF.
    static const CParams::Enum m_eResultInterestParamTable[ENUM_N];
};
extern const CRT60TMeas RT60TMeas;

// The remote interface's choice of decay range, without OFF.
class CRT60RemoteTSelect : public TValueSet<CRT60RemoteTSelect>
{
public:
    enum Enum : uint32_t
    {
        EDT = 0,
        T15 = 1,
        T20 = 2,
        T30 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = T20;
    static constexpr const char* CLASS_NAME = "CRT60RemoteTSelect";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CRT60TMeas::Enum m_eRT60TMeasTable[ENUM_N];
};
extern const CRT60RemoteTSelect RT60RemoteTSelect;

// Smoothing variant of the decay evaluation.
class CRT60SignalSmoothing : public TValueSet<CRT60SignalSmoothing>
{
public:
    enum Enum : uint32_t
    {
        SMOOTHING_0 = 0,
        SMOOTHING_1 = 1,
        SMOOTHING_2 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = SMOOTHING_0;
    static constexpr const char* CLASS_NAME = "CRT60SignalSmoothing";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRT60SignalSmoothing RT60SignalSmoothing;

// State of the buffer pools of the reverberation-time result store.
class CRT60RunStateException : public TValueSet<CRT60RunStateException>
{
public:
    enum Enum : uint32_t
    {
        NO_EXCEPTION = 0,
        EXCEPTION_1 = 1,
        EXCEPTION_2 = 2,
        EXCEPTION_3 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NO_EXCEPTION;
    static constexpr const char* CLASS_NAME = "CRT60RunStateException";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRT60RunStateException RT60RunStateException;

// Events of the reverberation measurement's signal processing while it runs.
class COnRt60DspRunstatEvent : public TValueSet<COnRt60DspRunstatEvent>
{
public:
    enum Enum : uint32_t
    {
        ARMED = 0,
        NOISE = 1,
        DECAY = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = ARMED;
    static constexpr const char* CLASS_NAME = "COnRt60DspRunstatEvent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CRunStatus::Enum m_eUiRunStatTable[ENUM_N];  // the run status shown
};
extern const COnRt60DspRunstatEvent OnRt60DspRunstatEvent;

// How the final report of a reverberation measurement ended.
class COnRt60PostProcRunstatEvent : public TValueSet<COnRt60PostProcRunstatEvent>
{
public:
    enum Enum : uint32_t
    {
        ABORT = 0,
        STOP = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = ABORT;
    static constexpr const char* CLASS_NAME = "COnRt60PostProcRunstatEvent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const COnRt60PostProcRunstatEvent OnRt60PostProcRunstatEvent;

// Status of one band result.
class CToplineStatus : public TValueSet<CToplineStatus>
{
public:
    enum Enum : uint32_t
    {
        NO_MEAS = 0,
        MEAS_PARTIAL_OK = 1,
        MEAS_OK = 2,
        MEAS_ERROR = 3,
        LOW_SNR = 4,
        DECAY_TOO_SHORT = 5,
        DECAY_TOO_LONG = 6,
        DECAY_NOT_LINEAR = 7,
        DECAY_CURVATURE = 8,
        GENERIC = 9,
        EQUAL_BIGGER = 10,
        OVERLOAD = 11,
        ADJ_BAND_L1_X_EXCEEDED = 12,
        SI_BG_NOISE_CORR_ALERT_MINOR = 13,
        SI_BG_NOISE_CORR_ALERT_MAJOR = 14,
    };
    static constexpr unsigned ENUM_N = 15;
    static constexpr unsigned ID_N = 15;
    static constexpr Enum DEFAULT = NO_MEAS;
    static constexpr const char* CLASS_NAME = "CToplineStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CBoolean::Enum m_eErrorTable[ENUM_N];  // whether the band result is an error
};
extern const CToplineStatus ToplineStatus;

class CNumOfSpeakerPositions : public TValueSet<CNumOfSpeakerPositions>
{
public:
    enum Enum : uint32_t
    {
        POS_1 = 0,
        POS_2 = 1,
        POS_3 = 2,
        POS_4 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = POS_1;
    static constexpr const char* CLASS_NAME = "CNumOfSpeakerPositions";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNumOfSpeakerPositions NumOfSpeakerPositions;

// The base measurements of a sound-insulation measurement.
class CSiBaseMeasurement : public TValueSet<CSiBaseMeasurement>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        L1_1 = 1,
        L1_2 = 2,
        L1_3 = 3,
        L1_4 = 4,
        L2_1 = 5,
        L2_2 = 6,
        L2_3 = 7,
        L2_4 = 8,
        B2 = 9,
        T2 = 10,
    };
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CSiBaseMeasurement";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The adjacent-band correction of the source level applies.
    static const CBoolean::Enum m_eAdjBandL1XCorrecTable[ENUM_N];
    static const CBoolean::Enum m_eBGNoiseCorrectionTable[ENUM_N];  // the background-noise correction applies
    static const char* const m_pi8DbDataTableNameTable[ENUM_N];  // result-database table names
    static const char* const m_pi8DbHeaderTableNameTable[ENUM_N];
    static const CMeasFunction::Enum m_eBaseMeasFunctionTable[ENUM_N];  // the function that records it
    static const CParams::Enum m_eNumOfPositionsParamTable[ENUM_N];  // its number of positions; UNDEF for "off"
};
extern const CSiBaseMeasurement SiBaseMeasurement;

// The selections of the sound-insulation top menu.
class CSiTopMenuSelect : public TValueSet<CSiTopMenuSelect>
{
public:
    enum Enum : uint32_t
    {
        L1_1 = 0,
        L1_2 = 1,
        L1_3 = 2,
        L1_4 = 3,
        L2_1 = 4,
        L2_2 = 5,
        L2_3 = 6,
        L2_4 = 7,
        B2 = 8,
        T2 = 9,
        D = 10,
        DN = 11,
        DNT = 12,
        R_PR = 13,
        TM_L_PR_N = 14,
        TM_L_PR_NT = 15,
        RB_L_PR_FMAX = 16,
        RB_L_PR_FMAX_VT = 17,
        ELM_D = 18,
        ELM_R_PR_45 = 19,
        GLM_DLS_2M = 20,
        GLM_DLS_2MN = 21,
        GLM_DLS_2MNT = 22,
        SETTINGS = 23,
        ASTM_NR = 24,
        ASTM_NNR = 25,
        ASTM_ATL = 26,
        ASTM_ISPL = 27,
        ASTM_ANISPL = 28,
        ASTM_RTNISPL = 29,
        ASTM_OINR = 30,
        ASTM_AOITL = 31,
    };
    static constexpr unsigned ENUM_N = 32;
    static constexpr unsigned ID_N = 32;
    static constexpr Enum DEFAULT = L1_1;
    static constexpr const char* CLASS_NAME = "CSiTopMenuSelect";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CSiBaseMeasurement::Enum m_eBaseMeasurementTable[ENUM_N];
    static const CScreens::Enum m_eEnterScreenTable[ENUM_N];  // the screen the selection opens
    static const uint32_t m_eInputVectorTable[ENUM_N];  // index of the measured data set
    static const CBoolean::Enum m_eAdjBand8dBCheckTable[ENUM_N];  // the 8 dB adjacent-band check applies
    // Row of the result-rating text table of the calculation-server results.
    static const uint32_t m_eResultGroupTable[ENUM_N];
    static const CMeasFunction::Enum m_eBaseMeasFunctionTable[ENUM_N];  // the function that measures it
    static const CParams::Enum m_eNumOfPositionsParamTable[ENUM_N];  // its number of positions; UNDEF for results
};
extern const CSiTopMenuSelect SiTopMenuSelect;

class CSiDelMeasAction : public TValueSet<CSiDelMeasAction>
{
public:
    enum Enum : uint32_t
    {
        L1 = 0,
        B2 = 1,
        T2 = 2,
        L2 = 3,
        ALL_RECEIVING = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = L1;
    static constexpr const char* CLASS_NAME = "CSiDelMeasAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiDelMeasAction SiDelMeasAction;

class CSiFacadeMethod : public TValueSet<CSiFacadeMethod>
{
public:
    enum Enum : uint32_t
    {
        ELEMENT_SPEAKERS = 0,
        GLOBAL_SPEAKER = 1,
        CALIBRATED_SOURCE = 2,
        NEARBY_AVERAGE = 3,
        FLUSH = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = ELEMENT_SPEAKERS;
    static constexpr const char* CLASS_NAME = "CSiFacadeMethod";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiFacadeMethod SiFacadeMethod;

class CSiImpactSource : public TValueSet<CSiImpactSource>
{
public:
    enum Enum : uint32_t
    {
        TAPPING_MACHINE = 0,
        RUBBER_BALL = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = TAPPING_MACHINE;
    static constexpr const char* CLASS_NAME = "CSiImpactSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiImpactSource SiImpactSource;

class CSiImportAction : public TValueSet<CSiImportAction>
{
public:
    enum Enum : uint32_t
    {
        L1 = 0,
        B2 = 1,
        T2 = 2,
        B2_AND_T2 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = L1;
    static constexpr const char* CLASS_NAME = "CSiImportAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiImportAction SiImportAction;

class CSiImportAvailableMeas : public TValueSet<CSiImportAvailableMeas>
{
public:
    enum Enum : uint32_t
    {
        AVAILABLE_0 = 0,
        AVAILABLE_1 = 1,
        AVAILABLE_2 = 2,
        AVAILABLE_3 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = AVAILABLE_0;
    static constexpr const char* CLASS_NAME = "CSiImportAvailableMeas";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiImportAvailableMeas SiImportAvailableMeas;

class CSiImportDataExisting : public TValueSet<CSiImportDataExisting>
{
public:
    enum Enum : uint32_t
    {
        L1 = 0,
        B2 = 1,
        T2 = 2,
        B2_AND_T2 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = L1;
    static constexpr const char* CLASS_NAME = "CSiImportDataExisting";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiImportDataExisting SiImportDataExisting;

class CSiMeasDuration : public TValueSet<CSiMeasDuration>
{
public:
    enum Enum : uint32_t
    {
        SEC_6 = 0,
        SEC_15 = 1,
        SEC_30 = 2,
        SEC_60 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = SEC_6;
    static constexpr const char* CLASS_NAME = "CSiMeasDuration";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32MilliSecondsTable[ENUM_N];  // milliseconds
};
extern const CSiMeasDuration SiMeasDuration;

class CSiPartitionType : public TValueSet<CSiPartitionType>
{
public:
    enum Enum : uint32_t
    {
        AIRBORNE = 0,
        IMPACT = 1,
        FACADE = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = AIRBORNE;
    static constexpr const char* CLASS_NAME = "CSiPartitionType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CParams::Enum m_eResultGraphYStartParamTable[ENUM_N];  // lower end of the result graph's y axis
};
extern const CSiPartitionType SiPartitionType;

class CSiRtMode : public TValueSet<CSiRtMode>
{
public:
    enum Enum : uint32_t
    {
        T20 = 0,
        T30 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = T20;
    static constexpr const char* CLASS_NAME = "CSiRtMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CRT60TMeas::Enum m_eRt60MeasModeTable[ENUM_N];
    static const CParams::Enum m_eRt60ResultSelectParamTable[ENUM_N];  // the result selection it switches on
};
extern const CSiRtMode SiRtMode;

class CSiSpectrumAdaptionTerms : public TValueSet<CSiSpectrumAdaptionTerms>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        C_100_3150 = 1,
        C_50_3150 = 2,
        C_50_5000 = 3,
        C_100_5000 = 4,
        CTR_100_3150 = 5,
        CTR_50_3150 = 6,
        CTR_50_5000 = 7,
        CTR_100_5000 = 8,
        CI_100_2500 = 9,
        CI_50_2500 = 10,
    };
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CSiSpectrumAdaptionTerms";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiSpectrumAdaptionTerms SiSpectrumAdaptionTerms;

class CSiStandard : public TValueSet<CSiStandard>
{
public:
    enum Enum : uint32_t
    {
        ISO_16283 = 0,
        ISO_140 = 1,
        DOC_E = 2,
        ASTM = 3,
        GBT_19889 = 4,
        SIA_181 = 5,
        DIN_4109 = 6,
        ISO_10140 = 7,
        BB_93 = 8,
        SIA_181_2020 = 9,
        NEN_5077 = 10,
    };
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    static constexpr Enum DEFAULT = ISO_16283;
    static constexpr const char* CLASS_NAME = "CSiStandard";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSiStandard SiStandard;

// State of the link to the sound-insulation calculation server.
class CDotNetSvrStatus : public TValueSet<CDotNetSvrStatus>
{
public:
    enum Enum : uint32_t
    {
        OFFLINE = 0,
        WAIT_FOR_CORE = 1,
        READY = 2,
        BUSY = 3,
        ERROR = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = OFFLINE;
    static constexpr const char* CLASS_NAME = "CDotNetSvrStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CDotNetSvrStatus DotNetSvrStatus;

// State of one calculation on the server.
class CDotNetSvrNXRCalcStatus : public TValueSet<CDotNetSvrNXRCalcStatus>
{
public:
    enum Enum : uint32_t
    {
        OFFLINE = 0,
        READY = 1,
        SETUP_OK = 2,
        CALC_OK = 3,
        ERR_SETUP = 4,
        ERR_CALC = 5,
        WARNING = 6,
        ERROR = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = OFFLINE;
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CDotNetSvrNXRCalcStatus DotNetSvrNXRCalcStatus;

// The edition of IEC 60268-16 that the evaluation follows.
class CStipaEdition : public TValueSet<CStipaEdition>
{
public:
    enum Enum : uint32_t
    {
        EDITION_5 = 0,
        EDITION_4 = 1,
        EDITION_3 = 2,
        EDITION_2 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = EDITION_5;
    static constexpr const char* CLASS_NAME = "CStipaEdition";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStipaEdition StipaEdition;

// The speech-intelligibility measurement itself, or the ambient-noise measurement.
class CStipaMeasureMode : public TValueSet<CStipaMeasureMode>
{
public:
    enum Enum : uint32_t
    {
        STI = 0,
        AMBIENT_NOISE = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = STI;
    static constexpr const char* CLASS_NAME = "CStipaMeasureMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStipaMeasureMode StipaMeasureMode;

class CStipaAnMeasureTime : public TValueSet<CStipaAnMeasureTime>
{
public:
    enum Enum : uint32_t
    {
        REPEAT_5_SEC = 0,
        REPEAT_10_SEC = 1,
        REPEAT_15_SEC = 2,
        REPEAT_30_SEC = 3,
        REPEAT_60_SEC = 4,
        REPEAT_90_SEC = 5,
        REPEAT_2_MIN = 6,
        REPEAT_5_MIN = 7,
        REPEAT_10_MIN = 8,
    };
    static constexpr unsigned ENUM_N = 9;
    static constexpr unsigned ID_N = 9;
    static constexpr Enum DEFAULT = REPEAT_5_SEC;
    static constexpr const char* CLASS_NAME = "CStipaAnMeasureTime";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
};
extern const CStipaAnMeasureTime StipaAnMeasureTime;

// The octave bands of the ambient-noise spectrum.
class CStipaANoiseFSpec : public TValueSet<CStipaANoiseFSpec>
{
public:
    enum Enum : uint32_t
    {
        HZ_125 = 0,
        HZ_250 = 1,
        HZ_500 = 2,
        KHZ_1 = 3,
        KHZ_2 = 4,
        KHZ_4 = 5,
        KHZ_8 = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = HZ_125;
    static constexpr const char* CLASS_NAME = "CStipaANoiseFSpec";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CParams::Enum m_eAssociatedPidTable[ENUM_N];  // the parameter with the band's ambient-noise level
};
extern const CStipaANoiseFSpec StipaANoiseFSpec;

class CAmbientNoiseSource : public TValueSet<CAmbientNoiseSource>
{
public:
    enum Enum : uint32_t
    {
        DEFAULT_VALUES = 0,
        MANUALLY_EDITED = 1,
        MEASURED = 2,
        FROM_FILE = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = DEFAULT_VALUES;
    static constexpr const char* CLASS_NAME = "CAmbientNoiseSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAmbientNoiseSource AmbientNoiseSource;

// Value rating of a speech transmission index (IEC 60268-16 classes).
class CStiValueRating : public TValueSet<CStiValueRating>
{
public:
    enum Enum : uint32_t
    {
        UNDEFINED = 0,
        U = 1,
        J = 2,
        I = 3,
        H = 4,
        G = 5,
        F = 6,
        E = 7,
        D = 8,
        C = 9,
        B = 10,
        A = 11,
        A_PLUS = 12,
    };
    // The first member whose threshold the value lies below, the last member
    // when there is none; an undefined value rates UNDEFINED.
    static Enum getRating(float f32Sti);
    static constexpr unsigned ENUM_N = 13;
    static constexpr unsigned ID_N = 13;
    static constexpr Enum DEFAULT = UNDEFINED;
    static constexpr const char* CLASS_NAME = "CStiValueRating";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32LessThanThresholdTable[ENUM_N];  // STI
};
extern const CStiValueRating StiValueRating;

// Bar rating of a speech transmission index.
class CStiBarRating : public TValueSet<CStiBarRating>
{
public:
    enum Enum : uint32_t
    {
        UNDEFINED = 0,
        BAD = 1,
        POOR = 2,
        FAIR = 3,
        GOOD = 4,
        EXCELLENT = 5,
    };
    // The first member whose threshold the value lies below, the last member
    // when there is none; an undefined value rates UNDEFINED.
    static Enum getRating(float f32Sti);
    static constexpr unsigned ENUM_N = 6;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = UNDEFINED;
    static constexpr const char* CLASS_NAME = "CStiBarRating";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32LessThanThresholdTable[ENUM_N];  // STI
};
extern const CStiBarRating StiBarRating;

class CNoiseCurvesMeasure : public TValueSet<CNoiseCurvesMeasure>
{
public:
    enum Enum : uint32_t
    {
        NR_ISO_1996 = 0,
        NC_ANSI_2019 = 1,
        RNC_ANSI_2019 = 2,
        NC_ANSI_1995 = 3,
        RC_ANSI_1995 = 4,
        PNC_ASA_1971 = 5,
        GK_DIN_15996 = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = NR_ISO_1996;
    static constexpr const char* CLASS_NAME = "CNoiseCurvesMeasure";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseCurvesMeasure NoiseCurvesMeasure;

// The standards of the noise-curve measures.
class CNoiseCurvesStandard : public TValueSet<CNoiseCurvesStandard>
{
public:
    enum Enum : uint32_t
    {
        ISO_1996 = 0,
        ANSI_ASA_12_2_2019 = 1,
        ANSI_ASA_12_2_1995 = 2,
        ASA_1971 = 3,
        DIN_15996 = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = ISO_1996;
    static constexpr const char* CLASS_NAME = "CNoiseCurvesStandard";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseCurvesStandard NoiseCurvesStandard;

// The kinds of noise-curve result.
class CNoiseCurvesResult : public TValueSet<CNoiseCurvesResult>
{
public:
    enum Enum : uint32_t
    {
        NOISE_RATING = 0,
        NOISE_CRITERIA = 1,
        ROOM_NOISE_CRITERIA = 2,
        ROOM_CRITERIA = 3,
        PREFERRED_NOISE_CRITERIA = 4,
        LIMIT_CURVES = 5,
    };
    static constexpr unsigned ENUM_N = 6;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = NOISE_RATING;
    static constexpr const char* CLASS_NAME = "CNoiseCurvesResult";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNoiseCurvesResult NoiseCurvesResult;

}  // namespace Qor_Engine
