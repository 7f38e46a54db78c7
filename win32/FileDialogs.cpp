/*
 * Shows the system's open or save dialog and returns the path chosen. Both public functions share
 * one routine, which differs only in the flags and the call. A cancelled dialog and one that
 * failed to open both come back as nothing.
 */
#include "FileDialogs.h"

#include "WinText.h"

#include <commdlg.h>

#include <string>

namespace
{
// "Text\0*.csv;*.xlsx\0\0", as the dialog takes its filters.
std::wstring FilterOf(const TFileDialogArgs& Args)
{
    std::wstring Filter = Wide(Args.FilterText);
    Filter += L'\0';
    for (const std::string_view Pattern : Args.Patterns)
    {
        // The first pattern comes right after the caption's null and gets no semicolon; each later
        // one does.
        if (Filter.back() != L'\0')
            Filter += L';';
        Filter += Wide(Pattern);
    }
    // This is the first of the two closing nulls; the string's own terminator is the second.
    Filter += L'\0';
    return Filter;
}

// The dialog's name buffer holds a long path; the name offered goes into it.
constexpr std::size_t NameCapacity = 32768;

std::optional<std::filesystem::path> Ask(const TFileDialogArgs& Args, bool Save)
{
    // The dialog structure only points at these strings, so they have to live until the call
    // returns.
    const std::wstring Filter = FilterOf(Args);
    const std::wstring Title = Wide(Args.Title);
    const std::wstring Folder = Args.Proposed.parent_path().wstring();
    const std::wstring DefaultExtension = Args.Proposed.extension().wstring();
    std::wstring Name = Args.Proposed.filename().wstring();
    Name.resize(NameCapacity, L'\0');
    OPENFILENAMEW Dialog{};
    Dialog.lStructSize = sizeof Dialog;
    Dialog.hwndOwner = Args.Owner;
    Dialog.lpstrFilter = Filter.c_str();
    Dialog.nFilterIndex = 1;
    Dialog.lpstrFile = Name.data();
    Dialog.nMaxFile = static_cast<DWORD>(Name.size());
    Dialog.lpstrInitialDir = Folder.empty() ? nullptr : Folder.c_str();
    Dialog.lpstrTitle = Title.c_str();
    // Without a dot: a name typed without its extension gets the offered one.
    Dialog.lpstrDefExt = DefaultExtension.size() > 1 ? DefaultExtension.c_str() + 1 : nullptr;
    // OFN_NOCHANGEDIR keeps the process's current folder, so relative paths mean the same after
    // the dialog as before.
    Dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                   (Save ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    const BOOL Chosen = Save ? GetSaveFileNameW(&Dialog) : GetOpenFileNameW(&Dialog);
    if (!Chosen)
        return std::nullopt;
    // Taking the name through c_str() stops at the first null and leaves out the buffer's padding.
    return std::filesystem::path(Name.c_str());
}
} // namespace

std::optional<std::filesystem::path> AskOpenFileName(const TFileDialogArgs& Args)
{
    return Ask(Args, false);
}

std::optional<std::filesystem::path> AskSaveFileName(const TFileDialogArgs& Args)
{
    return Ask(Args, true);
}
