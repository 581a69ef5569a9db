#pragma once

#include <QObject>
#include <QString>

class UserDialogs;

// CommonDialog2: the one file dialog every list command shows. It keeps its title until a command
// sets another and offers the file last chosen again, whichever command chose it.
class ListFileDialog : public QObject
{
    Q_OBJECT
public:
    explicit ListFileDialog(UserDialogs &dialogs, QObject *parent = nullptr)
        : QObject(parent), m_dialogs(dialogs)
    {
    }

    static QString filter() { return QStringLiteral("テキストファイル(*.txt)"); }
    static QString defaultSuffix() { return QStringLiteral("txt"); }

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString lastPath() const { return m_lastPath; }
    // Offered while nothing has been chosen yet.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }

    // The chosen full path, or "" when the user cancelled. Neither asks about overwriting; the
    // commands ask in their own words.
    QString chooseToSave();
    QString chooseToOpen();

    // A chosen name without extension gets ".txt", as a typed name does in the system's dialog.
    static QString withDefaultSuffix(const QString &path);

private:
    QString choose(bool save);

    UserDialogs &m_dialogs;
    QString m_title = QStringLiteral("リストを開く");
    QString m_lastPath;
    QString m_startFolder;
};
