#pragma once
// The control API's error queue: the errors of the lines handled so far, read
// (and emptied) by "SYSTem:ERRor?". It outlives a client: the next client
// finds what the last one left. The server's thread and the data socket's
// thread both push, hence the mutex.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class CRemoteErrorQueue
{
public:
    static constexpr std::size_t QUEUE_SIZE = 50;
    // An entry of the list is cut to this many characters.
    static constexpr std::size_t MAX_ENTRY_LENGTH = 148;

    struct SEntry
    {
        uint64_t u64TimeStampMs;  // real-time clock since 1970; 0 when it could not be read
        uint32_t u32ErrNo;
    };

    // A full queue keeps the newest 49 errors behind an 800 (queue overflow),
    // which takes the time stamp of the newest.
    void push(uint32_t u32ErrNo);
    // The oldest entry; false when empty.
    bool pop(SEntry& entry);
    void clear();
    std::size_t size() const;

    // Every entry, oldest first, joined by ", ": the number, or with texts
    // `number|"text"`. An empty queue reads as the entry of 0. Empties the queue.
    std::string getErrorList();

    void enableAddErrorTextsToList(bool bOn);
    bool isAddErrorTextsToListEnabled() const;

private:
    // Under the lock.
    bool popLocked(SEntry& entry);

    mutable std::mutex m_Mutex;
    SEntry m_aEntries[QUEUE_SIZE] = {};
    std::size_t m_uRead = 0;
    std::size_t m_uWrite = 0;
    bool m_bEmpty = true;
    bool m_bAddTexts = false;
};

extern CRemoteErrorQueue kolt_errorqueue;
}  // namespace Qor_Engine
