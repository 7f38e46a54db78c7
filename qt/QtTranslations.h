#pragma once

// Qt's own texts (standard buttons, the edits' context menu) in Russian, like the
// rest of the program, whatever the user's locale.

// Returns false when Qt's Russian translations are not installed.
bool LoadQtTranslations();
