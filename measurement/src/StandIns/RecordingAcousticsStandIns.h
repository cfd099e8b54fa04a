#pragma once
// STAND-INS for what the measurement core calls of the recording and
// measurement files and of room and building acoustics before those are
// built (Core/Neighbours/RecordingAcousticsNeighbours.h). Each operation only
// logs at DEBUG that it was called ("<operation> stand-in"); replace each by
// the real class in the program's wiring and delete it here.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Qor_Engine
{
// The level-meter and reverberation-time result stores of a sound
// insulation are not built yet: the positions a test puts here.
class CSiSeriesPositions final : public CSiSeriesPositionsItf
{
public:
    unsigned getNumOfSlmPositions(CSiTopMenuSelect::Enum eKind) override;
    void getSlmPosition(CSiTopMenuSelect::Enum eKind, unsigned u32Position, CSlmResult::SData& result) override;
    unsigned getNumOfRt60Positions() override { return static_cast<unsigned>(m_aRt60.size() > 0 ? m_aRt60.size() - 1 : 0); }
    void getRt60Position(unsigned u32Position, CRt60MeasSeriesPosition::SData& position) override;

    // Per kind, entry 0 the average, then the positions.
    std::vector<std::vector<CSlmResult::SData>> m_aSlm = std::vector<std::vector<CSlmResult::SData>>(9);
    std::vector<CRt60MeasSeriesPosition::SData> m_aRt60;
};

// What a sound insulation asks of the level-meter and reverberation-time
// stores: each call only logs at DEBUG.
class CSiSeriesStores final : public CSiSeriesStoresItf
{
public:
    void loadSlmSiAverage(CSiBaseMeasurement::Enum eBase) override;
    void loadRt60SiAverage() override;
    void sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pSpectrum, bool bValid) override;
    void deleteSlmSiSeries(CSiTopMenuSelect::Enum eEntry) override;
    void clearRt60SiTables() override;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CSiSeriesStores SiSeriesStores;
extern CSiSeriesPositions SiSeriesPositions;
}  // namespace Qor_Engine::StandIn
