#pragma once

// The one window of the program. It owns the section calculator from FormCreate to
// FormClose and keeps the controls and the calculator equal in both directions: a
// user's change goes to one setter and recalculates; the calculator answers one value
// at a time through its events, which write that value into its control.

#include "CalcObj.h"

#include <memory>

#include <QWidget>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class TCableListModel;
class TComboBox;
class TLinkLabel;
class TRadioGroup;
class TUpDown;

class TFrm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrm)

public:
    // Builds the controls and runs FormCreate; throws when the cable catalogue
    // cannot be loaded, and then no window exists.
    explicit TFrm(QWidget* Parent = nullptr);
    ~TFrm() override;

    // The calculator while the window is open; null after FormClose.
    const TCalcCableSection* Calculator() const { return CalcObj.get(); }

signals:
    // Raised once, when FormClose has destroyed the calculator.
    void CalculatorDestroyed();

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Layout (KorvelFrmLayout.cpp).
    void CreateLayout();
    void CreateLoadGroup();
    void CreateCableGroup();
    void CreateLayingGroup();
    void SetTabSequence();
    void SetHints();
    void ConnectEvents();
    // Every key of the window that is not a control's own (FrmKeyboard.cpp).
    void ConnectKeyboard();

    // Life cycle.
    void FormCreate();
    void FormClose();
    void BtnCloseClick();
    void CreateCmbBxCable();

    // Control events.
    void EdtPowerEnter();
    void EdtCurrentEnter();
    void CmbBxSectionEnter();
    void EdtLoadChange(const QObject* Sender);
    void CmbBxLoadChange(const QObject* Sender);
    void RdGrpCurrentSortClick();
    void RdGrpPhaseCountClick();
    void RdGrpSectionClick(const QObject* Sender);
    void CmbBxSectionChange();
    void CmbBxLoadRegimeChange();
    void EdtCableCountChange();
    void CmbBxIsolMaterialChange();
    void CmbBxCableChange();
    void CmbBxEnvTempChange();
    void CmbBxMaxCoreTempChange();
    void ChckBxMtlCoverClick();

    // Form and calculator.
    void UpdateLoadPrpty(TValue Value);
    void UpdateSecPrpty(TSecValue Value);
    void UpdateLoadCtrl(TValue Value);
    void UpdateCtrl(TSecValue Value);
    void ErrorProc(std::uint8_t ErrorIndex);
    void UpdateCurrentSort();
    void UpdatePhaseCount(TPhaseCount APhaseCount);
    void UpdateRegister();
    void SetRdGrpRegister();
    void CreateCmbBxIsolMaterial();
    void CreateCmbBxLoadRegime();

    // Auxiliary commands.
    void BtnHelpClick();
    void LblWebClick();
    void LblEMailClick();
    void LblWebMouseDown(QLabel* Sender, Qt::MouseButton Button);
    void miCopyClick();
    bool EdtKeyPress(QObject* Sender, const QKeyEvent& Key);
    bool PppMnKeyPress(const QKeyEvent& Key);

    // Focus entering a control, told once per change of the window's active control.
    void FocusChanged(QWidget* Now);

    QPushButton* BtnClose = nullptr;
    QPushButton* BtnHelp = nullptr;
    QCheckBox* ChckBxMtlCover = nullptr;
    TComboBox* CmbBxCable = nullptr;
    TComboBox* CmbBxEnvTemp = nullptr;
    TComboBox* CmbBxIsolMaterial = nullptr;
    TComboBox* CmbBxLoadRegime = nullptr;
    TComboBox* CmbBxMaxCoreTemp = nullptr;
    TComboBox* CmbBxPF = nullptr;
    TComboBox* CmbBxSection = nullptr;
    TComboBox* CmbBxVoltage = nullptr;
    QLineEdit* EdtCableCount = nullptr;
    QLineEdit* EdtCurrent = nullptr;
    QLineEdit* EdtDigits = nullptr;
    QLineEdit* EdtPower = nullptr;
    QGroupBox* GrpBxCable = nullptr;
    QGroupBox* GrpBxLaying = nullptr;
    QGroupBox* GrpBxLoad = nullptr;
    TLinkLabel* LblEMail = nullptr;
    TLinkLabel* LblWeb = nullptr;
    QLabel* LabelMaxCoreTemp = nullptr;
    QLabel* LblCable = nullptr;
    QLabel* LblCableCount = nullptr;
    QLabel* LblCos = nullptr;
    QLabel* LblCurrent = nullptr;
    QLabel* LblDigits = nullptr;
    QLabel* LblEnvTemp = nullptr;
    QLabel* LblFi = nullptr;
    QLabel* LblIsolMtrl = nullptr;
    QLabel* LblLoadRegime = nullptr;
    QLabel* LblPower = nullptr;
    QLabel* LblSection = nullptr;
    QLabel* LblSquare = nullptr;
    QLabel* LblVoltage = nullptr;
    QAction* miCopy = nullptr;
    QMenu* PppMn = nullptr;
    TRadioGroup* RdGrpCurrentSort = nullptr;
    TRadioGroup* RdGrpHeavyLaying = nullptr;
    TRadioGroup* RdGrpNumOfCores = nullptr;
    TRadioGroup* RdGrpPhaseCount = nullptr;
    TRadioGroup* RdGrpRegister = nullptr;
    QStatusBar* SttsBr = nullptr;
    TUpDown* UpDwnCableCount = nullptr;
    TUpDown* UpDwnDigits = nullptr;
    std::unique_ptr<TCalcCableSection> CalcObj;
    // The brand list's items, which read the calculator's catalogue.
    TCableListModel* CableList = nullptr;

    // The link label on which the popup menu was opened last.
    QLabel* BufferLabel = nullptr;
    // The control that had the focus last inside this window.
    QWidget* ActiveControl = nullptr;
};
