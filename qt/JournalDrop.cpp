/*
 * Watches a window's drag events from a filter object that the window owns. Entering, moving and
 * dropping all pass the same test: the first URL must be a local file and FAccepts must agree.
 * Only the drop itself calls FDropped.
 */
#include "JournalDrop.h"

#include "QtPath.h"

#include <optional>
#include <utility>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace
{

std::optional<std::filesystem::path> DroppedFile(const QMimeData* Data)
{
    if (Data == nullptr || !Data->hasUrls() || Data->urls().isEmpty() ||
        !Data->urls().front().isLocalFile())
        return std::nullopt;
    return StdPath(Data->urls().front().toLocalFile());
}

} // namespace

TFileDrop::TFileDrop(QWidget& Window, TAccepts Accepts, TDropped Dropped)
    : QObject(&Window), FAccepts(std::move(Accepts)), FDropped(std::move(Dropped))
{
    Window.setAcceptDrops(true);
    Window.installEventFilter(this);
}

bool TFileDrop::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::DragEnter && Type != QEvent::DragMove && Type != QEvent::Drop)
        return QObject::eventFilter(Watched, Event);
    // Qt derives the enter and move events from QDropEvent, so one cast serves all three.
    auto* Drop = static_cast<QDropEvent*>(Event);
    const std::optional<std::filesystem::path> File = DroppedFile(Drop->mimeData());
    if (!File || !FAccepts(*File))
    {
        Drop->ignore();
        // A refused drag is consumed too.
        return true;
    }
    Drop->acceptProposedAction();
    if (Type == QEvent::Drop)
        FDropped(*File);
    return true;
}
