#pragma once
// The base of the report text files of the functions other than the level
// meter (reverberation time, sound insulation, speech intelligibility): a
// report file named "Report" whose hardware section takes the time zone's
// UTC flag from its caller. Recording thread only.

#include "recording/RecordingFileBase.h"
#include "recording/ReportSession.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace Qor_Engine
{
class CReportNonSlmBase : public CRecordingFileBase
{
public:
    CReportNonSlmBase() : CRecordingFileBase(FILE_TYPE_REPORT) {}

    std::string getIndividualFileName() const override { return "Report"; }

    // Title, device row, microphone rows (decimal comma when the general
    // set-up's separator is 1) and the time-zone row, in UTC when bUtc. 0
    // with no file open or on a short write.
    virtual int writeReportRecfileHwCfgSection(const CRecordingHwsetup::SData& hw,
                                               const CRecordingGeneralSetup::SData& general, bool bUtc);

    // Whether the report runs and whether it lost a file.
    CReportSession& session() { return m_Session; }
    const CReportSession& session() const { return m_Session; }

protected:
    // The date and time columns of a time in ms since 1970, in local time.
    static tm localOf(int64_t i64Ms);
    // "YYYY-MM-DD" and "hh:mm:ss".
    static std::string dateText(const tm& t);
    static std::string timeText(const tm& t);
    // A duration in ms as hh:mm:ss.
    static std::string durationText(uint32_t u32Ms);

private:
    CReportSession m_Session;
};
}  // namespace Qor_Engine
