// The noise-locator link under a private root with a daemon played on its
// socket: the identification request at the start, the answer to the core,
// results into the hand-over queue, and a full queue that costs the message.

#include "Core/tests/CoreTestSupport.h"
#include "NoiseLocController/NoiseLocController.h"
#include "ParamDataTypes.h"
#include "Payloads/NoiseLocLiveData.h"
#include "RawPeer.h"
#include "testing/PollUntil.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/CtrlDatagramHeader.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace noise_loc_controller_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// The daemon's datagram of a parameter with a payload of its data type, in wire form.
std::vector<uint8_t> datagram(CParams::Enum eId, const void* pPayload)
{
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eId]);
    const unsigned u32Size = pType->getSizeOfBasicType();
    std::vector<uint8_t> data(CtrlDatagramHeader::SIZE + u32Size, 0);
    CtrlDatagramHeader{0, 0, CParams::m_u32IdTable[eId]}.store(data.data());
    std::memcpy(data.data() + CtrlDatagramHeader::SIZE, pPayload, u32Size);
    pType->getIdFromEnum(data.data() + CtrlDatagramHeader::SIZE, u32Size);
    return data;
}

class CNoiseLocPairTest : public CCoreTest
{
protected:
    CNoiseLocPairTest()
    {
        // The program's own link is built under the process's root and IPC
        // prefix; this test's pair has its socket files and its queue apart.
        setenv("ZEL_ROOT", processRoot(), 1);
        RuntimeEnv::reload();
        ThreadCommItf::getThreadCommBaseByXId(MFCORE);
        setenv("ZEL_ROOT", m_Root.path().c_str(), 1);
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pDaemon = std::make_unique<CRawPeer>(RuntimeEnv::path(SocketPath::FromZelDspToNoiseLocDeamon));
        m_pPair = std::make_unique<CNoiseLocSocketPair>();
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        watchQueue(m_Core);
    }
    ~CNoiseLocPairTest() override
    {
        m_pPair->cancel(true);
        m_pPair->handOverQueue().flush();
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    std::unique_ptr<CRawPeer> m_pDaemon;
    std::unique_ptr<CNoiseLocSocketPair> m_pPair;
};

TEST_F(CNoiseLocPairTest, AsksTheDaemonAtItsStartAndRoutesWhatComesBack)
{
    ASSERT_TRUE(m_pDaemon->isBound());
    m_pPair->createThread();
    m_pPair->start();
    const auto request = m_pDaemon->receive(5s);
    ASSERT_TRUE(request.has_value()) << "no identification request";
    ASSERT_GE(request->size(), CtrlDatagramHeader::SIZE);
    EXPECT_EQ(CtrlDatagramHeader::load(request->data()).u32ParamId,
              CParams::m_u32IdTable[CParams::NOISELOC_IDENTIFICATION_REQ]);

    const std::vector<uint8_t> info(CParamDataTypes::getpDataTypeObj(
                                        CParams::m_eDataTypeTable[CParams::NOISELOC_IDENTIFICATION_RESPONSE])
                                        ->getSizeOfBasicType(),
                                    0);
    ASSERT_TRUE(m_pDaemon->sendTo(m_pPair->rxPath(), datagram(CParams::NOISELOC_IDENTIFICATION_RESPONSE, info.data())));
    CNoiseLocResults::SData result = NoiseLocatorDefaultMsgPayload::m_defaultResults;
    result.Broadband.Lp = 66.5f;
    ASSERT_TRUE(m_pDaemon->sendTo(m_pPair->rxPath(), datagram(CParams::NOISELOC_RESULTS, &result)));

    std::vector<SSent> core;
    ASSERT_TRUE(pollUntil([&] {
        for (SSent& s : m_Core.takeAll())
            core.push_back(std::move(s));
        return !core.empty() && m_pPair->getNumOfMsgQueueEntries() == 1;
    }));
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(core[0].u32Id, static_cast<uint32_t>(CParams::NOISELOC_IDENTIFICATION_RESPONSE));
    EXPECT_EQ(core[0].u32Source, static_cast<uint32_t>(NOISELOC));

    CStdMsg msg;
    ASSERT_GT(m_pPair->handOverQueue().receiveNB(msg), 0);
    EXPECT_EQ(msg.getParam(), CParams::NOISELOC_RESULTS);
    ASSERT_TRUE(msg.hasPayload());
    CNoiseLocResults::SData got{};
    std::memcpy(&got, msg.hheapobj().dataptr(), sizeof(got));
    EXPECT_EQ(got.Broadband.Lp, 66.5f);
    msg.freePayload();
    EXPECT_EQ(m_pPair->getMaxNumOfMsgs(), 1);
}

TEST_F(CNoiseLocPairTest, AFullHandOverQueueCostsTheMessageAndItsPayload)
{
    long lDepth = 0;
    long lCount = 0;
    ASSERT_EQ(m_pPair->getQueueInfo(lDepth, lCount), 0);
    ASSERT_GT(lDepth, 0);
    for (long i = 0; i <= lDepth; ++i)
    {
        CStdMsg msg(CParams::NOISELOC_RESULTS, NOISELOC, hheapobj_t::alloc(132));
        m_pPair->route(msg);
    }
    EXPECT_EQ(m_pPair->getLostMsgsCnt(), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg"), 1u);
    CStdMsg msg;
    while (m_pPair->handOverQueue().receiveNB(msg) > 0)
        msg.freePayload();
}
}  // namespace
}  // namespace noise_loc_controller_test
