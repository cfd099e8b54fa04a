#pragma once
// What a socket pair to ZelNonTA does with each message it receives: the
// pair's thread hands it to its table of answer handlers, one entry per
// parameter. The program chooses the table when it builds the pair.

#include "CParams.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <array>
#include <concepts>
#include <cstdint>

namespace Qor_Engine
{
class CResponseHandlerBase
{
public:
    static constexpr uint32_t HANDLER_TABLE_SIZE = CParams::ENUM_N;  // 1094
    // The text of an undefined value in replies.
    static constexpr const char* m_pszUndefValue = "-.-";
    // A response code outside CRemoteResponseError.
    static constexpr unsigned REMOTE_ERR_RESPONSE_CODE = 751;

    CResponseHandlerBase() { initialSetup(); }
    virtual ~CResponseHandlerBase() = default;
    CResponseHandlerBase(const CResponseHandlerBase&) = delete;
    CResponseHandlerBase& operator=(const CResponseHandlerBase&) = delete;

    // The handler of the message's parameter (doNothingButLogError for one
    // without, or beyond the table): its error number; bComplete tells
    // whether the waiting command or query is done.
    unsigned dispatchMessage(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    // An answer that belongs to no command, handled without claiming the
    // answer round of the command that waits.
    virtual bool answersNoCommand(const CStdMsg& /*msg*/) const { return false; }

    // 0 for OK, else 1000 plus the code's wire id (0 when that is 0); 751
    // (logged) for a code outside CRemoteResponseError.
    static unsigned translateRemSetRespErrorToAsciiRemoteErrorCode(uint32_t u32Code);

protected:
    using Pfn = unsigned (CResponseHandlerBase::*)(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);

    // Every entry back to doNothingButLogError.
    void initialSetup();
    // A parameter beyond the table is ignored.
    template <class THandlers>
        requires std::derived_from<THandlers, CResponseHandlerBase>
    void registerFn(CParams::Enum eParam, unsigned (THandlers::*pfn)(const CStdMsg&, EThreadXID, bool&))
    {
        registerEntry(eParam, static_cast<Pfn>(pfn));
    }

    // Logs that nothing handles the message; completes nothing, 0.
    unsigned doNothingButLogError(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);

private:
    void registerEntry(uint32_t u32Param, Pfn pfn);

    std::array<Pfn, HANDLER_TABLE_SIZE> m_apfnHandlers{};
};
}  // namespace Qor_Engine
