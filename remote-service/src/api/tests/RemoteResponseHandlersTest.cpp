// The data socket's answers as reply text and error numbers: each answer as
// the socket thread hands it over, the reply of the line read back.

#include "ControlApiTestSupport.h"
#include "LogCapture.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/SensorEeprom.h"
#include "api/RemoteResponseHandlers.h"
#include "links/AnswerSyncs.h"
#include "mirror/MirrorData.h"
#include "tests/KoltTestSupport.h"
#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace remote_response_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Used as the sender of the messages built here and as the thread named to dispatchMessage(), so
// the handlers see answers as coming from the data socket.
constexpr EThreadXID kDataSocket = MFCORESOCK;

// The bit pattern is that of negative zero, which compares equal to 0.0f, so only the bits tell an
// undefined value from a real zero. memcpy sets them without a conversion. The replies below show
// such a value as dashes.
float undefinedFloat()
{
    const uint32_t u32Bits = 0x80000000u;
    float f = 0.0f;
    std::memcpy(&f, &u32Bits, sizeof(f));
    return f;
}

// The mirror's links as far as a configuration load uses them: the control
// worker either finishes its synchronous update at once or never.
class CWorkerLinks final : public CMirrorLinks
{
public:
    // When false, the request is still counted but the sync stays unset, so whoever waits for it
    // runs into the timeout.
    bool bWorkerFinishes = true;
    std::atomic<int> nSyncRequests{0};

    // The payload passes to the link with the message, so it is released here even though the
    // query is refused with -1. Otherwise the buffer count in TearDown() would not return to zero.
    int sendQueryToMfCore(CStdMsg& msg) override
    {
        msg.freePayload();
        return -1;
    }
    void resetQueryAnswer() override {}
    bool waitForQueryAnswer(int64_t) override { return false; }
    void sendToStreamCore(CStdMsg& msg) override { msg.freePayload(); }
    void writeConfigDocumentation(EThreadXID) override {}
    void queueError(uint32_t) override {}
    // Plays the control worker without a thread. The sync is set inside this call, before the
    // sender starts to wait, so a handler that waits afterwards finds the update already done.
    int sendToControlWorker(CStdMsg& msg) override
    {
        if (msg.getParam() == CParams::KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC) {
            ++nSyncRequests;
            if (bWorkerFinishes) {
                configSynchronousMirrorDataSync.set(0);
            }
        }
        // Reached for other messages and for an unfinished update as well, so the payload is
        // released on each path.
        msg.freePayload();
        return 0;
    }
    void synchronousSyncDone(uint32_t) override {}
    void measFunctionMirrored() override {}
};

// Each test gets its own handler table, so a selection or item list set in one does not reach the
// next. The mirror and the output buffer are globals and have to be reset. m_Log is declared first
// and therefore outlives the handlers, catching what they log to the end.
class CRemoteResponses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Globals may still hold what an earlier test left, so they are reset before the mirror
        // gets its links.
        resetControlApiState();
        remoteMirrorData.setLinks(&m_Links);
    }
    void TearDown() override
    {
        // The global mirror outlives the fixture; without this it would keep a pointer to the
        // destroyed m_Links.
        remoteMirrorData.setLinks(nullptr);
        resetControlApiState();
        // Leak check for each test of the fixture: a payload allocated by withPayload() has to be
        // released by the time the test ends.
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }

    struct SAnswer
    {
        // 0 means success. A code from the peer appears as 1000 plus the code, so 3 reads 1003,
        // while 600, 601 and 751 are numbers the handlers set themselves.
        unsigned u32Error;
        // Tells whether the answer ends the waiting command. It is independent of the error: an
        // answer may fail and still complete.
        bool bComplete;
        std::string strReply;
    };

    // One answer through the table; the reply it left, the buffer emptied.
    SAnswer dispatch(CStdMsg msg)
    {
        // Handlers write into one shared buffer, so it is emptied first and strReply holds only
        // the text of this answer.
        remoteOutputBuffer.clear();
        SAnswer a{};
        a.u32Error = m_Handlers.dispatchMessage(msg, kDataSocket, a.bComplete);
        // Released only after the handler has read it. A message with a payload can therefore be
        // dispatched once; the calls below build a new one each time.
        msg.freePayload();
        a.strReply = remoteOutputBuffer.c_str();
        return a;
    }
    // Copies the raw bytes of the record, so TData has to be trivially copyable. The buffer size
    // follows TData, which lets the tests pass their own layouts, such as SModel or SSohRecord, in
    // place of the real record.
    template <class TData>
    static CStdMsg withPayload(CParams::Enum eParam, const TData& data)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
        std::memcpy(h.dataptr(), &data, sizeof(TData));
        return CStdMsg(eParam, kDataSocket, h);
    }
    // The answered parameter and its code travel as two 32-bit words inside the message's 64-bit
    // value. No payload is allocated, so the result can go straight to answersNoCommand() without
    // being released.
    static CStdMsg setResponse(CParams::Enum eAnswered, uint32_t u32Code)
    {
        CStdMsg msg(CParams::REMOTE_SET_RESPONSE, kDataSocket);
        const CRemoteSetResponse::SData answer{static_cast<uint32_t>(eAnswered), u32Code};
        msg.setValue64ByRef(&answer);
        return msg;
    }
    // The rest of the record is zero. Status 0 reads OK, 1 LOW and 2 OVLD in the replies.
    static CRemSlmWbResult::SData wideband(float f32Value, CUnits::Enum eUnit, uint8_t u8Status)
    {
        CRemSlmWbResult::SData d{};
        d.Value = f32Value;
        d.Unit = eUnit;
        d.Attr.RangeViolation = u8Status;
        return d;
    }

    CLogCapture m_Log;
    CWorkerLinks m_Links;
    CRemoteResponseHandlers m_Handlers{remoteMirrorData};
};

// Code 0 stays 0 and a known code gets 1000 added, so 5 becomes 1005. 9999 has no translation and
// ends as 751 with one log entry, but the command is still completed. REMOTE_HAS_STARTED is an
// announcement and completes nothing.
TEST_F(CRemoteResponses, SetResponsesBecomeTheCommandsErrorNumber)
{
    const struct
    {
        CParams::Enum eAnswered;
        uint32_t u32Code;
        unsigned u32Error;
        bool bComplete;
    } aCases[] = {
        {CParams::REMOTE_STAR_RESET, 0, 0, true},
        {CParams::REMOTE_STAR_RESET, 5, 1005, true},
        {CParams::UI_RUNSTAT_EVENT, 2, 1002, true},
        {CParams::REMOTE_STAR_RESET, 9999, 751, true},
        {CParams::REMOTE_HAS_STARTED, 0, 0, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.eAnswered << " code " << c.u32Code);
        const SAnswer a = dispatch(setResponse(c.eAnswered, c.u32Code));
        EXPECT_EQ(a.u32Error, c.u32Error);
        EXPECT_EQ(a.bComplete, c.bComplete);
        EXPECT_EQ(a.strReply, "");
    }
    EXPECT_EQ(m_Log.count(ERROR, "Exception in translateRemSetRespErrorToAsciiRemoteErrorCode: enum 9999"), 1u);
    // The same decision as bComplete, available before the message is dispatched; the two have to
    // agree.
    EXPECT_TRUE(m_Handlers.answersNoCommand(setResponse(CParams::REMOTE_HAS_STARTED, 0)));
    EXPECT_FALSE(m_Handlers.answersNoCommand(setResponse(CParams::REMOTE_STAR_RESET, 0)));

    // The backup export answers its own wait, not the command's.
    resetRemoteWaitForBackupResponseResponseFromCore();
    // The wait was reset just before, so a result from an earlier export cannot satisfy it.
    EXPECT_TRUE(m_Handlers.answersNoCommand(setResponse(CParams::BACKUP_EXPORT, 3)));
    // Dispatching stores the export's result for its own waiter and leaves the command open. The
    // wait below starts afterwards, so the result must be kept until it is fetched: code 3 arrives
    // as 1003.
    const SAnswer backup = dispatch(setResponse(CParams::BACKUP_EXPORT, 3));
    EXPECT_FALSE(backup.bComplete);
    EXPECT_EQ(remoteWaitForBackupResponseResponseFromCore(100), 1003u);
}

// The handler asks the control worker for a mirror update and waits for it before it completes the
// command, so a query that follows the load reads the new configuration.
TEST_F(CRemoteResponses, AConfigurationLoadIsAnsweredAfterTheMirrorFollowed)
{
    const SAnswer a = dispatch(setResponse(CParams::CONFIG_LOAD_FINISH, 0));
    EXPECT_EQ(m_Links.nSyncRequests.load(), 1);
    EXPECT_TRUE(a.bComplete);
    EXPECT_EQ(a.u32Error, 0u);
    EXPECT_EQ(m_Log.count(ERROR, "Timeout while waiting for mirror data update finished event"), 0u);

    // A worker that does not finish holds the answer 10 s, then it goes on.
    m_Links.bWorkerFinishes = false;
    // A steady clock, so that setting the system time during the wait cannot distort the measured
    // span.
    const auto tp = std::chrono::steady_clock::now();
    const SAnswer late = dispatch(setResponse(CParams::CONFIG_LOAD_FINISH, 4));
    const auto elapsed = std::chrono::steady_clock::now() - tp;
    // The lower bound proves that the full wait was served; the upper one leaves 2 s for a busy
    // machine. This makes the test run for at least 10 s.
    EXPECT_GE(elapsed, std::chrono::milliseconds(10000));
    EXPECT_LT(elapsed, std::chrono::milliseconds(12000));
    EXPECT_TRUE(late.bComplete);
    // The timeout is only logged. The error is still the peer's own code, 4 turned into 1004.
    EXPECT_EQ(late.u32Error, 1004u);
    EXPECT_EQ(m_Log.count(ERROR, "Timeout while waiting for mirror data update finished event"), 1u);
}

// The unit chooses the notation: decibels are fixed point with one decimal, or three when
// extended, and volts use an exponent with three or five. An undefined value outranks the status:
// with status 2 it reads UNDEF, not OVLD.
TEST_F(CRemoteResponses, LevelsWithUnitAndStatus)
{
    using D = CMirrorData::cmdMeasureDecimalsChdatSeq;
    const struct
    {
        CRemSlmWbResult::SData result;
        uint32_t u32Decimals;
        const char* pszReply;
    } aCases[] = {
        {wideband(94.03f, CUnits::DBSPL, 0), D::LCD, "94.0 dB, OK"},
        {wideband(94.03f, CUnits::DBSPL, 0), D::EXTENDED, "94.030 dB, OK"},
        {wideband(30.0f, CUnits::DBSPL, 1), D::LCD, "30.0 dB, LOW"},
        {wideband(140.0f, CUnits::DBSPL, 2), D::LCD, "140.0 dB, OVLD"},
        {wideband(undefinedFloat(), CUnits::DBSPL, 2), D::LCD, "-.- dB, UNDEF"},
        {wideband(0.0125f, CUnits::VOLT, 0), D::LCD, "1.250e-02 V, OK"},
        {wideband(0.0125f, CUnits::VOLT, 0), D::EXTENDED, "1.25000e-02 V, OK"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszReply);
        // Set for each row, because the mirror keeps the setting from one answer to the next.
        remoteMirrorData.setMeasureDecimals(c.u32Decimals);
        const SAnswer a = dispatch(withPayload(CParams::SLM_REM_WB_RESULT, c.result));
        EXPECT_EQ(a.u32Error, 0u);
        EXPECT_TRUE(a.bComplete);
        EXPECT_EQ(a.strReply, c.pszReply);
    }
    // An answer without its record gives 600 and no text, yet it completes the command, so the
    // caller gets an error instead of waiting further.
    const SAnswer none = dispatch(CStdMsg(CParams::SLM_REM_WB_RESULT, kDataSocket));
    EXPECT_EQ(none.u32Error, 600u);
    EXPECT_TRUE(none.bComplete);
    EXPECT_EQ(none.strReply, "");
}

TEST_F(CRemoteResponses, SpectraListTheirValuesAndTrustNoCount)
{
    CRemSlmSpectrumResult::SData s{};
    s.Values[0] = 60.0f;
    s.Values[1] = undefinedFloat();
    // An undefined band is shown as dashes in its own place and leaves the common status at the
    // end untouched.
    s.Values[2] = 70.26f;
    s.NumOfBands = 3;
    s.Unit = CUnits::DBSPL;
    // State must be set for the status to count. With 0 the reply ends in UNDEF even while
    // RangeViolation is still 2.
    s.Attr.State = 1;
    EXPECT_EQ(dispatch(withPayload(CParams::SLM_REM_SPECTRUM_RESULT, s)).strReply, "60.0,-.-,70.3 dB, OK");
    s.Attr.RangeViolation = 2;
    EXPECT_EQ(dispatch(withPayload(CParams::SLM_REM_SPECTRUM_RESULT, s)).strReply, "60.0,-.-,70.3 dB, OVLD");
    s.Attr.State = 0;
    EXPECT_EQ(dispatch(withPayload(CParams::SLM_REM_SPECTRUM_RESULT, s)).strReply, "60.0,-.-,70.3 dB, UNDEF");

    // A count beyond the record: its 144 values and no more.
    s.NumOfBands = 100000;
    // The claimed 100000 bands are cut to the 144 the record can hold; reading on would run past
    // the payload. 144 values need 143 commas between them.
    const std::string strReply = dispatch(withPayload(CParams::SLM_REM_SPECTRUM_RESULT, s)).strReply;
    EXPECT_EQ(std::count(strReply.begin(), strReply.end(), ','), 143 + 1);  // and the one before the status
    EXPECT_EQ(dispatch(CStdMsg(CParams::SLM_REM_SPECTRUM_RESULT, kDataSocket)).u32Error, 600u);
}

TEST_F(CRemoteResponses, ValuesAsTextOnePerAnswer)
{
    CVmdPageData::SData page{};
    // Gives 07, 0F, 17 and so on up to 31 * 8 + 7 = 255, which still fits a byte. The 32 bytes
    // must appear as 64 upper-case hex digits without separators, the leading zero of 07 included.
    for (uint8_t u = 0; u < 32; ++u) {
        page.PageData[u] = static_cast<uint8_t>(u * 8 + 7);
    }
    CRemoteSensorTemperatureResponse::SData temperature{};
    temperature.Temperature.Value = 23.46f;
    const struct
    {
        // The values sit in the message itself, with no payload, so a row's message can be copied
        // into dispatch(). The type of the constructor's last argument decides whether an integer
        // or a float is stored.
        CStdMsg msg;
        const char* pszReply;
    } aCases[] = {
        {CStdMsg(CParams::PHANTOM_POWER, kDataSocket, 1u), "ON"},
        {CStdMsg(CParams::SLM_TIMER_VAL, kDataSocket, 123456u), "123.5 sec"},
        {CStdMsg(CParams::SLM_TIMER_SET_SINGLE, kDataSocket, 3600u), "3600"},
        {CStdMsg(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, kDataSocket, 43200u), "43200"},
        {CStdMsg(CParams::SENSOR_SERIAL_NUMBER, kDataSocket, 123456u), "123456"},
        {CStdMsg(CParams::SENSOR_SENSITIVITY, kDataSocket, 0.05f), "5.000e-02 V/Pa, OK"},
    };
    // The running timer arrives in milliseconds and is shown in seconds with one decimal, 123456
    // as 123.5, while the timer's setting is passed on as the whole number it is.
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszReply);
        const SAnswer a = dispatch(c.msg);
        EXPECT_EQ(a.u32Error, 0u);
        EXPECT_TRUE(a.bComplete);
        EXPECT_EQ(a.strReply, c.pszReply);
    }
    const SAnswer t = dispatch(withPayload(CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE, temperature));
    EXPECT_EQ(t.strReply, "23.5 DEG_C, OK");
    const SAnswer p = dispatch(withPayload(CParams::SENSOR_VMD_PAGE_RESPONSE, page));
    EXPECT_EQ(p.strReply, "070F171F272F373F474F575F676F777F878F979FA7AFB7BFC7CFD7DFE7EFF7FF");
    EXPECT_TRUE(t.bComplete && p.bComplete);

    // The model text ends at its zero or at 115 characters.
    struct SModel
    {
        // Room for 115 characters and a closing zero.
        char ac[116];
    } model{};
    // Fills the last byte too, so there is no zero to stop at and the handler has to end the text
    // by its length.
    std::memset(model.ac, 'M', sizeof(model.ac));
    EXPECT_EQ(dispatch(withPayload(CParams::SENSOR_MODEL_STRING, model)).strReply, std::string(115, 'M'));
    // The M's behind the terminator remain in the record, so the short reply shows that reading
    // stops at the zero.
    std::strcpy(model.ac, "MK255");
    EXPECT_EQ(dispatch(withPayload(CParams::SENSOR_MODEL_STRING, model)).strReply, "MK255");

    // An answer with a code: the code is the error, nothing is written.
    temperature.Response.Error = 3;
    // The record still holds 23.46 as its temperature; a code other than 0 has to keep it out of
    // the reply.
    const SAnswer failed = dispatch(withPayload(CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE, temperature));
    EXPECT_EQ(failed.u32Error, 1003u);
    EXPECT_EQ(failed.strReply, "");
    page.Result = 2;
    EXPECT_EQ(dispatch(withPayload(CParams::SENSOR_VMD_PAGE_RESPONSE, page)).u32Error, 1002u);
}

// Each band arrives as an answer of its own and completes its own request, but the text appears
// only with the seventh. Until then the values are collected and the reply stays empty.
TEST_F(CRemoteResponses, TheAmbientNoiseBandsAreOneAnswer)
{
    const CParams::Enum aeBands[] = {CParams::STIPA_AN_SPEC_125, CParams::STIPA_AN_SPEC_250, CParams::STIPA_AN_SPEC_500,
                                     CParams::STIPA_AN_SPEC_1K,  CParams::STIPA_AN_SPEC_2K,  CParams::STIPA_AN_SPEC_4K,
                                     CParams::STIPA_AN_SPEC_8K};
    // The second round shows that the collection starts afresh once its text has been written.
    for (int iRound = 0; iRound < 2; ++iRound) {
        std::string strLast;
        for (std::size_t i = 0; i < std::size(aeBands); ++i) {
            CStdMsg msg(aeBands[i], kDataSocket);
            // The offset of the second round is exact in binary, so 50.25 lies midway between two
            // results and is rounded to the even digit, giving 50.2 and not 50.3.
            msg.setFloat(50.0f + static_cast<float>(i) + 0.25f * static_cast<float>(iRound));
            const SAnswer a = dispatch(msg);
            EXPECT_TRUE(a.bComplete);
            strLast = a.strReply;
            if (i + 1 < std::size(aeBands)) {
                EXPECT_EQ(a.strReply, "");
            }
        }
        EXPECT_EQ(strLast, iRound == 0 ? "50.0,51.0,52.0,53.0,54.0,55.0,56.0" : "50.2,51.2,52.2,53.2,54.2,55.2,56.2");
    }
}

TEST_F(CRemoteResponses, AveragedReverberationTimesByResolutionAndSelection)
{
    CRt60RemoteResult::SData r{};
    // Marks the result as present; with 0 the same record is answered with error 601, as the end
    // of this test shows.
    r.TMeas = 1;
    // Band u holds 1.0 + 0.1 * u, so a value in the reply names its band: 1.30 is band 3, the
    // first one listed for resolution 0.
    for (uint32_t u = 0; u < CRt60Result::BANDS_N; ++u) {
        r.Result.Data[u] = 1.0f + 0.1f * static_cast<float>(u);
    }
    r.Result.Data[5] = undefinedFloat();
    // The four values come in two different orders, so a status assigned to the wrong band would
    // show. In the reply 0 reads "-", 3 reads "E", 7 reads "L" and 11 has no text.
    const uint32_t au32Status[] = {0, 3, 11, 7, 0, 3, 7, 11};  // bands 3 to 10
    for (uint32_t u = 0; u < std::size(au32Status); ++u) {
        r.Result.Status[3 + u] = au32Status[u];
    }
    EXPECT_EQ(dispatch(withPayload(CParams::RT60_REM_AVERAGE_RESPONSE, r)).strReply,
              "1.30,1.40,-.--,1.60,1.70,1.80,1.90,2.00 sec, OK");
    // Overload changes only the closing word; the band values stay as they were.
    r.Overload = 1;
    EXPECT_EQ(dispatch(withPayload(CParams::RT60_REM_AVERAGE_RESPONSE, r)).strReply,
              "1.30,1.40,-.--,1.60,1.70,1.80,1.90,2.00 sec, OVLD");
    // One status character per band; a status without a text is a blank.
    m_Handlers.setRT60AverageResultSel(CRemoteResponseHandlers::RT60_ATTRIBUTES);
    // The same record now gives statuses only, without unit or closing word. The selection stays
    // in the handlers until it is changed, hence the switch back to averages before the next
    // check.
    EXPECT_EQ(dispatch(withPayload(CParams::RT60_REM_AVERAGE_RESPONSE, r)).strReply, "-,E, ,L,-,E,L, ");
    m_Handlers.setRT60AverageResultSel(CRemoteResponseHandlers::RT60_AVERAGES);

    r.Resolution = 1;  // third octaves: bands 9 to 32
    const std::string strThirds = dispatch(withPayload(CParams::RT60_REM_AVERAGE_RESPONSE, r)).strReply;
    // rfind() from position 0 can match only at the start, so this is a prefix check: band 9 holds
    // 1.0 + 0.9 = 1.90.
    EXPECT_EQ(strThirds.rfind("1.90,2.00,", 0), 0u) << strThirds;
    // 24 bands need 23 commas, and one more stands before the status.
    EXPECT_EQ(std::count(strThirds.begin(), strThirds.end(), ','), 23 + 1);

    r.TMeas = 0;
    // A record that reports no measurement is told apart from a missing record: 601 here, 600
    // below.
    const SAnswer absent = dispatch(withPayload(CParams::RT60_REM_AVERAGE_RESPONSE, r));
    EXPECT_EQ(absent.u32Error, 601u);
    EXPECT_EQ(absent.strReply, "");
    EXPECT_EQ(dispatch(CStdMsg(CParams::RT60_REM_AVERAGE_RESPONSE, kDataSocket)).u32Error, 600u);
}

TEST_F(CRemoteResponses, MicrophoneServiceAnswers)
{
    const CVmdMicsvcMicInfoData::SData info{123, 456, 1};
    EXPECT_EQ(dispatch(withPayload(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_DATA, info)).strReply,
              "123, 456, SUPPORTED");
    // Zeroed first, so that bytes not set below have a known value.
    CVmdMicsvcTedsLightData::SData teds{};
    teds.ModelNumber = 4189;
    // Written with one decimal: the float nearest to 0.05 lies slightly above it and is rounded up
    // to 0.1.
    teds.Sensitivity = 0.05f;
    teds.CalYear = 2024;
    // Month and day have to be padded to two digits, so that 3 and 7 give 2024-03-07.
    teds.CalMonth = 3;
    teds.CalDay = 7;
    std::memcpy(teds.Initials, "ABCD", 4);  // no terminator from the peer
    teds.CalDateVisibility = 1;
    EXPECT_EQ(dispatch(withPayload(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA, teds)).strReply,
              "4189, 0.1, 2024-03-07, \"ABCD\", SHOW_CAL_DATE");
    // The third field is a flag and is written as a word, while the two numbers before it are
    // passed on unchanged.
    for (const uint32_t u32Write : {0u, 1u}) {
        const CVmdMicsvcAdapterSerialData::SData adapter{7, 1234, u32Write};
        EXPECT_EQ(dispatch(withPayload(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_DATA, adapter)).strReply,
                  u32Write == 1 ? "7, 1234, TRUE" : "7, 1234, FALSE");
    }
    EXPECT_EQ(dispatch(CStdMsg(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA, kDataSocket)).u32Error, 600u);
    // The unit comes as a plain value in the message, so no record is needed: 1 is CIS and 0 is
    // STI.
    EXPECT_EQ(dispatch(CStdMsg(CParams::UNITS_STI, kDataSocket, 1u)).strReply, "CIS");
    EXPECT_EQ(dispatch(CStdMsg(CParams::UNITS_STI, kDataSocket, 0u)).strReply, "STI");
}

// The record as the measurement program fills it, at the offsets of its fields.
struct SSohRecord
{
    // Fields that a test does not set read as zero.
    uint8_t au8[384] = {};
    template <class T>
    SSohRecord& at(std::size_t offset, T value)
    {
        // memcpy works at offsets that are not aligned for T. The bounds are not checked: offset
        // plus sizeof(T) must stay within the 384 bytes. T is named at the call because it fixes
        // the width written.
        std::memcpy(au8 + offset, &value, sizeof(T));
        return *this;
    }
};

TEST_F(CRemoteResponses, StateOfHealthItemsInTheOrderAsked)
{
    SSohRecord rec;
    // Returning the record lets the fields be set in one chain. The coordinates have a seventh
    // decimal, so that the reply shows them rounded to six: 47.1234564 becomes 47.123456.
    rec.at<uint32_t>(40, 0)    // no weather station
        .at<uint32_t>(16, 1)   // USB
        .at<int32_t>(20, 80)   // state of charge
        .at<uint32_t>(64, 2)   // a position
        .at<double>(72, 47.1234564)
        .at<double>(80, 8.6543211)
        .at<float>(88, undefinedFloat())
        .at<int64_t>(0, 1700000000123LL);
    // Item numbers are positions in the keyword list RemoteCmdEnum::m_szSohItems: 3 is BATTERYSOC,
    // 5 WEATHERSTATIONS, 9 GPSLOCATION and 12 POWERSOURCE. 15 is the first item without a keyword
    // and has no handler, so it reads "-?-". The reply follows the order of the request, not that
    // of the record.
    const struct
    {
        std::vector<uint32_t> au32Items;
        const char* pszReply;
    } aCases[] = {
        {{5, 12}, "0;USB"},
        // The empty answer of a rejected item, by the reply's separator rules.
        {{CRemoteResponseHandlers::SOH_ITEM_REJECTED, 12}, ";USB"},
        {{3, 9, 10, 0}, "80.0;47.123456 8.654321;-.-;1700000000123"},
        {{15}, "-?-"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszReply);
        CRemoteResponseHandlers::REQ_SOH_ITEMS_t list{};
        list.u32Count = static_cast<uint32_t>(c.au32Items.size());
        std::copy(c.au32Items.begin(), c.au32Items.end(), list.au32Items);
        // The list has to be in place before the answer comes, since the record does not say which
        // items were asked for. It is set again for each row because the answer uses it up.
        m_Handlers.setReqSohItemsList(list);
        const SAnswer a = dispatch(withPayload(CParams::REMOTE_STATE_OF_HEALTH_RESPONSE, rec));
        EXPECT_EQ(a.u32Error, 0u);
        EXPECT_TRUE(a.bComplete);
        EXPECT_EQ(a.strReply, c.pszReply);
    }
    // Only the row with item 15 logs this; the rejected item is a known case and leaves no entry.
    EXPECT_EQ(m_Log.count(ERROR, "No soh item handler defined!"), 1u);
    // The list went with its answer.
    EXPECT_EQ(dispatch(withPayload(CParams::REMOTE_STATE_OF_HEALTH_RESPONSE, rec)).strReply, "");
    // Without a record: nothing written, the command still done.
    const SAnswer none = dispatch(CStdMsg(CParams::REMOTE_STATE_OF_HEALTH_RESPONSE, kDataSocket));
    EXPECT_TRUE(none.bComplete);
    // Differs from the level and spectrum answers, which report 600 when their record is missing.
    EXPECT_EQ(none.u32Error, 0u);
}

TEST_F(CRemoteResponses, TheSpeechIntelligibilityResultIsOneUpperCaseAnswer)
{
    // The record as 37 words.
    uint32_t au32[37] = {};
    // Stores the bits of f in word u, so floats and integers can share one array of words.
    auto setFloat = [&](uint32_t u, float f) { std::memcpy(&au32[u], &f, sizeof(f)); };
    // The reply does not follow the record's order. Words 0 and 1 come first, then the unit and
    // status in 4 and 5, the bar rating in 7 before the value rating in 6, and only then words 2,
    // 3 and 8.
    setFloat(0, 0.62f);
    setFloat(1, 0.6f);
    setFloat(2, 65.43f);
    setFloat(3, undefinedFloat());
    au32[4] = 1;   // CIS
    au32[5] = 1;   // OK
    au32[6] = 0;   // value rating "---"
    au32[7] = 3;   // bar rating "Fair"
    au32[8] = 10;  // running
    // Four blocks of seven bands start at words 9, 16, 23 and 30 and end at 36, the last of the 37
    // words. Each block becomes a group of its own behind a "|".
    for (uint32_t u = 0; u < 7; ++u) {
        setFloat(9 + u, 50.0f + static_cast<float>(u));
        setFloat(16 + u, 0.5f);
        setFloat(23 + u, 0.25f);
        // Runs through 0, 1 and 2, which read UNDEF, OK and FAULT.
        au32[30 + u] = u % 3;
    }
    // Replaces the 0 the loop left for the last band. A state without a text has to give "-?-" and
    // one log entry while the rest of the reply stays intact.
    au32[36] = 7;  // outside the value set
    CRemoteStipaResult::SData result{};
    // The length is taken from the record, so au32 must be at least as large: 37 words are 148
    // bytes.
    std::memcpy(&result, au32, sizeof(result));
    const SAnswer a = dispatch(withPayload(CParams::STIPA_REMOTE_RESULT, result));
    EXPECT_EQ(a.u32Error, 0u);
    EXPECT_EQ(a.strReply,
              "0.62,0.60,CIS,OK,FAIR,---,65.4,-.-,RUNNING"
              "|50.0,51.0,52.0,53.0,54.0,55.0,56.0|0.50,0.50,0.50,0.50,0.50,0.50,0.50"
              "|0.25,0.25,0.25,0.25,0.25,0.25,0.25|UNDEF,OK,FAULT,UNDEF,OK,FAULT,-?-");
    EXPECT_EQ(m_Log.count(ERROR, "Passed enum CResultErrorState is out of range (7)"), 1u);
    EXPECT_EQ(dispatch(CStdMsg(CParams::STIPA_REMOTE_RESULT, kDataSocket)).u32Error, 600u);
}

// A parameter without a handler must not end the command that is waiting for another answer. The
// log entry is its only trace, as the error stays 0.
TEST_F(CRemoteResponses, AnAnswerWithoutHandlerCompletesNothing)
{
    const SAnswer a = dispatch(CStdMsg(CParams::FW_VERSION, kDataSocket, 0u));
    EXPECT_FALSE(a.bComplete);
    EXPECT_EQ(a.u32Error, 0u);
    EXPECT_EQ(m_Log.count(ERROR, "Failed to dispatch message from CORE - no handler registered for"), 1u);
}
}  // namespace
}  // namespace remote_response_handlers_test
