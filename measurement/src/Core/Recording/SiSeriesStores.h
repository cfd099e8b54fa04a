#pragma once
// The sound insulation's view of the level-meter and reverberation-time
// result stores: the stored positions of its base measurements for the final
// report, and what the partition, the top menu and the import do with those
// stores besides their series. Core thread.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"

namespace Qor_Engine
{
class CSiSeriesPositions final : public CSiSeriesPositionsItf
{
public:
    // The positions of a level kind's table (its average not counted); 0
    // for a kind that is no level measurement or a table that cannot be read.
    unsigned getNumOfSlmPositions(CSiTopMenuSelect::Enum eKind) override;
    // Throws std::runtime_error when the position cannot be read.
    void getSlmPosition(CSiTopMenuSelect::Enum eKind, unsigned u32Position, CSlmResult::SData& result) override;
    unsigned getNumOfRt60Positions() override;
    // Throws as the reverberation-time store does.
    void getRt60Position(unsigned u32Position, CRt60MeasSeriesPosition::SData& position) override;
};

class CSiSeriesStores final : public CSiSeriesStoresItf
{
public:
    void loadSlmSiAverage(CSiBaseMeasurement::Enum eBase) override;
    void loadRt60SiAverage() override;
    void sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pSpectrum, bool bValid) override;
    void deleteSlmSiSeries(CSiTopMenuSelect::Enum eEntry) override;
};

extern CSiSeriesPositions SiSeriesPositionsObj;
extern CSiSeriesStores SiSeriesStoresObj;
}  // namespace Qor_Engine
