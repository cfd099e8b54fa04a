#pragma once
// What each measurement function records: its manager builds the recording
// setup, which goes to the signal processing at the start and, once the
// start is acknowledged, to the recording thread; at the end the files are
// closed, file errors become popups and an aborted start gives its name
// back. CRecordingManager is the one entry the run-status manager uses; it
// forwards to the manager of the active function.
//
// Core thread only.

#include "CParams.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Payloads/RecordingSetup.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "threads/MsgPayloadHeap.h"

#include <cstdint>

namespace Qor_Engine
{
// One manager per measurement function.
class CRecordingFcnBase
{
public:
    virtual ~CRecordingFcnBase() = default;

    // The 64-bit start time inside the setup payload, or nullptr.
    virtual int64_t* getpStartTime(hheapobj_t hSetup) = 0;
    // The path setup inside the setup payload, or nullptr.
    virtual CRecordingPathSetup::SData* getPathSetup(hheapobj_t hSetup) = 0;
    // No series position for the save path.
    virtual void fillMeasSeriesIdx();
    // A new setup in the payload heap; an invalid handle for none.
    virtual hheapobj_t getNewSetup() = 0;
    // Whether files are recorded during the measurement.
    virtual bool isRecordingOn() = 0;
    // The parameter the setup travels under; UNDEF for none.
    virtual CParams::Enum getSetupParam() = 0;
    virtual void switchDspAudioOff() {}
    virtual void triggerWeatherSetup(const CRecordingSlmSetup::SData&) {}
    // An aborted start: the files count as closed.
    virtual void abortRecording();
    virtual void handleMeasStop() {}

    // The 168-byte general setup without its start time.
    static void fillGeneralSetupBuffer(CRecordingGeneralSetup::SData* pSetup);
    // The 304-byte hardware setup.
    static void fillHwSetupBuffer(CRecordingHwsetup::SData* pSetup);
    static bool isDaylightSavingTimeActive();
};

// Every function without a manager of its own records nothing.
class CDefaultRecordingManager final : public CRecordingFcnBase
{
public:
    int64_t* getpStartTime(hheapobj_t) override { return nullptr; }
    CRecordingPathSetup::SData* getPathSetup(hheapobj_t) override { return nullptr; }
    hheapobj_t getNewSetup() override { return hheapobj_t(); }
    bool isRecordingOn() override { return false; }
    CParams::Enum getSetupParam() override { return CParams::UNDEF; }
};

class CRecordingManager final : public CRecordingManagerItf
{
public:
    // The popup windows of a file error during the measurement and while
    // saving, by CFileError.
    static const CPopupWindow::Enum m_aeFileErrRunning[CFileError::ENUM_N];
    static const CPopupWindow::Enum m_aeFileErrSaving[CFileError::ENUM_N];
    static constexpr CPopupWindow::Enum NO_POPUP = static_cast<CPopupWindow::Enum>(0);

    // The level meter's manager is the current one from the start, so that
    // a stop or a close before any function change has a manager to ask;
    // no setup is kept and nothing records.
    constexpr CRecordingManager();
    ~CRecordingManager() override { freeHeapHandle(); }

    void changeRecordingFcn(CMeasFunction::Enum eFunction) override;
    // Decides whether the measurement records, keeps a copy of its setup
    // and sends the setup to the signal processing.
    void setupDsp() override;
    void setStartTime();
    void getPathSetup();
    // The start is acknowledged: a new name, and the kept setup goes to the
    // recording thread.
    void openFiles() override;
    // Whether files were open; their closing is then asked for.
    bool closeFiles() override;
    void freeHeapHandle();
    static CPopupWindow::Enum getFileErrMsg(CFileError::Enum eError, bool bRunning);
    void setFileError(CFileError::Enum eError, bool bRunning) override;
    // DELETE_MEASUREMENT for the save path's folder; throws std::exception
    // while the save path is invalid.
    void deleteRecordedFiles();
    void abortRecording() override;
    uint32_t getMode() const override { return m_u32RecordingOn; }

    bool areFilesOpen() const { return m_bFilesOpen; }
    hheapobj_t keptSetup() const { return m_hSetup; }
    CRecordingFcnBase* activeManager() const { return m_pActive; }
    // The managers of the level meter, reverberation time and STIPA; the
    // default one until theirs exist.
    void setFunctionManager(CMeasFunction::Enum eFunction, CRecordingFcnBase* pManager);

private:
    void onErrorPopupConfirm(CPopupButton::Enum eButton);

    CRecordingFcnBase* m_apManagers[CMeasFunction::ENUM_N] = {};
    CRecordingFcnBase* m_pActive;
    hheapobj_t m_hSetup;
    uint32_t m_u32RecordingOn;
    bool m_bFilesOpen = false;
};

extern CDefaultRecordingManager DefaultRecordingManager;
extern CRecordingManager RecordingManagerObj;
}  // namespace Qor_Engine
