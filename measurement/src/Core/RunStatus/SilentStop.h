#pragma once
// Brings a running measurement to rest without asking the user (stop, save,
// end a series or partition, close the popups), one step per call, and only
// then runs a finishing step: a shutdown, a popup, a reset. The run-status
// manager calls exec() again whenever a stop completes or a saving ends.
//
// Core thread only.

#include <cstdint>

namespace Qor_Engine
{
class CSilentStop
{
public:
    enum ECic : uint32_t
    {
        CIC_NORMAL = 0,
        CIC_NO_AUTO_MEAS = 1,  // no automatic CIC measurement after the stop
    };
    using FinishFn = void (*)();

    void start(FinishFn pfnFinish, ECic eCic);
    void exec();
    bool isActive() const { return m_bActive; }
    ECic getCicMode() const { return m_eCic; }

    static void doNothing() {}

private:
    void closePopups();
    bool isStipaAveragingActive() const;
    void logDebug(const char* pszText) const;

    FinishFn m_pfnFinish = &CSilentStop::doNothing;
    bool m_bActive = false;
    bool m_bStopIssued = false;
    ECic m_eCic = CIC_NORMAL;
};
extern CSilentStop SilentStop;
}  // namespace Qor_Engine
