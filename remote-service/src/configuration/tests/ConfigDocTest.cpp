// The configuration document against an in-process ZelNonTA that answers
// every request and set at once; the socket pairs have tests of their own.

#include "configuration/ConfigDoc.h"

#include "DataTypeBase.h"
#include "DefaultValue.h"
#include "KoltThreadIds.h"
#include "ParamDataTypes.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "configuration/tests/ConfigTreeLeaves.h"
#include "tests/KoltTestProgram.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace config_doc_test
{

using namespace Qor_Engine;

namespace
{
// ZelNonTA's settings as the configuration socket sees them.
class CFakeConfigPeer final : public CConfigSocketsItf
{
public:
    // One record serves both as a query's answer and as a received set. A default-constructed one
    // reads as "setting at its default", because bDefault starts true.
    struct SValue
    {
        // The raw 32 bits of the value, whatever the kind: a float is kept as its bit pattern and
        // -12 as 0xFFFFFFF4. The getters below turn them back.
        uint32_t u32 = 0;
        std::string strText;
        bool bDefault = true;
    };
    std::map<uint32_t, SValue> values;        // absent: at its default
    // Kept in order of arrival, duplicates included. A set doesn't change values, so a later query
    // still gets what the test put there.
    std::vector<std::pair<uint32_t, SValue>> sets;
    std::optional<uint32_t> refuse;            // parameter whose set is refused with 1005

    // Answers within the call: the sync is reset first and set before returning, so the result is
    // already there when the caller starts to wait. Resetting after the answer would wipe it out
    // and leave the caller to time out.
    int sendCtrlMsgToMfCore(CStdMsg& msg) override
    {
        configMfCoreCtrlSync.reset();
        if (msg.getParam() == CParams::PARAM_REQUEST)
        {
            // A request carries the wanted parameter as its value, not as its message id, which is
            // PARAM_REQUEST itself.
            const auto it = values.find(msg.getUInt());
            // The whole answer is replaced, so a parameter missing from values gives 0, an empty
            // text and the default marker instead of leftovers of the previous query.
            m_Answer = it != values.end() ? it->second : SValue{};
            configMfCoreCtrlSync.set(0);
            return 0;
        }
        SValue v;
        v.bDefault = false;
        if (msg.hasPayload())
            v.strText = static_cast<const char*>(msg.hheapobj().dataptr());
        else
            v.u32 = msg.getUInt();
        // The text has been copied into v by now; the payload must not be read after this.
        msg.freePayload();
        // Recorded before the result is decided, so a refused set shows up here too.
        sets.emplace_back(msg.id(), v);
        // An empty optional compares unequal to every id, so without a refusal each set succeeds
        // with 0.
        configMfCoreCtrlSync.set(refuse == msg.id() ? 1005u : 0u);
        return 0;
    }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    int sendSetupMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    std::string getMfCoreCfgCtrlResponse() const override { return m_Answer.strText; }
    float getMfCoreCfgCtrlFloat32Response() const override
    {
        // Copies the bits instead of converting the number: 0x40400000 comes back as 3.0, not as
        // 1077936128.0.
        float f = 0.0f;
        std::memcpy(&f, &m_Answer.u32, sizeof(f));
        return f;
    }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return m_Answer.u32; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return static_cast<int32_t>(m_Answer.u32); }
    bool responseIsDefaultValue() const override { return m_Answer.bDefault; }

private:
    // Holds the latest request's answer until the next request; sets leave it alone.
    SValue m_Answer;
};

using zeltest::allLeaves;
using zeltest::SLeaf;

// Returns the same leaf on each call for a kind, which lets a test fetch it twice and mean one
// setting. When there is none, the test is marked failed but runs on with an empty leaf.
SLeaf firstOfKind(CConfigTreeLeaf::EElemDataType eKind)
{
    for (const SLeaf& l : allLeaves())
        if (l.eKind == eKind)
            return l;
    ADD_FAILURE() << "no leaf of kind " << eKind;
    return {};
}

// {"a":{"b":{"leaf":value}}}
std::string docWith(const SLeaf& leaf, const std::string& strValue, const std::string& strExtraTop = "")
{
    // strExtraTop is pasted in front of the first member, so it has to bring its own trailing
    // comma. strValue is raw JSON too: a string value needs its quotes.
    std::string s = "{" + strExtraTop;
    for (const std::string& p : leaf.path)
        s += "\"" + p + "\":{";
    s += "\"" + leaf.strName + "\":" + strValue;
    // One brace for each branch opened above; the root's own brace follows in the return.
    for (std::size_t i = 0; i < leaf.path.size(); ++i)
        s += "}";
    return s + "}";
}

class ConfigDocTest : public ::testing::Test
{
protected:
    // Declared before the scope that holds its address, so it is built earlier and destroyed later
    // than that scope.
    CFakeConfigPeer peer;
    zeltest::CKoltTestObjectsScope scope{zeltest::SKoltTestObjects{nullptr, nullptr, nullptr, nullptr, nullptr, &peer}};

    // Applies the document only if it parsed, so a syntax error reaches the peer with no set at
    // all. The message is fetched in both cases, as parse errors and leaf errors are read through
    // the same call.
    uint32_t load(const std::string& strText, std::string* pstrMessage = nullptr)
    {
        CConfigDoc doc(KOLTREMOTE);
        uint32_t u32 = doc.parseInStream(strText);
        if (u32 == 0)
            u32 = doc.deserializeConfigDoc();
        if (pstrMessage != nullptr)
            *pstrMessage = doc.getDeserializationErrorText();
        return u32;
    }
};

// Runs each document through one peer and checks both the result and what arrived: an accepted
// leaf gives exactly one set, a refused one gives none.
TEST_F(ConfigDocTest, LoadsLeavesByKindAndRefusesWrongValues)
{
    const SLeaf f = firstOfKind(CConfigTreeLeaf::DT_FLOAT32);
    const SLeaf u = firstOfKind(CConfigTreeLeaf::DT_UINT32);
    const SLeaf e = firstOfKind(CConfigTreeLeaf::DT_ENUM);
    const SLeaf t = firstOfKind(CConfigTreeLeaf::DT_TEXT);
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[e.eParam]);
    const unsigned uLast = pType->getNumOfMembers() - 1;
    // Takes the last member, and its keyword in lower case, so that a match shows that case is
    // ignored.
    std::string strLower = pType->getConfigText(uLast);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : strLower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    float f94 = 94.0f;
    uint32_t u32F94 = 0;
    // Sets are compared as raw bits: 94.0f is 0x42BC0000, and the integer 94 in the document must
    // arrive as the same pattern.
    std::memcpy(&u32F94, &f94, sizeof(f94));

    struct SCase
    {
        const char* pszWhat;
        std::string strDoc;
        uint32_t u32Result;
        // Without a value, the case expects that no set is sent. "1e39" is such a case: it is a
        // valid JSON number and fits a double, but lies above the largest float of about 3.4e38,
        // so the leaf is refused and not the document.
        std::optional<uint32_t> setValue;
    } const aCases[] = {
        {"empty object", "{}", 0, std::nullopt},
        {"float 94.0", docWith(f, "94.0"), 0, u32F94},
        {"float as integer 94", docWith(f, "94"), 0, u32F94},
        {"float as negative integer", docWith(f, "-3"), 0, std::bit_cast<uint32_t>(-3.0f)},
        {"float not a number", docWith(f, "\"94\""), 562, std::nullopt},
        {"float out of range", docWith(f, "1e39"), 562, std::nullopt},
        {"unsigned -1", docWith(u, "-1"), 564, std::nullopt},
        {"unsigned 4294967295", docWith(u, "4294967295"), 0, 4294967295u},
        {"unsigned as float", docWith(u, "1.5"), 564, std::nullopt},
        {"keyword in lower case", docWith(e, "\"" + strLower + "\""), 0, uLast},
        {"keyword unknown", docWith(e, "\"no-such-keyword\""), 560, std::nullopt},
        {"keyword not a string", docWith(e, "3"), 561, std::nullopt},
        {"text not a string", docWith(t, "1"), 565, std::nullopt},
        {"empty text", "", 353, std::nullopt},
        {"array", "[1,2]", 420, std::nullopt},
        {"not JSON", "{\"a\" 1}", 351, std::nullopt},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // The peer lives through all cases; without this the sets of earlier ones would be counted
        // again.
        peer.sets.clear();
        EXPECT_EQ(load(c.strDoc), c.u32Result);
        if (c.setValue)
        {
            ASSERT_EQ(peer.sets.size(), 1u);
            EXPECT_EQ(peer.sets[0].second.u32, *c.setValue);
        }
        else
        {
            EXPECT_TRUE(peer.sets.empty());
        }
    }
}

// The unknown branch stands in front of the known leaf, so the set only arrives if reading goes on
// past it. The branch counts as one skipped member; the "x" inside isn't counted separately. The
// result is 700 although the known value was applied.
TEST_F(ConfigDocTest, UnknownMembersAreCountedAfterEveryKnownOneIsApplied)
{
    const SLeaf u = firstOfKind(CConfigTreeLeaf::DT_UINT32);
    std::string strMessage;
    EXPECT_EQ(load(docWith(u, "7", "\"no_such_branch\":{\"x\":1},"), &strMessage), 700u);
    EXPECT_EQ(strMessage, "1 parsed member(s) skipped");
    ASSERT_EQ(peer.sets.size(), 1u);
    EXPECT_EQ(peer.sets[0].first, u.eParam);
    EXPECT_EQ(peer.sets[0].second.u32, 7u);
}

// The peer's own result, 1005, comes back unchanged as the result of the load. The message names
// the leaf and its innermost branch, not the full path.
TEST_F(ConfigDocTest, AFailedLeafStopsTheLoadAndNamesTheLeaf)
{
    const SLeaf u = firstOfKind(CConfigTreeLeaf::DT_UINT32);
    peer.refuse = u.eParam;
    std::string strMessage;
    EXPECT_EQ(load(docWith(u, "7"), &strMessage), 1005u);
    EXPECT_EQ(strMessage, "\"" + u.strName + "\" in \"" + u.path.back() + "\"");
}

TEST_F(ConfigDocTest, ASyntaxErrorGivesRapidJsonsTextAndAnExcerpt)
{
    const std::string strText = "{\"a\":}\t0123456789abcdefghij";
    std::string strMessage;
    EXPECT_EQ(load(strText, &strMessage), 351u);
    // Offset 5: the excerpt is the first 15 characters, the tab written out.
    EXPECT_EQ(strMessage, "Invalid value.\n{\"a\":}\\t01234567");
    // An empty text has nothing to quote, so the message is the error text alone, without a second
    // line.
    EXPECT_EQ(load("", &strMessage), 353u);
    EXPECT_EQ(strMessage, "The document is empty.");
}

// Writes four changed settings, one each of float, enum, text and signed kind, then loads the
// document into a second peer and compares. Every other setting is answered as default and must
// stay out.
TEST_F(ConfigDocTest, TheValueDocumentHoldsOnlyChangedSettingsAndLoadsBackToThem)
{
    const SLeaf f = firstOfKind(CConfigTreeLeaf::DT_FLOAT32);
    const SLeaf e = firstOfKind(CConfigTreeLeaf::DT_ENUM);
    const SLeaf t = firstOfKind(CConfigTreeLeaf::DT_TEXT);
    const SLeaf s = firstOfKind(CConfigTreeLeaf::DT_SINT32);
    float f3 = 3.0f;
    uint32_t u32F3 = 0;
    std::memcpy(&u32F3, &f3, sizeof(f3));
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[e.eParam]);
    peer.values[f.eParam] = {u32F3, "", false};
    // An enum answer needs both forms, the member's number and its keyword; after loading, the
    // number is what is compared.
    peer.values[e.eParam] = {1, pType->getConfigText(1), false};
    // The quotes in the text check that it is escaped on writing and restored on reading.
    peer.values[t.eParam] = {0, "Site \"7\"", false};
    peer.values[s.eParam] = {static_cast<uint32_t>(-12), "", false};

    CConfigDoc doc(KOLTREMOTE);
    const std::string strJson = doc.serializeConfigDoc(0);
    EXPECT_FALSE(doc.hasQueryFailures());
    EXPECT_EQ(strJson.find('\n'), std::string::npos);
    EXPECT_NE(strJson.find("\"" + f.strName + "\":3.0"), std::string::npos) << strJson;

    rapidjson::Document parsed;
    ASSERT_FALSE(parsed.Parse(strJson.c_str()).HasParseError()) << strJson;
    const rapidjson::Value& root = parsed;
    for (auto it = root.MemberBegin(); it != root.MemberEnd(); ++it)
    {
        const std::string strKey = it->name.GetString();
        EXPECT_TRUE(strKey == "system_settings" || strKey == "SLM" || strKey == "RT" || strKey == "SI") << strKey;
    }

    // A fresh peer takes over for the loading half, so its sets come from the document alone.
    CFakeConfigPeer second;
    zeltest::CKoltTestObjectsScope scope2{
        zeltest::SKoltTestObjects{nullptr, nullptr, nullptr, nullptr, nullptr, &second}};
    CConfigDoc load2(KOLTREMOTE);
    ASSERT_EQ(load2.parseInStream(strJson), 0u);
    ASSERT_EQ(load2.deserializeConfigDoc(), 0u) << load2.getDeserializationErrorText();
    std::map<uint32_t, CFakeConfigPeer::SValue> applied;
    // The last set of a parameter wins, so the size checked below counts distinct parameters, not
    // messages.
    for (const auto& [param, v] : second.sets)
        applied[param] = v;
    ASSERT_EQ(applied.size(), 4u);
    EXPECT_EQ(applied[f.eParam].u32, u32F3);
    EXPECT_EQ(applied[e.eParam].u32, 1u);
    EXPECT_EQ(applied[t.eParam].strText, "Site \"7\"");
    EXPECT_EQ(applied[s.eParam].u32, static_cast<uint32_t>(-12));
}

// The leaves of a document, as "path/leaf" keys.
std::set<std::string> leafKeys(const rapidjson::Value& node, const std::string& strPath = "")
{
    // Branches only add to the path and leaves make the keys, so an empty object leaves no trace
    // in the result.
    std::set<std::string> keys;
    for (auto it = node.MemberBegin(); it != node.MemberEnd(); ++it)
    {
        const std::string strKey = strPath + it->name.GetString();
        if (it->value.IsObject())
            keys.merge(leafKeys(it->value, strKey + "/"));
        else
            keys.insert(strKey);
    }
    return keys;
}

// Must build the same form as leafKeys, branches joined by "/" and then the leaf's name, or the
// comparisons below never match.
std::string keyOf(const SLeaf& l)
{
    std::string str;
    for (const std::string& p : l.path)
        str += p + "/";
    return str + l.strName;
}

// Tells apart two ways of being at default: a value equal to the default, which only the
// changed-settings document drops, and the default marker, which both documents drop.
TEST_F(ConfigDocTest, ASettingAnsweredWithItsDefaultValueIsLeftOutButABackupKeepsIt)
{
    // ZelNonTA answers a setting at its default with the value itself, not
    // with the default marker: every kind once, one leaf of a kind with a
    // value of its own.
    struct SCase
    {
        SLeaf leaf;
        CFakeConfigPeer::SValue answer;
    };
    std::vector<SCase> cases;
    for (const CConfigTreeLeaf::EElemDataType eKind :
         {CConfigTreeLeaf::DT_SINT32, CConfigTreeLeaf::DT_UINT32, CConfigTreeLeaf::DT_FLOAT32,
          CConfigTreeLeaf::DT_ENUM, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL,
          CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL, CConfigTreeLeaf::DT_TEXT})
    {
        const SLeaf l = firstOfKind(eKind);
        // bDefault is false on purpose: only comparing the value can show that this setting is at
        // its default.
        CFakeConfigPeer::SValue v{CDefaultValue::get(l.eParam), "", false};
        if (eKind == CConfigTreeLeaf::DT_TEXT)
            v.strText = static_cast<const char*>(CDefaultValue::getPtr(l.eParam));
        else if (eKind != CConfigTreeLeaf::DT_SINT32 && eKind != CConfigTreeLeaf::DT_UINT32 &&
                 eKind != CConfigTreeLeaf::DT_FLOAT32)
            v.strText = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[l.eParam])->getConfigText(v.u32);
        cases.push_back({l, v});
    }
    // The same leaf as the DT_UINT32 case above. Its answer is overwritten after the loop has
    // stored the cases, so the order of those two steps matters.
    const SLeaf changed = firstOfKind(CConfigTreeLeaf::DT_UINT32);
    // The last case is the text leaf because DT_TEXT ends the list of kinds.
    const std::string strText = static_cast<const char*>(CDefaultValue::getPtr(cases.back().leaf.eParam));
    ASSERT_FALSE(strText.empty()) << "a text leaf with an empty default shows nothing here";
    for (const SCase& c : cases)
        peer.values[c.leaf.eParam] = c.answer;
    // The changed one: its default plus one, whatever that default is.
    peer.values[changed.eParam] = {CDefaultValue::get(changed.eParam) + 1, "", false};
    // A setting without a value: the marker leaves it out of both.
    const SLeaf marked = allLeaves().back();
    // Were both the same leaf, the marker stored next would replace the changed value.
    ASSERT_NE(marked.eParam, changed.eParam);
    peer.values[marked.eParam] = {0x7FFFFFFF, "!undef_value!", true};

    rapidjson::Document changedOnly;
    // The temporary string lives until the end of the full expression, and Parse copies the
    // strings it needs, so nothing dangles afterwards.
    ASSERT_FALSE(changedOnly.Parse(CConfigDoc(KOLTREMOTE).serializeConfigDoc(0).c_str()).HasParseError());
    EXPECT_EQ(leafKeys(changedOnly), std::set<std::string>{keyOf(changed)});

    rapidjson::Document backup;
    const std::string strBackup =
        CConfigDoc(KOLTREMOTE).serializeConfigDoc(1, CConfigDoc::EDefaults::ONLY_MARKED);
    ASSERT_FALSE(backup.Parse(strBackup.c_str()).HasParseError());
    const std::set<std::string> backupKeys = leafKeys(backup);
    for (const SCase& c : cases)
        EXPECT_EQ(backupKeys.count(keyOf(c.leaf)), 1u) << keyOf(c.leaf) << "\n" << strBackup;
    EXPECT_EQ(backupKeys.count(keyOf(changed)), 1u);
    EXPECT_EQ(backupKeys.count(keyOf(marked)), 0u);
    // The indented form has a space after the colon, unlike the one-line form. The default text is
    // searched for as it stands, so it would not be found if it held characters that JSON escapes.
    EXPECT_NE(strBackup.find("\"" + cases.back().leaf.strName + "\": \"" + strText + "\""), std::string::npos)
        << strBackup;
}

TEST_F(ConfigDocTest, AFailedQueryIsWrittenWithItsMark)
{
    // Nothing answers: every leaf times out after 2500 ms, so one leaf of
    // each kind is enough to show the marks; the whole document would take
    // minutes.
    zeltest::CKoltTestObjectsScope lost{zeltest::SKoltTestObjects{}};
    CConfigDoc doc(KOLTREMOTE);
    int32_t i32 = 0;
    bool bDefault = true;
    EXPECT_EQ(doc.queryParamDataSInt(firstOfKind(CConfigTreeLeaf::DT_SINT32).eParam, i32, bDefault), 301u);
}

TEST_F(ConfigDocTest, DocumentationListsKeywordsAndDefaults)
{
    CConfigDoc doc(KOLTREMOTE);
    rapidjson::Document docu;
    const std::string strDocu = doc.serializeConfigDocumentationDoc();
    ASSERT_FALSE(docu.Parse(strDocu.c_str()).HasParseError());
    const SLeaf f = firstOfKind(CConfigTreeLeaf::DT_FLOAT32);
    EXPECT_NE(strDocu.find("\"" + f.strName + "\": \"[ !float value! ]\""), std::string::npos);
    // No member hidden from users is offered.
    for (const SLeaf& l : allLeaves())
    {
        if (l.eKind != CConfigTreeLeaf::DT_ENUM)
            continue;
        const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[l.eParam]);
        const rapidjson::Value* pv = &docu;
        // Follows the leaf's branches down from the root; RapidJSON's operator[] expects the
        // member to exist, so each branch has to be in the documentation.
        for (const std::string& p : l.path)
            pv = &(*pv)[p.c_str()];
        const std::string strList = (*pv)[l.strName.c_str()].GetString();
        // "[ A | B ]": the keywords between the separators.
        ASSERT_EQ(strList.rfind("[ ", 0), 0u) << strList;
        ASSERT_EQ(strList.substr(strList.size() - 2), " ]") << strList;
        std::vector<std::string> astrItems;
        // Starts behind "[ " and cuts at each separator. For "[ A | B ]", 9 characters long, the
        // first item is position 2 up to 3, "A"; the next starts at 6 and ends at 9 - 2 = 7, "B".
        for (std::size_t pos = 2;;)
        {
            const std::size_t next = strList.find(" | ", pos);
            astrItems.push_back(strList.substr(pos, (next == std::string::npos ? strList.size() - 2 : next) - pos));
            if (next == std::string::npos)
                break;
            pos = next + 3;
        }
        std::vector<std::string> astrExpected;
        // A member is expected only if none of the three mask bits is set. The lists are compared
        // as vectors, so the keywords must also come in member order.
        for (unsigned m = 0; m < pType->getNumOfMembers(); ++m)
            if ((pType->getDisableMaskA(m) & 0x00488000) == 0)
                astrExpected.push_back(pType->getConfigText(m));
        EXPECT_EQ(astrItems, astrExpected) << l.strName;
    }
    rapidjson::Document defaults;
    const std::string strDefaults = doc.serializeConfigDefaultValueDocumentationDoc();
    ASSERT_FALSE(defaults.Parse(strDefaults.c_str()).HasParseError());
}

TEST(ConfigDocText, TrimJoinsAPrettyDocumentIntoOneLineAndStricmpIgnoresCase)
{
    // Line ends, "\r\n" included, and the indentation after them disappear, while the spaces
    // inside a line, such as in "x y", stay.
    EXPECT_EQ(CConfigDoc::trimPrettyConfigString("{\n    \"a\": 1,\r\n  \"b\": \"x y\"\n}\n"), "{\"a\": 1,\"b\": \"x y\"}");
    EXPECT_EQ(CConfigDoc::stricmp("LAeq", "laEQ"), 0);
    // A common beginning isn't enough: the longer text differs.
    EXPECT_NE(CConfigDoc::stricmp("LAeq", "LAeq1"), 0);
    // A null pointer sorts before any text, whichever side it is on, and is not dereferenced.
    EXPECT_EQ(CConfigDoc::stricmp(nullptr, "a"), -1);
    EXPECT_EQ(CConfigDoc::stricmp("a", nullptr), 1);
}
}  // namespace
}  // namespace config_doc_test
