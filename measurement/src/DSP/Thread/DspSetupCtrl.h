#pragma once
// The set-up handshake of the signal processing with the core and the
// post-processing thread.
//
// On a change of measurement function the signal processing sets all three
// set-up flags and asks the core for the function's set-up (requestSetup).
// The core answers with the function's DSP list of values in one payload
// (CDSPInitSetupHandler applies it as if each value had come alone, then
// clears flag 0, which tells the post-processing thread), and ends its own
// set-up with SYNC_SETUP_FINISHED (flag 2); the post-processing thread's
// SYNC_SETUP_FINISHED clears flag 1. Results go to the displays only while no
// flag is set. All three are set when the program starts.
//
// Signal-processing thread only, except that the flags may be read from
// anywhere.

#include "CParams.h"
#include "DSP/Thread/DspParamHandler.h"

#include <array>
#include <atomic>

namespace Qor_Engine
{
class CDSPSetupCtrl
{
public:
    enum ESetup : unsigned
    {
        SETUP_DSP = 0,       // the signal processing's own list
        SETUP_POSTPROC = 1,  // the post-processing thread's set-up
        SETUP_CORE = 2,      // the core's set-up
        SETUP_N = 3,
    };

    CDSPSetupCtrl();

    // PARAM_REQUEST from DSP with the set-up parameter as its value, to the core.
    void requestSetup(CParams::Enum eSetupParam);
    // Clearing flag 0 while it was set first tells the post-processing
    // thread (SYNC_SETUP_FINISHED 1 from DSP).
    void SetSetupInProgress(ESetup eSetup, bool bInProgress);
    bool IsSetupInProgress(ESetup eSetup) const;
    // The gate of the results: true while any flag is set.
    bool IsAnySetupInProgress() const;

private:
    std::array<std::atomic<bool>, SETUP_N> m_abInProgress;
};

extern CDSPSetupCtrl DSPSetupCtrl;

// What sends the spectrum cursor to the post-processing thread after a DSP
// set-up: the level computation's spectrum object, once it exists.
class CDspSetupSpectrumLink
{
public:
    virtual ~CDspSetupSpectrumLink() = default;
    virtual void SendCursorToPostProc() = 0;
};
// Registered by the level computation; nullptr takes it out.
void SetCOMSpectrumRef2DSPSetupHandlers(CDspSetupSpectrumLink* pSpectrum);

// PARAM_REQUEST: the handler registered for the requested id answers it.
class CDspParamRequestHandler final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

// SLM_DSP_SETUP, RT60_DSP_SETUP, SI_DSP_SETUP, STIPA_DSP_SETUP: the values
// of the function's DSP list, one u32 per list entry in the payload.
class CDSPInitSetupHandler final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

// SYNC_SETUP_FINISHED: from the post-processing thread flag 1, from anyone
// else (the core) flag 2.
class CDSPSetupFinished final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg& msg) override;
};

extern CDspParamRequestHandler DspParamRequestHandler;
extern CDSPInitSetupHandler DSPInitSetupHandler;
extern CDSPSetupFinished DSPSetupFinished;
}  // namespace Qor_Engine
