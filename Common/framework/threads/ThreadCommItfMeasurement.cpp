// The measurement program's registry list. It moves into the measurement
// program together with the thread objects that the accessors return; until
// then the framework carries it, and a program with a list of its own
// (programThreadReceivers) never links this one.

#include "threads/ThreadCommItf.h"
#include "threads/ThreadCommItfMeasurement.h"
#include "threads/ThreadIdsMeasurement.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
constexpr ThreadCommItf::SReceiver kaMeasurementReceivers[] = {
    {MFCORE, &ICommQSCore},
    {DSP, &ICommQSDsp},
    {VOICNOTREC, &ICommQSVoiceNoteRec},
    {REC, &ICommQSRecording},
    {LOCALUI, &ICommQSLocalUICtrl},
    {REMOTEUI, &ICommQSRemoteUICtrl},
    {SENSORDATA, &ICommQSSensorData},
    {PEVENT, &ICommQSPeriodicEvent},
    {SWTEST, &ICommQSSTCCtrl},
    {KOLT, &ICommQSARCtrl},
    {KOLTCTL, &ICommQSARCtlCtrl},
    {PAVOCORE, &ICommQSPavoCoreCtrl},
    {WEATHER, &ICommQSWeatherSensorCtrl},
    {KOLTCONFIG, &ICommQSKoltConfigCtrl},
    {POSTPROC, &ICommQSPostProcedures},
    {REMSTREAM, &ICommRemStreamCtrl},
    {REMCORSOCK, &ICommKoltCoreCtrl},
    {SOHADC, &ICommQSSohAdcData},
    {LIVEDATA, &ICommQSLiveDataCtrl},
    {NOISELOC, &ICommQSNoiseLocCtrl},
    {M8ONEWIRE, &ICommQSM8OneWire},
    {ACCESSEXPL, &ICommQSAccessoryExpl},
    {DSPWORKER, &ICommQSDspWorker},
};
static_assert(std::size(kaMeasurementReceivers) == 23);

constexpr ThreadCommItf::SReceiverList kMeasurementReceiverList = {"ZelNonTA", kaMeasurementReceivers};
}  // namespace

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kMeasurementReceiverList;
}
}  // namespace Qor_Engine
