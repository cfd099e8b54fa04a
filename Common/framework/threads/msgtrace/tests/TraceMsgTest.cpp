/*
 * Checks the trace record: its layout as raw bytes, the text line printed from it, and the copy of
 * a heap payload that it can carry. A case fills a record from a message, sets the target, result
 * and depth, and compares the output of traceprint() with fixed text. The payload tests run on the
 * program heap of their fixture and release each copy themselves through
 * freeTracingPayloadDataBuffer(). The last two check which bytes of a sensitive payload a copy may
 * hold.
 */
#include "CParams.h"
#include "LogCapture.h"
#include "TestProgramIds.h"
#include "threads/msgtrace/TraceMsg.h"
#include "threads/tests/ProgramHeapFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace trace_msg_test
{

using namespace Qor_Engine;

namespace
{
// One printed line: the inputs of a record and the exact text expected for it.
struct SLineCase
{
    const char* pszName;
    uint64_t u64Timestamp;
    // The line shows the signed distance to this time: 2000250 after 2000000 prints +250, and 100
    // after 300 prints -200.
    uint64_t u64Previous;
    // In order: parameter number, flags, sending thread, client id, then the low and the high half
    // of the payload. Words 0xDEADBEEF and 1 therefore print as 00000001DEADBEEF. The flags show
    // up as the letters behind the payload; 0x10000 gives H, for example.
    uint32_t au32Words[6];  // the message
    uint32_t u32Target;
    // 0 prints as success, other values such as -1 and 3 as failed, and NOT_GIVEN as dashes.
    int32_t i32Result;
    int32_t i32Depth;
    const char* pszExpected;
};

// Expected lines written out from the line format by hand (and checked with
// Python's printf), not produced by the code under test.
const SLineCase kaLineCases[] = {
    {"datagram sent, no client, first line", 1234567, 1234567, {458, 0, CORE, CLIENT_ID_NONE, 5, 0}, DISPLAY, 0,
     CTraceMsg::NOT_GIVEN,
     "[000001234567]           +0   <I: 117    | N: 458   >  from: CORE        to: DISPLAY     CLID= UNDEF     "
     "S:success:---  PYLD=#0000000000000005 : V  \"NM_WIFI_PSK\"\n"},
    {"queue post failed, depth right-aligned", 2000250, 2000000,
     {536, 0x100100, WORKER, 3, 0xDEADBEEF, 1}, CORE, -1, 7,
     "[000002000250]         +250   <I: 643    | N: 536   >  from: WORKER      to: CORE        CLID= 3         "
     "Q: failed:  7  PYLD=#00000001DEADBEEF : V64|F  \"SENSOR_ADJUSTMENT_PASSWORD\"\n"},
    {"no result, no wire id, ids beyond the table", 100, 300, {171, 0x10000, 30, 12345, 0, 0}, 99,
     CTraceMsg::NOT_GIVEN, CTraceMsg::NOT_GIVEN,
     "[000000000100]         -200   <I: -1     | N: 171   >  from: UNKNOWN     to: UNKNOWN     CLID= 12345     "
     "Q:-------:---  PYLD=#0000000000000000 : H  \"SLM_RECORDING_UTC_IN_TEXT_FILES\"\n"},
    {"no parameter, datagram failed", 5, 5, {1094, 0x200, MAIN, CLIENT_ID_NONE, 0, 0xFFFFFFFF}, PEER, 3,
     CTraceMsg::NOT_GIVEN,
     "[000000000005]           +0   <I: -1     | N: 1094  >  from: MAIN        to: PEER        CLID= UNDEF     "
     "S: failed:---  PYLD=#FFFFFFFF00000000 : V|S  \"???\"\n"},
};

CTraceMsg recordOf(const SLineCase& c)
{
    CStdMsg msg;
    msg.loadWords(c.au32Words);
    CTraceMsg rec(CTraceMsg::CMD_TRACE);
    rec.setMessage(msg);
    rec.m_u64Timestamp = c.u64Timestamp;
    rec.m_u32Target = c.u32Target;
    // Without a payload copy traceprint() adds no dump, so the expected text is a single line,
    // also for the case with a heap message.
    rec.m_u32Handle = INVALID_PAYLOAD_HEAPOBJECT;
    rec.m_i32Result = c.i32Result;
    rec.m_i32Depth = c.i32Depth;
    return rec;
}

// A standard payload whose 32-bit words are 0x11110000, 0x11110001, ...
class CTraceMsgPayload : public zeltest::CProgramHeapTest
{
protected:
    hheapobj_t payloadOfCountingWords()
    {
        const hheapobj_t h = take(1000);
        auto* pu32 = static_cast<uint32_t*>(h.dataptr());
        // 250 words of 4 bytes fill the 1000 bytes exactly. Each value holds its own index, so a
        // dump tells which words were copied.
        for (uint32_t i = 0; i < 250; ++i)
            pu32[i] = 0x11110000u + i;
        return h;
    }
    // Builds the record of a successful send to DISPLAY with a copy of the payload attached. The
    // caller has to free that copy and still owns hPayload.
    CTraceMsg recordWithCopy(CParams::Enum eParam, hheapobj_t hPayload)
    {
        CTraceMsg rec(CTraceMsg::CMD_TRACE);
        rec.setMessage(CStdMsg(eParam, CORE, hPayload));
        rec.m_u32Target = DISPLAY;
        rec.m_i32Result = 0;
        rec.m_i32Depth = CTraceMsg::NOT_GIVEN;
        rec.setTracingPayloadDataBuffer(hPayload);
        return rec;
    }
};
}  // namespace

TEST(CTraceMsg, CommandRecordIsZeroedButForItsCommand)
{
    const CTraceMsg rec(CTraceMsg::CMD_START_STOP);
    unsigned char ab[64];
    // Comparing raw bytes also covers the fields that the test does not name. The 64 bytes are the
    // size in which a record travels through the trace queue.
    std::memcpy(ab, &rec, sizeof(ab));
    for (std::size_t i = 0; i < sizeof(ab); ++i)
    {
        const bool bCommand = i >= 24 && i < 28;  // u32 at offset 24, native order
        EXPECT_EQ(ab[i], bCommand ? reinterpret_cast<const unsigned char*>(&rec.m_u32Cmd)[i - 24] : 0u) << i;
    }
    EXPECT_FALSE(rec.hasPayloadCopy());  // handle 0 is no copy
}

TEST(CTraceMsg, LineShowsSenderTargetAndSendOutcome)
{
    for (const SLineCase& c : kaLineCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(recordOf(c).traceprint(c.u64Previous, false), c.pszExpected);
    }
}

TEST(CTraceMsg, WireIdOfAParameter)
{
    EXPECT_EQ(CTraceMsg::natpid2intpid(CParams::NM_WIFI_PSK), 117);
    EXPECT_EQ(CTraceMsg::natpid2intpid(CParams::WEB_ADMIN_PWD_HASH), 194);
    EXPECT_EQ(CTraceMsg::natpid2intpid(CParams::SLM_RECORDING_UTC_IN_TEXT_FILES), -1);  // internal only
    EXPECT_EQ(CTraceMsg::natpid2intpid(1093), 781);
    EXPECT_EQ(CTraceMsg::natpid2intpid(1094), -1);
}

TEST_F(CTraceMsgPayload, DumpShowsEightOrTwentyFourWordsOfTheCopy)
{
    const hheapobj_t hPayload = payloadOfCountingWords();
    CTraceMsg rec = recordWithCopy(CParams::CURRENT_CONFIG, hPayload);
    ASSERT_TRUE(rec.hasPayloadCopy());
    // The copy has a buffer of its own, so the record stays readable whatever becomes of the
    // sender's payload.
    EXPECT_NE(rec.m_u32Handle, static_cast<uint32_t>(hPayload));

    const std::string strLine = rec.traceprint(rec.m_u64Timestamp, false);
    const std::string strFirst =
        "                 PYLD DATA: 11110000  11110001  11110002  11110003 11110004  11110005  11110006  11110007\n";
    ASSERT_GT(strLine.find('\n'), 0u);
    // Behind the first line break only the dump is left: 8 words, or 32 bytes, in the short form.
    // The extended form adds two more rows, 24 words or 96 bytes in all.
    EXPECT_EQ(strLine.substr(strLine.find('\n') + 1), strFirst);

    const std::string strExtended = rec.traceprint(rec.m_u64Timestamp, true);
    EXPECT_EQ(strExtended.substr(strExtended.find('\n') + 1),
              strFirst +
                  "                            11110008  11110009  1111000A  1111000B 1111000C  1111000D  1111000E  "
                  "1111000F\n"
                  "                            11110010  11110011  11110012  11110013 11110014  11110015  11110016  "
                  "11110017\n");

    // The copy, not the payload, is what the filter compares: words 0 and 1.
    EXPECT_EQ(rec.tracingPayloadData(), 0x1111000111110000ull);
    // Freeing also resets the handle in the record. The message still counts as a heap message, so
    // the filter then gets 0 and not the payload's handle taken for a value.
    rec.freeTracingPayloadDataBuffer();
    EXPECT_FALSE(rec.hasPayloadCopy());
    EXPECT_EQ(rec.tracingPayloadData(), 0u);  // a heap payload without a copy
}

TEST(CTraceMsg, DataOfAValueMessageIsWordsFourAndFive)
{
    CTraceMsg rec(CTraceMsg::CMD_TRACE);
    // Word four is the low half (7) and word five the high half (5). A value message needs no
    // copy, as the data is in the message itself.
    rec.setMessage(CStdMsg(CParams::NM_WIFI_PSK, CORE, 0x0000000500000007ull));
    EXPECT_EQ(rec.tracingPayloadData(), 0x0000000500000007ull);
}

TEST_F(CTraceMsgPayload, SecretsNeverReachATrace)
{
    struct SCase
    {
        CParams::Enum eParam;
        bool bMasked;  // the copy's first 116 data bytes
    };
    // CURRENT_CONFIG is the counter-check: its text must appear in the dump, which proves that the
    // searches below can find the text when it is not masked.
    const SCase aCases[] = {
        {CParams::NM_WIFI_PSK, true},
        {CParams::SENSOR_ADJUSTMENT_PASSWORD, true},
        {CParams::WEB_ADMIN_PWD_HASH, true},
        {CParams::CURRENT_CONFIG, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eParam]);
        const hheapobj_t hPayload = take(116);
        // Clears the whole record first, so that the bytes behind the text are known when they are
        // copied and dumped.
        std::memset(hPayload.dataptr(), 0, 116);
        std::strcpy(static_cast<char*>(hPayload.dataptr()), "hunter2-secret");
        CTraceMsg rec = recordWithCopy(c.eParam, hPayload);
        const std::string strText = rec.traceprint(0, true);
        // "hunt" as the dump prints it (little-endian words).
        EXPECT_EQ(strText.find("746E7568") == std::string::npos, c.bMasked) << strText;
        // A masked copy holds the byte 2A, an ASCII asterisk, in place of the data. Two
        // neighbouring words of it show that more than a single word was overwritten.
        EXPECT_EQ(strText.find("2A2A2A2A  2A2A2A2A") != std::string::npos, c.bMasked) << strText;
        EXPECT_EQ(rec.tracingPayloadData() == 0x2A2A2A2A2A2A2A2Aull, c.bMasked);
        // The sender's payload itself is left alone.
        EXPECT_STREQ(static_cast<const char*>(hPayload.dataptr()), "hunter2-secret");
        rec.freeTracingPayloadDataBuffer();
    }
}

TEST_F(CTraceMsgPayload, HiddenNetworkPasswordLiesBeyondEveryCopy)
{
    // SECURITY (4 bytes), SSID, USERNAME, PASSWORD: 116-byte text records.
    const hheapobj_t hPayload = take(352);
    // The offsets follow from the sizes: 4 for SSID, 4 + 116 = 120 for USERNAME, 120 + 116 = 236
    // for PASSWORD, and 236 + 116 = 352 in all.
    auto* pb = static_cast<char*>(hPayload.dataptr());
    std::memset(pb, 0, 352);
    std::strcpy(pb + 4, "guestnet");
    std::strcpy(pb + 120, "visitor");
    std::strcpy(pb + 236, "hunter2");
    CTraceMsg rec = recordWithCopy(CParams::NM_HIDDEN_NETWORK_CONNECT, hPayload);
    const auto* pCopy = static_cast<const char*>(hheapobj_t(rec.m_u32Handle).dataptr());
    ASSERT_NE(pCopy, nullptr);
    // This parameter is protected by the length of the copy and not by masking: 236 bytes end just
    // before the first byte of PASSWORD. A larger copy, or a field moved forward, would break
    // that.
    EXPECT_LE(hheapobj_t(rec.m_u32Handle).getAllocatedSize(), 236u);
    EXPECT_STREQ(pCopy + 4, "guestnet");  // the network's name stays readable
    // The explicit length makes the search run across the zero bytes between the texts; a plain C
    // string would end at the first of them.
    EXPECT_EQ(std::string(pCopy, hheapobj_t(rec.m_u32Handle).getAllocatedSize()).find("hunter2"), std::string::npos);
    rec.freeTracingPayloadDataBuffer();
}
}  // namespace trace_msg_test
