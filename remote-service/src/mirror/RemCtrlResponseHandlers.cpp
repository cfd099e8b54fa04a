#include "mirror/RemCtrlResponseHandlers.h"

#include "ZelLog.h"
#include "mirror/MirrorData.h"
#include "threads/ThreadBaseData.h"

#include <cstring>
#include <ctime>

namespace Qor_Engine
{
namespace
{
constexpr unsigned kNoPayload = static_cast<unsigned>(-1);

// The text of a message's payload: at most the mirror's text length, and
// never beyond the payload, which need not hold a terminating zero.
bool payloadText(const CStdMsg& msg, const char*& pText, std::size_t& length)
{
    if (!msg.hasPayload()) {
        return false;
    }
    const hheapobj_t hPayload = msg.hheapobj();
    pText = static_cast<const char*>(hPayload.dataptr());
    if (pText == nullptr) {
        return false;
    }
    const std::size_t size = hPayload.getAllocatedSize();
    length = strnlen(pText, size < CMirrorData::MAX_TEXT_LENGTH ? size : CMirrorData::MAX_TEXT_LENGTH);
    return true;
}

unsigned asResult(int iResult)
{
    return static_cast<unsigned>(iResult);
}
}  // namespace

CRemCtrlResponseHandlers::CRemCtrlResponseHandlers(CMirrorData& mirror) : m_Mirror(mirror) {}

unsigned CRemCtrlResponseHandlers::remctrlFirmwareVersion(const CStdMsg& msg, bool& bComplete)
{
    bComplete = true;
    const char* pText = nullptr;
    std::size_t length = 0;
    if (!payloadText(msg, pText, length)) {
        return kNoPayload;
    }
    return asResult(m_Mirror.setProductVersion(msg.getParam(), pText, length));
}

unsigned CRemCtrlResponseHandlers::remctrlSerialNumber(const CStdMsg& msg, bool& bComplete)
{
    bComplete = true;
    const char* pText = nullptr;
    std::size_t length = 0;
    if (!payloadText(msg, pText, length)) {
        return kNoPayload;
    }
    return asResult(m_Mirror.setProductSerialNumber(msg.getParam(), pText, length));
}

unsigned CRemCtrlResponseHandlers::remctrlProgramLost(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = true;
    return asResult(m_Mirror.setProgramLostState(msg.getParam(), msg.getUInt(), eReceiver));
}

unsigned CRemCtrlResponseHandlers::remctrlTimeZoneSetSuccess(const CStdMsg& /*msg*/, bool& bComplete)
{
    bComplete = false;
    ZEL_LOG(INFO, "RemoteResponse: Time Zone information received from MF Core");
    // The local times of the replies follow the zone that was just set.
    ::tzset();
    return 0;
}

unsigned CRemCtrlResponseHandlers::dispatchMessage(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = false;
    const CParams::Enum eParam = msg.getParam();
    if (eParam >= CParams::SLM_GLIDLEQ_1 && eParam <= CParams::SLM_GLIDLEQ_4) {
        bComplete = true;
        return asResult(m_Mirror.setGlidingEqTime(eParam, msg.getUInt()));
    }
    if (eParam >= CParams::SLM_PERCENTILE_1 && eParam <= CParams::SLM_PERCENTILE_7) {
        bComplete = true;
        return asResult(m_Mirror.setPercentileValue(eParam, msg.getFloat()));
    }
    switch (eParam) {
    case CParams::FW_VERSION:
        return remctrlFirmwareVersion(msg, bComplete);
    case CParams::SERIAL_NO_STRING:
        return remctrlSerialNumber(msg, bComplete);
    case CParams::PROGRAM_LOST:
        return remctrlProgramLost(msg, eReceiver, bComplete);
    case CParams::TIME_ZONE_SET_SUCCESS:
        return remctrlTimeZoneSetSuccess(msg, bComplete);
    case CParams::SLM_SPECTRUM_HOLD_TIME:
        bComplete = true;
        return asResult(m_Mirror.setSpectrumHoldTime(eParam, msg.getUInt()));
    case CParams::MEAS_FUNCTION: {
        bComplete = true;
        const int iResult = m_Mirror.setMeasFunction(eParam, msg.getUInt());
        m_Mirror.links().measFunctionMirrored();
        return asResult(iResult);
    }
    case CParams::CORE_IS_STARTED: {
        // ZelNonTA (re)started: everything mirrored may have changed.
        CStdMsg sync(CParams::KOLT_MIRROR_DATA_SYNC, eReceiver);
        m_Mirror.links().sendToControlWorker(sync);
        return 0;
    }
    case CParams::REMOTE_SET_RESPONSE:
        bComplete = true;
        return 0;
    default:
        ZEL_LOG(ERROR, "%s: Failed to dispatch message from CORE - no handler registered for %u",
                CThreadBaseData::getThreadName(eReceiver), msg.id());
        return 0;
    }
}
}  // namespace Qor_Engine
