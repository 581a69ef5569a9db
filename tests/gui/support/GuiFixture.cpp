#include "GuiFixture.h"

#include "core/common/MenuName.h"

#include <QTest>
#include <stdexcept>

void setAssistLevel(Form1 &window, AssistLevel level)
{
    window.options().setAssistLevel(level);
}

void trigger(Form1 &window, const QString &name)
{
    QAction *entry = nullptr;
    try {
        entry = window.action(name);
    } catch (const std::out_of_range &) {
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

MessageRequest errorBox(const QString &text)
{
    return {QStringLiteral("エラー"), text, MessageIcon::Critical, MessageButton::Ok,
            MessageButton::Ok};
}
