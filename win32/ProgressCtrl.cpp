#include "ProgressCtrl.h"

#include <commctrl.h>

#include <algorithm>

namespace
{
// The bar's own range: a journal's rows can outnumber what its 32-bit range holds.
constexpr int Steps = 1000;
constexpr UINT MarqueeMilliseconds = 30;
} // namespace

void TProgressCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, PROGRESS_CLASSW, 0);
    SendMessageW(Hwnd, PBM_SETRANGE32, 0, Steps);
}

void TProgressCtrl::SetProgress(std::size_t Done, std::size_t Total)
{
    SetMarquee(Total == 0);
    if (Total == 0)
        return;
    // Each move redraws the bar: one per step of the bar's own range, not one per row.
    const auto Step = static_cast<int>(std::min(Done, Total) * Steps / Total);
    if (Step == FStep)
        return;
    FStep = Step;
    SendMessageW(Hwnd, PBM_SETPOS, static_cast<WPARAM>(Step), 0);
}

// The style changes first: a bar takes PBM_SETMARQUEE only with PBS_MARQUEE.
void TProgressCtrl::SetMarquee(bool Marquee)
{
    if (Marquee == FMarquee)
        return;
    FMarquee = Marquee;
    const LONG_PTR Style = GetWindowLongPtrW(Hwnd, GWL_STYLE);
    if (Marquee)
    {
        SetWindowLongPtrW(Hwnd, GWL_STYLE, Style | PBS_MARQUEE);
        SendMessageW(Hwnd, PBM_SETMARQUEE, TRUE, MarqueeMilliseconds);
        return;
    }
    SendMessageW(Hwnd, PBM_SETMARQUEE, FALSE, 0);
    SetWindowLongPtrW(Hwnd, GWL_STYLE, Style & ~static_cast<LONG_PTR>(PBS_MARQUEE));
}
