#include "OpenableAddress.h"

#include <algorithm>

namespace
{
constexpr std::string_view WebScheme = "https://";

bool IsLetter(char Character)
{
    return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z');
}

bool IsDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

// A scheme is a letter, then letters, digits, "+", "-" or "."; a host name is made of
// the same characters, so "host:8080" is told apart by the port's digits after the colon.
bool NamesScheme(std::string_view Address)
{
    const std::size_t Colon = Address.find(':');
    // Looking for the colon first also keeps front() from being called on an empty address.
    if (Colon == std::string_view::npos || Colon == 0 || !IsLetter(Address.front()))
        return false;
    const std::string_view Scheme = Address.substr(0, Colon);
    const bool SchemeCharacters = std::all_of(Scheme.begin(), Scheme.end(),
                                              [](char Character)
                                              {
                                                  return IsLetter(Character) ||
                                                         IsDigit(Character) || Character == '+' ||
                                                         Character == '-' || Character == '.';
                                              });
    const std::string_view Rest = Address.substr(Colon + 1);
    // Without a slash find gives npos, which min turns into the length of Rest.
    const std::size_t PortEnd = std::min(Rest.find('/'), Rest.size());
    const std::string_view Port = Rest.substr(0, PortEnd);
    const bool IsPort = !Port.empty() && std::all_of(Port.begin(), Port.end(), IsDigit);
    return SchemeCharacters && !IsPort;
}
} // namespace

std::string OpenableAddress(std::string_view Address)
{
    if (Address.empty() || NamesScheme(Address))
        return std::string(Address);
    return std::string(WebScheme).append(Address);
}
