#pragma once
// The headphone jack: its state once at start from the sound card's mixer,
// then every switch event of the headphone input device, each sent to the
// signal-processing thread as HW_HPJACK_SWITCH_EVENT, where monitoring on
// the headphone output starts or stops.

#include "hwevent/ThreadHwSwitchEventBase.h"

#include <chrono>

namespace Qor_Engine
{
class CAlsaGate;

class ThrdHeadphonesJackEvent : public CThreadHwSwitchEventBase
{
public:
    static constexpr const char* m_pszDeviceNamePart = "Headphones";
    static constexpr const char* m_pszJackControl = "iface=CARD,name='Headphones Jack'";
    static constexpr int32_t PRIORITY = 3;

    struct STimes
    {
        std::chrono::milliseconds gateWait{60000};
        std::chrono::milliseconds gatePoll{100};
        std::chrono::milliseconds readWait{10000};
        std::chrono::milliseconds readPause{300};
    };

    // pTarget: the signal-processing thread; pGate: the sound card's gate.
    ThrdHeadphonesJackEvent(CThreadCommBase* pTarget, CAlsaGate* pGate);
    void setTimes(const STimes& times) { m_Times = times; }

protected:
    void onHardwareEvent(CEventSwitch::Enum eState) override;
    void _run() override;
    // The jack control's state; a negative result when it cannot be read.
    virtual int readJack(bool* pbPlugged);

private:
    CThreadCommBase* m_pTarget;
    CAlsaGate* m_pGate;
    STimes m_Times;
};
}  // namespace Qor_Engine
