// The Windows program: the calculator's window and its message loop, or, when the
// command line asks for it or names a journal, the journal window.

#include "CommandLine.h"
#include "FormLayout.h"
#include "JournalArguments.h"
#include "JournalProgram.h"
#include "KorvelWindow.h"
#include "MessageLoop.h"
#include "StartupFailure.h"
#include "WinServices.h"

#include "CableCatalogue.h"

#include <commctrl.h>

#include <exception>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int Show)
{
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&Controls);
    if (const auto Journal = JournalStartOf(ProgramArguments()))
        return RunJournalWindow(*Journal, Show);
    ApplyRegionalDecimalSeparator();
    TWinFrm Frm;
    try
    {
        Frm.Create(std::string(CatalogueFileName));
    }
    catch (const std::exception& Error)
    {
        ShowErrorBox(ApplicationTitle, StartupFailureText(Error.what()));
        return 1;
    }
    Frm.Show(Show);
    return RunMessageLoop(Frm.Hwnd(),
                          [&Frm](const MSG& Message) { return Frm.HandleKey(Message); });
}
