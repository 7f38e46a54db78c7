#include "WndRegistry.h"

#include <unordered_map>
#include <variant>

namespace
{
struct TRegistry
{
    std::unordered_map<HWND, std::variant<TWnd*, TTopWindow*>> Windows;
    std::unordered_map<HWND, TWnd*> BeingCreated; // by parent
};

TRegistry& Registry()
{
    thread_local TRegistry Table;
    return Table;
}

template <class TObject> TObject* Find(HWND Hwnd)
{
    if (!Hwnd)
        return nullptr;
    const auto& Windows = Registry().Windows;
    const auto Found = Windows.find(Hwnd);
    if (Found == Windows.end())
        return nullptr;
    TObject* const* Object = std::get_if<TObject*>(&Found->second);
    return Object ? *Object : nullptr;
}
} // namespace

void RegisterWnd(HWND Hwnd, TWnd& Control)
{
    if (Hwnd)
        Registry().Windows.insert_or_assign(Hwnd, &Control);
}

void RegisterWnd(HWND Hwnd, TTopWindow& Window)
{
    if (Hwnd)
        Registry().Windows.insert_or_assign(Hwnd, &Window);
}

void UnregisterWnd(HWND Hwnd)
{
    Registry().Windows.erase(Hwnd);
}

TWnd* WndOf(HWND Hwnd)
{
    return Find<TWnd>(Hwnd);
}

TTopWindow* TopWindowOf(HWND Hwnd)
{
    return Find<TTopWindow>(Hwnd);
}

TWndBeingCreated::TWndBeingCreated(HWND Parent, TWnd& Control)
    : FParent(Parent), FPrevious(Of(Parent))
{
    Registry().BeingCreated.insert_or_assign(Parent, &Control);
}

TWndBeingCreated::~TWndBeingCreated()
{
    auto& BeingCreated = Registry().BeingCreated;
    if (FPrevious)
        BeingCreated.insert_or_assign(FParent, FPrevious);
    else
        BeingCreated.erase(FParent);
}

TWnd* TWndBeingCreated::Of(HWND Parent)
{
    const auto& BeingCreated = Registry().BeingCreated;
    const auto Found = BeingCreated.find(Parent);
    return Found == BeingCreated.end() ? nullptr : Found->second;
}
