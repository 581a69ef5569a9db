#pragma once

#include <QFlags>
#include <QString>

// Message boxes and file dialogs, behind one small port so that commands can be driven and
// their questions checked without a screen.
enum class MessageIcon
{
    None,
    Information,
    Question,
    Exclamation,
    Critical
};

enum class MessageButton
{
    None = 0x0,
    Ok = 0x1,
    Yes = 0x2,
    No = 0x4,
    Cancel = 0x8
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButton::Ok;
    MessageButton defaultButton = MessageButton::Ok;
    bool operator==(const MessageRequest &) const = default;
};

struct FileDialogRequest
{
    enum class Mode
    {
        Open,
        Save
    };
    Mode mode = Mode::Open;
    QString title;
    // Qt filter syntax, e.g. "テキストファイル(*.txt)".
    QString filter;
    // Added to a chosen name that has no extension; empty for none.
    QString defaultSuffix;
    // Full path (or bare name) offered when the dialog opens; a folder opens the dialog there.
    QString initialPath;
    bool operator==(const FileDialogRequest &) const = default;
};

class UserDialogs
{
public:
    virtual ~UserDialogs() = default;
    // The button the user chose; Cancel or the window's close box report as the escape button.
    virtual MessageButton showMessage(const MessageRequest &request) = 0;
    // The chosen full path, or an empty text when the dialog was cancelled.
    virtual QString chooseFile(const FileDialogRequest &request) = 0;

    // Shorthands for the boxes the program uses most.
    void inform(const QString &title, const QString &text,
                MessageIcon icon = MessageIcon::Information)
    {
        showMessage({title, text, icon, MessageButton::Ok, MessageButton::Ok});
    }
    // "上書き確認" before a chosen file that exists is replaced: Yes, No (choose again, the
    // default) or Cancel.
    MessageButton askOverwrite(const QString &path)
    {
        return showMessage(
            {QStringLiteral("上書き確認"),
             QStringLiteral("既に存在する名前です。\r\n%1\r\n上書きしますか？").arg(path),
             MessageIcon::Question, MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
             MessageButton::No});
    }
    bool askYesNo(const QString &title, const QString &text, MessageButton defaultButton)
    {
        return showMessage({title, text, MessageIcon::Question,
                            MessageButton::Yes | MessageButton::No, defaultButton}) ==
               MessageButton::Yes;
    }
};
