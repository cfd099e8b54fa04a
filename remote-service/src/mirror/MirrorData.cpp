#include "mirror/MirrorData.h"

#include "ZelLog.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// Until the program links the mirror: nothing can be asked or told.
class CUnlinkedMirrorLinks final : public CMirrorLinks
{
public:
    int sendQueryToMfCore(CStdMsg& msg) override
    {
        ZEL_LOG(ERROR, "Mirror data: no link to ZelNonTA, query of %u not sent", msg.getUInt());
        msg.freePayload();
        return -1;
    }
    void resetQueryAnswer() override {}
    bool waitForQueryAnswer(int64_t /*i64TimeoutMs*/) override { return false; }
    void sendToStreamCore(CStdMsg& msg) override
    {
        ZEL_LOG(ERROR, "Mirror data: no link to the stream core, %u not sent", msg.id());
        msg.freePayload();
    }
    void writeConfigDocumentation(EThreadXID /*eSender*/) override {}
    int sendToControlWorker(CStdMsg& msg) override
    {
        ZEL_LOG(ERROR, "Mirror data: no link to the control worker, %u not sent", msg.id());
        msg.freePayload();
        return -1;
    }
    void synchronousSyncDone(uint32_t /*u32Result*/) override {}
    void measFunctionMirrored() override {}
    void queueError(uint32_t u32Number) override
    {
        ZEL_LOG(ERROR, "Mirror data: no error queue, error %u not queued", u32Number);
    }
};

CUnlinkedMirrorLinks g_UnlinkedLinks;

constexpr CGlidingTime::Enum kaDefaultGlidingTimes[CMirrorData::NUM_GLIDING_TIMES] = {
    CGlidingTime::SECONDS_5, CGlidingTime::MINUTES_10, CGlidingTime::MINUTES_15, CGlidingTime::MINUTES_60};
constexpr float kaf32DefaultPercentiles[CMirrorData::NUM_PERCENTILES] = {1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.0f, 99.0f};
constexpr const char* kpszDefaultFwVersion = "0.0.0.0";
constexpr const char* kpszDefaultSerialNumber = "B7R-xxxxx-xx";

bool isGlidingTime(CParams::Enum eParam)
{
    return eParam >= CParams::SLM_GLIDLEQ_1 && eParam <= CParams::SLM_GLIDLEQ_4;
}
bool isPercentile(CParams::Enum eParam)
{
    return eParam >= CParams::SLM_PERCENTILE_1 && eParam <= CParams::SLM_PERCENTILE_7;
}
}  // namespace

static_assert(CParams::SLM_GLIDLEQ_4 - CParams::SLM_GLIDLEQ_1 + 1 == CMirrorData::NUM_GLIDING_TIMES);
static_assert(CParams::SLM_PERCENTILE_7 - CParams::SLM_PERCENTILE_1 + 1 == CMirrorData::NUM_PERCENTILES);

CMirrorData remoteMirrorData;
bool CMirrorData::m_bRunPostMirrorSyncOnce = false;

const CMirrorData::SPidToQuery CMirrorData::m_pidsToQuery[] = {
    {CParams::SLM_GLIDLEQ_1, false},
    {CParams::SLM_GLIDLEQ_2, false},
    {CParams::SLM_GLIDLEQ_3, false},
    {CParams::SLM_GLIDLEQ_4, false},
    {CParams::SLM_PERCENTILE_1, false},
    {CParams::SLM_PERCENTILE_2, false},
    {CParams::SLM_PERCENTILE_3, false},
    {CParams::SLM_PERCENTILE_4, false},
    {CParams::SLM_PERCENTILE_5, false},
    {CParams::SLM_PERCENTILE_6, false},
    {CParams::SLM_PERCENTILE_7, false},
    {CParams::SLM_SPECTRUM_HOLD_TIME, false},
    {CParams::FW_VERSION, false},
    {CParams::SERIAL_NO_STRING, false},
    {CParams::MEAS_FUNCTION, true},
    {CParams::PROGRAM_LOST, false},
    {static_cast<CParams::Enum>(0), false},
};

const char* mirrordata_exception::what() const noexcept
{
    switch (m_iCause) {
    case NO_EXCEPTION:
        return "no exception";
    case NOT_INITIALIZED:
        return "Mirror data not initialized";
    case EQ_TIME_INDEX:
        return "EQ time index out of range";
    case PERCENTILE_INDEX:
        return "Precentile index out of range";
    default:
        return "unknown mirrordata exception cause";
    }
}

void throwMirrorDataException(int iCause)
{
    ZEL_LOG(DEBUG, "Throwing a mirrordata_exception: cause %d", iCause);
    throw mirrordata_exception(iCause);
}

CMirrorData::CMirrorData()
    : m_strFwVersion(kpszDefaultFwVersion), m_strSerialNumber(kpszDefaultSerialNumber), m_pLinks(&g_UnlinkedLinks)
{
    std::copy(std::begin(kaDefaultGlidingTimes), std::end(kaDefaultGlidingTimes), m_aeGlidingTimes);
    std::copy(std::begin(kaf32DefaultPercentiles), std::end(kaf32DefaultPercentiles), m_af32Percentiles);
}

void CMirrorData::setLinks(CMirrorLinks* pLinks)
{
    m_pLinks = pLinks != nullptr ? pLinks : &g_UnlinkedLinks;
}

std::size_t CMirrorData::copyText(const std::string& strText, char* pszBuffer, std::size_t size)
{
    if (pszBuffer == nullptr || size == 0) {
        return 0;
    }
    const std::size_t n = std::min(strText.size(), size - 1);
    std::memcpy(pszBuffer, strText.data(), n);
    pszBuffer[n] = '\0';
    return n;
}

void CMirrorData::getSerialAndVersion(std::string& strSerial, std::string& strVersion) const
{
    std::lock_guard lock(m_Mutex);
    strSerial = m_strSerialNumber;
    strVersion = m_strFwVersion;
}

std::size_t CMirrorData::getSerial(char* pszBuffer, std::size_t size) const
{
    std::lock_guard lock(m_Mutex);
    return copyText(m_strSerialNumber, pszBuffer, size);
}

std::size_t CMirrorData::getVersion(char* pszBuffer, std::size_t size) const
{
    std::lock_guard lock(m_Mutex);
    return copyText(m_strFwVersion, pszBuffer, size);
}

void CMirrorData::checkValid() const
{
    if (!m_bValid) {
        throwMirrorDataException(mirrordata_exception::NOT_INITIALIZED);
    }
}

CGlidingTime::Enum CMirrorData::getGlidingEqTime(CParams::Enum eParam) const
{
    std::lock_guard lock(m_Mutex);
    checkValid();
    if (!isGlidingTime(eParam)) {
        throwMirrorDataException(mirrordata_exception::EQ_TIME_INDEX);
    }
    return m_aeGlidingTimes[eParam - CParams::SLM_GLIDLEQ_1];
}

float CMirrorData::getPercentileValue(CParams::Enum eParam) const
{
    std::lock_guard lock(m_Mutex);
    checkValid();
    if (!isPercentile(eParam)) {
        throwMirrorDataException(mirrordata_exception::PERCENTILE_INDEX);
    }
    return m_af32Percentiles[eParam - CParams::SLM_PERCENTILE_1];
}

CMeasFunction::Enum CMirrorData::getMeasureFunction() const
{
    std::lock_guard lock(m_Mutex);
    checkValid();
    return m_eMeasFunction;
}

CProgramLostState::Enum CMirrorData::getProgramLostState() const
{
    std::lock_guard lock(m_Mutex);
    checkValid();
    return m_eProgramLostState;
}

CSlmSpectrumHoldTime::Enum CMirrorData::getSpectrumHoldTime() const
{
    std::lock_guard lock(m_Mutex);
    return m_eSpectrumHoldTime;
}

bool CMirrorData::isProgramLostStateOk() const
{
    std::lock_guard lock(m_Mutex);
    return !(m_bValid && m_eProgramLostState == CProgramLostState::PROGRAM_LOST);
}

bool CMirrorData::isValid() const
{
    std::lock_guard lock(m_Mutex);
    return m_bValid;
}

void CMirrorData::markUpdated(uint32_t u32Bits)
{
    m_u32UpdateMask |= u32Bits;
    m_bValid = (m_u32UpdateMask & MASK_COMPLETE) == MASK_COMPLETE;
}

int CMirrorData::setGlidingEqTime(CParams::Enum eParam, uint32_t u32Member)
{
    if (!isGlidingTime(eParam)) {
        return -1;
    }
    const unsigned uIndex = eParam - CParams::SLM_GLIDLEQ_1;
    std::lock_guard lock(m_Mutex);
    m_aeGlidingTimes[uIndex] = static_cast<CGlidingTime::Enum>(u32Member);
    markUpdated(1u << uIndex);
    return 0;
}

int CMirrorData::setPercentileValue(CParams::Enum eParam, float f32Percent)
{
    // Written so that NaN is refused too.
    if (!isPercentile(eParam) || !(f32Percent >= 0.0f && f32Percent <= 100.0f)) {
        return -1;
    }
    const unsigned uIndex = eParam - CParams::SLM_PERCENTILE_1;
    std::lock_guard lock(m_Mutex);
    m_af32Percentiles[uIndex] = f32Percent;
    markUpdated(1u << (8 + uIndex));
    return 0;
}

int CMirrorData::setSpectrumHoldTime(CParams::Enum eParam, uint32_t u32Member)
{
    if (eParam != CParams::SLM_SPECTRUM_HOLD_TIME) {
        return -1;
    }
    std::lock_guard lock(m_Mutex);
    m_eSpectrumHoldTime = static_cast<CSlmSpectrumHoldTime::Enum>(u32Member);
    markUpdated(MASK_SPECTRUM_HOLD_TIME);
    return 0;
}

int CMirrorData::setMeasFunction(CParams::Enum eParam, uint32_t u32Member)
{
    if (eParam != CParams::MEAS_FUNCTION) {
        return -1;
    }
    std::lock_guard lock(m_Mutex);
    m_eMeasFunction = static_cast<CMeasFunction::Enum>(u32Member);
    markUpdated(MASK_MEAS_FUNCTION);
    return 0;
}

int CMirrorData::setProgramLostState(CParams::Enum eParam, uint32_t u32Member, EThreadXID eSender)
{
    if (eParam != CParams::PROGRAM_LOST) {
        return -1;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_eProgramLostState = static_cast<CProgramLostState::Enum>(u32Member);
        markUpdated(MASK_PROGRAM_LOST);
    }
    if (u32Member == CProgramLostState::PROGRAM_LOST) {
        CStdMsg msg(CParams::PROGRAM_LOST, eSender, static_cast<unsigned>(CProgramLostState::PROGRAM_LOST));
        links().sendToStreamCore(msg);
    }
    return 0;
}

int CMirrorData::setProductVersion(CParams::Enum eParam, const char* pText, std::size_t length)
{
    if (eParam != CParams::FW_VERSION || pText == nullptr) {
        return -1;
    }
    std::lock_guard lock(m_Mutex);
    m_strFwVersion.assign(pText, std::min(length, MAX_TEXT_LENGTH));
    markUpdated(MASK_FW_VERSION);
    return 0;
}

int CMirrorData::setProductSerialNumber(CParams::Enum eParam, const char* pText, std::size_t length)
{
    if (eParam != CParams::SERIAL_NO_STRING || pText == nullptr) {
        return -1;
    }
    std::lock_guard lock(m_Mutex);
    m_strSerialNumber.assign(pText, std::min(length, MAX_TEXT_LENGTH));
    markUpdated(MASK_SERIAL_NUMBER);
    return 0;
}

int CMirrorData::setUpdateMaskOnly(CParams::Enum eParam)
{
    uint32_t u32Bit = 0;
    if (isGlidingTime(eParam)) {
        u32Bit = 1u << (eParam - CParams::SLM_GLIDLEQ_1);
    } else if (isPercentile(eParam)) {
        u32Bit = 1u << (8 + eParam - CParams::SLM_PERCENTILE_1);
    } else {
        switch (eParam) {
        case CParams::FW_VERSION:
            u32Bit = MASK_FW_VERSION;
            break;
        case CParams::SERIAL_NO_STRING:
            u32Bit = MASK_SERIAL_NUMBER;
            break;
        case CParams::MEAS_FUNCTION:
            u32Bit = MASK_MEAS_FUNCTION;
            break;
        case CParams::SLM_SPECTRUM_HOLD_TIME:
            u32Bit = MASK_SPECTRUM_HOLD_TIME;
            break;
        case CParams::PROGRAM_LOST:
            u32Bit = MASK_PROGRAM_LOST;
            break;
        default:
            return -1;
        }
    }
    std::lock_guard lock(m_Mutex);
    markUpdated(u32Bit);
    return 0;
}

void CMirrorData::resetMirror()
{
    std::lock_guard lock(m_Mutex);
    m_u32UpdateMask = 0;
    m_bValid = false;
}

int CMirrorData::queryPid(CParams::Enum eParam, EThreadXID eSender, bool bSilent)
{
    CMirrorLinks& links = this->links();
    CStdMsg msg(CParams::PARAM_REQUEST, eSender, static_cast<int>(eParam));
    if (bSilent) {
        msg.setSilentSendFailure();
    }
    // Cleared before the send: the answer may come before the wait starts.
    links.resetQueryAnswer();
    // A lost query is waited for all the same: ZelNonTA not running shows as
    // the time-out, like a query that it did not answer.
    links.sendQueryToMfCore(msg);
    return links.waitForQueryAnswer(QUERY_TIMEOUT_MS) ? 0 : -1;
}

int CMirrorData::syncMirror(EThreadXID eSender, uint32_t u32Mode)
{
    resetMirror();
    bool bFirst = true;
    for (const SPidToQuery* p = m_pidsToQuery; p->eParam != 0; ++p) {
        if (u32Mode == SYNC_SYNCHRONOUS && p->bSkipInSynchronousMode) {
            setUpdateMaskOnly(p->eParam);
            continue;
        }
        // The first query is silent: ZelNonTA not running is the normal
        // case at start-up and must not fill the journal.
        const bool bSilent = bFirst;
        bFirst = false;
        if (queryPid(p->eParam, eSender, bSilent) != 0) {
            return -1;
        }
    }
    uint32_t u32Complete = 0;
    uint32_t u32Actual = 0;
    debug_getUpdateMasks(u32Complete, u32Actual);
    if (!isValid()) {
        ZEL_LOG(ERROR, "Failed to sync mirror completely: complete = %08X, actual = %08X", u32Complete, u32Actual);
    }
    if (!m_bRunPostMirrorSyncOnce) {
        runPostMirrorSyncInit(eSender);
        m_bRunPostMirrorSyncOnce = true;
    }
    return 0;
}

void CMirrorData::runPostMirrorSyncInit(EThreadXID eSender)
{
    links().writeConfigDocumentation(eSender);
}

uint32_t CMirrorData::getMeasureDecimals() const
{
    std::lock_guard lock(m_DecimalsMutex);
    return m_u32MeasureDecimals;
}

void CMirrorData::setMeasureDecimals(uint32_t u32Decimals)
{
    std::lock_guard lock(m_DecimalsMutex);
    m_u32MeasureDecimals = u32Decimals;
}

void CMirrorData::debug_getUpdateMasks(uint32_t& u32Complete, uint32_t& u32Actual) const
{
    std::lock_guard lock(m_Mutex);
    u32Complete = MASK_COMPLETE;
    u32Actual = m_u32UpdateMask;
}
}  // namespace Qor_Engine
