#pragma once

// The Windows window: native controls created from the layout table, scaled to the
// monitor's DPI. It decides nothing itself: every user event goes to the form's rules,
// and it carries out what the rules ask through the view interface.

#include "ButtonCtrl.h"
#include "CheckboxCtrl.h"
#include "ComboCtrl.h"
#include "Dpi.h"
#include "EditCtrl.h"
#include "FormAccelerators.h"
#include "FormLayout.h"
#include "FormRules.h"
#include "FormView.h"
#include "PopupMenu.h"
#include "RadioGroupCtrl.h"
#include "TooltipCtrl.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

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
    HWND Hwnd() const { return Window; }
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
    void OpenHtmlPage(const std::filesystem::path& Page) override;
    void OpenAddress(std::string_view Address) override;
    void CopyToClipboard(std::string_view Text) override;

protected:
    void ReplaceItems(TControl Control, std::span<const std::string> Items) override;

private:
    static LRESULT CALLBACK WindowProc(HWND Hwnd, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    void OnCommand(WPARAM WParam, LPARAM LParam);
    void OnMeasureItem(MEASUREITEMSTRUCT& Item) const;

    void CreateControls();
    void CreateControl(const TLayoutRow& Row);
    template <class TCtrl, class TCreate>
    void MakeControl(const TLayoutRow& Row, const TCreate& Create);
    void Wire(const TLayoutRow& Row);
    void CreateFonts();
    void DeleteFonts();
    void FitCaption(const TLayoutRow& Row, TWnd& Label, int Width);
    void Layout();
    void FollowText(const TLayoutRow& Row, RECT& At) const;
    void FitWindow();
    TBounds WindowBounds(const TLayoutRow& Row) const;
    RECT Bounds(const TLayoutRow& Row) const;
    void PlaceRadioGroup(const TLayoutRow& Row, TRadioGroupCtrl& Radio);
    RECT PlacedBounds(const TLayoutRow& Row) const;
    HFONT FontOf(const TLayoutRow& Row) const;
    void KeepSpinnerInStep(TControl Edit);

    // Keyboard (KorvelKeyboard.cpp).
    bool HandleAccelerator(const MSG& Message);
    TFocusTarget FocusTarget() const;
    bool IsEnabled(TControl Control) const;
    void Carry(const TAccelerator& Accelerator);
    void MoveFocus(WPARAM WParam, LPARAM LParam);
    static void SelectTextOf(HWND Control);

    TWnd* Wnd(TControl Control) const { return Controls[Index(Control)].get(); }
    template <class TCtrl> TCtrl* As(TControl Control) const
    {
        return dynamic_cast<TCtrl*>(Wnd(Control));
    }
    TRadioGroupCtrl* Group(TControl Control) const { return Groups[Index(Control)].get(); }
    static size_t Index(TControl Control) { return static_cast<size_t>(Control); }

    HWND Window = nullptr;
    TDpi Dpi;
    HFONT NormalFont = nullptr;
    HFONT UnderlinedFont = nullptr;
    HFONT SuperscriptFont = nullptr;
    HFONT CondensedFont = nullptr;
    std::vector<HFONT> FittedFonts;
    std::array<std::unique_ptr<TWnd>, ControlCount> Controls;
    std::array<std::unique_ptr<TRadioGroupCtrl>, ControlCount> Groups;
    TTooltipCtrl Tooltips;
    TPopupMenu Menu;
    HWND FocusBeforeDeactivation = nullptr;
    bool Running = false;
    // True while the window writes an edit's text: Windows tells that as a change too.
    bool FWritingText = false;
    TFormRules Rules;
};
