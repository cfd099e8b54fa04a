#pragma once
// The K-set corrections in the core: a location's measurement started and
// stopped from a display, its result stored with a time stamp, K1 and K2
// computed and distributed (the "+k1" and "+k2" level types of the signal
// processing follow them), the value status, and the displays' views.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Time/TimeStampParam.h"
#include "Payloads/LevelSpectrum.h"
#include "ValueSets/ControlSelections.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
extern CTimeStampParam AudienceTimeStamp;
extern CTimeStampParam MeasureTimeStamp;
extern CTimeStampParam DateTimeTimeStamp;

class CKSetManager
{
public:
    struct SLocationParams
    {
        CParams::Enum eLaeq;
        CParams::Enum eLceq;
        CParams::Enum eLcpeak;
        CParams::Enum eLaeqView;
        CParams::Enum eLcxView;
        CParams::Enum eTimeString;
        CParams::Enum eRunButton;
        CTimeStampParam* pTimeStamp;
        uint32_t u32RunningValue;
    };
    static const std::array<SLocationParams, CKSetLocation::ENUM_N> m_LocationParams;

    // A display's run button: 0 "Start" starts the location unless one runs
    // or a measurement runs; any other value stops.
    void runButton(CKSetLocation::Enum eLocation, uint32_t u32Button);
    // The record of a finished location measurement.
    void setResult(CKSetLocation::Enum eLocation, const CKSetResults::SData& record);
    // K1 and K2 from the stored results, distributed, and the status.
    void calculateKValues();
    void updateDateTimeTimestamp();
    // K1 and K2 to every display and the signal processing.
    void distribute();
    void clearAll();
    // The LAeq and LCx views of the location to every display.
    void sendViews(CKSetLocation::Enum eLocation, CMeasAttr::SData attr);
    void sendTimeString(CKSetLocation::Enum eLocation, uint32_t u32Client);

    // The location's time stamp with minutes; false (nothing written) when
    // it is undefined or the buffer too small.
    bool getTimeStr(CKSetLocation::Enum eLocation, char* pszBuf, uint32_t u32Len);
    CKSetK2Select::Enum getK2Select() const;
    // 0 no location measured, 1 one, 2 both.
    CKSetValueStatus::Enum getCalculationStatus() const;
    uint32_t getRunningLocation() const { return m_u32RunningLocation; }
    void setRunningLocation(uint32_t u32Value) { m_u32RunningLocation = u32Value; }

    // The value of the location's LCx view: LCeq or LCpeak by the selection.
    float lcxOf(CKSetLocation::Enum eLocation) const;

private:
    uint32_t m_u32RunningLocation = 0;
};
extern CKSetManager KSetManager;

// A handler bound to one location.
class CKsetLocationHandler : public CCoreParamHandler
{
public:
    CKsetLocationHandler(CParams::Enum eId, CKSetLocation::Enum eLocation) : m_eId(eId), m_eLocation(eLocation) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }

protected:
    CParams::Enum m_eId;
    CKSetLocation::Enum m_eLocation;
};

class CKsetRunButtonHandler final : public CKsetLocationHandler
{
public:
    using CKsetLocationHandler::CKsetLocationHandler;
    void handleUiParam(CStdMsg& msg) override;
};

class CKsetResultHandler final : public CKsetLocationHandler
{
public:
    using CKsetLocationHandler::CKsetLocationHandler;
    void handleDspParam(CStdMsg& msg) override;
};

class CKsetProgressBarHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleDspParam(CStdMsg& msg) override;
};

class CKsetK2SelectHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_K_SET_K2_SELECT); }
    void handleUiParam(CStdMsg& msg) override;
};

// Views: answered on request; a set of them is ignored.
class CKsetViewHandler : public CKsetLocationHandler
{
public:
    using CKsetLocationHandler::CKsetLocationHandler;
    void handleUiParam(CStdMsg&) override {}
};
class CKsetLaeqHandler final : public CKsetViewHandler
{
public:
    using CKsetViewHandler::CKsetViewHandler;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};
class CKsetLcxHandler final : public CKsetViewHandler
{
public:
    using CKsetViewHandler::CKsetViewHandler;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};
class CKsetTimeStringHandler final : public CKsetViewHandler
{
public:
    using CKsetViewHandler::CKsetViewHandler;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CKsetClearAllHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_K_SET_CLEAR_ALL); }
    void handleUiParam(CStdMsg& msg) override;
};

// The status, read by the measurement headers; 0 during sound insulation.
class CKsetValueStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_K_SET_VALUE_STATUS); }
    void handleUiParam(CStdMsg&) override {}
    uint32_t getValue(CParams::Enum eId) override;
};

// K1 or K2, set by hand from a display; 0 in the headers during sound
// insulation.
class CKsetValueHandler final : public CCoreParamHandler
{
public:
    explicit CKsetValueHandler(CParams::Enum eId) : m_eId(eId) {}
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleUiParam(CStdMsg& msg) override;
    uint32_t getValue(CParams::Enum eId) override;
    float getFloatValue();

private:
    CParams::Enum m_eId;
};

class CKsetUndoManualSetHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_K_SET_UNDO_MANUAL_ADJUSTMENT); }
    void handleUiParam(CStdMsg& msg) override;
};

extern CKsetRunButtonHandler KsetAudienceRunButtonHandler;
extern CKsetRunButtonHandler KsetMeasureRunButtonHandler;
extern CKsetResultHandler KsetAudienceResultHandler;
extern CKsetResultHandler KsetMeasureResultHandler;
extern CKsetProgressBarHandler KsetProgressBarHandler;
extern CKsetK2SelectHandler KsetK2SelectHandler;
extern CKsetLaeqHandler KsetAudienceLaeqHandler;
extern CKsetLaeqHandler KsetMeasureLaeqHandler;
extern CKsetLcxHandler KsetAudienceLcxHandler;
extern CKsetLcxHandler KsetMeasureLcxHandler;
extern CKsetTimeStringHandler KsetAudienceTimeStringHandler;
extern CKsetTimeStringHandler KsetMeasureTimeStringHandler;
extern CKsetClearAllHandler KsetClearAllHandler;
extern CKsetValueStatusHandler KsetValueStatusHandler;
extern CKsetValueHandler CKsetK1Handler;
extern CKsetValueHandler CKsetK2Handler;
extern CKsetUndoManualSetHandler KsetUndoManualSetHandler;
}  // namespace Qor_Engine
