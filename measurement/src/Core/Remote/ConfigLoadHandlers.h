#pragma once
// A whole configuration from the remote service, loaded as one transaction:
// CONFIG_LOAD_START copies the parameter memory into the shadow, the sets of
// the configuration pair fill the shadow (the handler base), and
// CONFIG_LOAD_FINISH applies it, or CONFIG_LOAD_ABORT drops it. The finish
// also decides whether an autorun or the daily measurement must stop,
// restart or start the measurement for the new configuration.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "DspInit.h"
#include "ValueSets/MeasFunction.h"

#include <cstdint>

namespace Qor_Engine
{
class CShadowParamData;

class CConfigurationLoadStatus final : public CConfigurationLoadStatusItf
{
public:
    // CConfigLoadSource.
    static constexpr uint32_t SOURCE_CONFIG_EXPLORER = 0;
    static constexpr uint32_t SOURCE_CONTROL_API = 1;

    bool isLoading() const override { return m_iLoading != 0; }
    uint32_t getSetupMode() const override { return m_u32SetupMode; }

    int m_iLoading = 0;  // 1 while a load is open
    CMeasFunction::Enum m_eMeasFunction = CMeasFunction::SLM;
    uint32_t m_u32SetupMode = 0;  // CConfigLoadSetupMode
    uint32_t m_u32Source = 0;     // CConfigLoadSource
};
extern CConfigurationLoadStatus ConfigurationLoadStatusObj;

// CONFIG_LOAD_START.
class CAsciiRemConfigLoadStartHandler final : public CCoreParamHandler, public CAsciiRemConfigLoadStartItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_START); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;

    // A load from the configuration explorer, or one that replaces every
    // scope, is allowed at once; one from the control API waits while the
    // user works at the instrument.
    static bool isLoadAllowed();
    static bool isManualStopInProgress();
    static void initShadowParameter();
    static void resetScopeToDefault(CShadowParamData& shadow, const CDspInitBase* pList);
    void resetAllScopesToDefault() override;
};
extern CAsciiRemConfigLoadStartHandler AsciiRemConfigLoadStartHandlerObj;

// CONFIG_LOAD_FINISH.
class CAsciiRemConfigLoadFinishedHandler final : public CCoreParamHandler, public CAsciiRemConfigLoadFinishedItf
{
public:
    enum EAction : uint32_t
    {
        ACTION_NONE = 0,
        ACTION_STOP_AND_START = 1,
        ACTION_START = 2,
        ACTION_STOP = 3,
    };

    CAsciiRemConfigLoadFinishedHandler() { m_Instance = this; }

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_FINISH); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
    // The shadow becomes the configuration; answered through the system
    // service's echo of SLM_AUTO_RUN.
    void doFinishing() override;
    void onMeasFcnChangeFinished() override;
    // The completion given to the silent stop and the daily manager.
    static void finishLoad();
    // The daily manager's start source: 1 for a load from the control API.
    uint32_t getScheduleStartSource() const;

    EAction nextAutorunAction() const { return m_eNextAutorunAction; }
    EAction nextDailyAction() const { return m_eNextDailyAction; }

    static CAsciiRemConfigLoadFinishedHandler* m_Instance;

private:
    static bool isConfigLoadAllowedAnyway();
    static bool isRestartRequiredSettingChanged();
    void setNextAutorunAction();
    void setNextDailyAction();
    void executeAutorun();
    void executeDailyMeasurement();

    EAction m_eNextAutorunAction = ACTION_NONE;
    EAction m_eNextDailyAction = ACTION_NONE;
    bool m_bAutorunPending = false;
    bool m_bDailyPending = false;
};
extern CAsciiRemConfigLoadFinishedHandler AsciiRemConfigLoadFinishedHandlerObj;

// CONFIG_LOAD_ABORT: the shadow is never applied.
class CAsciiRemConfigLoadAbortHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_LOAD_ABORT); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

// CONFIG_IS_LOADING: the system service loads a configuration; no
// measurement starts meanwhile.
class CConfigLoadStateHandler final : public CCoreParamHandler, public CConfigLoadStateItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIG_IS_LOADING); }
    void handlePavoCoreParam(CStdMsg& msg) override { storeMsgValue(msg); }
    using CCoreParamHandler::getValue;
    uint32_t getValue() const override;
};
extern CConfigLoadStateHandler ConfigLoadStateHandlerObj;

// SLM_AUTO_RUN: the level meter starts by itself.
class CSlmAutoRunHandler final : public CCoreParamHandler, public CSlmAutoRunItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_AUTO_RUN); }
    // 0 while the level meter is not the function or the daily measurement
    // is on, else the stored value.
    uint32_t getValue(CParams::Enum eId) override;
    bool isAutorunActive() const override;
    // The system service's echo after a load: the load's answer.
    void handlePavoCoreParam(CStdMsg& msg) override;
};
extern CSlmAutoRunHandler SlmAutoRunHandlerObj;

// SLM_RECORDING_SIGNAL_SEL_1 to _10: answered from the parameter memory,
// nothing else.
class CInternalParamHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
};
}  // namespace Qor_Engine
