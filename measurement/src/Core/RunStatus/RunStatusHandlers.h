#pragma once
// The core handlers of the run state: requests of the displays, the system
// service and the remote service, acknowledgements of the signal processing
// and the recording thread, and the close timer of the restart popup. All
// of them hand over to RunStatusManager.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// UI_RUNSTAT_EVENT: start, stop or pause toggle.
class CUiRunstatEventHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::UI_RUNSTAT_EVENT); }
    void handleUiParam(CStdMsg& msg) override;
    void handlePavoCoreParam(CStdMsg& msg) override;
    // The manager answers the remote service, not the base.
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

// DSP_RUNSTAT_EVENT: settling, start and stop acknowledgements, errors.
class CDspRunstatEventHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DSP_RUNSTAT_EVENT); }
    void handleDspParam(CStdMsg& msg) override;
    void handlePostProcParam(CStdMsg& msg) override;
};

// FILE_RUNSTAT_EVENT: a file error or the files closed.
class CFileRunstatEventHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_RUNSTAT_EVENT); }
    void handleRecordingParam(CStdMsg& msg) override;
};

// RUN_STATUS: published by the manager only; a display's request gets the
// stored value.
class CRunstatHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RUN_STATUS); }
    void handleParam(CStdMsg&) override {}
};

// RT60_DSP_RUNSTAT_EVENT: armed, noise, decay.
class CRt60RunStatHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_DSP_RUNSTAT_EVENT); }
    void handleDspParam(CStdMsg& msg) override;
};

// CLOSE_DRIVE_ERROR_POPUP: the timer that closes the restart popup.
class CDiskPerformancePopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CLOSE_DRIVE_ERROR_POPUP); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

extern CUiRunstatEventHandler UiRunstatEventHandlerObj;
extern CDspRunstatEventHandler DspRunstatEventHandlerObj;
extern CFileRunstatEventHandler FileRunstatEventHandlerObj;
extern CRunstatHandler RunstatHandlerObj;
extern CRt60RunStatHandler Rt60RunStatHandler;
extern CDiskPerformancePopupHandler DiskPerformancePopupHandler;
}  // namespace Qor_Engine
