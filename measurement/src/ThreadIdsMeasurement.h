#pragma once
// Thread ids of the measurement program ZelNonTA; the names, queues and queue
// set-up of the rows are its profile's (profiles/MeasurementProfile.cpp).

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
static_assert(UNKNOWN == 30);
}  // namespace Qor_Engine
