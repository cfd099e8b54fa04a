#pragma once
// A sound-insulation measurement runs as partitions: one separating element
// between a sending and a receiving room. Inside a partition the user
// measures series of level positions (L1-1 .. L1-4 in the sending room,
// L2-1 .. L2-4 in the receiving room, the background noise B2) and the
// receiving room's reverberation time T2; the result entries of the top menu
// show the ratings. These handlers start and end partitions, switch the top
// menu (and with it the measurement function underneath), keep the
// partition bits of the global state word and delete series.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Neighbours/SiVisibleSeriesPosition.h"
#include "Core/Recording/Rt60ResultDataStorage.h"
#include "Payloads/RecordingSetup.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/ScreenSelections.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
// Helpers over the top-menu tables for the selection stored in
// SI_TOP_MENU_SELECT; a value beyond the table counts as a result entry.
namespace SiTopMenu
{
uint32_t current();
CMeasFunction::Enum baseFunctionOf(uint32_t u32Selection);
CSiBaseMeasurement::Enum baseMeasurementOf(uint32_t u32Selection);
CParams::Enum positionsParamOf(uint32_t u32Selection);
// The save path's record for a base measurement: its function, its base
// measurement, no position. Throws the save path's exception.
CRecordingPathSetup::SData pathRecordOf(CSiBaseMeasurement::Enum eBase);
// DELETE_MEASUREMENT with that record to the recording thread; false when
// the save path is not valid or no buffer was free.
bool sendDeleteMeasurement(CSiBaseMeasurement::Enum eBase);
}  // namespace SiTopMenu

class CPartitionBtnPressedHandler final : public CCoreParamHandler, public CPartitionBtnPressedItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_PARTITION_BUTTON_PRESSED); }
    void handleUiParam(CStdMsg& msg) override;
    void initGlobalState() override;

    // CPartitionBtnPressedItf.
    void openStartPartitionPopup() override;
    bool isPartitionRunning() const override { return m_bActive; }
    void markPartitionToEnd() override { m_bFinishPending = true; }
    bool isPartitionFinishPending() const override { return m_bFinishPending; }
    void triggerPartitionFinish() override;

    void setPartitionActive(bool bActive) { m_bActive = bActive; }
    void activatePartition();
    void deactivatePartition();
    void clearAllMeasurements();
    void updateGlobalState();
    bool isEndRequested() const { return m_bEndRequested; }
    // As after a program start (tests).
    void forget();

private:
    void onEndPopupEmit() {}
    void onEndPopupConfirm(CPopupButton::Enum eButton);

    bool m_bActive = false;
    bool m_bFinishPending = false;
    bool m_bEndRequested = false;
};

class CPartitionStartResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_PARTITION_START_RESPONSE); }
    void handleUiParam(CStdMsg& msg) override;
};

class CPartitionFinishHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_PARTITION_FINISH); }
    void handlePostProcParam(CStdMsg& msg) override;
};

// Standard, partition type, impact source and facade method: a new value
// makes every stored measurement of the partition meaningless.
class CPartitionParamsHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

class CTopMenuSelectHandler final : public CCoreParamHandler, public CTopMenuSelectItf
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    bool isParamChangeForbidden(CStdMsg& msg) override;

    // CTopMenuSelectItf.
    void updateDsp() override { updateDsp(SiTopMenu::current()); }
    bool isMeasFunctionChangeInProgress() const override { return m_bFunctionChanged; }
    // The series of the stored selection's base function.
    void sendMeasurementSeriesEnable(bool bEnable) override;
    bool isSelectionChangePending() const override { return m_bSelectionChangePending; }
    void takeSelectionOver() override;

    void updateDsp(uint32_t u32Selection);
    uint32_t getCurrentSelect() const { return m_u32Requested; }
    bool hasSelectChanged() const { return m_u32Requested != SiTopMenu::current(); }
    bool hasMeasFunctionChanged() const { return m_bFunctionChanged; }
    // A series entry is shown while the partition is active.
    bool isSeriesFinishNecessary() const;
    void setScreen(uint32_t u32Selection);
    void updateAdjBand8dBCheck(uint32_t u32Selection);
    void updateBarSignalSelect(uint32_t u32Selection);
    void forget();

private:
    uint32_t m_u32Requested = 0;
    bool m_bFunctionChanged = false;
    bool m_bSelectionChangePending = false;
};

class CAdjBand8dBCheckHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_ADJ_BAND_L1_X_CHECK_ACTIVE); }
    uint32_t getValue(CParams::Enum eId) override;
    static uint32_t checkValue(uint32_t u32Selection);
};

class CSiDeleteMeasSeriesHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SI_DELETE_MEAS_SERIES); }
    void handleUiParam(CStdMsg& msg) override;

    void deleteSlmSeriesIfNeeded(CSiTopMenuSelect::Enum eEntry);
    bool processSeriesDeletion(CSiBaseMeasurement::Enum eBase);
    void handleT2SeriesDeletion();
    void handleL2SeriesDeletion();
    void restoreB2AfterL2Deletion();

private:
    // Its own view of the core database: clearing the T2 tables leaves the
    // table choice and report flag of the reverberation-time manager alone.
    CRt60ResultDataStorage m_Rt60Storage;
};

// The shown position of each base measurement's series while a partition
// is active.
class CSiVisibleSeriesPosition final : public CSiVisibleSeriesPositionItf
{
public:
    void set(uint32_t u32Position) override;
    uint32_t get() const override;
    CSiBaseMeasurement::Enum getCurrentIdx() const;
    void reset() { m_au32Positions.fill(0); }

private:
    std::array<uint32_t, CSiBaseMeasurement::ENUM_N> m_au32Positions{};
};

extern CPartitionBtnPressedHandler PartitionBtnPressedHandlerObj;
extern CPartitionStartResponseHandler PartitionStartResponseHandler;
extern CPartitionFinishHandler PartitionFinishHandler;
extern CPartitionParamsHandler PartitionParamsHandler;
extern CTopMenuSelectHandler TopMenuSelectHandlerObj;
extern CAdjBand8dBCheckHandler AdjBand8dBCheckHandler;
extern CSiDeleteMeasSeriesHandler SiDeleteMeasSeriesHandler;
extern CSiVisibleSeriesPosition SiVisibleSeriesPositionObj;
}  // namespace Qor_Engine
