#pragma once
// STAND-INS for what a change of the measurement function and the display
// clock call of neighbours that have not landed: the recording manager, the
// remote handler of the recording folder structure, the state-of-health
// stream tick, the daily-measurement scheduler and the CIC scheduler. Each
// keeps the interface its callers use; an operation whose behaviour is not
// simple enough to keep only logs at DEBUG that it was called ("<operation>
// stand-in"). Replace each by the real class and delete it here.

#include "ValueSets/MeasFunction.h"

#include <cstdint>

namespace Qor_Engine
{
class CRecordingManager
{
public:
    void changeRecordingFcn(CMeasFunction::Enum eFunction);
};
extern CRecordingManager RecordingManager;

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

class CDailyMeasManager
{
public:
    // Start source 4: the system clock jumped.
    static constexpr uint32_t START_SRC_TIME_JUMP = 4;
    void initMeasurementStart(uint32_t u32StartSource);
};
extern CDailyMeasManager DailyMeasManager;

class CCicScheduler
{
public:
    void reschedule();
};
extern CCicScheduler CicScheduler;
}  // namespace Qor_Engine
