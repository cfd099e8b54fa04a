#pragma once
// The STIPA ambient-noise spectrum exported to a text file of a project's
// "STIPA-Ambient-Noise" folder on the storage medium:
//
//   STIPA-Ambient-Noise
//   V1
//   45.3 # dB, 125 Hz
//   ... one line per octave band up to 8 kHz, each ending in CR LF.
//
// Recording thread only.

#include "Payloads/StipaRecords.h"
#include "threads/StdMsg.h"

#include <exception>
#include <string>

namespace Qor_Engine
{
// A failure of the medium's file system; what() is the text.
class CFileSystemException : public std::exception
{
public:
    explicit CFileSystemException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

// The folder of a project's ambient-noise files: volume path, the projects
// folder, "/", the project, "/STIPA-Ambient-Noise". The project name comes
// from a display: a name that would lead outside the projects folder is
// refused with CFileSystemException.
std::string stipaAmbientNoiseFolder(const std::string& strVolume, const std::string& strProject);

class CStipaANExport
{
public:
    static constexpr const char* FOLDER = "STIPA-Ambient-Noise";

    // STIPA_AMBIENT_NOISE_EXPORT; a message without its record does nothing.
    void onExportTrigger(const CStdMsg& msg);

    static void checkVolume(const std::string& strPath);
    void createDirectory();
    void appendFileName(const CStipaAmbientNoiseExport::SData& data);
    bool isOverwriteQueryRequired(const CStipaAmbientNoiseExport::SData& data) const;
    void writeDataToFile(const CStipaAmbientNoiseExport::SData& data);
    // The file's text.
    static std::string formatSpectrum(const float* pf32Bands);

    const std::string& exportPath() const { return m_strExportPath; }

private:
    std::string m_strExportPath;  // a system path ("/media/...")
};
}  // namespace Qor_Engine
