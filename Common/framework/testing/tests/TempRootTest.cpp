/*
 * Checks that a CTempRoot takes the IPC names under its prefix with it when it is destroyed, and
 * leaves others alone. Each test creates one foreign name and at least one under the root's
 * prefix, lets the root go out of scope, then probes by opening the names. Handles are closed at
 * once because a POSIX name outlives them until it is unlinked, so a name that is gone was removed
 * by the root.
 */
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <mqueue.h>
#include <semaphore.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace temp_root_test
{
namespace
{
bool shmExists(const std::string& strName)
{
    // Without O_CREAT the probe cannot make the name it looks for; a failed open counts as absent.
    const int iFd = ::shm_open(strName.c_str(), O_RDONLY, 0);
    if (iFd >= 0)
        ::close(iFd);
    return iFd >= 0;
}

bool semExists(const std::string& strName)
{
    sem_t* pSem = ::sem_open(strName.c_str(), 0);
    if (pSem != SEM_FAILED)
        ::sem_close(pSem);
    return pSem != SEM_FAILED;
}

TEST(TempRootTest, TheSharedMemoryAndSemaphoreNamesOfItsPrefixGoWithItAndNoOthers)
{
    // A name of no root's, which must stay.
    const std::string strForeign = "/zeltest_foreign_" + std::to_string(::getpid());
    // O_EXCL refuses a leftover of the same name, and the process id keeps test processes running
    // side by side apart.
    const int iForeign = ::shm_open(strForeign.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(iForeign, 0);
    ::close(iForeign);

    // Kept outside the block, since the names are needed after the root and its prefix are gone.
    std::string strShm;
    std::string strSem;
    {
        zeltest::CTempRoot root;
        strShm = "/" + root.ipcPrefix() + "Frame";
        strSem = "/" + root.ipcPrefix() + "Lock";
        const int iFd = ::shm_open(strShm.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(iFd, 0);
        ::close(iFd);
        sem_t* pSem = ::sem_open(strSem.c_str(), O_CREAT | O_EXCL, 0600, 1);
        ASSERT_NE(pSem, SEM_FAILED);
        ::sem_close(pSem);
        // Shows that the probes find the names while the root lives; otherwise the checks after
        // the block would prove nothing.
        ASSERT_TRUE(shmExists(strShm));
        ASSERT_TRUE(semExists(strSem));
    }
    EXPECT_FALSE(shmExists(strShm));
    EXPECT_FALSE(semExists(strSem));
    EXPECT_TRUE(shmExists(strForeign));
    ::shm_unlink(strForeign.c_str());
}

bool queueExists(const std::string& strName)
{
    const mqd_t mqd = ::mq_open(strName.c_str(), O_RDONLY);
    if (mqd != static_cast<mqd_t>(-1))
        ::mq_close(mqd);
    return mqd != static_cast<mqd_t>(-1);
}

// The queues a root's programs made go with it too, whether or not the
// queue file system is mounted where the root looks for them.
TEST(TempRootTest, TheMessageQueuesOfItsPrefixGoWithItAndNoOthers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "an ordinary user without /dev/mqueue mounted cannot list the queues";
    // One message of 8 bytes keeps the charge against the user's queue memory small; nothing is
    // sent.
    mq_attr attr{};
    attr.mq_maxmsg = 1;
    attr.mq_msgsize = 8;
    const std::string strForeign = "/zeltest_foreign_queue_" + std::to_string(::getpid());
    const mqd_t foreign = ::mq_open(strForeign.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600, &attr);
    ASSERT_NE(foreign, static_cast<mqd_t>(-1));
    ::mq_close(foreign);
    std::string strOurs;
    {
        zeltest::CTempRoot root;
        strOurs = "/" + root.ipcPrefix() + "Socket_Messages_Ui";
        const mqd_t ours = ::mq_open(strOurs.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600, &attr);
        ASSERT_NE(ours, static_cast<mqd_t>(-1));
        ::mq_close(ours);
    }
    EXPECT_FALSE(queueExists(strOurs));
    EXPECT_TRUE(queueExists(strForeign));
    ::mq_unlink(strForeign.c_str());
}
}  // namespace
}  // namespace temp_root_test
