#pragma once

// A check box.

#include "Wnd.h"

class TCheckboxCtrl final : public TWnd
{
public:
    using TCreateArgs = TControlArgs;

    std::function<void()> OnClicked; // the user changed the check
    std::function<void()> OnFocus;

    void Create(const TCreateArgs& Args);
    bool Checked() const;
    void SetChecked(bool Checked);
    void OnCommand(WORD Code) override;
};
