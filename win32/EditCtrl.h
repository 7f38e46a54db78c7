#pragma once

// A single-line edit.

#include "Wnd.h"

#include <optional>

// What a typed character becomes: another text, or nothing to let it pass unchanged.
using TCharFilter = std::function<std::optional<std::wstring>(wchar_t Typed)>;

// Routes the characters typed into an edit window (an edit, or a combo box's own edit)
// through a filter.
void FilterTypedCharacters(HWND Edit, TCharFilter Filter);

struct TEditCtrl final : TWnd
{
    std::function<void()> OnTextChanged; // by the user or by the program
    std::function<void()> OnFocus;

    void Create(HWND Parent, int Id, std::wstring_view Text);
    void OnCommand(WORD Code) override;
};
