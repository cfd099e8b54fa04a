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

namespace thrd_ctrl_worker_test
{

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

TEST(ThrdCtrlWorker, AWholeSynchronisationThatFoundAnAnswerMissingIsTriedAgainForAWhile)
{
    CTempRoot root;
    CMirrorData::m_bRunPostMirrorSyncOnce = true;
    const std::size_t uTries = CThrdCtrlWorker::SYNC_RETRIES + 1;
    struct SCase
    {
        const char* Name;
        std::size_t uMissed;  // ZelNonTA's first answers that do not come in time
        bool bValid;
        std::size_t uQueries;
    };
    // Each try ends at the query whose answer is missing.
    const SCase aCases[] = {
        {"slow at first, then answering", 3, true, 3 + 16},
        {"never answering", 1000, false, uTries},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        CLogCapture log;
        CMirrorData mirror;
        CFakeMirrorLinks links(mirror);
        links.uMissedFirst = c.uMissed;
        mirror.setLinks(&links);
        CThrdCtrlWorker worker(kControlWorkerThread, mirror);
        ASSERT_EQ(worker.createThread(), 0);
        worker.start();
        CStdMsg sync(CParams::KOLT_MIRROR_DATA_SYNC, kControlSocketThread);
        ASSERT_EQ(worker.send(sync), 0);
        const char* pszGivenUp = "tries found ZelNonTA's answers missing";
        ASSERT_TRUE(pollUntil([&] { return mirror.isValid() || log.count(WARNING, pszGivenUp) > 0; }));
        EXPECT_EQ(mirror.isValid(), c.bValid);
        // Nothing more is tried once the mirror is valid or the tries are spent.
        EXPECT_EQ(worker.terminate(), 0);
        EXPECT_EQ(links.queries().size(), c.uQueries);
        EXPECT_EQ(log.count(WARNING, pszGivenUp), c.bValid ? 0u : 1u);
    }
    CMirrorData::m_bRunPostMirrorSyncOnce = false;
}
}  // namespace thrd_ctrl_worker_test
