#pragma once
// The weather transactions of the remote-core link. Every weather message
// that leaves for the remote service becomes a request with a sync record
// { transaction id, sync id }; its payload stays here until the answer with
// the same transaction id comes back, which is then turned into the message
// the core expects, with that payload. Only the parameters of the tables
// below travel on the remote-core socket.
//
// Requests are pushed by every thread that sends to the socket, answers come
// on the socket's receiving thread: the transaction table has its mutex.

#include "CParams.h"
#include "Payloads/WeatherRecords.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBase.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace Qor_Engine
{
class CKoltCoreCtrlFilter
{
public:
    using SSync = CKoltWeatherLoopSyncData::SData;

    static constexpr uint32_t NUM_TRANSACTIONS = 128;
    static constexpr uint32_t TABLE_SIZE = CParams::ENUM_N;  // 1094
    static constexpr uint32_t SYNC_ID_N = CKoltWeatherSyncId::ENUM_N;
    static constexpr uint32_t NO_SYNC_ID = 0;
    static constexpr uint16_t OPCODE_NO_SENSOR_ACCESS = 1;

    // eOwner: the sender of the messages the filter sends itself; socket:
    // where its own requests go (the remote-core socket).
    CKoltCoreCtrlFilter(EThreadXID eOwner, CThreadCommBase& socket);
    ~CKoltCoreCtrlFilter();
    CKoltCoreCtrlFilter(const CKoltCoreCtrlFilter&) = delete;
    CKoltCoreCtrlFilter& operator=(const CKoltCoreCtrlFilter&) = delete;

    // Outgoing: opens a transaction for msgIn and builds the request msgOut
    // and its sync record. True when both are ready to send; msgIn's payload
    // then belongs to the transaction.
    bool pushAndTranslate(CStdMsg& msgIn, CStdMsg& msgOut, SSync& sync);
    // An answer of the remote service as the message for the core; false
    // when the core gets nothing.
    bool popAndTranslate(CStdMsg& msgIn, CStdMsg& msgOut);
    // A request that could not be sent: its transaction is released.
    void onMsgSendFailure(const SSync& sync);
    void notifyRemoteHasStarted() {}

    // The tables; 0 (or empty) outside them.
    uint32_t getSyncId(uint32_t u32Param) const;
    CParams::Enum translateInternalParam(uint32_t u32Param) const;
    CParams::Enum translateSyncIdToParam(uint32_t u32SyncId) const;
    static const char* getParamName(uint32_t u32Param);

    // For the tests and the diagnostics: transactions in use.
    uint32_t transactionsInUse() const;
    CWeatherSensorConnectionStatus::Enum lastStatus() const { return m_eLastStatus; }

private:
    using PfnPayload = bool (CKoltCoreCtrlFilter::*)(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync);
    using PfnAnswer = bool (CKoltCoreCtrlFilter::*)(CStdMsg& msgIn, CStdMsg& msgOut);

    struct STransaction
    {
        bool bInUse = false;
        uint32_t u32TransactionId = 0;
        uint32_t u32SyncId = 0;
        uint64_t u64TimeStamp = 0;
        hheapobj_t hPayload;
    };

    void initializeSyncTables();
    void registerPatFn(uint32_t u32Param, PfnAnswer pfn);
    void registerSetOutMsgPyldFn(uint32_t u32Param, PfnPayload pfn);

    // Under the mutex.
    uint32_t findFreeEntry();
    int findFirstFree() const;
    uint32_t findOldest() const;
    int findTransactionId(uint32_t u32TransactionId) const;
    void freeEntry(uint32_t u32Index);
    hheapobj_t takeHeapObj(uint32_t u32Index);

    bool validateTransaction(const SSync& sync, CStdMsg& msgOut);

    // Payload builders.
    bool setStandardPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync);
    bool setWeatherStartPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync);
    bool setInitialScanPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync);
    bool setAccessoryScanPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync);
    bool setAccessoryStartPayload(CStdMsg& msgIn, CStdMsg& msgOut, const SSync& sync);

    // Answer handlers.
    bool onStandardAnswer(CStdMsg& msgIn, CStdMsg& msgOut);
    bool onWeatherStartAnswer(CStdMsg& msgIn, CStdMsg& msgOut);
    bool onWeatherDataAnswer(CStdMsg& msgIn, CStdMsg& msgOut);
    bool onAccessoryScanAnswer(CStdMsg& msgIn, CStdMsg& msgOut);
    bool onConnectionStatusAnswer(CStdMsg& msgIn, CStdMsg& msgOut);
    bool onInitialScanAnswer(CStdMsg& msgIn, CStdMsg& msgOut);

    static uint32_t getScanAttributes(uint32_t u32Pin2) { return u32Pin2 != 0 ? 1 : 0; }
    // The list and data of an answer into a recording weather record, after
    // its head.
    static void transferDataResponse(const CWeatherListAndData::SData& answer, CRecordingWeatherData::SData& record);
    // A connection-status request when the list and data say the status may
    // have changed.
    void requestStatusIfChanged(const CWeatherListAndData::SData& answer);
    void pushKoltCoreMessage(CStdMsg& msg);
    void sendUIntParamToCore(CParams::Enum eParam, uint32_t u32Value);

    const EThreadXID m_eOwner;
    CThreadCommBase& m_Socket;

    std::array<uint8_t, TABLE_SIZE> m_au8SyncIdTable{};
    std::array<CParams::Enum, TABLE_SIZE> m_aeRequestTable{};
    std::array<PfnPayload, TABLE_SIZE> m_apfnPayload{};
    std::array<PfnAnswer, TABLE_SIZE> m_apfnAnswer{};
    std::array<CParams::Enum, SYNC_ID_N> m_aeSyncIdToParam{};

    mutable std::mutex m_Mutex;
    std::array<STransaction, NUM_TRANSACTIONS> m_aTransactions{};
    uint32_t m_u32TransactionCounter = 0;
    CWeatherSensorConnectionStatus::Enum m_eLastStatus = CWeatherSensorConnectionStatus::NONE;
    uint32_t m_u32LastSensorCount = 0;
};
}  // namespace Qor_Engine
