/*
 * Copies text byte by byte, replacing those MarkupEntity names; multi-byte UTF-8 letters pass
 * unchanged.
 */
#include "MarkupText.h"

void AppendMarkupText(std::string_view Text, std::string& Out)
{
    for (const char C : Text)
    {
        const std::string_view Entity = MarkupEntity(C);
        if (Entity.empty())
        {
            Out += C;
        }
        else
        {
            Out += Entity;
        }
    }
}
