#include "gui/appearance/WindowAppearance.h"

#include "core/appearance/ColorSchemes.h"
#include "core/appearance/FeatureSwitches.h"
#include "core/appearance/WindowModes.h"
#include "gui/main/Form1.h"
#include "gui/main/ItemInputBox.h"
#include "gui/tools/MemoWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPalette>

namespace WindowAppearance {

namespace {

QColor colorOf(const ColorSchemes::SchemeColor &color)
{
    using ColorSchemes::DesktopColor;
    if (const auto *rgb = std::get_if<ColorSchemes::Rgb>(&color))
        return QColor(rgb->r, rgb->g, rgb->b);
    // The desktop's colours as they are now, so the Normal scheme follows the desktop theme.
    const QPalette desktop = QApplication::palette();
    switch (std::get<DesktopColor>(color)) {
    case DesktopColor::ButtonFace:
        return desktop.color(QPalette::Button);
    case DesktopColor::WindowBackground:
        return desktop.color(QPalette::Base);
    case DesktopColor::WindowText:
        return desktop.color(QPalette::Text);
    }
    return {};
}

// Sets one role in every colour group, so that a disabled box keeps the scheme's colours too.
void setColor(QWidget *widget, QPalette::ColorRole role,
              const std::optional<ColorSchemes::SchemeColor> &color)
{
    if (!color)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colorOf(*color));
    widget->setPalette(palette);
}

} // namespace

void applyColorScheme(Form1 &window)
{
    const ColorSchemes::ColorSet colors = ColorSchemes::colorsFor(
        window.options().colorScheme(), window.clock().now().date(), window.options().compact());
    // The window's own background is the client area's: the menu bar and the status bar keep the
    // desktop's colours.
    QWidget *client = window.centralWidget();
    client->setAutoFillBackground(true);
    setColor(client, QPalette::Window, colors.windowBackground);
    setColor(window.list1(), QPalette::Base, colors.list1Background);
    setColor(window.list1(), QPalette::Text, colors.list1Text);
    QWidget *text1 = window.text1();
    setColor(text1, QPalette::Base, colors.text1Background);
    setColor(text1, QPalette::Text, colors.text1Text);
    setColor(window.text2(), QPalette::Base, colors.text2Background);
    setColor(window.text2(), QPalette::Text, colors.text2Text);
}

void applyTransparency(Form1 &window)
{
    const int opacity =
        WindowModes::opacity(window.options().compact(), window.options().transparency());
    window.setWindowOpacity(opacity / 255.0);
}

void applyFeatureSwitches(Form1 &window)
{
    // The menu rules hide every entry of a switch that is off.
    window.refreshMenuState();
    const FeatureSwitches::Outcome outcome = FeatureSwitches::apply(
        [&options = window.options()](const QString &name) { return options.isMarked(name); });
    if (outcome.hideMemoWindow)
        window.memoWindow()->hide();
}

} // namespace WindowAppearance
