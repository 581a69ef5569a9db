/*
 * Keeps the widget its message boxes and file dialogs are opened over; it may be null, and
 * setParent replaces it between calls.
 */
#pragma once

#include "core/common/UserDialogs.h"

class QWidget;

// The real message boxes and file dialogs.
class QtUserDialogs : public UserDialogs
{
public:
    explicit QtUserDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    MessageButton showMessage(const MessageRequest &request) override;
    QString chooseFile(const FileDialogRequest &request) override;

private:
    QWidget *m_parent;
};
