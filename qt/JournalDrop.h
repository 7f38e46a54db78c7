#pragma once

// A window that takes a file dropped on it: the first local file of the drop is handed
// on. Installed on a window from outside, so that the window itself needs no change.

#include <filesystem>
#include <functional>

#include <QObject>

class QWidget;

class TFileDrop final : public QObject
{
    Q_OBJECT

public:
    using TAccepts = std::function<bool(const std::filesystem::path& File)>;
    using TDropped = std::function<void(const std::filesystem::path& File)>;

    // Window takes the drops that Accepts lets through from now on; Dropped gets them.
    TFileDrop(QWidget& Window, TAccepts Accepts, TDropped Dropped);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TAccepts FAccepts;
    TDropped FDropped;
};
