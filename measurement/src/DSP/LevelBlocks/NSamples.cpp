/*
 * Holds the block timing as static values and passes a change of block size on to the objects that
 * derive from it. SetNSamples() stores size, rate and period first and then calls the four lists,
 * whose objects registered themselves on construction. The voice microphone has separate timing
 * and no lists.
 */
#include "DSP/LevelBlocks/NSamples.h"

namespace Qor_Engine
{
// The three values must agree from the start: 96000 / 960 = 100 blocks per second, 1000 / 100 = 10
// ms.
unsigned CNSamples::m_gNSamples = CNSamples::MAX_NSAMPLES;
float CNSamples::m_gFreqPerBlock = 100.0f;
float CNSamples::m_gPeriodPerBlockMs = 10.0f;

unsigned CNVoiceMicSamples::m_gNVoiceMicSamples = CNVoiceMicSamples::MAX_NSAMPLES;
float CNVoiceMicSamples::m_gVoiceMicFreqPerBlock = 50.0f;
float CNVoiceMicSamples::m_gVoiceMicPeriodPerBlockMs = 20.0f;

namespace
{
// Constant-initialised, so objects built before main find them ready.
constinit TBlockRegistry<CUpdTimeWeightOnNSamples, CUpdTimeWeightOnNSamples::MAXOBJECTS> g_TimeWeightList;
constinit TBlockRegistry<CUpdTimerOnNSamples, CUpdTimerOnNSamples::MAXOBJECTS> g_TimerList;
constinit TBlockRegistry<CUpdSampleBlockIntervalOnNSamples, CUpdSampleBlockIntervalOnNSamples::MAXOBJECTS>
    g_IntervalList;
constinit TBlockRegistry<CUpdTransitionSmoothingOnNSamples, CUpdTransitionSmoothingOnNSamples::MAXOBJECTS>
    g_TransitionList;
}  // namespace

// Overwrites shared statics, so a block size set earlier is lost when another derived object is
// built; set the size after the last one.
CNSamples::CNSamples()
{
    m_gNSamples = MAX_NSAMPLES;
    m_gFreqPerBlock = 100.0f;
    m_gPeriodPerBlockMs = 10.0f;
}

void CNSamples::SetNSamples(unsigned n)
{
    if (n == 0 || n > MAX_NSAMPLES)
        n = MAX_NSAMPLES;  // no block of 0 samples: it would divide by zero below
    // All three values must be in place before the lists run, since the callbacks derive from
    // them. With n = 480 there are 200 blocks per second of 5 ms, and blocksOfMs(370) gives 74
    // instead of 37.
    m_gNSamples = n;
    m_gFreqPerBlock = SAMPLE_RATE_HZ / static_cast<float>(n);
    m_gPeriodPerBlockMs = 1000.0f / m_gFreqPerBlock;

    // The lists are called even if n equals the current size, so the callbacks must tolerate a
    // repeat.
    CUpdTimeWeightOnNSamples::UpdateTimeWeightOnNSamplesChange();
    CUpdTimerOnNSamples::UpdateTimeCtrlOnNSamplesChange();
    CUpdSampleBlockIntervalOnNSamples::UpdateSampleBlockIntervalOnNSamplesChange();
    CUpdTransitionSmoothingOnNSamples::UpdateTransitionOnNSamplesChange();
}

// Leaves the CNSamples timing alone and notifies nobody, so code that keeps a value derived from
// these must fetch them again after a change.
void CNVoiceMicSamples::SetNSamples(unsigned n)
{
    if (n == 0 || n > MAX_NSAMPLES)
        n = MAX_NSAMPLES;  // the capture buffers hold at most 960 frames
    m_gNVoiceMicSamples = n;
    m_gVoiceMicFreqPerBlock = SAMPLE_RATE_HZ / static_cast<float>(n);
    m_gVoiceMicPeriodPerBlockMs = 1000.0f / m_gVoiceMicFreqPerBlock;
}

// Only stores the pointer: setTimeWeighting() is not called here, as the derived part does not
// exist yet. The derived class has to compute its first coefficients itself.
CUpdTimeWeightOnNSamples::CUpdTimeWeightOnNSamples()
{
    g_TimeWeightList.add(this, "m_ObjCount<CUpdTimeWeightOnNSamples::MAXOBJECTS");
}
unsigned CUpdTimeWeightOnNSamples::GetNumOfObjects()
{
    return g_TimeWeightList.count();
}
CUpdTimeWeightOnNSamples::~CUpdTimeWeightOnNSamples()
{
    g_TimeWeightList.remove(this, "m_ObjCount != 0");
}
void CUpdTimeWeightOnNSamples::UpdateTimeWeightOnNSamplesChange()
{
    g_TimeWeightList.forEach([](CUpdTimeWeightOnNSamples& o) { o.setTimeWeighting(); });
}

// The list takes two objects; a third is asserted and would keep its old block counts after a
// change.
CUpdTimerOnNSamples::CUpdTimerOnNSamples()
{
    g_TimerList.add(this, "m_ObjCount<CUpdTimerOnNSamples::MAXOBJECTS");
}
unsigned CUpdTimerOnNSamples::GetNumOfObjects()
{
    return g_TimerList.count();
}
CUpdTimerOnNSamples::~CUpdTimerOnNSamples()
{
    g_TimerList.remove(this, "m_ObjCount != 0");
}
void CUpdTimerOnNSamples::UpdateTimeCtrlOnNSamplesChange()
{
    g_TimerList.forEach([](CUpdTimerOnNSamples& o) { o.UpdateOnNSamplesChange(); });
}

CUpdSampleBlockIntervalOnNSamples::CUpdSampleBlockIntervalOnNSamples()
{
    g_IntervalList.add(this, "m_ObjCount<CUpdSampleBlockIntervalOnNSamples::MAXOBJECTS");
}
unsigned CUpdSampleBlockIntervalOnNSamples::GetNumOfObjects()
{
    return g_IntervalList.count();
}
// Later entries move up by one, so the remaining intervals keep their calling order.
CUpdSampleBlockIntervalOnNSamples::~CUpdSampleBlockIntervalOnNSamples()
{
    g_IntervalList.remove(this, "m_ObjCount != 0");
}
void CUpdSampleBlockIntervalOnNSamples::UpdateSampleBlockIntervalOnNSamplesChange()
{
    g_IntervalList.forEach([](CUpdSampleBlockIntervalOnNSamples& o) { o.UpdateIntervalOnNSamplesChange(); });
}

// There is room for a single object, so a second one alive at the same time would never have its
// curve regenerated.
CUpdTransitionSmoothingOnNSamples::CUpdTransitionSmoothingOnNSamples()
{
    g_TransitionList.add(this, "m_ObjCount<CUpdTransitionSmoothingOnNSamples::MAXOBJECTS");
}
unsigned CUpdTransitionSmoothingOnNSamples::GetNumOfObjects()
{
    return g_TransitionList.count();
}
CUpdTransitionSmoothingOnNSamples::~CUpdTransitionSmoothingOnNSamples()
{
    g_TransitionList.remove(this, "m_ObjCount != 0");
}
void CUpdTransitionSmoothingOnNSamples::UpdateTransitionOnNSamplesChange()
{
    g_TransitionList.forEach([](CUpdTransitionSmoothingOnNSamples& o) { o.GenerateExpTransition(); });
}
}  // namespace Qor_Engine
