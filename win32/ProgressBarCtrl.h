#pragma once

// A progress bar from 0 to its maximum (the common controls' progress class: start the
// program with ICC_PROGRESS_CLASS, which ICC_WIN95_CLASSES holds).

#include "Wnd.h"

class TProgressBarCtrl final : public TWnd
{
public:
    struct TCreateArgs : TControlArgs
    {
        int Max = 100;
    };

    void Create(const TCreateArgs& Args);
    void SetMax(int Max);
    int Position() const;
    void SetPosition(int Position);
};
