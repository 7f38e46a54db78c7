/*
 * Turns drops on for a window and copies the names out of a drop handle, which DragFinish frees,
 * so a handle can be read only once.
 */
#include "DroppedFiles.h"

#include <shellapi.h>

#include <string>

void AcceptDroppedFiles(HWND Window)
{
    DragAcceptFiles(Window, TRUE);
}

std::vector<std::filesystem::path> TakeDroppedFiles(HDROP Drop)
{
    std::vector<std::filesystem::path> Files;
    const UINT Count = DragQueryFileW(Drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT Index = 0; Index < Count; ++Index)
    {
        // The length leaves out the ending null, which lands in the string's own terminator.
        std::wstring Name(DragQueryFileW(Drop, Index, nullptr, 0), L'\0');
        const UINT Copied =
            DragQueryFileW(Drop, Index, Name.data(), static_cast<UINT>(Name.size() + 1));
        Name.resize(Copied);
        if (!Name.empty())
            Files.emplace_back(Name);
    }
    DragFinish(Drop);
    return Files;
}
