/*
 * Turns an export message into a small text file with one level per octave band in the chosen
 * project's folder. onExportTrigger runs the steps in a fixed order: check the volume, build the
 * folder path, create the folder, append the file name, then either ask about overwriting or
 * write. The steps hand the path on through m_strExportPath, which names the folder first and the
 * file afterwards. A failing step throws CFileSystemException, which ends the export with a log
 * entry.
 */
#include "recording/StipaANExport.h"

#include "CompilerQuirks.h"
#include "Core/ThreadAccessors.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "files/Directory.h"
#include "recording/RecordingPath.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// Indexed like Bands, 125 Hz first. The leading space matters: the import cuts a value at its
// first space.
constexpr const char* kapszBandComments[STIPA_BANDS_N] = {
    " # dB, 125 Hz", " # dB, 250 Hz", " # dB, 500 Hz", " # dB, 1 kHz", " # dB, 2 kHz", " # dB, 4 kHz", " # dB, 8 kHz",
};

std::string textOf(const CString::SData& text)
{
    // A name that fills its whole field has no NUL, so the length is bounded by the field size.
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}
}  // namespace

std::string stipaAmbientNoiseFolder(const std::string& strVolume, const std::string& strProject)
{
    const std::string strProjectFolder = strVolume + CRecordingPath::getRootFolder() + "/" + strProject;
    if (!CRecordingPath::isInsideProjectsFolder(strProjectFolder, strVolume.c_str()))
        throw CFileSystemException("project folder \"" + strProject + "\" is not inside the projects folder");
    return strProjectFolder + "/" + CStipaANExport::FOLDER;
}

void CStipaANExport::checkVolume(const std::string& strPath)
{
    if (strPath.empty())
        throw CFileSystemException("volume path is not defined");
    if (::access(RuntimeEnv::path(strPath).c_str(), F_OK) != 0)
        throw CFileSystemException("volume path does not exist");
}

void CStipaANExport::createDirectory()
{
    // Must run while m_strExportPath still names the folder; after appendFileName it would create
    // a directory with the file's name.
    if (!CDirectory::mkdir_p(RuntimeEnv::pathForCreate(m_strExportPath).c_str()))
        throw CFileSystemException("could not create " + m_strExportPath);
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
void CStipaANExport::appendFileName(const CStipaAmbientNoiseExport::SData& data)
{
    m_strExportPath += "/" + textOf(data.FileName) + ".txt";
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

bool CStipaANExport::isOverwriteQueryRequired(const CStipaAmbientNoiseExport::SData& data) const
{
    // Only the value 1 together with an existing file holds the write back; otherwise
    // writeDataToFile replaces what is there.
    return data.Overwrite == 1 && ::access(RuntimeEnv::path(m_strExportPath).c_str(), F_OK) == 0;
}

std::string CStipaANExport::formatSpectrum(const float* pf32Bands)
{
    std::string strText = "STIPA-Ambient-Noise\r\nV1\r\n";
    for (unsigned i = 0; i < STIPA_BANDS_N; ++i)
    {
        char szValue[64];
        std::snprintf(szValue, sizeof(szValue), "%.1f", static_cast<double>(pf32Bands[i]));
        // A level of 45.34 in band 0 becomes "45.3 # dB, 125 Hz" and CR LF.
        strText += std::string(szValue) + kapszBandComments[i] + "\r\n";
    }
    return strText;
}

void CStipaANExport::writeDataToFile(const CStipaAmbientNoiseExport::SData& data)
{
    const std::string strPath = RuntimeEnv::pathForCreate(m_strExportPath);
    const int iFd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (iFd < 0)
        throw CFileSystemException("could not open " + m_strExportPath);
    const std::string strText = formatSpectrum(data.Bands);
    const ssize_t iWritten = ::write(iFd, strText.data(), strText.size());
    ::close(iFd);
    // A partial write, as on a full medium, counts as a failure just like -1.
    if (iWritten != static_cast<ssize_t>(strText.size()))
        throw CFileSystemException("could not write " + m_strExportPath);
}

void CStipaANExport::onExportTrigger(const CStdMsg& msg)
{
    const void* p = msg.hasPayload() ? msg.hheapobj().dataptr() : nullptr;
    if (p == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(CStipaAmbientNoiseExport::SData))
        return;
    CStipaAmbientNoiseExport::SData data;
    // Copied into a local record, so the steps below do not depend on the message's heap object.
    std::memcpy(&data, p, sizeof(data));
    try
    {
        const std::string strVolume = textOf(data.DrivePath);
        checkVolume(strVolume);
        m_strExportPath = stipaAmbientNoiseFolder(strVolume, textOf(data.ProjectName));
        createDirectory();
        appendFileName(data);
        if (isOverwriteQueryRequired(data))
        {
            // Only the question is sent and nothing is written; the path is built afresh by the
            // next export message.
            CStdMsg request(CParams::STIPA_AN_FILE_OVERWRITE_REQUEST, REC, 0u);
            ICommQSCore()->send(request);
            return;
        }
        writeDataToFile(data);
    }
    catch (const CFileSystemException& ex)
    {
        ZEL_LOG(ERROR, "Error while exporting STIPA ambient noise: %s", ex.what());
    }
}
}  // namespace Qor_Engine
