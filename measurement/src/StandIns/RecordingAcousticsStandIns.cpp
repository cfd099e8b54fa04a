/*
 * Serves stored level and reverberation positions from memory, while the operations on the series
 * stores only log that they were called. Level positions are found by kind and then index,
 * reverberation positions by index alone; the caller gets a copy, or a std::runtime_error if
 * nothing is stored there.
 */
#include "StandIns/RecordingAcousticsStandIns.h"

#include "ZelLog.h"

#include <stdexcept>

namespace Qor_Engine
{
CSiSeriesStores StandIn::SiSeriesStores;
CSiSeriesPositions StandIn::SiSeriesPositions;

unsigned CSiSeriesPositions::getNumOfSlmPositions(CSiTopMenuSelect::Enum eKind)
{
    if (eKind >= m_aSlm.size() || m_aSlm[eKind].empty())
        return 0;
    // One less than the number of entries: 4 entries give 3. The test for an empty list above
    // keeps 0 - 1 from wrapping around.
    return static_cast<unsigned>(m_aSlm[eKind].size() - 1);
}

void CSiSeriesPositions::getSlmPosition(CSiTopMenuSelect::Enum eKind, unsigned u32Position, CSlmResult::SData& result)
{
    // The kind is tested first because the second test already uses it as an index.
    if (eKind >= m_aSlm.size() || u32Position >= m_aSlm[eKind].size())
        throw std::runtime_error("no stored level position");
    result = m_aSlm[eKind][u32Position];
}

void CSiSeriesPositions::getRt60Position(unsigned u32Position, CRt60MeasSeriesPosition::SData& position)
{
    if (u32Position >= m_aRt60.size())
        throw std::runtime_error("no stored reverberation position");
    position = m_aRt60[u32Position];
}


void CSiSeriesStores::loadSlmSiAverage(CSiBaseMeasurement::Enum eBase)
{
    ZEL_LOG(DEBUG, "CSlmResultDataManager::loadSiAverage stand-in (%u)", static_cast<unsigned>(eBase));
}

void CSiSeriesStores::loadRt60SiAverage()
{
    ZEL_LOG(DEBUG, "CRt60ResultDataManager::loadSiAverage stand-in");
}

void CSiSeriesStores::sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pSpectrum, bool bValid)
{
    // A null spectrum counts as default even when bValid is true.
    ZEL_LOG(DEBUG, "CSlmResultDataManager::sendB2InL2WithValidOrDefaultValues stand-in (%s)",
            pSpectrum != nullptr && bValid ? "valid" : "default");
}

void CSiSeriesStores::deleteSlmSiSeries(CSiTopMenuSelect::Enum eEntry)
{
    ZEL_LOG(DEBUG, "CSlmResultDataStorage::deleteSiSeries stand-in (%u)", static_cast<unsigned>(eEntry));
}

void CSiSeriesStores::clearRt60SiTables()
{
    ZEL_LOG(DEBUG, "CRt60ResultDataStorage::clear stand-in (SI)");
}
}  // namespace Qor_Engine
