#pragma once
// What the measurement core calls of the recording and measurement files and
// of room and building acoustics: the result data managers, the save path and
// the save button, the measurement-series buttons, the STIPA recording
// manager and the sound-insulation top menu. Each is reached through its
// accessor; the program chooses the object behind it where it is wired
// together (Core/StaticThreads.cpp).
//
// Core thread.

#include "Payloads/Rt60Records.h"
#include "Payloads/SiRecords.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/AcousticsSets.h"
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
    // The stored result is no longer wanted (its cycles were deleted).
    virtual void resetResult() = 0;
};
CStipaResultDataManagerItf& StipaResultDataManager();

// The averages of a sound insulation.
class CSiAverageManagerItf
{
public:
    virtual ~CSiAverageManagerItf() = default;
    // The impact source is the rubber ball: its spectra are maxima.
    virtual bool isRubberBall() const = 0;
    // A level-meter series result of a base measurement joins its average.
    virtual void setSlmResult(const CSlmResult::SData& result) = 0;
    // The averages loaded again from the core database; the B2 average into
    // the record, false when there is none.
    virtual bool loadB2Average(CSiSpectrumData::SData& average) = 0;
    // The T2 series average of the current top-menu entry.
    virtual void setRt60Result(const CRt60MeasSeriesPosition::SData& average) = 0;
    // The averages of a resumed sound insulation, read from the medium.
    // False when there are none.
    virtual bool loadFromStorage() = 0;
};
CSiAverageManagerItf& SiAverageManager();

// The audio clock's time shift collected since the last level-meter setup;
// taking it clears it.
class CAudioClockTimeShiftItf
{
public:
    virtual ~CAudioClockTimeShiftItf() = default;
    virtual int32_t takeTimeShift() = 0;
};
CAudioClockTimeShiftItf& AudioClockTimeShiftForSetup();
// The stored positions of a sound insulation's base measurements, as the
// level-meter and reverberation-time result stores keep them. A read that
// fails throws std::exception.
class CSiSeriesPositionsItf
{
public:
    virtual ~CSiSeriesPositionsItf() = default;
    virtual unsigned getNumOfSlmPositions(CSiTopMenuSelect::Enum eKind) = 0;
    // Position 0 is the average.
    virtual void getSlmPosition(CSiTopMenuSelect::Enum eKind, unsigned u32Position, CSlmResult::SData& result) = 0;
    virtual unsigned getNumOfRt60Positions() = 0;
    virtual void getRt60Position(unsigned u32Position, CRt60MeasSeriesPosition::SData& position) = 0;
};
CSiSeriesPositionsItf& SiSeriesPositions();

// What a sound insulation does with the level-meter and reverberation-time
// result stores besides their series.
class CSiSeriesStoresItf
{
public:
    virtual ~CSiSeriesStoresItf() = default;
    // The entry's positions count stored and shown, its average read and
    // handed to the average manager.
    virtual void loadSlmSiAverage(CSiBaseMeasurement::Enum eBase) = 0;
    virtual void loadRt60SiAverage() = 0;
    // SI_SEND_B2_MEAS_IN_L2 to the signal processing: the spectrum, or every
    // value undefined with count 0 when there is none (nullptr, or not valid).
    virtual void sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pSpectrum, bool bValid) = 0;
    // The stored rows of a level series entry in the core database.
    virtual void deleteSlmSiSeries(CSiTopMenuSelect::Enum eEntry) = 0;
};
CSiSeriesStoresItf& SiSeriesStores();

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
    // The processing has finished the series.
    virtual void setSeriesInactive() = 0;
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
    // For the series-finish handlers: a selection waits for the running
    // series to end, and is taken over once it has.
    virtual bool isSelectionChangePending() const { return false; }
    virtual void takeSelectionOver() = 0;
};
CTopMenuSelectItf& TopMenuSelectHandler();
}  // namespace Qor_Engine
