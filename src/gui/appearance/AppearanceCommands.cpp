/*
 * Binds menu entries to handlers for compact mode, always-on-top, the cradle, colour schemes,
 * assist levels, transparency, feature switches and login start. Most handlers flip or choose an
 * option in the context, apply it through WindowAppearance or the view, and set a status text. The
 * cradle is a position stored in twips where the compact window is parked. Parking starts the
 * view's cradle watch, whose callback offers a return once WindowModes judges that the window has
 * left the cradle. Login start is kept on disk rather than in the options, and its desktop entry
 * comes from a bundled resource.
 */
#include "gui/appearance/AppearanceCommands.h"

#include "core/appearance/WindowModes.h"
#include "core/menu/FeatureSwitches.h"
#include "core/menu/MenuName.h"
#include "core/settings/LoginStart.h"
#include "gui/appearance/WindowAppearance.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/OptionGroup.h"
#include "gui/platform/ScreenTwips.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

// The resources live in a static library: only a call names them to the linker.
static void loadResources()
{
    // This must run before the desktop entry below is opened, or that open fails and becomes the
    // reported failure.
    Q_INIT_RESOURCE(zumok);
}

// The object is parented to the dialog parent, so Qt deletes it with that parent. Every bound
// lambda captures this and stays valid as long as the parent lives.
AppearanceCommands::AppearanceCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    using namespace MenuName;
    context.view().bindCommand(compact, [this] { toggleCompactMode(); });
    context.view().bindCommand(saizen, [this] { toggleAlwaysOnTop(); });
    context.view().bindCommand(crset, [this] { returnToCradle(); });
    context.view().bindCommand(cradleon, [this] { toggleCradle(); });
    context.view().bindCommand(cradleset, [this] { setCradleHere(); });
    // The name is captured by value, so each entry's handler passes its own name to the shared
    // chooser.
    for (const char *entry : {ccnormal, ccmechanical, ccchalkboard, ccpeach, ccsky, ccseasons}) {
        const QString name = QString::fromLatin1(entry);
        context.view().bindCommand(name, [this, name] { chooseColorScheme(name); });
    }
    for (const char *entry : {alhigh, almiddle, allow}) {
        const QString name = QString::fromLatin1(entry);
        context.view().bindCommand(name, [this, name] { chooseAssistLevel(name); });
    }
    for (const char *entry : {trm0, trm25, trm50}) {
        const QString name = QString::fromLatin1(entry);
        context.view().bindCommand(name, [this, name] { chooseTransparency(name); });
    }
    for (const FeatureSwitches::Switch &feature : FeatureSwitches::switches()) {
        const QString name = feature.name;
        context.view().bindCommand(name, [this, name] { toggleFeature(name); });
    }
    context.view().bindCommand(loginkidou, [this] { toggleLoginStart(); });
    // The view calls watchCradle while its cradle watch runs. parkInCradle starts the watch, and
    // leaving compact mode or switching the cradle off stops it.
    context.view().onCradleWatch([this] { watchCradle(); });
}

void AppearanceCommands::toggleLoginStart()
{
    // The current state is read from disk on each click, not from the options.
    if (LoginStart::isOn()) {
        const FileResult<> removed = LoginStart::switchOff();
        if (removed.ok())
            m_context.view().setStatus(
                QStringLiteral("ログイン時に起動しないように設定しました。"));
        else
            m_context.feedback().fileFailure(
                QStringLiteral("ログイン時に起動しない設定にできませんでした。"), removed.reason());
    } else {
        // The entry the program was installed with, so that the desktop shows the same name and
        // icon; only the command is this very program, wherever it was started from.
        loadResources();
        QFile installed(QStringLiteral(":/zumok/zumok.desktop"));
        // When the resource cannot be opened, the reason is the file name and its error string
        // joined by CRLF. Both branches end in the same ok/reason check.
        const FileResult<> written =
            installed.open(QIODevice::ReadOnly)
                ? LoginStart::switchOn(QString::fromUtf8(installed.readAll()),
                                       QCoreApplication::applicationFilePath())
                : FileResult<>::failure(installed.fileName() + QStringLiteral("\r\n") +
                                        installed.errorString());
        if (written.ok())
            m_context.view().setStatus(QStringLiteral("ログイン時に起動するように設定しました。"));
        else
            m_context.feedback().fileFailure(
                QStringLiteral("ログイン時に起動する設定にできませんでした。"), written.reason());
    }
    // The check mark shows what is on disk now, whichever way the click went.
    m_context.view().refreshMenuState();
}

void AppearanceCommands::toggleCompactMode()
{
    // The option is flipped first, and the branch follows its new value.
    m_context.options().setCompact(!m_context.options().compact());
    if (m_context.options().compact())
        enterCompactMode();
    else
        leaveCompactMode();
    // Transparency and colour scheme are applied after either direction, so they act on the
    // window's new mode.
    WindowAppearance::applyTransparency(m_context);
    WindowAppearance::applyColorScheme(m_context);
    m_context.view().setStatus(QString());
}

void AppearanceCommands::enterCompactMode()
{
    m_context.view().setCompact(true);
    // Entering compact mode moves the window only when the cradle is in use.
    if (m_context.options().cradleOn())
        parkInCradle();
    m_context.view().keepOnScreen();
}

void AppearanceCommands::leaveCompactMode()
{
    const bool cradleOn = m_context.options().cradleOn();
    // Whether the window stands in its cradle is judged at the compact size it was parked with.
    const WindowModes::CradleMatch match = cradleOn ? inCradle() : WindowModes::CradleMatch{};
    m_context.view().setCompact(false);
    if (cradleOn) {
        const QPoint here = m_context.view().position();
        const QRect screen = m_context.view().screenArea();
        // With a null screen area no target can be computed, and the window stays where it is.
        if (!screen.isNull()) {
            const QPoint target = WindowModes::positionAfterCompactOff(
                here, true, match, screen, m_context.view().frame().size());
            // parkAt is called only when the computed target differs from the current position.
            if (target != here)
                m_context.view().parkAt(target);
        }
        // The return offer and the watch only serve a compact window, so both end here.
        m_context.view().setCradleReturnOffered(false);
        m_context.view().stopCradleWatch();
    }
    // The window grows downwards; at the bottom edge it has to make room upwards.
    m_context.view().keepOnScreen();
}

QPoint AppearanceCommands::cradlePosition() const
{
    // A cradle stored on a larger desktop, or near an edge with a taller window, still holds the
    // window wholly on the screen.
    return m_context.view().cornerOnScreen(WindowModes::cradlePixels(
        m_context.options().cradleLeft(), m_context.options().cradleTop(), ScreenTwips::dpi()));
}

WindowModes::CradleMatch AppearanceCommands::inCradle() const
{
    return WindowModes::matchCradle(m_context.view().position(), cradlePosition());
}

void AppearanceCommands::parkInCradle()
{
    // The offer is cleared before parking, since the window is going back into its cradle.
    m_context.view().setCradleReturnOffered(false);
    m_context.view().parkAt(cradlePosition());
    m_context.view().startCradleWatch();
}

void AppearanceCommands::toggleAlwaysOnTop()
{
    const bool on = !m_context.options().alwaysOnTop();
    // The options, the memo window and the main window are set to the same value together.
    m_context.options().setAlwaysOnTop(on);
    m_context.memo().setAlwaysOnTop(on);
    m_context.view().setAlwaysOnTop(on);
    m_context.view().setStatus(on ? QStringLiteral("最前に設定しました。")
                                  : QStringLiteral("設定をOFFにしました。"));
}

void AppearanceCommands::returnToCradle()
{
    parkInCradle();
}

void AppearanceCommands::toggleCradle()
{
    m_context.options().setCradleOn(!m_context.options().cradleOn());
    if (m_context.options().cradleOn()) {
        m_context.view().setCradleReturnOffered(false);
        // Switching the cradle on parks the window at once only in compact mode; otherwise parking
        // waits until compact mode is entered.
        if (m_context.options().compact())
            parkInCradle();
        m_context.view().setStatus(QStringLiteral("クレードルをONにしました。"));
    } else {
        // Switching the cradle off stops the watch and withdraws any pending return offer.
        m_context.view().stopCradleWatch();
        m_context.view().setCradleReturnOffered(false);
        m_context.view().setStatus(QStringLiteral("クレードルをOFFにしました。"));
    }
    // crset shows exactly while the cradle is in use.
    m_context.view().refreshMenuState();
}

void AppearanceCommands::setCradleHere()
{
    // At 96 dpi toTwips is 15, so a window at x = 100 pixels gives 1500 twips, which
    // cradleCoordinate then turns into the stored value.
    const double toTwips = 1440.0 / ScreenTwips::dpi();
    const QPoint here = m_context.view().position();
    m_context.options().setCradlePost(WindowModes::cradleCoordinate(here.x() * toTwips),
                                      WindowModes::cradleCoordinate(here.y() * toTwips));
}

void AppearanceCommands::chooseColorScheme(const QString &entry)
{
    // When choose returns false, nothing is applied and no status is set.
    if (!OptionGroup::choose(m_context, entry))
        return;
    WindowAppearance::applyColorScheme(m_context);
    m_context.view().setStatus(QStringLiteral("配色を変更しました。"));
}

void AppearanceCommands::chooseAssistLevel(const QString &entry)
{
    if (!OptionGroup::choose(m_context, entry))
        return;
    m_context.view().setStatus(QStringLiteral("アシストレベルを変更しました。"));
}

void AppearanceCommands::chooseTransparency(const QString &entry)
{
    if (!OptionGroup::choose(m_context, entry))
        return;
    WindowAppearance::applyTransparency(m_context);
    m_context.view().setStatus(QStringLiteral("透過率を変更しました。"));
}

void AppearanceCommands::toggleFeature(const QString &entry)
{
    const bool on = !m_context.options().featureOn(entry);
    // Only switching this feature off while compact is blocked; switching it on always goes
    // through.
    if (entry == QLatin1String(MenuName::usekinouw) && !on && m_context.options().compact()) {
        // The compact window could not be made normal again without its entry.
        m_context.dialogs().inform(
            QStringLiteral("エラー"),
            QStringLiteral("コンパクトモードの時は、この機能をOFFにすることは出来ません。"),
            MessageIcon::Exclamation);
        return;
    }
    m_context.options().setFeatureOn(entry, on);
    WindowAppearance::applyFeatureSwitches(m_context);
    m_context.view().setStatus(QStringLiteral("設定を変更しました。"));
}

void AppearanceCommands::watchCradle()
{
    // This callback only ever sets the offer to true. Parking, leaving compact mode and toggling
    // the cradle clear it.
    if (WindowModes::watchOffersReturn(m_context.view().isMinimized(),
                                       m_context.options().compact(), inCradle()))
        m_context.view().setCradleReturnOffered(true);
}
