// The remote service's data, control and configuration pairs under this
// test's root, with the remote service played by raw datagram peers on the
// real paths: who owns the bound files, memory ids on the configuration
// pair, the data pair's answers to what it cannot read and its one-second
// wait for the core's answer.

#include "AsciiRemoteCtrl/AsciiRemoteController.h"
#include "AsciiRemoteCtrl/tests/RemoteWire.h"
#include "Core/tests/CoreTestSupport.h"
#include "Payloads/RemoteStreaming.h"
#include "testing/PollUntil.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ascii_remote_pairs_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using P = CParams;
using Clock = std::chrono::steady_clock;

class CArcPairsTest : public CCoreTest
{
protected:
    CArcPairsTest()
    {
        // The core's queue is the process's; the pairs' files are this test's.
        ThreadCommItf::getThreadCommBaseByXId(MFCORE);
        m_pCtrl = std::make_unique<CAsciiRemoteController>();
        watchQueue(m_Core);
    }
    ~CArcPairsTest() override { m_pCtrl->terminate(); }

    void start()
    {
        ASSERT_TRUE(m_Data.isBound() && m_Control.isBound() && m_Config.isBound());
        ASSERT_EQ(m_pCtrl->createThread(), 0);
        m_pCtrl->start();
    }
    UDPUnixSocketPair& pair(CThreadCommBase* p) { return dynamic_cast<UDPUnixSocketPair&>(*p); }
    // What reached the core queue within the time.
    std::vector<SSent> coreMessages(std::size_t nAtLeast, std::chrono::milliseconds timeout = 3s)
    {
        std::vector<SSent> all;
        pollUntil(
            [&] {
                for (SSent& s : m_Core.takeAll())
                    all.push_back(std::move(s));
                return all.size() >= nAtLeast;
            },
            timeout);
        return all;
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CRawPeer m_Data{RuntimeEnv::path(SocketPath::FromMFCoreToKolt)};
    CRawPeer m_Control{RuntimeEnv::path(SocketPath::FromMFCoreToKoltCtl)};
    CRawPeer m_Config{RuntimeEnv::path(SocketPath::FromMFCoreToKoltConfig)};
    std::unique_ptr<CAsciiRemoteController> m_pCtrl;
};

TEST_F(CArcPairsTest, TheBoundFilesBelongToTheServiceUser)
{
    for (CThreadCommBase* p : {m_pCtrl->dataPair(), m_pCtrl->controlPair(), m_pCtrl->configPair()})
    {
        struct stat st
        {
        };
        ASSERT_EQ(::stat(pair(p).rxPath().c_str(), &st), 0) << pair(p).rxPath();
        if (::geteuid() == 0)
        {
            EXPECT_EQ(st.st_uid, 165536u);
            EXPECT_EQ(st.st_gid, 165536u);
        }
    }
    // Refused on a desktop: one warning for the whole program.
    EXPECT_LE(m_Log.count(WARNING, "165536"), 1u);
    if (::geteuid() == 0)
    {
        EXPECT_EQ(m_Log.count(WARNING, "165536"), 0u);
    }
}

TEST_F(CArcPairsTest, TheConfigurationPairSpeaksMemoryIds)
{
    start();
    const std::string strRx = pair(m_pCtrl->configPair()).rxPath();
    const auto requestFor = [](uint32_t u32MemId) {
        Bytes d(16, 0);
        const uint32_t au32[4] = {0, 0, P::getMemIdFromEnum(P::PARAM_REQUEST), u32MemId};
        std::memcpy(d.data(), au32, sizeof(au32));
        return d;
    };
    // The last memory id is a request; one beyond it is refused.
    ASSERT_TRUE(m_Config.sendTo(strRx, requestFor(329)));
    ASSERT_TRUE(m_Config.sendTo(strRx, requestFor(330)));
    // A default marker passes as it is.
    Bytes marker(16, 0);
    const uint32_t au32Marker[4] = {0, 0, P::getMemIdFromEnum(P::MEAS_FUNCTION), 0x7FFFFFFF};
    std::memcpy(marker.data(), au32Marker, sizeof(au32Marker));
    ASSERT_TRUE(m_Config.sendTo(strRx, marker));

    const std::vector<SSent> core = coreMessages(2);
    ASSERT_EQ(core.size(), 2u);
    EXPECT_EQ(core[0].u32Id, static_cast<uint32_t>(P::PARAM_REQUEST));
    EXPECT_EQ(core[0].low(), static_cast<uint32_t>(P::getEnumFromMemId(329)));
    EXPECT_EQ(core[0].u32Source, static_cast<uint32_t>(KOLTCONFIG));
    EXPECT_EQ(core[1].u32Id, static_cast<uint32_t>(P::MEAS_FUNCTION));
    EXPECT_EQ(core[1].low(), 0x7FFFFFFFu);
    EXPECT_EQ(m_Log.count(ERROR, "CParams: Id >= 330"), 1u);

    // Out: the marker unchanged, a set answer by memory id and code.
    CStdMsg out(P::MEAS_FUNCTION, MFCORE, 0x7FFFFFFFu);
    EXPECT_EQ(m_pCtrl->configPair()->send(out), 0);
    const CRemoteSetResponse::SData answer{P::MEAS_FUNCTION, CRemoteResponseError::CFG_NOT_IN_LOADING_STATE};
    CStdMsg response(P::REMOTE_SET_RESPONSE, MFCORE);
    response.setValue64ByRef(&answer);
    EXPECT_EQ(m_pCtrl->configPair()->send(response), 0);
    const std::optional<Bytes> d1 = m_Config.receive(2s);
    const std::optional<Bytes> d2 = m_Config.receive(2s);
    ASSERT_TRUE(d1.has_value() && d2.has_value());
    EXPECT_EQ(le32At(*d1, 8), P::getMemIdFromEnum(P::MEAS_FUNCTION));
    EXPECT_EQ(le32At(*d1, 12), 0x7FFFFFFFu);
    EXPECT_EQ(le32At(*d2, 8), P::getMemIdFromEnum(P::REMOTE_SET_RESPONSE));
    EXPECT_EQ(le32At(*d2, 12), P::getMemIdFromEnum(P::MEAS_FUNCTION));
    EXPECT_EQ(le32At(*d2, 16), RemoteResponseError.getIdFromEnum(CRemoteResponseError::CFG_NOT_IN_LOADING_STATE));
}

TEST_F(CArcPairsTest, WhatTheDataPairCannotReadIsAnsweredAtOnce)
{
    start();
    const std::string strRx = pair(m_pCtrl->dataPair()).rxPath();
    // One word too long for the parameter: a socket-level failure, code 6.
    Bytes tooLong = remoteDatagram(P::PHANTOM_POWER, uint32_t{1});
    tooLong.insert(tooLong.end(), 4, 0);
    // A value that is no member of the parameter's set: code 1.
    Bytes badMember(16, 0);
    const uint32_t au32Bad[4] = {0, 0, P::m_u32IdTable[P::MEAS_FUNCTION], 0x55};
    std::memcpy(badMember.data(), au32Bad, sizeof(au32Bad));
    const struct
    {
        const char* pszWhat;
        Bytes datagram;
        uint32_t u32Param;
        uint32_t u32Code;
    } aCases[] = {
        {"unexpected size", tooLong, P::PHANTOM_POWER, CRemoteResponseError::INTERNAL_MEMORY_ERROR},
        {"no member", badMember, P::MEAS_FUNCTION, CRemoteResponseError::OUT_OF_RANGE},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        ASSERT_TRUE(m_Data.sendTo(strRx, c.datagram));
        const std::optional<Bytes> d = m_Data.receive(2s);
        ASSERT_TRUE(d.has_value());
        const std::optional<SRemoteMsg> answer = decodeRemote(*d);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->eId, P::REMOTE_SET_RESPONSE);
        EXPECT_EQ(answer->word(0), c.u32Param);
        EXPECT_EQ(answer->word(1), c.u32Code);
    }
    EXPECT_TRUE(coreMessages(1, 200ms).empty());
}

TEST_F(CArcPairsTest, TheDataPairGivesTheCoreOneSecondToAnswerEachCommand)
{
    start();
    const std::string strRx = pair(m_pCtrl->dataPair()).rxPath();
    // Two commands at once; the core answers neither.
    ASSERT_TRUE(m_Data.sendTo(strRx, remoteDatagram(P::PHANTOM_POWER, uint32_t{1})));
    ASSERT_TRUE(m_Data.sendTo(strRx, remoteDatagram(P::PHANTOM_POWER, uint32_t{0})));
    const Clock::time_point tpFirst = Clock::now();
    ASSERT_EQ(coreMessages(1).size(), 1u);
    // The second is read only when the first's wait has ended.
    const std::vector<SSent> second = coreMessages(1, 3s);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GE(Clock::now() - tpFirst, 900ms);
    EXPECT_EQ(m_Log.count(WARNING, "ARC socket pair: parameter PHANTOM_POWER did not respond within 1 second"), 1u);

    // An answer within the second ends the wait at once, without a warning.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(WARNING, "did not respond within 1 second") == 2; }, 3s));
    ASSERT_TRUE(m_Data.receive(100ms) == std::nullopt);
    ASSERT_TRUE(m_Data.sendTo(strRx, remoteDatagram(P::PHANTOM_POWER, uint32_t{1})));
    ASSERT_EQ(coreMessages(1).size(), 1u);
    const Clock::time_point tpAnswer = Clock::now();
    CStdMsg answer(P::REMOTE_SET_RESPONSE, MFCORE, static_cast<uint64_t>(P::PHANTOM_POWER));
    ASSERT_EQ(m_pCtrl->dataPair()->send(answer), 0);
    ASSERT_TRUE(m_Data.sendTo(strRx, remoteDatagram(P::PHANTOM_POWER, uint32_t{0})));
    ASSERT_EQ(coreMessages(1).size(), 1u);
    EXPECT_LT(Clock::now() - tpAnswer, 500ms);
    EXPECT_EQ(m_Log.count(WARNING, "did not respond within 1 second"), 2u);
}
}  // namespace
}  // namespace ascii_remote_pairs_test
