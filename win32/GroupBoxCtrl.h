#pragma once

// A group box: a frame with a caption. The controls inside it are the window's own
// children placed over it, so that the dialog manager sees them all in one tab sequence.

#include "Wnd.h"

class TGroupBoxCtrl final : public TWnd
{
public:
    using TCreateArgs = TControlArgs;

    void Create(const TCreateArgs& Args);
};
