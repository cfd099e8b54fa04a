#pragma once
// The STIPA setup, views and results on the core thread: the edition and the
// ambient-noise correction to the post-processing, the view choice that the
// post-processing feeds (frozen while a measurement is prepared), the
// averaging switch and its dirty flag, and the results of the
// post-processing and the signal processing to the displays and the ASCII
// remote: the index in the chosen unit (STI or CIS) with its two ratings,
// the levels, the averaging record, the modulation table and the compact
// remote result.
//
// One global object per handler. Core thread only.

#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/Stipa/StipaAmbientNoise.h"
#include "Payloads/StipaRecords.h"

#include <cstdint>

namespace Qor_Engine
{
// The client id of a request of the ASCII remote.
constexpr uint32_t CLIENT_ID_ASCII_REMOTE = 0x00010005;

class CStipaUnit
{
public:
    // The index in the unit of UNITS_STI, to three decimals; the undefined
    // value passes unchanged.
    static float convert(float f32Sti);
};

class CStiRatingHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_RATING); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    static CStiValueRating::Enum getValueRating(float f32Sti);
    static CStiBarRating::Enum getBarRating(float f32Sti);
    // Both 0 for the undefined value.
    static CStiRating::SData getRatingFromStiValue(float f32Sti);
    // The stored raw STIPA_VALUE rated: value rating | bar rating << 32.
    static uint64_t getRatingAsUInt64();
};

// What the value handlers hold until a result comes: the undefined STIPA
// value (-0.0) with the attribute of a plain measured value, 0x04010000.
extern const CMeasVal::SData DefaultMeasValue;

// A stored value and attribute of one result id.
template <CParams::Enum eId>
class CStiHelperValueHandler : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eId); }
    void handleDspParam(CStdMsg& msg) override { this->handlePostProcParam(msg); }
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eRequested, uint32_t u32Client) override;
    const CMeasVal::SData& stored() const { return m_Value; }

protected:
    void keep(const CStdMsg& msg) { msg.getValue64(&m_Value); }
    CMeasVal::SData m_Value = DefaultMeasValue;
};

class CStipaMeasuredValueHandler final : public CStiHelperValueHandler<CParams::STIPA_MEASURED_VALUE>
{
public:
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CStiValueHandler final : public CStiHelperValueHandler<CParams::STIPA_VALUE>
{
public:
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CStipaForwardSetupHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CStipaMeasAvrgActiveHandler final : public CCoreParamHandler, public CStipaAveragingItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_MEAS_AVRG_ACTIVE); }
    void handleUiParam(CStdMsg& msg) override;
    // When the averaging is on: it took a cycle.
    void setDirty();
    bool isAvrgActive() const;
    bool isDirty() const { return m_bDirty; }
    // For the silent stop: the averaging took a cycle since the display set it.
    bool isActive() const override { return m_bDirty; }

private:
    bool m_bDirty = false;
};

class CStipaValidCycleFinishedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_VALID_CYCLE_FINISHED); }
    void handlePostProcParam(CStdMsg& msg) override;
    static bool isManualSavingActive();
    static bool isIndexDecrNeeded(uint32_t u32Valid);
};

class CStipaVisibleHandler final : public CCoreParamHandler
{
public:
    static constexpr CScreens::Enum ScreenTable[3] = {CScreens::STIPA_NUMERICAL, CScreens::STIPA_MF_TABLE,
                                                      CScreens::STIPA_AMBIENT_NOISE};

    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;

    void setVisible(CParams::Enum eId, uint32_t u32Value);
    CScreens::Enum getLockedScreen();
    void lockPostProcForwarding();
    // 1 when the locked screen is the ambient-noise screen.
    uint32_t getMeasureMode() const { return m_eLockedScreen == CScreens::STIPA_AMBIENT_NOISE ? 1u : 0u; }
    bool isForwardingLocked(CParams::Enum eId) const;
    void unlockPostProcForwarding();
    bool isLocked() const { return m_bLocked; }

private:
    bool m_bLocked = false;
    CScreens::Enum m_eLockedScreen = static_cast<CScreens::Enum>(0);
};

class CStipaUnlockForwardingVisibleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_UNLOCK_VISIBILITY); }
    void handlePostProcParam(CStdMsg& msg) override;
};

class CStipaDeleteAvrgCyclesHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_DELETE_AVRG_CYCLES); }
    void handleUiParam(CStdMsg& msg) override;
};

// The STIPA switch of the measurement series.
class CStipaMeasSeriesEnableHandler final : public CMeasSeriesEnableHandlerBase
{
public:
    CStipaMeasSeriesEnableHandler();
    void sendToProcessing(CStdMsg& msg) override;
    // The post-processing keeps no series of its own to reset.
    void sendResetToProcessing() override {}
};

class CStipaUnitHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::UNITS_STI); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CStipaAverageDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_AVERAGE_DATA); }
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    // The indices converted, the delta the spread of the defined cycles.
    static void completeRecord(CStipaAveraging::SData& rec);
};

class CStipaResultIsAverageHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_RESULT_IS_AVERAGE); }
    void handlePostProcParam(CStdMsg& msg) override { storeAndSendToAllUis(msg); }
};

class CStiMfTableHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_MF_TABLE_DATA); }
    void handleDspParam(CStdMsg& msg) override { CoreOutbox.sendToUi(msg); }
    void handlePostProcParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleAsciiRemoteRequest(CParams::Enum eId) override;
};

class CStipaRemoteResultHandler final : public CStipaParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STIPA_REMOTE_RESULT); }
    void handleAsciiRemoteRequest(CParams::Enum eId) override;
    void handlePostProcParam(CStdMsg& msg) override;
};

extern CStiRatingHandler StiRatingHandler;
extern CStiValueHandler StiValueHandler;
extern CStipaMeasuredValueHandler StipaMeasuredValueHandler;
extern CStiHelperValueHandler<CParams::STIPA_LAEQ> StiLAeqValueHandler;
extern CStiHelperValueHandler<CParams::STIPA_LAS> StiLASValueHandler;
extern CStipaForwardSetupHandler StipaNoiseAddedSetupHandler;
extern CStipaMeasAvrgActiveHandler StipaMeasAvrgActiveHandler;
extern CStipaValidCycleFinishedHandler StipaValidCycleFinishedHandler;
extern CStipaVisibleHandler StipaVisibleHandler;
extern CStipaUnlockForwardingVisibleHandler StipaUnlockForwardingVisibleHandler;
extern CStipaDeleteAvrgCyclesHandler StipaDeleteAvrgCyclesHandler;
extern CStipaMeasSeriesEnableHandler StipaMeasSeriesEnableHandler;
extern CStipaUnitHandler StipaUnitHandler;
extern CStipaAverageDataHandler StipaAverageDataHandler;
extern CStipaResultIsAverageHandler StipaResultIsAverageHandler;
extern CStiMfTableHandler StiMfTableHandler;
extern CStipaRemoteResultHandler StipaRemoteResultHandler;
}  // namespace Qor_Engine
