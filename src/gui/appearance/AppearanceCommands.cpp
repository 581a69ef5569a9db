#include "gui/appearance/AppearanceCommands.h"

#include "core/appearance/FeatureSwitches.h"
#include "core/appearance/WindowModes.h"
#include "core/common/MenuName.h"
#include "gui/appearance/WindowAppearance.h"
#include "gui/main/Form1.h"
#include "gui/main/ItemInputBox.h"
#include "gui/main/OptionGroup.h"
#include "gui/tools/MemoWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

AppearanceCommands::AppearanceCommands(Form1 &window) : QObject(&window), m_window(window)
{
    using namespace MenuName;
    window.bindCommand(compact, [this] { toggleCompactMode(); });
    window.bindCommand(saizen, [this] { toggleAlwaysOnTop(); });
    window.bindCommand(crset, [this] { returnToCradle(); });
    window.bindCommand(cradleon, [this] { toggleCradle(); });
    window.bindCommand(cradleset, [this] { setCradleHere(); });
    for (const char *entry : {ccnormal, ccmechanical, ccchalkboard, ccpeach, ccsky, ccseasons}) {
        const QString name = QString::fromLatin1(entry);
        window.bindCommand(name, [this, name] { chooseColorScheme(name); });
    }
    for (const char *entry : {alhigh, almiddle, allow}) {
        const QString name = QString::fromLatin1(entry);
        window.bindCommand(name, [this, name] { chooseAssistLevel(name); });
    }
    for (const char *entry : {trm0, trm25, trm50}) {
        const QString name = QString::fromLatin1(entry);
        window.bindCommand(name, [this, name] { chooseTransparency(name); });
    }
    for (const FeatureSwitches::Switch &feature : FeatureSwitches::switches()) {
        const QString name = feature.name;
        window.bindCommand(name, [this, name] { toggleFeature(name); });
    }
    connect(window.timer2(), &QTimer::timeout, this, &AppearanceCommands::watchCradle);
}

void AppearanceCommands::toggleCompactMode()
{
    // The click has already moved the check mark: checked now means compact mode was just asked.
    if (m_window.options().compact())
        enterCompactMode();
    else
        leaveCompactMode();
    WindowAppearance::applyTransparency(m_window);
    WindowAppearance::applyColorScheme(m_window);
    m_window.setStatus(QString());
}

void AppearanceCommands::enterCompactMode()
{
    m_window.fitHeightToMode(true);
    // The active item box is the one control left, so it takes the focus now. Left to Qt, the
    // focus would step there from the disabled input box as if by Tab, which selects the whole
    // item for the next key to overwrite.
    m_window.text2()->setFocus(Qt::OtherFocusReason);
    m_window.showActiveFromStart();
    setNormalControlsEnabled(false);
    m_window.statusBar()->hide();
    m_window.list1()->hide();
    if (m_window.options().cradleOn())
        parkInCradle();
    m_window.keepOnScreen();
}

void AppearanceCommands::leaveCompactMode()
{
    const bool cradleOn = m_window.options().cradleOn();
    // Whether the window stands in its cradle is judged at the compact size it was parked with.
    const WindowModes::CradleMatch match = cradleOn ? inCradle() : WindowModes::CradleMatch{};
    m_window.statusBar()->show();
    m_window.list1()->show();
    setNormalControlsEnabled(true);
    m_window.fitHeightToMode(false);
    // Typing goes to the input box again, and the active item is left as it was.
    m_window.text1()->setFocus(Qt::OtherFocusReason);
    m_window.showActiveFromStart();
    if (cradleOn) {
        const QPoint here = m_window.pos();
        const QScreen *screen =
            m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QPoint target = WindowModes::positionAfterCompactOff(
                here, true, match, screen->geometry(), m_window.frameGeometry().size());
            if (target != here)
                m_window.move(target);
        }
        m_window.setCradleReturnOffered(false);
        m_window.timer2()->stop();
    }
    // The window grows downwards; at the bottom edge it has to make room upwards.
    m_window.keepOnScreen();
}

void AppearanceCommands::setNormalControlsEnabled(bool enabled)
{
    m_window.list1()->setEnabled(enabled);
    m_window.text1()->setEnabled(enabled);
    for (int number = 1; number <= 4; ++number)
        m_window.button(number)->setEnabled(enabled);
}

QPoint AppearanceCommands::cradlePosition() const
{
    // A cradle stored on a larger desktop, or near an edge with a taller window, still holds the
    // window wholly on the screen.
    return m_window.cornerOnScreen(
        WindowModes::cradlePixels(m_window.cradleLeft, m_window.cradleTop, m_window.dpi()));
}

WindowModes::CradleMatch AppearanceCommands::inCradle() const
{
    return WindowModes::matchCradle(m_window.pos(), cradlePosition());
}

void AppearanceCommands::parkInCradle()
{
    m_window.setCradleReturnOffered(false);
    m_window.move(cradlePosition());
    m_window.timer2()->start();
}

void AppearanceCommands::toggleAlwaysOnTop()
{
    const bool on = m_window.options().alwaysOnTop();
    Form1::setAlwaysOnTop(m_window.memoWindow(), on);
    Form1::setAlwaysOnTop(&m_window, on);
    m_window.setStatus(on ? QStringLiteral("最前に設定しました。")
                          : QStringLiteral("設定をOFFにしました。"));
}

void AppearanceCommands::returnToCradle()
{
    parkInCradle();
}

void AppearanceCommands::toggleCradle()
{
    if (m_window.options().cradleOn()) {
        m_window.setCradleReturnOffered(false);
        if (m_window.options().compact())
            parkInCradle();
        m_window.setStatus(QStringLiteral("クレードルをONにしました。"));
    } else {
        m_window.timer2()->stop();
        m_window.setCradleReturnOffered(false);
        m_window.setStatus(QStringLiteral("クレードルをOFFにしました。"));
    }
    // crset shows exactly while the cradle is in use.
    m_window.refreshMenuState();
}

void AppearanceCommands::setCradleHere()
{
    const double toTwips = 1440.0 / m_window.dpi();
    m_window.cradleTop = WindowModes::cradleCoordinate(m_window.pos().y() * toTwips);
    m_window.cradleLeft = WindowModes::cradleCoordinate(m_window.pos().x() * toTwips);
}

void AppearanceCommands::chooseColorScheme(const QString &entry)
{
    if (!OptionGroup::choose(m_window, entry))
        return;
    WindowAppearance::applyColorScheme(m_window);
    m_window.setStatus(QStringLiteral("配色を変更しました。"));
}

void AppearanceCommands::chooseAssistLevel(const QString &entry)
{
    if (!OptionGroup::choose(m_window, entry))
        return;
    m_window.setStatus(QStringLiteral("アシストレベルを変更しました。"));
}

void AppearanceCommands::chooseTransparency(const QString &entry)
{
    if (!OptionGroup::choose(m_window, entry))
        return;
    WindowAppearance::applyTransparency(m_window);
    m_window.setStatus(QStringLiteral("透過率を変更しました。"));
}

void AppearanceCommands::toggleFeature(const QString &entry)
{
    // The click has already inverted the check mark.
    if (entry == QLatin1String(MenuName::usekinouw) && !m_window.options().featureOn(entry) &&
        m_window.options().compact()) {
        // The compact window could not be made normal again without its entry.
        m_window.options().setFeatureOn(entry, true);
        m_window.dialogs().inform(
            QStringLiteral("エラー"),
            QStringLiteral("コンパクトモードの時は、この機能をOFFにすることは出来ません。"),
            MessageIcon::Exclamation);
        return;
    }
    WindowAppearance::applyFeatureSwitches(m_window);
    m_window.setStatus(QStringLiteral("設定を変更しました。"));
}

void AppearanceCommands::watchCradle()
{
    if (WindowModes::watchOffersReturn(m_window.isMinimized(), m_window.options().compact(),
                                       inCradle()))
        m_window.setCradleReturnOffered(true);
}
