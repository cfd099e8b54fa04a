/*
 * Defines the shared constant payload objects and converts the logging selection between ten
 * parameter slots and a counted record. fromSelection packs the used slots to the front without
 * checking their types, while toSelection filters what it reads, so a round trip can drop entries.
 * Neither function keeps state between calls.
 */
#include "Payloads/RecordingSetup.h"

#include <algorithm>

namespace Qor_Engine
{
const CRecordingGeneralSetup RecordingGeneralSetup;
const CRecordingHwsetup RecordingHwsetup;
const CRecordingPathSetup RecordingPathSetup;
const CRecordingMarkerSetup RecordingMarkerSetup;
const CRecordingSelectedSignals RecordingSelectedSignals;
const CRecordingSlmSetup RecordingSlmSetup;
const CRecordingAudioSetup RecordingAudioSetup;
const CRecordingAudioData RecordingAudioData;
const CDspSetupData DspSetupData;

CRecordingSelectedSignals::SData CRecordingSelectedSignals::fromSelection(
    const uint32_t (&au32Selection)[SIGNALS_N])
{
    SData d{};
    for (uint32_t u32Type : au32Selection)
        if (u32Type != CSlmLevelType::OFF_STD)
            d.Signals[d.NumOfActiveSignals++] = u32Type;
    std::fill(d.Signals + d.NumOfActiveSignals, d.Signals + SIGNALS_N, uint32_t{CSlmLevelType::OFF_STD});
    return d;
}

void CRecordingSelectedSignals::toSelection(const SData& d, uint32_t (&au32Selection)[SIGNALS_N])
{
    const unsigned int uCount = std::min<uint32_t>(d.NumOfActiveSignals, SIGNALS_N);
    unsigned int uTaken = 0;
    for (unsigned int i = 0; i < uCount; ++i)
    {
        const uint32_t u32Type = d.Signals[i];
        // Has to come before the table lookup, which uses u32Type as its index.
        if (u32Type >= CSlmLevelType::ENUM_N)
            continue;
        const CLogTypes::Enum eLog = CSlmLevelType::m_eLogTypeTable[u32Type];
        if (eLog != CLogTypes::RUNNING && eLog != CLogTypes::RUNNING_AND_INTERVAL)
            continue;
        if (std::find(au32Selection, au32Selection + uTaken, u32Type) != au32Selection + uTaken)
            continue;
        // uTaken never exceeds i, so this stays within the ten slots. With count 3 and loggable
        // types A, A, B, the slots become A, B and eight OFF_STD.
        au32Selection[uTaken++] = u32Type;
    }
    std::fill(au32Selection + uTaken, au32Selection + SIGNALS_N, uint32_t{CSlmLevelType::OFF_STD});
}
}  // namespace Qor_Engine
