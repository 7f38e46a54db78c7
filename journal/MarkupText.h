#pragma once

// Text put into markup, HTML or XML: the characters that would end a text or an attribute
// value written as their entities.

#include <string>
#include <string_view>

// The entity that stands for C in markup ("&amp;" for '&'), or an empty text when C
// stands for itself.
constexpr std::string_view MarkupEntity(char C)
{
    switch (C)
    {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return {};
    }
}

// Appends Text with & < > " written as entities.
void AppendMarkupText(std::string_view Text, std::string& Out);
