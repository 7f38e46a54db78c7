// The window's controls: kind, parent, creation order, caption, geometry, fonts,
// fixed list items, tab sequence and hints. Geometry is in pixels relative to the
// parent's client area (for a group box: inside its frame, below its caption).

#include "KorvelFrm.h"

#include "ComboBox.h"
#include "GroupClient.h"
#include "Hint.h"
#include "KorvelLinks.h"
#include "LinkLabel.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "UpDown.h"

#include <initializer_list>
#include <string_view>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

namespace
{
constexpr int ClientWidth = 433;
constexpr int ClientHeight = 348;
// Liberation Sans (or Arial, its metric twin) renders Cyrillic and keeps the
// captions within the room the layout gives them at this height.
constexpr int FontPixelSize = 11;
constexpr int SuperscriptPixelSize = 9;
// The longest entries of two fixed lists need slightly narrower letters to fit.
constexpr int CondensedStretch = 90;

QFont WindowFont()
{
    QFont Font;
    Font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    Font.setPixelSize(FontPixelSize);
    return Font;
}

void Condense(QWidget* Control)
{
    QFont Font = Control->font();
    Font.setStretch(CondensedStretch);
    Control->setFont(Font);
}

void Place(QWidget* Control, int Left, int Top, int Width, int Height)
{
    const bool InGroup = qobject_cast<QGroupBox*>(Control->parentWidget()) != nullptr;
    const QPoint Origin = InGroup ? GroupClientOrigin : QPoint{};
    Control->setGeometry(Origin.x() + Left, Origin.y() + Top, Width, Height);
}

template <class TControl> TControl* Named(TControl* Control, const char* Name)
{
    Control->setObjectName(QString::fromLatin1(Name));
    return Control;
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Caption,
                  QWidget* Buddy = nullptr)
{
    auto* Label = Named(new QLabel(Caption, Parent), Name);
    Label->setBuddy(Buddy);
    return Label;
}

QLineEdit* MakeEdit(QWidget* Parent, const char* Name, const QString& Text)
{
    return Named(new QLineEdit(Text, Parent), Name);
}

TComboBox* MakeCombo(QWidget* Parent, const char* Name, TComboBox::TStyle Style,
                     const QStringList& Items = {})
{
    auto* Combo = Named(new TComboBox(Parent, Style), Name);
    Combo->addItems(Items);
    Combo->setCurrentIndex(-1);
    return Combo;
}

TRadioGroup* MakeRadioGroup(QWidget* Parent, const char* Name, const QString& Caption,
                            const QStringList& Items)
{
    return Named(new TRadioGroup(Parent, Caption, Items), Name);
}

QGroupBox* MakeGroup(QWidget* Parent, const char* Name, const QString& Caption)
{
    return Named(new QGroupBox(Caption, Parent), Name);
}

// A radio group is one stop of the tab sequence: its buttons are chained in a row.
void AppendTabStops(QList<QWidget*>& Sequence, QWidget* Control)
{
    if (auto* Group = qobject_cast<TRadioGroup*>(Control))
    {
        for (int Index = 0; Index < Group->ItemCount(); ++Index)
            Sequence.append(Group->Item(Index));
        return;
    }
    Sequence.append(Control);
}
} // namespace

void TFrm::CreateLayout()
{
    setObjectName(QStringLiteral("Frm"));
    setWindowTitle(QStringLiteral("Нагрузка на кабель"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    move(screen()->availableGeometry().center() - rect().center());
    setFont(WindowFont());

    LblDigits = MakeLabel(this, "LblDigits", QStringLiteral("&знаков после запятой"));
    Place(LblDigits, 66, 288, 112, 14);
    LblWeb = Named(new TLinkLabel(Utf8(WebAddress), this), "LblWeb");
    Place(LblWeb, 97, 307, 120, 14);
    LblEMail = Named(new TLinkLabel(Utf8(EMailAddress), this), "LblEMail");
    Place(LblEMail, 280, 307, 126, 14);
    for (QLabel* Link : {static_cast<QLabel*>(LblWeb), static_cast<QLabel*>(LblEMail)})
    {
        Link->setCursor(Qt::PointingHandCursor);
        Link->setTextFormat(Qt::PlainText);
    }
    QFont Underlined = font();
    Underlined.setUnderline(true);
    LblWeb->setFont(Underlined);

    GrpBxLoad = MakeGroup(this, "GrpBxLoad", QStringLiteral("Н&агрузка"));
    Place(GrpBxLoad, 8, 8, 209, 170);
    GrpBxCable = MakeGroup(this, "GrpBxCable", QStringLiteral("&Кабель"));
    Place(GrpBxCable, 224, 8, 202, 217);
    GrpBxLaying = MakeGroup(this, "GrpBxLaying", QStringLiteral("&Условия"));
    Place(GrpBxLaying, 8, 181, 209, 97);
    CreateLoadGroup();
    CreateCableGroup();
    CreateLayingGroup();

    EdtDigits = MakeEdit(this, "EdtDigits", QStringLiteral("0"));
    Place(EdtDigits, 8, 283, 33, 21);
    LblDigits->setBuddy(EdtDigits);
    UpDwnDigits = Named(new TUpDown(this, EdtDigits, 0, 5, 0), "UpDwnDigits");
    Place(UpDwnDigits, 41, 283, 16, 21);
    RdGrpRegister = MakeRadioGroup(this, "RdGrpRegister", QStringLiteral("&Регистр"),
                                   {QStringLiteral("Ре&чной"), QStringLiteral("&Морской")});
    Place(RdGrpRegister, 225, 231, 97, 65);
    BtnHelp = Named(new QPushButton(QStringLiteral("Помо&щь"), this), "BtnHelp");
    Place(BtnHelp, 329, 240, 97, 25);
    BtnClose = Named(new QPushButton(QStringLiteral("&Закрыть"), this), "BtnClose");
    Place(BtnClose, 329, 272, 97, 25);
    for (QPushButton* Button : {BtnHelp, BtnClose})
        Button->setAutoDefault(false);
    SttsBr = Named(new QStatusBar(this), "SttsBr");
    SttsBr->setSizeGripEnabled(false);
    Place(SttsBr, 0, 325, 433, 23);

    PppMn = Named(new QMenu(this), "PppMn");
    miCopy = Named(new QAction(QStringLiteral("Копировать"), PppMn), "miCopy");
    miCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    PppMn->addAction(miCopy);

    SetTabSequence();
    SetHints();
    EdtPower->setFocus();
}

void TFrm::CreateLoadGroup()
{
    QWidget* const Group = GrpBxLoad;
    LblPower = MakeLabel(Group, "LblPower", QStringLiteral("Мо&щность, кВт"));
    Place(LblPower, 8, -3, 78, 14);
    LblPower->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LblCurrent = MakeLabel(Group, "LblCurrent", QStringLiteral("&Рабочий &ток, А"));
    Place(LblCurrent, 8, 37, 78, 14);
    LblCurrent->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LblVoltage = MakeLabel(Group, "LblVoltage", QStringLiteral("На&пряжение, В"));
    Place(LblVoltage, 120, -3, 77, 14);
    LblCos = MakeLabel(Group, "LblCos", QStringLiteral("&cos"));
    Place(LblCos, 128, 37, 17, 14);
    // The Greek letter itself, in the window's font, reads "cos φ" with LblCos.
    LblFi = MakeLabel(Group, "LblFi", QStringLiteral("φ"));
    Place(LblFi, 149, 37, 10, 18);
    LblFi->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    EdtPower = MakeEdit(Group, "EdtPower", QString());
    Place(EdtPower, 8, 13, 105, 21);
    CmbBxVoltage = MakeCombo(Group, "CmbBxVoltage", TComboBox::csDropDown,
                             {QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("127"),
                              QStringLiteral("220"), QStringLiteral("380")});
    Place(CmbBxVoltage, 120, 13, 81, 21);
    EdtCurrent = MakeEdit(Group, "EdtCurrent", QString());
    Place(EdtCurrent, 8, 53, 105, 21);
    CmbBxPF = MakeCombo(Group, "CmbBxPF", TComboBox::csDropDown,
                        {QStringLiteral("0,8"), QStringLiteral("1")});
    Place(CmbBxPF, 120, 53, 81, 21);
    RdGrpPhaseCount = MakeRadioGroup(Group, "RdGrpPhaseCount", QStringLiteral("Число &фаз"),
                                     {QStringLiteral("1 фаз&а"), QStringLiteral("3 фаз&ы")});
    Place(RdGrpPhaseCount, 120, 77, 81, 67);
    RdGrpPhaseCount->SetItemIndex(1);
    RdGrpCurrentSort =
        MakeRadioGroup(Group, "RdGrpCurrentSort", QStringLiteral("Ро&д тока"),
                       {QStringLiteral("посто&янный"), QStringLiteral("пе&ременный")});
    Place(RdGrpCurrentSort, 8, 77, 105, 67);

    LblPower->setBuddy(EdtPower);
    LblCurrent->setBuddy(EdtCurrent);
    LblVoltage->setBuddy(CmbBxVoltage);
    LblCos->setBuddy(CmbBxPF);
    LblFi->setBuddy(CmbBxPF);
}

void TFrm::CreateCableGroup()
{
    QWidget* const Group = GrpBxCable;
    LblIsolMtrl = MakeLabel(Group, "LblIsolMtrl", QStringLiteral("Материал &изоляции"));
    Place(LblIsolMtrl, 8, 38, 105, 14);
    LblCable = MakeLabel(Group, "LblCable", QStringLiteral("&Марка"));
    Place(LblCable, 8, -2, 33, 14);
    LblSection = MakeLabel(Group, "LblSection", QStringLiteral("&Сечение, мм"));
    Place(LblSection, 128, -2, 65, 14);
    LabelMaxCoreTemp = MakeLabel(Group, "LabelMaxCoreTemp", QStringLiteral("Макс. те&мп.,°C:"));
    Place(LabelMaxCoreTemp, 24, 110, 81, 14);
    LabelMaxCoreTemp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblSquare = MakeLabel(Group, "LblSquare", QStringLiteral("2"));
    Place(LblSquare, 193, -6, 5, 13);
    QFont Superscript = font();
    Superscript.setPixelSize(SuperscriptPixelSize);
    LblSquare->setFont(Superscript);
    LblCableCount = MakeLabel(Group, "LblCableCount", QStringLiteral("Кабеле&й в фидере:"));
    Place(LblCableCount, 8, 150, 99, 14);
    LblCableCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    CmbBxIsolMaterial = MakeCombo(Group, "CmbBxIsolMaterial", TComboBox::csDropDownList);
    Place(CmbBxIsolMaterial, 8, 54, 185, 21);
    Condense(CmbBxIsolMaterial);
    CmbBxCable = MakeCombo(Group, "CmbBxCable", TComboBox::csDropDownList);
    Place(CmbBxCable, 8, 14, 113, 19);
    CmbBxSection = MakeCombo(Group, "CmbBxSection", TComboBox::csDropDownList);
    Place(CmbBxSection, 128, 14, 65, 21);
    ChckBxMtlCover =
        Named(new QCheckBox(QStringLiteral("Металлической &оболочка"), Group), "ChckBxMtlCover");
    Place(ChckBxMtlCover, 8, 85, 160, 19);
    CmbBxMaxCoreTemp = MakeCombo(Group, "CmbBxMaxCoreTemp", TComboBox::csDropDown);
    Place(CmbBxMaxCoreTemp, 16, 126, 89, 21);
    RdGrpNumOfCores =
        MakeRadioGroup(Group, "RdGrpNumOfCores", QStringLiteral("Число &жил"),
                       {QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3 или 4")});
    Place(RdGrpNumOfCores, 120, 110, 73, 79);
    EdtCableCount = MakeEdit(Group, "EdtCableCount", QStringLiteral("1"));
    Place(EdtCableCount, 48, 166, 41, 21);
    UpDwnCableCount = Named(new TUpDown(Group, EdtCableCount, 1, 100, 1), "UpDwnCableCount");
    Place(UpDwnCableCount, 89, 166, 16, 21);

    LblIsolMtrl->setBuddy(CmbBxIsolMaterial);
    LblCable->setBuddy(CmbBxCable);
    LblSection->setBuddy(CmbBxSection);
    LabelMaxCoreTemp->setBuddy(CmbBxMaxCoreTemp);
    LblCableCount->setBuddy(EdtCableCount);
}

void TFrm::CreateLayingGroup()
{
    QWidget* const Group = GrpBxLaying;
    LblEnvTemp = MakeLabel(Group, "LblEnvTemp", QStringLiteral("Темп. &среды, °C"));
    Place(LblEnvTemp, 8, 0, 83, 14);
    LblLoadRegime = MakeLabel(Group, "LblLoadRegime", QStringLiteral("Режим &нагрузки"));
    Place(LblLoadRegime, 8, 40, 82, 14);
    RdGrpHeavyLaying = MakeRadioGroup(Group, "RdGrpHeavyLaying", QStringLiteral("Про&кладка"),
                                      {QStringLiteral("&легкая"), QStringLiteral("тяж&елая")});
    Place(RdGrpHeavyLaying, 112, -8, 89, 57);
    CmbBxLoadRegime = MakeCombo(Group, "CmbBxLoadRegime", TComboBox::csDropDownList);
    Place(CmbBxLoadRegime, 6, 56, 193, 21);
    Condense(CmbBxLoadRegime);
    CmbBxEnvTemp = MakeCombo(Group, "CmbBxEnvTemp", TComboBox::csDropDown);
    Place(CmbBxEnvTemp, 8, 16, 97, 21);

    LblEnvTemp->setBuddy(CmbBxEnvTemp);
    LblLoadRegime->setBuddy(CmbBxLoadRegime);
}

void TFrm::SetTabSequence()
{
    QList<QWidget*> Sequence;
    for (QWidget* Control :
         {static_cast<QWidget*>(EdtPower),          static_cast<QWidget*>(CmbBxVoltage),
          static_cast<QWidget*>(EdtCurrent),        static_cast<QWidget*>(CmbBxPF),
          static_cast<QWidget*>(RdGrpPhaseCount),   static_cast<QWidget*>(RdGrpCurrentSort),
          static_cast<QWidget*>(CmbBxIsolMaterial), static_cast<QWidget*>(CmbBxCable),
          static_cast<QWidget*>(CmbBxSection),      static_cast<QWidget*>(ChckBxMtlCover),
          static_cast<QWidget*>(CmbBxMaxCoreTemp),  static_cast<QWidget*>(RdGrpNumOfCores),
          static_cast<QWidget*>(EdtCableCount),     static_cast<QWidget*>(RdGrpHeavyLaying),
          static_cast<QWidget*>(CmbBxLoadRegime),   static_cast<QWidget*>(CmbBxEnvTemp),
          static_cast<QWidget*>(EdtDigits),         static_cast<QWidget*>(RdGrpRegister),
          static_cast<QWidget*>(BtnHelp),           static_cast<QWidget*>(BtnClose)})
        AppendTabStops(Sequence, Control);
    for (qsizetype Index = 1; Index < Sequence.size(); ++Index)
        setTabOrder(Sequence[Index - 1], Sequence[Index]);
}

void TFrm::SetHints()
{
    struct THintRow
    {
        QWidget* Control;
        const char* Text; // UTF-8; null: set at run time
        bool Shown;
    };
    const THintRow Rows[] = {
        {EdtPower, nullptr, true},
        {CmbBxVoltage, nullptr, true},
        {EdtCurrent, nullptr, true},
        {CmbBxPF, "Коэффициент мощности", true},
        {RdGrpPhaseCount, "Однофазный или трехфазный ток", true},
        {RdGrpCurrentSort, "Переменный или постоянный ток", true},
        {CmbBxIsolMaterial, "Материал изоляции кабеля или провода", true},
        {CmbBxCable, "Марка кабеля", true},
        {CmbBxSection, "Сечение жилы", false},
        {ChckBxMtlCover, "Наличие металлической оболочки кабеля", true},
        {CmbBxMaxCoreTemp, "Максимально допустимая температура жилы, °C", true},
        {RdGrpNumOfCores, "Количество кабелей в питающем фидере потребителя", true},
        {EdtCableCount, "Количество кабелей в питающем фидере потребителя", true},
        {RdGrpHeavyLaying, "Условия прокладки кабеля (см. справку)", true},
        {CmbBxLoadRegime, "Режим нагрузки", true},
        {CmbBxEnvTemp, "Температура окружающей среды, °C", true},
        {EdtDigits, "Число знаков после запятой", true},
        {RdGrpRegister, "Правила, по которым рассчитываются нагрузки на кабель", true},
        {BtnHelp, "Справка", true},
        {BtnClose, "Закрыть", true},
    };
    for (const THintRow& Row : Rows)
    {
        if (Row.Text != nullptr)
            SetHint(*Row.Control, QString::fromUtf8(Row.Text));
        SetShowHint(*Row.Control, Row.Shown);
    }
    SetHint(*LblWeb, QStringLiteral("Перейти по адресу ") + Utf8(WebAddress));
    SetHint(*LblEMail, QStringLiteral("Написать письмо на e-mail ") + Utf8(EMailAddress));
}
