#pragma once
// The signal-processing thread's handlers of the analog-output settings, of
// voice-note playback, of the DSP worker's answer and of the headphone jack.
// Each changes AudioOutParam or asks the audio output's state control.
//
// Signal-processing thread only.

#include "DSP/Thread/DspParamHandler.h"

namespace Qor_Engine
{
template <CParams::Enum eId>
class TAudioOutHandler : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eId); }
};

class CAnalogOutInterfaceType final : public TAudioOutHandler<CParams::ANLG_OUT_INTERFACE_TYPE>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// The output's largest level in dBu, -10 to 27 as the core accepts it.
class CAnalogOutPeakMaxLeveldBu final : public TAudioOutHandler<CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU>
{
public:
    static constexpr float MIN_DBU = -10.0f;
    static constexpr float MAX_DBU = 27.0f;
    void handleParam(CStdMsg& msg) override;
    // The peak-level factor of the level for the interface type.
    static float factorOf(float f32Dbu, bool bBalanced);
};
class CAnalogOutXLRINScaleSelect final : public TAudioOutHandler<CParams::ANLG_OUT_XLRIN_SCALE_SLCT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CAnalogOutXLRINScaleGain final : public TAudioOutHandler<CParams::ANLG_OUT_XLRIN_SCALE_GAIN>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CAnalogOutXLRINScaleFixSPLREF final : public TAudioOutHandler<CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CAnalogOutXLRINFilterSelect final : public TAudioOutHandler<CParams::ANLG_OUT_XLRIN_SCALE_FILTER>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CAnalogOutVoiceNotePlaybackGain final : public TAudioOutHandler<CParams::VOICE_NOTE_PLAYBACK_GAIN>
{
public:
    void handleParam(CStdMsg& msg) override;
    // The gain of a playback level in percent: 100 about 1, 0 exactly 0.
    static float gainOf(uint32_t u32Percent);
};
class CAnalogOutVoiceNotePlay final : public TAudioOutHandler<CParams::VOICE_NOTE_PLAY>
{
public:
    void handleParam(CStdMsg& msg) override;
};
class CAudioOutInitEvent final : public TAudioOutHandler<CParams::AUDIO_OUT_INIT_EVENT>
{
public:
    void handleParam(CStdMsg& msg) override;
};
// Headphones plugged: the loudspeaker off and the measured signal on the
// output; unplugged: monitoring stops.
class CDSPHWHPJackSwitchEvent final : public TAudioOutHandler<CParams::HW_HPJACK_SWITCH_EVENT>
{
public:
    void handleParam(CStdMsg& msg) override;
};

extern CAnalogOutInterfaceType AnalogOutInterfaceType;
extern CAnalogOutPeakMaxLeveldBu AnalogOutPeakMaxLeveldBu;
extern CAnalogOutXLRINScaleSelect AnalogOutXLRINScaleSelect;
extern CAnalogOutXLRINScaleGain AnalogOutXLRINScaleGain;
extern CAnalogOutXLRINScaleFixSPLREF AnalogOutXLRINScaleFixSPLREF;
extern CAnalogOutXLRINFilterSelect AnalogOutXLRINFilterSelect;
extern CAnalogOutVoiceNotePlaybackGain AnalogOutVoiceNotePlaybackGain;
extern CAnalogOutVoiceNotePlay AnalogOutVoiceNotePlay;
extern CAudioOutInitEvent AudioOutInitEvent;
extern CDSPHWHPJackSwitchEvent DSPHWHPJackSwitchEvent;
}  // namespace Qor_Engine
