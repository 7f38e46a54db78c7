/*
 * Stands between the window and the cable calculator: user actions arrive as control names, the
 * matching input is read from the view and handed to CalcObj, and results come back through the
 * calculator's three events to be written into the controls. While the rules write into the view,
 * a shared counter, FWriting, makes change reports be taken as echoes and dropped. FormCreate has
 * to run first, since focus, change and spinner reports are ignored while no calculator exists;
 * FormClose brings that state back.
 */
#include "FormRules.h"

#include "CableCatalogue.h"
#include "StartupInputs.h"
#include "DecimalKeys.h"
#include "EStrConst.h"
#include "FormHints.h"
#include "FormLayout.h"
#include "FormLinks.h"
#include "HelpFailure.h"

#include <utility>
#include <vector>

// Marks the rules' own writes into controls, so that a change the window reports
// meanwhile is known as an echo.
class TWriting
{
public:
    // A count rather than a flag, so that guards may nest: leaving an inner one takes 2 back to 1
    // and echoes stay suppressed.
    explicit TWriting(TFormRules& Rules) : FRules(Rules) { ++FRules.FWriting; }
    ~TWriting() { --FRules.FWriting; }
    // A copy would be counted down without ever having been counted up, and the counter would no
    // longer match the guards alive.
    TWriting(const TWriting&) = delete;
    TWriting& operator=(const TWriting&) = delete;

private:
    TFormRules& FRules;
};

namespace
{
constexpr std::string_view HelpFileName = "korvel.hlp";
constexpr std::string_view ErrorPrefix = "Ошибка: ";

// The items of a list: TextOf(i) for every index from 0 to HighIndex.
template <class TIndex, class TTextOf>
std::vector<std::string> ListTexts(TIndex HighIndex, TTextOf TextOf)
{
    // The upper bound is inclusive: HighIndex 2 gives three texts, and 0 still gives one.
    std::vector<std::string> Texts;
    // HighIndex must lie below the largest value of TIndex, or the condition could never become
    // false.
    for (TIndex Index = 0; Index <= HighIndex; ++Index)
        Texts.push_back(TextOf(Index));
    return Texts;
}
} // namespace

// The spinners take range and start position from the layout: 0 to 5 at 0 for the digits, 1 to 100
// at 1 for the cables. The calculator is created later, in FormCreate.
TFormRules::TFormRules(TFormView& AView)
    : FView(AView), FSpinnerDigits(LayoutRow(TControl::UpDwnDigits).Range),
      FSpinnerCableCount(LayoutRow(TControl::UpDwnCableCount).Range)
{
}

TFormRules::~TFormRules() = default;

// ---- Life cycle -------------------------------------------------------------------

void TFormRules::FormCreate(const std::filesystem::path& Catalogue)
{
    // Held for the whole start-up, because filling lists and setting values can make the window
    // report changes that no user made.
    const TWriting Guard(*this);
    ShowInitialHints();
    CalcObj = std::make_unique<TCalcCableSection>();
    SetStartupInputs();
    // Connected only now: what the start-up setters report (the empty brand missing
    // from a catalogue not read yet) reaches nobody.
    ConnectEvents();
    // The fixed lists and the brands are filled before ShowEveryValue, which selects entries in
    // them by text or by index.
    CreateCmbBxIsolMaterial();
    CreateCmbBxLoadRegime();
    CreateCmbBxCable(Catalogue);
    // The start-up setters ran with no events connected, so the controls have to be brought up to
    // date here.
    ShowEveryValue();
    // Comes after ShowEveryValue, because showing the register can still change the cross-section,
    // and the first result must rest on the final one.
    CalcObj->CalcTbl();
    CalcObj->Calculate();
}

// Before the start-up values, whose hints (the power's, the current's) replace these.
void TFormRules::ShowInitialHints()
{
    // Rows with an empty initial hint are skipped; EdtPower, for one, gets its hint from the
    // current sort instead.
    for (const TLayoutRow& Row : FormLayout)
        if (const std::string Hint = InitialHint(Row); !Hint.empty())
            FView.SetHint(Row.Name, Hint);
}

// Fills the calculator alone; the controls learn these values later, from ShowEveryValue.
void TFormRules::SetStartupInputs()
{
    ApplyStartupInputs(*CalcObj);
}

void TFormRules::ConnectEvents()
{
    // The handlers capture this, so the object must stay at its address while CalcObj lives. They
    // can run in the middle of a setter or of Calculate, under the guard of whichever entry point
    // made that call.
    CalcObj->OnSecCalculate = [this](TSecValue Value) { UpdateCtrl(Value); };
    CalcObj->OnCalculate = [this](TValue Value) { UpdateLoadCtrl(Value); };
    CalcObj->OnError = [this](std::uint8_t ErrorIndex) { ErrorProc(ErrorIndex); };
}

void TFormRules::ShowEveryValue()
{
    // Both loops rely on the enumerators being consecutive between their bounds; a value added
    // outside them would not be shown at start-up.
    for (int Value = cvPower; Value <= cvDigits; ++Value)
        UpdateLoadCtrl(static_cast<TValue>(Value));
    // Starting with cvMarRegister matters: it fills the cross-section and temperature lists before
    // the later values are placed in them.
    for (int Value = cvMarRegister; Value <= cvCableCount; ++Value)
        UpdateCtrl(static_cast<TSecValue>(Value));
}

void TFormRules::FormClose()
{
    // From here on Entered, Changed and Stepped return at their first check, while link clicks,
    // help and copying still work, as they need no calculator.
    CalcObj.reset();
}

void TFormRules::CreateCmbBxCable(const std::filesystem::path& Catalogue)
{
    ReadCableCatalogue(Catalogue,
                       [this](TCatalogueEntry&& Entry)
                       {
                           AppendCatalogueBrand(*CalcObj, std::move(Entry.Brand),
                                                std::move(Entry.Material), Entry.Temperature);
                       });
    // The list is read back from the calculator rather than collected from the entries, so that
    // both hold the same brands.
    FView.SetItems(TControl::CmbBxCable, CalcObj->GetCables());
}

void TFormRules::CreateCmbBxIsolMaterial()
{
    // The items follow the enumerators from 0 up, which lets ApplyCableInput cast the chosen index
    // straight back to TIsolMaterial.
    FView.SetItems(TControl::CmbBxIsolMaterial,
                   ListTexts(std::size_t{imPolythene}, TCalcCableSection::IsolMaterialStrings));
}

void TFormRules::CreateCmbBxLoadRegime()
{
    // Here too an item's position is its enumerator's value, and lrShortTerm60 must remain the
    // last one.
    FView.SetItems(TControl::CmbBxLoadRegime,
                   ListTexts(std::size_t{lrShortTerm60}, TCalcCableSection::LoadRegimeStrings));
}

// ---- Entry points for the window ----------------------------------------------------

void TFormRules::Entered(TControl Control)
{
    // A repeated report for the control that already has the focus is dropped, so the section list
    // does not calculate again.
    if (!CalcObj || FWriting > 0 || Control == FActiveControl)
        return;
    // Recorded for controls without a mode too: going from EdtPower to CmbBxVoltage and back
    // counts as a new entry and sets the power mode again.
    FActiveControl = Control;
    const TWriting Guard(*this);
    // Other controls leave the mode as it is, so a change of voltage is calculated in the mode of
    // whichever of these three was entered last.
    if (Control == TControl::EdtPower)
        EdtPowerEnter();
    else if (Control == TControl::EdtCurrent)
        EdtCurrentEnter();
    else if (Control == TControl::CmbBxSection)
        CmbBxSectionEnter();
}

void TFormRules::Changed(TControl Control)
{
    if (!CalcObj || FWriting > 0)
        return;
    // Covers the calculation as well as the setter: a result written into EdtCurrent while the
    // user types in EdtPower would otherwise return as a typed current.
    const TWriting Guard(*this);
    switch (Control)
    {
    case TControl::EdtPower:
        UpdateLoadPrpty(cvPower);
        break;
    case TControl::EdtCurrent:
        UpdateLoadPrpty(cvCurrent);
        break;
    case TControl::EdtDigits:
    case TControl::EdtCableCount:
        SpinnerEditChanged(Control);
        break;
    case TControl::CmbBxVoltage:
        UpdateLoadPrpty(cvVoltage);
        break;
    case TControl::CmbBxPF:
        UpdateLoadPrpty(cvPowerFactor);
        break;
    case TControl::RdGrpCurrentSort:
        RdGrpCurrentSortClick();
        break;
    case TControl::RdGrpPhaseCount:
        RdGrpPhaseCountClick();
        break;
    case TControl::RdGrpRegister:
        UpdateSecPrpty(cvMarRegister);
        break;
    case TControl::RdGrpHeavyLaying:
        UpdateSecPrpty(cvHeavyLaying);
        break;
    case TControl::RdGrpNumOfCores:
        UpdateSecPrpty(cvNumOfCores);
        break;
    case TControl::CmbBxEnvTemp:
        UpdateSecPrpty(cvEnvTemp);
        break;
    case TControl::CmbBxCable:
        UpdateSecPrpty(cvCable);
        break;
    case TControl::CmbBxSection:
        UpdateSecPrpty(cvSection);
        break;
    case TControl::CmbBxIsolMaterial:
        UpdateSecPrpty(cvIsolMaterial);
        break;
    case TControl::CmbBxMaxCoreTemp:
        UpdateSecPrpty(cvCoreMaxTemp);
        break;
    case TControl::CmbBxLoadRegime:
        UpdateSecPrpty(cvLoadRegime);
        break;
    case TControl::ChckBxMtlCover:
        UpdateSecPrpty(cvMtlCover);
        break;
    default:
        break;
    }
}

void TFormRules::Clicked(TControl Control)
{
    switch (Control)
    {
    case TControl::BtnClose:
        FView.CloseWindow();
        break;
    case TControl::BtnHelp:
        BtnHelpClick();
        break;
    case TControl::LblWeb:
        FView.OpenAddress(WebAddress);
        break;
    case TControl::LblEMail:
        // The scheme is added only for opening; the layout's caption and the copied text hold the
        // bare address.
        FView.OpenAddress(std::string("mailto:").append(EMailAddress));
        break;
    case TControl::miCopy:
        miCopyClick();
        break;
    default:
        break;
    }
}

void TFormRules::MouseDown(TControl Control, TMouseButton Button)
{
    if (Button != TMouseButton::Right ||
        (Control != TControl::LblWeb && Control != TControl::LblEMail))
        return;
    // Remembered before the menu can deliver its command.
    BufferLabel = Control;
    FView.ShowPopupMenu();
}

void TFormRules::Stepped(TControl Spinner, int Delta)
{
    if (!CalcObj || FWriting > 0)
        return;
    const TWriting Guard(*this);
    const TControl Edit = LayoutRow(Spinner).Associate;
    TSpinner& Position = SpinnerOf(Edit);
    // The position first takes up what was typed, so a step starts from there: with "7" in the
    // field and a Delta of 1, the target is 8, whatever the last step left.
    const int From = Position.Follow(FView.Text(Edit));
    // The guard swallows the change this write causes, which is why the edit's handler is called
    // directly afterwards.
    FView.SetText(Edit, Position.MoveTo(From + Delta));
    // A spinner's click reaches the form through its edit's change.
    SpinnerEditChanged(Edit);
}

std::optional<std::string> TFormRules::KeyTyped(TControl Control, std::string_view Typed) const
{
    return DecimalKeyReplacement(Control, Typed);
}

int TFormRules::SpinnerPosition(TControl Spinner) const
{
    return Spinner == TControl::UpDwnDigits ? FSpinnerDigits.Position()
                                            : FSpinnerCableCount.Position();
}

// Accepts either half of a pair, the edit or its spinner; a control of neither pair gets the cable
// count's spinner, so callers must pass only these four.
TSpinner& TFormRules::SpinnerOf(TControl Control)
{
    const bool Digits = Control == TControl::EdtDigits || Control == TControl::UpDwnDigits;
    return Digits ? FSpinnerDigits : FSpinnerCableCount;
}

// ---- Focus modes ------------------------------------------------------------------

void TFormRules::EdtPowerEnter()
{
    // The two edits set opposite power modes, since the one being typed in is the given value.
    // Neither calculates on entry; the new mode takes effect with the next change.
    CalcObj->SetSectionCalc(true);
    CalcObj->SetPowerCalc(false);
}

void TFormRules::EdtCurrentEnter()
{
    CalcObj->SetSectionCalc(true);
    CalcObj->SetPowerCalc(true);
}

void TFormRules::CmbBxSectionEnter()
{
    // No clearing of the status bar: an earlier error stays unless this one replaces it.
    CalcObj->SetSectionCalc(false);
    // Unlike the two edits, the section list calculates on entry. The power mode stays as the last
    // of them set it.
    CalcObj->Calculate();
}

// ---- Handlers of user changes -----------------------------------------------------

void TFormRules::RdGrpCurrentSortClick()
{
    UpdateCurrentSort();
    UpdateLoadPrpty(cvCurrentSort);
}

void TFormRules::RdGrpPhaseCountClick()
{
    // The hints follow the control's new selection; the calculator receives it only in the next
    // step.
    UpdatePhaseCount(static_cast<TPhaseCount>(FView.ItemIndex(TControl::RdGrpPhaseCount)));
    UpdateLoadPrpty(cvPhaseCount);
}

void TFormRules::SpinnerEditChanged(TControl Edit)
{
    // Has to come first: the calculator is given the spinner's position, not the field's text, so
    // a stale position would pass on the old number.
    SpinnerOf(Edit).Follow(FView.Text(Edit));
    if (Edit == TControl::EdtDigits)
        UpdateLoadPrpty(cvDigits);
    else
        UpdateSecPrpty(cvCableCount);
}

// ---- Form and calculator ----------------------------------------------------------

void TFormRules::UpdateLoadPrpty(TValue Value)
{
    // Cleared before the setter and the calculation, as either may report an error that must
    // remain visible.
    FView.SetStatusText("");
    ApplyLoadInput(Value);
    CalcObj->Calculate();
}

void TFormRules::ApplyLoadInput(TValue Value)
{
    switch (Value)
    {
    case cvPower:
        CalcObj->SetPower(FView.Text(TControl::EdtPower));
        break;
    case cvCurrent:
        CalcObj->SetCurrent(FView.Text(TControl::EdtCurrent));
        break;
    case cvVoltage:
        CalcObj->SetVoltage(FView.Text(TControl::CmbBxVoltage));
        break;
    case cvPowerFactor:
        CalcObj->SetPowerFactor(FView.Text(TControl::CmbBxPF));
        break;
    case cvCurrentSort:
        // The item's index is the enumerator's value: 0 is csDC and 1 is csAC, so the order of the
        // layout's items must not change.
        CalcObj->SetCurrentSort(
            static_cast<TCurrentSort>(FView.ItemIndex(TControl::RdGrpCurrentSort)));
        break;
    case cvPhaseCount:
        CalcObj->SetPhaseCount(
            static_cast<TPhaseCount>(FView.ItemIndex(TControl::RdGrpPhaseCount)));
        break;
    case cvDigits:
        CalcObj->SetDigits(static_cast<std::uint8_t>(FSpinnerDigits.Position()));
        break;
    }
}

// A new ambient temperature, for example, runs CalcTbl and then Calculate, so that the result uses
// the fresh currents; a new cross-section runs Calculate alone.
void TFormRules::UpdateSecPrpty(TSecValue Value)
{
    FView.SetStatusText("");
    ApplyCableInput(Value);
    // The permissible currents do not depend on the cross-section itself.
    if (Value != cvSection)
        CalcObj->CalcTbl();
    CalcObj->Calculate();
}

void TFormRules::ApplyCableInput(TSecValue Value)
{
    switch (Value)
    {
    case cvMarRegister:
        // Item 0 is the river register and gives false, item 1 the maritime one and gives true.
        CalcObj->SetMarRegister(FView.ItemIndex(TControl::RdGrpRegister) != 0);
        // Needs the register already set, since the new lists are asked of the calculator. It may
        // also replace the cross-section, and so precedes the calculation.
        UpdateRegister();
        break;
    case cvEnvTemp:
        CalcObj->SetEnvTemp(FView.Text(TControl::CmbBxEnvTemp));
        break;
    case cvHeavyLaying:
        CalcObj->SetHeavyLaying(FView.ItemIndex(TControl::RdGrpHeavyLaying) != 0);
        break;
    case cvCable:
        CalcObj->SetCable(FView.Text(TControl::CmbBxCable));
        break;
    case cvSection:
        // The list is built from SectionStrings starting at 0, so the chosen position is itself
        // the section's index.
        CalcObj->SetSection(static_cast<TSection>(FView.ItemIndex(TControl::CmbBxSection)));
        break;
    case cvIsolMaterial:
        CalcObj->SetIsolMaterial(
            static_cast<TIsolMaterial>(FView.ItemIndex(TControl::CmbBxIsolMaterial)));
        break;
    case cvCoreMaxTemp:
        CalcObj->SetCoreMaxTemp(FView.Text(TControl::CmbBxMaxCoreTemp));
        break;
    case cvNumOfCores:
        CalcObj->SetCableCores(static_cast<TCoreCount>(FView.ItemIndex(TControl::RdGrpNumOfCores)));
        break;
    case cvLoadRegime:
        CalcObj->SetLoadRegime(
            static_cast<TLoadRegime>(FView.ItemIndex(TControl::CmbBxLoadRegime)));
        break;
    case cvMtlCover:
        CalcObj->SetMtlCover(FView.Checked(TControl::ChckBxMtlCover));
        break;
    case cvCableCount:
        CalcObj->SetCableCount(static_cast<std::uint8_t>(FSpinnerCableCount.Position()));
        break;
    }
}

void TFormRules::UpdateLoadCtrl(TValue Value)
{
    switch (Value)
    {
    case cvPower:
        FView.SetText(TControl::EdtPower, CalcObj->GetPower());
        break;
    case cvCurrent:
        FView.SetText(TControl::EdtCurrent, CalcObj->GetCurrent());
        break;
    case cvVoltage:
        FView.SetText(TControl::CmbBxVoltage, CalcObj->GetVoltage());
        break;
    case cvPowerFactor:
        FView.SetText(TControl::CmbBxPF, CalcObj->GetPowerFactor());
        break;
    case cvCurrentSort:
        // The selection is written first because UpdateCurrentSort reads it back from the view,
        // not from the calculator.
        FView.SetItemIndex(TControl::RdGrpCurrentSort, CalcObj->GetCurrentSort());
        UpdateCurrentSort();
        break;
    case cvPhaseCount:
        FView.SetItemIndex(TControl::RdGrpPhaseCount, CalcObj->GetPhaseCount());
        UpdatePhaseCount(CalcObj->GetPhaseCount());
        break;
    case cvDigits:
        // Moves the spinner along with the text, so that after the calculator reports 2 digits the
        // next step up starts from 2.
        FView.SetText(TControl::EdtDigits, FSpinnerDigits.MoveTo(CalcObj->GetDigits()));
        break;
    }
}

void TFormRules::UpdateCtrl(TSecValue Value)
{
    switch (Value)
    {
    case cvMarRegister:
        SetRdGrpRegister();
        break;
    case cvEnvTemp:
        FView.SetText(TControl::CmbBxEnvTemp, CalcObj->GetEnvTemp());
        break;
    case cvHeavyLaying:
        FView.SetItemIndex(TControl::RdGrpHeavyLaying, CalcObj->GetHeavyLaying() ? 1 : 0);
        break;
    case cvCable:
        // Without a brand there is no text to select by, so the selection is cleared with -1.
        if (CalcObj->GetCable().empty())
            FView.SetItemIndex(TControl::CmbBxCable, -1);
        else
            FView.SetText(TControl::CmbBxCable, CalcObj->GetCable());
        break;
    case cvSection:
        FView.SetItemIndex(TControl::CmbBxSection, CalcObj->GetSection());
        break;
    case cvIsolMaterial:
        FView.SetText(TControl::CmbBxIsolMaterial, CalcObj->GetCurrentMaterial());
        break;
    case cvCoreMaxTemp:
        FView.SetText(TControl::CmbBxMaxCoreTemp, CalcObj->GetCoreMaxTemp());
        break;
    case cvNumOfCores:
        FView.SetItemIndex(TControl::RdGrpNumOfCores, CalcObj->GetCableCores());
        break;
    case cvLoadRegime:
        FView.SetItemIndex(TControl::CmbBxLoadRegime, CalcObj->GetLoadRegime());
        break;
    case cvMtlCover:
        FView.SetChecked(TControl::ChckBxMtlCover, CalcObj->GetMtlCover());
        break;
    case cvCableCount:
        // Never written back: the field keeps what the user typed.
        break;
    }
}

void TFormRules::ErrorProc(std::uint8_t ErrorIndex)
{
    // Clears only the list's selection; the section stored in the calculator is not touched here.
    if (ErrorIndex == KVETooBigCurrent)
        FView.SetItemIndex(TControl::CmbBxSection, -1);
    // The message stays until another error replaces it or the next input change clears the status
    // bar.
    FView.SetStatusText(std::string(ErrorPrefix).append(ErrorStrings(ErrorIndex)));
}

void TFormRules::UpdateCurrentSort()
{
    // Read from the view, so callers must have the radio group set before they come here.
    const bool Alternating = FView.ItemIndex(TControl::RdGrpCurrentSort) == csAC;
    // Phase count and power factor have no meaning for direct current, so both controls are
    // disabled for it.
    FView.SetEnabled(TControl::RdGrpPhaseCount, Alternating);
    FView.SetEnabled(TControl::CmbBxPF, Alternating);
    FView.SetHint(TControl::EdtPower, PowerHints[Alternating ? csAC : csDC]);
    // Direct current shows the single-phase hints and keeps the phase selection.
    UpdatePhaseCount(Alternating
                         ? static_cast<TPhaseCount>(FView.ItemIndex(TControl::RdGrpPhaseCount))
                         : pcSingle);
}

void TFormRules::UpdatePhaseCount(TPhaseCount APhaseCount)
{
    // Any value other than pcSingle counts as three-phase, including the cast of -1 from a group
    // with nothing checked, which keeps the index inside the two-entry hint tables.
    const auto Index = APhaseCount == pcSingle ? pcSingle : pcThree;
    FView.SetHint(TControl::EdtCurrent, CurrentHints[Index]);
    FView.SetHint(TControl::CmbBxVoltage, VoltageHints[Index]);
}

void TFormRules::UpdateRegister()
{
    FView.SetItems(TControl::CmbBxSection,
                   ListTexts(CalcObj->SectionHighIndex(),
                             [this](TSection Index) { return CalcObj->SectionStrings(Index); }));
    constexpr TSection Section300 = 16;
    constexpr TSection Section240 = 15;
    // Under the river register index 16 becomes 15, while the maritime one keeps 16. This is
    // settled before the selection is written below, so list and calculator agree.
    if (FView.ItemIndex(TControl::RdGrpRegister) == 0 && CalcObj->GetSection() == Section300)
        CalcObj->SetSection(Section240);
    FView.SetItemIndex(TControl::CmbBxSection, CalcObj->GetSection());

    FView.SetItems(TControl::CmbBxEnvTemp,
                   ListTexts(CalcObj->EnvTempsHighIndex(),
                             [this](std::size_t Index) { return CalcObj->EnvTempStrings(Index); }));
    FView.SetItems(TControl::CmbBxMaxCoreTemp,
                   ListTexts(CalcObj->MaxCoreTempHighIndex(), [this](std::size_t Index)
                             { return CalcObj->MaxCoreTempStrings(Index); }));
}

void TFormRules::SetRdGrpRegister()
{
    // Must precede UpdateRegister, which looks at this group to decide whether the cross-section
    // has to be lowered.
    FView.SetItemIndex(TControl::RdGrpRegister, CalcObj->GetMarRegister() ? 1 : 0);
    UpdateRegister();
}

// ---- Auxiliary commands -----------------------------------------------------------

void TFormRules::BtnHelpClick()
{
    // The help is an HTML page, under a name that no browser knows as one. A help that
    // does not open says so, as every other failure of the program does.
    const std::filesystem::path Help = FView.ExecutableDirectory() / std::string(HelpFileName);
    // The failure handler keeps its own copy of the path, so it can still name the file if it is
    // called after this method has returned.
    FView.OpenHtmlPage(Help,
                       [this, Help] { FView.ShowError(ApplicationTitle, HelpFailureText(Help)); });
}

void TFormRules::miCopyClick()
{
    // No link has been right-clicked yet, so there is nothing to copy.
    if (BufferLabel == TControl::None)
        return;
    // The caption of a link label is its address, so the layout row supplies the text for both
    // links.
    FView.CopyToClipboard(LayoutRow(BufferLabel).Caption);
}
