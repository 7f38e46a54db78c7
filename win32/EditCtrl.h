#pragma once

// A single-line edit.

#include "Wnd.h"

class TEditCtrl final : public TWnd
{
public:
    using TCreateArgs = TControlArgs;

    std::function<void()> OnTextChanged; // by the user or by the program
    std::function<void()> OnFocus;
    TCharFilter OnCharTyped;

    void Create(const TCreateArgs& Args);
    void SelectAll() override;
    void OnCommand(WORD Code) override;
};
