#pragma once
// What the measurement core calls of the recording and measurement files and
// of room and building acoustics: the result data managers, the save path and
// the save button, the measurement-series buttons, the STIPA recording
// manager and the sound-insulation top menu. Each is reached through its
// accessor; the program chooses the object behind it where it is wired
// together (Core/StaticThreads.cpp).
//
// Core thread.

#include "ValueSets/RecordingSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CResultDataManagerItf
{
public:
    virtual ~CResultDataManagerItf() = default;
    virtual void init() = 0;
    virtual void resetResult() = 0;
    // Whether the measurement records data.
    virtual bool isRecordingData() const = 0;
};
CResultDataManagerItf& ResultDataManager();

// The result data managers of the level meter, reverberation time and STIPA.
class CSeriesResultDataManagerItf
{
public:
    virtual ~CSeriesResultDataManagerItf() = default;
    virtual void loadSeries() = 0;
    virtual void loadResult() = 0;
    // A setting that changes the meaning of the results was changed.
    virtual void resetResult() = 0;
    // Every stored result of the function goes (a remote reset). A manager
    // that keeps no more than the current result has nothing else to drop.
    virtual void resetAllResults() { resetResult(); }
};
CSeriesResultDataManagerItf& SlmResultDataManager();
CSeriesResultDataManagerItf& Rt60ResultDataManager();
class CStipaResultDataManagerItf
{
public:
    virtual ~CStipaResultDataManagerItf() = default;
    virtual void loadResult() = 0;
};
CStipaResultDataManagerItf& StipaResultDataManager();

// The averages of a sound insulation.
class CSiAverageManagerItf
{
public:
    virtual ~CSiAverageManagerItf() = default;
    // The impact source is the rubber ball: its spectra are maxima.
    virtual bool isRubberBall() const = 0;
    // The averages of a resumed sound insulation, read from the medium.
    virtual void loadFromStorage() = 0;
};
CSiAverageManagerItf& SiAverageManager();

class CStipaRecordingManagerItf
{
public:
    virtual ~CStipaRecordingManagerItf() = default;
    virtual void setupDsp() = 0;
};
CStipaRecordingManagerItf& StipaRecordingManager();

class CMeasSeriesButtonEventItf
{
public:
    virtual ~CMeasSeriesButtonEventItf() = default;
    virtual void resumeSlmSeries() = 0;
    virtual void resumeRt60Series() = 0;
    virtual void openStartSeriesPopup() = 0;
    virtual void triggerMeasSeriesFinish() = 0;
};
CMeasSeriesButtonEventItf& MeasSeriesButtonEventHandler();

class CSaveButtonStatusItf
{
public:
    virtual ~CSaveButtonStatusItf() = default;
    virtual void setText(CSaveButtonState::Enum eState) = 0;
};
CSaveButtonStatusItf& SaveButtonStatus();

// The save path of the current measurement.
class CSavePathItf
{
public:
    virtual ~CSavePathItf() = default;
    // A series is marked to be resumed.
    virtual bool isSeriesResumeMarked() const = 0;
    virtual void resetNoiseMonitoringSetup() = 0;
    virtual void setSetupInvalid() = 0;
    // Set while a stored measurement is being resumed or loaded; cleared by
    // the core when that ends.
    virtual bool isPartitionFlagSet() const = 0;
    virtual void setPartitionFlag(bool bSet) = 0;
    // The recording folder structure that the next measurement uses.
    virtual void setFolderStructure(uint32_t u32Structure) = 0;
    virtual uint32_t getFolderStructure() const = 0;
};
CSavePathItf& SavePath();

// The sound-insulation top menu.
class CTopMenuSelectItf
{
public:
    virtual ~CTopMenuSelectItf() = default;
    virtual void updateDsp() = 0;
    // A change of the measurement function is in progress.
    virtual bool isMeasFunctionChangeInProgress() const = 0;
    virtual void sendMeasurementSeriesEnable(bool bEnable) = 0;
};
CTopMenuSelectItf& TopMenuSelectHandler();
}  // namespace Qor_Engine
