#pragma once
// STAND-INS for what a change of the measurement function and the display
// clock call of neighbours that have not landed: the remote handler of the
// recording folder structure and the state-of-health stream tick. Each
// keeps the interface its callers use; an operation whose behaviour is not
// simple enough to keep only logs at DEBUG that it was called ("<operation>
// stand-in"). Replace each by the real class and delete it here.

#include "StandIns/RunStatusNeighbourStandIns.h"  // recording manager, daily measurement, CIC
#include "ValueSets/MeasFunction.h"

#include <cstdint>

namespace Qor_Engine
{
// SLM_RECORDING_FOLDER_STRUCTURE as the remote service's handler sees it.
class CAsciiRemRecordingFolderStructureHandler
{
public:
    // 0 while the level meter is not the active function, else the stored value.
    static uint32_t getValue();
    // Bit 13 of GLOBAL_STATE_SET_A follows getValue() == 1 ("noisemonitoring"),
    // published when it changed.
    static void updateGlobalState();
};

// The state-of-health stream's minute tick.
class CSohStreamDataTickHandler
{
public:
    // The first call only remembers the packed time; later calls are true
    // when its minute byte differs from the remembered one, which they then
    // remember.
    bool isStreamTick(uint32_t u32PackedTime);
    void onStreamTick();

private:
    uint32_t m_u32LastTime = 0;
    bool m_bFirst = true;
};
extern CSohStreamDataTickHandler SohStreamDataTickHandler;

}  // namespace Qor_Engine
