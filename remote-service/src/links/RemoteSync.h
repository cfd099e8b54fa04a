#pragma once
// Hands the result of an answer from the socket thread that receives it to
// the thread that waits for it: an auto-resetting event with a default
// time-out and the answer's error number.
//
// The answers of ZelNonTA carry nothing that names the command they answer.
// A sync that carries command answers therefore counts rounds: each request
// opens one (expectAnswer), its wait closes it, and the receiving thread asks
// which round an answer belongs to before it lets the answer touch anything
// (claimAnswer). ZelNonTA answers every command once and in order, so the
// first answer after a round that timed out is that round's late answer: it
// is dropped, as is an answer that comes while no round is open. Without
// this, a late answer would complete the next command and put its text into
// that command's reply.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace Qor_Engine
{
class CRemoteSync
{
public:
    using Tag = uint64_t;
    static constexpr Tag NO_TAG = 0;
    static constexpr uint32_t NO_ERROR_RETURNED = 0xFFFFFFFF;
    // How long the late answer of a round that timed out is still expected.
    // ZelNonTA gives its core one second per command before it reads the
    // next one; an answer later than this is taken as lost, so that a lost
    // answer cannot shift every later answer onto the wrong command.
    static constexpr std::chrono::milliseconds OVERDUE_ANSWER_WINDOW{10000};

    CRemoteSync(const char* pszName, int64_t i64DefaultTimeoutMs,
                std::chrono::milliseconds overdueWindow = OVERDUE_ANSWER_WINDOW);
    CRemoteSync(const CRemoteSync&) = delete;
    CRemoteSync& operator=(const CRemoteSync&) = delete;

    // True as soon as the sync is set (the set is consumed), false when the
    // time passed first, measured on the monotonic clock. A time of 0 or
    // below is the default. Ends the open round; a round whose answer was
    // owed and did not come becomes overdue.
    bool wait(int64_t i64TimeoutMs);
    // Stores the error, then sets the event. A set that nobody waits for yet
    // is kept for the next wait.
    void set(uint32_t u32Error);
    // Error NO_ERROR_RETURNED, event cleared; opens a new round that owes no
    // answer.
    void reset();
    uint32_t returnedError() const;
    int64_t defaultTimeout() const { return m_i64DefaultTimeoutMs; }
    const char* name() const { return m_pszName; }

    // Requesting side, just before the request is sent: reset, and the new
    // round owes an answer. Returns the round's tag.
    Tag expectAnswer();
    // The request of the round was not sent: no answer will come for it.
    void requestNotSent(Tag tag);

    // Receiving side, before the answer is handled: the round it belongs to,
    // or NO_TAG when it must be dropped (logged at WARNING): it is the late
    // answer of an overdue round, or no round is open.
    Tag claimAnswer(const char* pszAnswer);
    // Sets the sync for the claimed round only. False (logged at WARNING)
    // when that round's wait has ended meanwhile; the answer then counts as
    // that round's late answer.
    bool complete(Tag tag, uint32_t u32Error);
    // ZelNonTA has started again: answers owed by its earlier run never come.
    void forgetOverdueAnswers();
    std::size_t overdueAnswerCount() const;

private:
    using Clock = std::chrono::steady_clock;
    struct SOverdue
    {
        Tag tag;
        Clock::time_point tpGiveUp;
    };
    void dropExpiredOverdue(Clock::time_point tpNow);
    void openRound(bool bOwed);

    const char* m_pszName;
    const int64_t m_i64DefaultTimeoutMs;
    const std::chrono::milliseconds m_OverdueWindow;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Cond;
    bool m_bSignalled = false;
    uint32_t m_u32Error = NO_ERROR_RETURNED;
    Tag m_Round = NO_TAG;
    bool m_bRoundOpen = false;
    bool m_bRoundOwed = false;
    std::deque<SOverdue> m_Overdue;
};
}  // namespace Qor_Engine
