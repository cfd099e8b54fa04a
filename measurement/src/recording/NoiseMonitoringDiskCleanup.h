#pragma once
// Keeps a medium that noise monitoring fills without end usable: whole
// measurement folders under "/NoiseMonitoring", oldest first, are deleted
// until enough space is free again; never the folder of the measurement
// being recorded, nor anything newer. Recording thread only; the progress
// callback lets the thread serve its queue during long deletions.

#include "Payloads/TextTimeNetwork.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Qor_Engine
{
class CNoiseMonitoringDiskCleanup
{
public:
    static constexpr std::size_t ROOT_PATH_SIZE = 240;
    static constexpr float MIN_FREE_MIB = 1024.0f;
    static constexpr float MIN_FREE_SHARE = 0.1f;

    using ProgressFn = std::function<void(int)>;
    // Deletes a folder and all below it; true when it is gone.
    using RemoverFn = std::function<bool(const std::string& strRealPath)>;

    void setupRootPath(const char* pszPath, unsigned length);
    void setupMountPath(const CString::SData& path);
    void setupMountPath(const char* pszPath, unsigned length);
    void setupWorkingFolder(const std::string& strFolder) { m_strWorkingFolder = strFolder; }
    void setProgressCallback(ProgressFn fnProgress) { m_fnProgress = std::move(fnProgress); }
    // Tests where root may delete anything give a remover that can fail.
    void setRemover(RemoverFn fnRemover) { m_fnRemover = std::move(fnRemover); }

    bool diskSpaceOk();
    // True when it ran or was not needed, false when it could not run.
    bool doCleanup();
    // Month folders, and measurement folders, that remain.
    unsigned cleanupYear(const char* pszYearFolder);
    unsigned cleanupMonth(const char* pszMonthFolder);

    float freeMiB() const { return m_f32FreeMiB; }
    float totalMiB() const { return m_f32TotalMiB; }
    const std::string& rootPath() const { return m_strRootPath; }
    const std::string& mountPath() const { return m_strMountPath; }
    // Free space of the threshold: max(10 % of the medium, 1024 MiB).
    static float thresholdMiB(float f32TotalMiB);

private:
    bool removeFolder(const std::string& strPath);
    void progress();

    std::string m_strRootPath;
    std::string m_strMountPath;
    std::string m_strWorkingFolder;
    float m_f32FreeMiB = 0.0f;
    float m_f32TotalMiB = 0.0f;
    bool m_bCurrentMeasurementReached = false;
    // A folder that could not be deleted ends the run: nothing newer goes
    // while something older stays.
    bool m_bDeleteFailed = false;
    ProgressFn m_fnProgress;
    RemoverFn m_fnRemover;
};
}  // namespace Qor_Engine
