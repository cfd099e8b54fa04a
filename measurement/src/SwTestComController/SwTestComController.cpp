/*
 * Receives datagrams from the software-test tool and passes each message to the thread that its
 * parameter belongs to. The constructor opens the socket pair and limits the senders to the uids
 * read from the setting. handleReception then takes one message, looks up its target by parameter
 * and sends it there. The conversion methods translate between parameters and the debug ids used
 * on the wire.
 */
#include "SwTestComController/SwTestComController.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "ThreadIdsMeasurement.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/SocketPaths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace Qor_Engine
{
SwTestComCtrlSocketPair::SwTestComCtrlSocketPair()
    : CtrlSocketPairBase(SWTEST, SocketPath::FromMFCoreToSWTest, SocketPath::FromSWTestToMFCore)
{
    // The socket file can be handed over only if the pair came up; the sender list is set in
    // either case.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
    // The setting is read once, here, so a changed file takes effect only when a new pair is
    // built.
    acceptSendersOnly(readAllowedUids());
}

// Reading stops at the first word that is not a number. A file with "1000 4294967295" gives
// {1000}, as the second value is over the limit; root is not added to a list that names others. A
// missing file gives {0}.
std::vector<uint32_t> SwTestComCtrlSocketPair::readAllowedUids()
{
    std::vector<uint32_t> au32Uids;
    std::ifstream in(RuntimeEnv::path(m_pszAllowedUidsFile));
    unsigned long ulUid = 0;
    while (in >> ulUid)
        if (ulUid <= 0xFFFFFFFEul)
            au32Uids.push_back(static_cast<uint32_t>(ulUid));
    if (au32Uids.empty())
        au32Uids.push_back(0);
    return au32Uids;
}

// Parameters without a case of their own go to the core thread, so a new parameter meant for
// another thread needs a case here.
EThreadXID SwTestComCtrlSocketPair::getThreadIdFromParam(CParams::Enum eId)
{
    switch (eId)
    {
    case CParams::RETRIGGER_TIMER:
    case CParams::REMOVE_TIMER:
    case CParams::CHANGE_TIMER_DELAY:
        return PEVENT;
    case CParams::RECORDING_CLOSE_FILE:
    case CParams::TRIGGER_RECORDING_THREAD_SLEEP:
    case CParams::VOICENOTE_PLAY_NEXT_BLOCK_REQ:
    case CParams::VOICENOTE_PLAY_DEBUG_BLOCK_CLEAR:
    case CParams::VOICENOTE_PLAY_DEBUG_IS_BLOCK_FILLED_REQ:
    case CParams::RECORDING_DEBUG_CMD:
    case CParams::SLM_RECORDING_WB_SETUP:
    case CParams::SLM_RECORDING_WB_DATA:
    case CParams::SLM_RECORDING_WB_DATA_FINAL:
    case CParams::SLM_RECORDING_SPECTRUM_DATA:
    case CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL:
        return REC;
    case CParams::PHANTOM_POWER_ENABLE:
        return SENSORDATA;
    case CParams::WEATHER_DEBUG_CMD:
        return REMCORSOCK;
    default:
        return MFCORE;
    }
}

unsigned SwTestComCtrlSocketPair::convertParamToId(CParams::Enum eId)
{
    return eId < CParams::ENUM_N ? CParams::getDbgIdFromEnum(eId) : 0xFFFFFFFFu;
}

CParams::Enum SwTestComCtrlSocketPair::convertIdToParam(unsigned u32WireId)
{
    return CParams::getEnumFromDbgId(u32WireId);  // "CParams: Id >= 50" beyond the debug ids
}

bool SwTestComCtrlSocketPair::hasIdOnWire(CParams::Enum eId) const noexcept
{
    // The range test must come first, as the lookup is only meant for values below ENUM_N. A
    // parameter within the range can still lack a debug id, which the lookup reports as
    // 0xFFFFFFFF.
    return eId < CParams::ENUM_N && CParams::getDbgIdFromEnum(eId) != 0xFFFFFFFFu;
}

void SwTestComCtrlSocketPair::handleReception()
{
    CStdMsg msg;
    // Both kinds of exception end here with a log entry, so one bad datagram does not end the
    // receiving thread.
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        std::fprintf(stderr, "%s\n", ex.what());
        ZEL_LOG(ERROR, "SwTestComCtrlSocketPair socket (%s) receive error: %s %s", threadName(), ex.what(),
                hheapobj_t::excodeErrorText(ex.errorcode()));
        return;
    }
    catch (const CDataTypeException& ex)
    {
        std::fprintf(stderr, "%s\n", ex.what());
        ZEL_LOG(ERROR, "SwTestComCtrlSocketPair (%s): DatatypeEx in receive() : %s", threadName(), ex.what());
        return;
    }
    CThreadCommBase* pTarget = ThreadCommItf::getThreadCommBaseByXId(getThreadIdFromParam(msg.getParam()));
    // Without a target nobody takes over the message, so its payload is freed here.
    if (pTarget == nullptr)
    {
        msg.freePayload();
        return;
    }
    if (pTarget->send(msg) != 0)
    {
        msg.freePayload();
        ZEL_LOG(ERROR, "SwTestComCtrlSocketPair: Failed to send message to Core");
        std::fprintf(stderr, "SwTestComCtrlSocketPair Sockect Pair: send to core: Failed to send message to Core\n");
    }
}
}  // namespace Qor_Engine
