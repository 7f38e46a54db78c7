#pragma once

// The rules of the one window, with no toolkit: the form owns the section calculator
// from FormCreate to FormClose and keeps it and the controls equal in both directions.
// A user's change goes to exactly one setter and recalculates; the calculator answers
// one value at a time through its events, which write that value into its control
// through the view. A front end creates the controls from the layout table, calls the
// entry points below on user events, and carries out what the view interface asks.

#include "CalcObj.h"
#include "FormControl.h"
#include "FormView.h"
#include "Spinner.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class TMouseButton : std::uint8_t
{
    Left,
    Right,
    Middle,
};

class TFormRules final
{
public:
    explicit TFormRules(TFormView& View);
    ~TFormRules();
    TFormRules(const TFormRules&) = delete;
    TFormRules& operator=(const TFormRules&) = delete;

    // Start-up: the controls' fixed hints, the calculator, its inputs, the lists, the
    // catalogue, every value shown, the first result. Throws TCatalogueError when the catalogue
    // cannot be loaded.
    void FormCreate(const std::filesystem::path& Catalogue);
    // The window closes: the calculator is destroyed; nothing reaches it after this.
    void FormClose();

    // The focus entered a control. Told again for the control that already had it (the
    // window reactivated), it changes nothing.
    void Entered(TControl Control);
    // The user changed a control: typed into an edit or a combo box, chose a list item,
    // clicked a radio item or the check box.
    void Changed(TControl Control);
    // The user clicked a push button, a link label (left button) or the menu item.
    void Clicked(TControl Control);
    // A mouse button went down over a link label.
    void MouseDown(TControl Control, TMouseButton Button);
    // The user stepped a spinner (its arrows, or Up and Down in its edit).
    void Stepped(TControl Spinner, int Delta);
    // What a typed character becomes in a control (the decimal key filter).
    std::optional<std::string> KeyTyped(TControl Control, std::string_view Typed) const;

    // The calculator while the window is open; null before FormCreate and after FormClose.
    const TCalcCableSection* Calculator() const { return CalcObj.get(); }
    int SpinnerPosition(TControl Spinner) const;

private:
    // Focus modes.
    void EdtPowerEnter();
    void EdtCurrentEnter();
    void CmbBxSectionEnter();

    // Handlers of user changes.
    void RdGrpCurrentSortClick();
    void RdGrpPhaseCountClick();
    void SpinnerEditChanged(TControl Edit);

    // Form and calculator.
    void UpdateLoadPrpty(TValue Value);
    void UpdateSecPrpty(TSecValue Value);
    // A control's value to the one setter of the calculator it belongs to.
    void ApplyLoadInput(TValue Value);
    void ApplyCableInput(TSecValue Value);
    void UpdateLoadCtrl(TValue Value);
    void UpdateCtrl(TSecValue Value);
    void ErrorProc(std::uint8_t ErrorIndex);
    void UpdateCurrentSort();
    void UpdatePhaseCount(TPhaseCount APhaseCount);
    void UpdateRegister();
    void SetRdGrpRegister();
    void ShowInitialHints();
    void SetStartupInputs();
    void ConnectEvents();
    void CreateCmbBxIsolMaterial();
    void CreateCmbBxLoadRegime();
    void CreateCmbBxCable(const std::filesystem::path& Catalogue);
    void ShowEveryValue();

    // Auxiliary commands.
    void BtnHelpClick();
    void miCopyClick();

    TSpinner& SpinnerOf(TControl Control);

    TFormView& FView;
    std::unique_ptr<TCalcCableSection> CalcObj;
    TSpinner FSpinnerDigits;
    TSpinner FSpinnerCableCount;
    // The link label on which the popup menu was opened last.
    TControl BufferLabel = TControl::None;
    // The control that the focus entered last.
    TControl FActiveControl = TControl::None;
    // Above zero while the rules write into controls: changes told then are echoes.
    int FWriting = 0;

    friend class TWriting;
};
