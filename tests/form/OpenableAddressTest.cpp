// The one rule that completes an address before the desktop opens it.

#include "OpenableAddress.h"

#include <gtest/gtest.h>

#include <string>

TEST(TOpenableAddressTest, AnAddressWithItsSchemeStaysABareHostBecomesAWebPage)
{
    struct TCase
    {
        std::string_view Address;
        std::string_view Opened;
    };
    const TCase Cases[] = {
        {"www.example.org/korvel", "https://www.example.org/korvel"},
        {"example.org", "https://example.org"},
        {"localhost:8080/help", "https://localhost:8080/help"}, // a port, not a scheme
        {"example.org:443", "https://example.org:443"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://example.org/a?b=c", "HTTPS://example.org/a?b=c"},
        {"mailto:korvel@example.org", "mailto:korvel@example.org"},
        {"ftp://files.example.org", "ftp://files.example.org"},
        {"svn+ssh://example.org/repo", "svn+ssh://example.org/repo"},
        {"сайт.рф/страница", "https://сайт.рф/страница"},
        {"1http:x", "https://1http:x"}, // a scheme begins with a letter
        {"", ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Address));
        EXPECT_EQ(OpenableAddress(Case.Address), Case.Opened);
    }
}
