/*
 * Keeps, per thread, one table from window handle to wrapper and another of controls still being
 * created, keyed by parent. Registration fills the first and unregistration empties it; lookups go
 * through Find, which also checks the kind of window. TWndBeingCreated fills the second for the
 * length of its own life.
 */
#include "WndRegistry.h"

#include <unordered_map>
#include <variant>

namespace
{
struct TControlEntry
{
    TWnd* Control = nullptr;
    HWND Parent = nullptr;
};

struct TRegistry
{
    std::unordered_map<HWND, std::variant<TControlEntry, TTopWindow*>> Windows;
    std::unordered_map<HWND, TWnd*> BeingCreated; // by parent
};

TRegistry& Registry()
{
    // Made at a thread's first use, so a handle registered on one thread is not found from
    // another.
    thread_local TRegistry Table;
    return Table;
}

template <class TEntry> const TEntry* Find(HWND Hwnd)
{
    if (!Hwnd)
        return nullptr;
    const auto& Windows = Registry().Windows;
    const auto Found = Windows.find(Hwnd);
    // get_if yields null for an entry of the other kind. The pointer leads into the table and
    // holds until that entry is erased.
    return Found == Windows.end() ? nullptr : std::get_if<TEntry>(&Found->second);
}
} // namespace

void RegisterWnd(HWND Hwnd, TWnd& Control, HWND Parent)
{
    // Windows reuses handles, so a later registration replaces an entry left under the same one.
    if (Hwnd)
        Registry().Windows.insert_or_assign(Hwnd, TControlEntry{&Control, Parent});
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
    const TControlEntry* Entry = Find<TControlEntry>(Hwnd);
    return Entry ? Entry->Control : nullptr;
}

TTopWindow* TopWindowOf(HWND Hwnd)
{
    TTopWindow* const* Window = Find<TTopWindow*>(Hwnd);
    return Window ? *Window : nullptr;
}

std::vector<TWnd*> WndsOfChildren(HWND Parent)
{
    std::vector<TWnd*> Children;
    for (const auto& [Hwnd, Entry] : Registry().Windows)
        if (const auto* Control = std::get_if<TControlEntry>(&Entry);
            Control && Control->Parent == Parent)
            Children.push_back(Control->Control);
    // A list of its own, in no particular order: the caller can release the wrappers while walking
    // it, which erases entries from the table.
    return Children;
}

TWndBeingCreated::TWndBeingCreated(HWND Parent, TWnd& Control)
    : FParent(Parent), FPrevious(Of(Parent))
{
    Registry().BeingCreated.insert_or_assign(Parent, &Control);
}

TWndBeingCreated::~TWndBeingCreated()
{
    auto& BeingCreated = Registry().BeingCreated;
    // Creations under one parent may nest: the inner one puts the outer one's control back when it
    // ends.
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
