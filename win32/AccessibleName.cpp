/*
 * Annotates the control's window object with a name through a service object that is made for the
 * one call and released after it.
 */
#include "AccessibleName.h"

#include "WinText.h"

#include <initguid.h>

#include <oleacc.h>

void SetAccessibleName(HWND Control, std::string_view Name)
{
    IAccPropServices* Services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&Services))))
        return;
    const std::wstring Text = Wide(Name);
    // CHILDID_SELF names the control itself, not an item inside it.
    Services->SetHwndPropStr(Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_NAME, Text.c_str());
    Services->Release();
}
