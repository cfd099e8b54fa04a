// Loaded into every program a test process starts once the test holds a
// queue-quota slot that is a user of its own (QueueQuotaGate.h): the queues
// the program makes are charged to that user, as the test's own are. The
// program otherwise runs as the user it was started as, so that nothing
// else it does (the shells it starts, the peers it checks) sees a change.
// Built without sanitizers: it is loaded into programs that have none.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <mqueue.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

typedef mqd_t (*MqOpen)(const char*, int, ...);

// The raw call changes the calling thread's real user alone, where the
// library's would change every thread of the process.
static int setRealUser(uid_t uid)
{
    return (int)syscall(SYS_setresuid, uid, (uid_t)-1, (uid_t)-1);
}

mqd_t mq_open(const char* pszName, int iFlags, ...)
{
    static MqOpen pReal;
    if (pReal == NULL)
        pReal = (MqOpen)dlsym(RTLD_NEXT, "mq_open");
    mode_t mode = 0;
    struct mq_attr* pAttr = NULL;
    if ((iFlags & O_CREAT) != 0)
    {
        va_list args;
        va_start(args, iFlags);
        mode = (mode_t)va_arg(args, unsigned int);
        pAttr = va_arg(args, struct mq_attr*);
        va_end(args);
    }
    const char* pszSlotUser = getenv("ZELTEST_QUEUE_SLOT_USER");
    const uid_t uidOwn = getuid();
    const uid_t uidSlot = pszSlotUser != NULL ? (uid_t)strtoul(pszSlotUser, NULL, 10) : uidOwn;
    const int bSwitched = uidSlot != uidOwn && setRealUser(uidSlot) == 0;
    const mqd_t mqd = (iFlags & O_CREAT) != 0 ? pReal(pszName, iFlags, mode, pAttr) : pReal(pszName, iFlags);
    const int iErr = errno;
    if (bSwitched)
        (void)setRealUser(uidOwn);
    errno = iErr;
    return mqd;
}

// The fortified mqueue.h sends two-argument calls here.
mqd_t __mq_open_2(const char* pszName, int iFlags)
{
    return mq_open(pszName, iFlags & ~O_CREAT);
}
