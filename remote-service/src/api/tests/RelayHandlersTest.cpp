// The relay handlers of the control API: what one command line puts on the
// data socket to ZelNonTA (a raw peer on the real path under a temporary
// root), how long the server is told to wait for the answer, and the
// commands that are refused before anything is sent.

#include "ControlApiTestSupport.h"
#include "LogCapture.h"
#include "Payloads/SensorEeprom.h"
#include "ScopedTz.h"
#include "TempRoot.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "api/KoltParser.h"
#include "api/RemoteResponseHandlers.h"
#include "links/AnswerSyncs.h"
#include "links/AppClientSocket.h"
#include "mirror/RemCtrlResponseHandlers.h"
#include "tests/FakePeers.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace relay_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using P = CParams;

// What one command did: its error, the server's wait, the datagram sent.
struct SOutcome
{
    // Stays 0 when the line does not parse. run() has then already recorded a failure, so the 0
    // does not pass for success.
    uint32_t u32Error = 0;
    sRemCmdCtlData ctl;
    // Empty when nothing arrived within the wait.
    std::optional<Bytes> datagram;
};

// Turns a position in a value set into the id that travels on the wire, by way of the data type
// the table gives for the parameter. The expectations can then name members and need no ids
// written out.
uint32_t wireOfMember(P::Enum eParam, uint32_t u32Member)
{
    return CParamDataTypes::getpDataTypeObj(P::m_eDataTypeTable[eParam])->getIdFromEnum(u32Member);
}

// The wire carries a float as its bit pattern. Copying the bytes keeps the pattern, where a cast
// would convert the number: 45.5 gives 0x42360000 and not 45.
uint32_t floatBits(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

// Puts the real client socket, with its own thread, between the handlers and two raw peers that
// take the place of ZelNonTA. The peers do not answer here, so a command that was sent leaves
// koltsync with an answer outstanding.
class CRelayHandlers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetControlApiState();
        // koltsync is global, so an answer still awaited from an earlier test would otherwise
        // carry over into this one.
        koltsync.reset();
        koltsync.forgetOverdueAnswers();
        // The peer has to be bound before the client's thread starts, or the datagrams would have
        // no address to arrive at.
        ASSERT_TRUE(m_Peer.isBound());
        SKoltTestObjects objects;
        objects.pAppClient = &m_Ctrl;
        // Registered before the thread is created, so the program's objects are in place for the
        // thread and for the handlers.
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
        ASSERT_EQ(m_Ctrl.createThread(), 0);
        m_Ctrl.start();
    }
    void TearDown() override
    {
        // The thread has to end first, since dropping the registration takes away the objects it
        // may still use. That is also why the scope is held by pointer: it can be dropped at this
        // point, ahead of the other members.
        m_Ctrl.terminate();
        m_pObjects.reset();
        koltsync.forgetOverdueAnswers();
        koltsync.reset();
        resetControlApiState();
    }

    // The line's first command, parsed and handled as the server does it,
    // and what reached ZelNonTA within the time.
    SOutcome run(const std::string& strLine, std::chrono::milliseconds wait = std::chrono::milliseconds(1000))
    {
        SOutcome outcome;
        const char* pCursor = strLine.c_str();
        std::size_t uRemaining = strLine.size();
        CParserCmdTypes::SParsedData parsed{};
        const uint32_t u32Parse = m_Parser.Parse(pCursor, uRemaining, true, parsed.u32CmdIndex, parsed.aParams,
                                                 parsed.u32NumSuffixes, parsed.au32Suffixes);
        EXPECT_EQ(u32Parse, 0u) << strLine;
        // Without a parsed command there is nothing to hand on. The failure is already recorded,
        // and a table of cases can go on with its next line.
        if (u32Parse != 0)
            return outcome;
        // Parse() gives the command's index, parameters and suffixes. The kind of parameter list
        // and the query flag are looked up by that index and must be set before the handler is
        // called.
        parsed.u32ParamListType = m_Parser.getCommandParamListType(parsed.u32CmdIndex);
        parsed.u8Query = m_Parser.cmd_is_query(parsed.u32CmdIndex) ? 1 : 0;
        outcome.u32Error = m_Parser.callRemoteCommandHandler(parsed, KOLTREMOTE, outcome.ctl);
        // A command that should send nothing can only be checked by waiting, so such tests pass
        // 100 ms in place of the default second.
        outcome.datagram = m_Peer.receive(wait);
        return outcome;
    }

    // The root comes first because the socket paths of the peers lie below it.
    CTempRoot m_Root;
    CLogCapture m_Log;
    CRawPeer m_Peer{RuntimeEnv::path(SocketPath::FromKoltToMFCore)};
    CRawPeer m_CtlPeer{RuntimeEnv::path(SocketPath::FromKoltCtlToMFCore)};
    CRemoteResponseHandlers m_DataHandlers{remoteMirrorData};
    CRemCtrlResponseHandlers m_CtlHandlers{remoteMirrorData};
    // The control worker would synchronise the mirror the tests fill.
    CRecordingReceiver m_Worker{CTRLWORKER};
    // Holds references to the two handlers and the worker, so it is declared after them and
    // destroyed before them.
    CAppClientSocketCtrl m_Ctrl{m_DataHandlers, m_CtlHandlers, m_Worker};
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
    CKoltParser m_Parser;
};

TEST_F(CRelayHandlers, EachCommandSendsItsMessageAndTellsTheServerHowLongToWait)
{
    // The spectrum queries need the mirror: "40%" is looked up among its percentiles, and "HOLD3"
    // is compared with its hold time.
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    // Each case pairs a line with the message it must cause. For a query sent as PARAM_REQUEST the
    // payload word is the id of the item asked for, and for a setting it is the value. 90000 s
    // becomes 90000 - 86400 = 3600, while 86399 is still within the day and stays. -1 goes out as
    // 0xFFFFFFFF, its 32-bit pattern.
    const struct
    {
        const char* pszLine;
        P::Enum eSent;
        uint32_t u32Word;      // the first payload word on the wire
        int64_t i64TimeoutMs;  // 0: the default of koltsync
    } aCases[] = {
        {"INIT START", P::UI_RUNSTAT_EVENT, wireOfMember(P::UI_RUNSTAT_EVENT, COnUiRunstatEvent::START), 47500},
        {"INIT STOP", P::UI_RUNSTAT_EVENT, wireOfMember(P::UI_RUNSTAT_EVENT, COnUiRunstatEvent::STOP), 47500},
        {"MEAS:INIT", P::REMOTE_MEASURE_INITIATE, 0, 0},
        {"*RST", P::REMOTE_STAR_RESET, 0, 8000},
        {"VMD:SYNC", P::SENSOR_VMD_SYNC, 0, 10000},
        {"VMD:MICSVC:TEDSLIGHT?", P::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA_QRY, 0, 10000},
        {"MEAS:TIM?", P::PARAM_REQUEST, P::m_u32IdTable[P::SLM_TIMER_VAL], 0},
        {"INIT:STAT?", P::PARAM_REQUEST, P::m_u32IdTable[P::RUN_STATUS], 0},
        {"CALI:MIC:TEMP?", P::SENSOR_TEMPERATURE_QUERY, 0, 0},
        // A number of seconds above a day is a time of day, a negative one no split.
        {"MEAS:SLM:SPL:TIME 90000", P::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 3600, 0},
        {"MEAS:SLM:SPL:TIME 86399", P::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 86399, 0},
        {"MEAS:SLM:SPL:TIME -1", P::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 0xFFFFFFFF, 0},
        {"MEAS:TIM:SET:SING 30", P::SLM_TIMER_SET_SINGLE, 30, 0},
        {"MEAS:SLM:GLEQ2 1SEC", P::SLM_GLIDLEQ_2, wireOfMember(P::SLM_GLIDLEQ_2, CGlidingTime::SECONDS_1), 0},
        {"MEAS:SLM:GLEQ4 60MIN", P::SLM_GLIDLEQ_4, wireOfMember(P::SLM_GLIDLEQ_4, CGlidingTime::MINUTES_60), 0},
        {"MEAS:SLM:GLEQ3?", P::PARAM_REQUEST, P::m_u32IdTable[P::SLM_GLIDLEQ_3], 0},
        // Item 2 of "CONTinuous|SINGle|REPEated" is member 3; its short form is REPE.
        {"MEAS:TIM:MODE REPE", P::SLM_TIMER_MODE, wireOfMember(P::SLM_TIMER_MODE, 3), 0},
        {"MEAS:SLM:SPEC:RES TERZ", P::SLM_SPECTRUM_OCTRES, wireOfMember(P::SLM_SPECTRUM_OCTRES, 1), 0},
        {"MEAS:SLM:RTA:RESO 1/12", P::SLM_SPECTRUM_OCTRES, wireOfMember(P::SLM_SPECTRUM_OCTRES, 3), 0},
        {"MEAS:SLM:SPEC:WEIG X-1S", P::SLM_SPECTRUM_FWTW, wireOfMember(P::SLM_SPECTRUM_FWTW, 7), 0},
        {"MEAS:SLM:SPEC:WEIG XF", P::SLM_SPECTRUM_FWTW, wireOfMember(P::SLM_SPECTRUM_FWTW, 6), 0},
        {"MEAS:RT60:RES OCT", P::RT60_OCTAVE_RESOLUTION, wireOfMember(P::RT60_OCTAVE_RESOLUTION, 0), 0},
        {"MEAS:RT60:TRIG:LEV:MIN 45.5", P::RT60_MINIMUM_TRIGGER_LEVEL, floatBits(45.5f), 0},
        {"MEAS:STIPA:EDIT ED3", P::STIPA_EDITION, wireOfMember(P::STIPA_EDITION, 2), 0},
        {"MEAS:STIPA:ANC:STAT ON", P::STIPA_NOISE_ADDED, wireOfMember(P::STIPA_NOISE_ADDED, 1), 0},
        {"INP:PHAN OFF", P::PHANTOM_POWER, wireOfMember(P::PHANTOM_POWER, 0), 0},
        {"CALI:MIC:CIC F2", P::SENSOR_CAL_SWITCH_SET, wireOfMember(P::SENSOR_CAL_SWITCH_SET, 2), 7000},
        {"MEAS:SLM:LOG:FSTR NOISEMONITORING", P::SLM_RECORDING_FOLDER_STRUCTURE,
         wireOfMember(P::SLM_RECORDING_FOLDER_STRUCTURE, 1), 0},
        {"MEAS:SLM:LOG:FFOR TEXTTSV_AND_BINARY", P::SLM_RECORDING_LOGFILE_FORMAT,
         wireOfMember(P::SLM_RECORDING_LOGFILE_FORMAT, 2), 0},
        {"MEAS:RT60? T20", P::RT60_REM_AVERAGE_REQUEST, wireOfMember(P::RT60_REM_AVERAGE_REQUEST, CRT60TMeas::T20), 0},
        {"MEAS:SLM:SPEC? MAX", P::SLM_REM_SPECTRUM_REQUEST_ABS,
         wireOfMember(P::SLM_REM_SPECTRUM_REQUEST_ABS, CSlmSpectrumSignalSelect::MAX), 0},
        {"MEAS:SLM:SPEC? HOLD3", P::SLM_REM_SPECTRUM_REQUEST_ABS,
         wireOfMember(P::SLM_REM_SPECTRUM_REQUEST_ABS, CSlmSpectrumSignalSelect::HOLD), 0},
        // The mirror's fourth percentile is 40 %.
        {"MEAS:SLM:SPEC? 40%", P::SLM_REM_SPECTRUM_REQUEST_ABS,
         wireOfMember(P::SLM_REM_SPECTRUM_REQUEST_ABS, CSlmSpectrumSignalSelect::PERCENTILE_4), 0},
        {"MEAS:SLM:SPEC:DT? E", P::SLM_REM_SPECTRUM_REQUEST_DT,
         wireOfMember(P::SLM_REM_SPECTRUM_REQUEST_DT, CSlmSpectrumSignalSelect::EXPOSURE), 0},
        {"SYST:SOH? WEATHERSTATIONS,POWERSOURCE", P::SOH_REMOTE_REQUEST_DATA, 0, 10000},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszLine);
        const SOutcome outcome = run(c.pszLine);
        EXPECT_EQ(outcome.u32Error, 0u);
        // 0 means that the reply is not finished here, so the server has to wait for ZelNonTA.
        EXPECT_EQ(outcome.ctl.u8AnsweredLocally, 0u);
        EXPECT_EQ(outcome.ctl.i64AnswerTimeoutMs, c.i64TimeoutMs);
        ASSERT_TRUE(outcome.datagram.has_value());
        // The message id is at byte 8 and the payload begins at byte 12, so 16 bytes are the least
        // that holds its first word.
        ASSERT_GE(outcome.datagram->size(), 16u);
        // The id on the wire comes from the id table and is not the enum's own number.
        EXPECT_EQ(readLe32(*outcome.datagram, 8), P::m_u32IdTable[c.eSent]);
        EXPECT_EQ(readLe32(*outcome.datagram, 12), c.u32Word);
    }
}

// The page bytes are multiples of 7, up to 31 * 7 = 217, so each fits into a byte and no two are
// the same. A swapped or shifted byte would show.
TEST_F(CRelayHandlers, EepromPagesTravelWithDeviceAndPageIndex)
{
    std::string strHex;
    for (int i = 0; i < 32; ++i)
    {
        static const char* const kDigits = "0123456789ABCDEF";
        // The shift binds tighter than the mask, so this is the upper half of the byte and the
        // next line the lower one. 217 is 0xD9 and gives "D9".
        strHex += kDigits[(i * 7) >> 4 & 0xF];
        strHex += kDigits[(i * 7) & 0xF];
    }
    // Built from the numbers and not from the hex text, so that a mistake in the digits cannot
    // hide itself.
    const Bytes expectedPage = [] {
        Bytes b;
        for (int i = 0; i < 32; ++i)
            b.push_back(static_cast<uint8_t>(i * 7));
        return b;
    }();
    const uint32_t u32Ds24B33 = VmdEepromDevice.getIdFromEnum(1);

    // A write: 44 bytes, result 0, device, page index, the 32 bytes.
    SOutcome w = run("VMD:DS24B33:PAGE16 " + strHex);
    EXPECT_EQ(w.u32Error, 0u);
    ASSERT_TRUE(w.datagram.has_value());
    // 12 bytes of header, then three words and the 32 bytes of the page.
    ASSERT_EQ(w.datagram->size(), 12u + 44u);
    EXPECT_EQ(readLe32(*w.datagram, 8), P::m_u32IdTable[P::SENSOR_VMD_PAGE_WRITE]);
    // Byte 12 holds the result word, so the device follows at 16, the page index at 20 and the
    // data at 24.
    EXPECT_EQ(readLe32(*w.datagram, 16), u32Ds24B33);
    // Pages count from 1 in the command and from 0 on the wire.
    EXPECT_EQ(readLe32(*w.datagram, 20), 15u);
    EXPECT_EQ(Bytes(w.datagram->begin() + 24, w.datagram->end()), expectedPage);

    // Reads: device in the low word, page index in the high one.
    const struct
    {
        const char* pszLine;
        uint32_t u32Device;
        uint32_t u32PageIndex;
    } aReads[] = {
        {"VMD:DS2431:PAGE3?", 0, 2},
        {"VMD:DS2431:PAGE?", 0, 0},
        {"VMD:DS24B33:PAGE16?", 1, 15},
        {"RVMD?", 0, 0},
    };
    // A line without a page number asks for page 1, and "RVMD?" is the same request as
    // "VMD:DS2431:PAGE?".
    for (const auto& c : aReads)
    {
        SCOPED_TRACE(c.pszLine);
        const SOutcome r = run(c.pszLine);
        EXPECT_EQ(r.u32Error, 0u);
        ASSERT_TRUE(r.datagram.has_value());
        EXPECT_EQ(readLe32(*r.datagram, 8), P::m_u32IdTable[P::SENSOR_VMD_PAGE_REQUEST]);
        EXPECT_EQ(readLe32(*r.datagram, 12), VmdEepromDevice.getIdFromEnum(c.u32Device));
        // The two halves form one 64-bit value with the low word first, so the page index comes 4
        // bytes after the device.
        EXPECT_EQ(readLe32(*r.datagram, 16), c.u32PageIndex);
    }
}

TEST_F(CRelayHandlers, RefusedCommandsSendNothing)
{
    // With the mirror filled, 311 means that the value asked for does not match, since the items
    // it is compared with are present.
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    // A page takes 64 digits. 63 are too few, 63 and "AA" make 65, and 63 and a "G" have the right
    // length but a digit that is not hexadecimal.
    const std::string strHex63 = std::string(63, 'A');
    // Several cases lie one step beyond one that is accepted elsewhere: GLEQ5 after GLEQ4, and
    // page 17 after page 16. In the list of seven levels only the last is out of range, and that
    // is enough to refuse the whole command. 45 % fails because the mirror was filled with
    // multiples of 10.
    const struct
    {
        std::string strLine;
        uint32_t u32Error;
    } aCases[] = {
        {"MEAS:SLM:GLEQ5 1SEC", 91},
        {"MEAS:SLM:GLEQ0 1SEC", 91},
        {"MEAS:SLM:GLEQ5?", 91},
        {"VMD:DS2431:PAGE5 " + std::string(64, 'A'), 91},
        {"VMD:DS2431:PAGE5?", 91},
        {"VMD:DS24B33:PAGE17?", 91},
        {"VMD:DS24B33:PAGE1 " + strHex63, 350},
        {"VMD:DS24B33:PAGE1 " + strHex63 + "G", 350},
        {"VMD:DS24B33:PAGE1 " + strHex63 + "AA", 350},
        {"RVMD " + strHex63 + "g", 350},
        // The remote function set has no noise curves.
        {"MEAS:FUNC NC", 42},
        {"MEAS:RT60:TRIG:LEV:MIN 200.5", 42},
        {"MEAS:RT60:TRIG:LEV:MIN -100.5", 42},
        {"MEAS:STIPA:ANC:SPEC 40,41,42,43,44,45,201", 42},
        // The mirror holds for 3 s; HOLD10 asks for another time.
        {"MEAS:SLM:SPEC? HOLD10", 311},
        {"MEAS:SLM:SPEC? 45%", 311},
        {"VMD:MICSVC:CUSTOM:SENSITIVITY -1", 42},
        {"VMD:MICSVC:ADAPTER:SERIAL 99,5", 42},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.strLine);
        const SOutcome outcome = run(c.strLine, std::chrono::milliseconds(100));
        EXPECT_EQ(outcome.u32Error, c.u32Error);
        // The error alone would not do: a handler could report it and still have sent the message.
        EXPECT_FALSE(outcome.datagram.has_value());
    }
}

TEST_F(CRelayHandlers, TheDateIsSentAsUtcSecondsOfTheLocalTimeGiven)
{
    // The text gives a local time, so the expected seconds hold only in a known zone. Berlin has a
    // summer time, which lets both offsets be checked.
    CScopedTz tz("Europe/Berlin");
    // 12:00 summer time in Berlin is 10:00 UTC: 1714557600 s since 1970.
    const SOutcome outcome = run("SYST:DATE \"2024-05-01 12:00\"");
    EXPECT_EQ(outcome.u32Error, 0u);
    EXPECT_EQ(outcome.ctl.i64AnswerTimeoutMs, 10000);
    ASSERT_TRUE(outcome.datagram.has_value());
    // The payload is one 64-bit number of seconds. Its low word is at byte 12, and the high one at
    // 16 is still 0 for these dates.
    ASSERT_EQ(outcome.datagram->size(), 12u + 8u);
    EXPECT_EQ(readLe32(*outcome.datagram, 12), 1714557600u);
    EXPECT_EQ(readLe32(*outcome.datagram, 16), 0u);
    // The log gives the time in UTC, two hours behind the text of the command.
    EXPECT_EQ(m_Log.count(INFO, "Set system date/time to 2024-05-01 10:00:00"), 1u);
    // Winter time: one hour.
    const SOutcome winter = run("SYST:DATE \"2024-01-15 08:30:15\"");
    ASSERT_TRUE(winter.datagram.has_value());
    // 08:30:15 in Berlin is 07:30:15 UTC in January.
    EXPECT_EQ(readLe32(*winter.datagram, 12), 1705303815u);
    // A fraction of a second is refused.
    EXPECT_EQ(run("SYST:DATE \"2024-01-15 08:30:15.5\"", std::chrono::milliseconds(100)).u32Error, 150u);
}

TEST_F(CRelayHandlers, MicrophoneServiceWritesCarryTheirRecords)
{
    const SOutcome capsule = run("VMD:MICSVC:CAPSULEXCHG 12345,4134,4134,50.5,2023-07-09");
    EXPECT_EQ(capsule.u32Error, 0u);
    EXPECT_EQ(capsule.ctl.i64AnswerTimeoutMs, 10000);
    ASSERT_TRUE(capsule.datagram.has_value());
    // 32 bytes of payload: four words and 16 bytes for the text.
    ASSERT_EQ(capsule.datagram->size(), 12u + 32u);
    EXPECT_EQ(readLe32(*capsule.datagram, 12), 4134u);
    EXPECT_EQ(readLe32(*capsule.datagram, 16), 4134u);
    EXPECT_EQ(readLe32(*capsule.datagram, 20), floatBits(50.5f));
    // The date is packed into one word: the year in the lower 16 bits, the month in the next 8 and
    // the day on top. 2023-07-09 gives 0x090707E7.
    EXPECT_EQ(readLe32(*capsule.datagram, 24), 2023u | 7u << 16 | 9u << 24);
    // The first value of the command stands last in the record, at byte 16 of the payload. It
    // travels as text and is read here up to its closing zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(capsule.datagram->data() + 28)), "12345");

    const SOutcome sens = run("VMD:MICSVC:CUSTOM:SENSITIVITY 42.5");
    EXPECT_EQ(sens.u32Error, 0u);
    ASSERT_TRUE(sens.datagram.has_value());
    EXPECT_EQ(readLe32(*sens.datagram, 12), floatBits(42.5f));

    const SOutcome adapter = run("VMD:MICSVC:ADAPTER:SERIAL 4134,123456,TRUE");
    EXPECT_EQ(adapter.u32Error, 0u);
    ASSERT_TRUE(adapter.datagram.has_value());
    // Three words in the order of the command; the last one is the wire id of TRUE, taken from the
    // Boolean value set.
    ASSERT_EQ(adapter.datagram->size(), 12u + 12u);
    EXPECT_EQ(readLe32(*adapter.datagram, 12), 4134u);
    EXPECT_EQ(readLe32(*adapter.datagram, 16), 123456u);
    EXPECT_EQ(readLe32(*adapter.datagram, 20), Boolean.getIdFromEnum(1));
}
}  // namespace
}  // namespace relay_handlers_test
