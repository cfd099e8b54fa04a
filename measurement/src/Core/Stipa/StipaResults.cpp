/*
 * Takes STI results from the post-processing and passes them to the displays and the ASCII remote
 * in the chosen unit, together with a rating. The kept values stay as received and are converted
 * only on the way out, so a change of unit just sends them again. Tables, averages and the remote
 * result are not kept here: a request is passed on to the post-processing, and its answer is
 * routed or completed when it returns. Set-up, averaging and screen visibility go the opposite
 * way, from the displays to the post-processing.
 */
#include "Core/Stipa/StipaResults.h"

#include "Core/CoreOutbox.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StipaResultDataManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "ValueSets/Units.h"
#include "threads/MsgPayloadHeap.h"
#include "units/UnitConv.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
// Negative zero is the bit pattern that isUndefined() looks for. As constinit, the record is ready
// before any global object's constructor runs.
constinit const CMeasVal::SData DefaultMeasValue{-0.0f, {0, 0, 1, 4}};
CStiValueHandler StiValueHandler;
CStiRatingHandler StiRatingHandler;
CStiHelperValueHandler<CParams::STIPA_LAEQ> StiLAeqValueHandler;
CStiHelperValueHandler<CParams::STIPA_LAS> StiLASValueHandler;
CStipaMeasuredValueHandler StipaMeasuredValueHandler;
CStipaRemoteResultHandler StipaRemoteResultHandler;
CStiMfTableHandler StiMfTableHandler;
CStipaUnitHandler StipaUnitHandler;
CStipaAverageDataHandler StipaAverageDataHandler;
CStipaResultIsAverageHandler StipaResultIsAverageHandler;

namespace
{
constexpr uint32_t UNDEF_BITS = 0x80000000u;

// Compares bits because -0.0f == 0.0f is true for floats. A result of plain 0.0 therefore counts
// as defined, and only negative zero means no value.
bool isUndefined(float f)
{
    return std::bit_cast<uint32_t>(f) == UNDEF_BITS;
}

// Copies the value and its attributes as they lie in memory into one 64-bit message value. It
// reads eight bytes, so the record must not be smaller.
uint64_t pack(const CMeasVal::SData& v)
{
    uint64_t u64 = 0;
    std::memcpy(&u64, &v, sizeof(u64));
    return u64;
}

bool isSaving()
{
    return RunStatusManager.getStatus() == CRunStatusManager::SAVING;
}

CStdMsg copyOf(const CStdMsg& msg)
{
    CStdMsg copy;
    copy.copy(msg);
    return copy;
}

// PARAM_REQUEST with the id to the post-processing, which answers the client.
void requestFromPostProc(CParams::Enum eId, uint32_t u32Client)
{
    // The wanted id travels as the value of the message, and the client number goes along so that
    // the answer can be addressed.
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

// A message's payload as a record it can hold, or null.
template <class TRecord>
TRecord* recordOf(CStdMsg& msg)
{
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    // The size test lets callers write to any field of the record in place, inside the payload
    // that is then sent on.
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(TRecord))
        return nullptr;
    return static_cast<TRecord*>(h.dataptr());
}
}  // namespace

// ---------------------------------------------------------------------------

float CStipaUnit::convert(float f32Sti)
{
    // Passed through untouched, since converting or rounding could lose the bit pattern that marks
    // it as undefined.
    if (isUndefined(f32Sti))
        return f32Sti;
    const uint32_t u32Unit = ParamData.getValue(CParams::UNITS_STI);
    // A stored unit outside the table falls back to its first entry.
    const CUnits::Enum eUnit = CUnitSetSti::m_eCurrentUnitTable[u32Unit < CUnitSetSti::ENUM_N ? u32Unit : 0];
    const float y = UnitConv::stiToUnitf(f32Sti, eUnit);
    // Rounds to three decimals: 0.6127 becomes 612.7, then 613, then 0.613.
    return std::roundf(y * 1000.0f) / 1000.0f;
}

// ---------------------------------------------------------------------------

CStiValueRating::Enum CStiRatingHandler::getValueRating(float f32Sti)
{
    // The first threshold above the value decides, so the table must ascend. A value equal to a
    // threshold belongs to the next class, and one that reaches all of them gets A_PLUS.
    for (unsigned i = 0; i < CStiValueRating::ENUM_N; ++i)
        if (f32Sti < CStiValueRating::m_f32LessThanThresholdTable[i])
            return static_cast<CStiValueRating::Enum>(i);
    return CStiValueRating::A_PLUS;
}

CStiBarRating::Enum CStiRatingHandler::getBarRating(float f32Sti)
{
    for (unsigned i = 0; i < CStiBarRating::ENUM_N; ++i)
        if (f32Sti < CStiBarRating::m_f32LessThanThresholdTable[i])
            return static_cast<CStiBarRating::Enum>(i);
    return CStiBarRating::EXCELLENT;
}

CStiRating::SData CStiRatingHandler::getRatingFromStiValue(float f32Sti)
{
    // Tested first because negative zero compares like 0 and would otherwise be given a class.
    if (isUndefined(f32Sti))
        return {CStiValueRating::UNDEFINED, CStiBarRating::UNDEFINED};
    return {getValueRating(f32Sti), getBarRating(f32Sti)};
}

uint64_t CStiRatingHandler::getRatingAsUInt64()
{
    // Uses the kept value before unit conversion, so the rating does not depend on the chosen
    // unit.
    const float f32Sti = StiValueHandler.stored().Value;
    if (isUndefined(f32Sti))
        return 0;
    const CStiRating::SData r = getRatingFromStiValue(f32Sti);
    // The value rating fills the lower 32 bits and the bar rating the upper ones: ratings 3 and 2
    // give 0x0000000200000003. CStipaRemoteResultHandler splits the word again in the same way.
    return static_cast<uint64_t>(r.ValueRating) | (static_cast<uint64_t>(r.BarRating) << 32);
}

void CStiRatingHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getRatingAsUInt64(), u32Client);
}

// ---------------------------------------------------------------------------

template <CParams::Enum eId>
void CStiHelperValueHandler<eId>::handlePostProcParam(CStdMsg& msg)
{
    // These values go out as they came; the STI unit does not apply to them.
    keep(msg);
    CoreOutbox.sendToAllUis(msg);
}

template <CParams::Enum eId>
void CStiHelperValueHandler<eId>::handleUiRequest(CParams::Enum eRequested, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eRequested, pack(m_Value), u32Client);
}

// The member functions are defined in this source file, so each id used elsewhere has to be
// instantiated here or linking fails.
template class CStiHelperValueHandler<CParams::STIPA_LAEQ>;
template class CStiHelperValueHandler<CParams::STIPA_LAS>;
template class CStiHelperValueHandler<CParams::STIPA_MEASURED_VALUE>;
template class CStiHelperValueHandler<CParams::STIPA_VALUE>;

void CStipaMeasuredValueHandler::handlePostProcParam(CStdMsg& msg)
{
    // Keeps the unconverted value before the message is overwritten with the converted one. In the
    // other order, later requests would convert it a second time.
    keep(msg);
    msg.setFloat(CStipaUnit::convert(m_Value.Value), m_Value.Attr);
    CoreOutbox.sendToAllUis(msg);
}

void CStipaMeasuredValueHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, pack({CStipaUnit::convert(m_Value.Value), m_Value.Attr}), u32Client);
}

void CStiValueHandler::handlePostProcParam(CStdMsg& msg)
{
    keep(msg);
    msg.setFloat(CStipaUnit::convert(m_Value.Value), m_Value.Attr);
    CoreOutbox.sendToAllUis(msg);
    // Follows keep(), because the rating is worked out from the value just kept.
    CoreOutbox.sendToAllUis(CParams::STIPA_RATING, CStiRatingHandler::getRatingAsUInt64());
}

void CStiValueHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, pack({CStipaUnit::convert(m_Value.Value), m_Value.Attr}), u32Client);
}

// ---------------------------------------------------------------------------

bool CStipaForwardSetupHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::STIPA_EDITION, CParams::STIPA_NOISE_ADDED};
    return registerMyParams(kaeIds);
}

void CStipaForwardSetupHandler::handleUiParam(CStdMsg& msg)
{
    // Copied before the original is given to storeAndSendToAllUis, so that the post-processing
    // gets a message of its own.
    CStdMsg toPostProc = copyOf(msg);
    storeAndSendToAllUis(msg);
    CoreOutbox.sendToPostProc(toPostProc);
}

void CStipaForwardSetupHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    // The set-up may not change by remote while a measurement is being saved. The remote is told
    // so, and the payload is released because the message ends here.
    if (isSaving())
    {
        CoreOutbox.sendAsciiRemoteSetResponse(msg.getParam(), CRemoteResponseError::MEASUREMENT_IS_RUNNING);
        msg.freePayload();
        return;
    }
    CStipaParamHandler::handleAsciiRemoteParam(msg);
}

void CStipaUnitHandler::handleUiParam(CStdMsg& msg)
{
    // The unit must be stored first: both calls below convert the kept values with the unit they
    // find in the parameter memory.
    storeAndSendToAllUis(msg);
    StiValueHandler.handleUiRequest(CParams::STIPA_VALUE, 0);
    StipaMeasuredValueHandler.handleUiRequest(CParams::STIPA_MEASURED_VALUE, 0);
}

void CStipaUnitHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    if (isSaving())
    {
        CoreOutbox.sendAsciiRemoteSetResponse(CParams::UNITS_STI, CRemoteResponseError::MEASUREMENT_IS_RUNNING);
        return;
    }
    CStipaParamHandler::handleAsciiRemoteParam(msg);
}

// ---------------------------------------------------------------------------

void CStipaMeasAvrgActiveHandler::handleUiParam(CStdMsg& msg)
{
    // Switching averaging on or off starts with a clean flag in both cases.
    m_bDirty = false;
    CStdMsg toPostProc = copyOf(msg);
    storeAndSendToAllUis(msg);
    CoreOutbox.sendToPostProc(toPostProc);
}

bool CStipaMeasAvrgActiveHandler::isAvrgActive() const
{
    return ParamData.getValue(CParams::STIPA_MEAS_AVRG_ACTIVE) == 1;
}

void CStipaMeasAvrgActiveHandler::setDirty()
{
    if (isAvrgActive())
        m_bDirty = true;
}

bool CStipaValidCycleFinishedHandler::isManualSavingActive()
{
    return ParamData.getValue(CParams::AUTO_SAVE_MODE) == 0;
}

// The index is given back when the cycle was invalid, when averaging is on or when saving is
// manual. It stays only for a valid cycle with averaging off and a non-zero AUTO_SAVE_MODE.
bool CStipaValidCycleFinishedHandler::isIndexDecrNeeded(uint32_t u32Valid)
{
    return u32Valid == 0 || StipaMeasAvrgActiveHandler.isAvrgActive() || isManualSavingActive();
}

void CStipaValidCycleFinishedHandler::handlePostProcParam(CStdMsg& msg)
{
    if (StipaMeasAvrgActiveHandler.isAvrgActive())
        StipaMeasAvrgActiveHandler.setDirty();
    if (isIndexDecrNeeded(msg.getUInt()))
        SavePathObj.decrMeasIdx();
}

// ---------------------------------------------------------------------------

bool CStipaVisibleHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::STIPA_NUMERIC_SCREEN_VISIBLE,
                                               CParams::STIPA_MTF_SCREEN_VISIBLE,
                                               CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE};
    return registerMyParams(kaeIds);
}

void CStipaVisibleHandler::handleUiParam(CStdMsg& msg)
{
    // Stored even while forwarding is locked, so that unlockPostProcForwarding() can deliver the
    // latest state.
    storeMsgValue(msg);
    if (!isForwardingLocked(msg.getParam()))
        CoreOutbox.sendToPostProcBypassChecks(msg);
}

void CStipaVisibleHandler::setVisible(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
    CoreOutbox.sendToPostProcBypassChecks(eId, u32Value);
}

// Does more than look up the screen: it also stores and sends the visibility of each screen in
// ScreenTable, 1 for the current one and 0 for the others.
CScreens::Enum CStipaVisibleHandler::getLockedScreen()
{
    const uint32_t u32Screen = ParamData.getValue(CParams::STIPA_SCREEN);
    bool bKnown = false;
    for (CScreens::Enum eScreen : ScreenTable)
    {
        setVisible(CScreens::m_eStreamDataTable[eScreen], u32Screen == eScreen ? 1u : 0u);
        bKnown = bKnown || u32Screen == eScreen;
    }
    if (bKnown)
        return static_cast<CScreens::Enum>(u32Screen);
    // The current screen is not in ScreenTable, so the loop has set all its entries to 0. The
    // numerical screen is then taken as the visible one.
    setVisible(CParams::STIPA_NUMERIC_SCREEN_VISIBLE, 1);
    return CScreens::STIPA_NUMERICAL;
}

void CStipaVisibleHandler::lockPostProcForwarding()
{
    m_eLockedScreen = getLockedScreen();
    m_bLocked = true;
}

// The numeric and MTF screens form one group, the ambient-noise screen the other, and only
// messages of the group that is not locked are held back. Locked on the numerical screen, an MTF
// message still passes but an ambient-noise one does not.
bool CStipaVisibleHandler::isForwardingLocked(CParams::Enum eId) const
{
    if (!m_bLocked)
        return false;
    switch (eId)
    {
    case CParams::STIPA_NUMERIC_SCREEN_VISIBLE:
    case CParams::STIPA_MTF_SCREEN_VISIBLE:
        return m_eLockedScreen == CScreens::STIPA_AMBIENT_NOISE;
    case CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE:
        return m_eLockedScreen == CScreens::STIPA_NUMERICAL || m_eLockedScreen == CScreens::STIPA_MF_TABLE;
    default:
        return false;
    }
}

void CStipaVisibleHandler::unlockPostProcForwarding()
{
    // Sends the stored state of all three screens, which makes up for messages held back during
    // the lock.
    for (CParams::Enum eId : {CParams::STIPA_NUMERIC_SCREEN_VISIBLE, CParams::STIPA_MTF_SCREEN_VISIBLE,
                              CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE})
        CoreOutbox.sendToPostProcBypassChecks(eId, ParamData.getValue(eId));
    m_bLocked = false;
}

// The post-processing itself ends the lock with this message, whose value is not used.
void CStipaUnlockForwardingVisibleHandler::handlePostProcParam(CStdMsg& msg)
{
    (void)msg;
    StipaVisibleHandler.unlockPostProcForwarding();
}

// ---------------------------------------------------------------------------

void CStipaDeleteAvrgCyclesHandler::handleUiParam(CStdMsg& msg)
{
    StipaResultDataManager().resetResult();
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

CStipaMeasSeriesEnableHandler::CStipaMeasSeriesEnableHandler()
    : CMeasSeriesEnableHandlerBase(CParams::STIPA_MEAS_SERIES_ENABLED, CMeasFunction::STIPA, &StipaResultDataManagerObj)
{
}

void CStipaMeasSeriesEnableHandler::sendToProcessing(CStdMsg& msg)
{
    CoreOutbox.sendToPostProc(msg);
}

// ---------------------------------------------------------------------------

void CStipaAverageDataHandler::completeRecord(CStipaAveraging::SData& rec)
{
    rec.AverageValue.Value = CStipaUnit::convert(rec.AverageValue.Value);
    // The maximum starts as undefined, so it still is if no cycle has a value.
    float f32Max = -0.0f;
    float f32Min = 100.0f;
    for (CStipaAveragingCycle::SData& cycle : rec.Cycles)
    {
        cycle.StiValue = CStipaUnit::convert(cycle.StiValue);
        // An undefined cycle is left out; as negative zero it would otherwise become the minimum.
        if (isUndefined(cycle.StiValue))
            continue;
        if (cycle.StiValue > f32Max)
            f32Max = cycle.StiValue;
        if (cycle.StiValue < f32Min)
            f32Min = cycle.StiValue;
    }
    // Taken from converted values, so the spread is in the shown unit. Cycles of 0.62, 0.58 and
    // one undefined give 0.04.
    rec.DeltaValue.Value = isUndefined(f32Max) ? -0.0f : f32Max - f32Min;
}

void CStipaAverageDataHandler::handlePostProcParam(CStdMsg& msg)
{
    // A message without a complete record is passed on as it came.
    if (auto* pRec = recordOf<CStipaAveraging::SData>(msg))
        completeRecord(*pRec);
    CoreOutbox.sendToAllUis(msg);
}

void CStipaAverageDataHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFromPostProc(eId, u32Client);
}

void CStiMfTableHandler::handlePostProcParam(CStdMsg& msg)
{
    // The answer carries the client number given with the request, which tells a remote request
    // from a display's.
    if (msg.getClient() == CLIENT_ID_ASCII_REMOTE)
        CoreOutbox.sendToAsciiRemote(msg);
    else
        CoreOutbox.sendToUi(msg);
}

void CStiMfTableHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFromPostProc(eId, u32Client);
}

void CStiMfTableHandler::handleAsciiRemoteRequest(CParams::Enum eId)
{
    requestFromPostProc(eId, CLIENT_ID_ASCII_REMOTE);
}

void CStipaRemoteResultHandler::handleAsciiRemoteRequest(CParams::Enum eId)
{
    requestFromPostProc(eId, CLIENT_ID_ASCII_REMOTE);
}

void CStipaRemoteResultHandler::handlePostProcParam(CStdMsg& msg)
{
    auto* pRec = recordOf<CRemoteStipaResult::SData>(msg);
    if (pRec == nullptr)
    {
        // The remote still gets an answer, in the form of an error, and the unusable payload is
        // released.
        msg.freePayload();
        CoreOutbox.sendAsciiRemoteSetResponse(CParams::STIPA_REMOTE_RESULT, CRemoteResponseError::INTERNAL_MEMORY_ERROR);
        return;
    }
    pRec->StiUnit = ParamData.getValue(CParams::UNITS_STI);
    // The post-processing delivers the index unconverted; the unit written above tells the remote
    // how to read these two values.
    pRec->Sti = CStipaUnit::convert(pRec->Sti);
    pRec->StiCorrected = CStipaUnit::convert(pRec->StiCorrected);
    pRec->LAS = StiLASValueHandler.stored().Value;
    // Rated from the value kept in StiValueHandler, not from the record, whose values have just
    // been converted.
    const uint64_t u64Rating = CStiRatingHandler::getRatingAsUInt64();
    pRec->Rating.ValueRating = static_cast<uint32_t>(u64Rating);
    pRec->Rating.BarRating = static_cast<uint32_t>(u64Rating >> 32);
    pRec->RunStatus = RunStatusManager.getStatus();
    CoreOutbox.sendToAsciiRemote(msg);
}
}  // namespace Qor_Engine
