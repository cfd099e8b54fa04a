#pragma once
// Which medium is the current storage: the first usable USB partition by
// drive name, else the first usable SD-card partition, else none. The
// selector keeps what the block-device monitor reported, remembers the SD
// card apart, raises the read-only and incompatible-medium popups, and tells
// the measurement program, the displays, the file explorer and the network
// manager what changed.
//
// Core thread only.

#include "Payloads/StorageExplorer.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Qor_Engine
{
// Bytes as the displays show them: a value and a unit scale from X1 (4) to
// TERA (8) in steps of 1024.
class CByteUnitScaler
{
public:
    static constexpr uint32_t SCALE_X1 = 4;
    static constexpr uint32_t SCALE_TERA = 8;

    explicit CByteUnitScaler(float f32Bytes);
    float getValue() const { return m_f32Value; }
    uint32_t getScale() const { return m_u32Scale; }

private:
    float m_f32Value;
    uint32_t m_u32Scale = SCALE_X1;
};

class CStorageSelector
{
public:
    using SItem = CStorageDeviceItem::SData;

    CStorageSelector();

    void setStorageList(const CStorageDeviceList::SData* pList);
    void addStorage(const SItem* pItem);
    void removeStorage(const SItem* pItem);

    // For a display, the error item when the current one is not usable.
    SItem getCurrent(bool bForDisplay) const;
    const SItem& getSdCard() const { return m_SdCard; }
    bool isSDcardMounted() const { return m_SdCard.MountPath[0] != '\0'; }
    bool isStorageValid() const { return m_Current.MountPath[0] != '\0'; }
    const std::vector<SItem>& list() const { return m_aList; }

    void updateFreeSpace(const CCurrentStorageInfo::SData& info);
    void sendFreeSpaceToUi(unsigned int u32Client);
    void sendDriveNameToUi(unsigned int u32Client);
    // The current item's name when it is there, else the error item's.
    std::string getDriveName() const;
    static std::string getDriveName(const SItem& item);

    // At core start, when the card's mount folder exists.
    void loadFileSwitches();
    void readFileSwitches(const char* pszPath);

private:
    void select();
    // Queues a read-only or incompatible-medium popup for the item.
    void checkForErrorPopup(const SItem& item);
    void onErrorPopupShown();
    void onErrorPopupAnswered(CPopupButton::Enum eButton);
    static SItem emptyItem();
    static void sendItem(CParams::Enum eId, const SItem& item, int iTo, unsigned int u32Client);

    std::vector<SItem> m_aList;
    SItem m_Current;
    SItem m_SdCard;
    SItem m_Error;
    std::deque<std::string> m_astrPopupNames;
};

extern CStorageSelector StorageSelector;
}  // namespace Qor_Engine
