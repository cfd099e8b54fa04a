// The control socket's handlers: ZelNonTA's messages into the mirror, and
// which of them complete a waiting query.

#include "LogCapture.h"
#include "MirrorTestSupport.h"
#include "mirror/MirrorData.h"
#include "mirror/RemCtrlResponseHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace ctrl_response_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The mirror is declared first because the links and the handlers are built with a reference to
// it; members are constructed in this order and destroyed in reverse.
class CCtrlResponse : public ::testing::Test
{
protected:
    void SetUp() override { m_Mirror.setLinks(&m_Links); }

    // The handler's result and completion; the payload is freed.
    std::pair<unsigned, bool> dispatch(CStdMsg msg)
    {
        // Starts as false, so a message that finds no handler shows up as not completed.
        bool bComplete = false;
        const unsigned u32Result = m_Handlers.dispatchMessage(msg, kControlSocketThread, bComplete);
        // Freed after the handler has returned, since the text handlers read straight from the
        // payload.
        msg.freePayload();
        return {u32Result, bComplete};
    }
    uint32_t actualMask() const
    {
        uint32_t u32Complete = 0;
        uint32_t u32Actual = 0;
        // Fills both masks; the complete one is the same for each message, so just the arrived
        // items are returned.
        m_Mirror.debug_getUpdateMasks(u32Complete, u32Actual);
        return u32Actual;
    }

    CMirrorData m_Mirror;
    CFakeMirrorLinks m_Links{m_Mirror};
    CRemCtrlResponseHandlers m_Handlers{m_Mirror};
};
}  // namespace

TEST_F(CCtrlResponse, ItemsGoIntoTheMirrorAndCompleteTheQuery)
{
    // A percentile travels as a float, which is set separately; the other cases pass their
    // unsigned value to the constructor.
    CStdMsg percentile(CParams::SLM_PERCENTILE_5, kControlSocketThread);
    percentile.setFloat(90.5f);
    // Each bit follows from the item's place in its group: the second gliding time is 0x1 << 1 =
    // 0x2, the fifth percentile 0x100 << 4 = 0x1000.
    const struct
    {
        const char* pszName;
        CStdMsg msg;
        uint32_t u32Bit;
    } aCases[] = {
        {"gliding time", CStdMsg(CParams::SLM_GLIDLEQ_2, kControlSocketThread, 9u), 0x2},
        {"percentile", percentile, 0x1000},
        {"hold time", CStdMsg(CParams::SLM_SPECTRUM_HOLD_TIME, kControlSocketThread, 2u), 0x200000},
        {"function", CStdMsg(CParams::MEAS_FUNCTION, kControlSocketThread, 3u), 0x100000},
        {"program lost", CStdMsg(CParams::PROGRAM_LOST, kControlSocketThread, 0u), 0x80000000},
    };
    for (const auto& c : aCases) {
        // Clears the bits of the case before, so the mask shows what this one message set.
        m_Mirror.resetMirror();
        const auto [u32Result, bComplete] = dispatch(c.msg);
        EXPECT_EQ(u32Result, 0u) << c.pszName;
        EXPECT_TRUE(bComplete) << c.pszName;
        EXPECT_EQ(actualMask(), c.u32Bit) << c.pszName;
    }
    m_Mirror.resetMirror();
    // Marks the other fifteen items as arrived, without values. The function is left out, so the
    // message below is the one that makes the mirror valid and its getter usable.
    for (const CParams::Enum e : {CParams::SLM_GLIDLEQ_1, CParams::SLM_GLIDLEQ_2, CParams::SLM_GLIDLEQ_3,
                                  CParams::SLM_GLIDLEQ_4, CParams::SLM_PERCENTILE_1, CParams::SLM_PERCENTILE_2,
                                  CParams::SLM_PERCENTILE_3, CParams::SLM_PERCENTILE_4, CParams::SLM_PERCENTILE_5,
                                  CParams::SLM_PERCENTILE_6, CParams::SLM_PERCENTILE_7, CParams::FW_VERSION,
                                  CParams::SERIAL_NO_STRING, CParams::SLM_SPECTRUM_HOLD_TIME, CParams::PROGRAM_LOST}) {
        m_Mirror.setUpdateMaskOnly(e);
    }
    dispatch(CStdMsg(CParams::MEAS_FUNCTION, kControlSocketThread, 3u));
    ASSERT_TRUE(m_Mirror.isValid());
    EXPECT_EQ(m_Mirror.getMeasureFunction(), CMeasFunction::STIPA);
    // One call from the "function" case in the table and one from the message just above.
    EXPECT_EQ(m_Links.measFunctionMirroredCount(), 2);
}

TEST_F(CCtrlResponse, TextsComeFromThePayload)
{
    EXPECT_EQ(dispatch(textMessage(CParams::FW_VERSION, "4.1.0.7")), std::make_pair(0u, true));
    EXPECT_EQ(dispatch(textMessage(CParams::SERIAL_NO_STRING, "B7R-99999-99")), std::make_pair(0u, true));
    std::string strSerial;
    std::string strVersion;
    m_Mirror.getSerialAndVersion(strSerial, strVersion);
    EXPECT_EQ(strSerial, "B7R-99999-99");
    EXPECT_EQ(strVersion, "4.1.0.7");
    // The version's bit 0x10000 and the serial number's bit 0x20000 together.
    EXPECT_EQ(actualMask(), 0x30000u);

    // A text that fills its payload without a terminator is read no further.
    EXPECT_EQ(dispatch(textMessage(CParams::FW_VERSION, std::string(200, 'w'), 116)), std::make_pair(0u, true));
    m_Mirror.getSerialAndVersion(strSerial, strVersion);
    // Of the 200 characters 115 remain, the most that the mirror keeps of a text.
    EXPECT_EQ(strVersion, std::string(115, 'w'));

    // Without a payload the text cannot be read; the query is still done.
    m_Mirror.resetMirror();
    // The result is the handler's kNoPayload, yet completion is true, so a waiting query would not
    // run into its time-out.
    EXPECT_EQ(dispatch(CStdMsg(CParams::SERIAL_NO_STRING, kControlSocketThread, 0u)),
              std::make_pair(static_cast<unsigned>(-1), true));
    // The reset above cleared the bits of the earlier texts; the failed message must not have set
    // one again.
    EXPECT_EQ(actualMask(), 0u);
}

TEST_F(CCtrlResponse, ProgramLostReachesTheStreamCore)
{
    EXPECT_EQ(dispatch(CStdMsg(CParams::PROGRAM_LOST, kControlSocketThread, 1u)), std::make_pair(0u, true));
    // The state 1 passes through the handler and the mirror to the links, without the mirror
    // having to be valid first.
    EXPECT_EQ(m_Links.streamCore(), std::vector<uint32_t>{1});
}

TEST_F(CCtrlResponse, StartOfZelNonTAAsksForANewSynchronisation)
{
    // Completion is false: the start message answers no query, and the request for the worker is
    // its whole effect.
    EXPECT_EQ(dispatch(CStdMsg(CParams::CORE_IS_STARTED, kControlSocketThread, 0u)), std::make_pair(0u, false));
    EXPECT_EQ(m_Links.toWorker(), std::vector<uint32_t>{CParams::KOLT_MIRROR_DATA_SYNC});
}

TEST_F(CCtrlResponse, SetAnswersCompleteAndTimeZoneNewsDoesNot)
{
    CLogCapture log;
    EXPECT_EQ(dispatch(CStdMsg(CParams::REMOTE_SET_RESPONSE, kControlSocketThread, 0u)), std::make_pair(0u, true));
    // The value 1 plays no part, as the handler does not read the message; its visible effects are
    // the log line and the false flag.
    EXPECT_EQ(dispatch(CStdMsg(CParams::TIME_ZONE_SET_SUCCESS, kControlSocketThread, 1u)),
              std::make_pair(0u, false));
    EXPECT_EQ(log.count(INFO, "RemoteResponse: Time Zone information received from MF Core"), 1u);
}

// ZelNonTA's own failures come as set answers that no command asked for:
// each with an error is queued once for the client, a stop for the full
// medium under the file-write error; one without an error queues nothing.
TEST_F(CCtrlResponse, ASetAnswerWithAnErrorGoesIntoTheErrorQueue)
{
    struct SCase
    {
        CParams::Enum eParam;
        CRemoteResponseError::Enum eError;
        std::vector<uint32_t> queued;
    };
    // The first case shows the medium's parameter overriding the translated error, the second the
    // translation, and the third that the same medium parameter without an error queues nothing.
    const SCase cases[] = {
        {CParams::CURRENT_STORAGE_INFO, CRemoteResponseError::REQUEST_FORBIDDEN, {587}},
        {CParams::RUN_STATUS, CRemoteResponseError::INTERNAL_MEMORY_ERROR, {1006}},
        {CParams::CURRENT_STORAGE_INFO, CRemoteResponseError::OK, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eParam << " " << c.eError);
        // New links for each case, so errors() holds what this case queued and nothing from the
        // one before.
        CFakeMirrorLinks links{m_Mirror};
        m_Mirror.setLinks(&links);
        // Packs the answer as the handler unpacks it: the error in the upper 32 bits, the
        // parameter in the lower.
        const uint64_t u64Answer = (static_cast<uint64_t>(c.eError) << 32) | c.eParam;
        EXPECT_EQ(dispatch(CStdMsg(CParams::REMOTE_SET_RESPONSE, kControlSocketThread, u64Answer)),
                  std::make_pair(0u, true));
        EXPECT_EQ(links.errors(), c.queued);
        // The local links end with this pass of the loop, so the mirror must point to the
        // fixture's again before then.
        m_Mirror.setLinks(&m_Links);
    }
}

TEST_F(CCtrlResponse, AMessageWithoutHandlerIsLoggedAndCompletesNothing)
{
    CLogCapture log;
    // RUN_STATUS can be named inside a set answer, but as a message of its own it has no entry in
    // the table. The result is still 0, so the log line and the false flag are what tell it from
    // success.
    EXPECT_EQ(dispatch(CStdMsg(CParams::RUN_STATUS, kControlSocketThread, 0u)), std::make_pair(0u, false));
    EXPECT_EQ(log.count(ERROR, "Failed to dispatch message from CORE - no handler registered for " +
                                   std::to_string(CParams::RUN_STATUS)),
              1u);
    EXPECT_EQ(actualMask(), 0u);
}
}  // namespace ctrl_response_test
