#pragma once

// Catches what the window asks the desktop to open, so no program starts in a test.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class TUrlRecorder final : public QObject
{
    Q_OBJECT

public:
    TUrlRecorder()
    {
        for (const char* Scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(Scheme), this, "Open");
    }
    ~TUrlRecorder() override
    {
        for (const char* Scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(Scheme));
    }
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& Url) { Opened.append(Url); }
};
