#pragma once

#include "core/appearance/WindowModes.h"

#include <QObject>
#include <QString>

class CommandContext;

// The window modes and appearance entries of 機能 and 設定: compact mode, always on top, the
// cradle, transparency, colour schemes, assist level and the feature switches; and the cradle
// watch, Timer2; and whether the program starts with the session.
class AppearanceCommands : public QObject
{
    Q_OBJECT
public:
    explicit AppearanceCommands(CommandContext &context);

    // コンパクトモード
    void toggleCompactMode();
    // 最前に表示
    void toggleAlwaysOnTop();
    // クレードルにセット
    void returnToCradle();
    // クレードルON
    void toggleCradle();
    // 現在の位置に設置
    void setCradleHere();
    void chooseColorScheme(const QString &entry);
    void chooseAssistLevel(const QString &entry);
    void chooseTransparency(const QString &entry);
    void toggleFeature(const QString &entry);
    // ログイン時に起動: writes or removes the entry in the autostart folder, after what is there
    // now rather than after the check mark.
    void toggleLoginStart();

    // Timer2's tick: offers the way back to the cradle once the compact window has moved away.
    void watchCradle();

private:
    void enterCompactMode();
    void leaveCompactMode();
    // Where the window stands when it is parked in the cradle, and whether it stands there now.
    QPoint cradlePosition() const;
    WindowModes::CradleMatch inCradle() const;
    void parkInCradle();

    CommandContext &m_context;
};
