#include "KorvelFrm.h"

#include "AccessibleNames.h"
#include "AutoSelect.h"
#include "CableCatalogue.h"
#include "CableListModel.h"
#include "ComboBox.h"
#include "EStrConst.h"
#include "Hint.h"
#include "KorvelHints.h"
#include "KorvelLinks.h"
#include "LinkLabel.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <string_view>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

namespace
{
std::string Text(const QLineEdit* Edit)
{
    return Edit->text().toStdString();
}

std::string Text(const TComboBox* Combo)
{
    return Combo->currentText().toStdString();
}

constexpr std::string_view HelpFileName = "korvel.hlp";
} // namespace

TFrm::TFrm(QWidget* Parent) : QWidget(Parent)
{
    CreateLayout();
    NameControlsForAccessibility(*this);
    SelectTextOnKeyboardFocus(*this);
    ConnectKeyboard();
    ConnectEvents();
    FormCreate();
}

TFrm::~TFrm()
{
    // The controls die after this body and may still signal (a combo box's edit that
    // loses the focus as the window hides reports a choice); none of it may reach the
    // form any more.
    disconnect(qApp, nullptr, this, nullptr);
    for (const QObject* Control : findChildren<QObject*>())
        disconnect(Control, nullptr, this, nullptr);
}

void TFrm::ConnectEvents()
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*Old*/, QWidget* Now) { FocusChanged(Now); });

    // Power and current hear the user only; the digits and the cable count also hear
    // their spinners, which write into them.
    connect(EdtPower, &QLineEdit::textEdited, this, [this] { EdtLoadChange(EdtPower); });
    connect(EdtCurrent, &QLineEdit::textEdited, this, [this] { EdtLoadChange(EdtCurrent); });
    connect(EdtDigits, &QLineEdit::textChanged, this, [this] { EdtLoadChange(EdtDigits); });
    connect(CmbBxVoltage, &TComboBox::Change, this, [this] { CmbBxLoadChange(CmbBxVoltage); });
    connect(CmbBxPF, &TComboBox::Change, this, [this] { CmbBxLoadChange(CmbBxPF); });
    connect(RdGrpPhaseCount, &TRadioGroup::Click, this, &TFrm::RdGrpPhaseCountClick);
    connect(RdGrpCurrentSort, &TRadioGroup::Click, this, &TFrm::RdGrpCurrentSortClick);
    connect(CmbBxIsolMaterial, &TComboBox::Change, this, &TFrm::CmbBxIsolMaterialChange);
    connect(CmbBxCable, &TComboBox::Change, this, &TFrm::CmbBxCableChange);
    connect(CmbBxSection, &TComboBox::Change, this, &TFrm::CmbBxSectionChange);
    connect(ChckBxMtlCover, &QCheckBox::clicked, this, &TFrm::ChckBxMtlCoverClick);
    connect(CmbBxMaxCoreTemp, &TComboBox::Change, this, &TFrm::CmbBxMaxCoreTempChange);
    for (TRadioGroup* Group : {RdGrpNumOfCores, RdGrpHeavyLaying, RdGrpRegister})
        connect(Group, &TRadioGroup::Click, this, [this, Group] { RdGrpSectionClick(Group); });
    connect(EdtCableCount, &QLineEdit::textChanged, this, &TFrm::EdtCableCountChange);
    connect(CmbBxLoadRegime, &TComboBox::Change, this, &TFrm::CmbBxLoadRegimeChange);
    connect(CmbBxEnvTemp, &TComboBox::Change, this, &TFrm::CmbBxEnvTempChange);

    connect(BtnHelp, &QPushButton::clicked, this, &TFrm::BtnHelpClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrm::BtnCloseClick);
    connect(LblWeb, &TLinkLabel::Click, this, &TFrm::LblWebClick);
    connect(LblEMail, &TLinkLabel::Click, this, &TFrm::LblEMailClick);
    for (TLinkLabel* Link : {LblWeb, LblEMail})
        connect(Link, &TLinkLabel::MouseDown, this,
                [this, Link](Qt::MouseButton Button) { LblWebMouseDown(Link, Button); });
    connect(miCopy, &QAction::triggered, this, &TFrm::miCopyClick);
}

// ---- Life cycle -------------------------------------------------------------------

void TFrm::FormCreate()
{
    CalcObj = std::make_unique<TCalcCableSection>();
    CalcObj->SetSectionCalc(true);
    CalcObj->SetMarRegister(true);
    CalcObj->SetEnvTemp("45");
    CalcObj->SetHeavyLaying(false);
    CalcObj->SetCable("");
    CalcObj->SetSection(1);
    CalcObj->SetIsolMaterial(imNone);
    CalcObj->SetCoreMaxTemp("60");
    CalcObj->SetCableCores(ccThreeFour);
    CalcObj->SetLoadRegime(lrContinuous);
    CalcObj->SetMtlCover(false);
    CalcObj->SetPower("0");
    CalcObj->SetCurrent("0");
    CalcObj->SetVoltage("380");
    CalcObj->SetPowerFactor("1");
    CalcObj->SetCurrentSort(csAC);
    CalcObj->SetPhaseCount(pcThree);
    CalcObj->SetDigits(3);

    CalcObj->OnSecCalculate = [this](TSecValue Value) { UpdateCtrl(Value); };
    CalcObj->OnCalculate = [this](TValue Value) { UpdateLoadCtrl(Value); };
    CalcObj->OnError = [this](std::uint8_t ErrorIndex) { ErrorProc(ErrorIndex); };

    CreateCmbBxIsolMaterial();
    CreateCmbBxLoadRegime();
    CreateCmbBxCable();

    for (int Value = cvPower; Value <= cvDigits; ++Value)
        UpdateLoadCtrl(static_cast<TValue>(Value));
    for (int Value = cvMarRegister; Value <= cvCableCount; ++Value)
        UpdateCtrl(static_cast<TSecValue>(Value));

    CalcObj->CalcTbl();
    CalcObj->Calculate();
}

void TFrm::FormClose()
{
    if (!CalcObj)
        return;
    if (CableList != nullptr)
        CableList->Detach();
    CalcObj.reset();
    emit CalculatorDestroyed();
}

void TFrm::closeEvent(QCloseEvent* Event)
{
    FormClose();
    QWidget::closeEvent(Event);
}

void TFrm::BtnCloseClick()
{
    close();
}

void TFrm::CreateCmbBxCable()
{
    std::int32_t Index = 0;
    ReadCableCatalogue(std::filesystem::path(CatalogueFileName),
                       [this, &Index](TCatalogueEntry&& Entry)
                       {
                           CalcObj->AppendCatalogueEntry(std::move(Entry.Brand),
                                                         std::move(Entry.Material));
                           CalcObj->SetCableTemperatures(Index++, Entry.Temperature);
                       });
    // The list shows the calculator's brands themselves, in file order.
    CableList = new TCableListModel(CalcObj->GetCables(), CmbBxCable);
    CmbBxCable->setModel(CableList);
}

// ---- Control events ---------------------------------------------------------------

void TFrm::FocusChanged(QWidget* Now)
{
    if (Now == nullptr || Now->window() != this)
        return;
    QWidget* Control = Now;
    if (auto* Combo = qobject_cast<TComboBox*>(Now->parentWidget()))
        Control = Combo; // the line edit inside an editable combo box
    if (Control == ActiveControl)
        return;
    ActiveControl = Control;
    if (Control == EdtPower)
        EdtPowerEnter();
    else if (Control == EdtCurrent)
        EdtCurrentEnter();
    else if (Control == CmbBxSection)
        CmbBxSectionEnter();
}

void TFrm::EdtPowerEnter()
{
    if (!CalcObj)
        return;
    CalcObj->SetSectionCalc(true);
    CalcObj->SetPowerCalc(false);
}

void TFrm::EdtCurrentEnter()
{
    if (!CalcObj)
        return;
    CalcObj->SetSectionCalc(true);
    CalcObj->SetPowerCalc(true);
}

void TFrm::CmbBxSectionEnter()
{
    if (!CalcObj)
        return;
    CalcObj->SetSectionCalc(false);
    CalcObj->Calculate();
}

void TFrm::EdtLoadChange(const QObject* Sender)
{
    if (Sender == EdtPower)
        UpdateLoadPrpty(cvPower);
    else if (Sender == EdtCurrent)
        UpdateLoadPrpty(cvCurrent);
    else
        UpdateLoadPrpty(cvDigits);
}

void TFrm::CmbBxLoadChange(const QObject* Sender)
{
    UpdateLoadPrpty(Sender == CmbBxVoltage ? cvVoltage : cvPowerFactor);
}

void TFrm::RdGrpCurrentSortClick()
{
    UpdateCurrentSort();
    UpdateLoadPrpty(cvCurrentSort);
}

void TFrm::RdGrpPhaseCountClick()
{
    UpdatePhaseCount(static_cast<TPhaseCount>(RdGrpPhaseCount->ItemIndex()));
    UpdateLoadPrpty(cvPhaseCount);
}

void TFrm::RdGrpSectionClick(const QObject* Sender)
{
    if (Sender == RdGrpRegister)
        UpdateSecPrpty(cvMarRegister);
    else if (Sender == RdGrpHeavyLaying)
        UpdateSecPrpty(cvHeavyLaying);
    else
        UpdateSecPrpty(cvNumOfCores);
}

void TFrm::CmbBxSectionChange()
{
    UpdateSecPrpty(cvSection);
}

void TFrm::CmbBxLoadRegimeChange()
{
    UpdateSecPrpty(cvLoadRegime);
}

void TFrm::EdtCableCountChange()
{
    UpdateSecPrpty(cvCableCount);
}

void TFrm::CmbBxIsolMaterialChange()
{
    UpdateSecPrpty(cvIsolMaterial);
}

void TFrm::CmbBxCableChange()
{
    UpdateSecPrpty(cvCable);
}

void TFrm::CmbBxEnvTempChange()
{
    UpdateSecPrpty(cvEnvTemp);
}

void TFrm::CmbBxMaxCoreTempChange()
{
    UpdateSecPrpty(cvCoreMaxTemp);
}

void TFrm::ChckBxMtlCoverClick()
{
    UpdateSecPrpty(cvMtlCover);
}

// ---- Form and calculator ----------------------------------------------------------

void TFrm::UpdateLoadPrpty(TValue Value)
{
    if (!CalcObj)
        return;
    SttsBr->clearMessage();
    switch (Value)
    {
    case cvPower:
        CalcObj->SetPower(Text(EdtPower));
        break;
    case cvCurrent:
        CalcObj->SetCurrent(Text(EdtCurrent));
        break;
    case cvVoltage:
        CalcObj->SetVoltage(Text(CmbBxVoltage));
        break;
    case cvPowerFactor:
        CalcObj->SetPowerFactor(Text(CmbBxPF));
        break;
    case cvCurrentSort:
        CalcObj->SetCurrentSort(static_cast<TCurrentSort>(RdGrpCurrentSort->ItemIndex()));
        break;
    case cvPhaseCount:
        CalcObj->SetPhaseCount(static_cast<TPhaseCount>(RdGrpPhaseCount->ItemIndex()));
        break;
    case cvDigits:
        CalcObj->SetDigits(static_cast<std::uint8_t>(UpDwnDigits->Position()));
        break;
    }
    CalcObj->Calculate();
}

void TFrm::UpdateSecPrpty(TSecValue Value)
{
    if (!CalcObj)
        return;
    SttsBr->clearMessage();
    switch (Value)
    {
    case cvMarRegister:
        CalcObj->SetMarRegister(RdGrpRegister->ItemIndex() != 0);
        UpdateRegister();
        break;
    case cvEnvTemp:
        CalcObj->SetEnvTemp(Text(CmbBxEnvTemp));
        break;
    case cvHeavyLaying:
        CalcObj->SetHeavyLaying(RdGrpHeavyLaying->ItemIndex() != 0);
        break;
    case cvCable:
        CalcObj->SetCable(Text(CmbBxCable));
        break;
    case cvSection:
        CalcObj->SetSection(static_cast<TSection>(CmbBxSection->currentIndex()));
        break;
    case cvIsolMaterial:
        CalcObj->SetIsolMaterial(static_cast<TIsolMaterial>(CmbBxIsolMaterial->currentIndex()));
        break;
    case cvCoreMaxTemp:
        CalcObj->SetCoreMaxTemp(Text(CmbBxMaxCoreTemp));
        break;
    case cvNumOfCores:
        CalcObj->SetCableCores(static_cast<TCoreCount>(RdGrpNumOfCores->ItemIndex()));
        break;
    case cvLoadRegime:
        CalcObj->SetLoadRegime(static_cast<TLoadRegime>(CmbBxLoadRegime->currentIndex()));
        break;
    case cvMtlCover:
        CalcObj->SetMtlCover(ChckBxMtlCover->isChecked());
        break;
    case cvCableCount:
        CalcObj->SetCableCount(static_cast<std::uint8_t>(UpDwnCableCount->Position()));
        break;
    }
    if (Value != cvSection)
        CalcObj->CalcTbl();
    CalcObj->Calculate();
}

void TFrm::UpdateLoadCtrl(TValue Value)
{
    switch (Value)
    {
    case cvPower:
        EdtPower->setText(QString::fromStdString(CalcObj->GetPower()));
        break;
    case cvCurrent:
        EdtCurrent->setText(QString::fromStdString(CalcObj->GetCurrent()));
        break;
    case cvVoltage:
        CmbBxVoltage->SetText(QString::fromStdString(CalcObj->GetVoltage()));
        break;
    case cvPowerFactor:
        CmbBxPF->SetText(QString::fromStdString(CalcObj->GetPowerFactor()));
        break;
    case cvCurrentSort:
        RdGrpCurrentSort->SetItemIndex(CalcObj->GetCurrentSort());
        UpdateCurrentSort();
        break;
    case cvPhaseCount:
        RdGrpPhaseCount->SetItemIndex(CalcObj->GetPhaseCount());
        UpdatePhaseCount(CalcObj->GetPhaseCount());
        break;
    case cvDigits:
        UpDwnDigits->SetPosition(CalcObj->GetDigits());
        break;
    }
}

void TFrm::UpdateCtrl(TSecValue Value)
{
    switch (Value)
    {
    case cvMarRegister:
        SetRdGrpRegister();
        break;
    case cvEnvTemp:
        CmbBxEnvTemp->SetText(QString::fromStdString(CalcObj->GetEnvTemp()));
        break;
    case cvHeavyLaying:
        RdGrpHeavyLaying->SetItemIndex(CalcObj->GetHeavyLaying() ? 1 : 0);
        break;
    case cvCable:
        if (CalcObj->GetCable().empty())
            CmbBxCable->SetItemIndex(-1);
        else
            CmbBxCable->SetText(QString::fromStdString(CalcObj->GetCable()));
        break;
    case cvSection:
        CmbBxSection->SetItemIndex(CalcObj->GetSection());
        break;
    case cvIsolMaterial:
        CmbBxIsolMaterial->SetText(QString::fromStdString(CalcObj->GetCurrentMaterial()));
        break;
    case cvCoreMaxTemp:
        CmbBxMaxCoreTemp->SetText(QString::fromStdString(CalcObj->GetCoreMaxTemp()));
        break;
    case cvNumOfCores:
        RdGrpNumOfCores->SetItemIndex(CalcObj->GetCableCores());
        break;
    case cvLoadRegime:
        CmbBxLoadRegime->SetItemIndex(CalcObj->GetLoadRegime());
        break;
    case cvMtlCover:
        ChckBxMtlCover->setChecked(CalcObj->GetMtlCover());
        break;
    case cvCableCount:
        // Never written back: the field keeps what the user typed.
        break;
    }
}

void TFrm::ErrorProc(std::uint8_t ErrorIndex)
{
    if (ErrorIndex == KVETooBigCurrent)
        CmbBxSection->SetItemIndex(-1);
    SttsBr->showMessage(QStringLiteral("Ошибка: ") +
                        QString::fromStdString(ErrorStrings(ErrorIndex)));
}

void TFrm::UpdateCurrentSort()
{
    const bool Alternating = RdGrpCurrentSort->ItemIndex() == csAC;
    RdGrpPhaseCount->setEnabled(Alternating);
    CmbBxPF->setEnabled(Alternating);
    SetHint(*EdtPower, Utf8(PowerHints[Alternating ? csAC : csDC]));
    UpdatePhaseCount(Alternating ? static_cast<TPhaseCount>(RdGrpPhaseCount->ItemIndex())
                                 : pcSingle);
}

void TFrm::UpdatePhaseCount(TPhaseCount APhaseCount)
{
    const auto Index = APhaseCount == pcSingle ? pcSingle : pcThree;
    SetHint(*EdtCurrent, Utf8(CurrentHints[Index]));
    SetHint(*CmbBxVoltage, Utf8(VoltageHints[Index]));
}

void TFrm::UpdateRegister()
{
    CmbBxSection->SetItems(ListTexts(CalcObj->SectionHighIndex(), [this](TSection Index)
                                     { return CalcObj->SectionStrings(Index); }));
    constexpr TSection Section300 = 16;
    constexpr TSection Section240 = 15;
    if (RdGrpRegister->ItemIndex() == 0 && CalcObj->GetSection() == Section300)
        CalcObj->SetSection(Section240);
    CmbBxSection->SetItemIndex(CalcObj->GetSection());

    CmbBxEnvTemp->SetItems(ListTexts(CalcObj->EnvTempsHighIndex(), [this](std::size_t Index)
                                     { return CalcObj->EnvTempStrings(Index); }));
    CmbBxMaxCoreTemp->SetItems(ListTexts(CalcObj->MaxCoreTempHighIndex(), [this](std::size_t Index)
                                         { return CalcObj->MaxCoreTempStrings(Index); }));
}

void TFrm::SetRdGrpRegister()
{
    RdGrpRegister->SetItemIndex(CalcObj->GetMarRegister() ? 1 : 0);
    UpdateRegister();
}

void TFrm::CreateCmbBxIsolMaterial()
{
    CmbBxIsolMaterial->addItems(
        ListTexts(std::size_t{imPolythene}, TCalcCableSection::IsolMaterialStrings));
}

void TFrm::CreateCmbBxLoadRegime()
{
    CmbBxLoadRegime->addItems(
        ListTexts(std::size_t{lrShortTerm60}, TCalcCableSection::LoadRegimeStrings));
}

// ---- Auxiliary commands -----------------------------------------------------------

void TFrm::BtnHelpClick()
{
    const QString HelpFile =
        QDir(QCoreApplication::applicationDirPath()).filePath(Utf8(HelpFileName));
    QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile));
}

void TFrm::LblWebClick()
{
    QDesktopServices::openUrl(QUrl::fromUserInput(Utf8(WebAddress)));
}

void TFrm::LblEMailClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Utf8(EMailAddress)));
}

void TFrm::LblWebMouseDown(QLabel* Sender, Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    BufferLabel = Sender;
    PppMn->popup(QCursor::pos());
}

void TFrm::miCopyClick()
{
    if (BufferLabel == nullptr)
        return;
    QGuiApplication::clipboard()->setText(BufferLabel->text());
}
