// The rows of the file lists on the test clock, through the root: what
// "More" publishes and opens, the rows' texts and icons from their entry
// records, the one- and two-line layouts and the resume badge on PNG
// renders, and the rows' looks in the gallery.
#include "Components/ComponentsFileExplorerItem.h"
#include "Components/ComponentsList.h"
#include "Components/ComponentsVerticalList.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_file_explorer_item_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidSelectedIndex = 321;
constexpr uint32_t kPidExplorerAction = 259;
constexpr uint16_t kPopupMore = 84;

StructsS_STRING* text(const std::string& str)
{
    auto* p = KitNew<StructsS_STRING>();
    p->OnSetString(KitString::FromUtf8(str));
    return p;
}

template <class TEnum>
TEnum* enumOf(int32_t iId)
{
    auto* p = KitNew<TEnum>();
    p->SetIDPure(iId);
    return p;
}

// An entry as the service sends it; an empty text is no text object.
StructsS_EXPLORER_ENTRY* entry(int32_t iType, const std::string& strName, const std::string& strSubTitle = "",
                               int32_t iResumable = 0)
{
    auto* p = KitNew<StructsS_EXPLORER_ENTRY>();
    p->OnSetEntryType(enumOf<EnumsE_EXPLORER_ENTRY_TYPE>(iType));
    p->OnSetResumable(enumOf<EnumsE_BOOLEAN>(iResumable));
    if (!strName.empty())
        p->OnSetName(text(strName));
    if (!strSubTitle.empty())
        p->OnSetSubTitle(text(strSubTitle));
    return p;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes field(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

// An explorer window as the service sends it: N entries in all, entries
// first..last of type SLM named "file i"; the block's other rows zero.
Bytes explorerWindow(uint32_t u32Count, int32_t iFirst, int32_t iLast)
{
    Bytes bytes;
    for (int32_t r = 0; r < 13; ++r)
    {
        const int32_t i = iFirst + r;
        const bool bUsed = i <= iLast;
        bytes = concat({bytes, le32(bUsed ? 7 : 0), le32(0), field(bUsed ? "file " + std::to_string(i) : ""), field("")});
    }
    return concat({bytes, le32(u32Count), le32(static_cast<uint32_t>(iFirst)), le32(static_cast<uint32_t>(iLast)),
                   le32(0), field("/"), le32(0)});
}

// Fills the rows of a vertical list with explorer entries.
class CExplorerOwner : public KitObject
{
    KIT_CLASS(CExplorerOwner, KitObject, "Test::ExplorerOwner")
public:
    void load(KitObject*)
    {
        auto* pRow = EwCastObject<ComponentsFileExplorerItem>(List->ViewToLoad);
        if (!pRow)
            return;
        pRow->UpdateData(List->ItemToLoad);
        pRow->OnSetParameter(entry(7, "Measurement " + std::to_string(List->ItemToLoad)));
        pRow->OnSetBounds(EwNewRect(0, 0, 480, List->ItemHeight));
    }
    ComponentsVerticalList* List = nullptr;
};

class ComponentsFileExplorerItemTest : public WidgetBench
{
protected:
    static constexpr int32_t Y0 = 100;
    static constexpr int32_t H = 65;
    static constexpr KitRect kRow{{0, Y0}, {480, Y0 + H}};
    static constexpr KitPoint kMore{450, Y0 + 30};

    // On the screen's background, as the explorer screen and the popups show
    // the rows.
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Screen = KitNew<ViewsRectangle>();
        m_Screen->OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
        m_Screen->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Container()->Add(m_Screen, 0);
    }

    ComponentsFileExplorerItem* addRow(StructsS_EXPLORER_ENTRY* pEntry, int32_t iIndex = 0)
    {
        auto* pRow = AddWidget<ComponentsFileExplorerItem>(kRow);
        pRow->UpdateData(iIndex);
        pRow->OnSetParameter(pEntry);
        Settle();
        return pRow;
    }
    static std::vector<SSent> moreOf(uint32_t u32Index)
    {
        return {{kPidSelectedIndex, le32(u32Index)}, {kPidExplorerAction, concat({le32(u32Index), le32(6)})}};
    }
    // Whether any pixel of the band (display coordinates) differs from the
    // row's background, read beside the texts.
    bool inked(KitRect band) const
    {
        const SRgb background = Rgb(kRow.Point2.X - 70, Y0 + 2);
        for (int32_t y = band.Point1.Y; y < band.Point2.Y; ++y)
            for (int32_t x = band.Point1.X; x < band.Point2.X; ++x)
                if (!(Rgb(x, y) == background))
                    return true;
        return false;
    }

    KitRef<ViewsRectangle> m_Screen;
};

TEST_F(ComponentsFileExplorerItemTest, MorePublishesTheIndexThenTheActionThenOpensThePopup)
{
    addRow(entry(7, "Noise 1", "12.03.2026"), 12);
    Sent();
    for (int32_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i == 0 ? "first" : "the same index again");
        Tap(kMore, 60);
        RunFor(100);
        const std::vector<SSent> sent = WithoutRequests(Sent());
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(std::vector<SSent>(sent.begin(), sent.begin() + 2), moreOf(12));
        EXPECT_EQ(PopupRequests({sent[2]}), (std::vector<SPopupRequest>{{kPopupMore, 1, 0}}));
    }
}

TEST_F(ComponentsFileExplorerItemTest, AnIndexOutsideTheListPublishesNothing)
{
    auto* pLoose = addRow(entry(7, "Noise 1"), -1);
    Sent();
    Tap(kMore, 60);
    RunFor(100);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    Container()->Remove(pLoose);

    // Rows of a list of 5: a row left with an index past the count (the
    // list shrank under it) asks for nothing; its neighbour still does.
    auto* pList = AddWidget<ComponentsVerticalList>(EwNewRect(0, Y0, 480, Y0 + 5 * H));
    KitRef<CExplorerOwner> owner = KitNew<CExplorerOwner>();
    owner->List = pList;
    pList->OnLoadItem = KitSlot(owner.get(), &CExplorerOwner::load);
    pList->OnSetItemClass(ComponentsFileExplorerItem::Class());
    pList->OnSetItemHeight(H);
    pList->OnSetNoOfItems(5);
    Settle();
    auto* pLast = EwCastObject<ComponentsFileExplorerItem>(pList->GetViewForItem(4));
    ASSERT_TRUE(pLast);
    const KitPoint lastMore{450, Y0 + 4 * H + 30};
    pLast->ItemIndex = 7;
    Sent();
    Tap(lastMore, 60);
    RunFor(100);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    pLast->ItemIndex = 4;
    Tap(lastMore, 60);
    RunFor(100);
    const std::vector<SSent> sent = WithoutRequests(Sent());
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::vector<SSent>(sent.begin(), sent.begin() + 2), moreOf(4));
}

TEST_F(ComponentsFileExplorerItemTest, InTheExplorerListMoreNamesTheEntryOfItsRow)
{
    auto* pList = AddWidget<ComponentsList>(EwNewRect(0, Y0, 480, Y0 + 7 * H));
    pList->OnSetItemClass(ComponentsFileExplorerItem::Class());
    pList->OnSetItemHeight(H);
    pList->OnSetParameter(EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT));
    pList->OnSetParameter1(EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX));
    Settle();
    Receive(EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT), explorerWindow(40, 0, 12));
    Settle();
    auto* pRow = EwCastObject<ComponentsFileExplorerItem>(pList->VerticalList.GetViewForItem(2));
    ASSERT_TRUE(pRow);
    EXPECT_EQ(pRow->Caption.FormatString, KitString("file\u00A0^2"));
    Sent();
    Tap({450, Y0 + 2 * H + 30}, 60);
    RunFor(100);
    const std::vector<SSent> sent = WithoutRequests(Sent());
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::vector<SSent>(sent.begin(), sent.begin() + 2), moreOf(2));
    EXPECT_EQ(PopupRequests({sent[2]}), (std::vector<SPopupRequest>{{kPopupMore, 1, 0}}));
}

TEST_F(ComponentsFileExplorerItemTest, EveryEntryButTheParentDirectoryHasMore)
{
    auto* pRow = addRow(entry(0, "x"));
    for (int32_t iType = 0; iType <= 8; ++iType)
    {
        SCOPED_TRACE(iType);
        pRow->OnSetParameter(entry(iType, "Entry"));
        Settle();
        EXPECT_EQ(pRow->MoreButton.HasState(KitViewStateVisible), iType != 2);
        EXPECT_EQ(pRow->IconImage.FrameNumber, iType);
    }
    // A record of another kind hides "More" and keeps the rest.
    pRow->OnSetParameter(KitNew<StructsS_PROJECT_ENTRY>());
    Settle();
    EXPECT_FALSE(pRow->MoreButton.HasState(KitViewStateVisible));
}

TEST_F(ComponentsFileExplorerItemTest, OneTextIsOneCentredLineTwoTextsTwoLines)
{
    struct SCase
    {
        const char* Name;
        const char* SubTitle;
        KitRect Caption;
        int32_t Alignment;
        bool InkAbove;   // text in the upper third
        bool InkBelow;   // text in the lower third
    };
    const SCase aCases[] = {
        {"Noise 1", "", EwNewRect(70, 16, 420, 48), KitTextAlignLeft | KitTextAlignVertCenter, false, false},
        {"Noise 1", "12.03.2026 10:15", EwNewRect(70, 0, 420, 32), KitTextAlignLeft | KitTextAlignBottom, true, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.SubTitle);
        auto* pRow = addRow(entry(7, c.Name, c.SubTitle));
        EXPECT_EQ(pRow->Caption.Bounds, c.Caption);
        EXPECT_EQ(pRow->Caption.Alignment, c.Alignment);
        EXPECT_EQ(pRow->SubTitle.Bounds, EwNewRect(70, c.Caption.Point2.Y, 420, H));
        Render();
        // The name's glyphs reach the middle row of pixels only when centred.
        EXPECT_EQ(inked(EwNewRect(80, Y0 + H / 2, 300, Y0 + H / 2 + 1)), c.SubTitle[0] == '\0');
        EXPECT_EQ(inked(EwNewRect(80, Y0, 300, Y0 + 12)), c.InkAbove);
        EXPECT_EQ(inked(EwNewRect(80, Y0 + H - 16, 300, Y0 + H)), c.InkBelow);
        Container()->Remove(pRow);
    }
}

TEST_F(ComponentsFileExplorerItemTest, AResumableEntryShowsTheResumeIconOnItsBadge)
{
    auto* pRow = addRow(entry(7, "Noise 1", "", 0));
    EXPECT_FALSE(pRow->ResumeIcon.HasState(KitViewStateVisible));
    EXPECT_FALSE(pRow->ResumeBadge.HasState(KitViewStateVisible));
    Render();
    const SRgb before = Rgb(41, Y0 + 48);

    pRow->OnSetParameter(entry(7, "Noise 1", "", 1));
    Settle();
    // At the icon's bottom right: 6 pixels in from its right edge and from
    // the row's bottom; the badge one pixel further left.
    EXPECT_EQ(pRow->ResumeIcon.Bounds, EwNewRect(42, H - 28, 64, H - 6));
    EXPECT_EQ(pRow->ResumeBadge.Bounds, EwNewRect(41, H - 28, 63, H - 6));
    Render();
    EXPECT_TRUE(ShowsColour(EwNewRect(42, Y0 + H - 28, 64, Y0 + H - 6), RgbOf(EwGetVariantOfColor(ResColorScreenBg)))) << "the icon";
    EXPECT_EQ(Rgb(41, Y0 + H - 17), RgbOf(EwGetVariantOfColor(ResColorStartBtnFocusedBg))) << "the badge beside it";
    EXPECT_NE(before, Rgb(41, Y0 + H - 17));

    pRow->OnSetParameter(entry(7, "Noise 1", "", 0));
    Settle();
    EXPECT_FALSE(pRow->ResumeBadge.HasState(KitViewStateVisible));
}

TEST_F(ComponentsFileExplorerItemTest, TheOtherRowsShowTheirRecords)
{
    auto* pProject = AddWidget<ComponentsProjectItem>(EwNewRect(0, 100, 440, 170));
    auto* pProjectEntry = KitNew<StructsS_PROJECT_ENTRY>();
    pProjectEntry->OnSetName(text("Hall 50%"));
    pProject->OnSetParameter(pProjectEntry);

    auto* pImport = AddWidget<ComponentsSIImportListItem>(EwNewRect(0, 200, 480, 270));
    EXPECT_EQ(pImport->MeasTypeIcon.FrameNumber, -1);
    auto* pImportEntry = KitNew<StructsS_SI_IMPORT_ENTRY>();
    pImportEntry->OnSetName(text("Wall A"));
    pImportEntry->OnSetSubTitle(text("Room 1"));
    pImportEntry->SetInt32Data(0, 3);
    pImportEntry->SetInt32Data(1, 5);
    pImport->OnSetParameter(pImportEntry);

    auto* pFile = AddWidget<ComponentsFileHistoryItem>(EwNewRect(0, 300, 480, 385));
    auto* pFileEntry = KitNew<StructsS_FILE_HISTORY_ENTRY>();
    pFileEntry->OnSetName(text("Config 2"));
    pFile->OnSetParameter(pFileEntry);

    auto* pNoise = AddWidget<ComponentsNoiseHistoryItem>(EwNewRect(0, 400, 480, 485));
    auto* pNoiseEntry = KitNew<StructsS_STIPA_AMBIENT_NOISE_ENTRY>();
    pNoiseEntry->OnSetName(text("Ambient 4"));
    pNoise->OnSetParameter(pNoiseEntry);
    Settle();

    EXPECT_EQ(pProject->Caption.FormatString, KitString("Hall\u00A0^50%%"));
    EXPECT_EQ(pProject->IconImage.FrameNumber, 1);
    EXPECT_EQ(pProject->IconImage.Bounds, EwNewRect(20, 0, 70, 70));
    EXPECT_EQ(pProject->Caption.Bounds, EwNewRect(90, 0, 440, 70));

    EXPECT_EQ(pImport->Caption.FormatString, KitString("Wall\u00A0^A"));
    EXPECT_EQ(pImport->SubTitle.FormatString, KitString("Room\u00A0^1"));
    EXPECT_EQ(pImport->MeasTypeIcon.FrameNumber, 3);
    EXPECT_EQ(pImport->IconImage.FrameNumber, 5);
    EXPECT_EQ(pImport->IconImage.Bounds.Point1.X, 480 - 52);
    EXPECT_EQ(pImport->MeasTypeIcon.Bounds.Point1.X, 480 - 89);
    EXPECT_EQ(pImport->Caption.Bounds, EwNewRect(20, 9, 480 - 89, 39));

    EXPECT_EQ(pFile->Caption.FormatString, KitString("Config\u00A0^2"));
    EXPECT_EQ(pNoise->Caption.FormatString, KitString("Ambient\u00A0^4"));

    // A record of another kind leaves a row as it was.
    pNoise->OnSetParameter(pFileEntry);
    pFile->OnSetParameter(pNoiseEntry);
    Settle();
    EXPECT_EQ(pFile->Caption.FormatString, KitString("Config\u00A0^2"));
    EXPECT_EQ(pNoise->Caption.FormatString, KitString("Ambient\u00A0^4"));
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
}

TEST_F(ComponentsFileExplorerItemTest, Gallery)
{
    struct SKind
    {
        const char* Name;
        ComponentsListItem* Row;
    };
    auto* pExplorer = AddWidget<ComponentsFileExplorerItem>(kRow);
    pExplorer->OnSetParameter(entry(7, "Noise 1", "12.03.2026 10:15", 1));
    auto* pProject = AddWidget<ComponentsProjectItem>(kRow);
    auto* pProjectEntry = KitNew<StructsS_PROJECT_ENTRY>();
    pProjectEntry->OnSetName(text("Hall"));
    pProject->OnSetParameter(pProjectEntry);
    auto* pImport = AddWidget<ComponentsSIImportListItem>(kRow);
    auto* pImportEntry = KitNew<StructsS_SI_IMPORT_ENTRY>();
    pImportEntry->OnSetName(text("Wall A"));
    pImportEntry->OnSetSubTitle(text("Room 1"));
    pImport->OnSetParameter(pImportEntry);
    auto* pFile = AddWidget<ComponentsFileHistoryItem>(kRow);
    auto* pFileEntry = KitNew<StructsS_FILE_HISTORY_ENTRY>();
    pFileEntry->OnSetName(text("Config 2"));
    pFile->OnSetParameter(pFileEntry);
    auto* pNoise = AddWidget<ComponentsNoiseHistoryItem>(kRow);
    auto* pNoiseEntry = KitNew<StructsS_STIPA_AMBIENT_NOISE_ENTRY>();
    pNoiseEntry->OnSetName(text("Ambient 4"));
    pNoise->OnSetParameter(pNoiseEntry);
    const SKind aKinds[] = {
        {"FileExplorerItem", pExplorer}, {"ProjectItem", pProject},       {"SIImportListItem", pImport},
        {"FileHistoryItem", pFile},      {"NoiseHistoryItem", pNoise},
    };
    // The popups give these rows a style with a pressed background.
    for (ComponentsListItem* pRow : {static_cast<ComponentsListItem*>(pProject), static_cast<ComponentsListItem*>(pFile),
                                     static_cast<ComponentsListItem*>(pNoise)})
        pRow->OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
    for (const SKind& k : aKinds)
        k.Row->OnSetVisible(false);
    for (const SKind& k : aKinds)
    {
        SCOPED_TRACE(k.Name);
        const std::string strName = k.Name;
        k.Row->OnSetVisible(true);
        Settle();
        const KitPngImage normal = Gallery(strName + "-normal");
        // Left of the explorer's "More".
        Press({200, Y0 + 20});
        RunFor(100);
        EXPECT_TRUE(Differs(normal, Gallery(strName + "-pressed"), kRow));
        Release();
        RunFor(100);
        k.Row->OnSetEnabled(false);
        Settle();
        EXPECT_TRUE(Differs(normal, Gallery(strName + "-disabled"), kRow));
        k.Row->OnSetVisible(false);
    }
}
}  // namespace
}  // namespace components_file_explorer_item_test
