#include "Core/Recording/SiSeriesStores.h"

#include "Core/Recording/Rt60ResultDataManager.h"
#include "Core/Recording/SlmResultDataManager.h"

#include <cstring>
#include <stdexcept>

namespace Qor_Engine
{
CSiSeriesPositions SiSeriesPositionsObj;
CSiSeriesStores SiSeriesStoresObj;

namespace
{
// The level base measurement of a kind; OFF for T2 and the result views.
CSiBaseMeasurement::Enum levelBaseOf(CSiTopMenuSelect::Enum eKind)
{
    if (eKind >= CSiTopMenuSelect::T2)
        return CSiBaseMeasurement::OFF;
    return CSiTopMenuSelect::m_eBaseMeasurementTable[eKind];
}
}  // namespace

unsigned CSiSeriesPositions::getNumOfSlmPositions(CSiTopMenuSelect::Enum eKind)
{
    const CSiBaseMeasurement::Enum eBase = levelBaseOf(eKind);
    if (eBase == CSiBaseMeasurement::OFF)
        return 0;
    const int i32Count = SlmResultDataManagerObj.getNumOfSiSeriesPositions(eBase);
    return i32Count > 0 ? static_cast<unsigned>(i32Count) : 0u;
}

void CSiSeriesPositions::getSlmPosition(CSiTopMenuSelect::Enum eKind, unsigned u32Position, CSlmResult::SData& result)
{
    const CSiBaseMeasurement::Enum eBase = levelBaseOf(eKind);
    if (eBase == CSiBaseMeasurement::OFF)
        throw std::runtime_error("no level base measurement");
    CSlmResultDataStorage& storage = SlmResultDataManagerObj.storage();
    storage.setSiSeriesTableName(eBase);
    bool bRead = false;
    try
    {
        bRead = SlmResultDataManagerObj.getSeriesPositionData(result, static_cast<int>(u32Position));
    }
    catch (...)
    {
        storage.restoreCurrentTableName();
        throw;
    }
    storage.restoreCurrentTableName();
    if (!bRead)
        throw std::runtime_error("SI SLM series position could not be read");
}

unsigned CSiSeriesPositions::getNumOfRt60Positions()
{
    CRt60ResultDataStorage& storage = Rt60ResultDataManagerObj.storage();
    storage.setSeriesTableName(CMeasFunction::SOUND_INSULATION);
    const int i32Count = storage.getNumOfPositions();
    return i32Count > 0 ? static_cast<unsigned>(i32Count) : 0u;
}

void CSiSeriesPositions::getRt60Position(unsigned u32Position, CRt60MeasSeriesPosition::SData& position)
{
    Rt60ResultDataManagerObj.storage().setSeriesTableName(CMeasFunction::SOUND_INSULATION);
    Rt60ResultDataManagerObj.getSeriesPositionData(position, static_cast<int>(u32Position));
}

void CSiSeriesStores::loadSlmSiAverage(CSiBaseMeasurement::Enum eBase)
{
    SlmResultDataManagerObj.loadSiAverage(eBase);
}

void CSiSeriesStores::loadRt60SiAverage()
{
    Rt60ResultDataManagerObj.loadSiAverage();
}

void CSiSeriesStores::sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pSpectrum, bool bValid)
{
    SlmResultDataManagerObj.sendB2InL2WithValidOrDefaultValues(pSpectrum, bValid);
}

void CSiSeriesStores::deleteSlmSiSeries(CSiTopMenuSelect::Enum eEntry)
{
    SlmResultDataManagerObj.storage().deleteSiSeries(eEntry);
}
}  // namespace Qor_Engine
