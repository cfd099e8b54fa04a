#pragma once
// The result file of a measurement that has just been reported, written from
// the core database by the report-end handlers of each function. Each answers
// whether the file was written, signed and given its final name. Recording
// thread only.

#include "Payloads/RecordingSetup.h"
#include "recording/RecordingNeighbours.h"

namespace Qor_Engine
{
bool writeSlmZelFile(const CRecordingPathSetup::SData& setup);
bool writeRT60ZelFile(const CRecordingPathSetup::SData& setup);
bool writeStipaZelFile(const CRecordingPathSetup::SData& setup);
bool writeSlmZelMsFile(const CRecordingPathSetup::SData& setup);
bool writeRT60ZelMsFile(const CRecordingPathSetup::SData& setup);
bool writeSiZelFile(const CRecordingPathSetup::SData& setup);
// The flags with the overwrite bit added when the measurement continues in
// existing files.
unsigned getOvwrtFlag(const CRecordingPathSetup::SData& setup, unsigned flags);

class CRecordingWaveFile;

// The end of a reverberation-time report: its result file from the core
// database and the voice note moved beside it.
class CReportEndServices final : public CReportEndServicesItf
{
public:
    explicit CReportEndServices(CRecordingWaveFile& wave) : m_Wave(wave) {}

    unsigned getOvwrtFlag(const CRecordingPathSetup::SData& setup, unsigned flags) override
    {
        return Qor_Engine::getOvwrtFlag(setup, flags);
    }
    bool writeRT60ZelFile(const CRecordingPathSetup::SData& setup) override
    {
        return Qor_Engine::writeRT60ZelFile(setup);
    }
    bool writeRT60ZelMsFile(const CRecordingPathSetup::SData& setup) override
    {
        return Qor_Engine::writeRT60ZelMsFile(setup);
    }
    bool writeStipaZelFile(const CRecordingPathSetup::SData& setup) override
    {
        return Qor_Engine::writeStipaZelFile(setup);
    }
    void moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup) override;

private:
    CRecordingWaveFile& m_Wave;
};
}  // namespace Qor_Engine
