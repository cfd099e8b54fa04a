#include "StandIns/RecordingAcousticsStandIns.h"

#include "ZelLog.h"

#include <stdexcept>

namespace Qor_Engine
{
CTopMenuSelectHandler StandIn::TopMenuSelectHandler;
CAudioClockTimeShiftForSetup StandIn::AudioClockTimeShiftForSetup;
CSiSeriesPositions StandIn::SiSeriesPositions;

unsigned CSiSeriesPositions::getNumOfSlmPositions(CSiTopMenuSelect::Enum eKind)
{
    if (eKind >= m_aSlm.size() || m_aSlm[eKind].empty())
        return 0;
    return static_cast<unsigned>(m_aSlm[eKind].size() - 1);
}

void CSiSeriesPositions::getSlmPosition(CSiTopMenuSelect::Enum eKind, unsigned u32Position, CSlmResult::SData& result)
{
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


void CTopMenuSelectHandler::updateDsp()
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::updateDsp stand-in");
}

void CTopMenuSelectHandler::takeSelectionOver()
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::takeSelectionOver stand-in");
}

void CTopMenuSelectHandler::sendMeasurementSeriesEnable(bool bEnable)
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::sendMeasurementSeriesEnable stand-in (%d)", bEnable ? 1 : 0);
}
}  // namespace Qor_Engine
