#pragma once

// The Windows window: native controls created from the layout table, scaled to the
// monitor's DPI. It decides nothing itself: every user event goes to the form's rules,
// and it carries out what the rules ask through the view interface.

#include "ButtonCtrl.h"
#include "CheckboxCtrl.h"
#include "ComboCtrl.h"
#include "DialogFonts.h"
#include "EditCtrl.h"
#include "GroupBoxCtrl.h"
#include "FormAccelerators.h"
#include "FormLayout.h"
#include "FormRules.h"
#include "FormView.h"
#include "PopupMenu.h"
#include "RadioGroupCtrl.h"
#include "TooltipCtrl.h"
#include "TopWindow.h"

#include <array>
#include <filesystem>
#include <memory>

class TWinFrm final : public TFormView
{
public:
    TWinFrm();
    ~TWinFrm() override;
    TWinFrm(const TWinFrm&) = delete;
    TWinFrm& operator=(const TWinFrm&) = delete;

    // Builds the window hidden and runs the form's start-up; throws when the catalogue
    // cannot be loaded, and the window is then destroyed unseen.
    void Create(const std::filesystem::path& Catalogue);
    void Show(int ShowCommand);
    HWND Hwnd() const { return FWindow.Hwnd(); }
    // A key press or a typed character before the dialog manager sees it (F1, Alt with
    // a letter); true when it was handled.
    bool HandleKey(const MSG& Message);

    std::string Text(TControl Control) const override;
    void SetText(TControl Control, std::string_view Text) override;
    int ItemIndex(TControl Control) const override;
    void SetItemIndex(TControl Control, int Index) override;
    bool Checked(TControl Control) const override;
    void SetChecked(TControl Control, bool Checked) override;
    void SetEnabled(TControl Control, bool Enabled) override;
    void SetHint(TControl Control, std::string_view Hint) override;
    void SetStatusText(std::string_view Text) override;
    void ShowPopupMenu() override;
    void CloseWindow() override;
    std::filesystem::path ExecutableDirectory() const override;
    void OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed) override;
    void ShowError(std::string_view Title, std::string_view Text) override;
    void OpenAddress(std::string_view Address) override;
    void CopyToClipboard(std::string_view Text) override;

protected:
    void ReplaceItems(TControl Control, std::span<const std::string> Items) override;

private:
    void CreateControls();
    void CreateControl(const TLayoutRow& Row);
    TControlArgs ControlArgs(const TLayoutRow& Row) const;
    template <class TCtrl>
    void MakeControl(const TLayoutRow& Row, const typename TCtrl::TCreateArgs& Args);
    void Wire(const TLayoutRow& Row);
    void OnCommand(int Id);
    void OnDpiChanged(TDpi Dpi);
    void OnDestroy();
    void Layout();
    void FitCaption(const TLayoutRow& Row, TWnd& Label, int Width);
    void FollowText(const TLayoutRow& Row, RECT& At) const;
    TBounds WindowBounds(const TLayoutRow& Row) const;
    RECT Bounds(const TLayoutRow& Row) const;
    void PlaceRadioGroup(const TLayoutRow& Row, TRadioGroupCtrl& Radio);
    HFONT FontOf(const TLayoutRow& Row);
    void KeepSpinnerInStep(TControl Edit);

    // Keyboard (KorvelKeyboard.cpp).
    bool HandleAccelerator(const MSG& Message);
    TFocusTarget FocusTarget() const;
    bool IsEnabled(TControl Control) const;
    void Carry(const TAccelerator& Accelerator);

    TWnd* Wnd(TControl Control) const { return FControls[Index(Control)].get(); }
    template <class TCtrl> TCtrl* As(TControl Control) const
    {
        return dynamic_cast<TCtrl*>(Wnd(Control));
    }
    static size_t Index(TControl Control) { return static_cast<size_t>(Control); }

    TTopWindow FWindow;
    TDpi FDpi;
    TDialogFonts FFonts;
    std::array<std::unique_ptr<TWnd>, ControlCount> FControls;
    TTooltipCtrl FTooltips;
    TPopupMenu FMenu;
    bool FRunning = false;
    // True while the window writes an edit's text: Windows tells that as a change too.
    bool FWritingText = false;
    TFormRules FRules;
};
