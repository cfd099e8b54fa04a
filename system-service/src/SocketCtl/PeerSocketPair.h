#pragma once
// The shape that the system service's socket pairs to the measurement
// program, the root service and the network manager share: the peer's
// client ids pass unchanged, payloads leave without the display links' NaN
// conversion, and what arrives is posted to the core thread. Each pair has
// its own log texts.

#include "threads/sockets/CtrlSocketPairBase.h"

#include <chrono>

namespace Qor_Engine
{
class CPeerSocketPair : public CtrlSocketPairBase
{
public:
    struct STexts
    {
        const char* pszReceiveError;   // thread name, error text, heap error text
        const char* pszDataTypeError;  // thread name, error text
        const char* pszCoreRefused;
        const char* pszCoreRefusedStderr;  // nullptr: nothing on standard error
    };

    // bServiceUser: the peer runs unprivileged and gets the bound file.
    CPeerSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath, const STexts& texts,
                    bool bServiceUser);
    ~CPeerSocketPair() override;

    // How long a send to the measurement program waits for room in its
    // socket while it reads, and once it has not.
    static constexpr std::chrono::milliseconds ROOM_WAIT{1000};
    static constexpr std::chrono::microseconds STALLED_ROOM_WAIT{1000};

protected:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }

private:
    const STexts& m_Texts;
};
}  // namespace Qor_Engine
