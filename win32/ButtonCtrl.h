/*
 * Wraps a push button whose click and focus reach the owner through optional callbacks.
 */
#pragma once

// A push button.

#include "Wnd.h"

class TButtonCtrl final : public TWnd
{
public:
    using TCreateArgs = TControlArgs;

    std::function<void()> OnClicked;
    std::function<void()> OnFocus;

    void Create(const TCreateArgs& Args);
    void OnCommand(WORD Code) override;
};
