#pragma once
// The set-up of the signal-processing and post-processing threads. When the
// signal processing sets up a measurement function it asks the core, with
// PARAM_REQUEST of the function's set-up parameter, for the current values of
// the function's two parameter lists (DspInit.h); each list goes as one
// 512-byte payload of u32 values in list order, the post-processing list
// first. The set-up ends with SYNC_SETUP_FINISHED 1 to both threads.
//
// Two forwarders pass single settings from the displays to the signal
// processing; the one for the unit sets refuses changes while measuring.

#include "Core/CoreParamHandler.h"
#include "DspInit.h"

#include <cstdint>

namespace Qor_Engine
{
class CDspSetupHandlerBase : public CCoreParamHandler
{
public:
    // 512 bytes: one u32 per parameter of a list.
    static constexpr uint32_t SETUP_LIST_BYTES = DSP_INIT_MAX_PARAMS * sizeof(uint32_t);

    bool registerObjectToDispatcher() override { return registerMyParam(m_eDspSetupParam); }

    // A payload with the list's values: each from the handler registered for
    // the parameter, else from the parameter memory. -1 for an empty list, a
    // list longer than 128 parameters, or when no buffer is free.
    static hheapobj_t getSetupValueList(const CDspInitBase* pList);
    // The post-processing list, then the DSP list, each to its thread
    // without the measurement-function gate. A list without a buffer is
    // logged and not sent; the other still goes.
    void sendSetupValueList(const CDspInitBase* pDspInit, const CDspInitBase* pPostProcInit, CParams::Enum eDspMsg,
                            CParams::Enum ePostProcMsg);
    // Tells the start-up synchronisation that the signal processing has its
    // set-up, then SYNC_SETUP_FINISHED 1 to post-processing and DSP.
    void finishSetup();
    // Sends the handler's two lists again (a setting in them changed).
    void updateDsp();

protected:
    CDspSetupHandlerBase(CParams::Enum eDspSetupParam, const CDspInitBase& dspInit, const CDspInitBase& postProcInit,
                         CParams::Enum ePostProcSetupParam);
    void sendOwnLists() { updateDsp(); }

private:
    CParams::Enum m_eDspSetupParam;
    const CDspInitBase& m_DspInit;
    const CDspInitBase& m_PostProcInit;
    CParams::Enum m_ePostProcSetupParam;
};

class CSlmDspSetupHandler final : public CDspSetupHandlerBase
{
public:
    CSlmDspSetupHandler();
    void handleDspRequest(CParams::Enum eId) override;
};

class CRT60DspSetupHandler final : public CDspSetupHandlerBase
{
public:
    CRT60DspSetupHandler();
    void handleDspRequest(CParams::Enum eId) override;
};

class CSiDspSetupHandler final : public CDspSetupHandlerBase
{
public:
    CSiDspSetupHandler();
    void handleDspRequest(CParams::Enum eId) override;
};

class CStipaDspSetupHandler final : public CDspSetupHandlerBase
{
public:
    CStipaDspSetupHandler();
    void handleDspRequest(CParams::Enum eId) override;
};

// Stores and shows a setting, then passes it to the signal processing.
class CSimpleForwardToDspHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

// As the simple forwarder, but a change while measuring is replaced by the
// stored value (code 2) and not passed on.
class CBlockRunningForwardToDspHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

extern CSimpleForwardToDspHandler SimpleForwardToDspHandler;
extern CBlockRunningForwardToDspHandler BlockRunningForwardToDspHandler;
extern CSlmDspSetupHandler SlmDspSetupHandler;
extern CRT60DspSetupHandler RT60DspSetupHandler;
extern CSiDspSetupHandler SiDspSetupHandler;
extern CStipaDspSetupHandler StipaDspSetupHandler;
}  // namespace Qor_Engine
