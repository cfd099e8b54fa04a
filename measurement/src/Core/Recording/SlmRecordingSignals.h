#pragma once
// Which wideband levels a level-meter log or report holds: the list of the
// recording setup (CSlmWbRecordingSignals, kept per measurement function) and
// the user's selection in the ten selection parameters
// (CSlmWbSelectedSignals). With a logged level come the levels that the PC
// analysis software needs beside it.
//
// Core thread only.

#include "Payloads/RecordingSetup.h"
#include "ValueSets/LevelTypes.h"

#include <cstdint>

namespace Qor_Engine
{
// The helpers both lists are built with; each adds a level type at most once.
class CSlmSignalList
{
public:
    static bool isSignalAlreadyInTable(const CRecordingSlmSetup::SData& setup, uint32_t u32Type);
    static void addSignal(CRecordingSlmSetup::SData& setup, uint32_t u32Type);
    // Log class 2 or more: the level can be logged.
    static bool isLoggable(uint32_t u32Type);
    static bool isLoggableWithAll(uint32_t u32Type);
    static CSlmLevelType::EDxRequired requiredClass(uint32_t u32Type);
    // The one or two fixed levels of a required class from 3 on; OFF_STD
    // where there is none.
    static void fixedPair(CSlmLevelType::EDxRequired eClass, uint32_t& u32First, uint32_t& u32Second);
    // The user's ten selection parameters, in order.
    static uint32_t selection(unsigned i);
};

class CSlmWbRecordingSignals
{
public:
    // Into the setup: the kept list, rebuilt when it is empty or the
    // measurement function changed since it was built.
    void get(CRecordingSlmSetup::SData& setup);
    // Marks the list for rebuilding at the next get.
    void clear() { m_u32Count = 0; }
    uint32_t count() const { return m_u32Count; }

    static void fillWbSignals(CRecordingSlmSetup::SData& setup);
    static void fillSoundInsulationWbSignals(CRecordingSlmSetup::SData& setup);
    static void fillAllWbSignals(CRecordingSlmSetup::SData& setup);
    static void fillSelectedWbSignals(CRecordingSlmSetup::SData& setup);

private:
    uint32_t m_au32Signals[CRecordingSlmSetup::SIGNALS_N] = {};
    uint32_t m_u32Count = 0;
    uint32_t m_u32MeasFunction = 0;
};

// SLM_RECORDING_SELECTED_SIGNALS of the displays over the ten selection
// parameters SLM_RECORDING_SIGNAL_SEL_1..10.
class CSlmWbSelectedSignals
{
public:
    static constexpr uint32_t NONE = CSlmLevelType::OFF_STD;

    static void get(CRecordingSelectedSignals::SData& selection);
    // The loggable entries, each once, into the selection parameters; the
    // rest become NONE.
    static void set(const CRecordingSelectedSignals::SData& selection);
    // The i-th selection parameter; the first for i >= 10.
    static CParams::Enum getSelectParam(unsigned i);
};
}  // namespace Qor_Engine
