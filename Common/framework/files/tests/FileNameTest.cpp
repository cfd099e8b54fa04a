/*
 * Checks the clean-up of file names, the removal of extensions and some small text and vector
 * helpers, mostly through tables of inputs and expected outputs. The clean-up works in place on a
 * fixed-size character record: it cuts the text to 115 characters, strips forbidden characters and
 * blanks from the ends, then turns the forbidden ones left inside into '#'. The record() helper
 * fills such records so that bytes after the terminator hold visible junk.
 */
#include "files/FileName.h"
#include "files/Directory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace file_name_test
{

using namespace Qor_Engine;

namespace
{
// Copies the terminator along with the text if it fits. A text that fills the buffer or exceeds it
// is cut at the buffer's size and stays unterminated, so the code under test has to cope with
// that.
CString::SData record(const std::string& strText)
{
    CString::SData text;
    std::memset(text.String, 'Z', sizeof(text.String));  // bytes after the terminator are undefined
    std::memcpy(text.String, strText.c_str(), std::min(strText.size() + 1, sizeof(text.String)));
    return text;
}

struct STextCase
{
    const char* pszName;
    std::string strIn;
    std::string strOut;
};
}  // namespace

// Stripping must come before replacing. "<x>" becomes "x"; replaced first, it would turn into
// "#x#", and '#' is an allowed character that stripping leaves in place.
TEST(FileName, CleanupStripsOuterCharactersThenReplacesInnerForbiddenOnes)
{
    const STextCase aCases[] = {
        {"blanks around, colon inside", "  my:name  ", "my#name"},
        {"only blanks, tabs and forbidden characters", " \t:*?\"<>|\\/ \t", ""},
        {"empty", "", ""},
        {"every forbidden character inside", "a\\b/c:d*e?f\"g<h>i|j", "a#b#c#d#e#f#g#h#i#j"},
        {"forbidden characters at the ends", "<x>", "x"},
        {"dots, hashes and underscores are allowed", ".a_b#c.", ".a_b#c."},
        {"inner blanks and tabs stay", "a b\tc", "a b\tc"},
        {"longer than the record keeps 115", std::string(120, 'a'), std::string(115, 'a')},
        // Cut first: the blank that ends the cut text is then an outer one.
        {"cut before stripping", std::string(114, 'a') + " zzzz", std::string(114, 'a')},
    };
    for (const STextCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CString::SData text = record(c.strIn);
        CFileName::cleanup(&text);
        EXPECT_EQ(std::string(text.String), c.strOut);
    }
    CFileName::cleanup(nullptr);  // nothing to do, nothing to crash on
}

// No terminator exists anywhere in this record, so cleanup can't search for one and has to write
// its own at index 115.
TEST(FileName, ARecordFilledToTheLastByteIsCutTo115Characters)
{
    CString::SData text;
    std::memset(text.String, 'x', sizeof(text.String));
    CFileName::cleanup(&text);
    EXPECT_EQ(std::string(text.String), std::string(115, 'x'));
}

// Replacing leaves blanks alone, even at the ends, so " a:b " becomes " a#b ". The two removers
// each work on one end: " :ab: " gives "ab: " or " :ab". stripForbiddenChars covers both ends and
// returns false for null.
TEST(FileName, TheStepsOfCleanupWorkAlone)
{
    CString::SData text = record(" \ta:b| ");
    EXPECT_TRUE(CFileName::stripForbiddenChars(&text));
    EXPECT_STREQ(text.String, "a:b");
    EXPECT_FALSE(CFileName::stripForbiddenChars(nullptr));

    text = record(" a:b ");
    CFileName::replaceForbiddenChars(&text);
    EXPECT_STREQ(text.String, " a#b ");

    text = record(" :ab: ");
    CFileName::removeLeadingForbiddenChars(&text);
    EXPECT_STREQ(text.String, "ab: ");
    text = record(" :ab: ");
    CFileName::removeTailingForbiddenChars(&text);
    EXPECT_STREQ(text.String, " :ab");

    // The outer set is the nine forbidden characters plus blank and tab; a newline is not part of
    // it. Failures print the character code because a tab would be invisible.
    for (char c : std::string("\\/:*?\"<>| \t"))
        EXPECT_TRUE(CFileName::isOuterCharForbidden(c)) << int(c);
    for (char c : std::string("a.#_-\n0"))
        EXPECT_FALSE(CFileName::isOuterCharForbidden(c)) << int(c);
}

// The list names extensions without the dot, and the comparison respects case. Just the last
// extension is looked at, so "x.tar.wav" becomes "x.tar" and "x.tar.gz" stays. When nothing
// matches, the text is left as it was; ".wav" shows that the result may be empty.
TEST(FileName, RemoveExtCutsOnlyAnExactListedExtension)
{
    struct SCase
    {
        std::string strIn;
        bool bCut;
        std::string strOut;
    };
    const SCase aCases[] = {
        {"x.tar.wav", true, "x.tar"},
        {"x.WAV", false, "x.WAV"},
        {"x.txt", true, "x"},
        {"x.tar.gz", false, "x.tar.gz"},
        {"xwav", false, "xwav"},
        {"x.", false, "x."},
        {"x.wavx", false, "x.wavx"},
        {".wav", true, ""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.strIn);
        CString::SData text = record(c.strIn);
        EXPECT_EQ(CFileName::removeExt(&text, {"wav", "txt"}), c.bCut);
        EXPECT_EQ(std::string(text.String), c.strOut);
    }
}

// n counts separators from the right: with two underscores, n = 1 returns "001" and n = 2 returns
// "SLM_001". If there are fewer than n, as with n = 3, the whole text comes back.
TEST(TextUtils, StrAfterNthCharFromTheRight)
{
    struct SCase
    {
        std::string strText;
        unsigned n;
        std::string strOut;
    };
    const SCase aCases[] = {
        {"2024-01-02_SLM_001", 1, "001"},
        {"2024-01-02_SLM_001", 2, "SLM_001"},
        {"2024-01-02_SLM_001", 3, "2024-01-02_SLM_001"},
        {"a_", 1, ""},
        {"_a", 1, "a"},
        {"", 1, ""},
        {"abc", 1, "abc"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(getStrAfterNthCharOccurFromRight(c.strText, '_', c.n), c.strOut) << c.strText << " n=" << c.n;
}

TEST(TextUtils, SetVectorUndefWritesTheUndefinedPatternToExactlyNValues)
{
    float af[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    SetVectorUndef(af, 3);
    for (int i = 0; i < 3; ++i)
    {
        uint32_t u32Bits;
        // The bits are compared because this pattern is negative zero as a float, and == would
        // also accept an ordinary 0.0f.
        std::memcpy(&u32Bits, &af[i], sizeof(u32Bits));
        EXPECT_EQ(u32Bits, 0x80000000u) << i;
    }
    EXPECT_EQ(af[3], 4.0f);
    SetVectorUndef(nullptr, 3);
}

// A dot at the start doesn't begin an extension, so ".rectemp" is all name while ".a.b" splits
// into ".a" and "b". A trailing dot is dropped: "a." gives "a" and an empty extension, the same
// parts as a file named "a".
TEST(DirListEntryTest, SeparatesNameAndExtensionOfFilesOnly)
{
    struct SCase
    {
        const char* pszName;
        bool bFolder;
        const char* pszBase;
        const char* pszExtension;
    };
    const SCase aCases[] = {
        {"rec.tar.wav", false, "rec.tar", "wav"},
        {"noext", false, "noext", ""},
        {".rectemp", false, ".rectemp", ""},
        {".a.b", false, ".a", "b"},
        {"a.", false, "a", ""},
        {"folder.x", true, "folder.x", ""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        DirListEntry entry{};
        std::strcpy(entry.m_szName, c.pszName);
        // The file type bits in the octal mode decide: 040000 marks a folder, 0100000 a regular
        // file. The permission bits play no part in the expected results.
        entry.m_u32Mode = c.bFolder ? 040755u : 0100644u;
        // Both strings start with junk to prove that they are overwritten, also when the extension
        // is empty.
        std::string strBase = "junk", strExtension = "junk";
        entry.separateNameAndExtension(strBase, strExtension);
        EXPECT_EQ(strBase, c.pszBase);
        EXPECT_EQ(strExtension, c.pszExtension);
    }
}
}  // namespace file_name_test
