#pragma once
// STAND-INS for what the measurement core calls of the recording and
// measurement files and of room and building acoustics before those are
// built (Core/Neighbours/RecordingAcousticsNeighbours.h). Each operation only
// logs at DEBUG that it was called ("<operation> stand-in"); replace each by
// the real class in the program's wiring and delete it here.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"

#include <cstdint>
#include <utility>

namespace Qor_Engine
{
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
    void setSlmResult(const CSlmResult::SData&) override { ++m_iSlmResults; }
    bool loadB2Average(CSiSpectrumData::SData&) override { return false; }
    bool m_bRubberBall = false;
    int m_iSlmResults = 0;
};

// No time shift is collected yet, unless a test sets one.
class CAudioClockTimeShiftHandler final : public CAudioClockTimeShiftItf
{
public:
    int32_t takeTimeShift() override { return std::exchange(m_i32Shift, 0); }
    int32_t m_i32Shift = 0;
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
extern CRt60ResultDataManager Rt60ResultDataManager;
extern CStipaResultDataManager StipaResultDataManager;
extern CStipaRecordingManager StipaRecordingManager;
extern CTopMenuSelectHandler TopMenuSelectHandler;
extern CSiAverageManager SiAverageManager;
extern CAudioClockTimeShiftHandler AudioClockTimeShiftHandler;
}  // namespace Qor_Engine::StandIn
