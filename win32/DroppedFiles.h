#pragma once

// Files dragged from Explorer and dropped on a window.

#include <windows.h>

#include <shellapi.h>

#include <filesystem>
#include <vector>

// The window takes dropped files from now on: WM_DROPFILES comes to it.
void AcceptDroppedFiles(HWND Window);

// The files of a WM_DROPFILES message, in the order given; the drop is ended.
std::vector<std::filesystem::path> TakeDroppedFiles(HDROP Drop);
