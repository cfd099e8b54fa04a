/*
 * Turns weather messages into requests for the remote service and its answers back into core
 * messages, tied together by an entry in a fixed transaction table. On the way out,
 * pushAndTranslate opens an entry, parks the sender's payload there and lets a builder picked by
 * parameter fill the request. On the way back, popAndTranslate picks a handler by answer
 * parameter, and validateTransaction closes the entry and hands the parked payload on. Some
 * handlers then push follow-up requests through the same socket, so they must run without the
 * table's mutex.
 */
#include "AsciiRemoteCtrl/KoltCoreCtrlFilter.h"

#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/MsgTracingItf.h"

#include <cstring>
#include <vector>

namespace Qor_Engine
{
namespace
{
using P = CParams;
using S = CKoltWeatherSyncId;
using C = CKoltCoreCtrlFilter;

// Marks an entry or a result that has no payload. It is written explicitly wherever an entry is
// reset, so nothing depends on what a default-built handle contains.
constexpr hheapobj_t kNoPayload{INVALID_PAYLOAD_HEAPOBJECT};

// The data bytes of a message's payload of the record's size, or nullptr.
template <class TData>
TData* payloadOf(const CStdMsg& msg)
{
    // A block larger than the record is accepted, a smaller one is refused, so callers may read
    // every field once the pointer is not null. The pointer is borrowed: it is valid only while
    // the message's payload is not freed.
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(TData))
        return nullptr;
    return static_cast<TData*>(h.dataptr());
}

// A zeroed payload of the record's size; INVALID_PAYLOAD_HEAPOBJECT when the
// heap is full.
template <class TData>
hheapobj_t newPayload(TData*& pData)
{
    // Callers test pData, not the handle, to see whether the allocation worked. Until the handle
    // is given to a message with setHHeapobj, nobody else will free the block.
    const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
    pData = static_cast<TData*>(h.dataptr());
    if (pData != nullptr)
        std::memset(pData, 0, sizeof(TData));
    return h;
}

const char* senderName(const CStdMsg& msg)
{
    return CThreadBaseData::getThreadName(msg.getSource());
}
}  // namespace

C::CKoltCoreCtrlFilter(EThreadXID eOwner, CThreadCommBase& socket) : m_eOwner(eOwner), m_Socket(socket)
{
    // 0 is the "no translation" value in both parameter tables; validateTransaction relies on it
    // to tell answers the core must not see.
    m_aeRequestTable.fill(static_cast<P::Enum>(0));
    m_aeSyncIdToParam.fill(static_cast<P::Enum>(0));
    for (STransaction& t : m_aTransactions)
        t.hPayload = kNoPayload;
    initializeSyncTables();
}

C::~CKoltCoreCtrlFilter()
{
    // Payloads still parked here belong to the table, since their senders gave them up when the
    // push succeeded.
    for (STransaction& t : m_aTransactions)
        t.hPayload.free();
}

void C::initializeSyncTables()
{
    // One row drives three tables, all indexed by the outgoing parameter: sync id, request
    // parameter and payload builder. A parameter needs its row here to travel at all, because
    // pushAndTranslate refuses anything whose sync id is 0.
    struct SRow
    {
        P::Enum eOut;
        S::Enum eSyncId;
        P::Enum eRequest;
        PfnPayload pfnPayload;
    };
    // Several parameters share one request and differ only in the sync id they carry: split, close
    // file, resume and accessory close all leave as SLM_KOLT_REC_WEATHER_LOOP_CMD. Conversely, the
    // accessory scan and the post-initial-scan data share ACCESSORY_SCAN, so their answers give
    // the core the same parameter.
    static const SRow kaRows[] = {
        {P::SLM_RECORDING_WEATHER_START, S::RECORDING_START, P::SLM_KOLT_REC_WEATHER_START_REQ,
         &C::setWeatherStartPayload},
        {P::SLM_RECORDING_WEATHER_DATA, S::RECORDING_DATA, P::SLM_KOLT_REC_WEATHER_DATA_REQ, &C::setStandardPayload},
        {P::SLM_RECORDING_WEATHER_SPLIT, S::RECORDING_SPLIT, P::SLM_KOLT_REC_WEATHER_LOOP_CMD, &C::setStandardPayload},
        {P::RECORDING_WEATHER_CLOSE_FILE, S::RECORDING_CLOSE_FILE, P::SLM_KOLT_REC_WEATHER_LOOP_CMD,
         &C::setStandardPayload},
        {P::WEATHER_SENSOR_CONNECTION_STATUS, S::CONNECTION_STATUS, P::KOLT_WEATHER_SENSOR_CONN_STATUS_REQ,
         &C::setStandardPayload},
        {P::WEATHER_SENSOR_INITIAL_SCAN, S::INITIAL_SCAN, P::KOLT_WEATHER_SENSOR_INITIAL_SCAN_REQ,
         &C::setInitialScanPayload},
        {P::SLM_RECORDING_WEATHER_RESUME, S::RECORDING_RESUME, P::SLM_KOLT_REC_WEATHER_LOOP_CMD,
         &C::setStandardPayload},
        {P::WEATHER_SENSOR_ACCESSORY_SCAN, S::ACCESSORY_SCAN, P::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_REQ,
         &C::setAccessoryScanPayload},
        {P::WEATHER_ACCESSORY_POST_INITIAL_SCAN_DATA, S::ACCESSORY_SCAN,
         P::KOLT_WEATHER_ACCESSORY_POST_INITIAL_SCAN_DREQ, &C::setStandardPayload},
        {P::SLM_ACCESSORY_WEATHER_DATA, S::ACCESSORY_DATA, P::SLM_KOLT_REC_WEATHER_DATA_REQ, &C::setStandardPayload},
        {P::ACCESSORY_WEATHER_MEAS_OPEN, S::ACCESSORY_MEAS_OPEN, P::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_REQ,
         &C::setAccessoryStartPayload},
        {P::ACCESSORY_WEATHER_MEAS_CLOSE, S::ACCESSORY_MEAS_CLOSE, P::SLM_KOLT_REC_WEATHER_LOOP_CMD,
         &C::setStandardPayload},
    };
    for (const SRow& row : kaRows)
    {
        // The sync id is kept in a byte, so its values must stay below 256.
        m_au8SyncIdTable[row.eOut] = static_cast<uint8_t>(row.eSyncId);
        m_aeRequestTable[row.eOut] = row.eRequest;
        registerSetOutMsgPyldFn(row.eOut, row.pfnPayload);
    }
    // What reaches the core for an answer of each sync id; 0: nothing.
    m_aeSyncIdToParam[S::RECORDING_START] = P::SLM_RECORDING_WEATHER_START;
    m_aeSyncIdToParam[S::RECORDING_DATA] = P::SLM_RECORDING_WEATHER_DATA;
    m_aeSyncIdToParam[S::RECORDING_SPLIT] = P::SLM_RECORDING_WEATHER_SPLIT;
    m_aeSyncIdToParam[S::CONNECTION_STATUS] = P::WEATHER_SENSOR_CONNECTION_STATUS;
    // An initial scan is answered to the core as a connection status, which is why
    // onInitialScanAnswer can finish in onConnectionStatusAnswer.
    m_aeSyncIdToParam[S::INITIAL_SCAN] = P::WEATHER_SENSOR_CONNECTION_STATUS;
    m_aeSyncIdToParam[S::RECORDING_RESUME] = P::SLM_RECORDING_WEATHER_RESUME;
    m_aeSyncIdToParam[S::ACCESSORY_SCAN] = P::WEATHER_SENSOR_ACCESSORY_SCAN_FINISHED;
    m_aeSyncIdToParam[S::ACCESSORY_DATA] = P::SLM_ACCESSORY_WEATHER_DATA;

    // The answer table is indexed by the parameter the remote service sends, not by the one that
    // went out. Answers in the plain loop form need no handler of their own and share
    // onStandardAnswer.
    registerPatFn(P::SLM_KOLT_REC_WEATHER_START_RESP, &C::onWeatherStartAnswer);
    registerPatFn(P::SLM_KOLT_REC_WEATHER_DATA_RESP, &C::onWeatherDataAnswer);
    registerPatFn(P::SLM_KOLT_REC_WEATHER_LOOP_RESP, &C::onStandardAnswer);
    registerPatFn(P::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_RESP, &C::onStandardAnswer);
    registerPatFn(P::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP, &C::onConnectionStatusAnswer);
    registerPatFn(P::KOLT_WEATHER_SENSOR_INITIAL_SCAN_RESP, &C::onInitialScanAnswer);
    registerPatFn(P::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_RESP, &C::onAccessoryScanAnswer);
}

void C::registerPatFn(uint32_t u32Param, PfnAnswer pfn)
{
    // A parameter outside the table is ignored without a report; a later registration for the same
    // parameter replaces the earlier one.
    if (u32Param < TABLE_SIZE)
        m_apfnAnswer[u32Param] = pfn;
}

void C::registerSetOutMsgPyldFn(uint32_t u32Param, PfnPayload pfn)
{
    if (u32Param < TABLE_SIZE)
        m_apfnPayload[u32Param] = pfn;
}

uint32_t C::getSyncId(uint32_t u32Param) const
{
    return u32Param < TABLE_SIZE ? m_au8SyncIdTable[u32Param] : NO_SYNC_ID;
}

CParams::Enum C::translateInternalParam(uint32_t u32Param) const
{
    return u32Param < TABLE_SIZE ? m_aeRequestTable[u32Param] : static_cast<P::Enum>(0);
}

CParams::Enum C::translateSyncIdToParam(uint32_t u32SyncId) const
{
    return u32SyncId < SYNC_ID_N ? m_aeSyncIdToParam[u32SyncId] : static_cast<P::Enum>(0);
}

const char* C::getParamName(uint32_t u32Param)
{
    return u32Param < TABLE_SIZE ? P::m_pi8ParamNameTable[u32Param] : "";
}

uint32_t C::transactionsInUse() const
{
    // Takes the mutex itself, so it must not be called from code that already holds it: std::mutex
    // is not recursive.
    std::lock_guard lock(m_Mutex);
    uint32_t n = 0;
    for (const STransaction& t : m_aTransactions)
        n += t.bInUse ? 1 : 0;
    return n;
}

// ---- transaction table, under the mutex ----

int C::findFirstFree() const
{
    for (uint32_t u = 0; u < NUM_TRANSACTIONS; ++u)
        if (!m_aTransactions[u].bInUse)
            return static_cast<int>(u);
    return -1;
}

// Meaningful only when every entry is in use: a freed entry has time stamp 0 and would win the
// comparison. findFreeEntry therefore calls it only after findFirstFree has returned -1.
uint32_t C::findOldest() const
{
    // Entries stamped within one tick of the clock are told apart by their
    // transaction ids, which count up.
    uint32_t uOldest = 0;
    for (uint32_t u = 1; u < NUM_TRANSACTIONS; ++u)
    {
        const STransaction& t = m_aTransactions[u];
        const STransaction& o = m_aTransactions[uOldest];
        // For example, of two entries stamped 500 with ids 41 and 40, the one with id 40 is taken
        // as older.
        if (t.u64TimeStamp < o.u64TimeStamp ||
            (t.u64TimeStamp == o.u64TimeStamp && t.u32TransactionId < o.u32TransactionId))
            uOldest = u;
    }
    return uOldest;
}

// Always yields a usable index, if need be at the cost of the oldest transaction and its payload.
// The entry is not marked as used here; the caller must do so before it releases the mutex, or
// another thread could get the same index.
uint32_t C::findFreeEntry()
{
    const int iFree = findFirstFree();
    if (iFree >= 0)
        return static_cast<uint32_t>(iFree);
    // Every entry waits for an answer: the oldest gives up its place, and its
    // late answer finds nothing.
    const uint32_t uOldest = findOldest();
    ZEL_LOG(WARNING, "KOLT CORE FILTER: all %u transactions open, transaction %u (sync id %u) dropped",
            NUM_TRANSACTIONS, m_aTransactions[uOldest].u32TransactionId, m_aTransactions[uOldest].u32SyncId);
    freeEntry(uOldest);
    return uOldest;
}

int C::findTransactionId(uint32_t u32TransactionId) const
{
    // bInUse is tested first because a freed entry keeps id 0 and must not match.
    for (uint32_t u = 0; u < NUM_TRANSACTIONS; ++u)
        if (m_aTransactions[u].bInUse && m_aTransactions[u].u32TransactionId == u32TransactionId)
            return static_cast<int>(u);
    return -1;
}

void C::freeEntry(uint32_t u32Index)
{
    if (u32Index >= NUM_TRANSACTIONS)
        return;
    STransaction& t = m_aTransactions[u32Index];
    // Frees whatever payload the entry still holds. Code that has passed the payload on, or never
    // owned it, must put kNoPayload into the entry beforehand, or the block is freed under its new
    // owner.
    t.hPayload.free();
    t = STransaction{};
    t.hPayload = kNoPayload;
}

hheapobj_t C::takeHeapObj(uint32_t u32Index)
{
    if (u32Index >= NUM_TRANSACTIONS || !m_aTransactions[u32Index].bInUse)
        return kNoPayload;
    const hheapobj_t h = m_aTransactions[u32Index].hPayload;
    // Clearing the handle moves ownership to the caller, so the freeEntry that follows leaves the
    // payload alone.
    m_aTransactions[u32Index].hPayload = kNoPayload;
    return h;
}

// ---- outgoing ----

bool C::pushAndTranslate(CStdMsg& msgIn, CStdMsg& msgOut, SSync& sync)
{
    // Order matters here: the entry is opened first, since the builder needs the finished sync
    // record; the builder then reads msgIn's payload; only after it succeeds does the payload
    // change owner.
    const uint32_t u32Param = msgIn.id();
    const uint32_t u32SyncId = getSyncId(u32Param);
    if (u32SyncId == NO_SYNC_ID)
        return false;
    const PfnPayload pfnPayload = m_apfnPayload[u32Param];
    uint32_t uEntry = 0;
    {
        std::lock_guard lock(m_Mutex);
        uEntry = findFreeEntry();
        STransaction& t = m_aTransactions[uEntry];
        t.bInUse = true;
        // The stamp serves only to find the oldest entry when the table is full. No entry expires
        // by age: an unanswered one keeps its place and payload until it is displaced, its send
        // fails or the filter is destroyed.
        t.u64TimeStamp = MsgTracingItf::GetTraceMsgTimeStamp();
        // 0xFFFFFFFF is never used: after 0xFFFFFFFE the count starts again.
        m_u32TransactionCounter = m_u32TransactionCounter >= 0xFFFFFFFEu ? 0 : m_u32TransactionCounter;
        // Ids run from 1 to 0xFFFFFFFE: with the counter at 0xFFFFFFFE the line above sets it to 0
        // and this gives 1. Id 0 is never handed out, so an all-zero sync record matches no
        // transaction.
        t.u32TransactionId = ++m_u32TransactionCounter;
        t.u32SyncId = u32SyncId;
        t.hPayload = msgIn.hasPayload() ? msgIn.hheapobj() : kNoPayload;
        sync.TransactionId = t.u32TransactionId;
        sync.SyncId = static_cast<uint16_t>(u32SyncId);
        sync.OpCode = 0;
    }
    // The request keeps the source and client of the original message; only the parameter is
    // translated.
    msgOut.setup(translateInternalParam(u32Param), msgIn.getSource(), msgIn.getClient());
    bool bBuilt = false;
    if (pfnPayload == nullptr)
        ZEL_LOG(ERROR, "KOLT CORE FILTER: Failed to call payload translate and set  - NO handler for: %u : %s",
                u32Param, getParamName(u32Param));
    else
        bBuilt = (this->*pfnPayload)(msgIn, msgOut, sync);
    if (!bBuilt)
    {
        // The payload stays the sender's, who frees it.
        std::lock_guard lock(m_Mutex);
        // Without this line freeEntry would free a payload that the sender is about to free as
        // well.
        m_aTransactions[uEntry].hPayload = kNoPayload;
        freeEntry(uEntry);
        return false;
    }
    // From here on msgIn no longer owns its payload, so a caller that frees msgIn afterwards does
    // not take it away from the transaction.
    msgIn.payloadForwarded();
    if (msgIn.hasSilentSendFailure())
        msgOut.setSilentSendFailure();
    return true;
}

bool C::setStandardPayload(CStdMsg& /*msgIn*/, CStdMsg& msgOut, const SSync& sync)
{
    // The sync record travels in the message's 64-bit value, so these requests need no heap block.
    // The sender's payload, if any, stays parked and is not sent.
    msgOut.setValue64ByRef(&sync);
    return true;
}

bool C::setWeatherStartPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync)
{
    // The sender's record is only read here. It remains parked in the transaction and returns to
    // the core with the answer, while the remote service gets a separate, smaller set of fields.
    const auto* pStart = payloadOf<CRecordingWeatherStartData::SData>(msgIn);
    if (pStart == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to access heap payload data from source %s: Weather start not sent to KOLT",
                senderName(msgIn));
        return false;
    }
    CKoltWeatherStartData::SData* pOut = nullptr;
    const hheapobj_t h = newPayload(pOut);
    if (pOut == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to alloc payload for %s: Weather start not sent to KOLT", getParamName(msgIn.id()));
        return false;
    }
    pOut->Sync = sync;
    pOut->LogInterval = pStart->LogInterval;
    // Any non-zero Pin2 becomes attribute 1, and 0 stays 0; the pin value itself is not sent.
    pOut->ScanAttrib = getScanAttributes(pStart->Pin2);
    msgOut.setHHeapobj(h);
    return true;
}

bool C::setInitialScanPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync)
{
    CKoltWeatherScanReqData::SData* pOut = nullptr;
    const hheapobj_t h = newPayload(pOut);
    if (pOut == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to alloc payload for %s", getParamName(msgIn.id()));
        return false;
    }
    pOut->Sync = sync;
    // Here Pin2 is the message's plain integer value, as this message carries no record.
    pOut->ScanAttrib = getScanAttributes(msgIn.getUInt());
    msgOut.setHHeapobj(h);
    return true;
}

bool C::setAccessoryScanPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync)
{
    CWeatherAccessoryScanData::SData scan{};
    // Interval and pin arrive packed in the message's 64-bit value and are unpacked into a local
    // record, so there is no payload to check.
    msgIn.getValue64(&scan);
    CKoltWeatherStartData::SData* pOut = nullptr;
    const hheapobj_t h = newPayload(pOut);
    if (pOut == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to alloc payload for %s", getParamName(msgIn.id()));
        return false;
    }
    pOut->Sync = sync;
    pOut->LogInterval = scan.LogInterval;
    pOut->ScanAttrib = getScanAttributes(scan.Pin2);
    msgOut.setHHeapobj(h);
    return true;
}

bool C::setAccessoryStartPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync)
{
    CKoltWeatherStartData::SData* pOut = nullptr;
    const hheapobj_t h = newPayload(pOut);
    if (pOut == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to alloc payload for %s", getParamName(msgIn.id()));
        return false;
    }
    pOut->Sync = sync;
    // The message's integer value is the log interval. No pin comes with it, so the scan attribute
    // is 0.
    pOut->LogInterval = msgIn.getUInt();
    pOut->ScanAttrib = 0;
    msgOut.setHHeapobj(h);
    return true;
}

void C::onMsgSendFailure(const SSync& sync)
{
    // Releases the parked payload together with the entry. An id that is no longer in the table,
    // for instance because its entry was displaced, is ignored.
    std::lock_guard lock(m_Mutex);
    const int iEntry = findTransactionId(sync.TransactionId);
    if (iEntry >= 0)
        freeEntry(static_cast<uint32_t>(iEntry));
}

// ---- answers ----

bool C::popAndTranslate(CStdMsg& msgIn, CStdMsg& msgOut)
{
    const uint32_t u32Param = msgIn.id();
    // The range check has to come before the table access, since the parameter comes from the
    // socket. msgIn's payload is left for the caller to free, and handlers may read it until they
    // return.
    const PfnAnswer pfn = u32Param < TABLE_SIZE ? m_apfnAnswer[u32Param] : nullptr;
    if (pfn == nullptr)
    {
        ZEL_LOG(ERROR, "KOLT CORE FILTER: Failed to call pop&translate - NO handler for: %u : %s", u32Param,
                getParamName(u32Param));
        return false;
    }
    return (this->*pfn)(msgIn, msgOut);
}

// Ends the transaction whenever its id is found, even if the sync id differs or the core gets
// nothing, so an answer can be used only once. On true, msgOut has the core's parameter and owns
// the parked payload; on false it holds no payload from the table.
bool C::validateTransaction(const SSync& sync, CStdMsg& msgOut)
{
    std::lock_guard lock(m_Mutex);
    const int iEntry = findTransactionId(sync.TransactionId);
    if (iEntry < 0)
        return false;
    const auto uEntry = static_cast<uint32_t>(iEntry);
    bool bDeliver = false;
    if (m_aTransactions[uEntry].u32SyncId == sync.SyncId)
    {
        // Sync ids without a row in m_aeSyncIdToParam give 0. An ACCESSORY_MEAS_OPEN answer, for
        // example, closes its entry and releases the payload, but returns false, so nothing is
        // sent to the core.
        const P::Enum eParam = translateSyncIdToParam(sync.SyncId);
        msgOut.setParam(eParam);
        const hheapobj_t h = takeHeapObj(uEntry);
        // An entry opened without a payload leaves msgOut with its parameter alone, which is still
        // a valid message to deliver.
        if (h != kNoPayload)
            msgOut.setHHeapobj(h);
        bDeliver = eParam != 0;
    }
    // A payload that nobody takes goes back to the heap with the entry.
    freeEntry(uEntry);
    if (!bDeliver)
        msgOut.freePayload();
    return bDeliver;
}

bool C::onStandardAnswer(CStdMsg& msgIn, CStdMsg& msgOut)
{
    SSync sync{};
    msgIn.getValue64(&sync);
    return validateTransaction(sync, msgOut);
}

bool C::onWeatherStartAnswer(CStdMsg& msgIn, CStdMsg& msgOut)
{
    SSync sync{};
    msgIn.getValue64(&sync);
    if (!validateTransaction(sync, msgOut))
        return false;
    if (payloadOf<CRecordingWeatherStartData::SData>(msgOut) == nullptr)
        ZEL_LOG(CRIT, "Assertion failed: data_ptr != nullptr");
    // The stations' state is asked for as soon as they run.
    CStdMsg status(P::WEATHER_SENSOR_CONNECTION_STATUS, m_eOwner, 0u);
    pushKoltCoreMessage(status);
    return true;
}

bool C::onWeatherDataAnswer(CStdMsg& msgIn, CStdMsg& msgOut)
{
    const auto* pAnswer = payloadOf<CWeatherListAndData::SData>(msgIn);
    if (pAnswer == nullptr)
        return false;
    if (!validateTransaction(pAnswer->Sync, msgOut))
        return false;
    // This is the very record the sender passed with its request. The answer is copied into it and
    // it goes back to the core, so no new block is needed.
    auto* pRecord = payloadOf<CRecordingWeatherData::SData>(msgOut);
    if (pRecord == nullptr)
    {
        ZEL_LOG(CRIT, "Assertion failed: data_ptr != nullptr");
        msgOut.freePayload();
        return false;
    }
    transferDataResponse(*pAnswer, *pRecord);
    // With no access to the sensors, the counts in the answer say nothing about a status change,
    // so no status is asked for.
    if (pAnswer->Sync.OpCode != OPCODE_NO_SENSOR_ACCESS)
        requestStatusIfChanged(*pAnswer);
    return true;
}

bool C::onAccessoryScanAnswer(CStdMsg& msgIn, CStdMsg& msgOut)
{
    const auto* pAnswer = payloadOf<CWeatherListAndData::SData>(msgIn);
    if (pAnswer == nullptr)
        return false;
    if (!validateTransaction(pAnswer->Sync, msgOut))
        return false;
    // The parked payload, if there was one, is not a weather record to fill in. It is released and
    // a new record built, and this must happen before setHHeapobj puts the new handle in its
    // place.
    msgOut.freePayload();
    CRecordingWeatherData::SData* pRecord = nullptr;
    const hheapobj_t h = newPayload(pRecord);
    if (pRecord == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to alloc payload for accessory scan finished message");
        return false;
    }
    // The accessory explorer reads only what follows the head.
    pRecord->LogIntervalMs = 1000;
    // The copy covers ListAndData only, so the interval set above survives it.
    transferDataResponse(*pAnswer, *pRecord);
    msgOut.setHHeapobj(h);
    if (pAnswer->Sync.OpCode != OPCODE_NO_SENSOR_ACCESS)
        requestStatusIfChanged(*pAnswer);
    return true;
}

bool C::onConnectionStatusAnswer(CStdMsg& msgIn, CStdMsg& msgOut)
{
    const auto* pAnswer = payloadOf<CWeatherConnectionStatus::SData>(msgIn);
    if (pAnswer == nullptr)
        return false;
    msgOut.setClient(0);
    if (!validateTransaction(pAnswer->Sync, msgOut))
        return false;
    const auto eStatus = static_cast<CWeatherSensorConnectionStatus::Enum>(pAnswer->ConnectionStatus.Status);
    const uint32_t u32Count = pAnswer->ConnectionStatus.NumOfSensors;
    // The comparison must precede the update of m_eLastStatus. It limits only the log line; the
    // status goes to the core with every valid answer.
    const bool bChanged = eStatus != m_eLastStatus;
    m_eLastStatus = eStatus;
    m_u32LastSensorCount = u32Count;
    msgOut.setUInt(eStatus);
    // Sent directly, while msgOut is sent by the caller after this returns, so the station count
    // is put in the core's queue before the status.
    sendUIntParamToCore(P::SOH_WEATHER_STATION_COUNT, u32Count);
    if (bChanged)
        ZEL_LOG(INFO, "Weather sensor connection status changed to %s (sensors: %u)",
                WeatherSensorConnectionStatus.getReportText(eStatus), u32Count);
    return true;
}

bool C::onInitialScanAnswer(CStdMsg& msgIn, CStdMsg& msgOut)
{
    const auto* pAnswer = payloadOf<CWeatherConnectionStatus::SData>(msgIn);
    // Checked before anything is pushed, so an answer with another sync id starts no accessory
    // request.
    if (pAnswer == nullptr || pAnswer->Sync.SyncId != S::INITIAL_SCAN)
        return false;
    // The accessory side learns of the scan's stations first.
    CStdMsg post(P::WEATHER_ACCESSORY_POST_INITIAL_SCAN_DATA, m_eOwner, 0u);
    pushKoltCoreMessage(post);
    return onConnectionStatusAnswer(msgIn, msgOut);
}

void C::transferDataResponse(const CWeatherListAndData::SData& answer, CRecordingWeatherData::SData& record)
{
    // Copies the whole answer, its sync record included, so ListAndData must have the same layout
    // as the answer.
    std::memcpy(&record.ListAndData, &answer, sizeof(answer));
}

// Compares the counts with the last known status and asks only where they contradict it. CONNECTED
// with 3 stations listed and 2 with data asks; FAILURE with 3 and 3 asks, as all deliver again;
// NONE asks as soon as one is listed. The answer updates m_eLastStatus, which ends the asking once
// they agree.
void C::requestStatusIfChanged(const CWeatherListAndData::SData& answer)
{
    const uint32_t u32Listed = answer.SensorsList.NumOfSensors;
    const uint32_t u32WithData = answer.WeatherData.NumOfValid;
    bool bAsk = false;
    switch (m_eLastStatus)
    {
    case CWeatherSensorConnectionStatus::NONE:
        bAsk = u32Listed != 0;
        break;
    case CWeatherSensorConnectionStatus::CONNECTED:
        bAsk = u32Listed != u32WithData;
        break;
    case CWeatherSensorConnectionStatus::FAILURE:
        bAsk = u32Listed == u32WithData;
        break;
    }
    if (!bAsk)
        return;
    CStdMsg status(P::WEATHER_SENSOR_CONNECTION_STATUS, m_eOwner, 0u);
    pushKoltCoreMessage(status);
}

void C::pushKoltCoreMessage(CStdMsg& msg)
{
    msg.setSource(m_eOwner);
    // Goes through the socket's send and so back into pushAndTranslate: follow-up requests get a
    // transaction like any other, and are held or dropped under the same rules.
    m_Socket.send(msg);
}

void C::sendUIntParamToCore(CParams::Enum eParam, uint32_t u32Value)
{
    CStdMsg msg(eParam, m_eOwner, u32Value);
    // A refused message still owns its payload, so it is freed on this side.
    if (ICommQSCore()->send(msg) != 0)
        msg.freePayload();
}
}  // namespace Qor_Engine
