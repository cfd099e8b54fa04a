#pragma once
// STAND-INS for what the measurement core calls of the recording and
// measurement files and of room and building acoustics before those are
// built (Core/Neighbours/RecordingAcousticsNeighbours.h). Each operation only
// logs at DEBUG that it was called ("<operation> stand-in"); replace each by
// the real class in the program's wiring and delete it here.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"

#include <cstdint>

namespace Qor_Engine
{
class CSlmResultDataManager final : public CSeriesResultDataManagerItf
{
public:
    void loadSeries() override;
    void loadResult() override;
    void resetResult() override;
};

class CRt60ResultDataManager final : public CSeriesResultDataManagerItf
{
public:
    void loadSeries() override;
    void loadResult() override;
    void resetResult() override;
};

// The averages are not kept yet: no rubber ball unless a test sets one.
class CSiAverageManager final : public CSiAverageManagerItf
{
public:
    bool isRubberBall() const override { return m_bRubberBall; }
    void loadFromStorage() override;
    bool m_bRubberBall = false;
};

class CStipaResultDataManager final : public CStipaResultDataManagerItf
{
public:
    void loadResult() override;
};

class CStipaRecordingManager final : public CStipaRecordingManagerItf
{
public:
    void setupDsp() override;
};

class CMeasSeriesButtonEventHandler final : public CMeasSeriesButtonEventItf
{
public:
    void resumeSlmSeries() override;
    void resumeRt60Series() override;
    void openStartSeriesPopup() override;
    void triggerMeasSeriesFinish() override;
};

class CSaveButtonStatus final : public CSaveButtonStatusItf
{
public:
    void setText(CSaveButtonState::Enum eState) override;
};

class CTopMenuSelectHandler final : public CTopMenuSelectItf
{
public:
    void updateDsp() override;
    // Never yet.
    bool isMeasFunctionChangeInProgress() const override { return false; }
    void sendMeasurementSeriesEnable(bool bEnable) override;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CSlmResultDataManager SlmResultDataManager;
extern CRt60ResultDataManager Rt60ResultDataManager;
extern CStipaResultDataManager StipaResultDataManager;
extern CStipaRecordingManager StipaRecordingManager;
extern CMeasSeriesButtonEventHandler MeasSeriesButtonEventHandler;
extern CSaveButtonStatus SaveButtonStatus;
extern CTopMenuSelectHandler TopMenuSelectHandler;
extern CSiAverageManager SiAverageManager;
}  // namespace Qor_Engine::StandIn
