#pragma once
// The writers of the recording thread behind the interfaces the thread
// drives (recording/RecordingNeighbours.h): each adapter owns its writer
// and turns the thread's calls into the writer's own. Recording thread only.

#include "recording/NMStreamingRecordingFile.h"
#include "recording/RecordingNeighbours.h"

namespace Qor_Engine
{
// The binary level log with its live stream channel.
class CLogStreamFileWriter final : public CLogStreamFileItf
{
public:
    bool openFile(const CRecordingSlmSetup::SData& setup, unsigned kind, unsigned flags) override
    {
        return m_File.openFile(setup, kind != 0, flags);
    }
    int finalizeRecfile(const CRecordingSlmSetup::SData& setup) override { return m_File.finalizeRecfile(setup); }
    void invalidateSlmFinalData() override { m_File.invalidateSlmFinalData(); }
    bool writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& row,
                      const CRecordingSlmSetup::SData& setup) override
    {
        return m_File.writeDatarow(numOfSignals, row, setup);
    }
    bool writeDatarow(const CRecordingSlmSpectrumData::SData& row) override { return m_File.writeDatarow(row); }
    void closeFile() override { m_File.closeFile(); }
    bool isLiveChannelActive() const override { return m_File.isLiveStreaming() && m_File.isChannelActive(); }
    void stopStreamChannel() override { m_File.stopStreamChannel(); }
    void closeStreamChannel() override { m_File.closeStreamChannel(); }
    bool onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup) override
    {
        return m_File.onSplitResumeStreaming(setup);
    }
    void onDebugCommand() override { m_File.onDebugCommand(); }
    void setMeasurementUuid(const UUID& uuid) override;
    std::string folderPath() const override { return m_File.folderPath(); }
    std::string fileName() const override { return m_File.fileName(); }

    CNMStreamingSlmLogFile& file() { return m_File; }

private:
    CNMStreamingSlmLogFile m_File;
};
}  // namespace Qor_Engine
