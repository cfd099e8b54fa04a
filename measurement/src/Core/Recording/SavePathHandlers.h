#pragma once
// The core handlers of a measurement's name: the project, the name prefix,
// the displayed current name and the daily clean-up of the index table.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Payloads/TextTimeNetwork.h"

#include <string>

namespace Qor_Engine
{
// PROJECT_NAME_SAVE: the system service owns the list of projects.
class CProjectNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::PROJECT_NAME_SAVE); }
    // A display's choice goes to the system service (not while noise
    // monitoring runs), which sends the name back.
    void handleUiParam(CStdMsg& msg) override;
    // The name from the system service: initialises or changes the save
    // path; a change reaches the displays. The recording thread gets it
    // unchanged either way.
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    // A changed project gives an unsaved measurement's index back and makes
    // its new name, which the displays are sent.
    void setProjectName(const std::string& strProject);
    // "NoiseMonitoring/YYYY/MM/" of the measurement's start (UTC), or of now.
    static std::string getNoiseMonitoringProject();
};

// CURRENT_MEASUREMENT_NAME: asked by the displays, never set.
class CCurrentMeasNameHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CURRENT_MEASUREMENT_NAME); }
    void handleUiParam(CStdMsg&) override {}
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // The current name to every display.
    static void sendToAllUis();
};

// MEASUREMENT_NAME_PREFIX.
class CMeasNamePrefixHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::MEASUREMENT_NAME_PREFIX); }
    // Cleaned as a file name (empty: the default); a change while a name is
    // pending gives its index back and makes the new name.
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    static bool isMeasIdxUpdateNecessary();
};

// MEAS_IDX_CLEAN_UP from the periodic event, every day after midnight UTC.
class CCleanUpIndicesHandler final : public CCoreParamHandler
{
public:
    // Cleans once at once and arms the timer.
    bool registerObjectToDispatcher() override;
    void handlePeriodicParam(CStdMsg& msg) override;
};

// A message of the id carrying the text as a 116-byte payload; its handle
// is invalid when no payload was free.
CStdMsg textMessage(CParams::Enum eId, const std::string& strText, uint32_t u32Client, bool& bOk);

extern CProjectNameHandler ProjectNameHandler;
extern CCurrentMeasNameHandler CurrentMeasNameHandler;
extern CMeasNamePrefixHandler MeasNamePrefixHandler;
extern CCleanUpIndicesHandler CleanUpIndicesHandler;
}  // namespace Qor_Engine
