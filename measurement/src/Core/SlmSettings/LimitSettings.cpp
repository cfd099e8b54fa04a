/*
 * Keeps a red and an amber limit with a unit scale for every level type, saves them in a database
 * and brings them to the panels that show the type. An editor's set changes the CLimitLevel, is
 * saved if something changed, and then goes scaled to the matching panels. CConfigLimitDataManager
 * mirrors the limits into configuration slots, one for each different level type on the panels,
 * and takes loaded slots back into the limits. The slots hold unscaled levels, the signal
 * processing gets scaled ones. The slot map is built from the stored panel signals, so these must
 * be stored before it is generated.
 */
#include "Core/SlmSettings/LimitSettings.h"

#include "Core/ParamMemory/ParamData.h"
#include "DataBase/DbSoci.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <algorithm>
#include <bit>

namespace Qor_Engine
{
namespace
{
// Stands for a number that names no level type; levelTypeOf returns it for everything from ENUM_N
// upward, and an unused slot holds it.
constexpr CSlmLevelType::Enum UNDEFINED_LEVEL_TYPE = static_cast<CSlmLevelType::Enum>(130);
constexpr const char* SETTINGS_DATABASE = "/root/ZelCore.sqlite3";

float scaleFactor(CUnitScale::Enum eScale)
{
    // A scale beyond the table uses the last factor, so the lookup stays inside the table.
    return CUnitScale::m_f32ScaleTable[std::min<uint32_t>(eScale, CUnitScale::ENUM_N - 1)];
}

CSlmLevelType::Enum levelTypeOf(uint32_t u32Value)
{
    return u32Value < CSlmLevelType::ENUM_N ? static_cast<CSlmLevelType::Enum>(u32Value) : UNDEFINED_LEVEL_TYPE;
}

float storedFloat(CParams::Enum eId)
{
    return std::bit_cast<float>(ParamData.getValue(eId));
}

// The parameter memory written without a message to anyone.
void storeOnly(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}
void storeOnly(CParams::Enum eId, float f32Value)
{
    ParamData.setValue(eId, &f32Value, sizeof(f32Value));
}

// Replaces the program's own limits while it is set. The object is not owned here and must live as
// long as it is in use.
CLimitData* g_pLimitData = nullptr;
}  // namespace

// ---------------------------------------------------------------------------
// CLimitLevel

void CLimitLevel::calcLevels()
{
    // The scaled levels are kept ready, so both must be computed again whenever a level or the
    // scale changes. Every setter ends here, which also marks the entry for saving.
    const float f32Factor = scaleFactor(m_eScale);
    m_f32ScaledRed = m_f32Red * f32Factor;
    m_f32ScaledAmber = m_f32Amber * f32Factor;
    m_bChanged = true;
}

void CLimitLevel::setRedLevel(float f32Red)
{
    // An equal value leaves the changed mark alone, so repeating a set causes no database write.
    if (f32Red == m_f32Red)
        return;
    m_f32Red = f32Red;
    calcLevels();
}

void CLimitLevel::setAmberLevel(float f32Amber)
{
    if (f32Amber == m_f32Amber)
        return;
    m_f32Amber = f32Amber;
    calcLevels();
}

void CLimitLevel::setScale(CUnitScale::Enum eScale)
{
    if (eScale == m_eScale)
        return;
    m_eScale = eScale;
    calcLevels();
}

// Sets all three at once without comparing, so the entry is marked as changed even when it already
// held these values.
void CLimitLevel::setUiDefault(float f32Red, float f32Amber, CUnitScale::Enum eScale)
{
    m_f32Red = f32Red;
    m_f32Amber = f32Amber;
    m_eScale = eScale;
    calcLevels();
}

// Exact float comparison fits here, because the defaults are assigned from the same tables. The
// type is used as an index and must be below ENUM_N.
bool CLimitLevel::isDefault(CSlmLevelType::Enum eType) const
{
    return m_f32Red == CSlmLevelType::m_f32DefaultRedLimitLevelTable[eType] &&
           m_f32Amber == CSlmLevelType::m_f32DefaultAmberLimitLevelTable[eType] && m_eScale == DEFAULT_SCALE;
}

// ---------------------------------------------------------------------------
// CLimitDataModel

CLimitDataModel::CLimitDataModel(const char* pszDbFile) : CDbTableHandler(pszDbFile, TABLE, COLUMNS)
{
    InitTable();
}

int CLimitDataModel::Serialize(CSlmLevelType::Enum eType, const CLimitLevel& level)
{
    // Without a database this counts as success: the limits then live in memory only and the
    // callers carry on.
    if (!IsConnected())
        return 0;
    try
    {
        const int iSignal = static_cast<int>(eType);
        // A double holds every float exactly, so a saved level compares equal after it is read
        // back.
        const double dRed = level.getRedLevel();
        const double dAmber = level.getAmberLevel();
        const int iScale = static_cast<int>(level.getScale());
        // The column warn_offset takes the amber level itself, not its distance from the red one.
        // OR REPLACE lets an existing row with the same unique key give way instead of failing the
        // insert.
        session() << "INSERT OR REPLACE INTO " + quoteIdentifier(getTableName()) +
                         " (signal, threshold, warn_offset, scaling) VALUES (?, ?, ?, ?);",
            soci::use(iSignal), soci::use(dRed), soci::use(dAmber), soci::use(iScale);
        return 0;
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Error updating table %s: %s", getTableName().c_str(), ex.what());
        return -1;
    }
}

// The caller fills the levels with usable values first, since a type without a row keeps what it
// has. The count must not exceed ENUM_N, the size of abRead.
int CLimitDataModel::Deserialize(CLimitLevel* pLevels, uint32_t u32Count)
{
    if (!IsConnected())
        return 0;
    std::array<bool, CSlmLevelType::ENUM_N> abRead{};
    try
    {
        int iSignal = 0;
        double dRed = 0.0, dAmber = 0.0;
        int iScale = 0;
        soci::statement st = (session().prepare << "SELECT signal, threshold, warn_offset, scaling FROM " +
                                                       quoteIdentifier(getTableName()) + " ORDER BY signal;",
                              soci::into(iSignal), soci::into(dRed), soci::into(dAmber), soci::into(iScale));
        st.execute();
        // Each fetch fills the four bound variables with the next row, so they must outlive the
        // statement.
        while (st.fetch())
        {
            // A row for an unknown type is passed over and stays in the table.
            if (iSignal < 0 || static_cast<uint32_t>(iSignal) >= u32Count)
                continue;
            CLimitLevel& level = pLevels[iSignal];
            level.setRedLevel(static_cast<float>(dRed));
            // The setters mark the entry as changed, but a value that has just been read needs no
            // saving.
            level.clearChanged();
            level.setAmberLevel(static_cast<float>(dAmber));
            level.clearChanged();
            // The number comes from the database and later serves as a table index, so it is
            // brought into the range of the enumeration before the cast.
            level.setScale(static_cast<CUnitScale::Enum>(std::clamp(iScale, 0, static_cast<int>(CUnitScale::ENUM_N) - 1)));
            level.clearChanged();
            abRead[static_cast<unsigned>(iSignal)] = true;
        }
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Error selecting from table %s: %s", getTableName().c_str(), ex.what());
        // Rows read before the error keep their values; the remaining entries stay as the caller
        // filled them.
        return -1;
    }
    // Writes rows for types that had none, but only when their limits differ from the defaults.
    // The table can therefore hold fewer rows than there are types.
    for (uint32_t t = 0; t < u32Count; ++t)
        if (!abRead[t] && !pLevels[t].isDefault(static_cast<CSlmLevelType::Enum>(t)))
            Serialize(static_cast<CSlmLevelType::Enum>(t), pLevels[t]);
    return 0;
}

// ---------------------------------------------------------------------------
// CLimitData

CLimitData::CLimitData(const char* pszDbFile) : CLimitDataModel(pszDbFile)
{
    // Defaults come before the read, so every type has limits even with an empty table or no
    // database. A type without a row stays marked as changed, and its first Serialize writes it.
    for (uint32_t t = 0; t < CSlmLevelType::ENUM_N; ++t)
        m_aLevels[t].setUiDefault(CSlmLevelType::m_f32DefaultRedLimitLevelTable[t],
                                  CSlmLevelType::m_f32DefaultAmberLimitLevelTable[t], CLimitLevel::DEFAULT_SCALE);
    Deserialize(m_aLevels.data(), CSlmLevelType::ENUM_N);
}

int CLimitData::Serialize(CSlmLevelType::Enum eType)
{
    CLimitLevel& level = (*this)[eType];
    if (!level.isChanged())
        return 0;
    const int iResult = CLimitDataModel::Serialize(eType, level);
    // The mark is removed only after success, so a failed write is tried again at the next
    // Serialize of this type.
    if (iResult == 0)
        level.clearChanged();
    return iResult;
}

CLimitLevel& CLimitData::operator[](CSlmLevelType::Enum eType)
{
    // Numbers beyond the enumeration reach the last entry, so the reference is valid even for
    // UNDEFINED_LEVEL_TYPE.
    return m_aLevels[std::min<uint32_t>(eType, CSlmLevelType::ENUM_N - 1)];
}

CLimitData& LimitData()
{
    // With a replacement set, the program's database is not opened by this call.
    if (g_pLimitData != nullptr)
        return *g_pLimitData;
    // Opened when the core first needs it, under the program's root.
    static CLimitData s_Program(RuntimeEnv::pathForCreate(SETTINGS_DATABASE).c_str());
    return s_Program;
}

void SetLimitData(CLimitData* pLimitData)
{
    // A null pointer brings back the program's own limits. References obtained earlier still point
    // to the former object.
    g_pLimitData = pLimitData;
}

// ---------------------------------------------------------------------------
// CConfigLimitDataManager

CConfigLimitDataManager ConfigLimitDataManagerObject;

// Row 0 is red and row 1 amber, the column is the slot. checkNextParam uses m_eLoadStep as the
// row, so the rows must follow the order of ELoadStep.
const CParams::Enum CConfigLimitDataManager::m_StatusParameter[2][SLOTS_N] = {
    {CParams::SLM_LIMIT_DB_RED_VAL_1, CParams::SLM_LIMIT_DB_RED_VAL_2, CParams::SLM_LIMIT_DB_RED_VAL_3,
     CParams::SLM_LIMIT_DB_RED_VAL_4, CParams::SLM_LIMIT_DB_RED_VAL_5},
    {CParams::SLM_LIMIT_DB_AMBER_VAL_1, CParams::SLM_LIMIT_DB_AMBER_VAL_2, CParams::SLM_LIMIT_DB_AMBER_VAL_3,
     CParams::SLM_LIMIT_DB_AMBER_VAL_4, CParams::SLM_LIMIT_DB_AMBER_VAL_5},
};

// Panels showing the same level type share a slot, numbered by first appearance. Types 3, 7, 3, 9,
// 7 give the panels the slots 0, 1, 0, 2, 1, and slots 3 and 4 are left over. Only the left-over
// slots are written here; the used ones are filled by updateFromPanel.
void CConfigLimitDataManager::generateConfigMapTable()
{
    std::array<uint32_t, SLOTS_N> au32TypeOfSlot{};
    uint32_t u32Used = 0;
    for (unsigned p = 0; p < SLOTS_N; ++p)
    {
        const uint32_t u32Type = ParamData.getValue(CSlmPanel::m_eSignalParamTable[p]);
        unsigned s = 0;
        // Looks for the type among the slots already given out. Stopping at u32Used means that it
        // is new and takes the next slot.
        while (s < u32Used && au32TypeOfSlot[s] != u32Type)
            ++s;
        if (s == u32Used)
            au32TypeOfSlot[u32Used++] = u32Type;
        m_au32SlotOfPanel[p] = s;
    }
    invalidateLeftOverConfigs(u32Used);
}

void CConfigLimitDataManager::invalidateLeftOverConfigs(uint32_t u32Count)
{
    for (uint32_t s = u32Count; s < SLOTS_N; ++s)
    {
        // Marks the slot as unused, so updateFromConfig passes over it and does not take the zeros
        // as limits.
        storeOnly(CSlmPanel::m_eConfigLevelParamTable[s], static_cast<uint32_t>(UNDEFINED_LEVEL_TYPE));
        storeOnly(CSlmPanel::m_eConfigRedLimitParamTable[s], 0.0f);
        storeOnly(CSlmPanel::m_eConfigAmberLimitParamTable[s], 0.0f);
    }
}

// Relies on m_au32SlotOfPanel from the last generateConfigMapTable. For panels with the same type
// it writes the same slot with the same values.
void CConfigLimitDataManager::updateFromPanel(CSlmPanel::Enum ePanel)
{
    const unsigned p = std::min<unsigned>(ePanel, SLOTS_N - 1);
    const CSlmLevelType::Enum eType = levelTypeOf(ParamData.getValue(CSlmPanel::m_eSignalParamTable[p]));
    const uint32_t s = m_au32SlotOfPanel[p];
    const CLimitLevel& level = LimitData()[eType];
    storeOnly(CSlmPanel::m_eConfigLevelParamTable[s], static_cast<uint32_t>(eType));
    storeOnly(CSlmPanel::m_eConfigRedLimitParamTable[s], level.getRedLevel());
    storeOnly(CSlmPanel::m_eConfigAmberLimitParamTable[s], level.getAmberLevel());
}

// Takes the slots into the limits first and builds the map afterwards. The other way round,
// invalidateLeftOverConfigs could erase loaded slots before they were read.
void CConfigLimitDataManager::updateFromConfig()
{
    CLimitData& limits = LimitData();
    for (unsigned s = 0; s < SLOTS_N; ++s)
    {
        const CSlmLevelType::Enum eType = levelTypeOf(ParamData.getValue(CSlmPanel::m_eConfigLevelParamTable[s]));
        if (eType == UNDEFINED_LEVEL_TYPE)
            continue;
        limits[eType].setRedLevel(storedFloat(CSlmPanel::m_eConfigRedLimitParamTable[s]));
        limits.Serialize(eType);
        limits[eType].setAmberLevel(storedFloat(CSlmPanel::m_eConfigAmberLimitParamTable[s]));
        limits.Serialize(eType);
        // A slot carries no scale, so its level type gets the default one.
        limits[eType].setScale(CLimitLevel::DEFAULT_SCALE);
        limits.Serialize(eType);
    }
    generateConfigMapTable();
    for (unsigned p = 0; p < SLOTS_N; ++p)
        updateFromPanel(static_cast<CSlmPanel::Enum>(p));
}

// From here on the red value and then the amber value of this slot are expected.
void CConfigLimitDataManager::startCfgLoad(CSlmPanel::Enum ePanel)
{
    m_eLoadPanel = ePanel;
    m_eLoadStep = EXPECT_RED;
}

// Steps through a load: after the level type of the third slot it accepts SLM_LIMIT_DB_RED_VAL_3,
// then SLM_LIMIT_DB_AMBER_VAL_3. Any other parameter ends the load and gives false. With no load
// under way, every parameter passes.
bool CConfigLimitDataManager::checkNextParam(CParams::Enum eId)
{
    if (m_eLoadStep == NO_LOAD)
        return true;
    const bool bExpected = eId == m_StatusParameter[m_eLoadStep][std::min<unsigned>(m_eLoadPanel, SLOTS_N - 1)];
    m_eLoadStep = bExpected ? static_cast<ELoadStep>(m_eLoadStep + 1) : NO_LOAD;
    return bExpected;
}

// ---------------------------------------------------------------------------
// Handlers

CLimitSignalHandler LimitSignalHandler;
CLimitRedLevelHandler LimitRedLevelHandler;
CLimitAmberLevelHandler LimitAmberLevelHandler;
CLimitScaleHandler LimitScaleHandler;
CPanelRedLevelContainer PanelRedLevelContainer;
CPanelAmberLevelContainer PanelAmberLevelContainer;
CCfgLimitSignalContainer CfgLimitSignalContainer;
CCfgLimitValuesHandler CfgLimitValuesHandler;
CPanelContainer PanelContainer;
CPanelVisibleHandler PanelVisibleHandler;

namespace
{
// A limit editor's set that goes to the panels showing the level type.
class CPanelLevelSends final : public CCoreParamHandler
{
public:
    // Reports success without claiming a parameter: the object only sends.
    bool registerObjectToDispatcher() override { return true; }
    void toDsp(CParams::Enum eId, float f32Value) { CoreOutbox.sendToDsp(eId, f32Value); }
};
CPanelLevelSends g_PanelSends;

// Reads the limits from LimitData, so the new value must be set there before the call.
void sendPanelLevels(CSlmLevelType::Enum eType, bool bRed)
{
    const CLimitLevel& level = LimitData()[eType];
    for (unsigned p = 0; p < CSlmPanel::ENUM_N; ++p)
    {
        // Several panels can show the type, and each gets its own message. Panels with another
        // type are left alone.
        if (ParamData.getValue(CSlmPanel::m_eSignalParamTable[p]) != static_cast<uint32_t>(eType))
            continue;
        g_PanelSends.toDsp(bRed ? CSlmPanel::m_eRedLimitLevelParamTable[p] : CSlmPanel::m_eAmberLimitLevelParamTable[p],
                           bRed ? level.getScaledRedLevel() : level.getScaledAmberLevel());
        ConfigLimitDataManagerObject.updateFromPanel(static_cast<CSlmPanel::Enum>(p));
    }
}

// The editor's limits have no level type in their messages. They belong to the one stored last by
// the editor's signal or by a panel's signal change.
CSlmLevelType::Enum editedType()
{
    return levelTypeOf(ParamData.getValue(CParams::SLM_WB_LIMIT_SIGNAL));
}
}  // namespace

void CLimitSignalHandler::handleUiParam(CStdMsg& msg)
{
    const CSlmLevelType::Enum eType = levelTypeOf(msg.getUInt());
    storeAndSendToAllUis(msg);
    // The editor's fields follow the new type. They get the unscaled levels with the scale beside
    // them, unlike the panels, which get the product.
    const CLimitLevel& level = LimitData()[eType];
    storeAndSendToAllUis(CParams::SLM_WB_LIMIT_RED_LVL, level.getRedLevel());
    storeAndSendToAllUis(CParams::SLM_WB_LIMIT_LVL_SCALE, static_cast<uint32_t>(level.getScale()));
    storeAndSendToAllUis(CParams::SLM_WB_LIMIT_AMBER_LVL, level.getAmberLevel());
}

void CLimitRedLevelHandler::handleUiParam(CStdMsg& msg)
{
    const CSlmLevelType::Enum eType = editedType();
    // Set, save and then send: sendPanelLevels takes the scaled level that this setter has just
    // computed. An unchanged value is not saved again but is still sent.
    LimitData()[eType].setRedLevel(msg.getFloat());
    LimitData().Serialize(eType);
    storeAndSendToAllUis(msg);
    sendPanelLevels(eType, true);
}

void CLimitAmberLevelHandler::handleUiParam(CStdMsg& msg)
{
    const CSlmLevelType::Enum eType = editedType();
    LimitData()[eType].setAmberLevel(msg.getFloat());
    LimitData().Serialize(eType);
    storeAndSendToAllUis(msg);
    sendPanelLevels(eType, false);
}

void CLimitScaleHandler::handleUiParam(CStdMsg& msg)
{
    const CSlmLevelType::Enum eType = editedType();
    // The display's number is limited before the cast, so the limit never holds a scale outside
    // the table.
    LimitData()[eType].setScale(static_cast<CUnitScale::Enum>(std::min<uint32_t>(msg.getUInt(), CUnitScale::ENUM_N - 1)));
    LimitData().Serialize(eType);
    storeAndSendToAllUis(msg);
}

bool CPanelRedLevelHandler::registerObjectToDispatcher()
{
    return registerMyParam(CSlmPanel::m_eRedLimitLevelParamTable[m_u32Panel]);
}

// Answered from the limits of the type that the panel shows now, as float bits. A copy in the
// parameter memory would go stale when an editor changes the limit.
uint32_t CPanelRedLevelHandler::getValue(CParams::Enum)
{
    const CSlmLevelType::Enum eType = levelTypeOf(ParamData.getValue(CSlmPanel::m_eSignalParamTable[m_u32Panel]));
    return std::bit_cast<uint32_t>(LimitData()[eType].getScaledRedLevel());
}

bool CPanelAmberLevelHandler::registerObjectToDispatcher()
{
    return registerMyParam(CSlmPanel::m_eAmberLimitLevelParamTable[m_u32Panel]);
}

uint32_t CPanelAmberLevelHandler::getValue(CParams::Enum)
{
    const CSlmLevelType::Enum eType = levelTypeOf(ParamData.getValue(CSlmPanel::m_eSignalParamTable[m_u32Panel]));
    return std::bit_cast<uint32_t>(LimitData()[eType].getScaledAmberLevel());
}

bool CCfgLimitSignalHandler::registerObjectToDispatcher()
{
    return registerMyParam(CSlmPanel::m_eConfigLevelParamTable[m_u32Slot]);
}

void CCfgLimitSignalHandler::handleUiParam(CStdMsg& msg)
{
    // A display cannot set a slot's level type; the message is dropped and its payload released.
    msg.freePayload();
}

void CCfgLimitSignalHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // The base handler takes the level type first; only then does the load for this slot begin.
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
    ConfigLimitDataManagerObject.startCfgLoad(static_cast<CSlmPanel::Enum>(m_u32Slot));
}

bool CCfgLimitValuesHandler::registerObjectToDispatcher()
{
    bool bAll = registerMyParams(CConfigLimitDataManager::m_StatusParameter[0], CConfigLimitDataManager::SLOTS_N);
    // The call stands before && so that the amber parameters are registered even if a red one
    // failed.
    bAll = registerMyParams(CConfigLimitDataManager::m_StatusParameter[1], CConfigLimitDataManager::SLOTS_N) && bAll;
    return bAll;
}

void CCfgLimitValuesHandler::handleUiParam(CStdMsg& msg)
{
    // The limits in the slots are not set from a display either; only the payload is released.
    msg.freePayload();
}

void CCfgLimitValuesHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // A limit value with no level type before it belongs to no slot.
    if (ConfigLimitDataManagerObject.getLoadStep() == CConfigLimitDataManager::NO_LOAD)
    {
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::CFG_SLM_LIMIT_SETUP_INCOMPLETE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

bool CPanelSignalHandler::registerObjectToDispatcher()
{
    // The slots match the panels before anything can be loaded into them.
    ConfigLimitDataManagerObject.generateConfigMapTable();
    // Fills the slot of this panel only. Each panel's handler does the same for its own when it
    // registers, so the stored signals must be in ParamData by then.
    ConfigLimitDataManagerObject.updateFromPanel(static_cast<CSlmPanel::Enum>(m_u32Panel));
    return registerMyParam(CSlmPanel::m_eSignalParamTable[m_u32Panel]);
}

void CPanelSignalHandler::handleDspParam(CStdMsg& msg)
{
    // Passed on to the displays without being stored.
    CoreOutbox.sendToAllUis(msg);
}

void CPanelSignalHandler::handleUiParam(CStdMsg& msg)
{
    const CSlmLevelType::Enum eType = levelTypeOf(msg.getUInt());
    // Stored before the map is built, because generateConfigMapTable reads the panel signals from
    // the parameter memory.
    storeMsgValue(msg);
    // The limit editor now refers to the level type of this panel. The type and its limits are
    // written without a message to the displays.
    storeOnly(CParams::SLM_WB_LIMIT_SIGNAL, static_cast<uint32_t>(eType));
    ConfigLimitDataManagerObject.generateConfigMapTable();
    ConfigLimitDataManagerObject.updateFromPanel(static_cast<CSlmPanel::Enum>(m_u32Panel));
    const CLimitLevel& level = LimitData()[eType];
    storeOnly(CParams::SLM_WB_LIMIT_RED_LVL, level.getRedLevel());
    storeOnly(CParams::SLM_WB_LIMIT_AMBER_LVL, level.getAmberLevel());
    CStdMsg toDsp;
    // The copy is for the signal processing and is taken before the message itself goes to the
    // displays.
    const bool bCopied = toDsp.copy(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
    CoreOutbox.sendToAllUis(msg);
    // The limits follow the signal they belong to, scaled by the factor of its level type.
    CoreOutbox.sendToDsp(CSlmPanel::m_eRedLimitLevelParamTable[m_u32Panel], level.getScaledRedLevel());
    CoreOutbox.sendToDsp(CSlmPanel::m_eAmberLimitLevelParamTable[m_u32Panel], level.getScaledAmberLevel());
}

void CPanelSignalHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // The panel's level type is also the level type of the slot with the
    // panel's number.
    const CParams::Enum eSlot = CSlmPanel::m_eConfigLevelParamTable[m_u32Panel];
    // Writes the slot only if the parameter has a value in the memory. The number goes into
    // ShadowParamData, so the slot in ParamData is not changed by this step.
    if (CParamData::hasValue(eSlot))
    {
        uint32_t u32Value = msg.getUInt();
        ShadowParamData.at(eSlot).setValue(&u32Value, false);
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

bool CPanelVisibleHandler::registerObjectToDispatcher()
{
    return registerMyParams(CSlmPanel::m_eVisibleParamTable, CSlmPanel::ENUM_N);
}

void CPanelVisibleHandler::handleUiParam(CStdMsg& msg)
{
    // Stored and sent to the signal processing only; the other displays get no message from here.
    storeMsgValue(msg);
    CoreOutbox.sendToDspBypassChecks(msg);
}
}  // namespace Qor_Engine
