#pragma once

#include <QString>

class Form1;

// The file menu's saving commands and the help menu's list name. Each run works on the main
// window's schedule in place; nothing is kept between runs except in the list file dialog.
class SaveCommands
{
public:
    explicit SaveCommands(Form1 &window) : m_window(window) {}

    static void install(Form1 &window);

    void hozon();
    void uwagakih();
    void shozon();
    void hozonas();
    void tsuikah();
    void hensyufile();

private:
    // The check every saving command starts with; false when there is nothing to save.
    bool startSaving();
    QString composeList() const;
    void saveUnderChosenName(const QString &text);
    bool write(const QString &path, const QString &text, const QString &failure);
    // Steps of 追加保存 that run with both windows disabled; false (and why) when the merge
    // failed.
    bool mergeInto(const QString &target, QString &failureReason);

    Form1 &m_window;
};
