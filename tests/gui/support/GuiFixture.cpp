/*
 * Helpers that drive the main window as a test needs it. A menu entry is triggered only when it
 * exists and is enabled; otherwise the test is failed. Controls are found by object name, either
 * directly under the widget named client or directly under the window, and a missing one raises
 * std::runtime_error naming it. shownToolTip raises a control's tooltip with a synthetic help
 * event and returns its text as plain text. errorBox builds the critical box request that failure
 * messages are compared against.
 */
#include "GuiFixture.h"

#include "core/menu/MenuName.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <stdexcept>

void setAssistLevel(Form1 &window, AssistLevel level)
{
    window.options().setAssistLevel(level);
}

void trigger(Form1 &window, const QString &name)
{
    QAction *entry = nullptr;
    try {
        // window.action reports an unknown name by throwing std::out_of_range, which is turned
        // into a test failure here.
        entry = window.action(name);
    } catch (const std::out_of_range &) {
        // QTest::qFail only records the failure and, unlike QFAIL, cannot leave the caller, so the
        // calling test function goes on after this returns.
        QTest::qFail(qPrintable(QStringLiteral("no menu entry %1").arg(name)), __FILE__, __LINE__);
        return;
    }
    if (!entry->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("menu entry %1 is disabled").arg(name)), __FILE__,
                     __LINE__);
        return;
    }
    entry->trigger();
}

namespace {
template <typename Control> Control *found(Control *control, const QString &name)
{
    if (!control)
        throw std::runtime_error("the main window has no " + name.toStdString());
    return control;
}

template <typename Control> Control *onClient(const Form1 &window, const QString &name)
{
    // The client widget is searched at any depth, but the control only among its direct children,
    // so a same-named widget nested deeper, such as one inside a dialog, is never returned.
    const QWidget *client =
        found(window.findChild<QWidget *>(QStringLiteral("client")), QStringLiteral("client"));
    return found(client->findChild<Control *>(name, Qt::FindDirectChildrenOnly), name);
}

template <typename Control> Control *ownedByWindow(const Form1 &window, const QString &name)
{
    return found(window.findChild<Control *>(name, Qt::FindDirectChildrenOnly), name);
}
} // namespace

ItemInputBox *inputBox(const Form1 &window)
{
    return onClient<ItemInputBox>(window, QStringLiteral("Text1"));
}

QLineEdit *activeBox(const Form1 &window)
{
    return onClient<QLineEdit>(window, QStringLiteral("Text2"));
}

QListView *pendingList(const Form1 &window)
{
    return onClient<QListView>(window, QStringLiteral("List1"));
}

QPushButton *commandButton(const Form1 &window, int number)
{
    return onClient<QPushButton>(window, QStringLiteral("Command%1").arg(number));
}

QTimer *alarmTimer(const Form1 &window)
{
    return ownedByWindow<QTimer>(window, QStringLiteral("Timer1"));
}

QTimer *cradleTimer(const Form1 &window)
{
    return ownedByWindow<QTimer>(window, QStringLiteral("Timer2"));
}

MemoWindow *memoWindow(const Form1 &window)
{
    return ownedByWindow<MemoWindow>(window, QStringLiteral("Form2"));
}

MainMenu *mainMenu(const Form1 &window)
{
    // A null name matches every object name, so this takes the first direct child of MainMenu
    // type, whatever it is called.
    return found(window.findChild<MainMenu *>(QString(), Qt::FindDirectChildrenOnly),
                 QStringLiteral("menu"));
}

QString shownToolTip(QWidget *control)
{
    // The point (1,1) lies inside any control at least 2 by 2 pixels in size; the global position
    // is the same point mapped to the screen, as a real hover would report.
    const QPoint inside(1, 1);
    QHelpEvent rest(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &rest);
    // When no tooltip becomes visible, for instance because the control has none, the result is an
    // empty string.
    if (!QToolTip::isVisible())
        return QString();
    // The tooltip takes its text for rich text by the same rule.
    const QString text = QToolTip::text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

MessageRequest errorBox(const QString &text)
{
    return {QStringLiteral("エラー"), text, MessageIcon::Critical, MessageButton::Ok,
            MessageButton::Ok};
}
