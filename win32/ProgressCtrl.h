#pragma once

// A progress bar; busy with no end in sight (a marquee) while the total is not known.

#include "Wnd.h"

#include <cstddef>

class TProgressCtrl final : public TWnd
{
public:
    // Text: the accessible name, which the bar does not show.
    using TCreateArgs = TControlArgs;

    void Create(const TCreateArgs& Args);
    // Done of Total; Total 0: busy.
    void SetProgress(std::size_t Done, std::size_t Total);

private:
    void SetMarquee(bool Marquee);

    bool FMarquee = false;
    int FStep = 0;
};
