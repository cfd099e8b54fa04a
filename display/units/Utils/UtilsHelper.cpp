/*
 * Answers lookups for charts, the battery animation and debug text. Results come from the
 * arguments or from shared parameter objects read at the time of the call, so nothing has to be
 * refreshed when a parameter changes. The battery symbol method of the same class is defined in
 * UtilsBattery.cpp.
 */
#include "Utils/UtilsHelper.h"

#include "Enums/Enums.h"
#include "Parameters/Parameters.h"

#include <algorithm>

const KitAutoObject<UtilsHelperClass> UtilsHelper{{"UtilsHelper"}, nullptr};

namespace
{
constexpr int32_t kSoundInsulation = 1;  // EnumsE_MEAS_FUNCTION

// The frequency of a band, from a band set made for the call.
template <class TBands>
float bandFrequency(int32_t iIndex)
{
    // The reference releases the temporary set on return, so calls share no selected band.
    const KitRef<TBands> bands = KitNew<TBands>();
    if (!bands)
        return 0.0f;
    bands->SetIDPure(iIndex);
    return bands->OnGetValue();
}

KitString printWord(uint32_t u32Word)
{
    KitString text;
    // Lowest bit first, each on a new line: for 5, bits 0 and 2 read 1 and the other thirty read
    // 0.
    for (int32_t iBit = 0; iBit < 32; ++iBit)
        text += KitString("\nBit ") + EwNewStringInt(iBit, 0, 10) +
                KitString(((u32Word >> iBit) & 1u) != 0 ? " is: 1" : " is: 0");
    return text;
}
}  // namespace

// Counts frames from 0: 45 gives 3 here, while BatterySOCupdate gives 4 for the same charge.
uint16_t UtilsHelperClass::getImageFrameByBatteryPercentage(int32_t iPercent)
{
    // A charge from a peer above 100 % or below 0 still names a frame the
    // battery bitmap has.
    return static_cast<uint16_t>(std::clamp(iPercent, 0, 100) / 15);
}

float UtilsHelperClass::GetFrequencyLabelValRT(int32_t iResolution, int32_t iIndex)
{
    // Resolution numbers are not interchangeable with GetFrequencyLabelValSLM: 1 means thirds here
    // and twelfths there.
    return iResolution == 0 ? bandFrequency<EnumsE_MIDBAND_FREQUENCIES_1_1>(iIndex)
                            : bandFrequency<EnumsE_MIDBAND_FREQUENCIES_1_3>(iIndex);
}

float UtilsHelperClass::GetFrequencyLabelValSLM(int32_t iResolution, int32_t iIndex)
{
    switch (iResolution)
    {
    case 0:
        return bandFrequency<EnumsE_MIDBAND_FREQUENCIES_1_1>(iIndex);
    case 2:
        return bandFrequency<EnumsE_MIDBAND_FREQUENCIES_1_3>(iIndex);
    case 3:
        return bandFrequency<EnumsE_MIDBAND_FREQUENCIES_1_6>(iIndex);
    default:
        return bandFrequency<EnumsE_MIDBAND_FREQUENCIES_1_12>(iIndex);
    }
}

SUtilsBandRange UtilsHelperClass::GetStartStopIndexesRT60(int32_t iResolution)
{
    // Checked first, so sound insulation gets its range even for resolution 0.
    if (EwGetAutoObject(ParametersMEAS_FUNCTION)->ID == kSoundInsulation)
        return {9, 29};
    return iResolution != 0 ? SUtilsBandRange{9, 32} : SUtilsBandRange{3, 10};
}

int32_t UtilsHelperClass::NoOfYLabels_RTA(int32_t iPid)
{
    // The parameter is found by name, and without such a row the count is 10.
    const SParametersRow* pRow = ParametersRowByName("SI_RESULT_ZOOM_PAN_Y");
    return pRow && iPid == pRow->Pid ? 12 : 10;
}

KitString UtilsHelperClass::PrintGlobalStateA()
{
    return printWord(EwGetAutoObject(ParametersGLOBAL_STATE_SET_A)->Value);
}

KitString UtilsHelperClass::PrintGlobalStateB()
{
    return printWord(EwGetAutoObject(ParametersGLOBAL_STATE_SET_B)->Value);
}
