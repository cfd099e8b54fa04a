// STAND-INS: see KoltStandIns.h.

#include "tests/KoltStandIns.h"

#include "CParams.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
int CConfigSocketsStandIn::lose(CStdMsg& msg, const char* pszPeer)
{
    ZEL_LOG(ERROR, "No configuration socket to %s in this program: %s lost", pszPeer,
            CThreadBaseData::getParamName(msg.id()));
    // The text is logged first, while the message is still whole; the payload ends here, as nobody
    // else will receive it.
    msg.freePayload();
    CLostMessagesMarker::notifyMessageLost();
    return -1;
}

int CReceiverStandIn::send(CStdMsg& msg)
{
    ZEL_LOG(ERROR, "Failed to send msg %u (%s) to %s: no receiver in this program", msg.id(),
            CThreadBaseData::getParamName(msg.id()), threadName());
    // A failed send still consumes the payload, so the caller gets -1 with no buffer left to
    // release.
    msg.freePayload();
    notifyMessageLost();
    return -1;
}
}  // namespace Qor_Engine
