// The framework's tests run under the measurement program's profile but
// without its threads, which live in the measurement program: each id of its
// thread table gets a receiver here that takes every message and drops it.

#include "threads/ThreadCommItf.h"
#include "threads/ThreadIdsMeasurement.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
class CDroppingReceiver final : public CThreadCommBase
{
public:
    explicit CDroppingReceiver(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override
    {
        msg.freePayload();
        return 0;
    }

protected:
    void _run() override {}
};

template <EThreadXID eId>
CThreadCommBase* receiver()
{
    static CDroppingReceiver s_Receiver(eId);
    return &s_Receiver;
}

constexpr ThreadCommItf::SReceiver kaReceivers[] = {
    {MFCORE, &receiver<MFCORE>},         {DSP, &receiver<DSP>},
    {VOICNOTREC, &receiver<VOICNOTREC>}, {REC, &receiver<REC>},
    {LOCALUI, &receiver<LOCALUI>},       {REMOTEUI, &receiver<REMOTEUI>},
    {SENSORDATA, &receiver<SENSORDATA>}, {PEVENT, &receiver<PEVENT>},
    {SWTEST, &receiver<SWTEST>},         {KOLT, &receiver<KOLT>},
    {KOLTCTL, &receiver<KOLTCTL>},       {PAVOCORE, &receiver<PAVOCORE>},
    {WEATHER, &receiver<WEATHER>},       {KOLTCONFIG, &receiver<KOLTCONFIG>},
    {POSTPROC, &receiver<POSTPROC>},     {REMSTREAM, &receiver<REMSTREAM>},
    {REMCORSOCK, &receiver<REMCORSOCK>}, {SOHADC, &receiver<SOHADC>},
    {LIVEDATA, &receiver<LIVEDATA>},     {NOISELOC, &receiver<NOISELOC>},
    {M8ONEWIRE, &receiver<M8ONEWIRE>},   {ACCESSEXPL, &receiver<ACCESSEXPL>},
    {DSPWORKER, &receiver<DSPWORKER>},
};
static_assert(std::size(kaReceivers) == 23);

constexpr ThreadCommItf::SReceiverList kReceiverList = {"ZelNonTA", kaReceivers};
}  // namespace

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kReceiverList;
}
}  // namespace Qor_Engine
