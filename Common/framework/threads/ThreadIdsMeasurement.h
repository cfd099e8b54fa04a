/*
 * Gives the opaque enum of ThreadXID.h its members, consecutive from MAIN = 0, so that UNKNOWN
 * equals the number of real ids.
 */
#pragma once
// Thread ids of the measurement program ZelNonTA.

#include "threads/ThreadXID.h"

namespace Qor_Engine
{
enum EThreadXID : uint32_t
{
    MAIN = 0,
    MFCORE,
    DSP,
    VOICNOTREC,
    REC,
    MTRACE,
    MTRACESOCK,
    LOCALUI,
    REMOTEUI,
    XLRPLUGDET,
    XLRPHANDET,
    SENSORDATA,
    PEVENT,
    SWTEST,
    KOLT,
    KOLTCTL,
    PAVOCORE,
    WEATHER,
    KOLTCONFIG,
    HPJEVENT,
    POSTPROC,
    REMSTREAM,
    REMCORSOCK,
    SOHADC,
    TANDPDATA,
    LIVEDATA,
    NOISELOC,
    M8ONEWIRE,
    ACCESSEXPL,
    DSPWORKER,
    UNKNOWN,
};
// Has to be adapted whenever a thread is added or removed.
static_assert(UNKNOWN == 30);
}  // namespace Qor_Engine
