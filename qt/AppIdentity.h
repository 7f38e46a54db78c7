#pragma once

// The program's name for the desktop: the task bar, the desktop entry and the
// message boxes. It names the program without being appended to the window's caption.

void SetApplicationIdentity();
