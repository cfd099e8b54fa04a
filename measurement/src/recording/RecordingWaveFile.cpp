/*
 * Records audio into WAV files, splits a running recording into parts, streams stored audio to the
 * remote audio channel, and moves or removes voice notes. openFile picks a writer by format and
 * opens the file a second time: m_Fd takes the data, m_hfd is given to the writer at setup.
 * closeFile lets the writer finish before the descriptors go. A split closes one part, opens the
 * next with the sample count and start base carried over, and leaves a link in the old folder when
 * the folder changes. Streaming is paced by acknowledged blocks and is suspended while a recording
 * file is being closed.
 */
#include "recording/RecordingWaveFile.h"

#include "RuntimeEnv.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/RecordingPath.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr unsigned VOICE_NOTE_FLAGS = CFileCtrlBase::FLAG_FIXED_NAME | CFileCtrlBase::FLAG_TEMPORARY |
                                      CFileCtrlBase::FLAG_NO_PUSH | CFileCtrlBase::FLAG_NO_PUSH_LOCK |
                                      CFileCtrlBase::FLAG_OVERWRITE;
// A change to one of the flag values stops the build here instead of quietly altering how voice
// notes are opened.
static_assert(VOICE_NOTE_FLAGS == 0xC0D0);
constexpr unsigned LINK_READ_MAX = 1023;
// Paths are cut behind the fourth slash: "/a/b/c/d/e" splits into the prefix "/a/b/c/" and the
// relative part "d/e".
constexpr unsigned FOLDER_PREFIX_SLASHES = 4;

float sensitivityOf(const CRecordingHwsetup::SData& hw)
{
    // A unit scale outside the table leaves the value unscaled rather than reading past the
    // table's end.
    const unsigned scale = hw.Sensitivity.Attr.UnitScale;
    return hw.Sensitivity.Value * (scale < CUnitScale::ENUM_N ? CUnitScale::m_f32ScaleTable[scale] : 1.0f);
}

float levelOf(uint32_t u32Selection)
{
    switch (u32Selection)
    {
    case CRecordingAudioAdpcm0dBFS::LEVEL_140DB:
        return 140.0f;
    case CRecordingAudioAdpcm0dBFS::LEVEL_120DB:
        return 120.0f;
    // Every other selection, AGC included, yields 100 dB; m_bFixedLevel records separately whether
    // the level is a fixed one.
    default:
        return 100.0f;
    }
}

uint32_t rateOf(uint32_t u32Selection)
{
    switch (u32Selection)
    {
    case CRecordingAudioSampleRate::KHZ_48:
        return 48000;
    case CRecordingAudioSampleRate::KHZ_24:
        return 24000;
    case CRecordingAudioSampleRate::KHZ_12:
        return 12000;
    default:
        return 96000;
    }
}

bool existsReal(const std::string& strPath)
{
    // F_OK asks only whether the path exists, not whether it can be read or written.
    return ::access(RuntimeEnv::path(strPath).c_str(), F_OK) == 0;
}

// The position just behind the n-th "/" of a path, or npos.
std::size_t afterSlash(const std::string& strPath, unsigned n)
{
    std::size_t pos = 0;
    for (unsigned i = 0; i < n; ++i)
    {
        pos = strPath.find('/', pos);
        if (pos == std::string::npos)
            return pos;
        ++pos;
    }
    return pos;
}

// A relative folder text from the medium: no absolute path, no way up.
bool isSafeRelativeFolder(const std::string& strText)
{
    if (strText.empty() || strText[0] == '/')
        return false;
    std::size_t begin = 0;
    // Only a whole component ".." is refused: "a/../b" fails, "a..b" passes. The last piece ends
    // at size(), which sets begin to size() + 1 and ends the loop; for "a/.." the pieces are [0,1)
    // and [2,4).
    while (begin <= strText.size())
    {
        const std::size_t end = std::min(strText.find('/', begin), strText.size());
        if (strText.compare(begin, end - begin, "..") == 0)
            return false;
        begin = end + 1;
    }
    // The C calls stop at a zero byte, so a text containing one would be opened as a different
    // path from the one examined here.
    return strText.find('\0') == std::string::npos;
}
}  // namespace

// Shared by all objects of the class: opening a voice note sets it, and the later move to the
// destination reads it.
std::string CRecordingWaveFile::m_voicenote_destination_filename = "VoiceNoteName.wav";

// The link file.

bool RecordingWaveLinkFile::lnk_file_exist(const std::string& strFolder)
{
    // The test for an empty folder keeps the lookup from falling on the root directory.
    return !strFolder.empty() && existsReal(strFolder + "/" + m_pszFilename);
}

// Drops the storage prefix, so that the link holds only the part below it. makeFullPathFromRelPath
// puts the reader's own prefix back, which keeps links usable under another prefix of the same
// depth.
bool RecordingWaveLinkFile::getRelPathFromFullPath(const std::string& strFull, std::string& strRelative)
{
    const std::size_t pos = afterSlash(strFull, FOLDER_PREFIX_SLASHES);
    if (pos == std::string::npos)
        return false;
    strRelative = strFull.substr(pos);
    return true;
}

bool RecordingWaveLinkFile::makeFullPathFromRelPath(const std::string& strRelative, std::string& strFull) const
{
    const std::size_t pos = afterSlash(m_strFolder, FOLDER_PREFIX_SLASHES);
    if (pos == std::string::npos)
        return false;
    // With the own folder "/a/b/c/d", the text "e" becomes "/a/b/c/e".
    strFull = m_strFolder.substr(0, pos) + strRelative;
    return true;
}

bool RecordingWaveLinkFile::complete_sync() const
{
    // syncfs accepts any descriptor on the file system, so the folder opened for reading is
    // enough. It also covers the directory entry of a new link file, which fsync on the file alone
    // need not do.
    const int fd = ::open(RuntimeEnv::path(m_strFolder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bOk = ::syncfs(fd) == 0;
    ::close(fd);
    return bOk;
}

bool RecordingWaveLinkFile::writeLink(const std::string& strNewFolder)
{
    if (m_strFolder.empty())
        return false;
    // A next part in the same folder needs no link; this counts as success and touches no file.
    if (strNewFolder == m_strFolder)
        return true;
    std::string strRelative;
    if (!getRelPathFromFullPath(strNewFolder, strRelative))
    {
        ZEL_LOG(ERROR, "Failed to build relative wave link from %s", strNewFolder.c_str());
        return false;
    }
    const int fd = ::open(RuntimeEnv::path(linkPath()).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "Failed to open wave link file: %d!", errno);
        return false;
    }
    // A short write counts as a failure, since a cut path would lead to another folder. The syncs
    // that follow do not change the result.
    const bool bOk = ::write(fd, strRelative.data(), strRelative.size()) == static_cast<ssize_t>(strRelative.size());
    if (!bOk)
        ZEL_LOG(ERROR, "Failed to write to wave link file: %d!", errno);
    ::fsync(fd);
    ::close(fd);
    complete_sync();
    return bOk;
}

bool RecordingWaveLinkFile::readLink(std::string& strFullFolder) const
{
    strFullFolder.clear();
    if (m_strFolder.empty())
        return false;
    const int fd = ::open(RuntimeEnv::path(linkPath()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "Failed to open wave link file for read op: %d!", errno);
        return false;
    }
    char acText[LINK_READ_MAX + 1] = {};
    // Only the first 1023 bytes are taken; the array is one byte longer and zeroed, so it stays
    // terminated.
    const ssize_t n = ::read(fd, acText, LINK_READ_MAX);
    ::close(fd);
    if (n < 0)
    {
        ZEL_LOG(ERROR, "Failed to write to read link file: %d!", errno);
        return false;
    }
    // Built from the byte count rather than up to a terminator, so that an embedded zero byte
    // reaches the check below. An empty file gives an empty text, which that check refuses.
    const std::string strText(acText, static_cast<std::size_t>(n));
    // The file lies on the medium: its text must not lead the readers of the
    // history stream out of the projects folder.
    if (!isSafeRelativeFolder(strText) || !makeFullPathFromRelPath(strText, strFullFolder))
    {
        ZEL_LOG(ERROR, "Failed to build full path from %s", strText.c_str());
        strFullFolder.clear();
        return false;
    }
    return true;
}

// The audio file.

CRecordingWaveFile::CRecordingWaveFile(EThreadXID eThread) : CDataStreamingCtrl(eThread, CStreamingChannelId::AUDIO) {}

CRecordingWaveFile::~CRecordingWaveFile()
{
    closeFile();
}

// The order of the tests matters: for float and 24-bit files the name depends on the format, and
// the selected level counts only for the remaining ones. A fixed 120 dB gives "FS120.0dB(PK)"; a
// 24-bit reference of 137.4 is rounded and gives "FS137.0dB(PK)".
std::string CRecordingWaveFile::getIndividualFileName() const
{
    static char s_szName[64];
    if (m_eKind == CRecordingWaveType::VOICE_MIC)
        std::snprintf(s_szName, sizeof(s_szName), "%s", m_pszVoiceMicWaveFileName);
    else if (m_eFormat == CRecordingAudioFormat::FLOAT_32BIT)
        std::snprintf(s_szName, sizeof(s_szName), "FS200.0dB(PK)");
    else if (m_eFormat == CRecordingAudioFormat::INT_24BIT)
        std::snprintf(s_szName, sizeof(s_szName), "FS%li.0dB(PK)",
                      std::lround(static_cast<double>(CWaveFileCtrlBase::calculateFSRef(m_f32Sensitivity))));
    else if (m_bFixedLevel)
        std::snprintf(s_szName, sizeof(s_szName), "FS%li.0dB(PK)", std::lround(static_cast<double>(m_f32Level)));
    else
        std::snprintf(s_szName, sizeof(s_szName), "AGC");
    return s_szName;
}

CSystemTime CRecordingWaveFile::getFilenameTimestamp(const CRecordingPathSetup::SData& setup)
{
    // Noise monitoring names every part by the time of its first sample.
    if (setup.FolderStructure != CRecordingFolderStructure::NOISE_MONITORING)
        return CFileCtrlBase::getFilenameTimestamp(setup);
    // The pointer is set only while openFile runs. At any other time there is no sample position,
    // and the unshifted time is used after the assertion.
    if (m_pTemporaryOpenAudioSetupData == nullptr)
    {
        ZEL_ASSERT(false, "m_pTemporaryOpenAudioSetupData != nullptr");
        return CFileCtrlBase::getFilenameTimestamp(setup);
    }
    CRecordingPathSetup::SData part = setup;
    // The position is divided by 96 whatever rate the file is written at: SamplePos 5760000 adds
    // 60000 to the start base.
    part.CreateTime = m_i64StartBase + static_cast<int64_t>(m_pTemporaryOpenAudioSetupData->SamplePos / 96);
    return CFileCtrlBase::getFilenameTimestamp(part);
}

// Opens a new recording or, with bNewRecording false, the next part of the running one. On failure
// no descriptor is left open and the partly made file is deleted, so the caller has nothing to
// undo.
bool CRecordingWaveFile::openFile(const CRecordingAudioSetup::SData& setup, bool bNewRecording, bool bNoPushLock)
{
    closeFile();
    // File number 0 means that none was given.
    setFileSubIndex(SUBIDX_AUDIO, setup.GeneralSetup.FileNumber != 0 ? setup.GeneralSetup.FileNumber
                                                                        : CSystemTime::NO_NUMBER);
    m_eKind = setup.WaveType == CRecordingWaveType::VOICE_MIC ? CRecordingWaveType::VOICE_MIC
                                                              : CRecordingWaveType::MAIN_ADC;
    m_eFormat = static_cast<CRecordingAudioFormat::Enum>(setup.AudioFormat);
    m_f32Sensitivity = sensitivityOf(setup.HwSetup);
    m_bFixedLevel = setup.Adpcm0dBFS != CRecordingAudioAdpcm0dBFS::AGC;
    m_f32Level = levelOf(setup.Adpcm0dBFS);
    // Lets getFilenameTimestamp see the sample position while the path is built. It points at the
    // caller's object and is therefore cleared before the first return below.
    m_pTemporaryOpenAudioSetupData = &setup;
    // A continued part skips this block, so gap detection and the time base run on across the
    // split.
    if (bNewRecording)
    {
        m_u64ExpectedSample = setup.SamplePos;
        m_i64StartBase = setup.GeneralSetup.StartTime;
        // A split asked for in a recording that ended on a failed write is
        // not this recording's.
        m_bSplitPending = false;
    }
    bool bOpened = false;
    if (m_eKind == CRecordingWaveType::VOICE_MIC)
    {
        // The name the note gets once its measurement is stored.
        m_bFixedLevel = false;
        // Done ahead of the open with the temporary flags, so that the destination name is taken
        // first. If no pathname can be made, the earlier name stays.
        if (!createRecordingPathname(setup.PathSetup, getSubIndexSelector(), 0).empty())
            m_voicenote_destination_filename = m_strFileName;
        bOpened = CFileCtrl::openFile(setup.PathSetup, VOICE_NOTE_FLAGS);
    }
    else
        bOpened = CFileCtrl::openFile(setup.PathSetup, bNoPushLock ? FLAG_NO_PUSH_LOCK : 0);
    m_pTemporaryOpenAudioSetupData = nullptr;
    if (!bOpened)
    {
        ZEL_LOG(ERROR, "Audio Recording: Open file failed");
        return false;
    }
    const std::string strReal = RuntimeEnv::path(m_strPathname);
    // A second open has its own file position, so work on the header does not move the position at
    // which m_Fd appends data.
    m_hfd = ::open(strReal.c_str(), O_RDWR | O_CLOEXEC);
    // Undoes the open by closing both descriptors directly and unlinking the file. closeFile would
    // instead run the writer's final step and finish the file as a recording.
    auto abandon = [&] {
        if (m_hfd >= 0)
            ::close(m_hfd);
        m_hfd = -1;
        ::close(m_Fd);
        m_Fd = -1;
        ::unlink(strReal.c_str());
    };
    if (m_hfd < 0)
    {
        abandon();
        ZEL_LOG(ERROR, "Audio Recording: Re-open file for header failed");
        return false;
    }
    WAVE_CTRL_SETUP wave;
    wave.newRecording = bNewRecording;
    wave.sampleRate = rateOf(setup.SampleRate);
    wave.sensitivity = m_f32Sensitivity;
    wave.bitDepth = 24;
    wave.startTimeBase = m_i64StartBase;
    wave.firstSampleIndex = setup.SamplePos;
    wave.level0dBFS = m_f32Level;
    wave.fixedLevel = m_bFixedLevel;
    wave.kind = m_eKind;
    wave.format = m_eFormat;
    // Voice notes ignore the format, rate and level of the setup: they are ADPCM at 24000 samples
    // per second without a fixed level.
    if (m_eKind == CRecordingWaveType::VOICE_MIC)
    {
        wave.format = CRecordingAudioFormat::COMPRESSED_ADPCM;
        wave.sampleRate = 24000;
        wave.fixedLevel = false;
        m_pWriter = &m_AdpcmWriter;
    }
    else if (m_eFormat == CRecordingAudioFormat::COMPRESSED_ADPCM)
        m_pWriter = &m_AdpcmWriter;
    else if (m_eFormat == CRecordingAudioFormat::FLOAT_32BIT)
        m_pWriter = &m_FloatWriter;
    else if (m_eFormat == CRecordingAudioFormat::INT_24BIT)
        m_pWriter = &m_IntWriter;
    else
    {
        if (m_eFormat == CRecordingAudioFormat::COMPRESSED_4BIT)
            ZEL_LOG(CRIT, "Legacy audio fromat setup COMPRESSED_4BIT used: aborted");
        abandon();
        m_pWriter = nullptr;
        ZEL_LOG(ERROR, "Audio Recording Aborted: Unknown audio format");
        return false;
    }
    // The writer needs its descriptor and parameters before the broadcast data and the headers can
    // be produced, so the order of these three calls is fixed.
    m_pWriter->setup(m_hfd, wave);
    m_pWriter->updateBroadcastHeader(setup);
    if (m_pWriter->writeHeaders(m_Fd))
        return true;
    // A file without its whole header is no WAV file: it goes, rather than
    // being closed and given its name.
    const int iErr = errno;
    abandon();
    m_pWriter = nullptr;
    ZEL_LOG(ERROR, "Audio Recording: writing the header failed: %d", iErr);
    errno = iErr;
    return false;
}

// Writes one message of samples and fills a gap before it with zeros, so that later samples keep
// their place in time. False means that the recording cannot go on: no open file, too large a gap,
// a failed write, or a next part that did not open.
bool CRecordingWaveFile::writeChannelData(float* pf32Samples, uint32_t count, uint64_t u64FirstSample)
{
    if (!isOpen() || m_pWriter == nullptr)
        return false;
    if (pf32Samples != nullptr && count > 0)
    {
        if (m_u64ExpectedSample < u64FirstSample)
        {
            // Rounds up: a gap of one sample and one of exactly LOST_BLOCK_SAMPLES both make one
            // block, one sample more makes two.
            const uint64_t u64Blocks = (u64FirstSample - m_u64ExpectedSample + LOST_BLOCK_SAMPLES - 1) / LOST_BLOCK_SAMPLES;
            // Tested before any zeros are written, so a wild sample index can neither fill the
            // medium nor hold up the thread.
            if (u64Blocks > MAX_LOST_BLOCKS)
            {
                ZEL_LOG(ERROR, "Audio Recording: sample index %llu is %llu blocks beyond the expected one",
                        static_cast<unsigned long long>(u64FirstSample), static_cast<unsigned long long>(u64Blocks));
                return false;
            }
            float af32Zero[LOST_BLOCK_SAMPLES];
            while (m_u64ExpectedSample < u64FirstSample)
            {
                ZEL_LOG(ERROR, "writing zero buffer for lost audio message");
                // The writer takes a non-const pointer and may change the samples, so the block is
                // cleared again for each round.
                std::memset(af32Zero, 0, sizeof(af32Zero));
                if (m_pWriter->writeChannelData(m_Fd, af32Zero, LOST_BLOCK_SAMPLES) == 0)
                    return false;
                m_u64ExpectedSample += LOST_BLOCK_SAMPLES;
            }
        }
        // Taken from the message's own index, not added to the old count, so that whole zero
        // blocks reaching beyond the gap do not shift the next comparison.
        m_u64ExpectedSample = u64FirstSample + count;
    }
    if (m_pWriter->writeChannelData(m_Fd, pf32Samples, pf32Samples != nullptr ? count : 0) == 0)
        return false;
    // Tried only after the samples are written, so a split falls between two messages and this one
    // stays whole in the old part.
    return fileSplittingAttempt();
}

void CRecordingWaveFile::fileSplittingRequest(const CRecordingAudioSetup::SData& next)
{
    // Copied, because the split may have to wait for a later write. A second request before then
    // replaces the first.
    m_NextSetup = next;
    m_bSplitPending = true;
    fileSplittingAttempt();
}

bool CRecordingWaveFile::fileSplittingAttempt()
{
    if (!m_bSplitPending)
        return true;
    // closeFile sets m_pWriter to null, but the same writer is still needed afterwards for
    // onFileSplitting.
    CWaveFileCtrlBase* pWriter = m_pWriter;
    if (pWriter == nullptr)
        return false;
    // Not yet possible is no error: the request stays pending and is tried again after the next
    // write.
    if (!pWriter->splittingAllowed())
        return true;
    // The old folder has to be noted now, since opening the next part changes what folderPath
    // returns.
    RecordingWaveLinkFile link(folderPath());
    // Cleared before the reopening, so a next part that fails to open is not tried again on the
    // following write.
    m_bSplitPending = false;
    closeFile();
    // The callback runs once the old part is closed and decides whether the next one is opened
    // without the push lock; without a callback the lock is left in force.
    const bool bNoPushLock = m_fnSplitDone ? m_fnSplitDone() : false;
    pWriter->onFileSplitting();
    const bool bOpened = openFile(m_NextSetup, false, bNoPushLock);
    // The target folder is known only after the next part has opened, and a link to a part that
    // failed to open would lead nowhere.
    if (bOpened)
        link.writeLink(folderPath());
    return bOpened;
}

void CRecordingWaveFile::closeFile()
{
    // A call without samples lets the writer finish what it holds, so it has to come while both
    // descriptors are still open.
    if (isOpen() && m_pWriter != nullptr)
        m_pWriter->writeChannelData(m_Fd, nullptr, 0);
    if (m_hfd >= 0)
    {
        ::fsync(m_hfd);
        ::close(m_hfd);
        m_hfd = -1;
    }
    // Reached also when nothing was recorded, which lets openFile and the destructor call this
    // unconditionally.
    if (!isOpen())
    {
        m_pWriter = nullptr;
        return;
    }
    // A running history stream may be reading the file that is about to be closed, so it is
    // suspended before and resumed after.
    onBeforeClose();
    CFileCtrl::closeFile();
    m_pWriter = nullptr;
    onAfterClose();
}

// Stored audio for the audio channel.

int CRecordingWaveFile::streamHistoryData(const CNMAudioStreamingHistory& history, const CDataStreamOpenData& open)
{
    // A search that found nothing is refused before the channel is opened, so the client gets no
    // message from here.
    if (history.result() != NMStreamingHistoryBase::FOUND)
        return -1;
    const int iResult = m_Stream.setupStreaming(history, open.packagingMode);
    // Opened before the setup result is examined, because the error messages below need an open
    // channel too.
    openStreamChannel(open);
    switch (iResult)
    {
    case CNMAudioStreamRunData::READY:
        break;
    case CNMAudioStreamRunData::OPEN_FAILED:
        streamError(10011, "FILE ERROR: failed to open audio file");
        break;
    case CNMAudioStreamRunData::INVALID_HEADER:
        streamError(10016, "FILE ERROR: invalid audio file");
        break;
    case CNMAudioStreamRunData::POSITION_FAILED:
        streamErrorF(10017, "FILE ERROR: pos err %u\n", static_cast<unsigned>(m_Stream.positionErrno()));
        break;
    case CNMAudioStreamRunData::OUT_OF_RANGE:
        streamError(10015, "FILE ERROR: pos out of range");
        break;
    default:
        streamError(10009, "FILE ERROR: unknown error");
        break;
    }
    if (iResult != CNMAudioStreamRunData::READY)
    {
        m_Stream.stream_reset();
        closeStreamChannel();
        return -1;
    }
    // The header goes out first, as a block with its own id and marked as the beginning of the
    // stream; data blocks follow at once as far as the pacing allows.
    const auto* pHeader = reinterpret_cast<const char*>(m_Stream.getStreamHdrBuffer());
    if (isTextPackaging())
        encodeAndStreamData(pHeader, m_Stream.getStreamHdrLength(), m_Stream.getStreamHdrBlockId(),
                            CStreamingContentId::BEGIN_OF_STREAM);
    else
        streamData(pHeader, m_Stream.getStreamHdrLength(), m_Stream.getStreamHdrBlockId(),
                   CStreamingContentId::BEGIN_OF_STREAM);
    doStreamHistoryData();
    return 0;
}

// Sends blocks until the limit on outstanding ones is reached or no buffer is left. It does not
// wait: the next acknowledgement calls it again through continueStreamHistoryData.
void CRecordingWaveFile::doStreamHistoryData()
{
    const unsigned size = isTextPackaging() ? MAX_ENCODED_BYTES : MAX_DATA_BYTES;
    while (m_Stream.moreBlocksAllowed())
    {
        unsigned bytes = 0;
        uint32_t blockId = 0;
        if (!m_Stream.getNextDataBuffer(m_au8StreamBuffer, size, bytes, blockId))
            break;
        if (isTextPackaging())
            encodeAndStreamData(reinterpret_cast<const char*>(m_au8StreamBuffer), bytes, blockId, CStreamingContentId::DATA);
        else
            streamData(m_au8StreamBuffer, bytes, blockId, CStreamingContentId::DATA);
    }
    // A stream that is merely held back by the block limit is still active and keeps its channel;
    // only a finished one closes it.
    if (!m_Stream.isActive() && isChannelActive())
        closeStreamChannel();
}

void CRecordingWaveFile::continueStreamHistoryData(uint32_t blockId)
{
    // Takes the acknowledged block off the outstanding ones first, since that is what makes room
    // for the next.
    m_Stream.removeDataBlockId(blockId);
    if (m_Stream.isRunning())
        doStreamHistoryData();
}

void CRecordingWaveFile::stopStreamChannel()
{
    // Tested before stopStreaming, which ends the activity that the test looks for.
    if (m_Stream.isActive() && isChannelActive())
        closeStreamChannel();
    m_Stream.stopStreaming();
}

void CRecordingWaveFile::onStreamChannelClosed()
{
    // Here the channel is already closed, so only the state is set to idle; stopStreamChannel is
    // the counterpart that closes it from this side.
    if (isChannelActive())
        setStreamingState(streamingIsIdle);
    m_Stream.stopStreaming();
}

void CRecordingWaveFile::onBeforeClose()
{
    if (m_Stream.isActive())
        m_Stream.suspendStreaming();
}

void CRecordingWaveFile::onAfterClose()
{
    if (!m_Stream.isSuspended())
        return;
    // If the stream cannot pick up its file again, the client is told first, while the channel is
    // still open, and the run data is reset last.
    if (!m_Stream.resumeStreaming())
    {
        streamError(10012, "FILE ERROR: failed to re-open audio file");
        closeStreamChannel();
        m_Stream.stream_reset();
    }
}

// Voice notes.

bool CRecordingWaveFile::moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup)
{
    // Building either path may throw recpathname_exception, which is turned into a plain false so
    // that it does not reach the caller.
    try
    {
        CRecordingPath temporary(setup);
        temporary.createTemporaryRecordingPath();
        CRecordingPath destination(setup);
        destination.createRecordingPath();
        const std::string strSource = std::string(temporary.path()) + getFullVoiceMicTemporaryFilenameWithLeadingSlash();
        const std::string strDestination =
            std::string(destination.path()) + getFullVoiceMicDestinationFilenameWithLeadingSlash();
        // No note was recorded, which is an ordinary case and is therefore not logged.
        if (!existsReal(strSource))
            return false;
        CDirectory::mkdir_p(RuntimeEnv::path(destination.path()).c_str());
        // rename needs the destination folder to exist, hence mkdir_p above, and works only within
        // one file system. An existing file of that name is replaced.
        if (::rename(RuntimeEnv::path(strSource).c_str(), RuntimeEnv::path(strDestination).c_str()) != 0)
        {
            ZEL_LOG(ERROR, "Failed to move voice mic recording to destination %s", strDestination.c_str());
            return false;
        }
        // Pushed only under its final name, after the move. The note is stored by then, so a
        // temporary folder that cannot be removed does not change the result.
        CLockFile::PushFile(strDestination);
        removeTemporaryRecordingFolder(setup);
        return true;
    }
    catch (const recpathname_exception& e)
    {
        ZEL_LOG(ERROR, "Failed to move voice mic recording to destination: %s", e.what());
        return false;
    }
}

bool CRecordingWaveFile::removeTemporaryVoiceMicWaveFile(const CRecordingPathSetup::SData& setup)
{
    try
    {
        CRecordingPath temporary(setup);
        temporary.createTemporaryRecordingPath();
        const std::string strNote = std::string(temporary.path()) + getFullVoiceMicTemporaryFilenameWithLeadingSlash();
        // Nothing to remove counts as success, so the call can be repeated.
        if (!existsReal(strNote))
            return true;
        if (::unlink(RuntimeEnv::path(strNote).c_str()) != 0)
        {
            ZEL_LOG(ERROR, "Failed to remove voice mic recording from temporary folder");
            return false;
        }
        return removeTemporaryRecordingFolder(setup);
    }
    catch (const recpathname_exception&)
    {
        return false;
    }
}

bool CRecordingWaveFile::removeTemporaryRecordingFolder(const CRecordingPathSetup::SData& setup)
{
    try
    {
        CRecordingPath temporary(setup);
        temporary.createTemporaryRecordingPath();
        if (!existsReal(temporary.path()))
            return true;
        unsigned removed = 0;
        // Success needs both a good return and a path that is really gone; the count is only there
        // because the call takes it.
        if (!CDirectory::rmdir_p(RuntimeEnv::path(temporary.path()).c_str(), &removed, nullptr) ||
            existsReal(temporary.path()))
        {
            ZEL_LOG(ERROR, "Failed to remove temporary recording folder");
            return false;
        }
        return true;
    }
    catch (const recpathname_exception&)
    {
        return false;
    }
}
}  // namespace Qor_Engine
