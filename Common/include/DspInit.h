#pragma once
// Constant lists of parameters that belong together for one purpose, one of
// each kind per measurement function:
// - ResetOnConfig: set back to their defaults before a configuration is loaded,
//   so that settings the configuration does not name do not survive from the
//   previous setup (GlobalResetOnConfig applies to every load).
// - DspInit: the values the measurement core hands to the signal-processing
//   thread, in list order, when that thread sets up the function.
// - PostProcInit: the same for the post-processing thread.
// Both sides of a setup walk the same list object, so positions match by
// construction. Walk a list as: for index 0 .. getNumOfParams()-1, getParam(index).
//
// Constant data shared by all threads without locks.

#include "CParams.h"

#include <array>
#include <cstddef>

namespace Qor_Engine
{
class CDspInitBase
{
public:
    virtual ~CDspInitBase() = default;
    // UNDEF for an index at or beyond the list's length.
    virtual CParams::Enum getParam(unsigned int index) const = 0;
    virtual unsigned int getNumOfParams() const = 0;

protected:
    constexpr CDspInitBase() = default;
};

// A setup travels as one CDspSetupData record of 512 bytes: one 32-bit value
// per entry of a DspInit or PostProcInit list.
constexpr std::size_t DSP_INIT_MAX_PARAMS = 512 / 4;

template <class TList>
class TDspInitList : public CDspInitBase
{
public:
    CParams::Enum getParam(unsigned int index) const override
    {
        return index < TList::m_eParamTable.size() ? TList::m_eParamTable[index] : CParams::UNDEF;
    }
    unsigned int getNumOfParams() const override { return static_cast<unsigned int>(TList::m_eParamTable.size()); }

protected:
    constexpr TDspInitList() = default;
};

// The length of each table is part of its type: a list that loses or gains an
// entry does not compile.
// clang-format off
class CGlobalResetOnConfig final : public TDspInitList<CGlobalResetOnConfig>
{ public: static const std::array<CParams::Enum, 4> m_eParamTable; };
class CSlmResetOnConfig final : public TDspInitList<CSlmResetOnConfig>
{ public: static const std::array<CParams::Enum, 142> m_eParamTable; };
class CSound_InsulationResetOnConfig final : public TDspInitList<CSound_InsulationResetOnConfig>
{ public: static const std::array<CParams::Enum, 13> m_eParamTable; };
class CReverberation_TimeResetOnConfig final : public TDspInitList<CReverberation_TimeResetOnConfig>
{ public: static const std::array<CParams::Enum, 12> m_eParamTable; };
class CStipaResetOnConfig final : public TDspInitList<CStipaResetOnConfig>
{ public: static const std::array<CParams::Enum, 0> m_eParamTable; };
class CNoise_CurvesResetOnConfig final : public TDspInitList<CNoise_CurvesResetOnConfig>
{ public: static const std::array<CParams::Enum, 0> m_eParamTable; };

class CSlmDspInit final : public TDspInitList<CSlmDspInit>
{ public: static const std::array<CParams::Enum, 116> m_eParamTable; };
class CSound_InsulationDspInit final : public TDspInitList<CSound_InsulationDspInit>
{ public: static const std::array<CParams::Enum, 41> m_eParamTable; };
class CStipaDspInit final : public TDspInitList<CStipaDspInit>
{ public: static const std::array<CParams::Enum, 35> m_eParamTable; };
class CReverberation_TimeDspInit final : public TDspInitList<CReverberation_TimeDspInit>
{ public: static const std::array<CParams::Enum, 39> m_eParamTable; };
class CNoise_CurvesDspInit final : public TDspInitList<CNoise_CurvesDspInit>
{ public: static const std::array<CParams::Enum, 35> m_eParamTable; };

class CSlmPostProcInit final : public TDspInitList<CSlmPostProcInit>
{ public: static const std::array<CParams::Enum, 4> m_eParamTable; };
class CSound_InsulationPostProcInit final : public TDspInitList<CSound_InsulationPostProcInit>
{ public: static const std::array<CParams::Enum, 14> m_eParamTable; };
class CStipaPostProcInit final : public TDspInitList<CStipaPostProcInit>
{ public: static const std::array<CParams::Enum, 6> m_eParamTable; };
class CReverberation_TimePostProcInit final : public TDspInitList<CReverberation_TimePostProcInit>
{ public: static const std::array<CParams::Enum, 12> m_eParamTable; };
class CNoise_CurvesPostProcInit final : public TDspInitList<CNoise_CurvesPostProcInit>
{ public: static const std::array<CParams::Enum, 4> m_eParamTable; };
// clang-format on

extern const CGlobalResetOnConfig GlobalResetOnConfig;
extern const CSlmResetOnConfig SlmResetOnConfig;
extern const CSound_InsulationResetOnConfig Sound_InsulationResetOnConfig;
extern const CReverberation_TimeResetOnConfig Reverberation_TimeResetOnConfig;
extern const CStipaResetOnConfig StipaResetOnConfig;
extern const CNoise_CurvesResetOnConfig Noise_CurvesResetOnConfig;
extern const CSlmDspInit SlmDspInit;
extern const CSound_InsulationDspInit Sound_InsulationDspInit;
extern const CStipaDspInit StipaDspInit;
extern const CReverberation_TimeDspInit Reverberation_TimeDspInit;
extern const CNoise_CurvesDspInit Noise_CurvesDspInit;
extern const CSlmPostProcInit SlmPostProcInit;
extern const CSound_InsulationPostProcInit Sound_InsulationPostProcInit;
extern const CStipaPostProcInit StipaPostProcInit;
extern const CReverberation_TimePostProcInit Reverberation_TimePostProcInit;
extern const CNoise_CurvesPostProcInit Noise_CurvesPostProcInit;
}  // namespace Qor_Engine
