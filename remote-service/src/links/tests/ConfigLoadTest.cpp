// A configuration load by name: the request to PavoCore and the two waits
// that follow it.

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "TempRoot.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "links/RemCmdHandlers.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace config_load_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using Clock = std::chrono::steady_clock;

// PavoCore behind the configuration-setup socket: records each request and
// answers it as told.
class CFakePavoCore final : public CConfigSocketsItf
{
public:
    int iSendResult = 0;
    bool bAnswers = true;
    uint32_t u32LoadError = 0;
    bool bMirrorFollows = true;

    int sendSetupMsgToPavoCore(CStdMsg& msg) override
    {
        SRecordedMsg r;
        r.u32Id = msg.id();
        r.u32Source = msg.source();
        if (msg.hasPayload())
        {
            const auto* p = static_cast<const uint8_t*>(msg.hheapobj().dataptr());
            r.payload.assign(p, p + 116);
        }
        msg.freePayload();
        requests.push_back(r);
        if (iSendResult == 0 && bAnswers)
        {
            configLoadFromFileFinishedSync.set(u32LoadError);
            if (bMirrorFollows)
                measFuncLoadMirrorUpdatedSync.set(0);
        }
        return iSendResult;
    }

    int sendCtrlMsgToMfCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0; }
    bool responseIsDefaultValue() const override { return false; }

    std::vector<SRecordedMsg> requests;
};

class CConfigLoadByName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKoltTestObjects objects;
        objects.pConfigSockets = &m_PavoCore;
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
    }
    void TearDown() override
    {
        m_pObjects.reset();
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }

    static uint32_t load(const std::string& strName, long long* pllElapsedMs = nullptr)
    {
        const Clock::time_point tp = Clock::now();
        const uint32_t u32Error =
            CRemoteCmdSendAndSync::load_configuration_by_name(strName.c_str(), strName.size(), KOLTREMOTE);
        if (pllElapsedMs != nullptr)
            *pllElapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - tp).count();
        return u32Error;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CFakePavoCore m_PavoCore;
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
};

TEST_F(CConfigLoadByName, ANameOfUpTo115BytesTravelsWithItsZero)
{
    struct SCase
    {
        std::size_t length;
        uint32_t u32Expected;
    };
    for (const SCase c : {SCase{1, 0}, SCase{115, 0}, SCase{116, 360}, SCase{300, 360}})
    {
        SCOPED_TRACE(c.length);
        m_PavoCore.requests.clear();
        std::string strName(c.length, 'x');
        strName.front() = 'A';
        strName.back() = 'Z';
        EXPECT_EQ(load(strName), c.u32Expected);
        if (c.u32Expected != 0)
        {
            EXPECT_TRUE(m_PavoCore.requests.empty()) << "a refused name was sent";
            continue;
        }
        ASSERT_EQ(m_PavoCore.requests.size(), 1u);
        const SRecordedMsg& r = m_PavoCore.requests[0];
        EXPECT_EQ(r.u32Id, CParams::REMOTE_LOAD_CONFIG_FROM_FILE);
        EXPECT_EQ(r.u32Source, static_cast<uint32_t>(KOLTREMOTE));
        EXPECT_EQ(std::string(r.payload.begin(), r.payload.begin() + static_cast<long>(c.length)), strName);
        EXPECT_EQ(r.payload[c.length], 0);
    }
}

TEST_F(CConfigLoadByName, PavoCoresAnswerAndTheMirrorDecide)
{
    struct SCase
    {
        uint32_t u32LoadError;
        bool bMirrorFollows;
        uint32_t u32Expected;
        long long llMinMs;
    };
    const SCase aCases[] = {
        {0, true, 0, 0},
        {1029, true, 1029, 0},  // PavoCore's refusal, without waiting for the mirror
        {700, true, 700, 0},    // loaded with unhandled elements: the caller accepts it
        {0, false, 303, 2000},  // the mirror's measurement function never came
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32LoadError << (c.bMirrorFollows ? " with" : " without") << " mirror");
        m_PavoCore.u32LoadError = c.u32LoadError;
        m_PavoCore.bMirrorFollows = c.bMirrorFollows;
        long long llElapsed = 0;
        EXPECT_EQ(load("Traffic noise", &llElapsed), c.u32Expected);
        EXPECT_GE(llElapsed, c.llMinMs);
        EXPECT_LT(llElapsed, c.llMinMs + 1000);
    }
    EXPECT_TRUE(CRemCmdHandlers::isAcceptedWarningToLoad(700));
    EXPECT_FALSE(CRemCmdHandlers::isAcceptedWarningToLoad(0));
}

TEST_F(CConfigLoadByName, ARequestThatCannotBeSentFailsAtOnce)
{
    m_PavoCore.iSendResult = -1;
    long long llElapsed = 0;
    EXPECT_EQ(load("Traffic noise", &llElapsed), 302u);
    EXPECT_LT(llElapsed, 1000);
    EXPECT_EQ(m_Log.count(ERROR, "did not reach PavoCore"), 1u);
}

TEST_F(CConfigLoadByName, WithoutAPayloadBufferNothingIsSent)
{
    std::vector<hheapobj_t> taken;
    for (;;)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        if (h == INVALID_PAYLOAD_HEAPOBJECT)
            break;
        taken.push_back(h);
    }
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(load("Traffic noise"), 500u);
    EXPECT_TRUE(m_PavoCore.requests.empty());
    for (hheapobj_t h : taken)
        h.free();
}
}  // namespace
}  // namespace config_load_test
