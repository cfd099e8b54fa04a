#include "DSP/Audio/AudioOutHandlers.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/AudioOutput.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/Thread/DspOutputs.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
CAnalogOutInterfaceType AnalogOutInterfaceType;
CAnalogOutPeakMaxLeveldBu AnalogOutPeakMaxLeveldBu;
CAnalogOutXLRINScaleSelect AnalogOutXLRINScaleSelect;
CAnalogOutXLRINScaleGain AnalogOutXLRINScaleGain;
CAnalogOutXLRINScaleFixSPLREF AnalogOutXLRINScaleFixSPLREF;
CAnalogOutXLRINFilterSelect AnalogOutXLRINFilterSelect;
CAnalogOutVoiceNotePlaybackGain AnalogOutVoiceNotePlaybackGain;
CAnalogOutVoiceNotePlay AnalogOutVoiceNotePlay;
CAudioOutInitEvent AudioOutInitEvent;
CDSPHWHPJackSwitchEvent DSPHWHPJackSwitchEvent;

void CAnalogOutInterfaceType::handleParam(CStdMsg& msg)
{
    const auto eType = static_cast<CAnlgOutInterfaceType::Enum>(msg.getUInt());
    for (CAudioOutParam::SSource& source : AudioOutParam.m_aSources)
        source.eInterfaceType = eType;
    AudioOutParam.m_u8Changed = 1;
}

float CAnalogOutPeakMaxLeveldBu::factorOf(float f32Dbu, bool bBalanced)
{
    const float f32Level = std::clamp(f32Dbu, MIN_DBU, MAX_DBU);
    // Full scale is 24 dBu on the balanced output, 18 dBu unbalanced.
    return std::pow(10.0f, (f32Level - (bBalanced ? 24.0f : 18.0f)) / 20.0f);
}

void CAnalogOutPeakMaxLeveldBu::handleParam(CStdMsg& msg)
{
    const bool bBalanced = AudioOutParam.m_aSources[CAudioOutSource::MEASURED_SIGNAL].eInterfaceType !=
                           CAnlgOutInterfaceType::UNBALANCED;
    const float f32Factor = factorOf(msg.getFloat(), bBalanced);
    for (CAudioOutParam::SSource& source : AudioOutParam.m_aSources)
        source.f32PeakLevelFactor = f32Factor;
    AudioOutParam.m_u8Changed = 1;
}

void CAnalogOutXLRINScaleSelect::handleParam(CStdMsg& msg)
{
    // The gain follows at the next gain or reference setting.
    AudioOutParam.m_eScaleSelect = static_cast<CAnlgOutXlrinScaleSlct::Enum>(msg.getUInt());
}

void CAnalogOutXLRINScaleGain::handleParam(CStdMsg& msg)
{
    AudioOutParam.m_f32LineGainFactor = std::pow(10.0f, msg.getFloat() / 20.0f);
    AudioOutParam.updateLineGain(DSPUnit.GetOutputScale());
}

void CAnalogOutXLRINScaleFixSPLREF::handleParam(CStdMsg& msg)
{
    AudioOutParam.m_f32SplRefFactor = std::pow(10.0f, (126.0f - msg.getFloat()) / 20.0f);
    AudioOutParam.updateLineGain(DSPUnit.GetOutputScale());
}

void CAnalogOutXLRINFilterSelect::handleParam(CStdMsg& msg)
{
    AudioOutParam.m_aSources[CAudioOutSource::MEASURED_SIGNAL].eFilter =
        static_cast<CAnlgOutXlrinFilter::Enum>(msg.getUInt());
    AudioOutParam.m_u8Changed = 1;
}

float CAnalogOutVoiceNotePlaybackGain::gainOf(uint32_t u32Percent)
{
    return static_cast<float>(std::pow(10.0, 0.005433314 + (u32Percent * 0.01 - 1.0) * 1.9) - 0.012747743);
}

void CAnalogOutVoiceNotePlaybackGain::handleParam(CStdMsg& msg)
{
    AudioOutParam.m_aSources[CAudioOutSource::VOICE_NOTE].f32Gain = gainOf(msg.getUInt());
    AudioOutParam.m_u8Changed = 1;
}

void CAnalogOutVoiceNotePlay::handleParam(CStdMsg& msg)
{
    if (IsAudioOutStateCtrlParentValid())
        AudioOutStateCtrlOfHandlers()->AudioOutPlay(CAudioOutSource::VOICE_NOTE, msg.getUInt() != 0);
}

void CAudioOutInitEvent::handleParam(CStdMsg& /*msg*/)
{
    if (IsAudioOutStateCtrlParentValid())
        AudioOutStateCtrlOfHandlers()->SetInternalEvent(CDspAudioOutStateCtrlBase::WORKER_DONE);
}

void CDSPHWHPJackSwitchEvent::handleParam(CStdMsg& msg)
{
    static constexpr const char* kSpeaker = "name='SPKR OUT'";
    const bool bPlugged = msg.getUInt() == CEventSwitch::PLUGGED;
    CDspAudioOutStateCtrlBase* pCtrl = AudioOutStateCtrlOfJackHandler();
    AudioOutParam.m_u8HeadphonesPlugged = bPlugged ? 1 : 0;
    AlsaControl.set_ctl_value(kSpeaker, bPlugged || AudioOutParam.m_u8AudioOutActive == 0 ? "Off" : "On");
    if (pCtrl != nullptr)
        pCtrl->AudioOutPlay(CAudioOutSource::MEASURED_SIGNAL, bPlugged);
    else
    {
        ZEL_LOG(CRIT, "Fatal - CSL Obj Not assigned");
        ZEL_ASSERT(false, "0");
    }
    CStdMsg status(CParams::HEADPHONE_JACK_STATUS, DSP, bPlugged ? 1u : 0u);
    DspOutputs().sendToCore(status);
}
}  // namespace Qor_Engine
