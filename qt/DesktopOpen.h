#pragma once

// A local file opened with the desktop's program for its kind, and a failure heard. Qt
// hands the file to the desktop's launcher (xdg-open) and forgets it: a launcher that
// finds no program ("xdg-open: no method available") is a success to Qt.

#include <functional>

#include <QString>

class QObject;

// Failed is called on Owner's thread when the desktop could not open File: at once, or
// when its launcher ends in failure. A launcher still running when Owner goes is ended;
// the program it started stays.
void OpenWithDesktop(QObject* Owner, const QString& File, const std::function<void()>& Failed);
