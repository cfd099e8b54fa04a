#pragma once
// AddressSanitizer clears what an exception unwinds when it is thrown, but
// not what a thread's cancellation unwinds: glibc starts that forced unwind
// inside libc, where the sanitizer does not look. The redzones of the
// cancelled frames stay marked, and a handler of abi::__forced_unwind that
// then calls an uninstrumented library with a buffer on the stack (the
// journal's vsnprintf under ZEL_LOG) is reported as overflowing into them.
// Qor_Engine::forgetCancelledFrames() first thing in such a handler clears
// the marks of the stack below it, where only the cancelled frames were;
// other builds see an empty function.
#if defined(__SANITIZE_ADDRESS__)
#define ZEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_ADDRESS_SANITIZER 1
#endif
#endif

// ThreadSanitizer sees no order in what passes through the kernel: a
// message queue orders the sender's writes before the receiver's reads of
// what the message names, but the reader is reported racing the writer.
// Qor_Engine::handOver(token) before the send and takeOver(token) after the
// receive, both with the same address (the queue's or the block's), tell it;
// other builds see empty functions.
#if defined(__SANITIZE_THREAD__)
#define ZEL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZEL_THREAD_SANITIZER 1
#endif
#endif

#ifdef ZEL_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* pAddress);
extern "C" void __tsan_release(void* pAddress);
#endif

#ifdef ZEL_ADDRESS_SANITIZER
#include <cstddef>
#include <pthread.h>
#include <sanitizer/asan_interface.h>
#endif

namespace Qor_Engine
{
#ifdef ZEL_ADDRESS_SANITIZER
// Not inlined: its own frame lies below the handler's, so everything below
// its frame address is dead stack.
[[gnu::noinline]] inline void forgetCancelledFrames()
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return;
    void* pLowest = nullptr;
    std::size_t size = 0;
    const int iErr = pthread_attr_getstack(&attr, &pLowest, &size);
    pthread_attr_destroy(&attr);
    char* const pLow = static_cast<char*>(pLowest);
    char* const pHere = static_cast<char*>(__builtin_frame_address(0));
    if (iErr == 0 && pHere > pLow && pHere <= pLow + size)
        __asan_unpoison_memory_region(pLow, static_cast<std::size_t>(pHere - pLow));
}
#else
inline void forgetCancelledFrames() {}
#endif

#ifdef ZEL_THREAD_SANITIZER
inline void handOver(const void* pToken)
{
    __tsan_release(const_cast<void*>(pToken));
}
inline void takeOver(const void* pToken)
{
    __tsan_acquire(const_cast<void*>(pToken));
}
#else
inline void handOver(const void*) {}
inline void takeOver(const void*) {}
#endif
}  // namespace Qor_Engine
