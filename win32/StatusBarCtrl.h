#pragma once

// A status bar with one text and no size grip.

#include "Wnd.h"

class TStatusBarCtrl final : public TWnd
{
public:
    using TCreateArgs = TControlArgs;

    void Create(const TCreateArgs& Args);
    void SetText(std::string_view Text) override;
};
