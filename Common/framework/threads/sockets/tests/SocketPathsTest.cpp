// The links' paths as both ends name them: a slip in one name (a swapped
// side, a wrong case, the other folder) would leave a socket nobody posts to.

#include "threads/sockets/SocketPaths.h"
#include "threads/sockets/UDPUnixSocketPair.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace socket_paths_test
{

using namespace Qor_Engine;

namespace
{
struct SParsedPath
{
    std::string strFolder;  // "/sockets_priv/" or "/sockets_unpriv/"
    std::string strFrom;
    std::string strTo;
};

// Splits "/<folder>/From<A>To<B>" at the "To" that makes the other way of
// the link a path of the table: a side's own name may hold "To" too.
bool parse(const std::string& strPath, const std::set<std::string>& all, SParsedPath& parsed)
{
    const std::size_t leaf = strPath.rfind('/') + 1;
    parsed.strFolder = strPath.substr(0, leaf);
    const std::string strName = strPath.substr(leaf);
    if (strName.rfind("From", 0) != 0)
        return false;
    for (std::size_t at = strName.find("To", 4); at != std::string::npos; at = strName.find("To", at + 1))
    {
        const std::string strFrom = strName.substr(4, at - 4);
        const std::string strTo = strName.substr(at + 2);
        if (all.count(parsed.strFolder + "From" + strTo + "To" + strFrom) != 0)
        {
            parsed.strFrom = strFrom;
            parsed.strTo = strTo;
            return true;
        }
    }
    return false;
}

TEST(SocketPaths, EachLinkIsTwoMirroredPathsInOneFolder)
{
    std::set<std::string> all;
    for (const SSocketLink& link : kaSocketLinks)
    {
        EXPECT_TRUE(all.insert(link.pszOneWay).second) << link.pszOneWay << " twice";
        EXPECT_TRUE(all.insert(link.pszOtherWay).second) << link.pszOtherWay << " twice";
    }
    for (const SSocketLink& link : kaSocketLinks)
    {
        SCOPED_TRACE(link.pszOneWay);
        SParsedPath one;
        SParsedPath other;
        ASSERT_TRUE(parse(link.pszOneWay, all, one));
        ASSERT_TRUE(parse(link.pszOtherWay, all, other));
        EXPECT_TRUE(one.strFolder == "/sockets_priv/" || one.strFolder == "/sockets_unpriv/");
        EXPECT_EQ(other.strFolder, one.strFolder);
        EXPECT_EQ(other.strFrom, one.strTo);
        EXPECT_EQ(other.strTo, one.strFrom);
        EXPECT_LE(std::string(link.pszOneWay).size(), UDPUnixSocketPair::MAX_PATH_CHARS);
        EXPECT_LE(std::string(link.pszOtherWay).size(), UDPUnixSocketPair::MAX_PATH_CHARS);
    }
}
}  // namespace
}  // namespace socket_paths_test
