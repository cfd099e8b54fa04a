#pragma once
// Kolt's copy of the few measurement-program values that the control API
// needs on every line or for every greeting: the serial number and firmware
// version, the gliding times and percentiles of the wideband queries, the
// spectrum hold time, the measurement function and the program-lost state.
//
// The copy is valid only when every item has arrived since the last reset.
// A synchronisation (syncMirror, run by the control worker) resets it and
// queries each item on the control socket; ZelNonTA's answers, and the changes
// it sends there on its own, come in on the control socket's thread through
// the setters. The server's thread and the stream threads read it.

#include "CParams.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class mirrordata_exception : public std::exception
{
public:
    enum ECause : int
    {
        NO_EXCEPTION = 0,
        NOT_INITIALIZED = 1,
        EQ_TIME_INDEX = 2,
        PERCENTILE_INDEX = 3,
    };
    explicit mirrordata_exception(int iCause) : m_iCause(iCause) {}
    const char* what() const noexcept override;
    int cause() const noexcept { return m_iCause; }

private:
    int m_iCause;
};

// Logs the cause at DEBUG and throws.
[[noreturn]] void throwMirrorDataException(int iCause);

// What the mirror needs of the program around it. The program sets its own
// links once, before its threads start; until then every query fails and
// nothing reaches the stream core.
class CMirrorLinks
{
public:
    virtual ~CMirrorLinks() = default;
    // A query to ZelNonTA on the control socket; negative when it was lost.
    // The payload is freed in every case.
    virtual int sendQueryToMfCore(CStdMsg& msg) = 0;
    // The answer wait of the queries: cleared before each query, and set by
    // the control socket's thread when an answer has been handled.
    virtual void resetQueryAnswer() = 0;
    // True when an answer came in time; a time of 0 is the wait's default.
    virtual bool waitForQueryAnswer(int64_t i64TimeoutMs) = 0;
    // ZelNonTA has lost its program: the stream core ends the open streams.
    virtual void sendToStreamCore(CStdMsg& msg) = 0;
    // Writes the configuration documentation files (once per process).
    virtual void writeConfigDocumentation(EThreadXID eSender) = 0;
    // Posts to the control worker's queue; negative when it was lost.
    virtual int sendToControlWorker(CStdMsg& msg) = 0;
    // The result of a synchronous synchronisation, for the configuration
    // load that waits for it.
    virtual void synchronousSyncDone(uint32_t u32Result) = 0;
    // The measurement function has arrived, for a measurement-function or
    // configuration load that waits for the mirror to follow.
    virtual void measFunctionMirrored() = 0;
    // An error of ZelNonTA that no command waits for, for the client to
    // read from the control API's error queue.
    virtual void queueError(uint32_t u32Number) = 0;
};

class CMirrorData
{
public:
    // Bits of the update mask, one per item.
    static constexpr uint32_t MASK_GLIDING_TIMES = 0x0000000F;   // bits 0..3
    static constexpr uint32_t MASK_PERCENTILES = 0x00007F00;     // bits 8..14
    static constexpr uint32_t MASK_FW_VERSION = 1u << 16;
    static constexpr uint32_t MASK_SERIAL_NUMBER = 1u << 17;
    static constexpr uint32_t MASK_MEAS_FUNCTION = 1u << 20;
    static constexpr uint32_t MASK_SPECTRUM_HOLD_TIME = 1u << 21;
    static constexpr uint32_t MASK_PROGRAM_LOST = 1u << 31;
    static constexpr uint32_t MASK_COMPLETE = MASK_GLIDING_TIMES | MASK_PERCENTILES | MASK_FW_VERSION |
                                              MASK_SERIAL_NUMBER | MASK_MEAS_FUNCTION | MASK_SPECTRUM_HOLD_TIME |
                                              MASK_PROGRAM_LOST;
    static_assert(MASK_COMPLETE == 0x80337F0F);

    static constexpr unsigned NUM_GLIDING_TIMES = 4;
    static constexpr unsigned NUM_PERCENTILES = 7;
    // Texts of the greeting and of "*IDN?": at most this many characters.
    static constexpr std::size_t MAX_TEXT_LENGTH = 115;
    // The answer wait of one query (the control socket's sync default).
    static constexpr int64_t QUERY_TIMEOUT_MS = 1000;

    // syncMirror modes.
    enum ESyncMode : uint32_t
    {
        SYNC_ALL = 0,
        // After a configuration load: the measurement function comes through
        // PavoCore and is not queried.
        SYNC_SYNCHRONOUS = 1,
    };

    // The measurement decimals of the replies ("MEASure:DECImals").
    struct cmdMeasureDecimalsChdatSeq
    {
        enum eMeasureDecimals : uint32_t
        {
            LCD = 0,
            EXTENDED = 1,
        };
    };

    // One entry of the synchronisation list.
    struct SPidToQuery
    {
        CParams::Enum eParam;
        bool bSkipInSynchronousMode;
    };
    static const SPidToQuery m_pidsToQuery[];

    CMirrorData();
    CMirrorData(const CMirrorData&) = delete;
    CMirrorData& operator=(const CMirrorData&) = delete;

    // nullptr restores the links that fail every query.
    void setLinks(CMirrorLinks* pLinks);
    CMirrorLinks& links() const { return *m_pLinks.load(); }

    void getSerialAndVersion(std::string& strSerial, std::string& strVersion) const;
    // At most size - 1 characters and a zero; the count copied (0 without a buffer).
    std::size_t getSerial(char* pszBuffer, std::size_t size) const;
    std::size_t getVersion(char* pszBuffer, std::size_t size) const;

    // The getters throw mirrordata_exception: NOT_INITIALIZED while the
    // mirror is not valid, EQ_TIME_INDEX or PERCENTILE_INDEX for a parameter
    // that is not one of the items.
    CGlidingTime::Enum getGlidingEqTime(CParams::Enum eParam) const;
    float getPercentileValue(CParams::Enum eParam) const;
    CMeasFunction::Enum getMeasureFunction() const;
    CProgramLostState::Enum getProgramLostState() const;
    // No check: a hold time before the first synchronisation is the default.
    CSlmSpectrumHoldTime::Enum getSpectrumHoldTime() const;

    // False only when the mirror is valid and ZelNonTA reports its program
    // as lost; a mirror that is not filled yet reads OK.
    bool isProgramLostStateOk() const;
    bool isValid() const;

    // Each checks that the parameter is its item's (else -1), stores the
    // value, marks the item as updated and recomputes the valid flag; 0.
    int setGlidingEqTime(CParams::Enum eParam, uint32_t u32Member);
    // A percentile outside 0..100 is refused with -1.
    int setPercentileValue(CParams::Enum eParam, float f32Percent);
    int setSpectrumHoldTime(CParams::Enum eParam, uint32_t u32Member);
    int setMeasFunction(CParams::Enum eParam, uint32_t u32Member);
    // State 1 also tells the stream core, which ends its streams.
    int setProgramLostState(CParams::Enum eParam, uint32_t u32Member, EThreadXID eSender);
    // At most MAX_TEXT_LENGTH characters of the text are kept.
    int setProductVersion(CParams::Enum eParam, const char* pText, std::size_t length);
    int setProductSerialNumber(CParams::Enum eParam, const char* pText, std::size_t length);
    // Marks the item as updated without a value.
    int setUpdateMaskOnly(CParams::Enum eParam);
    // Not valid any more; the values stay.
    void resetMirror();

    // Asks ZelNonTA for the parameter and waits for the answer (1000 ms): 0,
    // or -1 when none came.
    int queryPid(CParams::Enum eParam, EThreadXID eSender, bool bSilent);
    // Resets the mirror and queries the synchronisation list in order; -1 at
    // the first query without an answer, else 0 (a mirror still not valid
    // afterwards is logged). The first walk to its end in the life of the
    // process writes the configuration documentation files.
    int syncMirror(EThreadXID eSender, uint32_t u32Mode);
    void runPostMirrorSyncInit(EThreadXID eSender);

    uint32_t getMeasureDecimals() const;
    void setMeasureDecimals(uint32_t u32Decimals);

    void debug_getUpdateMasks(uint32_t& u32Complete, uint32_t& u32Actual) const;

    // Whether the documentation files have been written in this process.
    static bool m_bRunPostMirrorSyncOnce;

private:
    // Under the mutex.
    void markUpdated(uint32_t u32Bits);
    void checkValid() const;
    static std::size_t copyText(const std::string& strText, char* pszBuffer, std::size_t size);

    mutable std::mutex m_Mutex;
    CGlidingTime::Enum m_aeGlidingTimes[NUM_GLIDING_TIMES];
    float m_af32Percentiles[NUM_PERCENTILES];
    std::string m_strFwVersion;
    std::string m_strSerialNumber;
    CMeasFunction::Enum m_eMeasFunction = CMeasFunction::SLM;
    CSlmSpectrumHoldTime::Enum m_eSpectrumHoldTime{};
    CProgramLostState::Enum m_eProgramLostState = CProgramLostState::NORMAL;
    uint32_t m_u32UpdateMask = 0;
    bool m_bValid = false;

    mutable std::mutex m_DecimalsMutex;
    uint32_t m_u32MeasureDecimals = cmdMeasureDecimalsChdatSeq::LCD;

    std::atomic<CMirrorLinks*> m_pLinks;
};

extern CMirrorData remoteMirrorData;
}  // namespace Qor_Engine
