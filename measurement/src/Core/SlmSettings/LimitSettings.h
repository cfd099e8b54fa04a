#pragma once
// The limits of the level meter's panels in the core: one red and one amber
// limit per level type (not per panel), kept in the table "LimitData" of the
// settings database, edited one level type at a time by the displays, turned
// into the two limit levels of every panel for the signal processing, and
// mapped onto the fifteen configuration parameters a configuration file
// carries for the level types that the panels show.
//
// Core thread only; the table has its own connection to the database.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "DataBase/DbTableHandler.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Qor_Engine
{
// The limits of one level type.
class CLimitLevel
{
public:
    static constexpr CUnitScale::Enum DEFAULT_SCALE = static_cast<CUnitScale::Enum>(4);

    // Each does nothing for the value it already has; else it stores it,
    // marks the entry changed and recomputes the scaled levels.
    void setRedLevel(float f32Red);
    void setAmberLevel(float f32Amber);
    void setScale(CUnitScale::Enum eScale);
    void setUiDefault(float f32Red, float f32Amber, CUnitScale::Enum eScale);
    void calcLevels();

    float getRedLevel() const { return m_f32Red; }
    float getAmberLevel() const { return m_f32Amber; }
    CUnitScale::Enum getScale() const { return m_eScale; }
    float getScaledRedLevel() const { return m_f32ScaledRed; }
    float getScaledAmberLevel() const { return m_f32ScaledAmber; }
    bool isChanged() const { return m_bChanged; }
    void clearChanged() { m_bChanged = false; }
    bool isDefault(CSlmLevelType::Enum eType) const;

private:
    float m_f32Amber = 90.0f;
    float m_f32Red = 100.0f;
    CUnitScale::Enum m_eScale = DEFAULT_SCALE;
    float m_f32ScaledRed = 100.0f;
    float m_f32ScaledAmber = 90.0f;
    bool m_bChanged = true;
};

class CLimitDataModel : public CDbTableHandler
{
public:
    static constexpr const char* TABLE = "LimitData";
    static constexpr const char* COLUMNS =
        "signal INTEGER NOT NULL, threshold REAL NOT NULL, warn_offset REAL NOT NULL, scaling INTEGER NOT NULL, "
        "PRIMARY KEY(signal)";

    explicit CLimitDataModel(const char* pszDbFile);

    // One row; 0 written (or no database), -1 after the ERROR line.
    int Serialize(CSlmLevelType::Enum eType, const CLimitLevel& level);
    // The rows into the entries; an entry without a row that is not at its
    // default gets its row. 0, or -1 after the ERROR line.
    int Deserialize(CLimitLevel* pLevels, uint32_t u32Count);
};

class CLimitData : public CLimitDataModel
{
public:
    // Every entry at its default, then the rows of the database.
    explicit CLimitData(const char* pszDbFile);

    // Writes the entry when it is marked changed; 0 when nothing failed.
    int Serialize(CSlmLevelType::Enum eType);
    CLimitLevel& operator[](CSlmLevelType::Enum eType);

private:
    std::array<CLimitLevel, CSlmLevelType::ENUM_N> m_aLevels;
};

// The program's table ("/root/ZelCore.sqlite3"), opened on first use; a test
// hands in its own (null gives the program's again).
CLimitData& LimitData();
void SetLimitData(CLimitData* pLimitData);

class CConfigLimitDataManager final : public CConfigLimitDataManagerItf
{
public:
    static constexpr unsigned SLOTS_N = CSlmPanel::ENUM_N;
    // The load step: the red value of the load panel comes next, its amber
    // value, or no limit set is in progress.
    enum ELoadStep : uint32_t
    {
        EXPECT_RED = 0,
        EXPECT_AMBER = 1,
        NO_LOAD = 2,
    };
    static const CParams::Enum m_StatusParameter[2][SLOTS_N];

    void generateConfigMapTable();
    void invalidateLeftOverConfigs(uint32_t u32Count);
    void updateFromPanel(CSlmPanel::Enum ePanel);
    void updateFromConfig() override;
    void startCfgLoad(CSlmPanel::Enum ePanel);
    bool checkNextParam(CParams::Enum eId) override;

    uint32_t getSlot(unsigned u32Panel) const { return m_au32SlotOfPanel[u32Panel]; }
    ELoadStep getLoadStep() const { return m_eLoadStep; }

private:
    std::array<uint32_t, SLOTS_N> m_au32SlotOfPanel{0, 1, 2, 3, 4};
    ELoadStep m_eLoadStep = NO_LOAD;
    CSlmPanel::Enum m_eLoadPanel = CSlmPanel::PANEL_1;
};
extern CConfigLimitDataManager ConfigLimitDataManagerObject;

// The limit editor of the displays (377 .. 380).
class CLimitSignalHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_WB_LIMIT_SIGNAL); }
    void handleUiParam(CStdMsg& msg) override;
};
class CLimitRedLevelHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_WB_LIMIT_RED_LVL); }
    void handleUiParam(CStdMsg& msg) override;
};
class CLimitAmberLevelHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_WB_LIMIT_AMBER_LVL); }
    void handleUiParam(CStdMsg& msg) override;
};
class CLimitScaleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_WB_LIMIT_LVL_SCALE); }
    void handleUiParam(CStdMsg& msg) override;
};

// A panel's red or amber limit level: what the signal processing is told,
// read by the DSP set-up; messages for it are ignored.
class CPanelRedLevelHandler final : public CCoreParamHandler
{
public:
    explicit CPanelRedLevelHandler(unsigned u32Panel) : m_u32Panel(u32Panel) {}
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg&) override {}
    uint32_t getValue(CParams::Enum eId) override;

private:
    unsigned m_u32Panel;
};
class CPanelAmberLevelHandler final : public CCoreParamHandler
{
public:
    explicit CPanelAmberLevelHandler(unsigned u32Panel) : m_u32Panel(u32Panel) {}
    bool registerObjectToDispatcher() override;
    void handleParam(CStdMsg&) override {}
    uint32_t getValue(CParams::Enum eId) override;

private:
    unsigned m_u32Panel;
};

// The level type of a configuration slot: a configuration's set starts the
// slot's limit set.
class CCfgLimitSignalHandler final : public CCoreParamHandler
{
public:
    explicit CCfgLimitSignalHandler(unsigned u32Slot) : m_u32Slot(u32Slot) {}
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;

private:
    unsigned m_u32Slot;
};

class CCfgLimitValuesHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
};

// A panel's level type.
class CPanelSignalHandler final : public CCoreParamHandler
{
public:
    explicit CPanelSignalHandler(unsigned u32Panel) : m_u32Panel(u32Panel) {}
    bool registerObjectToDispatcher() override;
    void handleDspParam(CStdMsg& msg) override;
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;

private:
    unsigned m_u32Panel;
};

class CPanelVisibleHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handlePavoCoreParam(CStdMsg& msg) override { handleUiParam(msg); }
};

// The five handlers of a kind, one per panel or slot, built in order.
template <class THandler>
class TPanelContainer
{
public:
    TPanelContainer() : m_aHandlers{THandler(0), THandler(1), THandler(2), THandler(3), THandler(4)} {}
    THandler& operator[](unsigned i) { return m_aHandlers[i]; }

private:
    std::array<THandler, CSlmPanel::ENUM_N> m_aHandlers;
};
using CPanelRedLevelContainer = TPanelContainer<CPanelRedLevelHandler>;
using CPanelAmberLevelContainer = TPanelContainer<CPanelAmberLevelHandler>;
using CCfgLimitSignalContainer = TPanelContainer<CCfgLimitSignalHandler>;
using CPanelContainer = TPanelContainer<CPanelSignalHandler>;

extern CLimitSignalHandler LimitSignalHandler;
extern CLimitRedLevelHandler LimitRedLevelHandler;
extern CLimitAmberLevelHandler LimitAmberLevelHandler;
extern CLimitScaleHandler LimitScaleHandler;
extern CPanelRedLevelContainer PanelRedLevelContainer;
extern CPanelAmberLevelContainer PanelAmberLevelContainer;
extern CCfgLimitSignalContainer CfgLimitSignalContainer;
extern CCfgLimitValuesHandler CfgLimitValuesHandler;
extern CPanelContainer PanelContainer;
extern CPanelVisibleHandler PanelVisibleHandler;
}  // namespace Qor_Engine
