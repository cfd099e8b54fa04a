#pragma once
// What every report of the recording thread keeps between its messages:
// the level meter's and those of the reverberation time, sound insulation
// and speech intelligibility. Recording thread only.

namespace Qor_Engine
{
// A report whose header or a row could not be written stays the running
// report until its end message, but its later rows are dropped without
// writing or answering: its failure has been answered once. Its end still
// answers and gives back what the report took.
class CReportSession
{
public:
    bool isActive() const { return m_bActive; }
    bool hasFailed() const { return m_bFailed; }
    void begin()
    {
        m_bActive = true;
        m_bFailed = false;
    }
    void fail() { m_bFailed = true; }
    // Rows are written only for a report whose files stand.
    bool takesRows() const { return m_bActive && !m_bFailed; }
    void end()
    {
        m_bActive = false;
        m_bFailed = false;
    }

private:
    bool m_bActive = false;
    bool m_bFailed = false;
};
}  // namespace Qor_Engine
