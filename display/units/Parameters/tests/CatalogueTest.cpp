// The catalogue of parameter objects against the service programs' parameter
// table, and how its objects come and go.
#include "DisplayLinkFixture.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"

#include "CParams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace catalogue_test
{
namespace
{
using namespace displaytest;
using Qor_Engine::CParamDataTypes;
using Qor_Engine::CParams;

// The kit's type name of a display class: "EnumsE_OFF_ON" is "Enums::E_OFF_ON".
std::string typeName(const std::string& strClass)
{
    // A class name is its unit followed by the member, so the unit is cut off as a prefix.
    // ParameterType is the exception: its unit is only "Parameter" and "Type" goes back to the
    // member, which turns ParameterTypeFloat into Parameter::TypeFloat. A name with none of the
    // prefixes gives "?", which makes the comparison with the real type name fail.
    for (const char* pszUnit : {"ParameterType", "Enums", "Structs", "Units"})
    {
        const std::string strUnit = pszUnit;
        if (strClass.rfind(strUnit, 0) == 0)
        {
            const std::string strUnitName = strUnit == "ParameterType" ? "Parameter" : strUnit;
            const std::string strRest = strUnit == "ParameterType" ? "Type" + strClass.substr(strUnit.size()) : strClass.substr(strUnit.size());
            return strUnitName + "::" + strRest;
        }
    }
    return "?";
}

std::string kind(const std::string& strClass)
{
    // Scalar classes are counted under their own names, the others by group. The string classes
    // must be picked out before the end, because they would otherwise count as records.
    if (strClass.rfind("ParameterType", 0) == 0)
        return strClass;
    if (strClass == "StructsS_STRING" || strClass == "StructsS_LONG_STRING")
        return "text";
    if (strClass.rfind("UnitsE_UNITSET_", 0) == 0)
        return "unit set";
    if (strClass.rfind("EnumsE_", 0) == 0)
        return "enumeration";
    return "record";
}

TEST(CatalogueTableTest, EveryRowIsTheServiceProgramsParameter)
{
    std::map<std::string, uint32_t> wireIdByName;
    std::map<std::string, CParamDataTypes::Enum> typeByName;
    for (uint32_t i = 0; i < CParams::ENUM_N; ++i)
    {
        // The service program's tables run in parallel: index i is the same parameter in each of
        // them.
        wireIdByName[CParams::m_pi8ParamNameTable[i]] = CParams::m_u32IdTable[i];
        typeByName[CParams::m_pi8ParamNameTable[i]] = CParams::m_eDataTypeTable[i];
    }
    std::set<int32_t> pids;
    std::map<CParamDataTypes::Enum, std::string> classByType;
    std::map<std::string, CParamDataTypes::Enum> typeByClass;
    std::map<std::string, int> counts;
    int iUnitBindings = 0;
    for (const SParametersRow& row : kaParametersCatalogue)
    {
        SCOPED_TRACE(row.Name);
        // This has to stop the test before the lookups below, since operator[] would add a missing
        // name with an id of zero.
        ASSERT_EQ(wireIdByName.count(row.Name), 1u) << "no such parameter";
        EXPECT_EQ(static_cast<uint32_t>(row.Pid), wireIdByName[row.Name]);
        EXPECT_TRUE(pids.insert(row.Pid).second) << "pid twice";
        const CParamDataTypes::Enum eType = typeByName[row.Name];
        // One class per data type and one data type per class.
        const auto [itClass, bNewType] = classByType.emplace(eType, row.ClassName);
        // emplace leaves an existing entry alone, so the iterator points at the class first seen
        // for this data type. A later row with another class for the same type fails here; the
        // second map checks the opposite direction.
        EXPECT_EQ(itClass->second, row.ClassName);
        const auto [itType, bNewClass] = typeByClass.emplace(row.ClassName, eType);
        EXPECT_EQ(itType->second, eType);
        ++counts[kind(row.ClassName)];
        if (row.UnitSet)
        {
            ++iUnitBindings;
            // A unit set is named, not numbered, so the name must lead to a row of the catalogue,
            // and that row must be of a unit-set class.
            const SParametersRow* pUnitSet = ParametersRowByName(row.UnitSet);
            ASSERT_NE(pUnitSet, nullptr);
            EXPECT_EQ(kind(pUnitSet->ClassName), "unit set");
        }
    }
    EXPECT_EQ(typeByClass["ParameterTypeUint32"], CParamDataTypes::DT_Uint32);
    EXPECT_EQ(typeByClass["ParameterTypeInt32"], CParamDataTypes::DT_Int32);
    EXPECT_EQ(typeByClass["ParameterTypeFloat"], CParamDataTypes::DT_Float32);
    EXPECT_EQ(typeByClass["ParameterTypeParams"], CParamDataTypes::DT_Params);
    EXPECT_EQ(typeByClass["StructsS_STRING"], CParamDataTypes::DT_String);
    EXPECT_EQ(typeByClass["StructsS_LONG_STRING"], CParamDataTypes::DT_LongString);
    // The eight counts add up to 495, the number of rows. Adding, removing or retyping a parameter
    // means changing them along with the catalogue.
    const std::map<std::string, int> expected = {{"ParameterTypeUint32", 83}, {"ParameterTypeInt32", 6}, {"ParameterTypeFloat", 29},
                                                 {"ParameterTypeParams", 2}, {"unit set", 18},          {"text", 56},
                                                 {"enumeration", 195},       {"record", 106}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(iUnitBindings, 69);
    // The set is sorted, so its last element is the highest pid. It is above the number of rows
    // because the pids have gaps.
    EXPECT_EQ(*pids.rbegin(), 766);
    for (auto [pszName, iPid] : {std::pair{"MEAS_FUNCTION", 3}, {"SCREEN_FOCUS_SELECT", 6}, {"PARAM_REQUEST", 7},
                                 {"GLOBAL_STATE_SET_A", 8}, {"GLOBAL_STATE_SET_B", 9}, {"UNDEF", 10},
                                 {"DISPLAY_BRIGHTNESS", 185}, {"SYSTEM_SHUT_DOWN", 188}, {"CORE_IS_STARTED", 228}})
        EXPECT_EQ(ParametersRowByName(pszName)->Pid, iPid) << pszName;
}

class CatalogueTest : public DisplayLinkFixture
{
};

TEST_F(CatalogueTest, EveryBuiltObjectHasItsRowsNameClassPidAndUnitSet)
{
    for (const SParametersAccess& access : kaParametersAccess)
    {
        const SParametersRow& row = kaParametersCatalogue[access.iRow];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(std::string(access.pEntry->Name), std::string("Parameters") + row.Name);
        // The access creates the object if need be and initialises it from its row, so pid,
        // registration and unit set can be checked straight away.
        ParameterParameter* pObject = access.pfnGet();
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(std::string(pObject->GetClass()->TypeName), typeName(row.ClassName));
        EXPECT_EQ(pObject->Pid, row.Pid);
        EXPECT_EQ(I_GetRegisteredParameter(row.Pid), pObject);
        if (row.UnitSet)
        {
            ASSERT_NE(pObject->ParamUnit.get(), nullptr);
            EXPECT_EQ(pObject->ParamUnit->Pid, ParametersRowByName(row.UnitSet)->Pid);
        }
        else
            EXPECT_EQ(pObject->ParamUnit.get(), nullptr);
    }
}

TEST_F(CatalogueTest, TheFirstAccessCreatesAndAsksTheSecondReturnsTheSameObject)
{
    ready();
    // The test depends on nothing having created this object yet; otherwise no request would be
    // seen below.
    ASSERT_EQ(I_GetRegisteredParameter(153), nullptr);
    KitRef<ParameterTypeFloat> k1 = EwGetAutoObject(ParametersSLM_K1);
    EXPECT_EQ(k1->Pid, 153);
    EXPECT_EQ(k1->ParamUnit.get(), EwGetAutoObject(ParametersUNITS_DB));
    // The value's own request, 153, comes before that of its unit set, 13, which was created on
    // the way.
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(153), request(13)}));
    EXPECT_EQ(EwGetAutoObject(ParametersSLM_K1), k1.get());
    EXPECT_TRUE(sent(true).empty());

    // Once nothing refers to it, it goes; its messages change nothing.
    k1 = nullptr;
    // Giving up the reference is not enough: the object is reclaimed, and its registration
    // removed, when the kit settles.
    m_Kit.Settle();
    EXPECT_EQ(I_GetRegisteredParameter(153), nullptr);
    // The payload is 100.0 as a float. Nobody is registered for pid 153, so the value is dropped
    // and the object created next starts at NaN instead of 100.
    receive(153, le32(0x42C80000));
    k1 = EwGetAutoObject(ParametersSLM_K1);
    EXPECT_TRUE(std::isnan(k1->Value));
    // Both requests appear again, which shows that the unit set went together with the object that
    // referred to it.
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(153), request(13)}));
}

TEST_F(CatalogueTest, ATemporaryObjectStaysUnbound)
{
    ready();
    // KitNew makes an object of the class without going through a catalogue entry, so no row gives
    // it a pid, and neither the change nor Publish has anywhere to go.
    const KitRef<EnumsE_OFF_ON> temporary = KitNew<EnumsE_OFF_ON>();
    temporary->OnSetID(1);
    temporary->Publish();
    EXPECT_EQ(temporary->Pid, -1);
    EXPECT_TRUE(sent(true).empty());
}
// Reading back every registered parameter brings the service side's secrets
// too: the display keeps them to itself, on its output and its trace alike,
// whether they arrive whole or cut short.
TEST_F(CatalogueTest, SecretsNeverReachTheOutputOrTheTrace)
{
    const std::pair<const KitAutoObject<StructsS_STRING>*, const char*> aSecrets[] = {
        {&ParametersNM_WIFI_PSK, "wifi-psk-Secret1"},
        {&ParametersWEB_ADMIN_PWD_HASH, "pwd-hash-Secret2"},
        {&ParametersSENSOR_ADJUSTMENT_PASSWORD, "adjuster-Secret3"},
    };
    std::vector<KitRef<StructsS_STRING>> aKeep;
    // Emptied first, so that the console text collected at the end comes from this test alone.
    m_Kit.ClearConsole();
    testing::internal::CaptureStdout();
    for (const auto& [pObject, pszSecret] : aSecrets)
    {
        // The field is zero-filled and longer than each of the texts, so every text ends in a zero
        // byte.
        Bytes field(116, 0);
        std::memcpy(field.data(), pszSecret, std::strlen(pszSecret));
        // The entry's name carries the "Parameters" prefix and the row's does not:
        // ParametersNM_WIFI_PSK is looked up as NM_WIFI_PSK.
        const uint32_t u32Pid = static_cast<uint32_t>(ParametersRowByName(pObject->Name + std::strlen("Parameters"))->Pid);
        // The reference keeps the object registered, so that the read-back of all registered
        // parameters below includes it.
        aKeep.push_back(EwGetAutoObject(*pObject));
        receive(u32Pid, field);
        // Shows that the text really arrived; without this, the search at the end could succeed
        // because nothing had been received.
        EXPECT_EQ(aKeep.back()->String, KitString(pszSecret));
        // Twelve bytes are too few for the record but still hold the first eight characters, which
        // are what the search looks for.
        receive(u32Pid, Bytes(field.begin(), field.begin() + 12));
    }
    ready();
    device()->RequestAllRegisteredParameter();
    sent(true);
    const std::string strOut = testing::internal::GetCapturedStdout() + m_Kit.Console();
    EXPECT_NE(strOut.find("ERROR: Invalid data size"), std::string::npos);   // the cut ones were seen
    // Looking for the first eight characters also finds a text that was printed only in part.
    for (const auto& [pObject, pszSecret] : aSecrets)
        EXPECT_EQ(strOut.find(std::string(pszSecret, 8)), std::string::npos) << strOut;
}
}  // namespace
}  // namespace catalogue_test
