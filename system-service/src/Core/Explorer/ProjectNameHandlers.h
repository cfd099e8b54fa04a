#pragma once
// The project name of the instrument (PROJECT_NAME_SAVE) between the
// displays, the measurement program and the file explorer: checked as a
// folder name, refused while a measurement series or a measurement is
// active, its folder made by the file explorer, and the noise-monitoring
// folder reported as the project while noise monitoring runs.

#include "Core/CoreParamHandler.h"
#include "Payloads/TextTimeNetwork.h"
#include "time/DisplayClock.h"

#include <string>

namespace Qor_Engine
{
class CProjectNameHandler final : public CCoreParamHandler
{
public:
    enum ERequestSource : uint32_t
    {
        SOURCE_UI = 0,
        SOURCE_MF_CORE = 1,
        SOURCE_FILE_EXPLORER = 2,
    };

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROJECT_NAME_SAVE); }
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void handleFileExplorerParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleFileExplorerRequest(CParams::Enum eId) override;

    // The text cleaned as a file name; nothing left, "." or ".." (which
    // would name the projects root or the folder above it) give the default.
    static void checkProjectName(CStdMsg& msg);
    static void overwriteWithCurrentValueIfIsNoiseMonitoringName(CStdMsg& msg);
    static void overwriteWithCurrentValueIfRunning(CStdMsg& msg);
    static bool isValueChangeForbidden();
    static bool isMeasurementRunning();
    static bool isNoiseMonitoringActive();
    // "NoiseMonitoring/%04u/%02u/" of the current local year and month.
    std::string getNoiseMonitorFolderName() const;
    // The clock of the current month; nullptr: the system's.
    void setClockSource(const IClockSource* pClock) { m_pClock = pClock; }
    // A copy to the measurement program, then stored and to every display.
    static void distributeProjectName(CStdMsg& msg);

private:
    // The answer's text in a new buffer; the default handle when the heap
    // has none.
    hheapobj_t getProjectNameInHeapBuffer(ERequestSource eSource) const;
    static void guardRefuseAndDistribute(CStdMsg& msg);

    const IClockSource* m_pClock = nullptr;
};

extern CProjectNameHandler ProjectNameHandler;

// SET_PROJECT_NAME_ON_RESUME: the project of a resumed measurement, taken
// as it is.
class CProjectNameOnResumeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SET_PROJECT_NAME_ON_RESUME); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// STIPA_AMBIENT_NOISE_IMPORT_FOLDER chosen in the file explorer.
class CStipaAnImportFolderNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER);
    }
    void handleFileExplorerParam(CStdMsg& msg) override { sendToMfCore(msg); }
};
}  // namespace Qor_Engine
