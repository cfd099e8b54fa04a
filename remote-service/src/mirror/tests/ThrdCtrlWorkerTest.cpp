// The control worker as a thread with its queue under a temporary root.

#include "PollUntil.h"
#include "LogCapture.h"
#include "MirrorTestSupport.h"
#include "TempRoot.h"
#include "mirror/MirrorData.h"
#include "mirror/ThrdCtrlWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Qor_Engine;
using namespace zeltest;

TEST(ThrdCtrlWorker, RunsTheSynchronisationsItIsAskedFor)
{
    CTempRoot root;
    CMirrorData mirror;
    CFakeMirrorLinks links(mirror);
    mirror.setLinks(&links);
    CMirrorData::m_bRunPostMirrorSyncOnce = true;  // no documentation here

    CThrdCtrlWorker worker(kControlWorkerThread, mirror);
    ASSERT_EQ(worker.createThread(), 0);
    worker.start();

    CStdMsg sync(CParams::KOLT_MIRROR_DATA_SYNC, kControlSocketThread);
    ASSERT_EQ(worker.send(sync), 0);
    ASSERT_TRUE(pollUntil([&] { return mirror.isValid(); }));
    EXPECT_EQ(links.queries().size(), 16u);

    // A synchronous one reports its result and leaves out the function.
    links.eFunction = CMeasFunction::SLM;
    CStdMsg synchronous(CParams::KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC, kControlSocketThread);
    ASSERT_EQ(worker.send(synchronous), 0);
    ASSERT_TRUE(pollUntil([&] { return links.synchronousResults().size() == 1; }));
    EXPECT_EQ(links.synchronousResults()[0], 0u);
    EXPECT_EQ(links.queries().size(), 31u);
    EXPECT_EQ(mirror.getMeasureFunction(), CMeasFunction::STIPA);

    // One that fails reports it too.
    links.unanswered = {CParams::FW_VERSION};
    CStdMsg failing(CParams::KOLT_SYNCHRONOUS_MIRROR_DATA_SYNC, kControlSocketThread);
    ASSERT_EQ(worker.send(failing), 0);
    ASSERT_TRUE(pollUntil([&] { return links.synchronousResults().size() == 2; }));
    EXPECT_EQ(links.synchronousResults()[1], static_cast<uint32_t>(-1));

    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(worker.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    CMirrorData::m_bRunPostMirrorSyncOnce = false;
}
