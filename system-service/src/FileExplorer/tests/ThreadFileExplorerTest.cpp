// The file-explorer thread itself: its queue and dispatch, the cancel that
// reaches it while it deletes, and the mount path and projects folder that
// a full queue never loses.

#include "Core/CoreParamHandler.h"
#include "FileExplorer/ThreadFileExplorer.h"
#include "FileExplorer/tests/ExplorerFixture.h"
#include "PollUntil.h"

#include <condition_variable>
#include <mutex>

namespace thread_file_explorer_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;
using EntryList = CExplorerEntryList::SData;

constexpr uint32_t LOCAL = 0x10000;

// Displays that any thread may send to; a hook sees each message on the
// sending thread before it is kept.
class CLockedDisplays final : public CDisplayLinks
{
public:
    struct SSent
    {
        bool bToAll;
        zeltest::SSeenMsg msg;
    };
    void sendToClient(CStdMsg& msg) override { keep(false, msg); }
    // Resets the client id in the caller's own message before it is recorded, so a broadcast is
    // seen with client 0 whatever id it carried.
    void sendToAllClients(CStdMsg& msg) override
    {
        msg.setClient(0);
        keep(true, msg);
    }
    void sendToAllExcept(CStdMsg& msg) override { keep(false, msg); }
    void enableReceiving() override {}
    void enableLocalSending() override {}
    void enableRemoteSending() override {}

    // Returns a copy made under the lock, so a test can walk the list while the explorer thread
    // goes on appending.
    std::vector<SSent> taken()
    {
        std::lock_guard lock(m_Lock);
        return m_aSent;
    }
    std::size_t count(CParams::Enum eId)
    {
        std::lock_guard lock(m_Lock);
        return static_cast<std::size_t>(std::count_if(m_aSent.begin(), m_aSent.end(), [eId](const SSent& s) {
            return s.msg.u32Id == static_cast<uint32_t>(eId);
        }));
    }
    std::function<void(const zeltest::SSeenMsg&)> hook;

private:
    // The hook runs before the lock is taken and before the message is stored. A hook can
    // therefore block the sender while count() and taken() still work, and the message it holds
    // back is not counted until the hook returns.
    void keep(bool bToAll, CStdMsg& msg)
    {
        SSent sent{bToAll, zeltest::seen(msg)};
        if (hook)
            hook(sent.msg);
        std::lock_guard lock(m_Lock);
        m_aSent.push_back(std::move(sent));
    }
    std::mutex m_Lock;
    std::vector<SSent> m_aSent;
};

// A one-way gate between the test and the explorer thread.
class CGate
{
public:
    void open()
    {
        std::lock_guard lock(m_Lock);
        m_bOpen = true;
        m_Cond.notify_all();
    }
    // The predicate covers an open() that came before the wait as well as spurious wake-ups.
    // Nothing closes the gate again, so later waits pass at once; false means the timeout ran out
    // first.
    bool waitOpen(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_Lock);
        return m_Cond.wait_for(lock, timeout, [this] { return m_bOpen; });
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Cond;
    bool m_bOpen = false;
};

class CThreadFileExplorerTest : public zeltest::CExplorerFixture
{
protected:
    CThreadFileExplorerTest()
    {
        // Starts from the set that systemServiceTestObjects() returns and replaces two entries,
        // leaving the others as they were.
        zeltest::SSystemServiceTestObjects objects = zeltest::systemServiceTestObjects();
        objects.pDisplays = &m_Locked;
        objects.pFileExplorerThread = &m_Thread;
        m_pScope.emplace(objects);
    }
    ~CThreadFileExplorerTest() override
    {
        m_Locked.hook = nullptr;
        // Stops the thread while the displays and the scope it works with still exist. The first
        // test has already called terminate() itself, so a second call must do no harm.
        m_Thread.terminate();
    }
    // As the core loop does: the sender frees the payload after the send,
    // which frees nothing once the receiver has taken it.
    void post(CStdMsg& msg)
    {
        // On a failed send ASSERT_EQ leaves only this helper, not the test that called it.
        ASSERT_EQ(m_Thread.send(msg), 0);
        msg.freePayload();
    }
    void postValue(CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, OSCORE, u32Value);
        msg.setClient(u32Client);
        post(msg);
    }
    void postText(CParams::Enum eId, const std::string& strText)
    {
        CStdMsg msg = textMsg(eId, strText);
        post(msg);
    }
    void postRoot(const char* pszMount, const char* pszProjects)
    {
        postText(CParams::STORAGE_MOUNT_PATH, pszMount);
        postText(CParams::PROJECTS_FOLDER, pszProjects);
    }
    // Decodes the content messages in the order they were sent, so back() is the newest page.
    std::vector<EntryList> pages()
    {
        std::vector<EntryList> all;
        for (const CLockedDisplays::SSent& s : m_Locked.taken())
            if (s.msg.u32Id == static_cast<uint32_t>(CParams::FILE_EXPLORER_CONTENT))
                all.push_back(recordOf<EntryList>(s.msg));
        return all;
    }
    void start()
    {
        ASSERT_EQ(m_Thread.createThread(), 0);
        m_Thread.start();
    }

    // The member order matters: destruction runs backwards, so the scope goes first, then the
    // thread, and the displays it sends to last.
    CLockedDisplays m_Locked;
    CThreadFileExplorer m_Thread{&zeltest::SStepClock::read};
    std::optional<zeltest::CTestObjectsScope> m_pScope;
};

TEST_F(CThreadFileExplorerTest, MessagesAreHandledInOrderAndTheLastOneEndsTheLoop)
{
    folder("Alpha");
    folder("Beta");
    ASSERT_EQ(m_Thread.createThread(), 0);
    // All queued before the thread takes the first.
    postRoot(MOUNT, PROJECTS);
    postValue(CParams::PARAM_REQUEST, CParams::FILE_EXPLORER_CONTENT, LOCAL);
    postValue(CParams::FILE_HISTORY_CONTENT, 0);
    postValue(CParams::SCAN_FINISHED_MEASUREMENT_EXPLORER, 0);
    postValue(CParams::CANCEL_SCAN_MEASUREMENT_EXPLORER, 0);
    postValue(CParams::PARAM_REQUEST, CParams::DEVICE_NAME, LOCAL);
    for (uint32_t u32Start : {0u, 1u, 2u})
        postValue(CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, u32Start);
    m_Thread.start();
    // The displays are read below without polling, so this relies on terminate() returning only
    // after the ten queued messages have been handled.
    EXPECT_EQ(m_Thread.terminate(), 0);

    const auto sent = m_Locked.taken();
    // One page for the content request and one for each of the three scrolls. The other six
    // messages must send nothing to the displays.
    ASSERT_EQ(sent.size(), 4u);
    // The request to the display that asked, the scrolls to all.
    EXPECT_FALSE(sent[0].bToAll);
    EXPECT_EQ(sent[0].msg.u32Client, LOCAL);
    EXPECT_EQ(zeltest::pageNames(recordOf<EntryList>(sent[0].msg)), (std::vector<std::string>{"Alpha", "Beta"}));
    for (std::size_t i = 1; i < sent.size(); ++i)
        EXPECT_TRUE(sent[i].bToAll);
    EXPECT_EQ(m_Log.count(ERROR, "CThreadFileExplorer: Unexpected param request " +
                                     std::to_string(static_cast<uint32_t>(CParams::DEVICE_NAME))),
              1u);
    // The thread asked the core for the project name at its start.
    const auto asked = of(m_Core.taken(), CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(CParams::PROJECT_NAME_SAVE));
}

TEST_F(CThreadFileExplorerTest, ACancelFromADisplayActsWhileTheDeletionRuns)
{
    // dispatchMessage() below needs the core's handlers to pass the cancel on to the explorer.
    zeltest::registerCoreHandlersOnce();
    for (int i = 0; i < 50; ++i)
        file(zeltest::numbered("Proj/Big_2024-01-01_RT_001/f", i));
    // Every clock reading 400 ms on: each removal reports progress.
    zeltest::SStepClock::step() = 400000;
    CGate progressSeen;
    CGate cancelled;
    // Runs on the explorer thread. The first progress message holds the deletion here until the
    // cancel has been dispatched, so the cancel is certain to arrive midway; later ones find the
    // gate open and pass. The time limit keeps a failed test from hanging for good.
    m_Locked.hook = [&](const zeltest::SSeenMsg& msg) {
        if (msg.u32Id != static_cast<uint32_t>(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO))
            return;
        progressSeen.open();
        cancelled.waitOpen(5s);
    };
    start();
    postRoot(MOUNT, PROJECTS);
    postValue(CParams::PARAM_REQUEST, CParams::FILE_EXPLORER_CONTENT, LOCAL);
    // Actions name an entry by its index, so the list has to be loaded before the first one is
    // posted.
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Locked.count(CParams::FILE_EXPLORER_CONTENT) == 1; }, 5s));
    // Open the project, then delete the measurement folder (index 1 after "..").
    CStdMsg open = valueMsg(CParams::FILE_EXPLORER_ACTION, 0, LOCAL);
    post(open);
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Locked.count(CParams::FILE_EXPLORER_LOAD_ACTION_DONE) == 1; }, 5s));
    // The low 32 bits hold the entry index and the high 32 bits the action, so this means entry 1
    // with DELETE. The action is widened to 64 bits first, because shifting a 32-bit value by 32
    // is undefined.
    CStdMsg remove = valueMsg(CParams::FILE_EXPLORER_ACTION, 1 | (uint64_t{CExplorerEntryAction::DELETE} << 32), LOCAL);
    post(remove);

    ASSERT_TRUE(progressSeen.waitOpen(5s));
    // The display's cancel, as the core thread handles it, while the
    // explorer thread is inside the deletion.
    CStdMsg cancel(CParams::FILE_EXPLORER_DELETE_OPERATION_CANCELED, LOCALUI, 1u);
    cancel.setClient(LOCAL);
    // Called directly on the test thread and not posted to m_Thread: the explorer thread is held
    // in the deletion and would not read its queue before that ended.
    CCoreParamHandler::dispatchMessage(cancel);
    cancelled.open();

    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Locked.count(CParams::FILE_EXPLORER_LOAD_ACTION_DONE) == 2; }, 10s));
    CExplorerDeletedInfo::SData last{};
    // Each progress record overwrites the one before, so the final one remains, which must have
    // OperationDone set.
    for (const CLockedDisplays::SSent& s : m_Locked.taken())
        if (s.msg.u32Id == static_cast<uint32_t>(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO))
            last = recordOf<CExplorerDeletedInfo::SData>(s.msg);
    EXPECT_EQ(last.OperationDone, 1u);
    // stoul reads the number at the front of the text and ignores what follows. Fewer than 50
    // shows that the cancel cut the deletion short, and the files left on disk must make up the
    // rest: 3 removed means 47 left.
    const unsigned uRemoved = static_cast<unsigned>(std::stoul(last.Info.String));
    EXPECT_LT(uRemoved, 50u);
    std::size_t uLeft = 0;
    for ([[maybe_unused]] const auto& e : zeltest::fs::directory_iterator(root() / "Proj/Big_2024-01-01_RT_001"))
        ++uLeft;
    EXPECT_EQ(uLeft, 50u - uRemoved);
}

TEST_F(CThreadFileExplorerTest, AFullQueueNeverLosesTheMountPathOrTheProjectsFolder)
{
    folder("OldProject");
    zeltest::fs::create_directories(m_Root / "/media/UsbDrvA1/B7R-00001_Projects/NewProject");
    start();
    postRoot(MOUNT, PROJECTS);
    postValue(CParams::PARAM_REQUEST, CParams::FILE_EXPLORER_CONTENT, LOCAL);
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Locked.count(CParams::FILE_EXPLORER_CONTENT) == 1; }, 5s));
    EXPECT_EQ(zeltest::pageNames(pages().back()), (std::vector<std::string>{"OldProject"}));

    // The thread is held inside a send while the queue fills up.
    CGate busy;
    CGate release;
    // Only the first send blocks; once release is open, the sends that follow go straight through.
    m_Locked.hook = [&](const zeltest::SSeenMsg&) {
        busy.open();
        release.waitOpen(10s);
    };
    postValue(CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, 0);
    // Without this wait the thread could still be taking messages while the loop below fills the
    // queue.
    ASSERT_TRUE(busy.waitOpen(5s));
    int iLost = 0;
    for (int i = 0; i < 30; ++i)
    {
        // Sent directly and not through post(), which would report a refused message as a test
        // failure; here refusals are expected.
        CStdMsg scroll(CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, OSCORE, 0u);
        if (m_Thread.send(scroll) != 0)
            ++iLost;
    }
    // At least one refusal proves that the queue was full before the new root is posted.
    EXPECT_GT(iLost, 0);
    // post() asserts that send() returned 0, so both messages must be accepted although scrolls
    // were just refused.
    postRoot("/media/UsbDrvA1", "B7R-00001_Projects");
    m_Locked.hook = nullptr;
    release.open();

    // Once the queue has drained, the explorer stands on the new root.
    const std::size_t uExpected = 2 + static_cast<std::size_t>(30 - iLost);
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Locked.count(CParams::FILE_EXPLORER_CONTENT) == uExpected; }, 10s));
    postValue(CParams::PARAM_REQUEST, CParams::FILE_EXPLORER_CONTENT, LOCAL);
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Locked.count(CParams::FILE_EXPLORER_CONTENT) == uExpected + 1; }, 5s));
    EXPECT_EQ(zeltest::pageNames(pages().back()), (std::vector<std::string>{"NewProject"}));
}
}  // namespace
}  // namespace thread_file_explorer_test
