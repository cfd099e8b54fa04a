#pragma once
// The recording thread's audio file: WAV files of the measurement input and
// voice notes of the voice microphone, in the format chosen, with silence
// for lost blocks and splits into parts on request. A voice note stays in
// the temporary folder until its measurement is stored. A part that lands in
// another folder leaves a link file behind, so that readers can follow a
// recording across folders. Recording thread only.

#include "recording/DataStreamingCtrl.h"
#include "recording/FileCtrl.h"
#include "recording/NMAudioStreaming.h"
#include "recording/WaveFileCtrl.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qor_Engine
{
// ".nextfolder.wlnk" in a folder: the next folder of a recording, relative
// to the projects folder.
class RecordingWaveLinkFile
{
public:
    static constexpr const char* m_pszFilename = ".nextfolder.wlnk";

    RecordingWaveLinkFile() = default;
    explicit RecordingWaveLinkFile(std::string strFolder) : m_strFolder(std::move(strFolder)) {}

    void setFolder(std::string strFolder) { m_strFolder = std::move(strFolder); }
    const std::string& folder() const { return m_strFolder; }
    bool writeLink(const std::string& strNewFolder);
    // The folder the link names, as a full path; false for a link that
    // cannot be read or that points outside the projects folder.
    bool readLink(std::string& strFullFolder) const;
    bool exist() const { return lnk_file_exist(m_strFolder); }
    static bool lnk_file_exist(const std::string& strFolder);
    // The text after the fourth "/" (the medium and the projects folder cut
    // off); false for fewer.
    static bool getRelPathFromFullPath(const std::string& strFull, std::string& strRelative);
    bool makeFullPathFromRelPath(const std::string& strRelative, std::string& strFull) const;
    bool complete_sync() const;

private:
    std::string linkPath() const { return m_strFolder + "/" + m_pszFilename; }
    std::string m_strFolder;
};

class CRecordingWaveFile : public CFileCtrl, public CDataStreamingCtrl
{
public:
    static constexpr const char* m_pszVoiceMicWaveFileName = "VoiceNote";
    static constexpr const char* m_pszWaveFileExtension = "wav";
    static constexpr unsigned LOST_BLOCK_SAMPLES = 960;
    // A gap of more blocks than the recording queue holds cannot be lost
    // audio: the sample index is broken.
    static constexpr uint64_t MAX_LOST_BLOCKS = 1536;
    static std::string m_voicenote_destination_filename;

    explicit CRecordingWaveFile(EThreadXID eThread = REC);
    ~CRecordingWaveFile() override;

    ESubIndexSel getSubIndexSelector() override { return SUBIDX_AUDIO; }
    std::string getIndividualFileName() const override;
    std::string getFileNameExtension() const override { return m_pszWaveFileExtension; }
    CSystemTime getFilenameTimestamp(const CRecordingPathSetup::SData& setup) override;

    using CFileCtrl::openFile;
    bool openFile(const CRecordingAudioSetup::SData& setup, bool bNewRecording, bool bNoPushLock);
    bool writeChannelData(float* pf32Samples, uint32_t count, uint64_t u64FirstSample);
    void fileSplittingRequest(const CRecordingAudioSetup::SData& next);
    void closeFile() override;

    // The split-done notification of the recording thread; its answer is
    // whether the next part opens without its push lock.
    void setSplitNotification(std::function<bool()> fnDone) { m_fnSplitDone = std::move(fnDone); }

    bool moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup);
    bool removeTemporaryVoiceMicWaveFile(const CRecordingPathSetup::SData& setup);
    bool removeTemporaryRecordingFolder(const CRecordingPathSetup::SData& setup);
    static std::string getFullVoiceMicTemporaryFilenameWithLeadingSlash() { return "/VoiceNote.wav"; }
    static std::string getFullVoiceMicDestinationFilenameWithLeadingSlash()
    {
        return "/" + m_voicenote_destination_filename;
    }

    // Stored audio for the audio channel: 0, or -1 when the request could
    // not be served (the channel has had its error).
    int streamHistoryData(const CNMAudioStreamingHistory& history, const CDataStreamOpenData& open);
    void continueStreamHistoryData(uint32_t blockId);
    void doStreamHistoryData();
    void stopStreamChannel();
    void onStreamChannelClosed();

    CWaveFileCtrlBase* writer() const { return m_pWriter; }
    bool isSplitPending() const { return m_bSplitPending; }
    uint64_t expectedSample() const { return m_u64ExpectedSample; }

protected:
    bool fileSplittingAttempt();
    // A history stream reading the file being written follows its close.
    void onBeforeClose();
    void onAfterClose();

private:
    CWaveIeeeFloatFileCtrl m_FloatWriter;
    CWaveAdPcmFileCtrl m_AdpcmWriter;
    CWaveIntPcmFileCtrl m_IntWriter;
    CWaveFileCtrlBase* m_pWriter = nullptr;
    CRecordingWaveType::Enum m_eKind = CRecordingWaveType::MAIN_ADC;
    CRecordingAudioFormat::Enum m_eFormat = CRecordingAudioFormat::INT_24BIT;
    float m_f32Sensitivity = 0.02f;
    bool m_bFixedLevel = false;
    float m_f32Level = 100.0f;
    int m_hfd = -1;
    uint64_t m_u64ExpectedSample = 0;
    int64_t m_i64StartBase = 0;
    bool m_bSplitPending = false;
    CRecordingAudioSetup::SData m_NextSetup{};
    const CRecordingAudioSetup::SData* m_pTemporaryOpenAudioSetupData = nullptr;
    std::function<bool()> m_fnSplitDone;
    CNMAudioStreamRunData m_Stream;
    uint8_t m_au8StreamBuffer[MAX_DATA_BYTES] = {};
};
}  // namespace Qor_Engine
