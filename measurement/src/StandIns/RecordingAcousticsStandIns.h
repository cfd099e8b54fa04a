#pragma once
// STAND-INS for what the measurement core calls of the recording and
// measurement files and of room and building acoustics before those land:
// result data managers, save path and save button, measurement-series
// buttons, the STIPA recording manager and the sound-insulation top menu.
// Each operation only logs at DEBUG that it was called ("<operation>
// stand-in"); replace each by the real class and delete it here.

#include "ValueSets/RecordingSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CResultDataManager
{
public:
    void init();
    void resetResult();
    // Whether the measurement records data; nothing is recorded yet.
    bool isRecordingData() const { return false; }
};
extern CResultDataManager ResultDataManager;

class CSlmResultDataManager
{
public:
    static void loadSeries();
    static void loadResult();
};

class CRt60ResultDataManager
{
public:
    static void loadSeries();
    static void loadResult();
};

class CStipaResultDataManager
{
public:
    static void loadResult();
};

class CStipaRecordingManager
{
public:
    static void setupDsp();
};

class CMeasSeriesButtonEventHandler
{
public:
    static void resumeSlmSeries();
    static void resumeRt60Series();
    static void openStartSeriesPopup();
    static void triggerMeasSeriesFinish();
};

class CSaveButtonStatus
{
public:
    static void setText(CSaveButtonState::Enum eState);
};

// The save path of the current measurement: no series is ever marked to be
// resumed until the save path exists.
class CSavePath
{
public:
    bool isSeriesResumeMarked() const { return false; }
    void resetNoiseMonitoringSetup();
    void setSetupInvalid();
    // Set while a stored measurement is being resumed or loaded; cleared by
    // the core when that ends.
    bool isPartitionFlagSet() const { return m_bPartition; }
    void setPartitionFlag(bool bSet) { m_bPartition = bSet; }
    // The recording folder structure that the next measurement uses.
    void setFolderStructure(uint32_t u32Structure) { m_u32FolderStructure = u32Structure; }
    uint32_t getFolderStructure() const { return m_u32FolderStructure; }

private:
    bool m_bPartition = false;
    uint32_t m_u32FolderStructure = 0;
};
extern CSavePath SavePath;

class CTopMenuSelectHandler
{
public:
    static void updateDsp();
    // A change of the measurement function in progress: never yet.
    static bool isMeasFunctionChangeInProgress() { return false; }
    static void sendMeasurementSeriesEnable(bool bEnable);
};
}  // namespace Qor_Engine
