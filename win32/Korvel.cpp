// The Windows program: the one window and its message loop.

#include "FormLayout.h"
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
