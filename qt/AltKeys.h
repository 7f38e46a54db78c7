#pragma once

// What a key event tells the accelerators, the same in both windows: the letter typed,
// the key's scan code and whether it is Alt with a letter.

#include <QKeyEvent>
#include <QString>

inline constexpr auto Chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The letter a key event carries: its text, or (from a test's synthetic event, which
// has none) the character its key code stands for.
QString TypedLetter(const QKeyEvent& Key);

// The key's PC scan code. On Linux the X server and Wayland number keys from 8 (the
// kernel's codes plus 8); elsewhere the native code is not known here: 0.
unsigned ScanCodeOf(const QKeyEvent& Key);

// Alt (with Shift or not) and a key that gives a letter, a digit or a sign; Alt with Space
// stays the window manager's.
bool IsAltLetter(const QKeyEvent& Key);
