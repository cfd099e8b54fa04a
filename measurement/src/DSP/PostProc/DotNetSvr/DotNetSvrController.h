#pragma once
// The client of the sound-insulation calculation server inside the
// post-processing thread: it owns the socket pair and the state machine,
// polls the socket and runs the machine once per pass, and hears of the
// sound-insulation averages, status resets and function set-ups.
//
// Post-processing thread only, apart from construction.

#include "DSP/PostProc/CalcServerLink.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrControllerFSM.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrSocketPair.h"
#include "DSP/PostProc/SoundInsMeas.h"

#include <memory>

namespace Qor_Engine
{
class CThreadCommBase;

class CDotNetSvrController final : public CCalcServerLink, public CSiControllerEvents
{
public:
    CDotNetSvrController();
    ~CDotNetSvrController() override;
    CDotNetSvrController(const CDotNetSvrController&) = delete;
    CDotNetSvrController& operator=(const CDotNetSvrController&) = delete;

    // To the server; the payload is freed in every case.
    void send(CStdMsg& msg);
    int receive(CStdMsg& msg) { return m_pPair->Receive(msg); }

    // CCalcServerLink.
    void EnableLink() override;
    void Run() override;
    // A function's set-up from inside the program refreshes the server's set-up.
    void HandleSetup(const CStdMsg& msg) override;

    // CSiControllerEvents.
    void HandleEvent(const CSiMeasAverages::SData& averages) override { m_pFsm->HandleEvent(averages); }
    void ResetCalcStatus() override { m_pFsm->ResetCalcStatus(); }

    CDotNetSvrSocketPair& pair() { return *m_pPair; }
    CDotNetSvrControllerFSM& fsm() { return *m_pFsm; }
    // Where received messages go; the program's post-processing thread
    // unless set (before the first pass).
    void SetHomeQueue(CThreadCommBase* pHome) { m_pPair->SetHomeQueue(pHome); }

    // The controller of the post-processing thread that runs, if it is one.
    static CDotNetSvrController* Active();

private:
    std::unique_ptr<CDotNetSvrSocketPair> m_pPair;
    std::unique_ptr<CDotNetSvrControllerFSM> m_pFsm;
};
}  // namespace Qor_Engine
