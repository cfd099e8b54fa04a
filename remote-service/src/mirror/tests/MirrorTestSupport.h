/*
 * Plays the far end of the mirror's links inside the querying thread. A query is recorded, its
 * answer is built from the public answer fields and pushed through the response handlers before
 * the send returns, and a flag then tells the following wait whether a complete answer came. The
 * flag must therefore be reset before the query is sent, never between send and wait. Other
 * outgoing traffic is only recorded or counted, and the getters hand out copies so that the test
 * thread can look while the worker is still running.
 */
#pragma once
// A ZelNonTA for the mirror's tests: links whose queries are answered at once
// through the control socket's handlers, as the real answers would arrive.

#include "KoltThreadIds.h"
#include "mirror/MirrorData.h"
#include "mirror/RemCtrlResponseHandlers.h"
#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zeltest
{
constexpr Qor_Engine::EThreadXID kControlSocketThread = Qor_Engine::MFCCTLSOCK;
constexpr Qor_Engine::EThreadXID kControlWorkerThread = Qor_Engine::CTRLWORKER;

// A text parameter's message as the control socket delivers it.
inline Qor_Engine::CStdMsg textMessage(Qor_Engine::CParams::Enum eParam, const std::string& strText,
                                       std::size_t size = 116)
{
    using namespace Qor_Engine;
    const hheapobj_t h = hheapobj_t::alloc(static_cast<unsigned>(size));
    std::memset(h.dataptr(), 0, size);
    std::memcpy(h.dataptr(), strText.data(), strText.size() < size ? strText.size() : size);
    return CStdMsg(eParam, kControlSocketThread, h);
}

class CFakeMirrorLinks : public Qor_Engine::CMirrorLinks
{
public:
    struct SQuery
    {
        Qor_Engine::CParams::Enum eParam;
        bool bSilent;
    };

    explicit CFakeMirrorLinks(Qor_Engine::CMirrorData& mirror) : m_Handlers(mirror) {}

    // What ZelNonTA answers.
    Qor_Engine::CMeasFunction::Enum eFunction = Qor_Engine::CMeasFunction::STIPA;
    Qor_Engine::CProgramLostState::Enum eLost = Qor_Engine::CProgramLostState::NORMAL;
    float f32Percentile = 50.0f;
    // Read without the lock, like the answer values above, so change them between synchronisations
    // and not during one.
    std::set<Qor_Engine::CParams::Enum> unanswered;  // queries that time out
    // Counted down by one per query: with 3, the first three queries stay unanswered and the
    // fourth gets its answer, unless it is listed in unanswered.
    std::atomic<std::size_t> uMissedFirst{0};         // the first queries that time out, whatever they ask

    // Returns 0 for a missed query too: a timeout shows up in waitForQueryAnswer(), not as a send
    // error.
    int sendQueryToMfCore(Qor_Engine::CStdMsg& msg) override
    {
        using namespace Qor_Engine;
        const auto eParam = static_cast<CParams::Enum>(msg.getSInt());
        {
            // The lock ends with this block. The handlers dispatched below may call back into this
            // object, and taking the non-recursive mutex twice in one thread would hang.
            std::lock_guard lock(m_Lock);
            m_aQueries.push_back({eParam, msg.hasSilentSendFailure()});
        }
        EXPECT_EQ(msg.getParam(), CParams::PARAM_REQUEST);
        msg.freePayload();
        const bool bMissed = uMissedFirst > 0;
        if (bMissed)
            --uMissedFirst;
        if (!bMissed && unanswered.count(eParam) == 0) {
            CStdMsg answer = answerFor(eParam);
            bool bComplete = false;
            m_Handlers.dispatchMessage(answer, kControlSocketThread, bComplete);
            answer.freePayload();
            // Or-ed, so a message that completes nothing cannot wipe out an answer already noted.
            m_bAnswered = m_bAnswered || bComplete;
        }
        return 0;
    }
    void resetQueryAnswer() override { m_bAnswered = false; }
    bool waitForQueryAnswer(int64_t i64TimeoutMs) override
    {
        // The timeout is checked but not spent, which lets tests with many missing answers finish
        // quickly.
        EXPECT_EQ(i64TimeoutMs, 1000);
        // Reading the flag also clears it: one answer satisfies one wait.
        return m_bAnswered.exchange(false);
    }
    void sendToStreamCore(Qor_Engine::CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aStreamCore.push_back(msg.getUInt());
        msg.freePayload();
    }
    void writeConfigDocumentation(Qor_Engine::EThreadXID /*eSender*/) override { ++m_iDocumentationWrites; }
    void queueError(uint32_t u32Number) override
    {
        std::lock_guard lock(m_Lock);
        m_aErrors.push_back(u32Number);
    }
    std::vector<uint32_t> errors()
    {
        std::lock_guard lock(m_Lock);
        return m_aErrors;
    }
    int sendToControlWorker(Qor_Engine::CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        // The id is taken before the payload is released.
        m_aToWorker.push_back(msg.id());
        msg.freePayload();
        return 0;
    }
    void synchronousSyncDone(uint32_t u32Result) override
    {
        std::lock_guard lock(m_Lock);
        m_aSynchronousResults.push_back(u32Result);
    }
    void measFunctionMirrored() override { ++m_iMeasFunctionMirrored; }

    std::vector<SQuery> queries()
    {
        std::lock_guard lock(m_Lock);
        return m_aQueries;
    }
    std::vector<uint32_t> streamCore()
    {
        std::lock_guard lock(m_Lock);
        return m_aStreamCore;
    }
    std::vector<uint32_t> toWorker()
    {
        std::lock_guard lock(m_Lock);
        return m_aToWorker;
    }
    std::vector<uint32_t> synchronousResults()
    {
        std::lock_guard lock(m_Lock);
        return m_aSynchronousResults;
    }
    int documentationWrites() const { return m_iDocumentationWrites; }
    int measFunctionMirroredCount() const { return m_iMeasFunctionMirrored; }

private:
    // Chooses the payload kind by parameter: text, float or integer. A parameter without a branch
    // of its own is answered with 0.
    Qor_Engine::CStdMsg answerFor(Qor_Engine::CParams::Enum eParam) const
    {
        using namespace Qor_Engine;
        if (eParam == CParams::FW_VERSION) {
            return textMessage(eParam, "2.7.1.0");
        }
        if (eParam == CParams::SERIAL_NO_STRING) {
            return textMessage(eParam, "B7R-54321-09");
        }
        if (eParam >= CParams::SLM_PERCENTILE_1 && eParam <= CParams::SLM_PERCENTILE_7) {
            CStdMsg msg(eParam, kControlSocketThread);
            msg.setFloat(f32Percentile);
            return msg;
        }
        unsigned u32Value = 0;
        if (eParam == CParams::MEAS_FUNCTION) {
            u32Value = eFunction;
        } else if (eParam == CParams::PROGRAM_LOST) {
            u32Value = eLost;
        } else if (eParam >= CParams::SLM_GLIDLEQ_1 && eParam <= CParams::SLM_GLIDLEQ_4) {
            // Gives the four parameters different values, so mixed-up slots are noticed:
            // SLM_GLIDLEQ_3 answers SECONDS_1 + 2. This relies on consecutive enumerators.
            u32Value = CGlidingTime::SECONDS_1 + (eParam - CParams::SLM_GLIDLEQ_1);
        } else if (eParam == CParams::SLM_SPECTRUM_HOLD_TIME) {
            u32Value = CSlmSpectrumHoldTime::SECONDS_10;
        }
        return CStdMsg(eParam, kControlSocketThread, u32Value);
    }

    Qor_Engine::CRemCtrlResponseHandlers m_Handlers;
    std::atomic<bool> m_bAnswered{false};
    std::atomic<int> m_iDocumentationWrites{0};
    std::atomic<int> m_iMeasFunctionMirrored{0};
    // Guards the vectors below; the flag and the counters above are atomic instead.
    std::mutex m_Lock;
    std::vector<SQuery> m_aQueries;
    std::vector<uint32_t> m_aStreamCore;
    std::vector<uint32_t> m_aErrors;
    std::vector<uint32_t> m_aToWorker;
    std::vector<uint32_t> m_aSynchronousResults;
};
}  // namespace zeltest
