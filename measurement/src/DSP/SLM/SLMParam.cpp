/*
 * Builds the three global settings objects and fills them from the stored defaults. Words that
 * select a member of a set pass a range check on the way in, while plain numbers are taken as
 * stored. The two look-ups at the end work out their limits from the settings held at the moment
 * of the call, so a changed standard takes effect at the next call.
 */
#include "DSP/SLM/SLMParam.h"

#include "DefaultValue.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
// A stored default outside its set (a table not yet filled) reads as the
// set's own default, so no setting starts out of range.
template <class TSet>
typename TSet::Enum defaultOf(CParams::Enum eParam)
{
    // ENUM_N itself already counts as outside. The result also serves as a table index in
    // CSIIndication, where an unchecked word could read past the table.
    const unsigned u32Value = CDefaultValue::get(eParam);
    return u32Value < TSet::ENUM_N ? static_cast<typename TSet::Enum>(u32Value) : TSet::DEFAULT;
}
}  // namespace

// One unit builds all three, in this order.
CSLMParam SLMParam;
CMarkerIndication MarkerIndication;
CSIIndication SIIndication;

// The K-set location and the accessory start with the marker 19 instead of a stored default, so
// readers must expect that value until a handler sets them.
CSLMParam::CSLMParam()
    : m_eMeasFunction(defaultOf<CMeasFunction>(CParams::MEAS_FUNCTION)),
      m_eSpectrumSignalDash(defaultOf<CSlmSpectrumSignalSelect>(CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH)),
      m_eSpectrumSignalBar(defaultOf<CSlmSpectrumSignalSelect>(CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR)),
      m_eSpectrumOctRes(defaultOf<CTwelfthSpectrumOctRes>(CParams::SLM_SPECTRUM_OCTRES)),
      m_eSpectrumFwtw(defaultOf<CSlmSpectrumFwtw>(CParams::SLM_SPECTRUM_FWTW)),
      m_eWBPercentileSource(defaultOf<CSlmWBPercentileSourceSelection>(CParams::SLM_WB_PERCENTILE_SOURCE_SELECTION)),
      m_eKSetMeasTime(defaultOf<CKSetMeasTime>(CParams::SLM_K_SET_MEAS_TIME)),
      m_eKSetLocation(static_cast<CKSetLocation::Enum>(KSET_LOCATION_UNSET)),
      m_eAccessoryCorrection(static_cast<CSensorAccessoryCorrections::Enum>(ACCESSORY_UNSET)),
      m_aeXTChartSignal{defaultOf<CSlmLevelType>(CParams::SLM_XT_CHART_GRAPH_1_SIGNAL),
                        defaultOf<CSlmLevelType>(CParams::SLM_XT_CHART_GRAPH_2_SIGNAL)}
{
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
        m_aPanels[i].initDefault(i);
}

const char* CSLMParam::GetOnCoreRunstatEventStr(COnCoreRunstatEvent::Enum eEvent)
{
    static const char* const apszNames[] = {"MEAS_START",   "MEAS_STOP",   "PAUSE_START",
                                            "PAUSE_STOP",   "FREEZE_START", "FREEZE_STOP"};
    return eEvent < std::size(apszNames) ? apszNames[eEvent] : "???";
}

// Only a stored 1 switches a marker on; any other word leaves it off.
CMarkerIndication::CMarkerIndication()
    : m_bPeriodicActive(CDefaultValue::get(CParams::SLM_MARKER_PERIODIC_ACTIVE) == 1),
      m_bLevelActive(CDefaultValue::get(CParams::SLM_MARKER_LVL_ACTIVE) == 1),
      m_u32LvlTrigMaxRecording(CDefaultValue::get(CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING)),
      m_u32PeriodicDuration(CDefaultValue::get(CParams::SLM_MARKER_PERIODIC_DURATION)),
      m_u32ButtonMaxDuration(CDefaultValue::get(CParams::SLM_MARKER_BUTTON_MAX_DURATION))
{
}

CSIIndication::CSIIndication()
    : m_ePartitionType(defaultOf<CSiPartitionType>(CParams::SI_PARTITION_TYPE)),
      m_eStandard(defaultOf<CSiStandard>(CParams::SI_STANDARD)),
      m_eBaseMeasurement(CSiTopMenuSelect::m_eBaseMeasurementTable[defaultOf<CSiTopMenuSelect>(CParams::SI_TOP_MENU_SELECT)])
{
}

float CSIIndication::GetSIL1AdjBandValue() const
{
    switch (m_eStandard)
    {
    case CSiStandard::ISO_16283:
    case CSiStandard::ISO_140:
        return 8.0f;
    case CSiStandard::DOC_E:
        return 6.0f;
    default:
        return 200.0f;
    }
}

void CSIIndication::GetSIL2BackgroundNoiseIndicationValue(float& f32A, float& f32B) const
{
    // These values hold unless a case below replaces them: ASTM with airborne partitions keeps 6
    // and 10, ASTM with any other type gets 5 and 15, and ISO 10140 changes only the second,
    // giving 6 and 15.
    f32A = 6.0f;
    f32B = 10.0f;
    if (m_eStandard == CSiStandard::ASTM && m_ePartitionType != CSiPartitionType::AIRBORNE)
    {
        f32A = 5.0f;
        f32B = 15.0f;
    }
    else if (m_eStandard == CSiStandard::ISO_10140)
    {
        f32B = 15.0f;
    }
}
}  // namespace Qor_Engine
